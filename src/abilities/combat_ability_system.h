#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "abilities/abilities_controller.h"
#include "abilities/effects/effects_controller.h"
#include "host/core/event.h"
#include "host/scene/behaviour.h"

class CombatGameStateController;
struct CombatResultData;

/// The abilities and effects of one side of a run, and the fixed-step tick that drives them. Before its first begin it
/// owns nothing and takes nothing.
class CombatAbilitySystem : public host::Behaviour {
 public:
  /// Scaled seconds between ticks. Every cooldown and duration is counted in whole steps of it.
  float TickRate = 0.1f;

  host::Event<const AbilityUIDLevelpair&> EventOnAddAbility;

  void Describe(host::Fields& InFields) override;

  /// The set stays its owner's, so that units which join later belong to the side. It must last as long as this does.
  void BeginPlay(CombatGameStateController* InCombatController, const UnitSet& InUnits);
  void EndPlay();

  void AddAbility(AbilityUIDLevelpair InPair);
  void AddEffect(std::string_view InEffectUID);
  void AddEffect(const EffectData& InData);
  bool ActivateAbility(std::string_view InUID, bool bIgnoreCooldown);

  /// -1 when it is not owned.
  int GetAbilityLevel(std::string_view InUID) const;
  int GetCummulativeAbilitesLevel() const;
  /// Over the types A and B, counting levels from 1.
  int GetAbilitiesAverageLevel() const;
  /// In the order of their first granting: a new level keeps its ability's place. No types means all, and so does a
  /// limit of 0 or less.
  std::vector<AbilityUIDLevelpair> GetAbilities(const std::vector<AbilityData::EType>& InTypes = {},
                                                int InLimit = -1) const;
  int GetEffectsAmount(std::string_view InEffectUID) const;
  /// The objects that the active persistent effects keep.
  std::vector<host::SceneObject*> EffectsRelatedGameObjects() const;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnCombatOver(const CombatResultData& InResultData) { SetEnabled(false); }
  host::Task TickTask();
  void Tick();

  host::Ref<CombatGameStateController> MyCombatController;
  std::optional<EffectsController> EController;
  std::optional<AbilitiesController> AController;
  host::Task Ticking;
};
