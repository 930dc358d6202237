#include "host/widgets/slider.h"

#include "host/core/fields.h"
#include "host/widgets/image.h"

namespace host {

void Slider::Describe(Fields& InFields) {
  InFields("Fill", Fill);
  InFields("Min", Min);
  InFields("Max", Max);
  InFields("Value", Value);
}

void Slider::SetMin(float InMin) {
  Min = InMin;
  SetValue(Value);
}

void Slider::SetMax(float InMax) {
  Max = InMax;
  SetValue(Value);
}

// A range that is set one end at a time may be upside down in between. NaN gives the minimum.
void Slider::SetValue(float InValue) { Value = std::max(Min, std::min(InValue, Max)); }

float Slider::GetShare() const { return Max > Min ? Clamp01((Value - Min) / (Max - Min)) : 0; }

void Slider::Arrange() {
  if (Fill) Fill->FillAmount = GetShare();
}

}  // namespace host
