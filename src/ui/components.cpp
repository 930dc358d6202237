/*
 * Adds the UI's component classes to the host's type registry in one call, grouped by the part of
 * the game they belong to. Each class is named explicitly, so a new one has to be added to a list
 * here, and its header to the includes above.
 */
#include "ui/components.h"

#include "host/scene/component_types.h"
#include "ui/combat/abilities/ui_ability_bonus_panel.h"
#include "ui/combat/abilities/ui_ability_entry.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/abilities/ui_selected_skills.h"
#include "ui/combat/bars/ui_boss_health_percent.h"
#include "ui/combat/bars/ui_kills_counter.h"
#include "ui/combat/bars/ui_player_level_progress.h"
#include "ui/combat/bars/ui_stage_progress.h"
#include "ui/combat/bars/ui_unit_health_slider.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_end_panel.h"
#include "ui/combat/ui_combat_pause_panel.h"
#include "ui/combat/ui_move_hint_panel.h"
#include "ui/combat/ui_revive_panel.h"
#include "ui/combat/ui_unit_hp_change_indication.h"
#include "ui/debug/ui_debug_difficulty_panel.h"
#include "ui/debug/ui_debug_panel.h"
#include "ui/lobby/ui_disable_if_first_session.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/lobby/ui_lobby_curtain.h"
#include "ui/lobby/ui_lobby_upgrade_button.h"
#include "ui/lobby/ui_lobby_upgrades.h"
#include "ui/lobby/ui_offline_income.h"
#include "ui/lobby/ui_trophy_road.h"
#include "ui/lobby/ui_trophy_road_entry.h"
#include "ui/lobby/ui_trophy_road_entry_animation.h"
#include "ui/lobby/ui_unit_entry.h"
#include "ui/lobby/ui_user_units.h"
#include "ui/settings/ui_lobby_settings_panel.h"
#include "ui/settings/ui_music_sound_haptic_toggles.h"
#include "ui/settings/ui_toggle_entry.h"
#include "ui/shared/ui_item_counter.h"
#include "ui/shared/ui_reward_panel.h"
#include "ui/ui_game.h"

void RegisterUIComponents(host::ComponentTypes& InTypes) {
  // The game's root UI class and the widgets from the shared folder.
  InTypes.Add<UIGame, UIItemCounter, UIRewardPanel>();
  // UISettingsButton has no header of its own among the includes; its declaration arrives through
  // one of the others. The same holds for UIUserUnitsButton below.
  InTypes.Add<UIToggleEntry, UIMusicSoundHapticToggles, UILobbySettingsPanel, UISettingsButton>();

  // UICombatPausePanel derives from UIMusicSoundHapticToggles but is still listed as a type in its
  // own right.
  InTypes
      .Add<UICombat, UIMoveHintPanel, UICombatPausePanel, UIRevivePanel, UICombatEndPanel, UIUnitHPChangeIndication>();
  // The bars and counters on view during a run, then the ability panels and their entries.
  InTypes.Add<UIPlayerLevelProgress, UIStageProgress, UIBossHealthPercent, UIKillsCounter, UIUnitHealthSlider>();
  InTypes
      .Add<UIAbilityEntry, UIAbilitySelectionEntry, UIAbilitySelectionPanel, UIAbilityBonusPanel, UISelectedSkills>();

  // The lobby screen with its upgrades and offline income, then the unit list and the trophy road.
  InTypes
      .Add<UILobby, UILobbyCurtain, UIDisableIfFirstSession, UILobbyUpgrades, UILobbyUpgradeButton, UIOfflineIncome>();
  InTypes
      .Add<UIUserUnits, UIUserUnitsButton, UIUnitEntry, UITrophyRoad, UITrophyRoadEntry, UITrophyRoadEntryAnimation>();

  // No condition guards this line, so the debug panels are registered along with the rest.
  InTypes.Add<UIDebugPanel, UIDebugDifficultyPanel>();
}
