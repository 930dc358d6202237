/*
 * Turns a table row into a new object of the class its ImplementationUID selects, and hands sole
 * ownership to the caller. The constructors copy the row, so the ability does not depend on the
 * table afterwards.
 */
#include "abilities/abilities_factory.h"

#include "abilities/ability_kinds.h"
#include "host/core/log.h"
#include "host/core/names.h"

std::unique_ptr<Ability> AbilitiesFactory::GetImplementation(const AbilityData* InData) {
  if (!InData) {
    host::LogError("GetImplementation -> AbilityData parameter is null!");
    return nullptr;
  }

  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new kind. A value without a case falls through to the error below.
  switch (InData->ImplementationUID) {
    case EAbilityImpl::BASE:
      return std::make_unique<Ability>(*InData);
    case EAbilityImpl::ENEMY_REQUIRED:
      return std::make_unique<Ability_EnemyRequred>(*InData);
    case EAbilityImpl::GUN:
      return std::make_unique<Ability_Gun>(*InData);
    case EAbilityImpl::MOVE_REQUIRED:
      return std::make_unique<Ability_MoveRequired>(*InData);
    case EAbilityImpl::RANGE_AND_ENEMY_REQUIRED:
      return std::make_unique<Ability_EnemyAndRangeRequired>(*InData);
    case EAbilityImpl::MOVE_DISTANCE_REQUIRED:
      return std::make_unique<Ability_MoveDistanceRequired>(*InData);
    case EAbilityImpl::LUCK:
      return std::make_unique<Ability_Luck>(*InData);
  }
  host::LogError("Unable to get ability implementation! {}", host::NameOf(InData->ImplementationUID));
  return nullptr;
}
