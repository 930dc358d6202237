#include "host/platform/folders.h"

#include <SDL.h>

#include <memory>

namespace host {
namespace {

/// Takes over a path that SDL has allocated. Null gives an empty one.
std::filesystem::path TakePath(char* InPath) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(InPath, &SDL_free);
  return InPath ? InPath : "";
}

}  // namespace

std::filesystem::path DefaultContentFolder() { return TakePath(SDL_GetBasePath()) / "content"; }

std::filesystem::path DefaultDataFolder(const std::string& InProgram) {
  return TakePath(SDL_GetPrefPath("", InProgram.c_str()));
}

}  // namespace host
