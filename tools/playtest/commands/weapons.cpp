#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "abilities/abilities_config.h"
#include "abilities/ability_data.h"
#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "abilities/combat_ability_system.h"
#include "abilities/unit_set.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "host/core/math.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/siege.h"
#include "playtest/driver/hands.h"
#include "playtest/driver/session.h"
#include "shell/config/configs.h"
#include "shell/the_game_mode.h"

// Arms the hero with one weapon at one level amid a crowd that cannot die, steers it round a small circle so that
// trails are laid and the crowd follows, and counts the health that the crowd loses: each weapon's damage per second,
// level by level, against the same crowd.

namespace {

/// So that nobody dies, and nothing is lost to overkill.
constexpr float ToughHealth = 1e9f;
/// Lets persistent weapons come out and the first cooldowns run before the count starts.
constexpr float SettlingSeconds = 2;
/// Radians a second that the steering thumb turns: at the hero's pace, a circle a few metres across.
constexpr float TurnRate = 1.2f;

struct Weapon {
  std::string UID;
  int TopLevel = 0;
};

/// The weapons (type A) of the ability table, in its order.
std::vector<Weapon> Weapons() {
  std::vector<Weapon> weapons;
  for (const AbilityData& row : Configs::I().Abilities->AllAbilities) {
    if (row.Type != AbilityData::EType::A) continue;
    auto known = std::ranges::find(weapons, row.UID, &Weapon::UID);
    if (known == weapons.end()) known = weapons.insert(weapons.end(), {row.UID});
    known->TopLevel = std::max(known->TopLevel, row.Level);
  }
  return weapons;
}

double HealthLeft(const std::vector<host::Ref<EnemyUnit>>& InCrowd) {
  double health = 0;
  for (const EnemyUnit* enemy : InCrowd) {
    if (enemy && enemy->Alive) health += enemy->Attributes->GetAttributeValue(Attribute::EType::HEALTH);
  }
  return health;
}

double DamagePerSecond(const SessionSettings& InSettings, const AbilityUIDLevelpair& InWeapon, int InEnemies,
                       float InSeconds) {
  Session game(InSettings);
  game.ReachLobby();
  game.ReachRun();
  CombatGameStateController& run = *TheGameMode::Run();
  const std::vector<host::Ref<EnemyUnit>> crowd = Besiege(run, InEnemies);
  for (EnemyUnit* enemy : crowd) {
    enemy->Attributes->ApplyAttributeModifier(
        {Attribute::EType::HEALTH, AttributeModifier::EModifierType::SET, ToughHealth});
  }

  const UnitSet heroSide{run.GetPlayerUnit()};
  run.AbilitySystem->BeginPlay(&run, heroSide);
  run.AbilitySystem->AddAbility(InWeapon);
  Hands thumbs;
  float heading = 0;
  const auto play = [&](float InPlaySeconds) {
    for (int frame = 0; frame < host::RoundToInt(InPlaySeconds / Session::FrameSeconds); ++frame) {
      heading += TurnRate * Session::FrameSeconds;
      thumbs.Steer({std::cos(heading), std::sin(heading)});
      game.Step();
    }
  };
  play(SettlingSeconds);
  const double before = HealthLeft(crowd);
  play(InSeconds);
  const double damage = before - HealthLeft(crowd);
  run.AbilitySystem->EndPlay();
  return damage / InSeconds;
}

}  // namespace

int MeasureWeapons(Arguments& InArguments) {
  const SessionSettings settings = InArguments.TakeSessionSettings();
  const int enemies = InArguments.TakeNumber("--enemies", 40);
  const int seconds = InArguments.TakeNumber("--seconds", 20);
  const std::optional<std::string> only = InArguments.TakeText("--only");
  if (enemies < 1 || seconds < 1) throw std::invalid_argument("--enemies and --seconds must be 1 or more");
  InArguments.RefuseTheRest();

  std::vector<Weapon> weapons;
  {
    Session tables(settings);
    tables.ReachLobby();
    weapons = Weapons();
  }
  if (only && std::ranges::count(weapons, *only, &Weapon::UID) == 0)
    throw std::invalid_argument("There is no weapon " + *only);

  for (const Weapon& weapon : weapons) {
    if (only && weapon.UID != *only) continue;
    std::vector<long> perLevel;
    for (int level = 0; level <= weapon.TopLevel; ++level) {
      perLevel.push_back(std::lround(DamagePerSecond(settings, {weapon.UID, level}, enemies, seconds)));
    }
    fmt::print(R"({{"ability":"{}","damage_per_second":[{}]}})"
               "\n",
               weapon.UID, fmt::join(perLevel, ","));
    std::fflush(stdout);
  }
  return 0;
}
