#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "abilities/abilities_config.h"
#include "abilities/abilities_statics.h"
#include "abilities/ability_data.h"
#include "abilities/attributes/attribute.h"
#include "abilities/effects/effects_factory.h"
#include "combat/enemies/enemy_spawn_data.h"
#include "combat/pickups/pickups_config.h"
#include "combat/player/ability_selection_config.h"
#include "combat/units/unit_data.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/log.h"
#include "host/core/text.h"
#include "host/scene/assets.h"
#include "host/scene/scene_object.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/check/references.h"
#include "playtest/commands/check/screens.h"
#include "playtest/commands/commands.h"
#include "playtest/driver/session.h"
#include "shell/config/combat_config.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/startup/whole_content.h"

namespace {

/// What the code asks for by name.
void CheckFixedNames(References& InRefer) {
  constexpr std::string_view Where = "the code";
  using namespace Constants;
  for (const char* tag : {PoolObjects::EnemyUnit, PoolObjects::XPPickup, PoolObjects::UIUnitHPChangeIndication,
                          PoolObjects::VFX::LEGO_PARTS_BLOW, PoolObjects::VFX::LEGO_PARTS_BLOW_BIG,
                          PoolObjects::VFX::Z_FREEZE, PoolObjects::VFX::LVL_UP, "BP_Laser"}) {
    References::PoolTag(tag, Where);
  }
  for (const char* key :
       {Abilities::Effects::FORCE_PUSH, Abilities::Effects::HEAL_ALOT, Abilities::Effects::INVULNERABILITY,
        Abilities::Effects::INVULNERABILITY_VFX, Abilities::Effects::FREEZE}) {
    References::EffectKey(key, Where);
  }
  for (const char* id :
       {Sounds::Click, Sounds::Notification, Sounds::BuffPositive, Sounds::Upgrade, Sounds::Zap, Sounds::Laser,
        Sounds::BigBoom, Sounds::Freeze, Sounds::Magnet, Sounds::BoxOpen, Sounds::EnemyDead, Sounds::BoxPickup}) {
    InRefer.Sound(id, Where);
  }
  for (const char* id :
       {SIDS::ERROR, SIDS::NO_ADS, SIDS::LOCAL_NOTIF_DAY_1_TITLE, SIDS::LOCAL_NOTIF_DAY_1_DESC,
        SIDS::LOCAL_NOTIF_DAY_2_TITLE, SIDS::LOCAL_NOTIF_DAY_2_DESC, SIDS::LOCAL_NOTIF_DAY_3_TITLE,
        SIDS::LOCAL_NOTIF_DAY_3_DESC, SIDS::LOCAL_NOTIF_DAY_7_TITLE, SIDS::LOCAL_NOTIF_DAY_7_DESC, "SID_TIME_FORMAT",
        "SID_NEW", "SID_LVL", "SID_COMBAT_RESULT_EXIT", "SID_COMBAT_RESULT_WIN", "SID_COMBAT_RESULT_LOSE"}) {
    InRefer.Text(id, Where);
  }
  for (const char* id : {Inventory::DEFAULT_CHAR, "EB_ONE", "EB_TWO", "EB_THREE"}) References::UnitID(id, Where);
  for (const char* id : {Pickups::RES_SOFT, Pickups::XP_MAGNET, Pickups::ABILITY_BONUS, Pickups::KILL_ALL_ENEMIES,
                         Pickups::FREEZE_ALL_ENEMIES, Pickups::HEAL}) {
    Configs::I().Pickups->GetSpawnLimit(id);
  }
}

void CheckAbilities(const AbilitiesConfig& InTable, References& InRefer) {
  for (const AbilityData& row : InTable.AllAbilities) {
    const std::string key = AbilitiesStatics::AbilityKey(&row);
    const std::string where = InTable.Path() + ", " + key;
    InRefer.Text("SID_DESC_" + key, where);
    for (const std::string& effect : row.Effects) References::EffectKey(effect, where);
    if (!Configs::I().AbilitiesSelection->WeightTable.contains(key))
      host::LogError("{}: it has no offer weight", where);
  }
  for (const EffectData& row : InTable.AllEffects) {
    EffectsFactory::GetImplementation(&row);
    if (row.ImplementationUID == EffectsFactory::EEffectImpl::SPAWN_OBJECT) References::PoolTag(row.Text(0), row.UID);
  }
}

void CheckUnits(const UnitsConfig& InTable) {
  for (const UnitData& unit : InTable.Data) {
    const std::string where = InTable.Path() + ", " + unit.UID;
    for (const std::string& id : unit.InitialAbilities) References::AbilityID(id, where);
    for (const std::string& id : unit.ForbiddenAbilities) References::AbilityID(id, where);
    const auto shot = std::ranges::find(unit.Attributes, Attribute::EType::PROJECTILE, &Attribute::UID);
    if (shot != unit.Attributes.end())
      References::PoolTag(Constants::PoolObjects::EnemyProjectilePrefix + host::FormatFloat(shot->CurrentValue), where);
  }
}

void CheckSpawns(const Configs& InConfigs) {
  for (const EnemySpawnDataList& row : InConfigs.Combat->EnemiesData) {
    for (const EnemySpawnData& entry : row.Data) References::UnitID(entry.UnitUID, InConfigs.Combat->Path());
  }
}

/// By now everything that the game can reach has been loaded, so what is left is either dead or unchecked. The reward
/// modules' content is for no game flow to reach: their own tests load it.
void CheckNothingIsLeftOver() {
  const host::Assets& assets = host::Assets::Get();
  for (const std::string& path : assets.List("")) {
    if (path != "catalog.json" && !path.starts_with("locale/") && !path.starts_with("rewards/") &&
        !assets.WasAskedFor(path))
      host::LogError("{}: nothing uses this file", path);
  }
}

int CheckReferences(SessionSettings InSettings) {
  InSettings.bDebug = true;
  Session game(InSettings);
  game.ReachLobby();

  // The start has loaded all of these and logged what it could do without, but it reads no language but English.
  for (int language = 0; language < static_cast<int>(Constants::Lang::NUM); ++language)
    WholeContent::ReadLanguageTable(static_cast<Constants::Lang>(language));
  References refer;
  for (const WholeContent::Address& address : WholeContent::Templates(Configs::I()))
    refer.TemplateAt(address.Value, address.Asker);
  for (const auto& [item, table] : WholeContent::Items(Configs::I())) refer.ItemOf(item, table);
  refer.TemplateAt("UI/combat/ability_card", "the offer");
  refer.Tree(TheObjectPool::I().Object());
  CheckFixedNames(refer);
  CheckAbilities(*Configs::I().Abilities, refer);
  CheckUnits(*Configs::I().Units);
  CheckSpawns(Configs::I());
  CheckNothingIsLeftOver();

  fmt::print("{} files checked, {} errors\n", host::Assets::Get().List("").size(), game.ErrorCount);
  return game.ErrorCount;
}

}  // namespace

int Check(Arguments& InArguments) {
  const SessionSettings settings = InArguments.TakeSessionSettings();
  InArguments.RefuseTheRest();
  const int errors = CheckReferences(settings);
  const int screenErrors = CheckScreens(settings);
  fmt::print("The screens checked in every language, {} errors\n", screenErrors);
  return errors + screenErrors;
}
