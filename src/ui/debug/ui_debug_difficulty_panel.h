#pragma once

#include "host/scene/behaviour.h"

namespace host {
class Text;
}

/// Shows, once a second, the numbers by which the enemy spawner picks its row.
class UIDebugDifficultyPanel : public host::Behaviour {
 public:
  host::Ref<host::Text> m_playerLevel;
  host::Ref<host::Text> m_abilitiesLevel;
  host::Ref<host::Text> m_stageLevel;
  host::Ref<host::Text> m_enemyIndex;

  void Describe(host::Fields& InFields) override;

 private:
  void OnStart() override { TickTask(); }
  host::Task TickTask();
};
