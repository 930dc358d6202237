/*
 * Turns a touch into a collection: the kind's own effect runs first, then the listeners are told,
 * then the collider goes off and the visual effect appears.
 */
#include "combat/pickups/pickup.h"

#include "framework/audio/audio.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/fields.h"
#include "shell/quax_statics.h"
#include "shell/startup/game_instance.h"

void Pickup::Describe(host::Fields& InFields) {
  InFields("SpawnOnPickupVFX", SpawnOnPickupVFX);
  InFields("bHaptickOnPickup", bHaptickOnPickup);
  InFields("PickupSound", PickupSound);
  InFields("CollisionLayer", CollisionLayer);
  InFields("ID", ID);
}

void Pickup::OnCreate() {
  MyCollider = Object().GetComponent<host::CircleCollider>();
  Object().SetLayer(CollisionLayer);
}

void Pickup::OnEnable() {
  if (MyCollider) MyCollider->SetEnabled(true);
  PlayPunchAnimationOnEnable();
}

void Pickup::PlayPunchAnimationOnEnable() {
  // Keeps a second punch from starting on top of a running one.
  if (bPunchScalePlaying) return;
  bPunchScalePlaying = true;
  QUAXStatics::DODefaultPunchScale(Object()).OnComplete([this] { bPunchScalePlaying = false; });
}

void Pickup::StopTweens() {
  host::KillTweens(Object());
  // Cleared by hand, because a flag left true would make the next enabling skip its punch.
  bPunchScalePlaying = false;
}

void Pickup::OnTriggerEnter(host::Collider& InOther) {
  // The player's perception area also overlaps pickups, and must not collect them.
  if (InOther.Object().Layer() != Constants::CollisionLayers::PlayerPerception) PickMeUp(InOther.Object());
}

void Pickup::PickMeUp(host::SceneObject& InCollector) {
  OnPickupRoutine(InCollector);
  EventOnPickup.Raise(*this);
  // Prevents a second touch while the pickup is still about. OnEnable switches it on again for the
  // next use.
  if (MyCollider) MyCollider->SetEnabled(false);
  if (!SpawnOnPickupVFX.empty()) TheObjectPool::Get(SpawnOnPickupVFX, Object().Position());
}

void Pickup::OnPickupRoutine(host::SceneObject& InCollector) {
  if (bHaptickOnPickup) GameInstance::HapticPositiveLight();
  if (!PickupSound.empty()) Audio::Play(PickupSound, Audio::ESFXType::UI);
}
