/*
 * Ties the coins to a single inventory entry, the resource type with the soft UID, for testing,
 * reading and adding.
 */
#include "ui/shared/soft_currency.h"

#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"

bool SoftCurrency::Is(const Item& InItem) {
  return ExtensionMethods::IsResource(InItem) && InItem.UID == Constants::Inventory::UID_SOFT;
}

const Item* SoftCurrency::Held() {
  const UserController* profile = TheGameMode::Profile();
  // Null without a profile too, so callers must test the result.
  return profile ? profile->GetItem(Constants::Inventory::Type_Resource, Constants::Inventory::UID_SOFT) : nullptr;
}

void SoftCurrency::Grant(int InAmount) {
  // Without a profile the amount is dropped.
  if (UserController* profile = TheGameMode::Profile()) {
    profile->AddItem({Constants::Inventory::Type_Resource, Constants::Inventory::UID_SOFT, InAmount});
  }
}
