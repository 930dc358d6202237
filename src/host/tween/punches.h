#pragma once

#include <cstdint>
#include <vector>

#include "host/core/math.h"
#include "host/core/ref.h"
#include "host/core/system.h"

namespace host {

class SceneObject;

/// Remembers the rest scale of every object that is being punched, so that no punch is ever baked into a scale.
class Punches : public EngineSystem<Punches> {
 public:
  /// Gives the ticket of a new punch. That of an earlier one on the same object is void from now on.
  std::uint64_t Begin(SceneObject& InObject);
  void Show(std::uint64_t InTicket, const Vec3& InOffset);
  void End(std::uint64_t InTicket);

  /// An object's local scale without the punch that may be on it.
  Vec3 RestScale(SceneObject& InObject);
  void SetRestScale(SceneObject& InObject, const Vec3& InScale);

 private:
  struct Punched {
    Ref<SceneObject> Object;
    std::uint64_t Ticket = 0;
    Vec3 Rest{1};
    Vec3 Offset{0};

    /// A scale that somebody else has set since the last `Apply` is the new rest.
    void FollowOutsideChange();
    void Apply() const;
  };

  Punched* Find(SceneObject& InObject);

  /// In the order of their tickets.
  std::vector<Punched> Running;
  std::uint64_t LastTicket = 0;
};

}  // namespace host
