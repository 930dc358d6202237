/*
 * Adds a hit flash to the model's begin and end, and gives the unit's object up when the death
 * animation reports its end.
 */
#include "combat/visuals/boss_unit_visual.h"

#include "combat/units/unit.h"
#include "combat/visuals/blink_on_damage.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"

void BossUnitVisual::Describe(host::Fields& InFields) {
  UnitVisualWithMultipleMuzzles::Describe(InFields);
  InFields("Blink", Blink);
  // Registered by name so that the animation can reach it; the string must match the one used
  // there.
  InFields.Method("OnDeathComplete", [this] { OnDeathComplete(); });
}

void BossUnitVisual::BeginPlay(Unit& InUnit) {
  UnitVisualWithMultipleMuzzles::BeginPlay(InUnit);
  if (Blink) Blink->BeginPlay(InUnit);
}

void BossUnitVisual::EndPlay() {
  UnitVisualWithMultipleMuzzles::EndPlay();
  if (Blink) Blink->EndPlay();
}

void BossUnitVisual::OnDeathComplete() {
  // The unit's own object goes, not just this model.
  if (MyUnit) ExtensionMethods::CustomDestroy(MyUnit->Object());
}
