#pragma once

#include "host/widgets/widget.h"

namespace host {

class Image;

/// Shows a value within a range by how much of an image is filled.
///
///     "Slider": { "Fill": "Fill", "Min": 0, "Max": 300, "Value": 0 }
class Slider : public Widget {
 public:
  Ref<Image> Fill;

  void Describe(Fields& InFields) override;

  float GetMax() const { return Max; }
  float GetValue() const { return Value; }
  /// Each of the three keeps the value within the range.
  void SetMin(float InMin);
  void SetMax(float InMax);
  void SetValue(float InValue);
  /// From 0 to 1; 0 for an empty range.
  float GetShare() const;

  void Arrange() override;

 private:
  float Min = 0;
  float Max = 1;
  float Value = 0;
};

}  // namespace host
