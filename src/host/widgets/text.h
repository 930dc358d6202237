#pragma once

#include <string>
#include <string_view>

#include "host/widgets/text/text_layout.h"
#include "host/widgets/widget.h"

namespace host {

/// Writes in its rectangle: by default white with a dark outline, centred, wrapped, and shrunk to fit.
///
///     "Text": { "Text": "Damage <color=#FFD23F>+20%</color>", "Size": 56, "MinSize": 36, "Color": "#FFFFFF",
///               "Align": "Left", "VerticalAlign": "Top", "bWrap": false, "Outline": 0.1, "Shadow": 0.07 }
///
/// Touches pass through it unless `bTakesInput` is set.
class Text : public Graphic {
 public:
  TextStyle Style;
  /// The outline's width as a share of the size, 0.14 at most.
  float Outline = 0.085f;
  /// How far a shadow drops below the letters, as a share of the size.
  float Shadow = 0;
  /// Of the outline and the shadow.
  host::Color OutlineColor{0.063f, 0.082f, 0.169f, 1};
  /// Makes the object's `Rect` as wide as the text, so that a row can centre it beside an icon.
  bool bSetsWidth = false;

  void Describe(Fields& InFields) override;

  const std::string& GetText() const { return Content; }
  void SetText(std::string_view InText);

  /// Whether all of it lies within the rectangle, at no less than the minimum size. It needs no drawing.
  bool Fits() { return GetLayout().Fits(); }
  const TextLayout& GetLayout();

  void Arrange() override;
  void Paint(const WidgetView& InView, WidgetBatch& InBatch) override;

 private:
  void ReadContent();
  void LayOut(const Box& InBounds);
  /// One pass over the letters, each grown by a share of the size. With no colour given, each has its own.
  void PaintLetters(const WidgetView& InView, WidgetBatch& InBatch, float InGrowth, float InDrop,
                    std::optional<host::Color> InColor) const;

  std::string Content;

  TextLayout Layout;
  bool bContentRead = false;
  float NaturalWidth = 0;
  std::optional<Box> LaidOutIn;
  TextStyle LaidOutStyle;
};

}  // namespace host
