#pragma once

#include "host/widgets/sprite.h"
#include "host/widgets/widget.h"

namespace host {

/// How an image shows its `FillAmount`: from the left, or clockwise from the top.
enum class EFill { Horizontal, Radial };

/// Fills its rectangle with a sprite, tinted by `Color`; with no sprite, with the flat colour.
///
///     "Image": { "Color": "#10152BD0" }
///     "Image": { "Sprite": "sprites/ui/panel.svg", "BorderScale": 0.5 }    // Nine-sliced, as the sprite has a border.
///     "Image": { "Sprite": "sprites/icons/emblem.svg", "bKeepAspect": true, "bTakesInput": false }
///     "Image": { "Sprite": "sprites/ui/ring.svg", "Fill": "Radial", "FillAmount": 0.75 }
///
/// It stops touches, however transparent, unless `bTakesInput` is false.
class Image : public Graphic {
 public:
  const host::Sprite* Sprite = nullptr;
  /// Fits a sprite without a border into the middle of the rectangle, in place of stretching it.
  bool bKeepAspect = false;
  /// Scales the edges and corners of a nine-sliced sprite. They also shrink by themselves to fit a low rectangle.
  float BorderScale = 1;
  EFill Fill = EFill::Horizontal;
  /// The share that is shown. A nine-sliced image grows shorter, keeping its ends; any other is cut.
  float FillAmount = 1;
  /// Adds its light to what is behind it.
  bool bAdditive = false;

  Image() { bTakesInput = true; }

  void Describe(Fields& InFields) override;
  void Paint(const WidgetView& InView, WidgetBatch& InBatch) override;

 private:
  void PaintWhole(const WidgetView& InView, WidgetBatch& InBatch) const;
  void PaintSliced(const WidgetView& InView, WidgetBatch& InBatch) const;
};

}  // namespace host
