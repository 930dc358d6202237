/*
 * Takes one icon through a chain of tweens, where the end of one stage starts the next.
 * `SetDistort` scatters and enlarges it, `SetStarPath` flies it to the destination, and
 * `OnStarLanded` pulses that and gives the icon back. The destination is held as a `Ref` and
 * tested at each later stage, since it may be gone by then.
 */
#include "framework/ui/flying_icons/ui_res_vfx.h"

#include <array>

#include "framework/audio/audio.h"
#include "framework/core/extension_methods.h"
#include "host/core/fields.h"
#include "host/core/random.h"
#include "host/scene/scene_object.h"
#include "host/tween/tween.h"

namespace {

constexpr float ScatterSeconds = 0.35f;
constexpr float Growth = 1.5f;

}  // namespace

void UIResVFX::Describe(host::Fields& InFields) {
  InFields("DistortRange", DistortRange);
  InFields("EndScale", EndScale);
  InFields("SmallDelay", SmallDelay);
  InFields("DistortDuration", DistortDuration);
  InFields("PathDuration", PathDuration);
  InFields("MiddlePointOffset", MiddlePointOffset);
  InFields("AudioSound", AudioSound);
}

void UIResVFX::SetDistort(int InIndex, host::SceneObject* InDestination, host::SceneObject* InBunch) {
  Idx = InIndex;
  Bunch = InBunch;
  Object().SetActive(false);

  host::Vec2 scattered = Object().LocalPosition();
  scattered.x += host::Random::Get().Float(-DistortRange.x, DistortRange.x);
  scattered.y += host::Random::Get().Float(-DistortRange.y, DistortRange.y);

  // By default icon 0 starts at once and icon 3 after 0.24 seconds, hidden until then.
  const float delay = SmallDelay * static_cast<float>(Idx);
  host::TweenLocalPosition(Object(), host::Vec3(scattered, 0), ScatterSeconds)
      .Eased(host::Ease::OutSine)
      .Delayed(delay)
      .OnStart([this] { Object().SetActive(true); });
  // The end of the growth starts the flight, so a `DistortDuration` below `ScatterSeconds` would
  // launch the icon before its scatter has ended.
  host::TweenScale(Object(), Object().LocalScale().x * Growth, DistortDuration)
      .Eased(host::Ease::OutCirc)
      .Delayed(delay)
      .OnComplete([this, destination = host::Ref(InDestination)] { SetStarPath(destination); });
}

void UIResVFX::SetStarPath(host::Ref<host::SceneObject> InDestination) {
  const host::Vec3 from = Object().Position();
  // Without a destination the path ends where it began, so the icon still lands and is given back.
  const host::Vec3 to = InDestination ? InDestination->Position() : from;
  // From (0, 0, 0) to (4, 0, 0), the default offset puts the middle point at (1, 2, 0).
  const std::array path{from, (from + to) / 2.f + MiddlePointOffset, to};

  host::TweenPath(Object(), path, PathDuration, host::EPathMode::TopDown2D).Eased(host::Ease::Linear);
  host::TweenScale(Object(), EndScale, PathDuration).OnComplete([this, InDestination] { OnStarLanded(InDestination); });
}

void UIResVFX::OnStarLanded(host::SceneObject* InDestination) {
  if (InDestination) DoPunchScale(*InDestination);
  if (!AudioSound.empty()) Audio::Play(AudioSound);
  ExtensionMethods::CustomDestroy(Object());
  ExtensionMethods::CustomDestroy(Bunch);
}

void UIResVFX::DoPunchScale(host::SceneObject& InStarParent) {
  // Icons can land during an earlier punch. Stopping it and resetting the scale keeps the punches
  // from adding up, and takes 1 as the destination's rest scale.
  host::KillTweens(InStarParent);
  InStarParent.SetLocalScale(1);
  host::TweenPunchScale(InStarParent, host::Vec3(0.1f), 0.1f, 10, 1);
}
