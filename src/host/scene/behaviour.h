#pragma once

#include <string>
#include <string_view>

#include "host/core/ref.h"
#include "host/core/task.h"

namespace host {

class Collider;
class Fields;
class SceneObject;

/// A component of a scene object. The engine calls its hooks; everything else starts from them.
class Behaviour : public Tracked {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;

  /// Names the editor fields, and the methods that content may call. It runs before `OnCreate`.
  virtual void Describe(Fields& InFields) {}

  SceneObject& Object() const { return *Holder; }

  bool IsEnabled() const { return bEnabled; }
  /// True from the enable hook to the disable hook.
  bool IsActiveAndEnabled() const { return bRunning; }
  void SetEnabled(bool bInEnabled);

  /// Ends every `Routine` of this behaviour.
  void StopRoutines() { Routines.Renew(); }
  CancelToken RoutineToken() const;

 protected:
  /// Once a template's copy is in its place, before any of its create hooks. Inactive objects hear it too.
  virtual void OnBuilt() {}
  /// Once, the first time that the object is active in the hierarchy, with the whole template built and set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a behaviour that was created.
  virtual void OnDestroy() {}
  /// For every created behaviour on an active object.
  virtual void OnApplicationPause(bool bPaused) {}

  /// The reports of this object's colliders. They reach disabled behaviours too.
  virtual void OnTriggerEnter(Collider& InOther) {}
  virtual void OnTriggerExit(Collider& InOther) {}
  virtual void OnCollisionEnter(Collider& InOther) {}
  virtual void OnCollisionExit(Collider& InOther) {}

 private:
  friend class Contacts;
  friend class Scene;
  friend class SceneObject;

  // A behaviour that does not override these leaves their lists at its first frame, and costs nothing from then on.
  // The delta is scaled.
  virtual void OnUpdate(float InDeltaTime) { Update.bWanted = false; }
  virtual void OnLateUpdate(float InDeltaTime) { LateUpdate.bWanted = false; }

  /// Calls whichever of the create, enable and disable hooks are due.
  void Settle();

  struct ListPlace {
    int Index = -1;
    bool bWanted = true;
  };

  SceneObject* Holder = nullptr;
  bool bEnabled = true;
  bool bCreated = false;
  bool bRunning = false;
  bool bStarted = false;
  ListPlace Update;
  ListPlace LateUpdate;
  CancelSource Routines;
};

}  // namespace host
