/*
 * Chooses and places pickups for a run, at most one per tick. SpawnTask waits TickSeconds, asks
 * GetPickupToSpawn for an id and starts loading its prefab. When the object arrives, TogglePickup
 * subscribes to it, lists it in Pickups and starts the delay for its id. Collection, falling
 * outside the player's perception and the end of the run all lead back to TogglePickup, which
 * unlists and removes the object. OnUpdate counts the delays down while the component is enabled,
 * which it is between BeginPlay and EndPlay.
 */
#include "combat/pickups/combat_pickup_spawner.h"

#include <algorithm>

#include "combat/enemies/combat_enemies_controller.h"
#include "combat/pickups/pickup.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_perception.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "framework/core/extension_methods.h"
#include "host/scene/assets.h"
#include "shell/config/configs.h"

void CombatPickupSpawner::Describe(host::Fields& InFields) {
  InFields("TickSeconds", TickSeconds);
  InFields("InRadius", InRadius);
  InFields("OverallPickupsLimit", OverallPickupsLimit);
  InFields("PickupsParent", PickupsParent);
}

void CombatPickupSpawner::BeginPlay(CombatGameStateController& InCombatController) {
  PickupConfig = Configs::I().Pickups;
  MyCombatController = &InCombatController;
  Pickups.clear();
  SpawnDelays.clear();
  PUnit = InCombatController.GetPlayerUnit();
  ToggleSubsToPlayerPerception(true);
  // Must come before SpawnTask, whose loop runs only while the component is enabled.
  SetEnabled(true);
  SpawnTask();
}

void CombatPickupSpawner::EndPlay() {
  SetEnabled(false);
  ToggleSubsToPlayerPerception(false);
  // Pickups is emptied before the walk, because TogglePickup erases from it and would upset the
  // iteration.
  for (Pickup* pickup : std::exchange(Pickups, {})) TogglePickup(pickup, false);
  SpawnDelays.clear();
}

host::Task CombatPickupSpawner::SpawnTask() {
  while (IsEnabled()) {
    co_await host::Delay(TickSeconds, MyCombatController->CToken());
    // The run may have ended during the wait, and what comes after its end would lie on into the next run.
    if (!IsEnabled()) co_return;
    const std::string_view id = GetPickupToSpawn();
    // Not awaited, so a slow load does not hold up the next tick.
    if (!id.empty()) SpawnPickup(GetPickupAddressablePath(id), GetPickupPos());
  }
}

// The order of the checks is the priority, and the first match wins. With 35 enemies and the
// KILL_ALL_ENEMIES delay still running, FREEZE_ALL_ENEMIES is returned if its own limit and delay
// allow. RES_SOFT comes last and asks nothing of the battle.
std::string_view CombatPickupSpawner::GetPickupToSpawn() const {
  using namespace Constants::Pickups;
  if (GetPickupsOnTheFieldCount() >= OverallPickupsLimit) return {};

  const CombatGameStateController& run = *MyCombatController;
  const int enemies = run.EnemiesController->TotalActiveEnemies();
  if (CheckSpawnConditions(KILL_ALL_ENEMIES) && enemies > 30) return KILL_ALL_ENEMIES;
  if (CheckSpawnConditions(FREEZE_ALL_ENEMIES) && enemies > 10) return FREEZE_ALL_ENEMIES;
  if (CheckSpawnConditions(HEAL) && PUnit->Attributes->GetAttributeShare(Attribute::EType::HEALTH) <= 0.5f) return HEAL;
  if (CheckSpawnConditions(XP_MAGNET) && run.ActiveXPAmount() >= 50) return XP_MAGNET;
  if (CheckSpawnConditions(ABILITY_BONUS) && run.State->LevelProgress.CurrentLevel >= 3 &&
      run.PlayerCtr->GetBonusAbilities().size() >= 3) {
    return ABILITY_BONUS;
  }
  return CheckSpawnConditions(RES_SOFT) ? RES_SOFT : "";
}

host::Vec3 CombatPickupSpawner::GetPickupPos() const { return PUnit->PointAhead(InRadius); }

