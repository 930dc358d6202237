/*
 * Runs two timed loops over one set of enemies: one picks a row of the spawn table, the other
 * fills the field up to that row's numbers and steers the enemies. An enemy comes from the object
 * pool, is counted by ID while in the set, and leaves through DestroyUnitRoutine, whether killed,
 * strayed or cleared. The boss stays outside the set, with its own death handler and its own way
 * out. BeginPlay must come before updates and events, since it fetches the combat controller and
 * the player; EndPlay cancels the loops and undoes the subscriptions.
 */
#include "combat/enemies/combat_enemies_controller.h"

#include <algorithm>
#include <array>

#include "abilities/combat_ability_system.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/pickups/experience_pickups_controller.h"
#include "combat/pickups/pickup.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/vfx_freeze.h"
#include "combat/visuals/boss_unit_visual.h"
#include "framework/core/extension_methods.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/random.h"
#include "host/core/text.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"

namespace Layers = Constants::CollisionLayers;
namespace VFX = Constants::PoolObjects::VFX;

namespace {

/// The rows of the spawn table that the stage time alone goes through, and the share more for each win.
constexpr float RowsPerStage = 30;
// Ten wins double the row that the same stage progress gives without any.
constexpr float RowsPerWin = 0.1f;

constexpr float BossHealthPerLevel = 10000;
constexpr int BossMaxLevel = 100;
/// How far from the player a boss that was left behind comes back.
constexpr float BossReturnDistance = 7;
constexpr float NoMoreSpawnsSeconds = 9999;

/// How long an effect on all enemies holds up the spawning, and how long the ice of a freeze stays.
constexpr float EffectSeconds = 3;

/// A declined chest leaves this share of the next level's threshold, and never less than the least.
constexpr float ChestXPShare = 0.3f;
constexpr int ChestLeastXP = 25;

}  // namespace

void CombatEnemiesController::Describe(host::Fields& InFields) {
  InFields("TEMP_BOSS_INDEX", TEMP_BOSS_INDEX);
  InFields("SpawnRadius", SpawnRadius);
  InFields("SpawnTaskDelay", SpawnTaskDelay);
  InFields("m_updateEnemySpawnDataDelay", m_updateEnemySpawnDataDelay);
  InFields("OneTimeSpawnAndOverallLimit", OneTimeSpawnAndOverallLimit);
  InFields("SpawnInFrontChance", SpawnInFrontChance);
  InFields("enemyIndexDependsOnHealth", enemyIndexDependsOnHealth);
}

// Life cycle

void CombatEnemiesController::OnCreate() {
  // Stays off until BeginPlay, because OnUpdate uses the player, which is not known before then.
  SetEnabled(false);
  XPController = Object().GetComponent<ExperiencePickupsController>();
  MyAbilitySystem = Object().GetComponent<CombatAbilitySystem>();
}

void CombatEnemiesController::BeginPlay(CombatGameStateController& InCombatController) {
  CombatController = &InCombatController;
  // Emptied first because SwitchToRow keeps the present row when its lookup fails, and the last
  // run's row must not carry over.
  CurrentSpawnData.clear();
  SwitchToRow(0);
  EnemiesByType.clear();
  XPController->BeginPlay();
  MyAbilitySystem->BeginPlay(CombatController, Enemies);
  CachePlayerTransform();
  ToggleSubsToRun(true);
  // Enabling comes before the two tasks start, since their loops run only while this is enabled,
  // and the token is renewed first because an earlier EndPlay has cancelled it.
  SetEnabled(true);
  CToken.Renew();
  TickTask();
  UpdateEnemiesSpawnDataTask();
}

void CombatEnemiesController::EndPlay() {
  CToken.Cancel();
  ToggleSubsToRun(false);
  SetEnabled(false);
  XPController->EndPlay();
  DontSpawnDelayInSeconds = 0;
  ClearEnemies();
}

void CombatEnemiesController::CachePlayerTransform() { Player = CombatController->GetPlayerUnit(); }

