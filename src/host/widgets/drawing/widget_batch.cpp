/*
 * Builds one list of triangles from boxes and convex shapes, clipping each shape as it is added.
 * The brush lives in a pen vertex that is copied for each corner, so it must be set before the
 * shapes it colours.
 */
#include "host/widgets/drawing/widget_batch.h"

#include <algorithm>
#include <array>

namespace host {

void WidgetBatch::Clear() {
  Vertices.clear();
  Indices.clear();
}

void WidgetBatch::SetBrush(const Brush& InBrush) {
  const Vec4 color = glm::clamp(InBrush.Color, 0.f, 1.f);
  // The added half rounds to the nearest byte. Under premultiplied blending, an alpha of 0 adds
  // the colour without covering what is beneath.
  Pen.Color = Vec4(Vec3(color) * color.a, InBrush.bAdditive ? 0 : color.a) * 255.f + 0.5f;
  Pen.GainAndOffset = {InBrush.Gain, InBrush.Offset};
}

void WidgetBatch::AddBox(const WidgetView& InView, const Box& InBox, const Box& InArea) {
  if (InBox.IsEmpty()) return;
  const auto corner = [&](Vec2 InShare) { return Corner{InView.ToScreen(InBox.At(InShare)), InArea.At(InShare)}; };
  AddPolygon(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, InView.Clip);
}

void WidgetBatch::AddPolygon(std::span<const Corner> InCorners, const Box& InClip) {
  if (!std::ranges::all_of(InCorners, [&](const Corner& InCorner) { return InClip.Contains(InCorner.Pixel); })) {
    Shape.assign(InCorners.begin(), InCorners.end());
    for (const int axis : {0, 1}) {
      Cut(axis, InClip.Min[axis], 1);
      Cut(axis, InClip.Max[axis], -1);
    }
    InCorners = Shape;
  }

  const auto first = static_cast<uint32_t>(Vertices.size());
  for (const Corner& corner : InCorners) {
    Pen.Place = corner;
    Vertices.push_back(Pen);
  }
  // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. A shape that was cut
  // away entirely adds nothing.
  for (uint32_t i = 2; i < InCorners.size(); ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
}

void WidgetBatch::KeepWithinSides(std::size_t InFirstVertex, float InWidth) {
  const std::span<Vertex> moved = std::span(Vertices).subspan(std::min(InFirstVertex, Vertices.size()));
  if (moved.empty()) return;
  const auto [leftmost, rightmost] =
      std::ranges::minmax(moved, {}, [](const Vertex& InVertex) { return InVertex.Place.Pixel.x; });
  const float left = leftmost.Place.Pixel.x;
  const float right = rightmost.Place.Pixel.x;
  if (right <= 0 || left >= InWidth || right - left > InWidth) return;
  // At most one term counts, as the shapes are no wider than the limit. With a width of 1080, a
  // span from 1000 to 1100 moves by -20.
  const float shift = std::max(0.f, -left) - std::max(0.f, right - InWidth);
  for (Vertex& vertex : moved) vertex.Place.Pixel.x += shift;
}

void WidgetBatch::Cut(int InAxis, float InLimit, float InSide) {
  Uncut.swap(Shape);
  Shape.clear();
  for (size_t i = 0; i < Uncut.size(); ++i) {
    const Corner& from = Uncut[i];
    const Corner& to = Uncut[(i + 1) % Uncut.size()];
    const float fromDepth = (from.Pixel[InAxis] - InLimit) * InSide;
    const float toDepth = (to.Pixel[InAxis] - InLimit) * InSide;
    if (fromDepth >= 0) Shape.push_back(from);
    // Holds only for a true crossing, so a corner right on the line is not added twice. Depths of
    // 30 and -10 put the new corner at a share of 0.75.
    if (fromDepth * toDepth < 0) {
      const float share = fromDepth / (fromDepth - toDepth);
      Shape.push_back({Lerp(from.Pixel, to.Pixel, share), Lerp(from.Texel, to.Texel, share)});
    }
  }
}

}  // namespace host
