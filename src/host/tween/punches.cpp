/*
 * Keeps a rest scale and an offset apart for each punched object, and writes their sum to the
 * object. A ticket names one punch from `Begin` to `End`.
 */
#include "host/tween/punches.h"

#include <algorithm>

#include "host/scene/scene_object.h"

namespace host {

std::uint64_t Punches::Begin(SceneObject& InObject) {
  // Ending the earlier punch first restores the rest scale; otherwise its offset would be read as
  // part of the new rest.
  if (const Punched* earlier = Find(InObject)) End(earlier->Ticket);
  Running.push_back({.Object = &InObject, .Ticket = ++LastTicket, .Rest = InObject.LocalScale()});
  return LastTicket;
}

void Punches::Show(std::uint64_t InTicket, const Vec3& InOffset) {
  // Needs `Running` sorted, which holds as tickets only grow and are added at the back.
  const auto punched = std::ranges::lower_bound(Running, InTicket, {}, &Punched::Ticket);
  if (punched == Running.end() || punched->Ticket != InTicket || !punched->Object) return;
  // Has to come before the offset changes, since it compares against the sum last applied.
  punched->FollowOutsideChange();
  punched->Offset = InOffset;
  punched->Apply();
}

void Punches::End(std::uint64_t InTicket) {
  Show(InTicket, Vec3(0));
  std::erase_if(Running, [InTicket](const Punched& InPunched) { return InPunched.Ticket == InTicket; });
}

Vec3 Punches::RestScale(SceneObject& InObject) {
  Punched* punched = Find(InObject);
  if (!punched) return InObject.LocalScale();
  punched->FollowOutsideChange();
  punched->Apply();
  return punched->Rest;
}

void Punches::SetRestScale(SceneObject& InObject, const Vec3& InScale) {
  Punched* punched = Find(InObject);
  if (!punched) return InObject.SetLocalScale(InScale);
  punched->Rest = InScale;
  punched->Apply();
}

Punches::Punched* Punches::Find(SceneObject& InObject) {
  const auto found = std::ranges::find(Running, Ref<SceneObject>(&InObject).Identity(),
                                       [](const Punched& InPunched) { return InPunched.Object.Identity(); });
  return found == Running.end() ? nullptr : &*found;
}

void Punches::Punched::FollowOutsideChange() {
  const Vec3& present = Object->LocalScale();
  // Works by component: with rest 1 and offset 0.2, an x set to 2 makes 2 the new rest of x alone.
  Rest = glm::mix(Rest, present, glm::notEqual(present, Rest + Offset));
}

void Punches::Punched::Apply() const { Object->SetLocalScale(Rest + Offset); }

}  // namespace host
