#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Button;
}

/// Base of a behaviour that answers the button on its object, for as long as it is enabled.
class UIButtonClick : public host::Behaviour {
 public:
  host::Ref<host::Button> MyButton;

 protected:
  /// An override of one of these three calls the base's to keep the button bound.
  virtual void OnEnableRoutine() { ToggleClickListener(true); }
  virtual void OnDisableRoutine() { ToggleClickListener(false); }
  virtual void OnAwakeRoutine();
  virtual void OnButtonClick();

  void ToggleClickListener(bool bOn);

 private:
  void OnCreate() final { OnAwakeRoutine(); }
  void OnEnable() final { OnEnableRoutine(); }
  void OnDisable() final { OnDisableRoutine(); }
};
