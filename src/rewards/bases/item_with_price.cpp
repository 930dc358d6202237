/*
 * Describes a priced item and does its arithmetic on `Data` alone, so a price is neither summed
 * nor scaled when amounts are merged.
 */
#include "rewards/bases/item_with_price.h"

#include "host/core/fields.h"

void ItemWithPrice::Describe(host::Fields& InFields) {
  InFields.Required("Data", Data);
  InFields("Cost", Cost);
}

ItemWithPrice ItemWithPrice::operator+(const ItemWithPrice& InOther) const {
  ItemWithPrice sum = *this;
  sum.Data = Data + InOther.Data;
  return sum;
}

ItemWithPrice ItemWithPrice::operator-(const ItemWithPrice& InOther) const {
  ItemWithPrice difference = *this;
  difference.Data = Data - InOther.Data;
  return difference;
}
