#pragma once

#include <vector>

#include "host/core/containers.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

class Pickup;

/// Owns a run's experience pickups. Each waits on the ground, rises when it is touched, and flies into the hero.
class ExperiencePickupsController : public host::Behaviour {
 public:
  /// Units a second, from which the length of a flight is worked out.
  float XPFlySpeed = 1;
  /// Seconds of rising.
  float AnimLenght = 0.25f;
  /// The most that may wait.
  int XPObjectsLimit = 100;
  /// The spin of a waiting pickup, in degrees a second.
  host::Vec3 XPRotation{0};

  /// Those that wait.
  host::Set<host::Ref<Pickup>> SpawnedXP;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();
  void Tick(const host::Vec3& InPlayerPos, float InDeltaTime);

  int ActiveXPAmount() const { return static_cast<int>(SpawnedXP.size()); }

  void SpawnXPPickup(const host::Vec3& InSpawnPos);
  void SpawnPickupsAroundThePos(const host::Vec3& InCenter, int InAmount);
  void CollectAllCurrentXP();
  /// Leaves one that is rising or flying alone.
  void DestroyPickup(Pickup& InPickup);

 private:
  struct Flight {
    host::Ref<Pickup> Flier;
    host::Vec3 Start;
    float Seconds = 0;
    float Elapsed = 0;
  };

  /// False when it was not waiting.
  bool StopWaiting(Pickup& InPickup);
  void XPOnEventOnPickup(Pickup& InPickup);
  void TakeOff(Pickup& InPickup, float InFlightSeconds);
  void LandArrivals();

  /// Those that rise, and those that fly.
  std::vector<host::Ref<Pickup>> IntermidiateContainer;
  std::vector<Flight> PickedUp;
};
