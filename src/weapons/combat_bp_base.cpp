/*
 * Gives weapon objects what they need from their instigator: the ability's level, damage modifiers
 * and a muzzle, as well as the list of kept effects. Nearly all of it goes through MyUnit, so
 * BeginPlay must set that first.
 */
#include "weapons/combat_bp_base.h"

#include "abilities/combat_ability_system.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit.h"
#include "combat/visuals/unit_visual.h"
#include "host/core/fields.h"
#include "host/core/random.h"
#include "shell/the_game_mode.h"

void CombatBPBase::Describe(host::Fields& InFields) { InFields("RelatedAbilityID", RelatedAbilityID); }

void CombatBPBase::BeginPlay(Unit* InInstigator) { MyUnit = InInstigator; }

int CombatBPBase::GetAbilityLevel() const {
  // An empty ID, a missing unit or a missing ability system is logged and counts as level 0. That
  // differs from the -1 of an ability not owned.
  if (!RelatedAbilityID.empty() && MyUnit && MyUnit->AbilitySystem)
    return MyUnit->AbilitySystem->GetAbilityLevel(RelatedAbilityID);
  host::LogError("Unable to get ability level: {}  {}", RelatedAbilityID, Object().Name);
  return 0;
}

std::vector<host::SceneObject*> CombatBPBase::ObjectsKeptByPlayer() {
  const CombatGameStateController* run = TheGameMode::Run();
  // An empty list makes GetObjectIndex return 0 when there is no run.
  if (!run || !run->AbilitySystem) return {};
  return run->AbilitySystem->EffectsRelatedGameObjects();
}

host::Vec3 CombatBPBase::RandomPointAround(const host::Vec3& InCentre, const host::Vec2& InDistanceRange) {
  const float distance = host::Random::Get().Float(InDistanceRange.x, InDistanceRange.y);
  return InCentre + host::OnGround(host::Random::Get().Direction()) * distance;
}

DamageModifiers CombatBPBase::DrawDamageModifiers() const {
  return MyUnit ? MyUnit->GetDamageAttributeModifiers() : DamageModifiers();
}

host::SceneObject* CombatBPBase::GetMuzzle() const {
  return MyUnit && MyUnit->Visual ? MyUnit->Visual->GetMuzzlePoint(RelatedAbilityID) : nullptr;
}

bool CombatBPBase::MoveToMuzzle() {
  // Asked for once and kept, since a second call could hand out another muzzle.
  const host::SceneObject* muzzle = GetMuzzle();
  if (muzzle) Object().SetPosition(muzzle->Position());
  return muzzle != nullptr;
}
