#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "abilities/unit_set.h"
#include "combat/enemies/enemy_spawn_data.h"
#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

class CombatAbilitySystem;
class CombatGameStateController;
class EnemyUnit;
class ExperiencePickupsController;
class Pickup;
class PlayerUnit;
struct CombatResultData;
struct UnitData;

/// The enemy side of a run: it spawns the horde by the spawn table, steers it and the boss at the player, and turns
/// each death into experience.
class CombatEnemiesController : public host::Behaviour {
 public:
  /// A row of the spawn table, and the figures behind the choice.
  struct EnemiesIndex {
    int Row = 0;
    int PlayerLvl = 0;
    int AbilitiesLvl = 0;
    int StageLvl = 0;
  };

  int TEMP_BOSS_INDEX = -1;
  float SpawnRadius = 10;
  /// Scaled seconds between two rounds of spawning and steering, and between two choices of the row.
  float SpawnTaskDelay = 1;
  float m_updateEnemySpawnDataDelay = 5;
  /// The most enemies of one kind in a round (x), and the crowd at which spawning stops (y).
  host::Int2 OneTimeSpawnAndOverallLimit{0};
  float SpawnInFrontChance = 0.5f;
  /// Eases off while the hero is hurt.
  bool enemyIndexDependsOnHealth = false;

  /// Each with the id of the unit that died.
  host::Event<const std::string&> EventOnEnemyKill;
  host::Event<const std::string&> EventOnBossKill;

  std::vector<EnemySpawnData> CurrentSpawnData;
  /// The living ones, without the boss.
  UnitSet Enemies;
  host::Ref<EnemyUnit> BossUnit;
  /// Nothing spawns until this has run down.
  float DontSpawnDelayInSeconds = 0;
  host::Ref<ExperiencePickupsController> XPController;
  host::Ref<CombatAbilitySystem> MyAbilitySystem;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(CombatGameStateController& InCombatController);
  void EndPlay();

  int TotalActiveEnemies() const { return static_cast<int>(Enemies.size()); }
  int ActiveXPAmount() const;
  EnemiesIndex GetEnemiesIndex() const;
  int GetStageProgressEnemiesIndex() const;

  /// On the circle around the player. Null when the pool has none to give.
  EnemyUnit* SpawnEnemy(const UnitData& InData);
  Unit* SpawnBoss();
  /// Stops the regular spawning first.
  Unit* SpawnBossPlease();

  /// Also holds up the spawning.
  void AddEffectToEnemies(std::string_view InEffectUID);
  void ActivateXPMagnet();
  void SpawnXPFromAbilityBonus();
  void DestroyPickupRoutine(Pickup& InPickup);

 private:
  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;

  void CachePlayerTransform();
  void ToggleSubsToRun(bool bSubs);

  host::Task TickTask();
  host::Task UpdateEnemiesSpawnDataTask();
  /// False, with the row kept, for one past the table's end.
  bool SwitchToRow(int InRow);

  void SpawnEnemiesRoutine();
  int GetAmountToSpawn(const EnemySpawnData& InData) const;
  host::Vec3 GetSpawnPoint() const;
  EnemyUnit* TakeFromPool(const UnitData& InData) const;
  void AddUnit(Unit* InUnit);
  void RemoveUnit(Unit& InUnit);
  void ToggleSubsToUnit(Unit* InUnit, bool bSubs);
  void DestroyUnitRoutine(Unit& InUnit);
  void ClearEnemies();

  void SetMoveInputForEnemies();
  void BossTick();
  void Steer(EnemyUnit& InEnemy) const;

  static std::string_view GetBossUID();
  void HandleBossFallOutside();
  void BossDestroyRoutine();

  void OnCombatOverEvent(const CombatResultData& InResultData);
  void OnPlayerNewLevelEvent(int InNewLevel, int InMinXP, int InMaxXP, int InCurrentXP);
  void PlayerControllerOnEventOnFallOutside(host::SceneObject& InObject);
  void UnitOnEventOnUnitDead(Unit& InUnit);
  void BossUnitOnEventOnUnitDead(Unit& InUnit);

  host::Map<std::string, int> EnemiesByType;
  host::Ref<CombatGameStateController> CombatController;
  host::Ref<PlayerUnit> Player;
  host::CancelSource CToken;
};
