/*
 * Uses one text over and over as a number that punches and drifts. Show first kills the tweens of
 * the last use and resets scale and position, so that a new number does not start from a
 * half-finished state.
 */
#include "ui/combat/ui_unit_hp_change_indication.h"

#include "abilities/attributes/attribute_modifier.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/scene/scene_object.h"
#include "host/widgets/text.h"

void UIUnitHPChangeIndication::Describe(host::Fields& InFields) {
  InFields.Required("MyText", MyText);
  InFields("PunchScale", PunchScale);
  InFields("PunchDuration", PunchDuration);
  InFields("MoveAnimation", MoveAnimation);
  InFields("MoveDuration", MoveDuration);
  InFields("Colors", Colors);
}

// The drift moves the text itself, so its starting place has to be remembered before the first
// Show.
void UIUnitHPChangeIndication::OnCreate() { InitialLocalPos = MyText->Object().LocalPosition(); }

void UIUnitHPChangeIndication::Show(const AttributeModifier& InModifier) {
  StopTweens();
  host::SceneObject& text = MyText->Object();
  text.SetLocalScale(1);
  text.SetLocalPosition(InitialLocalPos);
  // A critical change of -12.4 takes colour 2 and reads 12, without a sign. A change of 0 is not a
  // heal and takes a hit colour.
  MyText->Color = ExtensionMethods::GetSafe(Colors, InModifier.Value > 0                          ? 0
                                                    : AttributeModifiersStatics::Crit(InModifier) ? 2
                                                                                                  : 1);
  MyText->SetText(std::to_string(host::RoundToInt(std::abs(InModifier.Value))));
  Punch = host::TweenPunchScale(text, PunchScale, PunchDuration, /*InVibrato=*/1);
  Drift = host::TweenLocalPosition(text, MoveAnimation, MoveDuration);
}

void UIUnitHPChangeIndication::StopTweens() {
  Punch.Kill();
  Drift.Kill();
}
