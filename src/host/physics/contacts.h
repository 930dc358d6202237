#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "host/physics/collider.h"

// Private to the host.

namespace host {

/// Two colliders, each in one stay in physics. The one that joined first comes first.
struct ColliderPair {
  std::uint64_t FirstSerial = 0, SecondSerial = 0;
  Ref<Collider> First, Second;

  bool operator<(const ColliderPair& InOther) const {
    return std::tie(FirstSerial, SecondSerial) < std::tie(InOther.FirstSerial, InOther.SecondSerial);
  }
};

/// Tells behaviours of the overlaps that begin and end, and sees to it that every entry gets one exit, after it.
class Contacts {
 public:
  static ColliderPair PairOf(Collider& InOne, Collider& InOther);

  void Queue(const ColliderPair& InPair, bool bTrigger, bool bEnter) { Reports.push_back({InPair, bTrigger, bEnter}); }
  void DeliverQueued();
  /// Reports the exits of a collider that has just left physics.
  void EndAllOf(Collider& InCollider);

 private:
  struct Report {
    ColliderPair Pair;
    bool bTrigger = false;
    bool bEnter = false;
  };

  void Enter(Collider& InFirst, Collider& InSecond, bool bTrigger);
  void Exit(Collider& InFirst, Collider& InSecond, bool bTrigger);
  static void Tell(Collider& InWhom, Collider& InOther, void (Behaviour::*InHook)(Collider&));

  std::vector<Report> Reports;
  /// The entry that is being told, and whether its exit is waiting for that to finish.
  const Collider* EnteringFirst = nullptr;
  const Collider* EnteringSecond = nullptr;
  bool bExitHeldBack = false;
};

}  // namespace host