// One function both adds and removes, so the two lists cannot drift apart. It needs
// CombatController and its player controller, at the end of the run as well as at the start.
void CombatEnemiesController::ToggleSubsToRun(bool bSubs) {
  QUAXStatics::ToggleSubsToTheCombatOver(bSubs, CombatController, {this, &CombatEnemiesController::OnCombatOverEvent});
  QUAXStatics::ToggleSubsToPlayeLevelEvent(bSubs, CombatController,
                                           {this, &CombatEnemiesController::OnPlayerNewLevelEvent});
  CombatController->PlayerCtr->EventOnFallOutside.Toggle(
      bSubs, this, &CombatEnemiesController::PlayerControllerOnEventOnFallOutside);
}

void CombatEnemiesController::OnUpdate(float InDeltaTime) {
  XPController->Tick(Player->Position(), InDeltaTime);
  if (DontSpawnDelayInSeconds > 0) DontSpawnDelayInSeconds -= InDeltaTime;
}

// Waits before it works, so the first enemies appear one SpawnTaskDelay after the start. Spawning
// precedes steering, so newcomers get their direction in the same round.
host::Task CombatEnemiesController::TickTask() {
  while (IsActiveAndEnabled()) {
    co_await host::Delay(SpawnTaskDelay, CToken.Token());
    SpawnEnemiesRoutine();
    SetMoveInputForEnemies();
    BossTick();
  }
}

// Disabling ends both loops, but the enemies stay on the field, standing still, until EndPlay
// clears them.
void CombatEnemiesController::OnCombatOverEvent(const CombatResultData& InResultData) {
  SetEnabled(false);
  for (Unit* enemy : Enemies) enemy->Movement->Stop();
  if (BossUnit) BossUnit->Movement->Stop();
}

// The row of the spawn table

host::Task CombatEnemiesController::UpdateEnemiesSpawnDataTask() {
  while (IsActiveAndEnabled()) {
    co_await host::Delay(m_updateEnemySpawnDataDelay, CToken.Token());
    // Replaces whatever row a level-up has chosen in the meantime. The result is ignored: past the
    // end of the table, the present row simply stays.
    SwitchToRow(GetEnemiesIndex().Row);
  }
}

void CombatEnemiesController::OnPlayerNewLevelEvent(int InNewLevel, int InMinXP, int InMaxXP, int InCurrentXP) {
  // Abilities that the player got without a level count half.
  const int lead = std::max(0, CombatController->AbilitySystem->GetCummulativeAbilitesLevel() - InNewLevel);
  // With 11 ability levels at player level 7 the lead is 4, half of it is added, and row 9 is
  // chosen.
  if (!SwitchToRow(InNewLevel + host::RoundToInt(lead * 0.5))) {
    host::LogError("There is not enemy spawn data for player level {}", InNewLevel);
  }
}

bool CombatEnemiesController::SwitchToRow(int InRow) {
  std::optional<std::vector<EnemySpawnData>> row = Configs::I().Combat->GetSpawnData(InRow);
  if (row) CurrentSpawnData = std::move(*row);
  return row.has_value();
}

// With 5 wins and a stage progress of 0.4 this is 1.5 * 0.4 * 30, so row 18.
int CombatEnemiesController::GetStageProgressEnemiesIndex() const {
  if (!CombatController) return 0;
  const auto wins = static_cast<float>(QUAXStatics::UserStat(Constants::UserStats::TotalWins));
  return host::RoundToInt((1 + wins * RowsPerWin) * CombatController->State->StageProgress() * RowsPerStage);
}

// The larger of the stage and ability figures is scaled by difficulty and is at least 1; the
// player's level is only reported. Figures of 18 and 10 at difficulty 1.5 give row 27.
CombatEnemiesController::EnemiesIndex CombatEnemiesController::GetEnemiesIndex() const {
  if (!CombatController) return {};
  EnemiesIndex index{.PlayerLvl = CombatController->State->LevelProgress.CurrentLevel,
                     .AbilitiesLvl = CombatController->AbilitySystem->GetCummulativeAbilitesLevel(),
                     .StageLvl = GetStageProgressEnemiesIndex()};

  const float difficulty = Player->Attributes->GetAttributeValue(Attribute::EType::DIFFICULTY);
  index.Row =
      std::max(1, host::RoundToInt(difficulty * static_cast<float>(std::max(index.StageLvl, index.AbilitiesLvl))));
  if (enemyIndexDependsOnHealth) {
    const float health = Player->Attributes->GetAttributeShare(Attribute::EType::HEALTH);
    // Health can lower the row to a quarter at most. At row 27 and a tenth of the health, the
    // share gives 3, but 27 / 4 gives 6, so 6 is used.
    index.Row = std::max({1, index.Row / 4, host::RoundToInt(health * static_cast<float>(index.Row))});
  }
  return index;
}

