#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace host {

/// Pixels in memory, red, green, blue and alpha. As on the screen, (0, 0) is the bottom left.
class Picture {
 public:
  using Pixel = glm::u8vec4;

  explicit Picture(glm::ivec2 InSize) : Size(InSize), Pixels(static_cast<size_t>(InSize.x) * InSize.y) {}

  glm::ivec2 GetSize() const { return Size; }
  Pixel& At(int InX, int InY) { return Pixels.at(static_cast<size_t>(InY) * Size.x + InX); }
  Pixel At(int InX, int InY) const { return Pixels.at(static_cast<size_t>(InY) * Size.x + InX); }

  /// Copies in another picture, which must fit, with its bottom left at InCorner.
  void Paste(const Picture& InOther, glm::ivec2 InCorner);
  /// Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& InFile) const;

 private:
  glm::ivec2 Size;
  std::vector<Pixel> Pixels;
};

}  // namespace host
