/*
 * Indexes the authored list by item id once it has loaded, and answers lookups from that index.
 */
#include "rewards/bases/items_so.h"

#include "host/core/fields.h"
#include "host/core/log.h"

void ItemsSO::Describe(host::Fields& InFields) {
  InFields("WithCost", WithCost);
  InFields("OverrideItemsType", OverrideItemsType);
}

const ItemWithPrice* ItemsSO::Get(std::string_view InUID) const {
  const ItemWithPrice* const* entry = InUID.empty() ? nullptr : host::FindIn(Table, InUID);
  return entry ? *entry : nullptr;
}

void ItemsSO::OnLoaded() {
  if (WithCost.empty()) return host::LogError("Empty item list!");
  Table.clear();
  for (ItemWithPrice& entry : WithCost) {
    if (!OverrideItemsType.empty()) entry.Data.Type = OverrideItemsType;
    // The first entry of an id stays.
    if (!Table.try_emplace(entry.Data.UID, &entry).second) {
      host::LogError("{}: the key \"{}\" is listed twice", Path(), entry.Data.UID);
    }
  }
}
