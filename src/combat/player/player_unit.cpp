/*
 * Adds to Unit what the hero needs: aim, armour, revival and the objects that follow it. Each
 * update runs the base first, then turns towards Movement->AimAt and moves the areas along. Health
 * changes pass through two handlers, one that edits the modifier beforehand and one that reacts to
 * the new value. bRevivalAllowed links them: AllowRevival opens it for a dead hero, and the first
 * health change that finds the hero alive closes it.
 */
#include "combat/player/player_unit.h"

#include "combat/player/player_markers.h"
#include "combat/player/player_perception.h"
#include "combat/units/unit_range_indication.h"
#include "combat/visuals/player_unit_visual.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/core/random.h"

void PlayerUnit::Describe(host::Fields& InFields) {
  Unit::Describe(InFields);
  InFields("m_RangeIndication", m_RangeIndication);
  InFields("MyPickupCollider", MyPickupCollider);
  InFields("MyPerception", MyPerception);
  InFields("PerceptionFollowOffset", PerceptionFollowOffset);
  InFields("EnvBuildTrigger", EnvBuildTrigger);
  InFields("UI", UI);
}

void PlayerUnit::BeginPlay(const UnitData& InData) {
  bRevivalAllowed = false;
  Unit::BeginPlay(InData);
  FeedAttribute(Attribute::EType::PICKUP_RADIUS);
  // The areas must be in place before the perception starts its search.
  BringAreasAlong();
  if (MyPerception) MyPerception->BeginPlay(*this);
  ToggleUI(true);
  Object().SetActive(true);
  if (m_RangeIndication) m_RangeIndication->BeginPlay(*this);
}

void PlayerUnit::EndPlay() {
  Unit::EndPlay();
  if (MyPerception) MyPerception->EndPlay();
  ToggleUI(false);
  Object().SetPosition(host::Vec3(0));
  if (RotatedTransform) RotatedTransform->SetLocalEuler({0, 0, 145});
}

void PlayerUnit::Revive() {
  Object().SetActive(true);
  if (auto* visual = dynamic_cast<PlayerUnitVisual*>(Visual.Get())) visual->Revive();
  // Undoes the Stop from OnDead.
  Movement->Restart();
}

void PlayerUnit::DisableAllExposiveParts() {
  if (auto* visual = dynamic_cast<PlayerUnitVisual*>(Visual.Get())) visual->DisableAllExposiveParts();
  Object().SetActive(false);
}

void PlayerUnit::OnCombatOver(CombatResultData::EResult InResult) {
  Movement->Stop();
  Object().SetActive(false);
}

void PlayerUnit::OnDead() {
  // The object stays active, unlike in OnCombatOver, because the hero may yet be revived.
  Movement->Stop();
  if (Visual) Visual->HandleDeath();
}

void PlayerUnit::ToggleRangeIndication(bool bOn) {
  if (m_RangeIndication) m_RangeIndication->Object().SetActive(bOn);
}

void PlayerUnit::SetPickupRadius(float InRadius) {
  if (MyPickupCollider) MyPickupCollider->Radius = InRadius;
}

host::Vec3 PlayerUnit::PointAhead(float InDistance) const {
  // MoveInput is expected to have length 1 or 0: the heading is multiplied by InDistance, so a
  // shorter input would bring the point closer.
  const host::Vec2 heading = host::IsZero(Movement->MoveInput) ? host::Random::Get().Direction() : Movement->MoveInput;
  return Position() + host::OnGround(Scatter(heading) * InDistance);
}

host::Vec2 PlayerUnit::Scatter(const host::Vec2& InDirection) {
  return ExtensionMethods::Rotate(InDirection, static_cast<float>(host::Random::Get().Int(-30, 30)));
}

void PlayerUnit::UnitUpdate(float InDeltaTime) {
  Unit::UnitUpdate(InDeltaTime);
  Aim(InDeltaTime);
  BringAreasAlong();
}

void PlayerUnit::Aim(float InDeltaTime) {
  if (!RotatedTransform || host::IsZero(Movement->AimAt)) return;
  RotatedTransform->SetForward(TurnTowards(RotatedTransform->Forward(), Movement->AimAt, InDeltaTime));

  // Only the turn about its own y axis stays.
  const host::Vec3 localForward = RotatedTransform->LocalRotation() * host::Vec3(0, 0, 1);
  // A local forward of (1, 0, 1) gives atan2(1, 1), so 45 degrees about y; any tilt in its y part
  // is dropped.
  RotatedTransform->SetLocalEuler({0, glm::degrees(std::atan2(localForward.x, localForward.z)), 0});
}

void PlayerUnit::BringAreasAlong() {
  const host::Vec3 position = Position();
  if (MyPickupCollider) MyPickupCollider->Object().SetPosition(position);
  if (MyPerception) MyPerception->Object().SetPosition(position + PerceptionFollowOffset);
  if (EnvBuildTrigger) EnvBuildTrigger->Object().SetPosition(position);
}

void PlayerUnit::ToggleUI(bool bShown) {
  if (UI) UI->SetActive(bShown);
}

void PlayerUnit::AttributesOnEventOnPreAttributeChange(AttributeModifier& InModifier) {
  if (InModifier.AffectedAttribute != Attribute::EType::HEALTH) return;

  const bool bHurts = InModifier.Value < 0;
  // A dead hero takes no damage even while revival is allowed, and can be healed only then. A
  // blocked change becomes 0.
  if (!Alive && (bHurts || !bRevivalAllowed)) {
    InModifier = AttributeModifier::AddHealth(0);
  } else if (bHurts) {
    // With armour 0.25 a hit of -20 becomes -15. Armour of 1 or more brings it to 0, and the max
    // keeps the hit from turning into a heal.
    InModifier.Value *= std::max(0.f, 1 - Attributes->GetAttributeValue(Attribute::EType::ARMOR));
  }
}

void PlayerUnit::AttributesOnEventOnAttributeChange(const Attribute& InChangedAttrib,
                                                    const AttributeModifier& InModifier) {
  Unit::AttributesOnEventOnAttributeChange(InChangedAttrib, InModifier);
  if (InChangedAttrib.UID == Attribute::EType::HEALTH) {
    if (Alive) bRevivalAllowed = false;
    // The bar shows only while health differs from its maximum.
    ToggleUI(InChangedAttrib.CurrentValue != InChangedAttrib.MaxValue);
  } else if (InChangedAttrib.UID == Attribute::EType::PICKUP_RADIUS) {
    SetPickupRadius(InChangedAttrib.CurrentValue);
  }
}
