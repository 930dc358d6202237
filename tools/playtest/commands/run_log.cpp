/*
 * Turns one run into a line of JSON. NoteFrame looks at the run before each step and keeps firsts,
 * a peak and a hash, the combat-over event delivers the result and the abilities, and Report puts
 * them together. Report may come after the run is gone, so it reads the log's own copies, the
 * configs and the profile, but not Run. Until the event has come, the result is the default one.
 */
#include "playtest/commands/run_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <string_view>

#include "abilities/ability_data.h"
#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_set.h"
#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/run/combat_state_data.h"
#include "combat/units/unit.h"
#include "combat/units/unit_data.h"
#include "framework/inventory/item.h"
#include "host/core/names.h"
#include "shell/config/configs.h"
#include "shell/config/lobby_upgrades_config.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

namespace {

std::string Seconds(std::optional<float> InSeconds) { return InSeconds ? fmt::format("{:.1f}", *InSeconds) : "null"; }

// Nothing is escaped, so ids must be free of quotes and backslashes.
std::string Quoted(std::string_view InID) { return fmt::format("\"{}\"", InID); }

std::vector<std::string> OwnedHeroes() {
  std::vector<std::string> heroes;
  for (const UnitData& unit : Configs::I().Units->Data) {
    if (QUAXStatics::UserHasUnit(unit.UID)) heroes.push_back(Quoted(unit.UID));
  }
  return heroes;
}

std::vector<std::string> UpgradeLevels() {
  std::vector<std::string> levels;
  for (const auto& row : Configs::I().LobbyUpgrades->Data) {
    const Item* owned = TheGameMode::Profile()->GetItem(Constants::Inventory::Type_Upgrade, row.ItemUID);
    levels.push_back(fmt::format("{}:{}", Quoted(row.ItemUID), owned ? owned->Amount : 0));
  }
  return levels;
}

}  // namespace

RunLog::RunLog(CombatGameStateController& InRun) : Run(InRun), Hero(InRun.GetPlayerUnit()->ID) {
  Run.EventOnCombatOver.Add(this, &RunLog::OnCombatOver);
}

void RunLog::NoteFrame() {
  // Once the run is over its frames are left out, so the level, the peak and the hash stop at the
  // end of the fight.
  if (Run.IsOver()) return;
  const CombatStateData& state = *Run.State;
  const CombatEnemiesController& horde = *Run.EnemiesController;
  Level = state.LevelProgress.CurrentLevel;
  if (Level > 0 && !FirstLevelAt) FirstLevelAt = state.ElapsedTime;
  if (horde.BossUnit && !BossCameAt) BossCameAt = state.ElapsedTime;
  PeakEnemies = std::max(PeakEnemies, horde.TotalActiveEnemies());

  // The hash depends on the order: the hero, then the enemies as the horde lists them, then the
  // boss.
  Mix(*Run.GetPlayerUnit());
  for (const Unit* enemy : horde.Enemies) {
    Mix(*enemy);
    Meet(*enemy);
  }
  if (horde.BossUnit) {
    Mix(*horde.BossUnit);
    Meet(*horde.BossUnit);
  }
}

void RunLog::Mix(const Unit& InUnit) {
  const host::Vec3 position = InUnit.Position();
  for (const float value : {position.x, position.y, InUnit.Attributes->GetAttributeValue(Attribute::EType::HEALTH)}) {
    // The exact bits go in, a whole 32-bit word at a time, so that even the last bit of one float
    // counts. The product wraps round at 64 bits.
    Hash = (Hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3;
  }
}

void RunLog::Meet(const Unit& InEnemy) {
  if (std::ranges::find(EnemiesMet, InEnemy.ID) == EnemiesMet.end()) EnemiesMet.push_back(InEnemy.ID);
}

void RunLog::OnCombatOver(const CombatResultData& InResult) {
  Result = InResult;
  // Taken at the event, while the run's ability system still stands.
  for (const AbilityUIDLevelpair& pair : Run.AbilitySystem->GetAbilities())
    Abilities.push_back(Quoted(pair.ToString()));
}

std::string RunLog::Report(std::uint64_t InSeed, int InErrors) {
  std::vector<std::string> enemies;
  for (const std::string& id : EnemiesMet) enemies.push_back(Quoted(id));
  // A boss that came at 300.0 in a run that ended at 345.5 gives 45.5; without a boss the line
  // says null.
  const std::optional<float> bossSeconds = BossCameAt ? std::optional(Result.ElapsedTime - *BossCameAt) : std::nullopt;
  // The hash is written as text of 16 hex digits, since many JSON readers keep whole numbers exact
  // only up to 2^53.
  return fmt::format(
      R"({{"seed":{},"unit":"{}","result":"{}","seconds":{:.1f},"level":{},"first_level_seconds":{},)"
      R"("boss_seconds":{},"kills":{},"peak_enemies":{},"abilities":[{}],"heroes":[{}],"upgrades":{{{}}},)"
      R"("errors":{},"hash":"{:016x}","frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"frame_ms_max":{:.3f},)"
      R"("enemies":[{}]}})",
      InSeed, Hero, host::NameOf(Result.Result), Result.ElapsedTime, Level, Seconds(FirstLevelAt), Seconds(bossSeconds),
      Result.KillsCount, PeakEnemies, fmt::join(Abilities, ","), fmt::join(OwnedHeroes(), ","),
      fmt::join(UpgradeLevels(), ","), InErrors, Hash, Frames.Percentile(50), Frames.Percentile(99),
      Frames.Percentile(100), fmt::join(enemies, ","));
}
