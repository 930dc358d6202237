/*
 * Runs one use of a pooled unit at a time, from `BeginPlay` to `EndPlay`. Attribute changes come
 * in as events and go out as movement speed, damage numbers and the death event. The model is
 * loaded in the background and kept between uses, so that a unit begun again as the same kind has
 * it at once. `Visual` may thus be null at any point of a unit's life, and its users here check
 * for that.
 */
#include "combat/units/unit.h"

#include "combat/units/unit_data.h"
#include "combat/visuals/unit_visual.h"
#include "framework/core/extension_methods.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/physics/collider.h"
#include "host/scene/assets.h"
#include "shell/quax_statics.h"

namespace {

/// The unit cannot work without it, so one that the template lacks is added.
template <class T>
T* Require(host::SceneObject& InObject) {
  // Falls back to a component with default values after logging, so the references that `OnCreate`
  // fills can be used without null checks.
  if (T* component = InObject.GetComponent<T>()) return component;
  host::LogError("{} lacks a {}", InObject.Path(), host::TypeName<T>);
  return &InObject.AddComponent<T>();
}

}  // namespace

Unit* Unit::Of(const host::Collider& InCollider) { return InCollider.Object().GetComponent<Unit>(); }

// `VisualParent` is required because the turning code uses it unchecked. `RotatedTransform` may be
// left out, since `OnCreate` fills it in.
void Unit::Describe(host::Fields& InFields) {
  InFields.Required("VisualParent", VisualParent);
  InFields("RotatedTransform", RotatedTransform);
  InFields("RotationSpeed", RotationSpeed);
}

void Unit::OnCreate() {
  Attributes = Require<AttributeSet>(Object());
  Movement = Require<Movement2D>(Object());
  States = Require<UnitStates>(Object());
  if (!RotatedTransform) RotatedTransform = VisualParent;
  // No updates until `BeginPlay`: a unit waiting in the pool has nothing to turn.
  SetEnabled(false);
}

void Unit::BeginPlay(const UnitData& InData) {
  Life.Renew();
  ++Uses;
  bLookAtEnemy = false;
  SetEnabled(true);
  ID = InData.UID;
  Attributes->Init(InData.Attributes);
  // Subscribed only after `Init`, so filling in the starting values cannot be taken for damage or
  // death. The price is that the handler has missed the speed, which is therefore fed to it by
  // hand on the next line.
  ToggleSubsToAttributes(true);
  FeedAttribute(Attribute::EType::SPEED);
  Movement->BeginPlay();
  States->BeginPlay();
  Alive = true;
  // Comes last, because a kept model begins inside this call and finds the attributes, movement
  // and states ready.
  RefreshVisualRoutine(InData);
}

void Unit::EndPlay() {
  // Leaving physics calls whoever had the unit in their area. By then it is no longer alive and hears of no change.
  Life.Cancel();
  Alive = false;
  ToggleSubsToAttributes(false);
  SetEnabled(false);
  States->EndPlay();
  if (Visual) Visual->EndPlay();
  Movement->EndPlay();
}

DamageModifiers Unit::GetDamageAttributeModifiers() const {
  using enum Attribute::EType;
  constexpr auto Multiply = AttributeModifier::EModifierType::MULTIPLY;
  constexpr float CritFactor = 2;

  DamageModifiers modifiers;
  // A chance of 0.25 crits on about a quarter of the calls. The comparison is strict, so a chance
  // of 0 never does.
  if (Attributes->GetAttributeValue(CRIT_CHANCE) > host::Random::Get().Float()) {
    modifiers.Add({HEALTH, Multiply, CritFactor, AttributeModifier::EPayloadFlags::CRIT});
  }
  // A factor of 1 would change nothing and is left out. A critical hit with a factor of 1.5 gives
  // two separate entries, 2 and 1.5, and only the first carries the CRIT flag.
  if (const float factor = Attributes->GetAttributeValue(DAMAGE_MULTIPLIER); factor != 1)
    modifiers.Add({HEALTH, Multiply, factor});
  return modifiers;
}

host::Vec2 Unit::VisualFrontDirection() const { return VisualParent->Up(); }

void Unit::UnitUpdate(float InDeltaTime) {
  const host::Vec2 look = Movement->LookAt;
  if (host::IsZero(look)) return;

  // Most of a crowd faces its way already, and a turn would move its whole model for nothing.
  constexpr float Settled = 1e-3f;
  const host::Vec3 facing = VisualParent->Up();
  // Squared lengths are compared to spare a root. For a `LookAt` of length 1 the threshold is
  // about 0.06 degrees.
  if (host::SqrLength(host::OnGround(look) - facing) > Settled * Settled)
    VisualParent->SetUp(TurnTowards(facing, look, InDeltaTime));
}

