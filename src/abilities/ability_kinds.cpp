/*
 * Gives each special kind of ability its condition and what it does when attached. The enemy kinds
 * build on one another: a living enemy, then its range, then the gun's model and muzzle flash. The
 * movement kinds read the owner's input, and one of them also adds up the path between ticks. The
 * owner comes from the base OnAdd, so the overrides call that first.
 */
#include "abilities/ability_kinds.h"

#include <limits>

#include "abilities/combat_ability_system.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/visuals/player_unit_visual.h"
#include "shell/constants.h"
#include "shell/the_game_mode.h"

namespace {

/// What a weapon does to the hero who mounts it.
struct GunTraits {
  bool bAims = false;
  bool bFlashes = false;
  /// The levels from this one on keep the model that is mounted.
  int ModelCount = std::numeric_limits<int>::max();
};

GunTraits TraitsOf(std::string_view InUID) {
  if (InUID == Constants::Weapon::GUN) return {.bAims = true, .bFlashes = true, .ModelCount = 5};
  // Levels count from 0, so a ModelCount of 5 mounts models for levels 0 to 4, and level 5 keeps
  // the one already there.
  if (InUID == "AB_LASER" || InUID == "AB_GRENADE") return {.bAims = true, .ModelCount = 5};
  if (InUID == "AB_MELEE") return {.ModelCount = 6};
  return {};
}

}  // namespace

bool Ability_EnemyRequred::AreActivationConditionsMet() {
  return MyOwner && MyOwner->NearestEnemy && MyOwner->NearestEnemy->Alive;
}

void Ability_EnemyAndRangeRequired::OnAdd(Unit& InUnit) {
  Ability_EnemyRequred::OnAdd(InUnit);
  if (auto* player = dynamic_cast<PlayerUnit*>(&InUnit)) player->ToggleRangeIndication(true);
}

bool Ability_EnemyAndRangeRequired::AreActivationConditionsMet() {
  // Besides narrowing the condition, this guards the lines below, which use the owner and its
  // enemy without a check.
  if (!Ability_EnemyRequred::AreActivationConditionsMet()) return false;
  const float range = MyOwner->Attributes->GetAttributeValue(Attribute::EType::RANGE);
  // Compares squares to spare the root, and the edge counts as inside: an offset of (3, 4) gives
  // 25, which passes at a range of 5.
  return host::SqrLength(MyOwner->NearestEnemy->Position() - MyOwner->Position()) <= range * range;
}

bool Ability_Gun::MountsModel(std::string_view InUID, int InLevel) { return InLevel < TraitsOf(InUID).ModelCount; }

void Ability_Gun::OnAdd(Unit& InUnit) {
  Ability_EnemyAndRangeRequired::OnAdd(InUnit);
  const GunTraits traits = TraitsOf(UID());
  bPlayMuzzleAnimation = traits.bFlashes;
  // Only switched on here, so a weapon that does not aim leaves the unit as another weapon set it.
  if (traits.bAims) InUnit.bLookAtEnemy = true;

  auto* visual = dynamic_cast<PlayerUnitVisual*>(InUnit.Visual.Get());
  if (!visual || !MountsModel(UID(), Level())) return;
  InUnit.EnableCockpitRotation();
  visual->EquipGun(UID(), Level());
}

bool Ability_Gun::Activate(EffectsController& InEffects) {
  const bool bFired = Ability_EnemyAndRangeRequired::Activate(InEffects);
  if (bFired && bPlayMuzzleAnimation && MyOwner && MyOwner->Visual) MyOwner->Visual->PlayMuzzleFlash(UID());
  return bFired;
}

bool Ability_MoveRequired::IsOwnerSteered() const {
  // An input shorter than 1e-5 counts as none: the threshold is that length squared, in single precision.
  constexpr float NoInput = 1e-5f * 1e-5f;
  return MyOwner && host::SqrLength(MyOwner->Movement->MoveInput) >= NoInput;
}

void Ability_MoveDistanceRequired::OnAdd(Unit& InUnit) {
  Ability_MoveRequired::OnAdd(InUnit);
  // Without this start, the first steered tick would count the whole way from (0, 0).
  prevPosition = InUnit.Position();
}

void Ability_MoveDistanceRequired::Tick(float InStep) {
  Ability_MoveRequired::Tick(InStep);
  if (!IsOwnerSteered()) return;
  const host::Vec2 position = MyOwner->Position();
  moveDistance += glm::distance(prevPosition, position);
  prevPosition = position;
}

bool Ability_MoveDistanceRequired::AreActivationConditionsMet() {
  // A check that succeeds also spends the distance, so asking has a side effect: at 1.75 it
  // returns true and restarts from 0, dropping the extra 0.25.
  if (moveDistance < minTraveledDistanceRequired) return false;
  moveDistance = 0;
  return true;
}

void Ability_Luck::OnAdd(Unit& InUnit) {
  Ability::OnAdd(InUnit);
  const CombatGameStateController* run = TheGameMode::Run();
  if (!run) return;
  const std::vector<AbilityUIDLevelpair> gift = run->PlayerCtr->GetAbilitiesToSelect(1, true, {"AB_LUCK"});
  // Runs inside the grant of this ability, whose own entry is already in AllAbilities by then.
  if (!gift.empty()) run->AbilitySystem->AddAbility(gift.front());
}
