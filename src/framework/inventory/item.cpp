/*
 * Describes items and does their arithmetic on both amounts, without checking that the operands
 * are of the same kind.
 */
#include "framework/inventory/item.h"

#include <fmt/format.h>

#include "framework/core/saturate.h"
#include "host/core/fields.h"

void Item::Describe(host::Fields& InFields) {
  InFields("Type", Type);
  InFields("UID", UID);
  InFields("Amount", Amount);
  InFields("MaxAmount", MaxAmount);
}

std::string Item::ToString() const { return fmt::format("Item: {}/{} [{}/{}]", Type, UID, Amount, MaxAmount); }

Item Item::operator+(const Item& InOther) const {
  return {Type, UID, SaturatingAdd(Amount, InOther.Amount), SaturatingAdd(MaxAmount, InOther.MaxAmount)};
}

Item Item::operator-(const Item& InOther) const {
  // Amounts may go below zero: 3 minus 5 gives -2. Only the 32-bit limits stop them.
  return {Type, UID, SaturatingSubtract(Amount, InOther.Amount), SaturatingSubtract(MaxAmount, InOther.MaxAmount)};
}
