/*
 * Names the fields of an amount, scales it and prints it.
 */
#include "rewards/bases/big_num.h"

#include <fmt/format.h>

#include "host/core/fields.h"
#include "host/core/math.h"

void BigNum::Describe(host::Fields& InFields) {
  InFields("UID", UID);
  InFields("Amount", Amount);
}

void BigNum::ApplyCoef(double InCoef) {
  if (InCoef == 1) return;
  // Multiplying first keeps the fraction: 5 by 1.5 becomes 750, then 7.
  Amount *= host::RoundToInt(InCoef * 100);
  Amount /= 100;
}

std::string BigNum::ToString() const { return fmt::format("BigNum [ {} , {} ]", UID, Amount.ToString()); }
