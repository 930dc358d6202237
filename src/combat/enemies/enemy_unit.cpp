/*
 * Gives a unit one of two attacks, chosen by its range attribute when play begins: shooting above
 * zero, biting otherwise. The controller triggers shots through RangedAttackRoutine, while bites
 * start on collision with the player.
 */
#include "combat/enemies/enemy_unit.h"

#include "combat/enemies/enemy_melee_attack.h"
#include "combat/enemies/enemy_range_attack.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/physics/collider.h"
#include "shell/constants.h"

void EnemyUnit::Describe(host::Fields& InFields) {
  Unit::Describe(InFields);
  InFields.Required("MeleeAttack", MeleeAttack);
  InFields.Required("RangeAttack", RangeAttack);
}

void EnemyUnit::BeginPlay(const UnitData& InData) {
  // Comes first, because InitAttackComponent reads the unit's attributes.
  Unit::BeginPlay(InData);
  InitAttackComponent();
}

void EnemyUnit::EndPlay() {
  Unit::EndPlay();
  MeleeAttack->EndPlay();
}

void EnemyUnit::InitAttackComponent() {
  using enum Attribute::EType;
  Range = Attributes->GetAttributeValue(RANGE);
  const float firerate = Attributes->GetAttributeValue(FIRERATE);

  // Both branches leave the other attack switched off, since the pooled object may have been the
  // other kind before. The bite area stays closed until contact.
  MeleeAttack->Object().SetActive(false);
  if (Range > 0) {
    RangeAttack->BeginPlay(*this, firerate, Attributes->GetAttributeValue(PROJECTILE));
  } else {
    RangeAttack->Object().SetActive(false);
    MeleeAttack->BeginPlay(*this, Attributes->GetAttributeValue(DAMAGE), firerate);
  }
}

void EnemyUnit::RangedAttackRoutine() {
  if (Range <= 0) return host::LogError("Range attack for non range unit? Are you sure?)");
  RangeAttack->Fire();
}

void EnemyUnit::OnCollisionEnter(host::Collider& InOther) {
  if (Range <= 0 && InOther.Object().Layer() == Constants::CollisionLayers::Player)
    MeleeAttack->Object().SetActive(true);
}
