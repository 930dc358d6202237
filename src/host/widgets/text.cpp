/*
 * Draws a string by way of a cached TextLayout. SetText only marks the content unread; ReadContent
 * parses it when it is next needed, and LayOut sets it again only when the content, box or style
 * has changed. Paint then sends the letters to the batch in up to three passes over the same
 * layout: shadow, outline and face.
 */
#include "host/widgets/text.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/drawing/widget_batch.h"
#include "host/widgets/rect.h"
#include "host/widgets/text/font.h"

namespace host {
namespace {

// Has to stay below Font::Reach, 0.1875, beyond which the distance field holds nothing to draw.
constexpr float WidestOutline = 0.14f;

}  // namespace

void Text::Describe(Fields& InFields) {
  Graphic::Describe(InFields);
  InFields("Text", Content);
  InFields("Size", Style.Size);
  InFields("MinSize", Style.MinSize);
  InFields("Align", Style.Align);
  InFields("VerticalAlign", Style.VerticalAlign);
  InFields("bWrap", Style.bWrap);
  InFields("LineSpacing", Style.LineSpacing);
  InFields("Outline", Outline);
  InFields("Shadow", Shadow);
  InFields("OutlineColor", OutlineColor);
  InFields("bSetsWidth", bSetsWidth);
}

void Text::SetText(std::string_view InText) {
  if (Content == InText) return;
  Content = InText;
  bContentRead = false;
}

const TextLayout& Text::GetLayout() {
  // Arrange comes first because it may change the width that BoundsOf then reads.
  Arrange();
  LayOut(Rect::BoundsOf(&Object()));
  return Layout;
}

void Text::Arrange() {
  Rect* rect = bSetsWidth ? Object().GetComponent<Rect>() : nullptr;
  if (!rect) return;
  ReadContent();
  // NaturalWidth is in sizes: 5 at size 48 makes the rectangle 240 wide. The height stays as it
  // was.
  rect->SetSize({NaturalWidth * Style.Size, rect->GetSize().y});
}

void Text::ReadContent() {
  if (bContentRead) return;
  bContentRead = true;
  Layout.SetText(Content);
  NaturalWidth = Layout.NaturalWidth();
  // Measuring breaks the lines as if there were no box, so the layout must be set in its box again
  // even if that is unchanged.
  LaidOutIn.reset();
}

void Text::LayOut(const Box& InBounds) {
  ReadContent();
  if (LaidOutIn == InBounds && LaidOutStyle == Style) return;
  LaidOutIn = InBounds;
  LaidOutStyle = Style;
  Layout.SetInBox(Style, InBounds);
}

void Text::Paint(const WidgetView& InView, WidgetBatch& InBatch) {
  if (Content.empty() || Color.A * InView.Tint.a <= 0) return;
  LayOut(InView.Bounds);

  WidgetView view = InView;
  if (view.IsAtRest() && !Layout.GetLetters().empty()) {
    const Vec2 firstPen = view.ToScreen(Layout.GetLetters().front().Pen);
    // Moves the whole text so that its first pen lands on a whole pixel, which keeps the spacing
    // between letters. The small bias makes 10.499 and 10.5 both round to 11, so rounding noise
    // cannot make the text jump.
    view.Origin += glm::round(firstPen + 0.01f) - firstPen;
  }

  // Every outline goes under every letter, so that none cuts into its neighbour.
  const float outline = std::clamp(Outline, 0.f, WidestOutline);
  if (Shadow > 0) PaintLetters(view, InBatch, outline, Shadow, OutlineColor);
  if (outline > 0) PaintLetters(view, InBatch, outline, 0, OutlineColor);
  PaintLetters(view, InBatch, 0, 0, std::nullopt);
}

void Text::PaintLetters(const WidgetView& InView, WidgetBatch& InBatch, float InGrowth, float InDrop,
                        std::optional<host::Color> InColor) const {
  const float size = Layout.GetSize();
  const float pixelsHigh = size * InView.Scale();
  if (pixelsHigh < 1) return;

  // The field runs from 0 to 1 over twice its reach, and the edge is to be one pixel wide.
  const float gain = 2 * Font::Reach * pixelsHigh;
  // Growing the letter lowers the field value that counts as its edge: 0.5 for no growth, about
  // 0.13 for 0.14.
  const float edge = 0.5f - InGrowth / (2 * Font::Reach);
  // With coverage as field * gain + offset, the edge gets one half: at 48 pixels the gain is 18
  // and the offset -8.5. The offset is never positive, or tiny text would tint its whole box,
  // where the field is 0.
  const float offset = std::min(0.f, 0.5f - edge * gain);
  const float unusedMargin = std::max(0.f, Font::Reach - InGrowth - 1 / pixelsHigh);

  Font& font = Font::Get();
  for (const TextLayout::Letter& letter : Layout.GetLetters()) {
    const GlyphShape& shape = font.ShapeOf(*letter.Shape);
    if (shape.Bounds.IsEmpty()) continue;

    const host::Color own = letter.SpanColor.value_or(Color.WithAlpha(1));
    Vec4 color = InColor.value_or(own).AsVector() * InView.Tint;
    // The face already has the span's alpha from its own colour; a given colour has to take it
    // from the letter. With the line below, half alpha gives a face 0.5 and an outline 0.25.
    color.a *= Color.A * (InColor ? own.A : 1);
    // An outline shows through a fading letter, and would turn it muddy unless it faded faster.
    if (InColor) color.a *= Color.A * InView.Tint.a;
    InBatch.SetBrush({.Color = color, .Gain = gain, .Offset = offset});

    const Box area = InBatch.GetAtlas().GlyphArea(shape.Field);
    // As a share of the bounds, one trim cuts the box and its atlas area alike, leaving out margin
    // that would be drawn empty.
    const Vec2 trim = unusedMargin / shape.Bounds.Size();
    const Vec2 pen = letter.Pen - Vec2(0, InDrop * size);
    InBatch.AddBox(InView, {pen + shape.Bounds.At(trim) * size, pen + shape.Bounds.At(1.f - trim) * size},
                   {area.At(trim), area.At(1.f - trim)});
  }
}

}  // namespace host
