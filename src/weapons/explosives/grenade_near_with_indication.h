#pragma once

#include "weapons/explosives/grenade.h"

/// A shell that lands somewhere near the nearest enemy, on a spot that it marks beforehand.
class GrenadeNearWithIndication : public Grenade {
 public:
  /// The range of distances from the enemy.
  host::Vec2 RadiusRange{0};
  /// The marker's pool tag; empty for none.
  std::string IndicationObject;

  void Describe(host::Fields& InFields) override;
  void BeginPlay(Unit* InInstigator) override;

  /// Also places the marker.
  host::Vec3 GetAimPos(const Unit* InInstigator) override;
  void SpawnIndication(const host::Vec3& InPos) const;

 private:
  void OnUpdate(float InDeltaTime) override;

  /// Where it was thrown from. Its nose points away from there.
  host::Vec3 PrevPos{0};
};
