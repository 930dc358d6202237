#pragma once

#include <string_view>

#include "framework/inventory/item.h"
#include "host/core/event.h"
#include "host/core/math.h"
#include "host/scene/behaviour.h"
#include "shell/game_state_controller.h"

class UICombat;
class UIItemCounter;
class UILobby;
class UIPopUps;
class UIRewardPanel;

/// The root of the interface: it switches between the lobby's screen and the run's, and shows what belongs to neither.
class UIGame : public host::Behaviour {
 public:
  static constexpr char ResVFXAddressablePath[] = "Assets/_QD/Prefabs/UI/General/UIResVFXBunch.prefab";

  host::Ref<UICombat> Combat;
  host::Ref<UILobby> Lobby;
  host::Ref<UIItemCounter> SoftResCounter;
  host::Ref<UIRewardPanel> RewardPanel;
  host::Ref<UIPopUps> Popups;

  void Describe(host::Fields& InFields) override;

  void BeginPlay();
  void EndPlay();

  void ShowInfoPanel(std::string_view InSID);
  /// Sends the item's icons flying from a place in the world to the lobby's coin counter, in a run too.
  host::Task ShowResVFX(Item InItem, host::Vec3 InStartPos);
  void ShowRewardPanel(const Item& InItem, host::Handler<> InOnCloseCallback);

 private:
  void ToggleSubsToTheGameEvents(bool bSubs);
  void OnEventOnStateActivated(EGameState InResponsibleForState);
  void OnEventOnStateDeactivated(EGameState InResponsibleForState);
  void OnEventOnItemChange(const Item& InCurrent, int InDelta, bool bInstant);
};
