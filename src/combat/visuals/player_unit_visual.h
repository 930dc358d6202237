#pragma once

#include <string>
#include <vector>

#include "combat/visuals/gun_visual.h"
#include "combat/visuals/unit_visual.h"

namespace host {
class Material;
}

class PartsExplosion;

/// The model of a hero. It mounts guns, grows with each level, and breaks apart when the hero dies.
class PlayerUnitVisual : public UnitVisual {
 public:
  host::Ref<host::SceneObject> TrailsSpawnPoint;
  /// The first is for the basic gun.
  std::vector<host::Ref<host::SceneObject>> GunSockets;
  /// For each gun that is equipped.
  const host::Material* MainMat = nullptr;
  /// Aims by turning about its own y axis.
  host::Ref<host::SceneObject> RotatedCockpit;
  host::Ref<host::SceneObject> WheelTrails;
  host::Ref<PartsExplosion> ExplosionHelper;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(Unit& InUnit) override;
  void EndPlay() override;

  host::SceneObject* GetMuzzlePoint(std::string_view InUID = {}) override;
  host::SceneObject* GetTrailsSpawnPoint() override;
  void PlayMuzzleFlash(std::string_view InUID = {}) override;
  void ToggleOutline(bool bEnable) override;
  void HandleDeath() override;
  void SetNewScale() override;

  void EquipGun(std::string_view InGunUID, int InLevel);
  host::Task EquipGunTask(std::string InUID, int InLevel);
  GunVisual* GetGunVisual(std::string_view InGunUID) const;

  void ExplosionTween();
  void Revive();
  /// Puts the parts back, and removes the guns.
  void DisableAllExposiveParts();

 private:
  void UnitVisualUpdate(float InDeltaTime) override;

  void AddGunVisual(std::string_view InUID, GunVisual& InGun);
  host::SceneObject& GetGunSocket(std::string_view InUID, const GunVisual* InOldGun);
  void SetScaleForLevel(int InLevel);
  void PlayLvlUpVFX();
  void ReturnLvlUpVFX();

  MountedGuns GVisuals;
};
