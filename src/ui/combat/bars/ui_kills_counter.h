#pragma once

#include <string>

#include "host/scene/behaviour.h"

namespace host {
class Text;
}

/// The run's kills.
class UIKillsCounter : public host::Behaviour {
 public:
  host::Ref<host::Text> KillsLabel;

  void Describe(host::Fields& InFields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { ToggleSubsToKills(false); }

  void ToggleSubsToKills(bool bSubs);
  void EnemyControllerOnEventOnEnemyKill(const std::string& InEnemyID) { Refresh(); }
  void Refresh();
};
