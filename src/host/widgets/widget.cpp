/*
 * Turns a widget's view between its own units and screen pixels, for drawing and for touches.
 */
#include "host/widgets/widget.h"

#include "host/core/fields.h"

namespace host {

Box WidgetView::ScreenBox() const {
  const Vec2 center = ToScreen(Bounds.Center());
  // The absolute axes add up to the half extents of the upright box, however the object is turned
  // or mirrored.
  const Vec2 half = (glm::abs(Right) * Bounds.Size().x + glm::abs(Up) * Bounds.Size().y) / 2.f;
  return {center - half, center + half};
}

bool WidgetView::Covers(Vec2 InPixel) const {
  const glm::mat2 axes(Right, Up);
  // A view scaled to nothing on an axis has no inverse, so it covers no pixel.
  if (std::abs(glm::determinant(axes)) < 1e-9f || !Clip.Contains(InPixel)) return false;
  return Bounds.Contains(glm::inverse(axes) * (InPixel - Origin));
}

bool WidgetView::IsAtRest() const {
  return !bInWorld && IsZero(Right - Vec2(RestScale, 0)) && IsZero(Up - Vec2(0, RestScale));
}

Box WidgetView::OnPixels(const Box& InBox) const {
  if (!IsAtRest()) return InBox;
  // The nudge keeps an edge that lies on half a pixel from flickering between its neighbours.
  const Vec2 corner = (glm::round(ToScreen(InBox.Min) + 0.01f) - Origin) / RestScale;
  // Even a hairline keeps one whole pixel.
  return {corner, corner + glm::max(glm::round(InBox.Size() * RestScale), 1.f) / RestScale};
}

void Graphic::Describe(Fields& InFields) {
  InFields("Color", Color);
  InFields("bTakesInput", bTakesInput);
}

}  // namespace host