// Spawning

void CombatEnemiesController::SpawnEnemiesRoutine() {
  if (DontSpawnDelayInSeconds > 0) return;
  for (const EnemySpawnData& entry : CurrentSpawnData) {
    // The rest follows in later rounds: with 7 missing and a limit of 5 per round, 5 come now and
    // 2 in the next, if none die.
    const int amount = std::min(GetAmountToSpawn(entry), OneTimeSpawnAndOverallLimit.x);
    if (amount <= 0) continue;

    if (const UnitData* data = Configs::I().Units->Get(entry.UnitUID)) {
      for (int i = 0; i < amount; ++i) SpawnEnemy(*data);
    } else {
      host::LogError("The unit table has no {}", entry.UnitUID);
    }
  }
}

// Tops up what is missing instead of adding a fixed number: a maximum of 12 with 5 alive gives 7.
// A kind never counted has no entry in the map and counts as 0 alive. After a switch to a smaller
// row the difference can be negative, which also gives 0.
int CombatEnemiesController::GetAmountToSpawn(const EnemySpawnData& InData) const {
  const int* alive = host::FindIn(EnemiesByType, InData.UnitUID);
  const int missing = InData.MaxAmount - (alive ? *alive : 0);
  if (!IsActiveAndEnabled() || missing <= 0) return 0;
  if (TotalActiveEnemies() < OneTimeSpawnAndOverallLimit.y) return missing;

  host::LogWarning("Overall enemies limit reached: {}", TotalActiveEnemies());
  return 0;
}

EnemyUnit* CombatEnemiesController::SpawnEnemy(const UnitData& InData) {
  EnemyUnit* enemy = TakeFromPool(InData);
  if (enemy) AddUnit(enemy);
  return enemy;
}

// Begins the unit's play before handing it over, so that SpawnEnemy counts it under the ID of its
// present use. The boss takes this way too, but is never added to the set.
EnemyUnit* CombatEnemiesController::TakeFromPool(const UnitData& InData) const {
  const host::SceneObject* object = TheObjectPool::Get(Constants::PoolObjects::EnemyUnit, GetSpawnPoint());
  EnemyUnit* enemy = object ? object->GetComponent<EnemyUnit>() : nullptr;
  if (enemy) enemy->BeginPlay(InData);
  return enemy;
}

host::Vec3 CombatEnemiesController::GetSpawnPoint() const {
  host::Random& random = host::Random::Get();
  const host::Body* body = Player->Movement->MyRigidBody;
  // A player who stands still has no front, so the point then falls in a random direction.
  const bool bInFront = random.Float() < SpawnInFrontChance && body && !host::IsZero(body->Velocity);
  // Normalizing after the scatter keeps the point on the circle, however fast the player moves.
  const host::Vec2 direction = bInFront ? host::Normalized(PlayerUnit::Scatter(body->Velocity)) : random.Direction();
  return Player->Position() + host::OnGround(direction * SpawnRadius);
}

void CombatEnemiesController::AddUnit(Unit* InUnit) {
  if (!InUnit) return host::LogError("Bad parameters input! Please fix it!");
  // A second entry is refused before subscribing, since it would raise the count by ID twice for
  // one unit.
  if (!Enemies.insert(InUnit).second) return host::LogError("Already has unit with the same ID!");
  ToggleSubsToUnit(InUnit, true);
}

void CombatEnemiesController::RemoveUnit(Unit& InUnit) {
  if (Enemies.erase(&InUnit) == 0) return host::LogError("Unable to remove unit! Please fix it!");
  ToggleSubsToUnit(&InUnit, false);
}

// The death subscription and the count by ID change together, so GetAmountToSpawn sees a gap as
// soon as a unit is removed.
void CombatEnemiesController::ToggleSubsToUnit(Unit* InUnit, bool bSubs) {
  if (!InUnit) return host::LogError("Unable to toggle subs to unit! Unit is null!");
  InUnit->EventOnUnitDead.Toggle(bSubs, this, &CombatEnemiesController::UnitOnEventOnUnitDead);
  EnemiesByType[InUnit->ID] += bSubs ? 1 : -1;
}

