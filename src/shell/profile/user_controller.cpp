/*
 * Keeps the player's profile in memory and is the way other code reads and changes it. BeginPlay
 * loads the record once and then listens to its inventory, passing each change on to this class's
 * own event. Until that load, Save does nothing, so the empty default record cannot overwrite the
 * stored one. Upgrade effects are not stored: they are worked out from the inventory and the
 * configs on each call.
 */
#include "shell/profile/user_controller.h"

#include "abilities/attributes/attribute.h"
#include "framework/persistence/persistence.h"
#include "shell/config/configs.h"
#include "shell/constants.h"

namespace Inventory = Constants::Inventory;

namespace {

// The amount travels as the only float, and the attribute as text: its name behind "A_".
EffectData AttributeEffect(EffectsFactory::EEffectImpl InKind, Attribute::EType InAttribute, float InValue) {
  return {.Type = EffectData::EType::ONE_TIME,
          .ImplementationUID = InKind,
          .Duration = -1,
          .FData = {InValue},
          .SData = {"A_" + host::NameOf(InAttribute)}};
}

}  // namespace

void UserController::BeginPlay() {
  MyData = UserData::Load();
  bLoaded = true;
  // Comes after the load because the assignment above replaces the whole record, inventory
  // included. The starting items of a new profile are therefore not announced.
  MyData.Inv.EventOnItemChanged.Add(this, &UserController::InvOnEventOnItemChanged);
}

void UserController::EndPlay() { MyData.Inv.EventOnItemChanged.Remove(this, &UserController::InvOnEventOnItemChanged); }

void UserController::Save() const {
  if (bLoaded) Persistence::SaveEncrypted(Constants::SaveKeys::UserData, MyData);
}

const UnitData* UserController::GetActiveUnitData() const {
  const Configs* configs = Configs::Find();
  if (!configs) return nullptr;
  const UnitData* chosen = configs->Units->Get(ActiveUnitID());
  return chosen ? chosen : configs->Units->Get(Inventory::DEFAULT_CHAR);
}

void UserController::AddItem(const Item& InAddMe) {
  MyData.Inv.Add(InAddMe);
  Save();
}

bool UserController::RemoveItem(const Item& InRemoveMe) { return MyData.Inv.Remove(InRemoveMe).bRemoved; }

const Item* UserController::GetItem(std::string_view InType, std::string_view InUID) const {
  return MyData.Inv.Get(InType, InUID);
}

std::vector<Item> UserController::GetAbilityItems() const { return GetItems(Inventory::Type_Ability); }

std::vector<Item> UserController::GetItems(std::string_view InType) const {
  std::vector<Item> items;
  if (const ItemStore::ItemsByUID* stored = MyData.Inv.Get(InType)) {
    for (const auto& [uid, item] : *stored) items.push_back(item);
  }
  // These are copies, so a caller may change the inventory while it walks them. A type with no
  // items gives an empty list.
  return items;
}

std::vector<EffectData> UserController::GetUpgradesEffects() const {
  using enum EffectsFactory::EEffectImpl;
  const Configs* configs = Configs::Find();
  if (!configs) return {};

  std::vector<EffectData> effects;
  for (const Item& upgrade : GetItems(Inventory::Type_Upgrade)) {
    const bool bDamage = upgrade.UID == Inventory::UID_LOBBY_DAMAGE;
    if (!bDamage && upgrade.UID != Inventory::UID_LOBBY_HEALTH) continue;
    const std::optional<LobbyUpgradesConfig::ValueCost> level = configs->LobbyUpgrades->GetValueCost(&upgrade);
    if (!level) continue;

    // The table holds percentages. A value of 20 gives a share of 0.2: damage adds 0.2 to its
    // multiplier, while health is multiplied by 1.2.
    const float share = level->Value / 100;
    effects.push_back(bDamage ? AttributeEffect(ATTRIBUTE_ADD, Attribute::EType::DAMAGE_MULTIPLIER, share)
                              : AttributeEffect(ATTRIBUTE_MULTIPLY, Attribute::EType::HEALTH, share + 1));
  }
  return effects;
}

void UserController::UpdateIntStat(std::string_view InStatID, int InDelta) {
  if (!bLoaded || !MyData.Stats) return;
  // Summed in 64 bits, since 2147483647 plus 1 would overflow an int before the conversion to
  // float.
  MyData.Stats->SetFloatStat(InStatID, static_cast<float>(std::int64_t{GetIntStat(InStatID)} + InDelta));
  Save();
}

int UserController::GetIntStat(std::string_view InStatID) const {
  return MyData.Stats ? host::RoundToInt(MyData.Stats->GetFloat(InStatID)) : 0;
}
