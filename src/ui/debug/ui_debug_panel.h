#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Button;
}

/// Buttons that hurry a run along, for tuning it by hand.
class UIDebugPanel : public host::Behaviour {
 public:
  host::Ref<host::Button> LevelUpPlease;
  host::Ref<host::Button> BossPlease;
  host::Ref<host::Button> EnvPlease;

  void Describe(host::Fields& InFields) override;

 private:
  void OnCreate() override;
  void OnLevelUpClick();
  void OnBossClick();
  void OnEnvClick();
};