std::string CombatPickupSpawner::GetPickupAddressablePath(std::string_view InID) {
  return fmt::format("Assets/_QUAX/Prefabs/Pickups/Pickup_{}.prefab", InID);
}

// The path is taken by value, since the coroutine may outlive the caller's temporary string.
host::Task CombatPickupSpawner::SpawnPickup(std::string InAddressablePath, host::Vec3 InPos) {
  host::SceneObject* object =
      co_await host::Instantiate(InAddressablePath, PickupsParent, MyCombatController->CToken());
  if (!object) co_return;

  // The run may have ended during the load. EndPlay could not remove this object, which was not
  // yet in Pickups.
  if (!IsEnabled()) {
    ExtensionMethods::CustomDestroy(object);
  } else if (Pickup* pickup = object->GetComponent<Pickup>()) {
    TogglePickup(pickup, true);
    object->SetPosition(InPos);
  } else {
    host::LogError("Pickup spawner -> there is no pickup component on the object! Please fix it!");
    ExtensionMethods::CustomDestroy(object);
  }
}

void CombatPickupSpawner::TogglePickup(Pickup* InPickup, bool bOn) {
  if (!InPickup) return;
  InPickup->EventOnPickup.Toggle(bOn, this, &CombatPickupSpawner::OnEventOnPickup);
  if (bOn) {
    Pickups.emplace_back(InPickup);
    RefreshDelayForPickup(InPickup->ID);
  } else {
    std::erase(Pickups, host::Ref(InPickup));
    ExtensionMethods::CustomDestroy(InPickup->Object());
  }
}

int CombatPickupSpawner::GetPickupsAmount(std::string_view InID) const {
  return static_cast<int>(
      std::ranges::count_if(Pickups, [&](const Pickup* InPickup) { return InPickup && InPickup->ID == InID; }));
}

int CombatPickupSpawner::GetPickupLimit(std::string_view InID) const { return PickupConfig->GetSpawnLimit(InID); }

float CombatPickupSpawner::GetPickupDelay(std::string_view InID) const { return PickupConfig->GetSpawnDelay(InID); }

// An id that has not spawned in this run has no entry and counts as ready.
float CombatPickupSpawner::GetPickupDelayRemained(std::string_view InID) const {
  const float* delay = host::FindIn(SpawnDelays, InID);
  return delay ? *delay : 0;
}

bool CombatPickupSpawner::CheckSpawnConditions(std::string_view InID) const {
  return GetPickupsAmount(InID) < GetPickupLimit(InID) && GetPickupDelayRemained(InID) <= 0;
}

void CombatPickupSpawner::UpdateDelayTimers(float InDeltaTime) {
  for (auto delay = SpawnDelays.begin(); delay != SpawnDelays.end(); ++delay) {
    // A timer comes to rest at or just below zero: 0.01 left in a frame of 0.02 gives -0.01, so
    // readiness is tested with <= 0.
    if (delay.value() > 0) delay.value() -= InDeltaTime;
  }
}

void CombatPickupSpawner::ToggleSubsToPlayerPerception(bool bSubs) {
  if (!PUnit || !PUnit->MyPerception) return;
  PUnit->MyPerception->EventOnFallOutside.Toggle(bSubs, this,
                                                 &CombatPickupSpawner::PUnitPerceptionOnEventOnFallOutside);
}

void CombatPickupSpawner::OnEventOnPickup(Pickup& InPickup) {
  // Restarts the delay that began at spawning, so the wait runs from the collection. A pickup that
  // falls outside gets no such restart.
  RefreshDelayForPickup(InPickup.ID);
  TogglePickup(&InPickup, false);
}

void CombatPickupSpawner::PUnitPerceptionOnEventOnFallOutside(host::SceneObject& InObject) {
  // Pickups on other layers, such as experience, are left alone.
  if (InObject.Layer() == Constants::CollisionLayers::PlayerPickup)
    TogglePickup(InObject.GetComponent<Pickup>(), false);
}
