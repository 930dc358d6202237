/*
 * Moves the camera's object to the shot of one virtual camera each step: it chooses the live one,
 * advances it, mixes in what is left of a blend, and writes the pose and the field of view.
 * BestCamera serves both the choice and IsSettled, so the two agree on which camera should be
 * live.
 */
#include "host/render/camera_rig.h"

#include <algorithm>

#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/render/camera.h"
#include "host/scene/scene_object.h"

namespace host {

void CameraRig::Describe(Fields& InFields) { InFields("BlendSeconds", BlendSeconds); }

void CameraRig::OnCreate() {
  Lens = Object().GetComponent<Camera>();
  if (!Lens) LogError("{}: a CameraRig needs a Camera on its object", Object().Path());
}

void CameraRig::StepAll() {
  for (CameraRig* rig : Roster<CameraRig>::Get().Members()) rig->Step();
}

bool CameraRig::IsSettled() const {
  // Step does nothing without a Lens, so waiting for such a rig could hold AllSettled at false for
  // good.
  if (!Lens) return true;
  // A camera that has just risen above the live one is taken at the next step, with a blend.
  const VirtualCamera* best = BestCamera();
  return !IsBlending() && (!best || best == Live.Get());
}

bool CameraRig::AllSettled() {
  return std::ranges::all_of(Roster<CameraRig>::Get().Members(),
                             [](const CameraRig* InRig) { return InRig->IsSettled(); });
}

VirtualCamera* CameraRig::BestCamera() const {
  // The live camera goes in first and the comparison is strict, so a rival of equal priority does
  // not displace it.
  VirtualCamera* best = Live && Live->IsActiveAndEnabled() ? Live.Get() : nullptr;
  for (VirtualCamera* candidate : Roster<VirtualCamera>::Get().Members()) {
    if (!best || candidate->Priority > best->Priority) best = candidate;
  }
  return best;
}

void CameraRig::ChooseLiveCamera() {
  VirtualCamera* best = BestCamera();
  if (!best || best == Live.Get()) return;

  // An expired Live was set once, so its successor still blends. Only a rig that has never had a
  // live camera cuts straight to its first shot.
  const bool bFirstShot = !Live && !Live.IsExpired();
  BlendLeft = bFirstShot ? 0 : BlendSeconds;
  // This is the pose on show, so a switch in mid-blend carries on from there without a jump.
  BlendFrom = {Object().Position(), Object().Rotation(), Lens->FieldOfView};
  Live = best;
  Live->Cut();
}

void CameraRig::Step() {
  if (!Lens) return;
  ChooseLiveCamera();
  if (!Live || !Live->IsActiveAndEnabled()) return;

  CameraShot shot = Live->Advance(Clock::Get().Delta());
  // Taking off no more than is left ends the blend at exactly 0. With BlendSeconds at 0 no blend
  // begins, so the division below is not reached.
  BlendLeft -= std::min(BlendLeft, Clock::Get().UnscaledDelta());
  if (IsBlending()) {
    // With 0.2 of 0.8 seconds left, 0.75 is eased to a share of about 0.84.
    const float share = glm::smoothstep(0.f, 1.f, 1 - BlendLeft / BlendSeconds);
    shot = {Lerp(BlendFrom.Position, shot.Position, share), glm::slerp(BlendFrom.Rotation, shot.Rotation, share),
            Lerp(BlendFrom.FieldOfView, shot.FieldOfView, share)};
  }
  Object().SetPosition(shot.Position);
  Object().SetRotation(shot.Rotation);
  Lens->FieldOfView = shot.FieldOfView;
}

}  // namespace host
