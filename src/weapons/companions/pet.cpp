/*
 * Each update picks one aim, either the unit that the tracker finds nearest or a place beside the
 * instigator, then tries a bite and takes a step towards it. BeginPlay first derives the speed,
 * the bite rate and that place from the level and the pet's index. A bite only loads and switches
 * on the damage trigger.
 */
#include "weapons/companions/pet.h"

#include <array>

#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "abilities/triggers/trigger_2d_units_tracker.h"
#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "host/animation/animator.h"
#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/physics/collider.h"

namespace {

/// The share of the remaining turn that it makes in a second.
constexpr float TurnSpeed = 10;

}  // namespace

void Pet::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("m_baseMoveSpeed", m_baseMoveSpeed);
  InFields("m_moveSpeedPerLevelStep", m_moveSpeedPerLevelStep);
  InFields("m_baseFireRate", m_baseFireRate);
  InFields("m_fireRatePerLevelStep", m_fireRatePerLevelStep);
  InFields.Required("m_animController", m_animController);
  InFields.Required("m_DamageTrigger", m_DamageTrigger);
  InFields.Required("m_unitTracker", m_unitTracker);
}

// Keeps the reach squared, to be compared with a squared distance: a radius of 2 gives 4. With no
// circle on the trigger, the field keeps its default.
void Pet::OnCreate() {
  if (const auto* reach = m_DamageTrigger->Object().GetComponent<host::CircleCollider>()) {
    m_sqrDamageRadius = reach->Radius * reach->Radius;
  }
}

void Pet::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  m_unitTracker->BeginPlay();
  const int level = GetAbilityLevel();
  // With the default fields, level 4 gives 0.2 + 0.2 * 4 = 1 bite a second and a speed of 1 + 0.25
  // * 4 = 2, which also doubles the animation multiplier.
  m_currentFirerate = m_baseFireRate + m_fireRatePerLevelStep * level;
  m_moveSpeed = m_baseMoveSpeed + m_moveSpeedPerLevelStep * level;
  m_animController->SetFloat("MoveAnimMultiplier", m_moveSpeed / m_baseMoveSpeed);
  ToggleCancelationToken(true);
  m_unitFollowOffset = GetFollowOffsetByIndex(GetObjectIndex<Pet>());
  if (MyUnit) Object().SetPosition(MyUnit->Position() + m_unitFollowOffset);
}

host::Vec3 Pet::GetFollowOffsetByIndex(int a_index) {
  static constexpr std::array<host::Vec2, 4> places{{{-2, -2}, {2, 2}, {2, -2}, {-2, 2}}};
  return host::OnGround(ExtensionMethods::GetSafe(places, a_index));
}

void Pet::OnUpdate(float InDeltaTime) {
  if (m_attackDelayRemained > 0) m_attackDelayRemained -= InDeltaTime;
  if (!MyUnit) return;

  const host::Vec3 position = Object().Position();
  const Unit* target = m_unitTracker->GetNearestUnit(position);
  const host::Vec3 aim = target ? target->Position() : MyUnit->Position() + m_unitFollowOffset;
  // The distance is taken before this update's step. On the way back to the instigator there is no
  // target, so no bite is tried.
  if (target) AttackRoutine(host::SqrLength(aim - position));
  m_animController->SetInteger("State", MoveRoutine(position, aim) ? 1 : 0);
}

void Pet::AttackRoutine(float a_sqrDistanceToEnemy) {
  if (m_attackDelayRemained > 0 || a_sqrDistanceToEnemy > m_sqrDamageRadius) return;
  Fire();
  // Turns the rate into a wait: 0.2 bites a second makes 5 seconds.
  m_attackDelayRemained = 1 / m_currentFirerate;
}

bool Pet::MoveRoutine(const host::Vec3& a_myPos, const host::Vec3& a_aimPos) {
  const float deltaTime = host::Clock::Get().Delta();
  const float stride = deltaTime * m_moveSpeed;
  const host::Vec3 direction = host::Normalized(a_aimPos - a_myPos);
  // Within one stride it lands exactly on the aim, so it can't overshoot and swing back. That also
  // lets the return value become false on arrival.
  const host::Vec3 position = glm::distance(a_myPos, a_aimPos) <= stride ? a_aimPos : a_myPos + direction * stride;
  Object().SetPosition(position);
  Object().SetUp(host::Lerp(Object().Up(), host::OnGround(direction), deltaTime * TurnSpeed));
  return position != a_myPos;
}

void Pet::Fire() {
  // The damage is formed before the trigger goes active, so that the bite doesn't start with the
  // previous one's values.
  FormDamage(m_DamageTrigger);
  m_DamageTrigger->Object().SetActive(true);
  m_animController->SetTrigger("Attack");
}

void Pet::ToggleCancelationToken(bool bOn) {
  CTokenSource.Cancel();
  if (bOn) CTokenSource.Renew();
}
