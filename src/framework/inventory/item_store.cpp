/*
 * Stores items by type and then by id, and announces each change of an amount. Add creates a
 * missing entry; Remove takes the full amount or nothing. Both update the store first and raise
 * the event afterwards, so listeners that query it see the new state. References into Data aren't
 * used after the event, since a listener may have changed the maps.
 */
#include "framework/inventory/item_store.h"

#include "framework/core/saturate.h"
#include "host/core/fields.h"

void ItemStore::Describe(host::Fields& InFields) { InFields("Data", Data); }

// Here and in Remove, listeners get a copy: one of them may change the inventory, and so move what is stored.
void ItemStore::Add(const Item& InItemToAdd, bool bInstant) {
  // Copied first, because the argument may itself be a stored item that moves when an entry is
  // inserted.
  Item current = InItemToAdd;
  const int amount = current.Amount;
  // A new entry starts at 0 and takes the given MaxAmount; an existing one keeps its own.
  Item& stored =
      Data[current.Type].try_emplace(current.UID, Item{current.Type, current.UID, 0, current.MaxAmount}).first.value();

  const int before = stored.Amount;
  stored.Amount = SaturatingAdd(before, amount);
  current = stored;
  // Reports the change that really took place: adding 10 to 2147483640 reports 7. The difference
  // lies between 0 and the requested amount, so it can't overflow.
  EventOnItemChanged.Raise(current, current.Amount - before, bInstant);
}

void ItemStore::Add(const std::vector<Item>& InItems, bool bInstant) {
  for (const Item& item : InItems) Add(item, bInstant);
}

ItemStore::Removal ItemStore::Remove(std::string_view InType, std::string_view InUID, int InAmount, bool bInstant,
                                     bool bRemoveIfZero) {
  // Amount means what is missing on failure and what is left on success. With 3 stored, removing 5
  // gives false and 2, removing 2 gives true and 1.
  Item remained{std::string(InType), std::string(InUID), InAmount};
  // Checked before the lookup with brackets below, which would otherwise create an empty entry.
  if (!Get(InType, InUID)) return {false, remained};

  Item& stored = Data[remained.Type][remained.UID];
  const int before = stored.Amount;
  if (before < InAmount) {
    remained.Amount = SaturatingSubtract(InAmount, before);
    return {false, remained};
  }

  remained.Amount = stored.Amount = SaturatingSubtract(before, InAmount);
  const Item current = stored;
  EventOnItemChanged.Raise(current, SaturatingSubtract(current.Amount, before), bInstant);
  // Erased after the event, so listeners can still find the item at 0.
  if (bRemoveIfZero) RemoveIfZero(remained);
  return {true, remained};
}

ItemStore::Removal ItemStore::Remove(const Item& InItem, bool bInstant, bool bRemoveIfZero) {
  return Remove(InItem.Type, InItem.UID, InItem.Amount, bInstant, bRemoveIfZero);
}

std::vector<Item> ItemStore::Remove(const std::vector<Item>& InItemsToRemove, bool bRemoveIfZero) {
  std::vector<Item> remained;
  remained.reserve(InItemsToRemove.size());
  // Each item is handled on its own: a shortage of one neither stops the others nor undoes them.
  for (const Item& item : InItemsToRemove) remained.push_back(Remove(item, true, bRemoveIfZero).Remained);
  return remained;
}

bool ItemStore::Has(std::string_view InType, std::string_view InUID, int InAmount) const {
  const Item* stored = Get(InType, InUID);
  // An absent item fails even for an amount of 0.
  return stored && stored->Amount >= InAmount;
}

const ItemStore::ItemsByUID* ItemStore::Get(std::string_view InType) const {
  return InType.empty() ? nullptr : host::FindIn(Data, InType);
}

const Item* ItemStore::Get(std::string_view InType, std::string_view InUID) const {
  const ItemsByUID* items = Get(InType);
  return items && !InUID.empty() ? host::FindIn(*items, InUID) : nullptr;
}

void ItemStore::RemoveIfZero(const Item& InItem) {
  const Item* stored = Get(InItem);
  // Looks at the store afresh, so an item that a listener has refilled is kept.
  if (!stored || stored->Amount != 0) return;

  ItemsByUID& items = Data[InItem.Type];
  items.erase(InItem.UID);
  // Dropping the emptied group makes Get for that type return null again.
  if (items.empty()) Data.erase(InItem.Type);
}
