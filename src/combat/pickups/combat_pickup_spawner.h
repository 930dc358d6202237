#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/containers.h"
#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

class CombatGameStateController;
class Pickup;
class PickupsConfig;
class PlayerUnit;

/// Now and then puts ahead of the player whichever pickup the battle calls for.
class CombatPickupSpawner : public host::Behaviour {
 public:
  float TickSeconds = 1;
  /// How far ahead.
  float InRadius = 5;
  int OverallPickupsLimit = 5;
  host::Ref<host::SceneObject> PickupsParent;

  /// Those on the field.
  std::vector<host::Ref<Pickup>> Pickups;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(CombatGameStateController& InCombatController);
  void EndPlay();

  /// Empty when none is due.
  std::string_view GetPickupToSpawn() const;
  host::Vec3 GetPickupPos() const;
  static std::string GetPickupAddressablePath(std::string_view InID);
  host::Task SpawnPickup(std::string InAddressablePath, host::Vec3 InPos);

  int GetPickupsOnTheFieldCount() const { return static_cast<int>(Pickups.size()); }
  int GetPickupsAmount(std::string_view InID) const;
  int GetPickupLimit(std::string_view InID) const;
  float GetPickupDelay(std::string_view InID) const;
  float GetPickupDelayRemained(std::string_view InID) const;
  /// Whether the limit and the delay allow one more.
  bool CheckSpawnConditions(std::string_view InID) const;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate(float InDeltaTime) override { UpdateDelayTimers(InDeltaTime); }

  host::Task SpawnTask();
  /// Switching one off removes its object.
  void TogglePickup(Pickup* InPickup, bool bOn);
  void RefreshDelayForPickup(const std::string& InID) { SpawnDelays[InID] = GetPickupDelay(InID); }
  void UpdateDelayTimers(float InDeltaTime);

  void ToggleSubsToPlayerPerception(bool bSubs);
  void OnEventOnPickup(Pickup& InPickup);
  void PUnitPerceptionOnEventOnFallOutside(host::SceneObject& InObject);

  const PickupsConfig* PickupConfig = nullptr;
  host::Ref<CombatGameStateController> MyCombatController;
  host::Ref<PlayerUnit> PUnit;
  /// Seconds until each id may spawn again.
  host::Map<std::string, float> SpawnDelays;
};
