#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "abilities/ability_data.h"
#include "combat/enemies/enemy_unit.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/siege.h"
#include "playtest/driver/session.h"
#include "shell/the_game_mode.h"

// Arms the hero with one weapon at one level amid a crowd that cannot die, steers it round a small circle, and counts
// the health that the crowd loses: each weapon's damage per second, level by level, against the same crowd.

namespace {

/// Lets persistent weapons come out and the first cooldowns run before the count starts.
constexpr float SettlingSeconds = 2;

struct Measurement {
  double DamagePerSecond = 0;
  int Errors = 0;
};

Measurement Measure(const SessionSettings& InSettings, const AbilityUIDLevelpair& InWeapon, int InEnemies,
                    float InSeconds) {
  Session game(InSettings);
  game.ReachLobby();
  game.ReachRun();
  const std::vector<host::Ref<EnemyUnit>> crowd = Besiege(*TheGameMode::Run(), InEnemies);
  MakeUndying(crowd);

  const LoneWeapon weapon(*TheGameMode::Run(), InWeapon);
  CircleSteering steering;
  steering.Play(game, SettlingSeconds);
  const double before = CrowdHealth(crowd);
  steering.Play(game, InSeconds);
  return {(before - CrowdHealth(crowd)) / InSeconds, game.ErrorCount};
}

}  // namespace

int MeasureWeapons(Arguments& InArguments) {
  const SessionSettings settings = InArguments.TakeSessionSettings();
  const int enemies = InArguments.TakeNumber("--enemies", 40);
  const int seconds = InArguments.TakeNumber("--seconds", 20);
  const std::optional<std::string> only = InArguments.TakeText("--only");
  if (enemies < 1 || seconds < 1) throw std::invalid_argument("--enemies and --seconds must be 1 or more");
  InArguments.RefuseTheRest();

  int errors = 0;
  std::vector<WeaponLevels> weapons;
  {
    Session tables(settings);
    tables.ReachLobby();
    weapons = ListWeapons();
    errors += tables.ErrorCount;
  }
  if (only && std::ranges::count(weapons, *only, &WeaponLevels::UID) == 0)
    throw std::invalid_argument("There is no weapon " + *only);

  for (const WeaponLevels& weapon : weapons) {
    if (only && weapon.UID != *only) continue;
    std::vector<long> perLevel;
    for (int level = 0; level <= weapon.TopLevel; ++level) {
      const Measurement measurement = Measure(settings, {weapon.UID, level}, enemies, seconds);
      perLevel.push_back(std::lround(measurement.DamagePerSecond));
      errors += measurement.Errors;
    }
    fmt::print(R"({{"ability":"{}","damage_per_second":[{}]}})"
               "\n",
               weapon.UID, fmt::join(perLevel, ","));
    std::fflush(stdout);
  }
  return errors;
}
