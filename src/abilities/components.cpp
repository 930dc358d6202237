/*
 * Hands the host's registry the component classes as template arguments; a new component of this
 * module is registered by joining one of the two lists.
 */
#include "abilities/components.h"

#include "abilities/attributes/attribute_set.h"
#include "abilities/combat_ability_system.h"
#include "abilities/triggers/trigger_2d_attribute_modifier.h"
#include "abilities/triggers/trigger_2d_attribute_modifier_over_time.h"
#include "abilities/triggers/trigger_2d_units_tracker.h"
#include "host/scene/component_types.h"

void RegisterAbilitiesComponents(host::ComponentTypes& InTypes) {
  InTypes.Add<AttributeSet, CombatAbilitySystem>();
  InTypes.Add<Trigger2DAttributeModifier, Trigger2DAttributeModifierOverTime, Trigger2DUnitsTracker>();
}
