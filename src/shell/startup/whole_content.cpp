#include "shell/startup/whole_content.h"

#include "abilities/abilities_statics.h"
#include "abilities/ability_kinds.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "framework/core/constants.h"
#include "framework/core/extension_methods.h"
#include "framework/locale/locale.h"
#include "framework/locale/locale_data.h"
#include "host/scene/assets.h"
#include "host/widgets/sprite.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"
#include "ui/ui_game.h"

namespace {

/// A language's table read as the content that it is, so that one that is missing, or has a field that no entry has,
/// is an error of its file. The game shows English alone and reads it more leniently, but tools show every language.
class LanguageTable : public host::Asset {
 public:
  void Describe(host::Fields& InFields) override { Data.Describe(InFields); }

 private:
  LocaleData Data;
};

}  // namespace

namespace WholeContent {

std::vector<Address> Templates(const Configs& InConfigs) {
  const std::string code = "the code";
  std::vector<Address> addresses{{"Scenes/Loading", code},
                                 {"Scenes/Game", code},
                                 {Configs::AddressablePrefabPath, code},
                                 {QUAXStatics::BuffUpVFXAddressablePath, code},
                                 {UIGame::ResVFXAddressablePath, code}};
  for (const PickupsConfig::PickupIDLimitDelayData& row : InConfigs.Pickups->Data)
    addresses.push_back({CombatPickupSpawner::GetPickupAddressablePath(row.ID), InConfigs.Pickups->Path()});
  for (const UnitData& unit : InConfigs.Units->Data)
    addresses.push_back({QUAXStatics::UnitVisualAddressablePath(unit.UID), InConfigs.Units->Path() + ", " + unit.UID});
  for (const AbilityData& row : InConfigs.Abilities->AllAbilities) {
    const std::string key = AbilitiesStatics::AbilityKey(&row);
    if (row.ImplementationUID == AbilitiesFactory::EAbilityImpl::GUN && Ability_Gun::MountsModel(row.UID, row.Level))
      addresses.push_back({QUAXStatics::GunVisualAddressablePath(key), InConfigs.Abilities->Path() + ", " + key});
  }
  return addresses;
}

std::vector<std::pair<Item, std::string>> Items(const Configs& InConfigs) {
  std::vector<std::pair<Item, std::string>> items;
  const auto add = [&](const std::vector<Item>& InItems, const host::Asset& InTable) {
    for (const Item& item : InItems) items.emplace_back(item, InTable.Path());
  };
  add(InConfigs.Start->InitialInventory, *InConfigs.Start);
  add(InConfigs.TrophyRoad->Rewards, *InConfigs.TrophyRoad);
  add(InConfigs.Combat->Reward, *InConfigs.Combat);
  for (const AbilityData& row : InConfigs.Abilities->AllAbilities) {
    items.emplace_back(Item{Constants::Inventory::Type_Ability, row.UID},
                       InConfigs.Abilities->Path() + ", " + AbilitiesStatics::AbilityKey(&row));
  }
  for (const UnitData& unit : InConfigs.Units->Data) {
    if (unit.UID.starts_with("P_"))
      items.emplace_back(Item{Constants::Inventory::Type_Unit, unit.UID}, InConfigs.Units->Path() + ", " + unit.UID);
  }
  return items;
}

std::vector<std::string> IconsOf(const Item& InItem) {
  if (QUAXStatics::IsUnit(InItem) || QUAXStatics::IsAbility(InItem)) return {QUAXStatics::IconAddressablesPath(InItem)};
  if (ExtensionMethods::IsResource(InItem))
    return {QUAXStatics::IconAddressablesPath(InItem), QUAXStatics::IconAddressablesPath(InItem, "_BIG")};
  return {};
}

bool Load(const Configs& InConfigs) {
  host::Assets& assets = host::Assets::Get();
  for (int language = 0; language < static_cast<int>(Constants::Lang::NUM); ++language) {
    const std::string table = Locale::TableName(static_cast<Constants::Lang>(language));
    assets.At<LanguageTable>(host::Assets::ResourceAddress(table));
  }
  for (const Address& address : Templates(InConfigs)) assets.At<host::Template>(address.Value);
  for (const auto& [item, table] : Items(InConfigs)) {
    for (const std::string& icon : IconsOf(item)) assets.At<host::Sprite>(icon);
  }
  assets.TryEveryTemplate();
  assets.EndStart();
  return !assets.StartFault();
}

}  // namespace WholeContent
