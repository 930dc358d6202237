#include "host/widgets/image.h"

#include <array>

#include "host/core/fields.h"
#include "host/widgets/drawing/widget_batch.h"

namespace host {
namespace {

constexpr float LongestRaster = 768;

/// Pixels to a unit to rasterise for. It moves in few steps, so that a scale tween does not rasterise every frame.
float RasterScale(const WidgetView& InView) {
  const float rest = InView.bInWorld ? std::exp2(std::ceil(2 * std::log2(InView.RestScale)) / 2) : InView.RestScale;
  const float zoom = InView.Scale() / InView.RestScale;
  for (const float step : {0.5f, 1.f, 1.5f, 2.f}) {
    if (zoom <= step * 1.15f) return rest * step;
  }
  return rest * 3;
}

Box RasterOf(const Sprite& InSprite, float InScale, WidgetBatch& InBatch) {
  const Vec2 size = InSprite.GetSize();
  return InBatch.GetAtlas().SpriteArea(InSprite, std::min(InScale, LongestRaster / std::max(size.x, size.y)));
}

/// Where a ray from the middle, so many turns clockwise from the top, leaves the unit square.
Vec2 EdgeOfSquareAt(float InTurns) {
  const float angle = glm::radians(360 * InTurns);
  const Vec2 direction(std::sin(angle), std::cos(angle));
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Fields& InFields) {
  Graphic::Describe(InFields);
  InFields("Sprite", Sprite);
  InFields("bKeepAspect", bKeepAspect);
  InFields("BorderScale", BorderScale);
  InFields("Fill", Fill);
  InFields("FillAmount", FillAmount);
  InFields("bAdditive", bAdditive);
}

void Image::Paint(const WidgetView& InView, WidgetBatch& InBatch) {
  const Vec4 color = Color.AsVector() * InView.Tint;
  if (color.a <= 0 || FillAmount <= 0 || InView.Bounds.IsEmpty()) return;
  if (InView.ScreenBox().Intersection(InView.Clip).IsEmpty()) return;

  InBatch.SetBrush({.Color = color, .bAdditive = bAdditive});
  if (Sprite && Sprite->IsSliced()) {
    PaintSliced(InView, InBatch);
  } else {
    PaintWhole(InView, InBatch);
  }
}

void Image::PaintWhole(const WidgetView& InView, WidgetBatch& InBatch) const {
  Box box = InView.Bounds;
  Box area = InBatch.GetAtlas().WhiteArea();
  if (Sprite) {
    const Vec2 stretch = box.Size() / Sprite->GetSize();
    const float fit = bKeepAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
    if (bKeepAspect) box = Box::Around(box.Center(), Sprite->GetSize() * fit);
    area = RasterOf(*Sprite, fit * RasterScale(InView), InBatch);
  }
  box = InView.OnPixels(box);

  const float amount = Clamp01(FillAmount);
  if (Fill == EFill::Horizontal || amount == 1) {
    InBatch.AddBox(InView, {box.Min, box.At({amount, 1})}, {area.Min, area.At({amount, 1})});
    return;
  }

  // A fan of triangles, each of which stays on one side of the square.
  const auto corner = [&](Vec2 InShare) {
    return WidgetBatch::Corner{InView.ToScreen(box.At(InShare)), area.At(InShare)};
  };
  for (float from = 0; from < amount; from += 0.125f) {
    const float to = std::min(from + 0.125f, amount);
    InBatch.AddPolygon(std::array{corner(Vec2(0.5f)), corner(EdgeOfSquareAt(from)), corner(EdgeOfSquareAt(to))},
                       InView.Clip);
  }
}

void Image::PaintSliced(const WidgetView& InView, WidgetBatch& InBatch) const {
  const Vec4 border = Sprite->GetBorder();
  const Vec2 low(border[0], border[3]);
  const Vec2 high(border[2], border[1]);
  const Vec2 room = InView.Bounds.Size() / glm::max(low + high, 1e-3f);
  const float scale = std::min({BorderScale, room.x, room.y});
  if (scale <= 0) return;

  // The edges are a whole number of texels, and as many pixels when the image is at rest.
  const float rasterScale = RasterScale(InView);
  const Box area = RasterOf(*Sprite, scale * rasterScale, InBatch);
  if (area.IsEmpty()) return;
  const Vec2 texelsPerUnit = area.Size() / Sprite->GetSize();
  const Vec2 lowTexels = glm::floor(low * texelsPerUnit);
  const Vec2 highTexels = glm::floor(high * texelsPerUnit);
  const float texelSize = InView.IsAtRest() ? 1 / rasterScale : scale / texelsPerUnit.y;

  // A fill that is shorter than its two ends squeezes them.
  const Box box = InView.OnPixels({InView.Bounds.Min, InView.Bounds.At({Clamp01(FillAmount), 1})});
  const Vec2 step = glm::min(Vec2(texelSize), box.Size() / glm::max(lowTexels + highTexels, 1.f));

  const std::array points{box.Min, box.Min + lowTexels * step, box.Max - highTexels * step, box.Max};
  const std::array texels{area.Min, area.Min + lowTexels, area.Max - highTexels, area.Max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Box source{{texels[x].x, texels[y].y}, {texels[x + 1].x, texels[y + 1].y}};
      // A stretched piece keeps clear of its neighbours' texels, which would smear into it.
      const Vec2 inset = 0.5f * Vec2(x == 1, y == 1);
      source = {source.Min + inset, source.Max - inset};
      InBatch.AddBox(InView, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}}, source);
    }
  }
}

}  // namespace host
