/*
 * Delivers queued entries and exits to the behaviours on both colliders' objects. DeliverQueued
 * drops stale reports and hands the rest to Enter or Exit, which keep in each collider's Touches
 * the overlaps entered and not yet left. Hooks may call back into this class, so the lists are
 * changed before the hooks run.
 */
#include "host/physics/contacts.h"

#include <utility>

#include "host/scene/scene_object.h"

namespace host {

ColliderPair Contacts::PairOf(Collider& InOne, Collider& InOther) {
  // Strictly greater, so the swapped call cannot swap again.
  if (InOne.Serial > InOther.Serial) return PairOf(InOther, InOne);
  return {InOne.Serial, InOther.Serial, &InOne, &InOther};
}

void Contacts::DeliverQueued() {
  // By index: a report may queue more.
  for (std::size_t i = 0; i < Reports.size(); ++i) {
    // A copy, since a report queued by a hook may reallocate Reports.
    const auto [pair, bTrigger, bEnter] = Reports[i];
    Collider* first = pair.First;
    Collider* second = pair.Second;
    // A report holds for one stay in physics: both serials must still be those it was queued with.
    const bool bStale = !first || !second || first->Serial == 0 || first->Serial != pair.FirstSerial ||
                        second->Serial != pair.SecondSerial;
    if (bStale) continue;
    if (bEnter) {
      Enter(*first, *second, bTrigger);
    } else {
      Exit(*first, *second, bTrigger);
    }
  }
  Reports.clear();
}

void Contacts::Enter(Collider& InFirst, Collider& InSecond, bool bTrigger) {
  // Recorded before the hooks run, so that an exit caused by one of them finds the touch to
  // forget.
  InFirst.Touches.push_back({&InSecond, bTrigger});
  InSecond.Touches.push_back({&InFirst, bTrigger});

  EnteringFirst = &InFirst;
  EnteringSecond = &InSecond;
  Tell(InFirst, InSecond, bTrigger ? &Behaviour::OnTriggerEnter : &Behaviour::OnCollisionEnter);
  Tell(InSecond, InFirst, bTrigger ? &Behaviour::OnTriggerEnter : &Behaviour::OnCollisionEnter);
  EnteringFirst = EnteringSecond = nullptr;

  // An exit that came while the entry was being told goes out now, when both sides have heard of
  // the entry.
  if (!std::exchange(bExitHeldBack, false)) return;
  Tell(InFirst, InSecond, bTrigger ? &Behaviour::OnTriggerExit : &Behaviour::OnCollisionExit);
  Tell(InSecond, InFirst, bTrigger ? &Behaviour::OnTriggerExit : &Behaviour::OnCollisionExit);
}

void Contacts::Exit(Collider& InFirst, Collider& InSecond, bool bTrigger) {
  const auto forget = [](Collider& InCollider, Ref<Collider> InOther) {
    return std::erase_if(InCollider.Touches, [&](const Collider::Touch& InTouch) { return InTouch.Other == InOther; });
  };
  // With nothing to forget, the exit was already reported or had no entry, so a repeated one tells
  // nobody.
  if (forget(InFirst, &InSecond) + forget(InSecond, &InFirst) == 0) return;

  const auto isEntering = [this](const Collider& InOne) { return &InOne == EnteringFirst || &InOne == EnteringSecond; };
  if (isEntering(InFirst) && isEntering(InSecond)) {
    bExitHeldBack = true;
    return;
  }
  Tell(InFirst, InSecond, bTrigger ? &Behaviour::OnTriggerExit : &Behaviour::OnCollisionExit);
  Tell(InSecond, InFirst, bTrigger ? &Behaviour::OnTriggerExit : &Behaviour::OnCollisionExit);
}

void Contacts::EndAllOf(Collider& InCollider) {
  while (!InCollider.Touches.empty()) {
    // Copied, because Exit erases the touch before it tells anyone. The front is read afresh each
    // round, as hooks may change the list.
    const auto [other, bTrigger] = InCollider.Touches.front();
    if (other && InCollider.IsLive()) {
      Exit(InCollider, *other, bTrigger);
    } else {
      InCollider.Touches.erase(InCollider.Touches.begin());
    }
  }
}

void Contacts::Tell(Collider& InWhom, Collider& InOther, void (Behaviour::*InHook)(Collider&)) {
  const std::vector<std::unique_ptr<Behaviour>>& behaviours = InWhom.Object().Components();
  // The count is fixed beforehand, so behaviours that a hook adds beyond it are not told.
  for (std::size_t i = 0, count = behaviours.size(); i < count; ++i) {
    if (behaviours[i]->bCreated) (*behaviours[i].*InHook)(InOther);
  }
}

}  // namespace host