host::Vec3 Unit::TurnTowards(const host::Vec3& InFacing, const host::Vec2& InDirection, float InDeltaTime) const {
  // Straight behind, the blend would only shorten the facing and never turn it.
  const bool bBehind = glm::dot(InFacing, host::OnGround(InDirection)) < -0.9999f;
  // Aims a quarter turn to the left of the wanted direction: for (0, 1) the goal is (-1, 0). Once
  // the facing has left the exact opposite, later frames blend towards the real direction.
  const host::Vec2 goal = bBehind ? host::Vec2(-InDirection.y, InDirection.x) : InDirection;
  // At a speed of 10 and a frame of 0.02 s the share is 0.2, so a facing of (1, 0) with a goal of
  // (0, 1) becomes (0.8, 0.2), a turn of about 14 degrees. The steps shrink as the goal comes
  // nearer.
  return host::Lerp(InFacing, host::OnGround(goal), RotationSpeed * InDeltaTime);
}

// The handlers are virtual, so an override in a derived class receives these events without
// subscribing itself.
void Unit::ToggleSubsToAttributes(bool bSubs) {
  Attributes->EventOnPreAttributeChange.Toggle(bSubs, this, &Unit::AttributesOnEventOnPreAttributeChange);
  Attributes->EventOnAttributeChange.Toggle(bSubs, this, &Unit::AttributesOnEventOnAttributeChange);
}

void Unit::FeedAttribute(Attribute::EType InType) {
  // Calls the handler directly instead of raising the event, so other listeners hear nothing. The
  // empty modifier stands for no change.
  AttributesOnEventOnAttributeChange(Attributes->GetAttribute(InType), {});
}

void Unit::AttributesOnEventOnAttributeChange(const Attribute& InChangedAttrib, const AttributeModifier& InModifier) {
  if (InChangedAttrib.UID == Attribute::EType::SPEED) {
    Movement->Speed = InChangedAttrib.CurrentValue;
    if (Visual) Visual->UpdateSpeed(InChangedAttrib.CurrentValue);
  } else if (InChangedAttrib.UID == Attribute::EType::HEALTH) {
    if (InModifier.Value < 0) QUAXStatics::PlayHPChangeIndication(Position(), InModifier);
    // `Alive` is settled before the event goes out, so listeners already see a dead unit. A heal
    // that lifts health above 0 sets it back to true.
    Alive = InChangedAttrib.CurrentValue > 0;
    if (!Alive) EventOnUnitDead.Raise(*this);
  }
}

void Unit::RefreshVisualRoutine(const UnitData& InData) {
  if (Visual && Visual->CurrentID == InData.UID) return Visual->BeginPlay(*this);
  DropVisual();  // Another kind's model must not stand in while the right one loads.
  UpdateVisual(InData.UID);
}

// The id is taken by value because the coroutine outlives the call, and a reference into the
// caller's data might not.
host::Task Unit::UpdateVisual(std::string InVisualID) {
  // The load hangs on its own token and not on the unit's life: ending the unit lets it finish,
  // while a newer request takes its place.
  host::SceneObject* object =
      co_await host::Instantiate(QUAXStatics::UnitVisualAddressablePath(InVisualID), nullptr, VisualLoad.Renew());
  if (!object) co_return;

  if (UnitVisual* visual = object->GetComponent<UnitVisual>()) {
    SetNewVisual(*visual);
  } else {
    host::LogError("Unable to find UnitVisual component!");
    // Nothing else refers to the new object, so it would stay in the scene if it were not given up
    // here.
    ExtensionMethods::CustomDestroy(object);
  }
}

void Unit::SetNewVisual(UnitVisual& InNewUnitVisual) {
  DropVisual();
  Visual = &InNewUnitVisual;
  Visual->Object().SetParent(VisualParent, host::EKeep::Local);
  Visual->BeginPlay(*this);
  if (LifeToken().IsCancelled()) Visual->EndPlay();  // Ended during the load: it is kept for the next use.
}

// A model may be ended twice, first by the unit's `EndPlay` and then here when the unit returns as
// another kind. `UnitVisual::EndPlay` has to bear that.
void Unit::DropVisual() {
  if (!Visual) return;
  Visual->EndPlay();
  Visual->Object().SetActive(false);
  ExtensionMethods::CustomDestroy(Visual->Object());
  Visual = nullptr;
}