// Steering

void CombatEnemiesController::SetMoveInputForEnemies() {
  // The cast relies on SpawnEnemy adding nothing but EnemyUnit objects to the set.
  for (Unit* enemy : Enemies) Steer(static_cast<EnemyUnit&>(*enemy));
}

void CombatEnemiesController::BossTick() {
  if (BossUnit) Steer(*BossUnit);
}

void CombatEnemiesController::Steer(EnemyUnit& InEnemy) const {
  const host::Vec2 toPlayer = Player->Position() - InEnemy.Position();
  const host::Vec2 direction = host::Normalized(toPlayer);
  InEnemy.Movement->LookAt = InEnemy.NearestEnemyDirection = direction;

  const float range = InEnemy.Attributes->GetAttributeValue(Attribute::EType::RANGE);
  // Compares squares to spare a root: at range 5, an offset of (3, 4) gives 25, which is still in
  // range. A range of 0 is never in range, so a melee enemy keeps walking into the player, and
  // RangedAttackRoutine is not called for it.
  const bool bInRange = range > 0 && host::SqrLength(toPlayer) <= range * range;
  InEnemy.Movement->SetMoveInput(bInRange ? host::Vec2(0) : direction);
  if (bInRange) {
    InEnemy.NearestEnemy = Player;
    InEnemy.RangedAttackRoutine();
  }
}

// Leaving the field

void CombatEnemiesController::UnitOnEventOnUnitDead(Unit& InUnit) {
  // Position and ID are copied first, because DestroyUnitRoutine ends the unit and gives up its
  // object, while the sound and the kill event still need them.
  const host::Vec3 position = InUnit.Position();
  const std::string id = InUnit.ID;
  XPController->SpawnXPPickup(position);
  QUAXStatics::PlayVFXPool(VFX::LEGO_PARTS_BLOW, position);
  DestroyUnitRoutine(InUnit);
  QUAXStatics::PlayInGameSound(Constants::Sounds::EnemyDead, position, true);
  EventOnEnemyKill.Raise(id);
}

// A strayed enemy is removed without experience or a kill event. Its place in the count becomes
// free, so a later round can spawn another near the player. The boss is moved back instead, and
// keeps its state.
void CombatEnemiesController::PlayerControllerOnEventOnFallOutside(host::SceneObject& InObject) {
  if (InObject.Layer() != Layers::Pickup && InObject.Layer() != Layers::Enemy) return;
  if (Pickup* pickup = InObject.GetComponent<Pickup>()) return DestroyPickupRoutine(*pickup);

  Unit* unit = InObject.GetComponent<Unit>();
  if (!unit) return host::LogError("Something went wrong here! Unknown game object -> check collision layers setup");
  if (!unit->Alive) return;  // It has not strayed: ending it took it out of physics.

  if (unit == BossUnit.Get()) {
    HandleBossFallOutside();
  } else {
    DestroyUnitRoutine(*unit);
  }
}

void CombatEnemiesController::DestroyUnitRoutine(Unit& InUnit) {
  // Makes a second call for the same unit harmless, and leaves the boss alone, as it is never in
  // the set.
  if (!Enemies.contains(&InUnit)) return;
  // Must precede EndPlay, so that the count is lowered under the unit's ID before its state is
  // torn down.
  RemoveUnit(InUnit);
  InUnit.EndPlay();
  ExtensionMethods::CustomDestroy(InUnit.Object());
}

void CombatEnemiesController::ClearEnemies() {
  // Loops over a copy, because DestroyUnitRoutine erases from Enemies. The clear afterwards drops
  // references that have become null.
  for (Unit* enemy : UnitSet(Enemies)) {
    if (enemy) DestroyUnitRoutine(*enemy);
  }
  Enemies.clear();
  if (BossUnit) BossDestroyRoutine();
}

// The boss

std::string_view CombatEnemiesController::GetBossUID() {
  constexpr std::array<std::string_view, 3> Bosses{"EB_ONE", "EB_TWO", "EB_THREE"};
  // Goes round the three bosses by wins: 0 gives EB_ONE, 4 gives EB_TWO. The max keeps a negative
  // count from indexing outside the array.
  return Bosses[std::max(0, QUAXStatics::UserStat(Constants::UserStats::TotalWins)) % Bosses.size()];
}

