/*
 * Works out afresh in each step which triggers overlap which colliders, and compares the sorted
 * pairs with those of the step before. A pair found just in the old list has ended, and one found
 * just in the new list has begun.
 */
#include "host/physics/triggers.h"

#include <bit>

#include "host/physics/box2d_shapes.h"
#include "host/scene/scene_object.h"

namespace host {

void Triggers::Step(std::span<Collider* const> InColliders) {
  for (std::vector<Placed>& layer : ByLayer) layer.clear();
  for (Collider* collider : InColliders) {
    Shape shape = collider->Outline();
    shape.Centre += Vec2(collider->Object().Position());
    // The half diagonal of a box: a half size of (3, 4) gives 5.
    const float reach = shape.IsBox() ? glm::length(shape.HalfSize) : shape.Radius;
    ByLayer[collider->Object().Layer()].push_back({shape, reach, collider});
  }

  Overlaps.swap(LastOverlaps);
  Overlaps.clear();
  for (int layer = 0; layer < Layers::Count; ++layer) {
    for (const Placed& placed : ByLayer[layer]) {
      if (!placed.Source->bTrigger) continue;
      // Goes through the set bits from the lowest up, as met & (met - 1) clears the lowest. Binary
      // 1010 gives layer 1, then layer 3.
      for (std::uint32_t met = Matrix.MetBy(layer); met != 0; met &= met - 1) {
        FindOverlaps(placed, ByLayer[std::countr_zero(met)]);
      }
    }
  }
  std::sort(Overlaps.begin(), Overlaps.end());

  QueueMissing(LastOverlaps, Overlaps, /*bEnter=*/false);
  QueueMissing(Overlaps, LastOverlaps, /*bEnter=*/true);
}

// Comparing serials with <= also keeps a trigger from pairing with itself when its layer meets
// itself.
void Triggers::FindOverlaps(const Placed& InTrigger, const std::vector<Placed>& InOthers) {
  Collider& trigger = *InTrigger.Source;
  for (const Placed& other : InOthers) {
    if (!Overlap(InTrigger, other)) continue;
    // Two triggers find each other; the earlier one counts it.
    if (other.Source->bTrigger && other.Source->Serial <= trigger.Serial) continue;
    if (!trigger.Ignores(*other.Source)) Overlaps.push_back(Contacts::PairOf(trigger, *other.Source));
  }
}

// For two circles the distance settles it. With a box it just rules out what is too far apart, and
// Box2D tests the rest. The shapes are already in world coordinates, hence the identity
// transforms.
bool Triggers::Overlap(const Placed& InOne, const Placed& InOther) {
  const float reach = InOne.Reach + InOther.Reach;
  const bool bNear = SqrLength(InOne.Where.Centre - InOther.Where.Centre) < reach * reach;
  if (!bNear || (!InOne.Where.IsBox() && !InOther.Where.IsBox())) return bNear;
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  return b2TestOverlap(Box2DShape(InOne.Where).Get(), 0, Box2DShape(InOther.Where).Get(), 0, identity, identity);
}

// Walks both lists once, which needs them sorted. Pairs 1, 3, 4 against 2, 3 queue 1 and 4.
void Triggers::QueueMissing(const std::vector<ColliderPair>& InPairs, const std::vector<ColliderPair>& InFrom,
                            bool bEnter) {
  auto other = InFrom.begin();
  for (const ColliderPair& pair : InPairs) {
    while (other != InFrom.end() && *other < pair) ++other;
    if (other == InFrom.end() || pair < *other) Reports.Queue(pair, /*bTrigger=*/true, bEnter);
  }
}

}  // namespace host
