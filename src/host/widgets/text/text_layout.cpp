/*
 * Breaks a text into lines and gives each letter a pen position. SetText turns the characters into
 * letters with advances in sizes, so that they need no measuring again when the size changes.
 * SetInBox then tries smaller and smaller sizes, breaking the lines anew for each, and places the
 * letters once at the size it settles on. Letters and Lines are shared by all these steps, and
 * Lines holds indices into Letters.
 */
#include "host/widgets/text/text_layout.h"

#include <limits>

#include "host/core/text.h"
#include "host/widgets/text/font.h"

namespace host {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// In canvas units: a box that was sized to its text must not lose it to rounding.
constexpr float Slack = 0.01f;
constexpr float ShrinkStep = 0.96f;

}  // namespace

// Lines still refers to the former letters afterwards, until NaturalWidth or SetInBox breaks them
// again.
void TextLayout::SetText(std::string_view InText) {
  Font& font = Font::Get();
  Letters.clear();
  OpenSpans.clear();
  while (!InText.empty()) {
    if (TakeColorTag(InText)) continue;
    const Glyph& glyph = font.GlyphOf(TakeCodePoint(InText));
    // Kerning goes into the advance of the letter before, so that summing advances gives the true
    // width.
    if (!Letters.empty()) Letters.back().Advance += font.Kerning(Letters.back().Shape->Code, glyph.Code);
    Letters.push_back({.Shape = &glyph, .Advance = glyph.Advance});
    if (!OpenSpans.empty()) Letters.back().SpanColor = OpenSpans.back();
  }
}

bool TextLayout::TakeColorTag(std::string_view& InOutText) {
  constexpr std::string_view Opening = "<color=", Closing = "</color>";
  if (InOutText.starts_with(Closing)) {
    // A closing tag with nothing open is dropped from the text too. Spans nest: closing one brings
    // back the colour around it.
    if (!OpenSpans.empty()) OpenSpans.pop_back();
    InOutText.remove_prefix(Closing.size());
    return true;
  }

  const size_t end = InOutText.starts_with(Opening) ? InOutText.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return false;
  const std::optional<Color> color = ParseColor(InOutText.substr(Opening.size(), end - Opening.size()));
  // Nothing has been consumed yet, so a tag with an unreadable colour is written out as plain
  // letters.
  if (!color) return false;
  OpenSpans.push_back(*color);
  InOutText.remove_prefix(end + 1);
  return true;
}

float TextLayout::NaturalWidth() { return BreakLines(Unbounded); }

void TextLayout::SetInBox(const TextStyle& InStyle, const Box& InBox) {
  const Vec2 room = InBox.Size() + Slack;
  // At least 1, which keeps the division by Size sound, and no more than the style's size: with
  // Size 20 and MinSize 32 the text stays at 20.
  const float smallest = std::max(1.f, std::min(InStyle.MinSize, InStyle.Size));
  // Goes 48, 46.08, 44.24 and so on. The last step lands exactly on the smallest size, which ends
  // the loop whether or not the text fits.
  for (Size = std::max(InStyle.Size, smallest);; Size = std::max(Size * ShrinkStep, smallest)) {
    const float width = BreakLines(InStyle.bWrap ? room.x / Size : Unbounded);
    bFits = Letters.empty() || (width * Size <= room.x && Height(InStyle) <= room.y);
    if (bFits || Size <= smallest) break;
  }
  PlaceLetters(InStyle, InBox);
}

float TextLayout::BreakLines(float InWidth) {
  const auto endsWord = [this](size_t InIndex) {
    return InIndex == Letters.size() || Letters[InIndex].Shape->Code == ' ' || Letters[InIndex].Shape->Code == '\n';
  };

  Lines.assign(1, Line());
  float widest = 0;
  float gap = 0;
  // Takes one word and the separator after it at a time. The index may equal the letter count, as
  // it does after a final separator.
  for (size_t begin = 0; begin <= Letters.size();) {
    size_t end = begin;
    float word = 0;
    while (!endsWord(end)) word += Letters[end++].Advance;

    if (end > begin) {
      // With a width of 7, words of 3 and 4 and a space of 0.25 need 7.25, so the second starts a
      // new line and the space is dropped. A word wider than the limit still gets a line, as an
      // empty line never breaks.
      if (Lines.back().Width > 0 && Lines.back().Width + gap + word > InWidth) {
        Lines.push_back({.Begin = begin});
        gap = 0;
      }
      Lines.back().End = end;
      Lines.back().Width += gap + word;
      widest = std::max(widest, Lines.back().Width);
      gap = 0;
    }

    begin = end + 1;
    if (end == Letters.size()) break;
    if (Letters[end].Shape->Code == '\n') {
      // Begin and End are equal, so a blank line has no letters but still counts towards the
      // height.
      Lines.push_back({.Begin = begin, .End = begin});
      gap = 0;
    } else {
      gap += Letters[end].Advance;
    }
  }
  return widest;
}

float TextLayout::Height(const TextStyle& InStyle) const {
  // Three lines at size 48 and spacing 1.15 are 48 * 3.3 = 158.4 high.
  return Size * (1 + (LineCount() - 1) * InStyle.LineSpacing);
}

void TextLayout::PlaceLetters(const TextStyle& InStyle, const Box& InBox) {
  // Relies on the order of the enum values: 0, 1 and 2 become 0, one half and all of the spare
  // room.
  const float fromLeft = static_cast<int>(InStyle.Align) / 2.f;
  const float fromTop = static_cast<int>(InStyle.VerticalAlign) / 2.f;
  const float top = InBox.Max.y - (InBox.Size().y - Height(InStyle)) * fromTop;

  // A line is one size high, with its capitals in the middle.
  float baseline = top - Size * (1 + Font::Get().CapitalHeight()) / 2;
  for (const Line& line : Lines) {
    float x = InBox.Min.x + (InBox.Size().x - line.Width * Size) * fromLeft;
    for (size_t i = line.Begin; i < line.End; ++i) {
      Letters[i].Pen = {x, baseline};
      x += Letters[i].Advance * Size;
    }
    baseline -= Size * InStyle.LineSpacing;
  }
}

}  // namespace host
