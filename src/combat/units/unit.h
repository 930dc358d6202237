#pragma once

#include <string>

#include "abilities/attributes/attribute_set.h"
#include "combat/units/movement_2d.h"
#include "combat/units/unit_states.h"
#include "host/scene/scene_object.h"

class CombatAbilitySystem;
class UnitVisual;
struct UnitData;

/// One machine on the battlefield. Its attributes give it speed and life; its side's controller gives it a mind.
class Unit : public host::Behaviour {
 public:
  /// Holds the visual, and turns towards `Movement2D::LookAt`.
  host::Ref<host::SceneObject> VisualParent;
  /// Turns towards `Movement2D::AimAt`: `VisualParent`, unless the template or the visual names a cockpit.
  host::Ref<host::SceneObject> RotatedTransform;
  /// The share of the remaining turn that is made in a second.
  float RotationSpeed = 10;

  /// Raised by every change that leaves health at 0 or below.
  host::Event<Unit&> EventOnUnitDead;

  std::string ID;
  bool Alive = false;
  /// Whether the player's controller aims it at its nearest enemy.
  bool bLookAtEnemy = false;
  host::Ref<Unit> NearestEnemy;
  host::Vec2 NearestEnemyDirection{0};
  host::Ref<CombatAbilitySystem> AbilitySystem;
  /// Null while it loads.
  host::Ref<UnitVisual> Visual;

  /// On the unit's own object, from its creation on.
  host::Ref<AttributeSet> Attributes;
  host::Ref<Movement2D> Movement;
  host::Ref<UnitStates> States;

  /// The unit on a collider's object, or null.
  static Unit* Of(const host::Collider& InCollider);

  void Describe(host::Fields& InFields) override;

  virtual void BeginPlay(const UnitData& InData);
  virtual void EndPlay();

  /// Each call draws for a critical hit anew.
  virtual DamageModifiers GetDamageAttributeModifiers() const;

  host::Vec3 Position() const { return Object().Position(); }
  host::Vec2 VisualFrontDirection() const;
  /// Cancelled when the unit is ended, so that nothing reaches into a pooled unit's next use.
  host::CancelToken LifeToken() const { return Life.Token(); }
  /// Grows each time the unit is begun, so one use of a pooled unit can be told from the next.
  int UseCount() const { return Uses; }
  void EnableCockpitRotation() {}

 protected:
  void OnCreate() override;

  virtual void UnitUpdate(float InDeltaTime);
  virtual void AttributesOnEventOnPreAttributeChange(AttributeModifier& InModifier) {}
  virtual void AttributesOnEventOnAttributeChange(const Attribute& InChangedAttrib,
                                                  const AttributeModifier& InModifier);

  /// Lets the change handler see an attribute's present value.
  void FeedAttribute(Attribute::EType InType);
  /// One frame's step from a facing towards a direction on the ground.
  host::Vec3 TurnTowards(const host::Vec3& InFacing, const host::Vec2& InDirection, float InDeltaTime) const;

 private:
  void OnUpdate(float InDeltaTime) final { UnitUpdate(InDeltaTime); }

  void ToggleSubsToAttributes(bool bSubs);
  void RefreshVisualRoutine(const UnitData& InData);
  host::Task UpdateVisual(std::string InVisualID);
  void SetNewVisual(UnitVisual& InNewUnitVisual);
  void DropVisual();

  host::CancelSource Life;
  host::CancelSource VisualLoad;
  int Uses = 0;
};
