/*
 * Sets a body's velocity each frame, from a push while its time lasts and otherwise from the
 * steering input. `BeginPlay` and `EndPlay` bracket one use of a pooled unit. Between them `Stop`
 * and `Restart` switch the updates off and on.
 */
#include "combat/units/movement_2d.h"

#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/scene/scene_object.h"

void Movement2D::ImpulseData::Describe(host::Fields& InFields) {
  InFields("Direction", Direction);
  InFields("Magnitude", Magnitude);
  InFields("RemainedTime", RemainedTime);
}

void Movement2D::OnCreate() {
  MyRigidBody = Object().GetComponent<host::Body>();
  if (!MyRigidBody) host::LogError("{} has no Body to move", Object().Path());
  SetEnabled(false);
}

void Movement2D::BeginPlay() {
  Impulse = {};  // A push from a pooled unit's last use.
  if (!MyRigidBody) return;
  MyRigidBody->SetSimulated(true);
  SetEnabled(true);
}

void Movement2D::EndPlay() {
  Stop();
  LookAt = AimAt = host::Vec2(0);
  if (MyRigidBody) MyRigidBody->SetSimulated(false);
}

// The velocity is cleared by hand because the body is still simulated and would coast on.
// `Impulse` is kept, so a push cut short here goes on after `Restart`.
void Movement2D::Stop() {
  if (MyRigidBody) MyRigidBody->Velocity = host::Vec2(0);
  MoveInput = host::Vec2(0);
  SetEnabled(false);
}

void Movement2D::ApplyImpulse(const ImpulseData& InData) {
  if (bImpulseEnabled) Impulse = InData;
}

void Movement2D::OnUpdate(float InDeltaTime) {
  host::Body* body = MyRigidBody;
  if (!body) return;

  // The time is taken off first, but the push still holds for that frame: 0.05 s at 0.02 s a frame
  // pushes for three frames.
  if (Impulse.RemainedTime > 0) {
    Impulse.RemainedTime -= InDeltaTime;
    body->Velocity = Impulse.Direction * Impulse.Magnitude;
  } else {
    // Only input longer than 1 is normalized. So (3, 4) gives full speed, (0.3, 0.4) gives half,
    // and a zero input never reaches a division by its length.
    body->Velocity = (host::SqrLength(MoveInput) > 1 ? glm::normalize(MoveInput) : MoveInput) * Speed;
  }
}
