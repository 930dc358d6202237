/*
 * Adds a colour to a model's meshes and fades it out again, either once for each hit or over and
 * over until `StopBlink`. A coroutine does the fading frame by frame, and each of the two sorts
 * has its own handle, so a hit can flash while the lasting blink runs. The meshes are gathered
 * anew at each `BeginPlay`.
 */
#include "combat/visuals/blink_on_damage.h"

#include <limits>

#include "combat/units/unit.h"
#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/render/mesh_renderer.h"

void BlinkOnDamage::Describe(host::Fields& InFields) {
  InFields("SMRenderer", SMRenderer);
  InFields("BlinkColor", BlinkColor);
  InFields("BlinkTime", BlinkTime);
}

void BlinkOnDamage::BeginPlay(Unit& InUnit) {
  if (!SMRenderer) return host::LogError("Unable to make BlinkOnDamage work!");
  const std::vector<host::MeshRenderer*> meshes = SMRenderer->Object().GetComponentsInChildren<host::MeshRenderer>();
  Meshes.assign(meshes.begin(), meshes.end());
  MyUnit = &InUnit;
  ToggleSubToAttributeChange(true);
}

void BlinkOnDamage::ToggleSubToAttributeChange(bool bSubs) {
  // There is no unit if `BeginPlay` gave up for want of a renderer, yet `EndPlay` may still be
  // called.
  if (MyUnit)
    MyUnit->Attributes->EventOnAttributeChange.Toggle(bSubs, this, &BlinkOnDamage::AttributesOnEventOnAttributeChange);
}

void BlinkOnDamage::AttributesOnEventOnAttributeChange(const Attribute& InAttribute,
                                                       const AttributeModifier& InModifier) {
  if (InModifier.AffectedAttribute == Attribute::EType::HEALTH && InModifier.Value < 0)
    Blink(BlinkColor, BlinkTime, true);
}

void BlinkOnDamage::Blink(host::Color InColor, float InTime, bool bOneTime) {
  host::Task& handle = bOneTime ? OneTimeBlinkCoroutineHandle : BlinkCoroutineHandle;
  if (Meshes.empty() || handle.IsRunning()) return;
  // Two phases are one way to the colour and one way back.
  handle = BlinkCoroutine(InColor, InTime, bOneTime ? 2 : std::numeric_limits<int>::max());
}

void BlinkOnDamage::StopBlink() {
  // Only the repeating blink is stopped. A stopped coroutine does not reach its own reset, so the
  // colour is cleared here.
  BlinkCoroutineHandle.Stop();
  SetAddColor(host::Color::Black());
}

host::Routine BlinkOnDamage::BlinkCoroutine(host::Color InColor, float InTime, int InPhases) {
  for (int phase = 0; phase < InPhases && SMRenderer; ++phase) {
    const host::Color target = phase % 2 == 0 ? InColor : host::Color::Black();
    float elapsed = 0;
    // The body runs before the test, so each phase waits at least one frame and even an endless
    // blink with a time of 0 yields.
    do {
      // Each frame closes a share of the gap that is left. A paused one must close none.
      const float delta = host::Clock::Get().Delta();
      // With 0.1 s and frames of 0.04 s the shares are 0, 0.4 and 0.8, which takes black to 0.4
      // and then 0.88 of the colour. The target is not quite met, hence the plain reset to black
      // at the end.
      if (delta > 0 && InTime > 0) SetAddColor(host::Lerp(SMRenderer->AddColor, target, elapsed / InTime));
      co_await host::NextFrame();
      elapsed += host::Clock::Get().Delta();
    } while (elapsed <= InTime && SMRenderer);
  }
  SetAddColor(host::Color::Black());
}

void BlinkOnDamage::SetAddColor(const host::Color& InColor) {
  for (host::MeshRenderer* mesh : Meshes) {
    if (mesh) mesh->AddColor = InColor;
  }
}
