/*
 * Looks at the game once in twelve calls and answers what it finds with touches. Open panels come
 * first, those outside the run before those in it, and only when none is open does it steer or
 * shop. Taps take effect in a later frame, so a decision does not count on the outcome of its own
 * taps; the next one looks again. Starting a run is left to the caller, by PressStart.
 */
#include "playtest/driver/bot.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "framework/inventory/item.h"
#include "framework/rate_us/ui_rate_us.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/clock.h"
#include "host/scene/behaviour.h"
#include "host/scene/method_call.h"
#include "host/scene/scene_object.h"
#include "host/services/advertising.h"
#include "host/services/local_advertising.h"
#include "host/widgets/button.h"
#include "playtest/driver/kiting.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_bonus_panel.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_end_panel.h"
#include "ui/combat/ui_combat_pause_panel.h"
#include "ui/combat/ui_move_hint_panel.h"
#include "ui/combat/ui_revive_panel.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/lobby/ui_lobby_upgrade_button.h"
#include "ui/lobby/ui_offline_income.h"
#include "ui/lobby/ui_user_units.h"
#include "ui/settings/ui_lobby_settings_panel.h"
#include "ui/shared/soft_currency.h"
#include "ui/shared/ui_reward_panel.h"
#include "ui/ui_game.h"

namespace {

bool IsOpen(const host::Behaviour& InPanel) { return InPanel.Object().IsActiveInHierarchy(); }

/// True when the panel is open. The tap misses while something else covers the button.
bool Answer(const host::Behaviour& InPanel, const host::Behaviour& InButton) {
  if (IsOpen(InPanel)) Hands::Tap(InButton);
  // A tap reaches the game only in its next frame, so a panel that was just answered still counts
  // as open, and the bot does nothing else in this decision.
  return IsOpen(InPanel);
}

/// True when any of the panels outside the run's screen is open.
bool AnswerOuterPanels(const UIGame& InScreens) {
  const UILobby& lobby = *InScreens.Lobby;
  bool bAnyOpen = Answer(*InScreens.RewardPanel, *InScreens.RewardPanel->OkButton);
  // With |= every panel is tried even when an earlier one is open. When two overlap, the tap on
  // the covered one misses and the one on top is still answered.
  bAnyOpen |= Answer(*lobby.OfflineIncome, *lobby.OfflineIncome->OKButton);
  bAnyOpen |= Answer(*lobby.Settings, *lobby.Settings->CloseButton);
  bAnyOpen |= Answer(*lobby.UserUnits, *lobby.UserUnits->CloseButton);
  for (const UIRateUs* prompt : InScreens.Object().GetComponentsInChildren<UIRateUs>())
    bAnyOpen |= Answer(*prompt, *prompt->NoButton);
  return bAnyOpen;
}

bool HasOutstayed(const CombatGameStateController& InRun) {
  return InRun.State->ElapsedTime >= Bot::LongestRunSeconds && !InRun.IsOver();
}

/// Taps the button that content has bound to a method.
bool TapButtonThatCalls(std::string_view InMethod) {
  for (const host::Button* button : TheGameMode::Screens()->Object().GetComponentsInChildren<host::Button>()) {
    // Only the first button bound to the method is tried; the result is false when it is hidden or
    // covered, or when there is none.
    if (std::ranges::count(button->OnClick, InMethod, &host::MethodCall::Method) > 0) return Hands::Tap(*button);
  }
  return false;
}

// If the cheapest upgrade is too dear, so are the others, so one comparison is enough. At prices
// of 30 and 50, 40 coins give the first button and 20 give null, as does a lobby without buttons
// or a player without a coin item.
const UILobbyUpgradeButton* CheapestAffordableUpgrade(const UIGame& InScreens) {
  const auto priceOf = [](const UILobbyUpgradeButton* InButton) {
    return host::RoundToInt(InButton->GetValueCost().Cost);
  };
  const std::vector buttons = InScreens.Lobby->Object().GetComponentsInChildren<UILobbyUpgradeButton>();
  const auto cheapest = std::ranges::min_element(buttons, {}, priceOf);
  const Item* coins = SoftCurrency::Held();
  return cheapest != buttons.end() && coins && priceOf(*cheapest) <= coins->Amount ? *cheapest : nullptr;
}

}  // namespace

