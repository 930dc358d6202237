#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/physics/contacts.h"
#include "host/physics/layers.h"

// Private to the host.

namespace host {

/// Finds what overlaps each trigger, over lists by layer, and queues the changes since the last step.
class Triggers {
 public:
  Triggers(const Layers& InLayers, Contacts& InContacts) : Matrix(InLayers), Reports(InContacts) {}

  void Step(std::span<Collider* const> InColliders);

 private:
  struct Placed {
    Shape Where;
    /// The radius of a circle that holds the shape.
    float Reach = 0;
    Collider* Source = nullptr;
  };

  static bool Overlap(const Placed& InOne, const Placed& InOther);
  void FindOverlaps(const Placed& InTrigger, const std::vector<Placed>& InOthers);
  void QueueMissing(const std::vector<ColliderPair>& InPairs, const std::vector<ColliderPair>& InFrom, bool bEnter);

  const Layers& Matrix;
  Contacts& Reports;
  std::array<std::vector<Placed>, Layers::Count> ByLayer;
  /// Both sorted.
  std::vector<ColliderPair> Overlaps, LastOverlaps;
};

}  // namespace host
