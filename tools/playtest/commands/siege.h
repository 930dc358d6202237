#pragma once

#include <string>
#include <vector>

#include "abilities/unit_set.h"
#include "host/core/ref.h"
#include "playtest/driver/hands.h"

class CombatGameStateController;
class EnemyUnit;
class Session;
struct AbilityUIDLevelpair;

/// Leaves the hero of a run unarmed and unhurt on a field where nothing else comes or lies, amid a spiral of basic
/// melee enemies, with its perception widened to hold them all. Gives the enemies, in the order of the spiral.
std::vector<host::Ref<EnemyUnit>> Besiege(CombatGameStateController& InRun, int InCount);

/// Enough health that no weapon kills them, so that none drops experience, and no damage is lost to overkill.
void MakeUndying(const std::vector<host::Ref<EnemyUnit>>& InCrowd);

/// What the crowd has left, leaving out the dead.
double CrowdHealth(const std::vector<host::Ref<EnemyUnit>>& InCrowd);

/// A weapon of the ability table (type A), and its highest level.
struct WeaponLevels {
  std::string UID;
  int TopLevel = 0;
};

/// In the order of the table.
std::vector<WeaponLevels> ListWeapons();

/// While it lasts, the hero of a besieged run carries that one weapon alone, on a side begun afresh. It must last until
/// the run has been left, or the side would be ended on a set that is gone.
class LoneWeapon {
 public:
  LoneWeapon(CombatGameStateController& InRun, const AbilityUIDLevelpair& InWeapon);
  ~LoneWeapon();
  LoneWeapon(const LoneWeapon&) = delete;
  LoneWeapon& operator=(const LoneWeapon&) = delete;

 private:
  CombatGameStateController& Run;
  /// The side's ability system keeps this for as long as it plays.
  UnitSet HeroSide;
};

/// Steers the hero round a small circle, by touch, so that it lays its trails and the crowd follows it.
class CircleSteering {
 public:
  void Play(Session& InGame, float InSeconds);

 private:
  /// Radians a second: at the hero's pace, a circle a few metres across.
  static constexpr float TurnRate = 1.2f;

  Hands Thumbs;
  float Heading = 0;
};
