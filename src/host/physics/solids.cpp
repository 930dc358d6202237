/*
 * Copies the game's bodies and solid colliders into a Box2D world before each step, and copies
 * positions and velocities back after it. Each fixture carries the address of its collider, by
 * which the callbacks find their way back. They just queue what they hear, because Box2D does not
 * let its world be changed during a step.
 */
#include "host/physics/solids.h"

#include <utility>

#include "host/physics/box2d_shapes.h"
#include "host/scene/scene_object.h"

namespace host {

Solids::Solids(const Layers& InLayers, Contacts& InContacts) : Matrix(InLayers), Reports(InContacts) {
  World.SetContactListener(this);
  World.SetContactFilter(this);
  // Frames are short and nothing solid is fast enough to pass through another.
  World.SetContinuousPhysics(false);
  const b2BodyDef ground;
  Ground = World.CreateBody(&ground);
}

void Solids::Add(Body& InBody) {
  if (InBody.Solved) return;
  InBody.LastPosition = InBody.Object().Position();
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.fixedRotation = true;
  definition.position = ToBox2D(InBody.LastPosition);
  InBody.Solved = World.CreateBody(&definition);
  Bodies.push_back(&InBody);
}

void Solids::Remove(Body& InBody) {
  if (!InBody.Solved) return;
  // DestroyBody takes the fixtures with it, so the colliders let go of their pointers first.
  // Otherwise Fit would take a destroyed fixture for a usable one.
  for (b2Fixture* fixture = InBody.Solved->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    ColliderOf(fixture).Fixture = nullptr;
  }
  World.DestroyBody(std::exchange(InBody.Solved, nullptr));
  InBody.Velocity = Vec2(0);
  std::erase(Bodies, &InBody);
}

// Destroying a fixture ends its touching contacts, and Box2D calls EndContact for them at once.
// The collider must therefore still exist here.
void Solids::Remove(Collider& InCollider) {
  if (b2Fixture* fixture = std::exchange(InCollider.Fixture, nullptr)) fixture->GetBody()->DestroyFixture(fixture);
}

void Solids::Fit(Collider& InCollider) {
  const Body* body = InCollider.MyBody;
  Shape shape = InCollider.Outline();
  // A solid without a body hangs on the ground body at the origin, so its shape needs world
  // coordinates. A centre of (1, 0) on an object at (5, 2) becomes (6, 2). Moving such an object
  // changes the shape and so builds a new fixture.
  if (!body) shape.Centre += Vec2(InCollider.Object().Position());
  // A new fixture would end the contacts and begin them again, so the old one stays while shape
  // and layer are as built.
  if (InCollider.Fixture && shape == InCollider.Built && InCollider.Object().Layer() == InCollider.BuiltLayer) return;

  Remove(InCollider);
  const Box2DShape converted(shape);
  b2FixtureDef definition;
  definition.shape = converted.Get();
  definition.friction = 0;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&InCollider);
  InCollider.Fixture = (body ? body->Solved : Ground)->CreateFixture(&definition);
  InCollider.Built = shape;
  InCollider.BuiltLayer = InCollider.Object().Layer();
}

void Solids::Step(float InSeconds, std::span<Collider* const> InColliders) {
  for (Collider* collider : InColliders) {
    if (!collider->bTrigger) Fit(*collider);
  }
  for (Body* body : Bodies) {
    b2Body& solved = *body->Solved;
    const Vec2 position = body->Object().Position();
    // Just the moves that the game has made since the last step are passed on. SetTransform leaves
    // a sleeping body asleep, hence the call to wake it.
    if (position != body->LastPosition) {
      solved.SetTransform(ToBox2D(position), 0);
      solved.SetAwake(true);
    }
    // When a fixture goes, Box2D works out the mass again from the densities, which are zero here.
    // The body's own mass is then put back.
    if (solved.GetMass() != body->Mass) {
      const b2MassData mass{body->Mass, {0, 0}, 0};
      solved.SetMassData(&mass);
    }
    solved.SetLinearVelocity(ToBox2D(body->Velocity));
  }

  World.Step(InSeconds, /*velocityIterations=*/8, /*positionIterations=*/3);

  for (Body* body : Bodies) {
    SceneObject& object = body->Object();
    object.SetPosition({FromBox2D(body->Solved->GetPosition()), object.Position().z});
    body->LastPosition = object.Position();
    body->Velocity = FromBox2D(body->Solved->GetLinearVelocity());
  }
}

Collider& Solids::ColliderOf(b2Fixture* InFixture) {
  return *reinterpret_cast<Collider*>(InFixture->GetUserData().pointer);
}

void Solids::Queue(b2Contact& InContact, bool bEnter) {
  Reports.Queue(Contacts::PairOf(ColliderOf(InContact.GetFixtureA()), ColliderOf(InContact.GetFixtureB())),
                /*bTrigger=*/false, bEnter);
}

// Asks one side about ignoring, since Physics::Ignore enters each collider in the other's list.
bool Solids::ShouldCollide(b2Fixture* InOne, b2Fixture* InOther) {
  const Collider& one = ColliderOf(InOne);
  Collider& other = ColliderOf(InOther);
  return Matrix.Meet(one.BuiltLayer, other.BuiltLayer) && !one.Ignores(other);
}

}  // namespace host
