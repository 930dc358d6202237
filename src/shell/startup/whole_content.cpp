/*
 * Asks at the start for content that the game would otherwise first load, by computed addresses,
 * in play. Templates and Items walk the config tables, IconsOf turns an item into icon addresses,
 * and Load requests it all through host::Assets. What counts is the reading, so the loaded objects
 * are dropped. A host::Assets::Sparing object alive during a request keeps its fault from ending
 * the start, which makes scope and order in Load matter.
 */
#include "shell/startup/whole_content.h"

#include <algorithm>
#include <optional>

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

/// A language's table read as the content that it is. The game reads English alone, and more leniently, but tools show
/// every language.
class LanguageTable : public host::Asset {
 public:
  void Describe(host::Fields& InFields) override { Data.Describe(InFields); }

 private:
  LocaleData Data;
};

}  // namespace

namespace WholeContent {

std::vector<Address> Templates(const Configs& InConfigs) {
  using enum Address::ENeed;
  const std::string code = "the code";
  std::vector<Address> addresses{{"Scenes/Loading", code, Whole},
                                 {"Scenes/Game", code, Whole},
                                 {Configs::AddressablePrefabPath, code, Whole},
                                 {QUAXStatics::BuffUpVFXAddressablePath, code, IfThere},
                                 {UIGame::ResVFXAddressablePath, code, Spared}};
  for (const PickupsConfig::PickupIDLimitDelayData& row : InConfigs.Pickups->Data)
    addresses.push_back({CombatPickupSpawner::GetPickupAddressablePath(row.ID), InConfigs.Pickups->Path(), Spared});
  for (const UnitData& unit : InConfigs.Units->Data) {
    addresses.push_back(
        {QUAXStatics::UnitVisualAddressablePath(unit.UID), InConfigs.Units->Path() + ", " + unit.UID, Spared});
  }
  for (const AbilityData& row : InConfigs.Abilities->AllAbilities) {
    const std::string key = AbilitiesStatics::AbilityKey(&row);
    // A row that is not a gun, or a gun that mounts no model, adds no address, so it cannot be
    // faulted for having no model.
    if (row.ImplementationUID == AbilitiesFactory::EAbilityImpl::GUN && Ability_Gun::MountsModel(row.UID, row.Level)) {
      addresses.push_back(
          {QUAXStatics::GunVisualAddressablePath(key), InConfigs.Abilities->Path() + ", " + key, IfThere});
    }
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
    // The item is named by UID and its table entry by key, so an ability with three level rows is
    // listed three times with the same item.
    items.emplace_back(Item{Constants::Inventory::Type_Ability, row.UID},
                       InConfigs.Abilities->Path() + ", " + AbilitiesStatics::AbilityKey(&row));
  }
  for (const UnitData& unit : InConfigs.Units->Data) {
    // An id such as "P_X" is listed and "E_X" is not, so other units are asked for only as
    // templates.
    if (unit.UID.starts_with("P_"))
      items.emplace_back(Item{Constants::Inventory::Type_Unit, unit.UID}, InConfigs.Units->Path() + ", " + unit.UID);
  }
  return items;
}

// A unit or an ability has one icon, and a resource has its plain one and a "_BIG" one. Any other
// item gives an empty list, which Load passes over.
std::vector<std::string> IconsOf(const Item& InItem) {
  if (QUAXStatics::IsUnit(InItem) || QUAXStatics::IsAbility(InItem)) return {QUAXStatics::IconAddressablesPath(InItem)};
  if (ExtensionMethods::IsResource(InItem))
    return {QUAXStatics::IconAddressablesPath(InItem), QUAXStatics::IconAddressablesPath(InItem, "_BIG")};
  return {};
}

void ReadLanguageTable(Constants::Lang InLanguage) {
  host::Assets::Get().At<LanguageTable>(host::Assets::ResourceAddress(Locale::TableName(InLanguage)));
}

bool Load(const Configs& InConfigs) {
  host::Assets& assets = host::Assets::Get();
  // A table that is missing or empty has been logged already, and every text shows its id.
  const std::optional<std::string> english = assets.TextResource(Locale::TableName(Constants::Lang::en));
  if (english && !english->empty()) ReadLanguageTable(Constants::Lang::en);
  // What the game cannot do without first, so that none of its files is read while sparing.
  std::vector<Address> addresses = Templates(InConfigs);
  // Each group keeps the order of Templates. Gun models, added last but marked IfThere, thus move
  // ahead of the spared pickups and units, and a file that both groups use is asked for first
  // under the stricter rule.
  std::ranges::stable_partition(addresses,
                                [](const Address& InAddress) { return InAddress.Need != Address::ENeed::Spared; });
  for (const Address& address : addresses) {
    // Sparing lasts for one turn of the loop. An absent IfThere file is forgiven, while one that
    // exists is read unspared, so a broken one still ends the start.
    std::optional<host::Assets::Sparing> sparing;
    const bool bMissing = address.Need == Address::ENeed::IfThere && !assets.Has(address.Value);
    if (address.Need == Address::ENeed::Spared || bMissing) sparing.emplace();
    assets.At<host::Template>(address.Value);
  }
  {
    const host::Assets::Sparing sparing;
    for (const auto& [item, table] : Items(InConfigs)) {
      for (const std::string& icon : IconsOf(item)) assets.At<host::Sprite>(icon);
    }
  }
  // Comes after the sparing scope has closed and before EndStart, so that a fault found by trying
  // a template can still make the result false.
  assets.TryEveryTemplate();
  assets.EndStart();
  return !assets.StartFault();
}

}  // namespace WholeContent
