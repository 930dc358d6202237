/*
 * Brings the application up step by step and serves as the static entry to advertisements, music
 * and haptics. BeginPlay starts the locale, and the rest waits for its event: default settings,
 * audio, haptics, notifications, the loading wait and the interstitials. When the loading mode
 * reports its result, the "Game" scene is loaded. Each of the two events is unsubscribed in its
 * own handler, so each stage runs once.
 */
#include "shell/startup/game_instance.h"

#include "framework/audio/audio.h"
#include "framework/core/extension_methods.h"
#include "framework/locale/locale.h"
#include "framework/persistence/persistence.h"
#include "host/services/advertising.h"
#include "host/services/device.h"
#include "host/services/haptics.h"
#include "host/sound/sound_clip.h"
#include "shell/constants.h"
#include "shell/notifications/game_notifications_manager.h"
#include "shell/quax_statics.h"
#include "shell/startup/inters_counter.h"
#include "shell/startup/loading_game_mode.h"

namespace SaveKeys = Constants::SaveKeys;

bool GameInstance::ShowRewardedWithSubstitution(host::SceneObject& InRequester, host::Handler<bool> InCallback,
                                                std::string_view InPlacement) {
  host::Advertising* ads = Exist() ? host::Advertising::Find() : nullptr;
  // A missing service and a refused request end alike, in the message below and false.
  if (ads && ads->ShowRewardedWithSubstitution(InRequester, InCallback, InPlacement)) return true;
  QUAXStatics::PopUpMessage(Constants::SIDS::NO_ADS);
  return false;
}

void GameInstance::SwitchBGMusic(bool bCombat) {
  if (!Exist() || !I().MyAudio) return;
  I().MyAudio->SetBGMusic(ExtensionMethods::GetSafe(I().LobbyCombatLoops, bCombat ? 1 : 0));
  I().MyAudio->PlayBGMusic(true);
}

void GameInstance::HapticPositiveLight() {
  if (Exist() && I().bHapticEnabled) host::Haptics::Get().PlayLightImpact();
}

void GameInstance::SetPersistenceDefaultValue(std::string_view InKey, int InValue) {
  // -1 stands for a key that was never stored, so settings handled here must not be negative. A
  // stored 0 is kept: a player who turned haptics off does not get the default 1 back.
  if (Persistence::GetEncrypted(InKey, -1) < 0) Persistence::SaveEncrypted(InKey, InValue);
}

void GameInstance::Describe(host::Fields& InFields) { InFields("LobbyCombatLoops", LobbyCombatLoops); }

void GameInstance::BeginPlay() {
  MyLocale = Object().GetComponent<Locale>();
  if (!MyLocale) return host::LogError("{} lacks a Locale", Object().Path());
  // Subscribed before Init, so that a result raised during that very call is not missed.
  MyLocale->OnInitDone.Add(this, &GameInstance::LocaleOnOnInitDone);
  MyLocale->Init();
}

void GameInstance::LocaleOnOnInitDone(bool bLoaded) {
  // The defaults must be stored before InitAudio and the haptic line read the same keys, since
  // those reads name no fallback. The start goes on whatever bLoaded says.
  SetPersistenceDefaultValue(SaveKeys::ToggleSFX, 0);
  SetPersistenceDefaultValue(SaveKeys::ToggleMusic, 0);
  SetPersistenceDefaultValue(SaveKeys::ToggleHaptic, 1);
  MyLocale->OnInitDone.Remove(this, &GameInstance::LocaleOnOnInitDone);

  InitAudio();
  bHapticEnabled = Persistence::GetEncrypted<int>(SaveKeys::ToggleHaptic) == 1;
  InitNotifications();
  if (auto* loading = host::Scene::Get().FindComponent<LoadingGameMode>()) {
    // Subscribed before the wait begins, because the advertising service may be ready already. If
    // the scene has no LoadingGameMode, nothing here moves on to the game scene.
    loading->EventOnLoadingResult.Add(this, &GameInstance::LoadingGMOnEventOnLoadingResult);
    loading->LoadPlease();
  }
  InitInterstitials();
}

void GameInstance::InitAudio() {
  MyAudio = Object().GetComponentInChildren<Audio>();
  if (!MyAudio) return;
  MyAudio->Init();
  MyAudio->SetSFXVolume(static_cast<float>(Persistence::GetEncrypted<int>(SaveKeys::ToggleSFX)));
  MyAudio->SetMusicVolume(static_cast<float>(Persistence::GetEncrypted<int>(SaveKeys::ToggleMusic)));
}

void GameInstance::InitNotifications() {
  MyNotifications = Object().GetComponent<GameNotificationsManager>();
  // A second Initialize would throw, so this relies on the locale's handler running once. The
  // daily texts leave out the last type, which Initialize permits.
  if (MyNotifications) MyNotifications->Initialize("rivetstorm", GameNotificationsManager::GetDailyTexts());
}

void GameInstance::InitInterstitials() {
  const host::Advertising* ads = host::Advertising::Find();
  // The counter sits on the advertising service's own object, so without the service there is no
  // counter.
  m_IntersCounter = ads ? ads->Object().GetComponent<IntersCounter>() : nullptr;
  if (m_IntersCounter) m_IntersCounter->Init(ads->GetInterstitialCooldown());
}

void GameInstance::LoadingGMOnEventOnLoadingResult(LoadingGameMode& InMode) {
  // LoadingComplete can also be called by name, and this object outlives the scene. Unsubscribing
  // first keeps a second report from loading "Game" again.
  InMode.EventOnLoadingResult.Remove(this, &GameInstance::LoadingGMOnEventOnLoadingResult);
  host::Device::Get().SetScreenNeverSleeps(true);
  host::Scene::Get().Load("Game");
}
