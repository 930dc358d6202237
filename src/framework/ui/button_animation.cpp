/*
 * Turns pointer events into scale tweens that start from or return to one rest scale. `_isDown`
 * ties a release to its press, and `_currentTween` is killed before the next one starts, so that
 * two do not pull at the same scale.
 */
#include "framework/ui/button_animation.h"

#include "host/core/fields.h"
#include "host/scene/scene_object.h"

namespace {

constexpr float SecondsToRestOnExit = 0.1f;

}  // namespace

void ButtonAnimation::Describe(host::Fields& InFields) {
  InFields("pressScalePerc", pressScalePerc);
  InFields("pressDurationSec", pressDurationSec);
  InFields("releaseScalePerc", releaseScalePerc);
  InFields("releaseDurationSec", releaseDurationSec);
  InFields("bSetStartScale", bSetStartScale);
  InFields("startScale", startScale);
  InFields("transformToScale", transformToScale);
  InFields("isScaleUp", isScaleUp);
}

void ButtonAnimation::OnCreate() {
  if (!transformToScale) transformToScale = &Object();
  _startScale = bSetStartScale ? startScale : transformToScale->LocalScale();
}

void ButtonAnimation::OnPointerDown(const host::PointerEvent& InEvent) {
  _isDown = true;
  PointerDown();
}

void ButtonAnimation::OnPointerUp(const host::PointerEvent& InEvent) {
  // An exit that has already sent the button back to rest clears `_isDown`, so the release after
  // it adds no bounce.
  if (!_isDown) return;
  _isDown = false;
  PointerUp();
}

void ButtonAnimation::OnPointerExit(const host::PointerEvent& InEvent) {
  if (InEvent.bDragging || !_isDown || !transformToScale) return;
  // At rest in x and y there is nothing to undo, and the press stays open for its release.
  if (host::IsZero(host::Vec2(transformToScale->LocalScale() - _startScale))) return;

  _isDown = false;
  KillTween();
  _currentTween = host::TweenScale(*transformToScale, _startScale, SecondsToRestOnExit);
}

void ButtonAnimation::PointerDown() {
  KillTween();
  if (!transformToScale) return;
  // Measured from the rest scale, not the current one, so quick repeated presses do not shrink it
  // further.
  _currentTween = host::TweenScale(*transformToScale, _startScale * pressScalePerc, pressDurationSec).Unscaled();
}

void ButtonAnimation::PointerUp() {
  KillTween();
  if (!isScaleUp || !transformToScale) return;

  host::SceneObject& scaled = *transformToScale;
  // With the defaults and a rest scale of 1, it grows to 1.03 in 0.18 seconds and settles at 1 in
  // another 0.12.
  _currentTween = host::TweenSequence(scaled)
                      .Append(host::TweenScale(scaled, _startScale * releaseScalePerc, 0.6f * releaseDurationSec))
                      .Append(host::TweenScale(scaled, _startScale, 0.4f * releaseDurationSec))
                      .Unscaled();
}
