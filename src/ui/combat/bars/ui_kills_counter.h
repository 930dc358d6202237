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

  /// Shows the present run's kills and follows them. Each showing does it, and so does the run's screen when it
  /// begins: a counter whose hiding a new run cut short is not shown anew.
  void BeginPlay();

 private:
  void OnEnable() override { BeginPlay(); }
  void OnDisable() override { ToggleSubsToKills(false); }

  void ToggleSubsToKills(bool bSubs);
  void EnemyControllerOnEventOnEnemyKill(const std::string& InEnemyID) { Refresh(); }
  void Refresh();
};
