#pragma once

#include "host/core/math.h"
#include "host/scene/behaviour.h"

class b2Body;

namespace host {

/// Moves its object over the ground by a velocity, sliding along whatever solid it meets. It never turns.
class Body : public Behaviour {
 public:
  float Mass = 1;

  void Describe(Fields& InFields) override;

  /// Each step leaves here what the collisions made of it.
  Vec2 Velocity{0};

  bool IsSimulated() const { return bSimulated; }
  /// Out of physics, the body stands still and the colliders on its object report their exits inside the call.
  void SetSimulated(bool bInSimulated);

 private:
  friend class Solids;

  void OnEnable() override;
  void OnDisable() override;

  bool bSimulated = true;
  b2Body* Solved = nullptr;
  /// Where the last step left the object; any other place means that the game has moved it.
  Vec2 LastPosition{0};
};

}  // namespace host
