/*
 * Starts the game scene in a fixed order, moves it between the lobby and a run, and gives other
 * code null-checked access to the live objects. BeginPlay gathers the references, checks the
 * content and then enters the lobby through SwitchState. The state controllers found in the scene
 * report their activation and deactivation back here, where the music, the last-online mark and
 * the combat-over subscription are dealt with before the event is passed on. The lobby and run
 * accessors go by CurrentStateCTR, so their answers change in the middle of a switch.
 */
#include "shell/the_game_mode.h"

#include <algorithm>

#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/visuals/unit_visual.h"
#include "framework/pool/the_object_pool.h"
#include "framework/ui/ui_loader_between.h"
#include "host/services/advertising.h"
#include "host/services/store.h"
#include "shell/camera_controller.h"
#include "shell/config/configs.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/rate_us_controller_quax.h"
#include "shell/startup/game_instance.h"
#include "shell/startup/whole_content.h"
#include "ui/combat/ui_combat.h"
#include "ui/ui_game.h"

UserController* TheGameMode::Profile() { return Exist() ? I().User.Get() : nullptr; }

UIGame* TheGameMode::Screens() { return Exist() ? I().UI.Get() : nullptr; }

UICombat* TheGameMode::CombatScreen() { return Screens() ? Screens()->Combat.Get() : nullptr; }

CombatGameStateController* TheGameMode::Run() { return Exist() ? I().CombatStateCtr() : nullptr; }

PlayerUnit* TheGameMode::Player() {
  const CombatGameStateController* run = Run();
  return run ? run->GetPlayerUnit() : nullptr;
}

LobbyGameStateController* TheGameMode::InLobby() { return Exist() ? I().LobbyStateCtr() : nullptr; }

host::CancelToken TheGameMode::GetCancellationToken() {
  return Exist() && I().CurrentStateCTR ? I().CurrentStateCTR->CToken() : host::CancelToken();
}

CombatGameStateController* TheGameMode::CombatStateCtr() const {
  return GetCurrentStateController<CombatGameStateController>();
}

LobbyGameStateController* TheGameMode::LobbyStateCtr() const {
  return GetCurrentStateController<LobbyGameStateController>();
}

void TheGameMode::Describe(host::Fields& InFields) {
  InFields.Method("Combat", [this] { Combat(); });
  InFields.Method("Lobby", [this] { Lobby(); });
}

// The scene's begin and end

host::Task TheGameMode::BeginPlay() {
  if (!Configs::Exist()) co_await Configs::Load();
  if (!Configs::Exist() || !InitRefs()) co_return;
  // Content that the game cannot go on without ends the start here, before the profile and the lobby, not in a run.
  if (!WholeContent::Load(Configs::I())) co_return;

  User->BeginPlay();
  User->EventOnItemChange.Add(this, &TheGameMode::UserOnEventOnItemChange);
  RegisterStateControllers();
  // Walks the list that RegisterStateControllers fills, so it has to follow it. Both have to come
  // before the first SwitchState, or the lobby's activation would go unheard.
  ToggleSubsToStateControllers(true);
  // In this order, so that a screen that opens finds its camera in place.
  CamController->BeginPlay();
  if (UI) UI->BeginPlay();
  TheObjectPool::I().StartUp();
  SwitchState(EState::LOBBY);

  // Reached only once the lobby has been entered; an early return above leaves the overlay as it
  // was.
  if (auto* overlay = host::Scene::Get().FindComponent<UILoaderBetween>(host::ESearch::IncludeInactive))
    overlay->Hide();
  if (host::Advertising* ads = host::Advertising::Find()) ads->ShowBanner(host::EBannerPosition::BottomCenter);
}

// Also runs after a start that BeginPlay gave up, when some references may never have been set.
void TheGameMode::EndPlay() {
  // With the whole scene going, any of these may have gone first.
  if (User) {
    User->EventOnItemChange.Remove(this, &TheGameMode::UserOnEventOnItemChange);
    User->EndPlay();
  }
  if (UI) UI->EndPlay();
  if (CamController) CamController->EndPlay();
  ToggleSubsToStateControllers(false);
}

bool TheGameMode::InitRefs() {
  User = Object().GetComponent<UserController>();
  UI = host::Scene::Get().FindComponent<UIGame>(host::ESearch::IncludeInactive);
  CamController = host::Scene::Get().FindComponent<CameraController>(host::ESearch::IncludeInactive);
  // UI may be null, and the code here that uses it checks for that. Without either of the other
  // two, BeginPlay stops.
  if (User && CamController) return true;

  host::LogError("The game mode needs a UserController on its own object, and a CameraController in the scene");
  return false;
}

