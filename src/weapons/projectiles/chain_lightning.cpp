/*
 * BeginPlay sets the charges and starts the first hop; when a hop's tween completes, it strikes
 * and calls Charge for the next. This goes on until the charges run out and EndPlay removes the
 * object. The tracker has to be started before InitForLevel, because Charge may ask it for a unit
 * at once.
 */
#include "weapons/projectiles/chain_lightning.h"

#include "abilities/triggers/trigger_2d_units_tracker.h"
#include "abilities/unit_set.h"
#include "combat/units/unit.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "shell/quax_statics.h"

void ChainLightning::Describe(host::Fields& InFields) {
  CombatBPBase::Describe(InFields);
  InFields("DefaultCharges", DefaultCharges);
  InFields("MaxCharges", MaxCharges);
  InFields("ChargesPerLevel", ChargesPerLevel);
  InFields("MoveSpeed", MoveSpeed);
  InFields("BaseMF", BaseMF);
}

void ChainLightning::OnCreate() { UTracker = RequirePart<Trigger2DUnitsTracker>(); }

void ChainLightning::BeginPlay(Unit* InInstigator) {
  MyUnit = InInstigator;
  host::KillTweens(Object());
  if (UTracker) UTracker->BeginPlay();
  InitForLevel(GetAbilityLevel());
}

void ChainLightning::EndPlay() {
  if (UTracker) UTracker->EndPlay();
  ExtensionMethods::CustomDestroy(Object());
}

void ChainLightning::InitForLevel(int InLevel) {
  // With the default fields, level 2 gives 3 + 2 * 2 = 7 charges, and level 4 gives 11, cut to 10.
  ChargesLeft = glm::clamp(DefaultCharges + InLevel * ChargesPerLevel, DefaultCharges, MaxCharges);
  Charge(MyUnit ? MyUnit->NearestEnemy.Get() : nullptr);
}

void ChainLightning::Charge(Unit* InAim) {
  if (!InAim && UTracker) InAim = UTracker->GetNearestUnit(Object().Position());
  if (ChargesLeft <= 0) return EndPlay();
  --ChargesLeft;
  // A miss costs a charge too, which is what ends this recursion when nobody is near.
  if (!InAim) return Charge(nullptr);

  host::TweenPosition(Object(), InAim->Position(), MoveSpeed)
      .Eased(host::Ease::Linear)
      .OnComplete([this, aim = UnitLife(*InAim)] {
        // Strikes before looking for the next aim, so the search follows the strike's outcome.
        Strike(aim.Get());
        Charge(nullptr);
      });
}

void ChainLightning::Strike(Unit* InAim) {
  if (!InAim || !InAim->Alive) return;
  QUAXStatics::PlayInGameSound("Zap", Object().Position(), true);
  InAim->Attributes->ApplyAttributeModifier(AttributeModifiersStatics::Combined(BaseMF, DrawDamageModifiers()));
}
