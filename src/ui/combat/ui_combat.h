#pragma once

#include <optional>
#include <vector>

#include "abilities/ability_data.h"
#include "host/core/event.h"
#include "host/scene/behaviour.h"

struct CombatResultData;
class UIAbilityBonusPanel;
class UIAbilitySelectionPanel;
class UIBossHealthPercent;
class UICombatEndPanel;
class UICombatPausePanel;
class UIMoveHintPanel;
class UIPlayerLevelProgress;
class UIRevivePanel;
class UIShowHideElement;
class UIStageProgress;
class Unit;

/// The screen of a run: its head-up elements and the panels that interrupt it.
class UICombat : public host::Behaviour {
 public:
  std::vector<host::Ref<UIShowHideElement>> CombatDefaultElements;
  host::Ref<UIStageProgress> StageProgress;
  host::Ref<UIBossHealthPercent> BossHealth;
  host::Ref<UIPlayerLevelProgress> PlayerProgress;
  host::Ref<UIAbilitySelectionPanel> AbilitySelect;
  host::Ref<UIAbilityBonusPanel> AbilityBonus;
  host::Ref<UICombatPausePanel> CombatPause;
  host::Ref<UICombatEndPanel> CombatEnd;
  host::Ref<UIRevivePanel> RevivePanel;
  host::Ref<UIMoveHintPanel> MoveHintOverlay;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();
  void ToggleDefaultUI(bool bShow);

  /// Pauses or resumes the run, if there is one.
  static void TogglePause(bool bPause);

  /// Opening either of these two pauses the game; closing leaves it paused behind the touch overlay.
  void ToggleAbilitySelectionPopup(bool bShow, const std::vector<AbilityUIDLevelpair>& InSelectFrom = {});
  void ToggleAbilityBonusPanel(bool bShow,
                               const std::optional<std::vector<AbilityUIDLevelpair>>& InBonusAbilities = {});
  /// Opening pauses the game; closing does not resume it.
  void ToggleCombatPausePanel(bool bOn);
  void ShowRevivePanel(host::Handler<bool> InOnReviveResultCallback);
  void ShowCombatEnd(const CombatResultData& InData);
  void ShowMoveHint();

 private:
  void ToggleSubsToCombatGameStateControllerEvents(bool bSubs);
  void CCtrOnEventOnBossActivation(Unit& InBossUnit);
  void CCtrOnEventOnCombatOver(const CombatResultData& InResultData) { ShowCombatEnd(InResultData); }
};
