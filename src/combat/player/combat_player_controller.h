#pragma once

#include <string>
#include <vector>

#include "abilities/ability_data.h"
#include "host/core/event.h"
#include "host/scene/behaviour.h"

namespace host {
class Joystick;
}

class CombatAbilitySystem;
class CombatGameStateController;
class PlayerUnit;
class Unit;
struct CombatResultData;

/// The player's side of a run: it steers the hero by the joystick, reports its death, and draws the abilities that each
/// level offers.
class CombatPlayerController : public host::Behaviour {
 public:
  host::Ref<PlayerUnit> MyUnit;
  /// Half for type A, and half for type B.
  int AbilitiesSlotsLimit = 8;

  /// Once for each death.
  host::Event<Unit&> EventOnPlayerUnitDead;
  /// The perception area's event, relayed.
  host::Event<host::SceneObject&> EventOnFallOutside;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(CombatGameStateController& InCombatController);
  void EndPlay();
  void Revive();
  /// Lost on a dead hero.
  void AddXP(int InDelta);

  // The offer, in ability_offer.cpp

  /// A weighted draw among the next levels that there is a slot for.
  std::vector<AbilityUIDLevelpair> GetAbilitiesToSelect(int InAmount = 3, bool bIgnoreLimits = false,
                                                        const std::vector<std::string>& InExcept = {}) const;
  /// For the chest: up to three upgrades of what is owned, filled up by a regular draw.
  std::vector<AbilityUIDLevelpair> GetBonusAbilities() const;
  /// For a type whose slots are full, takes it out of the allowed types and gives the keys of its upgrades.
  std::vector<std::string> CheckSelectedAbilitiesByType(AbilityData::EType InType, int InTypeLimit,
                                                        std::vector<AbilityData::EType>& InOutAllowedTypes) const;
  /// The next level of each unlocked ability of a type.
  std::vector<AbilityUIDLevelpair> GetAvailableAbilities(AbilityData::EType InType,
                                                         const std::vector<std::string>& InExcept) const;

 private:
  void OnCreate() override;
  void OnUpdate(float InDeltaTime) override;

  void OfferAbilities();
  void ToggleSubsToUnit(bool bSubs);
  void OnCombatOverEvent(const CombatResultData& InResultData);
  void MyUnitOnEventOnUnitDead(Unit& InUnit);
  void MyUnitPerceptionOnEventOnFallOutside(host::SceneObject& InObject) { EventOnFallOutside.Raise(InObject); }

  host::Ref<CombatGameStateController> MyCombatController;
  host::Ref<CombatAbilitySystem> MyAbilitySystem;
  host::Ref<host::Joystick> MyMoveJoystick;
  bool bWaitingToRevive = false;
};
