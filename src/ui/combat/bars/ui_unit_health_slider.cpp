/*
 * Mirrors a unit's health attribute in a slider and, if there is one, a number label. It
 * subscribes when created and unsubscribes when destroyed, so it keeps following while it is
 * merely hidden.
 */
#include "ui/combat/bars/ui_unit_health_slider.h"

#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "host/core/fields.h"
#include "host/core/text.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"

void UIUnitHealthSlider::Describe(host::Fields& InFields) {
  InFields("MyAttribSet", MyAttribSet);
  InFields.Required("MySlider", MySlider);
  InFields("CurrentHealthAmount", CurrentHealthAmount);
}

void UIUnitHealthSlider::OnCreate() {
  ToggleSubToAttributes(true);
  // A bar that was hidden until its unit began has missed the first report.
  if (MyAttribSet) MyAttribSetOnEventOnAttributeChange(MyAttribSet->GetAttribute(Attribute::EType::HEALTH), {});
}

void UIUnitHealthSlider::ToggleSubToAttributes(bool bSubs) {
  // The attribute set is an optional field; without it the bar stays as it was laid out.
  if (!MyAttribSet) return;
  MyAttribSet->EventOnAttributeChange.Toggle(bSubs, this, &UIUnitHealthSlider::MyAttribSetOnEventOnAttributeChange);
}

void UIUnitHealthSlider::MyAttribSetOnEventOnAttributeChange(const Attribute& InAttribute,
                                                             const AttributeModifier& InModifier) {
  if (InAttribute.UID != Attribute::EType::HEALTH) return;
  // Raw values go in with their own bounds, not a ratio: 20 in a range of 0 to 80 fills a quarter.
  // The bounds are set on each change, so a raised maximum shows at once.
  MySlider->SetMin(InAttribute.MinValue);
  MySlider->SetMax(InAttribute.MaxValue);
  MySlider->SetValue(InAttribute.CurrentValue);
  if (CurrentHealthAmount) CurrentHealthAmount->SetText(host::FormatFloat(InAttribute.CurrentValue));
}
