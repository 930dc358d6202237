#pragma once

#include <memory>
#include <unordered_map>

#include "host/core/system.h"
#include "host/widgets/box.h"
#include "host/widgets/text/distance_field.h"

namespace host {

/// One character of the font. Its measures are in sizes: 1 is the height of the type.
struct Glyph {
  char32_t Code = 0;
  float Advance = 0;
};

/// A glyph's distance field, and where that lies from the pen.
struct GlyphShape {
  GreyBitmap Field;
  Box Bounds;
};

/// The game's typeface, Play Bold, from the system's fonts. It measures and shapes glyphs on demand, without drawing.
class Font : public EngineSystem<Font> {
 public:
  /// How far a distance field reaches beyond the letter's edge, in sizes.
  static constexpr float Reach = 0.1875f;

  /// Throws std::runtime_error when the typeface is not installed.
  Font();
  ~Font();

  const Glyph& GlyphOf(char32_t InCode);
  const GlyphShape& ShapeOf(const Glyph& InGlyph);
  float Kerning(char32_t InLeft, char32_t InRight) const;
  float CapitalHeight() const { return CapitalTop; }

 private:
  struct Face;

  std::unique_ptr<Face> Typeface;
  float CapitalTop;
  std::unordered_map<char32_t, Glyph> Glyphs;
  std::unordered_map<char32_t, GlyphShape> Shapes;
};

}  // namespace host
