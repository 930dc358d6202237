/*
 * Names the curves' coefficients for reading and writing, and solves the quadratic for x.
 */
#include "framework/inventory/quadratic_function.h"

#include <cmath>

#include "host/core/fields.h"

void QuadraticFunction::Describe(host::Fields& InFields) {
  InFields("A", A);
  InFields("B", B);
  InFields("C", C);
}

std::optional<float> QuadraticFunction::GetPositiveRootFor(float InValue) const {
  if (A == 0) return B == 0 ? InValue : (InValue - C) / B;

  const float discriminant = B * B - 4 * A * (C - InValue);
  // Negated so that a NaN discriminant also ends here.
  if (!(discriminant >= 0)) return std::nullopt;

  // For A = 1, B = 2, C = 0 and a value of 8, the discriminant is 36 and the root (6 - 2) / 2 = 2.
  const float spread = std::sqrt(discriminant);
  const float root = (spread - B) / (2 * A);
  return root >= 0 ? root : (-B - spread) / (2 * A);
}

void CubicFunction::Describe(host::Fields& InFields) {
  InFields("A", A);
  InFields("B", B);
  InFields("C", C);
  InFields("D", D);
}
