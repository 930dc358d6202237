#pragma once

#include <optional>

namespace host {
class Fields;
}

/// The authored curve A x² + B x + C, for requirements, upgrade values and prices.
struct QuadraticFunction {
  float A = 0;
  float B = 0;
  float C = 0;

  void Describe(host::Fields& InFields);

  float Value(float InX) const { return A * InX * InX + B * InX + C; }
  /// The x at which the curve has that value; none when it never has. A flat curve gives the value itself.
  std::optional<float> GetPositiveRootFor(float InValue) const;
};

/// The authored curve A x³ + B x² + C x + D.
struct CubicFunction {
  float A = 0;
  float B = 0;
  float C = 0;
  float D = 0;

  void Describe(host::Fields& InFields);

  float Value(float InX) const { return A * InX * InX * InX + B * InX * InX + C * InX + D; }
};
