#pragma once

#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "host/physics/body.h"
#include "host/physics/contacts.h"
#include "host/physics/layers.h"

// Private to the host.

namespace host {

/// Mirrors the bodies and the solid colliders in a Box2D world, steps it and queues its collisions.
class Solids final : b2ContactListener, b2ContactFilter {
 public:
  Solids(const Layers& InLayers, Contacts& InContacts);

  void Add(Body& InBody);
  void Remove(Body& InBody);
  void Remove(Collider& InCollider);

  void Step(float InSeconds, std::span<Collider* const> InColliders);

 private:
  void Fit(Collider& InCollider);
  static Collider& ColliderOf(b2Fixture* InFixture);
  void Queue(b2Contact& InContact, bool bEnter);

  void BeginContact(b2Contact* InContact) override { Queue(*InContact, true); }
  void EndContact(b2Contact* InContact) override { Queue(*InContact, false); }
  bool ShouldCollide(b2Fixture* InOne, b2Fixture* InOther) override;

  const Layers& Matrix;
  Contacts& Reports;
  b2World World{{0, 0}};
  /// Holds the solids that have no body of their own.
  b2Body* Ground = nullptr;
  std::vector<Body*> Bodies;
};

}  // namespace host
