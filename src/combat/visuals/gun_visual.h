#pragma once

#include <string>

#include "host/core/containers.h"
#include "host/scene/scene_object.h"

/// The model of one level of a weapon that is mounted on the hero.
class GunVisual : public host::Behaviour {
 public:
  host::Ref<host::SceneObject> MuzzlePoint;
  /// It switches itself off.
  host::Ref<host::SceneObject> MuzzleFlashVFX;

  void Describe(host::Fields& InFields) override;

  void MuzzleFlash();
};

/// By the id of their ability.
using MountedGuns = host::Map<std::string, host::Ref<GunVisual>>;
