/*
 * Copies pixels between pictures and writes one to disk as a PNG, without its alpha.
 */
#include "host/render/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace host {

void Picture::Paste(const Picture& InOther, glm::ivec2 InCorner) {
  for (int y = 0; y < InOther.Size.y; ++y) {
    for (int x = 0; x < InOther.Size.x; ++x) At(InCorner.x + x, InCorner.y + y) = InOther.At(x, y);
  }
}

void Picture::SavePng(const std::filesystem::path& InFile) const {
  std::vector<glm::u8vec3> topDown;
  topDown.reserve(Pixels.size());
  // Image files start with the top row, while row 0 here is the bottom, so the last row goes
  // first.
  for (int y = Size.y - 1; y >= 0; --y) {
    for (int x = 0; x < Size.x; ++x) topDown.emplace_back(At(x, y));
  }
  // The surface borrows topDown's memory, so topDown is declared first and outlives it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), Size.x, Size.y, 24, Size.x * 3, SDL_PIXELFORMAT_RGB24),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), InFile.string().c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", InFile.string(), SDL_GetError()));
  }
}

}  // namespace host
