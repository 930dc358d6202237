# Everything comes from the system's packages: see tools/packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image>=2.6 SDL2_mixer SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
find_package(box2d 2.4 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx gmp)
find_path(ORDERED_MAP_INCLUDE_DIR tsl/ordered_map.h REQUIRED)

find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
