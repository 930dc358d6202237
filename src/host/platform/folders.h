#pragma once

#include <filesystem>
#include <string>

namespace host {

/// The folder "content" beside the executable.
std::filesystem::path DefaultContentFolder();
/// Where the system lets a program of this name keep its files. Empty when it has no such place.
std::filesystem::path DefaultDataFolder(const std::string& InProgram);

}  // namespace host
