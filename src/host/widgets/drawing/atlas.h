#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "host/core/math.h"
#include "host/render/gl.h"
#include "host/widgets/box.h"

namespace host {

class Picture;
class Sprite;
struct GreyBitmap;

/// The one texture that all widgets are drawn from. Sprites and glyphs enter it when they are first asked for.
/// Areas are in texels; once it is full they come back empty, until it is cleared.
class Atlas {
 public:
  Atlas() { Clear(2048); }

  Box SpriteArea(const Sprite& InSprite, float InScale);
  Box GlyphArea(const GreyBitmap& InField);
  /// A point within a patch of solid white.
  Box WhiteArea() const { return White; }

  bool IsFull() const { return bFull; }
  int GetSide() const { return Side; }
  /// Forgets everything, and takes a new size.
  void Clear(int InSide);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, Texture); }

 private:
  struct Shelf {
    int Bottom = 0;
    int Height = 0;
    int Used = 0;
  };

  Box Add(const Picture& InPicture);
  std::optional<Int2> FindRoom(Int2 InSize);

  gl::Texture Texture;
  int Side = 0;
  bool bFull = false;
  std::vector<Shelf> Shelves;
  /// By source, width and height.
  std::map<std::tuple<const void*, int, int>, Box> Areas;
  Box White;
};

}  // namespace host
