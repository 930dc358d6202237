#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/core/math.h"
#include "host/widgets/box.h"

namespace host {

struct Glyph;

enum class EAlign { Left, Center, Right };
enum class EVerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box. Sizes are the height of the type, in canvas units.
struct TextStyle {
  float Size = 48;
  /// A text that is too long shrinks as far as this.
  float MinSize = 32;
  EAlign Align = EAlign::Center;
  EVerticalAlign VerticalAlign = EVerticalAlign::Middle;
  /// Breaks lines at spaces. A line feed always breaks.
  bool bWrap = true;
  /// From one line to the next, in sizes.
  float LineSpacing = 1.15f;

  bool operator==(const TextStyle&) const = default;
};

/// The place and colour of each letter of a text.
class TextLayout {
 public:
  struct Letter {
    const Glyph* Shape = nullptr;
    /// To the next letter, in sizes.
    float Advance = 0;
    std::optional<Color> SpanColor;
    /// The left end of its baseline.
    Vec2 Pen{0};
  };

  /// Reads the letters, and the `<color=#RRGGBBAA>` and `</color>` tags between them. Any other tag is plain text.
  void SetText(std::string_view InText);
  void SetInBox(const TextStyle& InStyle, const Box& InBox);
  /// The width of the longest line with nothing wrapped, in sizes.
  float NaturalWidth();

  std::span<const Letter> GetLetters() const { return Letters; }
  /// The size that was settled on.
  float GetSize() const { return Size; }
  int LineCount() const { return static_cast<int>(Lines.size()); }
  bool Fits() const { return bFits; }

 private:
  struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
  };

  bool TakeColorTag(std::string_view& InOutText);
  /// Gives the width of the longest line. Both widths are in sizes.
  float BreakLines(float InWidth);
  float Height(const TextStyle& InStyle) const;
  void PlaceLetters(const TextStyle& InStyle, const Box& InBox);

  std::vector<Letter> Letters;
  std::vector<Line> Lines;
  std::vector<Color> OpenSpans;
  float Size = 0;
  bool bFits = true;
};

}  // namespace host