Unit* CombatEnemiesController::SpawnBossPlease() {
  // The hold outlasts any usual fight; EndPlay sets it back to zero for the next run.
  DontSpawnDelayInSeconds = NoMoreSpawnsSeconds;
  return SpawnBoss();
}

Unit* CombatEnemiesController::SpawnBoss() {
  const UnitData* data = Configs::I().Units->Get(GetBossUID());
  if (!data) host::LogError("The unit table has no {}", GetBossUID());
  EnemyUnit* boss = data ? TakeFromPool(*data) : nullptr;
  // Without unit data or a pooled object, the caller gets the present boss, or null if there is
  // none.
  if (!boss) return BossUnit;

  BossUnit = boss;
  // Level 4 gives 5 * 10000 = 50000 health; from level 99 on it stays at 1000000.
  const int level = std::clamp(CombatController->State->LevelProgress.CurrentLevel + 1, 1, BossMaxLevel);
  const float health = static_cast<float>(level) * BossHealthPerLevel;
  boss->Attributes->ApplyAttributeModifier({Attribute::EType::HEALTH, AttributeModifier::EModifierType::SET, health});
  boss->Movement->ToggleImpulse(false);
  host::LogWarning("BOSS HP: {}", host::FormatFloat(health));
  boss->EventOnUnitDead.Add(this, &CombatEnemiesController::BossUnitOnEventOnUnitDead);
  return boss;
}

void CombatEnemiesController::HandleBossFallOutside() {
  BossUnit->Object().SetPosition(Player->Position() +
                                 host::OnGround(host::Random::Get().Direction() * BossReturnDistance));
}

void CombatEnemiesController::BossUnitOnEventOnUnitDead(Unit& InUnit) {
  const std::string id = InUnit.ID;
  QUAXStatics::PlayVFXPool(VFX::LEGO_PARTS_BLOW_BIG, InUnit.Position());
  BossDestroyRoutine();
  EventOnBossKill.Raise(id);
}

// Needs a boss to be set, which both callers ensure. BossUnit is emptied first, so steering and
// the fall check no longer touch a boss that is still playing its death.
void CombatEnemiesController::BossDestroyRoutine() {
  EnemyUnit& boss = *std::exchange(BossUnit, nullptr);
  boss.EventOnUnitDead.Remove(this, &CombatEnemiesController::BossUnitOnEventOnUnitDead);
  // Undoes what SpawnBoss set, since the pooled object may come back as an ordinary enemy.
  boss.Movement->ToggleImpulse(true);
  boss.EndPlay();

  // A boss visual takes over the ending with its own death routine, so the object is not destroyed
  // here.
  if (auto* visual = dynamic_cast<BossUnitVisual*>(boss.Visual.Get())) {
    visual->DieRoutine();
  } else {
    ExtensionMethods::CustomDestroy(boss.Object());
  }
}

// For the pickups

int CombatEnemiesController::ActiveXPAmount() const { return XPController ? XPController->ActiveXPAmount() : 0; }

void CombatEnemiesController::AddEffectToEnemies(std::string_view InEffectUID) {
  MyAbilitySystem->AddEffect(InEffectUID);
  // Holds add up: with 1 second left, another effect makes it 4.
  DontSpawnDelayInSeconds += EffectSeconds;
  if (InEffectUID != Constants::Abilities::Effects::FREEZE) return;

  for (Unit* enemy : Enemies) {
    const host::SceneObject* ice = TheObjectPool::Get(VFX::Z_FREEZE, enemy->Position());
    if (VFXFreeze* freeze = ice ? ice->GetComponent<VFXFreeze>() : nullptr) freeze->BeginPlay(enemy, EffectSeconds);
  }
}

void CombatEnemiesController::ActivateXPMagnet() { XPController->CollectAllCurrentXP(); }

// A threshold of 200 gives 60 experience; one of 50 would give 15 and is raised to 25.
void CombatEnemiesController::SpawnXPFromAbilityBonus() {
  const auto threshold = static_cast<float>(CombatController->State->LevelProgress.Max());
  XPController->SpawnPickupsAroundThePos(Player->Position(),
                                         std::max(ChestLeastXP, host::RoundToInt(ChestXPShare * threshold)));
}

void CombatEnemiesController::DestroyPickupRoutine(Pickup& InPickup) { XPController->DestroyPickup(InPickup); }