void Bot::Act() {
  constexpr int FramesPerDecision = 12;
  const UIGame* screens = TheGameMode::Screens();
  // The count goes up before the test, so the first decision falls on the twelfth call, and calls
  // without screens count too.
  if (++FrameCount % FramesPerDecision != 0 || !screens) return;

  // Cleared at each decision, so that an answer from an earlier lobby does not outlive it; only
  // ActInLobby can set it again.
  bDoneInLobby = false;
  const auto* ads = dynamic_cast<const host::LocalAdvertising*>(host::Advertising::Find());
  // While a video is showing, the panels are not even looked at.
  if ((ads && ads->IsShowing()) || AnswerOuterPanels(*screens)) {
    Thumbs.LetGo();
  } else if (TheGameMode::Run()) {
    ActInRun(*screens->Combat);
  } else if (TheGameMode::InLobby()) {
    ActInLobby(*screens);
  }
}

bool Bot::PressStart() { return TapButtonThatCalls("Combat"); }

void Bot::ActInLobby(const UIGame& InScreens) {
  Thumbs.LetGo();
  // A reward still to be claimed leaves bDoneInLobby false, so the caller does not take the lobby
  // for finished.
  if (!TheGameMode::InLobby()->TrophyRoad->Data->UnclaimedReward.empty()) return;

  const UILobbyUpgradeButton* upgrade = CheapestAffordableUpgrade(InScreens);
  if (upgrade) Hands::Tap(*upgrade);
  // After a tap on an upgrade the lobby is not done yet: a later decision checks what the
  // remaining coins can buy.
  bDoneInLobby = !upgrade;
}

void Bot::ActInRun(const UICombat& InScreen) {
  const CombatGameStateController& run = *TheGameMode::Run();
  if (AnswerPanel(InScreen)) return Thumbs.LetGo();

  // Leaving takes two decisions or more: this one opens the pause panel, and a later one finds it
  // open and has AnswerPanel tap its exit button. The time scale keeps it from asking for a pause
  // while the game stands still.
  if (HasOutstayed(run) && host::Clock::Get().TimeScale > 0) {
    Thumbs.LetGo();
    TapButtonThatCalls("OpenPausePanel");
    return;
  }
  // Only a new touch resumes the game.
  if (InScreen.MoveHintOverlay->MoveHint->IsActiveInHierarchy()) Thumbs.LetGo();
  // If the hint made the thumb let go just above, this presses it down anew. An idle bot steers by
  // zero, which keeps the thumb down in the middle rather than lifting it.
  Thumbs.Steer(Style == EStyle::kite ? ChooseKitingDirection(*run.GetPlayerUnit()) : host::Vec2(0));
}

bool Bot::AnswerPanel(const UICombat& InScreen) {
  const UIAbilityBonusPanel& chest = *InScreen.AbilityBonus;
  const UICombatPausePanel& pause = *InScreen.CombatPause;
  bool bAnyOpen = IsOpen(*InScreen.AbilitySelect);
  if (bAnyOpen) PickCard(*InScreen.AbilitySelect);
  // A chest is opened first and closed once its close button shows; the button for the video is
  // left alone.
  bAnyOpen |= Answer(chest, IsOpen(*chest.CloseButton) ? *chest.CloseButton : *chest.OpenButton);
  bAnyOpen |= Answer(*InScreen.RevivePanel, *InScreen.RevivePanel->NoButton);
  bAnyOpen |= Answer(pause, HasOutstayed(*TheGameMode::Run()) ? *pause.ExitButton : *pause.ContinueButton);
  // Answer stands before the ||, or an open panel above would keep the result from being tapped.
  return Answer(*InScreen.CombatEnd, *InScreen.CombatEnd->ContinueButton) || bAnyOpen;
}

void Bot::PickCard(const UIAbilitySelectionPanel& InPanel) {
  std::vector<const UIAbilitySelectionEntry*> cards;
  for (const UIAbilitySelectionEntry* card : InPanel.Entries) {
    // One card with BackOrFront still active puts off the whole choice until a later decision.
    if (card->BackOrFront->IsActiveInHierarchy()) return;
    if (IsOpen(*card)) cards.push_back(card);
  }
  if (!InPanel.SelectedEntry && !cards.empty())
    Hands::Tap(*cards[Whim.Int(0, static_cast<int>(cards.size()))]->MyButton);
}
