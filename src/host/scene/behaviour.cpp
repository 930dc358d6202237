#include "host/scene/behaviour.h"

#include "host/scene/scene.h"

namespace host {

void Behaviour::SetEnabled(bool bInEnabled) {
  if (bEnabled == bInEnabled) return;
  bEnabled = bInEnabled;
  if (Holder) Settle();
}

CancelToken Behaviour::RoutineToken() const {
  // The token of a source that is gone is cancelled: a routine begun on an inactive object ends at its first wait.
  return Holder->IsActiveInHierarchy() ? Routines.Token() : CancelSource().Token();
}

// It compares states rather than replaying changes, so a hook may switch anything on or off, its own object included.
void Behaviour::Settle() {
  if (!bCreated && Holder->IsActiveInHierarchy()) {
    bCreated = true;
    OnCreate();
  }
  const bool bShouldRun = bEnabled && Holder->IsActiveInHierarchy();
  if (bShouldRun == bRunning) return;
  bRunning = bShouldRun;
  if (bRunning) {
    Scene::Get().Enlist(*this);
    OnEnable();
  } else {
    Scene::Get().Delist(*this);
    OnDisable();
  }
}

}  // namespace host
