/*
 * Lets panels offer rewarded videos and ask for interstitials, with the outcome delivered through
 * the caller's handler.
 */
#include "ui/shared/panel_ads.h"

#include "combat/run/combat_game_state_controller.h"
#include "host/scene/scene_object.h"
#include "host/services/advertising.h"
#include "host/widgets/button.h"
#include "shell/startup/game_instance.h"
#include "shell/the_game_mode.h"

void PanelAds::OfferVideo(host::SceneObject& InPanel, host::Button* InButton, host::Handler<bool> InOnResult,
                          std::string_view InPlacement) {
  if (!GameInstance::Exist()) return InOnResult(true);
  // The video is asked for before the button is tested, so a null InButton still gets its video.
  if (GameInstance::ShowRewardedWithSubstitution(InPanel, InOnResult, InPlacement) && InButton)
    InButton->bInteractable = false;
}

bool PanelAds::TryInterstitial(host::SceneObject& InPanel, host::Handler<bool> InOnClosed,
                               std::string_view InPlacement) {
  constexpr int FirstLevelWithAds = 3;
  const CombatGameStateController* run = TheGameMode::Run();
  host::Advertising* ads = host::Advertising::Find();
  // `run` is tested before its progress is read. Level 2 is turned down, level 3 passes.
  if (!GameInstance::Exist() || !ads || !run || run->State->LevelProgress.CurrentLevel < FirstLevelWithAds)
    return false;
  // A result other than Ok counts as not shown.
  return ads->ShowInterstitial(InPanel, InOnClosed, InPlacement) == host::EAdResult::Ok;
}
