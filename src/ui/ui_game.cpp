/*
 * Connects the interface to game-state and inventory events and passes them to the two screens and
 * the coin counter. BeginPlay subscribes and EndPlay unsubscribes, both through
 * ToggleSubsToTheGameEvents, so the same handlers are added and removed. The remaining methods
 * forward to child widgets or spawn flying icons.
 */
#include "ui/ui_game.h"

#include "framework/ui/flying_icons/ui_res_vfx_bunch.h"
#include "framework/ui/panels/ui_pop_ups.h"
#include "host/core/fields.h"
#include "host/scene/assets.h"
#include "host/scene/scene_object.h"
#include "host/widgets/image.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_combat.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/shared/soft_currency.h"
#include "ui/shared/ui_item_counter.h"
#include "ui/shared/ui_reward_panel.h"

void UIGame::Describe(host::Fields& InFields) {
  InFields.Required("Combat", Combat);
  InFields.Required("Lobby", Lobby);
  InFields.Required("SoftResCounter", SoftResCounter);
  InFields.Required("RewardPanel", RewardPanel);
  InFields.Required("Popups", Popups);
}

void UIGame::BeginPlay() {
  ToggleSubsToTheGameEvents(true);
  // Item events report changes only, so the starting amount is drawn here. Without an entry for
  // coins the text is left as it was.
  if (const Item* coins = SoftCurrency::Held()) SoftResCounter->RefreshAmount(*coins);
  Combat->ToggleDefaultUI(false);
}

void UIGame::EndPlay() {
  ToggleSubsToTheGameEvents(false);
  // The handlers are already unsubscribed, so the screen of the current state is ended by a direct
  // call.
  if (const TheGameMode* mode = TheGameMode::Find()) OnEventOnStateDeactivated(mode->CurrentState);
}

void UIGame::ToggleSubsToTheGameEvents(bool bSubs) {
  QUAXStatics::ToggleSubsToTheGameStateSwitchEvents(bSubs, {this, &UIGame::OnEventOnStateActivated},
                                                    {this, &UIGame::OnEventOnStateDeactivated});
  // With no game mode there is no item event to join or leave.
  if (TheGameMode* mode = TheGameMode::Find())
    mode->EventOnItemChange.Toggle(bSubs, this, &UIGame::OnEventOnItemChange);
}

void UIGame::OnEventOnStateActivated(EGameState InResponsibleForState) {
  // A state other than these two touches neither screen.
  if (InResponsibleForState == EGameState::COMBAT) Combat->BeginPlay();
  if (InResponsibleForState == EGameState::LOBBY) Lobby->BeginPlay();
}

void UIGame::OnEventOnStateDeactivated(EGameState InResponsibleForState) {
  if (InResponsibleForState == EGameState::COMBAT) Combat->EndPlay();
  if (InResponsibleForState == EGameState::LOBBY) Lobby->EndPlay();
}

void UIGame::OnEventOnItemChange(const Item& InCurrent, int InDelta, bool bInstant) {
  // The counter shows the amount that InCurrent carries. The delta is not added to anything.
  if (SoftCurrency::Is(InCurrent)) SoftResCounter->RefreshAmount(InCurrent);
}

void UIGame::ShowInfoPanel(std::string_view InSID) { Popups->ShowInfoPanel(InSID); }

// InItem is taken by value because the coroutine resumes after the wait, when a reference to the
// caller's item might no longer hold.
host::Task UIGame::ShowResVFX(Item InItem, host::Vec3 InStartPos) {
  constexpr float IconScale = 2;
  host::SceneObject* object = co_await host::Instantiate(ResVFXAddressablePath, &Object());
  // Nothing flies when the prefab gives no object.
  if (!object) co_return;
  object->SetPosition(InStartPos);
  if (auto* bunch = object->GetComponent<UIResVFXBunchAsync>()) {
    bunch->Init(InItem, QUAXStatics::IconAddressablesPath(InItem), Lobby->GetSoftResCounterTransform(), InStartPos,
                IconScale);
  }
}

void UIGame::ShowRewardPanel(const Item& InItem, host::Handler<> InOnCloseCallback) {
  RewardPanel->Show(InItem, InOnCloseCallback);
}
