#pragma once

#include <string>

#include "host/core/event.h"
#include "host/physics/collider.h"
#include "shell/constants.h"

/// Something on the ground that the hero collects by touching it. Whoever placed it removes it.
class Pickup : public host::Behaviour {
 public:
  /// A pool tag, or nothing.
  std::string SpawnOnPickupVFX;
  bool bHaptickOnPickup = false;
  std::string PickupSound;
  /// Experience stays on this one; the spawner's pickups belong on `PlayerPickup`.
  int CollisionLayer = Constants::CollisionLayers::Pickup;
  std::string ID{Constants::Pickups::NONE};

  host::Event<Pickup&> EventOnPickup;
  bool bPunchScalePlaying = false;

  void Describe(host::Fields& InFields) override;

  void PickMeUp(host::SceneObject& InCollector);
  void PlayPunchAnimationOnEnable();
  /// Leaves it at rest.
  void StopTweens();

 protected:
  /// What collecting it does. This one gives the pulse and the sound.
  virtual void OnPickupRoutine(host::SceneObject& InCollector);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopTweens(); }
  void OnTriggerEnter(host::Collider& InOther) override;

  host::Ref<host::CircleCollider> MyCollider;
};
