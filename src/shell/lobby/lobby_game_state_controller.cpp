/*
 * Runs the lobby: it loads the active hero's model on entry, swaps it on request, and sells
 * upgrades for coins or for free. Entering and leaving also start and stop the trophy road and
 * stamp the time last online, from which offline income is counted. CurrentUnitVisual is the
 * shared state: RefreshVisual sets it, DestroyVisual clears it, and the upgrade effect plays on
 * it.
 */
#include "shell/lobby/lobby_game_state_controller.h"

#include "combat/ground/infinite_environment_builder.h"
#include "combat/visuals/unit_visual.h"
#include "framework/audio/audio.h"
#include "framework/core/extension_methods.h"
#include "host/scene/assets.h"
#include "shell/config/configs.h"
#include "shell/constants.h"
#include "shell/lobby/offline_income.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/the_game_mode.h"

namespace Inventory = Constants::Inventory;

void LobbyGameStateController::Describe(host::Fields& InFields) {
  InFields.Required("PlayerUnitVisualParent", PlayerUnitVisualParent);
}

void LobbyGameStateController::InternalActivateRoutine() {
  InitCompRefs();
  // The task is not awaited, so the rest of the entry goes on while the model may still be
  // loading.
  if (const UnitData* hero = MyTheGameMode->User->GetActiveUnitData()) RefreshVisual(hero->UID);
  PlayerUnitVisualParent->SetLocalEuler({0, 0, 135});
  if (TrophyRoad) TrophyRoad->BeginPlay();
  if (OffIncome) OffIncome->CalculateOfflineProfit();
  // Must follow CalculateOfflineProfit, which measures the absence from the old stamp; stamped
  // earlier, the absence would be about zero.
  QUAXStatics::UpdateLastOnline();
  if (auto* ground = host::Scene::Get().FindComponent<InfiniteEnvironmentBuilder>()) ground->RefreshEnvVisual();
}

void LobbyGameStateController::InternalDeactivateRoutine() {
  if (TrophyRoad) TrophyRoad->EndPlay();
  QUAXStatics::UpdateLastOnline();
  DestroyVisual();
}

void LobbyGameStateController::InitCompRefs() {
  TrophyRoad = Object().GetComponent<TrophyRoadController>();
  OffIncome = Object().GetComponent<OfflineIncome>();
}

// The model is shown before ownership is tested, so a hero not yet owned can be previewed. Only an
// owned one becomes active, is saved and plays the sound.
void LobbyGameStateController::SwitchActiveUnitVisual(const std::string& InNewUnitVisual) {
  RefreshVisual(InNewUnitVisual);
  if (!QUAXStatics::UserHasUnit(InNewUnitVisual)) return;
  MyTheGameMode->User->SetActiveUnitID(InNewUnitVisual);
  MyTheGameMode->User->Save();
  Audio::Play(Constants::Sounds::BoxPickup);
}

// Takes the name by value because the coroutine can outlive the caller's string. The load carries
// the state's token, so leaving the lobby cancels it.
host::Task LobbyGameStateController::RefreshVisual(std::string InNewUnitVisual) {
  host::SceneObject* object = co_await host::Instantiate(QUAXStatics::UnitVisualAddressablePath(InNewUnitVisual),
                                                         PlayerUnitVisualParent, CToken());
  if (!object) co_return;

  if (UnitVisual* visual = object->GetComponent<UnitVisual>()) {
    // The old model goes only when its replacement is ready, so a failed load leaves the old one
    // on show.
    DestroyVisual();
    CurrentUnitVisual = visual;
    QUAXStatics::DODefaultPunchScale(object);
  } else {
    host::LogError("Unable to find UnitVisual component!");
    ExtensionMethods::CustomDestroy(object);
  }
}

void LobbyGameStateController::DestroyVisual() {
  if (!CurrentUnitVisual) return;
  host::KillTweens(CurrentUnitVisual->Object());
  ExtensionMethods::CustomDestroy(CurrentUnitVisual->Object());
  CurrentUnitVisual = nullptr;
  // The killed tween may never reach its OnComplete, so the flag is cleared here; left set, it
  // would block the next model's effects.
  bUpgradeVFXInProgress = false;
}

bool LobbyGameStateController::BuyLobbyUpgrade(const std::string& InUpgradeUID, bool bFree) {
  const Configs* configs = Configs::Find();
  if (InUpgradeUID.empty() || !configs) return false;

  UserController& user = *MyTheGameMode->User;
  // The price is read at the present level, before the purchase raises it: at amount 2 it is the
  // cost of reaching 3. A cost of 49.6 is charged as 50 coins.
  const auto level = configs->LobbyUpgrades->GetValueCost(user.GetItem(Inventory::Type_Upgrade, InUpgradeUID));
  // A watched video pays for any level; coins only for one that has a price.
  if (!bFree &&
      (!level || !user.RemoveItem({Inventory::Type_Resource, Inventory::UID_SOFT, host::RoundToInt(level->Cost)})))
    return false;

  // One more of the item is one more level.
  user.AddItem({Inventory::Type_Upgrade, InUpgradeUID, 1});
  PlayUpgradeVFX();
  return true;
}

void LobbyGameStateController::PlayUpgradeVFX() {
  // Purchases in quick succession share one running effect; the levels still count, as they are
  // added before this is called.
  if (bUpgradeVFXInProgress || !CurrentUnitVisual) return;
  bUpgradeVFXInProgress = true;
  host::SceneObject& preview = CurrentUnitVisual->Object();
  // The controller may be gone when the tween ends, so the callback tests its reference first.
  QUAXStatics::DODefaultPunchScale(preview).Unscaled().OnComplete([self = host::Ref(this)] {
    if (self) self->bUpgradeVFXInProgress = false;
  });
  QUAXStatics::ShowBuffUpVFX(preview.Position(), host::NoRotation);
}
