#pragma once

#include <string>
#include <string_view>

#include "combat/units/unit_states.h"
#include "host/scene/scene_object.h"

namespace host {
class Animator;
}

class Unit;

/// A unit's model. It keeps the animator informed, and knows where shots and trails start.
class UnitVisual : public host::Behaviour {
 public:
  host::Ref<host::SceneObject> MuzzlePoint;

  /// The kind of unit that it was last begun with.
  std::string CurrentID;
  host::Ref<Unit> MyUnit;

  void Describe(host::Fields& InFields) override;

  virtual void BeginPlay(Unit& InUnit);
  virtual void EndPlay();

  /// Null only from a hero on which that weapon is not mounted.
  virtual host::SceneObject* GetMuzzlePoint(std::string_view InUID = {});
  virtual host::SceneObject* GetTrailsSpawnPoint() { return &Object(); }
  virtual void PlayMuzzleFlash(std::string_view InUID = {}) {}
  virtual void ToggleOutline(bool bEnable) {}
  virtual void HandleDeath() {}
  /// To the size of the player's present level.
  virtual void SetNewScale() {}

  void UpdateSpeed(float InNewSpeed);
  void SetAnimationTrigger(std::string_view InAnimTrigger);

 protected:
  virtual void UnitVisualUpdate(float InDeltaTime);
  virtual void MyUnitStatesOnEventOnStateChange(UnitStates::EState InNewState);

  host::Ref<host::Animator> MyAnimator;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnEnable() override { RefreshAnimator(); }
  void OnUpdate(float InDeltaTime) final { UnitVisualUpdate(InDeltaTime); }

  void RefreshAnimator();
  void ToggleSubsToStates(bool bSubs);

  host::Ref<UnitStates> MyUnitStates;
};
