#pragma once

#include <vector>

#include "combat/visuals/unit_visual.h"

/// The model of an enemy that fires from several muzzles in turn.
class UnitVisualWithMultipleMuzzles : public UnitVisual {
 public:
  std::vector<host::Ref<host::SceneObject>> Muzzles;
  /// One for each muzzle. They switch themselves off.
  std::vector<host::Ref<host::SceneObject>> MuzzleVFXs;

  void Describe(host::Fields& InFields) override;

  /// Each call moves on to the next.
  host::SceneObject* GetMuzzlePoint(std::string_view InUID = {}) override;
  /// At the muzzle that was handed out last.
  void PlayMuzzleFlash(std::string_view InUID = {}) override;

 private:
  int CurrentMuzzleIndex = 0;
};
