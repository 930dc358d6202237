#pragma once

#include <string>
#include <string_view>

#include "shell/game_state_controller.h"

class OfflineIncome;
class TrophyRoadController;
class UnitVisual;

/// The LOBBY state. It shows the hero, sells the upgrades, and brings the trophy road and the offline income up to
/// date.
class LobbyGameStateController : public GameStateController {
 public:
  host::Ref<host::SceneObject> PlayerUnitVisualParent;

  host::Ref<UnitVisual> CurrentUnitVisual;
  /// On the same object, found at each entry.
  host::Ref<TrophyRoadController> TrophyRoad;
  host::Ref<OfflineIncome> OffIncome;

  void Describe(host::Fields& InFields) override;
  EGameState ResponsibleForState() const override { return EGameState::LOBBY; }

  /// Shows any hero, and chooses one that the player owns.
  void SwitchActiveUnitVisual(const std::string& InNewUnitVisual);
  /// False, with nothing changed, for one bought with coins that the player cannot afford or that has no price. One
  /// that is free needs no price.
  bool BuyLobbyUpgrade(const std::string& InUpgradeUID, bool bFree);

 private:
  void InternalActivateRoutine() override;
  void InternalDeactivateRoutine() override;

  void InitCompRefs();
  host::Task RefreshVisual(std::string InNewUnitVisual);
  void DestroyVisual();
  void PlayUpgradeVFX();

  bool bUpgradeVFXInProgress = false;
};
