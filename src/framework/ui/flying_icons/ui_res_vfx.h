#pragma once

#include <string>

#include "host/core/math.h"
#include "host/scene/behaviour.h"

/// One icon of a gain: it springs out, flies along a curve to its counter, pulses that and goes. All in scaled time.
class UIResVFX : public host::Behaviour {
 public:
  /// How far it may scatter each way, in local units.
  host::Vec3 DistortRange{180, 150, 0};
  float EndScale = 0.3f;
  /// Seconds between one icon of a bunch and the next.
  float SmallDelay = 0.08f;
  float DistortDuration = 0.35f;
  float PathDuration = 0.6f;
  /// Bends the flight, in world units.
  host::Vec3 MiddlePointOffset{-1, 2, 0};
  /// Played on landing.
  std::string AudioSound;

  void Describe(host::Fields& InFields) override;

  /// Starts the icon. InBunch, given to the last one only, is removed when it lands.
  void SetDistort(int InIndex, host::SceneObject* InDestination, host::SceneObject* InBunch);

 private:
  void SetStarPath(host::Ref<host::SceneObject> InDestination);
  void OnStarLanded(host::SceneObject* InDestination);
  static void DoPunchScale(host::SceneObject& InStarParent);

  int Idx = 0;
  host::Ref<host::SceneObject> Bunch;
};

/// The same icon, for a template that is loaded by address rather than pooled.
class UIResVFXAsync : public UIResVFX {};
