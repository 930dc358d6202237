#pragma once

#include <string>

#include "host/core/math.h"
#include "host/scene/asset.h"

namespace host {

class Picture;

/// A picture from an SVG file, rasterised when it is drawn and at the size that it is drawn.
///
///     <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 144" data-border="44 46 44 62">
///
/// The file's units are canvas units. `data-border` makes it nine-sliced: the left, top, right and bottom edges that
/// keep their size, or one number for all four. Shapes, strokes and gradients are drawn; text, masks and filters are
/// not.
class Sprite : public Asset {
 public:
  Vec2 GetSize() const { return Size; }
  /// Left, top, right and bottom.
  Vec4 GetBorder() const { return Border; }
  bool IsSliced() const { return Border != Vec4(0); }

  Int2 PixelsAt(float InScale) const { return glm::max(Int2(glm::round(Size * InScale)), 1); }
  /// The picture at InScale pixels to a unit, with its colours multiplied by their alpha.
  Picture Rasterize(float InScale) const;

 private:
  bool Read(const std::string& InFileText) override;
  /// Gives what is wrong with the source, or nothing.
  std::string ReadMeasures();

  std::string Source;
  Vec2 Size{0};
  Vec4 Border{0};
};

}  // namespace host
