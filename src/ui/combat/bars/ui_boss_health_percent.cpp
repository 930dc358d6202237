/*
 * Shows a boss's health as a slider and a whole percentage, driven by the change event of the
 * boss's attribute set. BeginPlay remembers the unit, subscribes, paints the present health and
 * then reveals the bar; EndPlay hides it and unsubscribes. The bar also stops listening by itself
 * once health reaches zero.
 */
#include "ui/combat/bars/ui_boss_health_percent.h"

#include <fmt/format.h>

#include <algorithm>

#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "combat/units/unit.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/scene/scene_object.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"

void UIBossHealthPercent::Describe(host::Fields& InFields) {
  InFields.Required("Slider", Slider);
  InFields.Required("PercentLabel", PercentLabel);
}

void UIBossHealthPercent::BeginPlay(Unit& InBossUnit) {
  UIShowHideElement* element = FindElement();
  if (!element) return;
  // The unit must be stored before subscribing, because ToggleSubToBossHealth returns at once
  // without one.
  MyBossUnit = &InBossUnit;
  ToggleSubToBossHealth(true);
  // The event reports changes, so the starting health is pushed through the same handler by hand,
  // before the bar becomes visible.
  BossOnEventOnAttributeChange(InBossUnit.Attributes->GetAttribute(Attribute::EType::HEALTH), {});
  element->Show(false);
}

void UIBossHealthPercent::EndPlay() {
  if (UIShowHideElement* element = FindElement()) element->Hide(false);
  ToggleSubToBossHealth(false);
}

UIShowHideElement* UIBossHealthPercent::FindElement() const {
  auto* element = Object().GetComponent<UIShowHideElement>();
  if (!element) host::LogError("Unable to fins UIShowHideElement Component for Boss Health Percent!");
  return element;
}

void UIBossHealthPercent::ToggleSubToBossHealth(bool bSubs) {
  // The screen ends this bar along with the run even if no boss appeared, and then there is no
  // unit to unsubscribe from.
  if (!MyBossUnit) return;
  MyBossUnit->Attributes->EventOnAttributeChange.Toggle(bSubs, this,
                                                        &UIBossHealthPercent::BossOnEventOnAttributeChange);
  host::LogWarning("{} to Boss Health", bSubs ? "SUBS" : "UNSUBS");
}

void UIBossHealthPercent::BossOnEventOnAttributeChange(const Attribute& InAttribute,
                                                       const AttributeModifier& InModifier) {
  // The event covers the whole attribute set, so changes to other attributes are dropped here.
  if (InAttribute.UID != Attribute::EType::HEALTH) return;
  // Health of 30 out of 120 gives 0.25 and "25%". A maximum of 0 gives 0 instead of a division by
  // zero. The label is clamped to 0 to 100, while the slider gets the ratio as it is.
  const float ratio = InAttribute.MaxValue > 0 ? InAttribute.CurrentValue / InAttribute.MaxValue : 0;
  Slider->SetValue(ratio);
  PercentLabel->SetText(fmt::format("{}%", std::clamp(host::RoundToInt(ratio * 100), 0, 100)));
  if (InAttribute.CurrentValue <= 0) ToggleSubToBossHealth(false);
}
