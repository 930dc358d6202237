#pragma once

#include "host/core/event.h"
#include "host/scene/behaviour.h"

/// The base of a cloud-save service. This one has no cloud: every load fails at once.
class ACloudService : public host::Behaviour {
 public:
  /// Whether the load succeeded.
  host::Event<bool> EventOnCloudSaveLoaded;

  virtual void CloudLoad() { OnLoadComplete(false); }
  virtual void OnLoadComplete(bool bResult) { EventOnCloudSaveLoaded.Raise(bResult); }
};
