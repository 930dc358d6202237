#pragma once

#include "host/core/event.h"
#include "host/core/log.h"
#include "host/core/names.h"
#include "host/scene/scene.h"

/// Base of a component of which there is at most one: `class Configs : public AManager<Configs>`.
template <class T>
class AManager : public host::Behaviour {
 public:
  static inline host::Event<> EventInitComplete;

  /// The live instance, which is made first when there is none.
  static T& I() {
    if (!Instance) Create();
    return *Instance;
  }

  static bool Exist() { return Instance != nullptr; }

  static void Create() { Instance = &host::Scene::Get().Create(host::TypeName<T>).template AddComponent<T>(); }

  static void Destroy(bool bImmediate) {
    if (Instance) bImmediate ? Instance->Object().DestroyNow() : Instance->Object().Destroy();
    Instance = nullptr;
  }

  /// Whether the manager's object outlives scene loads.
  virtual bool DontDOnLoad() const { return false; }
  /// For the game to call, if it wants to.
  virtual void StartUp() {}

 protected:
  /// Runs before the manager is the instance: `I` in here would make a second one.
  virtual void Init() {}

  /// An override calls this first.
  void OnCreate() override {
    if (!Instance) {
      if (!bInitialized) InternalInit();
      Instance = static_cast<T*>(this);
    } else if (Instance.Get() != this) {
      SetEnabled(false);  // It must not start in the one frame that it has left.
      Object().Destroy();
      host::LogError("Two singletons at a time!");
    }
  }

 private:
  void InternalInit() {
    if (DontDOnLoad()) host::Scene::Get().KeepAcrossScenes(Object());
    Init();
    bInitialized = true;
    EventInitComplete.Raise();
  }

  static inline host::Ref<T> Instance;

  bool bInitialized = false;
};
