/*
 * Gives the gacha records the field names that authored content has to use, so a rename here also
 * affects that content.
 */
#include "rewards/boxes/gacha_data.h"

#include "host/core/fields.h"

void GachaItem::Describe(host::Fields& InFields) {
  InFields("Item", Item);
  InFields("Weight", Weight);
}

void BoxData::Describe(host::Fields& InFields) {
  InFields("BoxUID", BoxUID);
  InFields("RewardsList", RewardsList);
}

void GachaMultiBox::Describe(host::Fields& InFields) {
  InFields("UID", UID);
  InFields("GachaBoxes", GachaBoxes);
}
