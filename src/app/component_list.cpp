/*
 * Gathers the component types of every module below into one registry, which main hands to the
 * host at start. Each module registers its own types.
 */
#include "app/component_list.h"

#include "abilities/components.h"
#include "combat/components.h"
#include "framework/components.h"
#include "shell/components.h"
#include "ui/components.h"
#include "weapons/components.h"

host::ComponentTypes AllComponents() {
  host::ComponentTypes types;
  RegisterFrameworkComponents(types);
  RegisterShellComponents(types);
  RegisterAbilitiesComponents(types);
  RegisterCombatComponents(types);
  RegisterWeaponsComponents(types);
  RegisterUIComponents(types);
  return types;
}
