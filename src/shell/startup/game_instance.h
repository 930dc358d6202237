#pragma once

#include <string_view>
#include <vector>

#include "framework/core/a_manager.h"

namespace host {
class SoundClip;
}

class Audio;
class GameNotificationsManager;
class IntersCounter;
class LoadingGameMode;
class Locale;

/// The root of the loading scene, which lasts as long as the application. It starts the services and then the game
/// scene. Without one, its static operations do nothing.
class GameInstance : public AManager<GameInstance> {
 public:
  /// The lobby's music, then the run's.
  std::vector<const host::SoundClip*> LobbyCombatLoops;

  bool bHapticEnabled = true;

  /// The callback is told later whether the reward was earned. When nothing can be shown it is never called: the player
  /// is told so, and the answer is false.
  static bool ShowRewardedWithSubstitution(host::SceneObject& InRequester, host::Handler<bool> InCallback,
                                           std::string_view InPlacement);
  static void SwitchBGMusic(bool bCombat);
  static void HapticPositiveLight();
  /// Stores a setting that has never been stored.
  static void SetPersistenceDefaultValue(std::string_view InKey, int InValue);

  void Describe(host::Fields& InFields) override;
  bool DontDOnLoad() const override { return true; }

 private:
  void OnStart() override { BeginPlay(); }

  void BeginPlay();
  void LocaleOnOnInitDone(bool bLoaded);
  void InitAudio();
  void InitNotifications();
  void InitInterstitials();
  void LoadingGMOnEventOnLoadingResult(LoadingGameMode& InMode);

  host::Ref<Locale> MyLocale;
  host::Ref<Audio> MyAudio;
  host::Ref<GameNotificationsManager> MyNotifications;
  host::Ref<IntersCounter> m_IntersCounter;
};
