#pragma once

#include <string>

#include "host/big_integer/big_integer.h"

/// An amount of any size, under an id.
struct BigNum {
  std::string UID = "None";
  host::BigInteger Amount;

  void Describe(host::Fields& InFields);
  /// Scales by the coefficient in steps of 0.01, truncating towards zero: 1.234 acts as 1.23, and 0.005 as 0.
  void ApplyCoef(double InCoef);
  /// "BigNum [ SOFT , 1000 ]".
  std::string ToString() const;
};