void TheGameMode::RegisterStateControllers() {
  if (const host::SceneObject* holder = Object().Find("GameStateControllers")) {
    // Children without a controller are passed over. If two answered for the same state,
    // SwitchState would take the first in child order.
    for (const host::SceneObject* child : holder->Children()) {
      GameStateController* controller = child->GetComponent<GameStateController>();
      if (!controller) continue;
      GameStateCTRs.emplace_back(controller);
      controller->Init(*this);
    }
  }
  if (GameStateCTRs.empty()) host::LogError("Unable to init GameStateControllers list!");
}

// The state machine

void TheGameMode::SwitchState(EState InNewState) {
  if (!CanSwitch(InNewState)) return;

  // Looked up before anything changes, so that a state without a controller leaves the present one
  // running.
  const auto next = std::ranges::find_if(GameStateCTRs, [&](const GameStateController* InController) {
    return InController && InController->ResponsibleForState() == InNewState;
  });
  if (next == GameStateCTRs.end()) {
    return host::LogError("Unable to switch state: {} -> {}!", host::NameOf(CurrentState), host::NameOf(InNewState));
  }

  // The old controller stays in CurrentStateCTR during Deactivate, because OnStateDeactivated has
  // to find the combat controller to unsubscribe from it, though CurrentState already names the
  // new state. CurrentStateCTR then has to change before Activate, because OnStateActivated looks
  // up the combat controller in the same way to subscribe.
  CurrentState = InNewState;
  if (CurrentStateCTR) CurrentStateCTR->Deactivate();
  CurrentStateCTR = *next;
  CurrentStateCTR->Activate();
}

void TheGameMode::Lobby() {
  SwitchState(EState::LOBBY);
  // What the run earned goes into the backups too.
  host::Store::Get().Flush();
}

bool TheGameMode::CanSwitch(EState InNewState) const {
  if (InNewState == CurrentState) {
    host::LogError("Already in State! {}", host::NameOf(InNewState));
    return false;
  }
  // The lobby can be entered from NONE or COMBAT, but a run only from the lobby. Going from NONE
  // to COMBAT is refused without a log.
  return InNewState == EState::LOBBY || (InNewState == EState::COMBAT && CurrentState == EState::LOBBY);
}

void TheGameMode::ToggleSubsToStateControllers(bool bSubs) {
  for (GameStateController* controller : GameStateCTRs) {
    if (!controller) continue;
    controller->EventOnStateActivated.Toggle(bSubs, this, &TheGameMode::OnStateActivated);
    controller->EventOnStateDeactivated.Toggle(bSubs, this, &TheGameMode::OnStateDeactivated);
  }
}

void TheGameMode::ToggleSubsToCombatOver(bool bSubs) {
  if (!CombatStateCtr()) return host::LogError("Something went wrong here!");
  QUAXStatics::ToggleSubsToTheCombatOver(bSubs, CombatStateCtr(), {this, &TheGameMode::ControllerOnEventOnCombatOver});
}

void TheGameMode::OnStateActivated(EState InActivatedState) {
  // Subscribes before the relay below, so that a listener that ends the run at once is still
  // heard.
  if (InActivatedState == EState::COMBAT) ToggleSubsToCombatOver(true);
  GameInstance::SwitchBGMusic(InActivatedState == EState::COMBAT);
  EventOnStateActivated.Raise(InActivatedState);
}

void TheGameMode::OnStateDeactivated(EState InDeactivatedState) {
  if (InDeactivatedState == EState::COMBAT) {
    QUAXStatics::UpdateLastOnline();
    ToggleSubsToCombatOver(false);
  }
  EventOnStateDeactivated.Raise(InDeactivatedState);
}

// The value of bPaused plays no part: the mark is set on leaving and again on coming back, and the
// second setting is what leaves the absence out.
void TheGameMode::OnApplicationPause(bool bPaused) {
  // Time away from a run earns nothing. In the lobby, the offline income watches for itself.
  if (CurrentState == EState::COMBAT) QUAXStatics::UpdateLastOnline();
}

// Services for the states

void TheGameMode::ControllerOnEventOnCombatOver(const CombatResultData& InResultData) {
  if (InResultData.Result == CombatResultData::EResult::WIN) RateUsRoutine();
}

void TheGameMode::RateUsRoutine() {
  constexpr float ShareOfStage = 0.3f;
  const CombatGameStateController* run = CombatStateCtr();
  // With a StageTime of 600 the limit is 180, so a run of 150 returns here and one of 200 goes on
  // to the prompt.
  if (!run || run->State->ElapsedTime <= ShareOfStage * Configs::I().Combat->StageTime) return;
  if (auto* prompt = Object().GetComponent<RateUsController_QUAX>()) prompt->ShowRateUs();
}

void TheGameMode::ToggleOutline(bool bActive) {
  UnitVisual* visual = nullptr;
  // At most one of the two lookups succeeds, as both go by the current controller. With no state
  // active neither does, and nothing is toggled.
  if (const LobbyGameStateController* lobby = LobbyStateCtr()) visual = lobby->CurrentUnitVisual;
  if (const PlayerUnit* player = Player()) visual = player->Visual;
  if (visual) visual->ToggleOutline(bActive);
}
