#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/a_manager.h"
#include "framework/pool/go_pool.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_object.h"
#include "host/core/containers.h"

namespace host {
class Camera;
class Material;
}  // namespace host

/// Lends out whatever the game spawns often, by tag. `ExtensionMethods::CustomDestroy` gives it back. Without a manager
/// in the scene, the static operations give nothing and make none.
class TheObjectPool : public AManager<TheObjectPool> {
 public:
  using Pool = ::Pool;

  /// Lets a pooled object's component hear of the pool. Only the first such component is called.
  class IPoolObject {
   public:
    /// After the object is placed and activated.
    virtual void PoolBeginPlay() = 0;
    /// Before it is deactivated.
    virtual void PoolEndPlay() = 0;

   protected:
    ~IPoolObject() = default;
  };

  struct Usage {
    std::string Tag;
    int InUse = 0;
    int Size = 0;
  };

  /// Of two pools with one tag the first wins, and those of `PoolLists` come after these.
  std::vector<Pool> Pools;
  std::vector<const PoolList*> PoolLists;
  std::vector<host::Ref<host::SceneObject>> SceneObjects;
  std::vector<const host::Material*> Materials;

  void Describe(host::Fields& InFields) override;

  /// An active object, or null. An object's create hooks run the first time that it is taken.
  static host::SceneObject* Get(std::string_view InTag, const host::Vec3& InPosition,
                                const host::Quat& InRotation = host::NoRotation, bool bSetPosAndRot = true);
  /// At the origin.
  static host::SceneObject* Get(std::string_view InTag, bool bSetPosAndRot = true);
  /// `Get`, but only for a position on screen.
  static host::SceneObject* PlayVFX(std::string_view InStrID, const host::Vec3& InPos, const host::Quat& InRot);
  /// A second return of the same object does nothing.
  static void PutBack(PoolObject* InObject);
  static bool Has(std::string_view InTag);
  /// Switches an object that is in use, which it stays.
  static void SetActive(std::string_view InTag, const PoolObject* InObject, bool bActive);

  static host::SceneObject* GetSceneObject(std::string_view InName);
  static const host::Material* GetMaterial(int InIndex);
  static host::SceneObject* GetTransform();

  static int CountInUse(std::string_view InTag);
  /// Of every pool, in the order of their building.
  static std::vector<Usage> GetUsage();

  /// Lists a pool, tagged with the template's name, for `Init` to build.
  void Add(const host::Template& InPrefabToPool, int InAmount, Pool::ResizePolicy InResizeToSet);
  /// Builds such a pool at once.
  void RuntimeAdd(const host::Template& InPrefabToPool, int InAmount, Pool::ResizePolicy InResizeToSet);

 private:
  void Init() override;
  void Build(const Pool& InEntry);
  static GOPool* Find(std::string_view InTag);
  static GOPool* FindOrLog(std::string_view InTag);

  host::Ref<host::Camera> Cam;
  host::Map<std::string, std::unique_ptr<GOPool>> PoolDict;
  host::Map<std::string, host::Ref<host::SceneObject>> SceneObjDic;
};
