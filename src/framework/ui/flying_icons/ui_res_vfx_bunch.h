#pragma once

#include <optional>
#include <string>

#include "framework/inventory/item.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"

// A bunch spawns the icons of one gain, one for each of its amount up to twelve, or ten without an item. Its object is
// removed when the last icon lands.

/// A bunch whose icons come from the pool "UIResVFX", all at once.
class UIResVFXBunch : public host::Behaviour {
 public:
  void Init(const std::optional<Item>& InItem, host::SceneObject* InDestination, const host::Vec3& InStartPosLocal,
            float InScale);
};

/// A bunch whose icons are loaded by address, one after the other.
class UIResVFXBunchAsync : public host::Behaviour {
 public:
  /// A template with a `UIResVFXAsync` and an image.
  std::string ResVFXAsyncAddressablePath;

  void Describe(host::Fields& InFields) override;

  /// Returns once the last icon is spawned. InStartPos is in the world.
  host::Task Init(std::optional<Item> InItem, std::string InIconPath, host::Ref<host::SceneObject> InDestination,
                  host::Vec3 InStartPos, float InScale);
};
