/*
 * Describes the loot-box configuration and looks up a kind of box by its id.
 */
#include "rewards/boxes/loot_box_config_so.h"

#include <algorithm>
#include <cctype>

#include "host/core/fields.h"
#include "rewards/boxes/gacha_config_so.h"

namespace {

bool EqualInAnyCase(std::string_view InFirst, std::string_view InSecond) {
  // The parameter is an unsigned char because `std::tolower` is undefined for negative values
  // other than EOF, which a plain char may hold.
  const auto lower = [](unsigned char InChar) { return std::tolower(InChar); };
  return std::ranges::equal(InFirst, InSecond, {}, lower, lower);
}

}  // namespace

void LootBoxConfigSO::Describe(host::Fields& InFields) {
  InFields("StoreSettings", StoreSettings);
  InFields("LootBoxes", LootBoxes);
  InFields.Required("GACHAData", GACHAData);
}

const FLootBox* LootBoxConfigSO::GetBox(std::string_view InUID) const {
  if (InUID.empty()) return nullptr;
  const auto found =
      std::ranges::find_if(LootBoxes, [&](const FLootBox& InKind) { return EqualInAnyCase(InKind.UID, InUID); });
  // The pointer leads into `LootBoxes` and lasts only while that list is unchanged.
  return found == LootBoxes.end() ? nullptr : &*found;
}
