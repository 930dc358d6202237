#pragma once

#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"

/// Removes an object that has left the area around the player. Its trigger belongs on the PerceptionTrack layer, which
/// meets nothing else.
class DestroyWhenOutsideThePlayerPerception : public host::Behaviour {
 public:
  host::Ref<host::SceneObject> DestroyMe;

  void Describe(host::Fields& InFields) override { InFields.Required("DestroyMe", DestroyMe); }

 private:
  void OnTriggerExit(host::Collider& InOther) override { ExtensionMethods::CustomDestroy(DestroyMe.Get()); }
};
