#pragma once

#include "combat/run/combat_result_data.h"
#include "combat/units/unit.h"
#include "host/physics/collider.h"

class PlayerEnvironmentBuilderTrigger;
class PlayerPerception;
class UnitRangeIndication;

/// The hero. It wears armour, aims its cockpit, and carries its pickup circle, perception area and ground marker along.
class PlayerUnit : public Unit {
 public:
  host::Ref<UnitRangeIndication> m_RangeIndication;
  host::Ref<host::CircleCollider> MyPickupCollider;
  host::Ref<PlayerPerception> MyPerception;
  host::Vec3 PerceptionFollowOffset{0};
  host::Ref<PlayerEnvironmentBuilderTrigger> EnvBuildTrigger;
  /// The health bar overhead.
  host::Ref<host::SceneObject> UI;

  void Describe(host::Fields& InFields) override;

  void BeginPlay(const UnitData& InData) override;
  void EndPlay() override;

  /// Lets the next heal through to a dead hero, whose health nothing changes otherwise.
  void AllowRevival() { bRevivalAllowed = !Alive; }
  /// Puts it together and lets it move. Health comes from an effect.
  void Revive();
  void DisableAllExposiveParts();
  void OnCombatOver(CombatResultData::EResult InResult);
  void OnDead();

  void ToggleRangeIndication(bool bOn);
  void SetPickupRadius(float InRadius);

  /// A random point at that distance, within 30 degrees of where it is steered; anywhere around it while it stands.
  host::Vec3 PointAhead(float InDistance) const;
  /// Turned by a random whole number of degrees, from -30 to 29.
  static host::Vec2 Scatter(const host::Vec2& InDirection);

 private:
  void UnitUpdate(float InDeltaTime) override;
  void AttributesOnEventOnPreAttributeChange(AttributeModifier& InModifier) override;
  void AttributesOnEventOnAttributeChange(const Attribute& InChangedAttrib,
                                          const AttributeModifier& InModifier) override;

  void Aim(float InDeltaTime);
  void BringAreasAlong();
  void ToggleUI(bool bShown);

  bool bRevivalAllowed = false;
};
