/*
 * Gives the fields of a sale offer their names; none is marked as required, so the defaults stand
 * for absent ones.
 */
#include "rewards/bases/f_sale_data.h"

#include "host/core/fields.h"

void FSaleData::Describe(host::Fields& InFields) {
  InFields("UID", UID);
  InFields("SalesContent", SalesContent);
  InFields("SKU", SKU);
  InFields("Cost", Cost);
  InFields("Duration", Duration);
  InFields("Priority", Priority);
  InFields("Profit", Profit);
  InFields("MinCombats", MinCombats);
  InFields("MaxCombats", MaxCombats);
}
