#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/pool/pool.h"
#include "framework/pool/pool_object.h"
#include "host/scene/scene_object.h"

/// The live objects of one tag. Each is either waiting in the queue or in use, never both.
class GOPool {
 public:
  struct Placement {
    host::Vec3 Position;
    host::Quat Rotation;
  };

  /// It has no objects until `Fill`.
  explicit GOPool(const Pool& InEntry);

  /// Makes the objects, in a container below InParent. False when the first template has no `PoolObject`.
  bool Fill(int InSize, host::SceneObject& InParent);
  host::SceneObject* Take(const std::optional<Placement>& InPlacement);
  void PutBack(const PoolObject& InObject);
  void SetActive(const PoolObject& InObject, bool bActive);
  /// Destroys the free objects, then those in use.
  void Clear();

  /// The objects below the container.
  int Count() const;
  int Size() const { return static_cast<int>(ObjectsInUse.size()); }
  int CountInUse() const;
  bool HasAvailableObjects() const { return !AvailableObjects.empty(); }

 private:
  /// False when the template gives no pooled object.
  bool AddObject();
  void TakeBackNewest();
  void Release(int InSlot, bool bToContainer);
  bool HasSlot(int InSlot) const { return InSlot >= 0 && InSlot < Size(); }

  std::string Tag;
  std::vector<const host::Template*> Prefabs;
  Pool::ResizePolicy Resize;

  std::size_t LastInstantiatedPrefabIndex = 0;
  /// The one that has waited longest is first.
  std::vector<host::Ref<PoolObject>> AvailableObjects;
  /// By `PoolID`.
  std::vector<host::Ref<PoolObject>> ObjectsInUse;
  host::Ref<host::SceneObject> Container;
};
