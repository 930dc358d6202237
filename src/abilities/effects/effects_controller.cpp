/*
 * Holds one side's effects and moves them through their queues. One-time effects act on the units
 * at once; persistent ones wait in ToAdd, become active under their key in AllEffects, and are
 * also listed in TickingEffects if they have a duration. A tick removes, then adds, then counts
 * down, so an effect that runs out in one tick is taken off at the start of the next.
 */
#include "abilities/effects/effects_controller.h"

#include <algorithm>
#include <utility>

#include "abilities/effects/effects_factory.h"
#include "combat/units/unit.h"
#include "host/core/log.h"

namespace {

/// Whatever an effect sets off may change its queue, so each is taken out before it is worked on.
std::shared_ptr<Effect> PopFront(std::vector<std::shared_ptr<Effect>>& InOutQueue) {
  // The queue must not be empty, as front() would then be undefined; both callers check this
  // first.
  std::shared_ptr<Effect> effect = std::move(InOutQueue.front());
  InOutQueue.erase(InOutQueue.begin());
  return effect;
}

bool AddUnique(std::vector<std::shared_ptr<Effect>>& InOutList, const std::shared_ptr<Effect>& InEffect) {
  const bool bNew = std::ranges::count(InOutList, InEffect) == 0;
  if (bNew) InOutList.push_back(InEffect);
  return bNew;
}

}  // namespace

void EffectsController::AddEffect(std::shared_ptr<Effect> InEffect) {
  // The factory gives null for a key or row that it cannot build, and that ends here.
  if (!InEffect) return;
  if (InEffect->IsPersistent()) {
    ToAdd.push_back(std::move(InEffect));
  } else {
    ApplyToUnits(*InEffect);
  }
}

void EffectsController::AddEffect(std::string_view InEffectUID) {
  AddEffect(EffectsFactory::GetImplementation(InEffectUID));
}

void EffectsController::AddEffect(const EffectData& InData) { AddEffect(EffectsFactory::GetImplementation(&InData)); }

void EffectsController::RemoveEffect(const std::shared_ptr<Effect>& InEffect) {
  if (!InEffect) return;
  const bool bWasWaiting = std::erase(ToAdd, InEffect) > 0;
  // An effect that was only waiting is dropped without OnRemove, as it has changed nothing. One
  // that is both waiting and active leaves the waiting queue now and the active list at the next
  // tick.
  if (!bWasWaiting || IsActive(InEffect)) ToRemove.push_back(InEffect);
}

void EffectsController::Tick(float InStep) {
  ProcessRemoveEffect();
  ProcessAddEffect();
  TickEffects(InStep);
}

void EffectsController::ProcessRemoveEffect() {
  // Runs until the queue is empty, so removals queued by an OnRemove are handled in this same
  // tick.
  while (!ToRemove.empty()) {
    const std::shared_ptr<Effect> effect = PopFront(ToRemove);
    if (!Unlist(effect)) host::LogError("Unable to remove effect: {}", effect->UID());
    effect->OnRemove();
  }
}

void EffectsController::ProcessAddEffect() {
  // What is queued meanwhile waits for the next tick.
  for (std::size_t left = ToAdd.size(); left > 0 && !ToAdd.empty(); --left) {
    const std::shared_ptr<Effect> effect = PopFront(ToAdd);
    // A unique effect that meets an active one of its key only gives its duration and is then
    // dropped.
    if (effect->IsUnique() && ProlongActive(*effect)) continue;

    if (!AddUnique(AllEffects[effect->UID()], effect)) {
      host::LogError("Duplicated Effect's GUID?! How is it possible!?  {}", effect->KindName());
    }
    // An effect with a duration of 0 or less stays off this list, where it would count as elapsed
    // after its first tick.
    if (effect->IsProlonged()) AddUnique(TickingEffects, effect);
    ApplyToUnits(*effect);
  }
}

void EffectsController::TickEffects(float InStep) {
  for (std::size_t i = 0; i < TickingEffects.size(); ++i) {
    const std::shared_ptr<Effect> effect = TickingEffects[i];
    effect->Tick(InStep);
    // Only queued here, so the list keeps its length during the walk. A duration of 1 with steps
    // of 0.5 loses its first half in the tick that adds it, reaches 0 in the second, and is
    // removed in the third.
    if (effect->IsDurationElapsed()) ToRemove.push_back(effect);
  }
}

int EffectsController::GetEffectAmount(std::string_view InEffectUID) const {
  const Effects* active = host::FindIn(AllEffects, InEffectUID);
  return active ? static_cast<int>(active->size()) : 0;
}

std::vector<host::SceneObject*> EffectsController::GetEffectsRelatedGameObjects() const {
  std::vector<host::SceneObject*> objects;
  for (const auto& [key, effects] : AllEffects) {
    for (const std::shared_ptr<Effect>& effect : effects) {
      for (host::SceneObject* object : effect->RelatedObjects) {
        if (object) objects.push_back(object);
      }
    }
  }
  return objects;
}

void EffectsController::EndPlay() {
  // Each list is emptied before its effects are called. An effect in ToRemove may be in AllEffects
  // too and get OnRemove twice; the first call has cleared its units and objects, so the second
  // finds nothing to undo.
  for (Effects* queue : {&ToAdd, &ToRemove}) {
    for (const std::shared_ptr<Effect>& effect : std::exchange(*queue, {})) effect->OnRemove();
  }
  TickingEffects.clear();
  for (const auto& [key, effects] : std::exchange(AllEffects, {})) {
    for (const std::shared_ptr<Effect>& effect : effects) effect->OnRemove();
  }
}

bool EffectsController::IsActive(const std::shared_ptr<Effect>& InEffect) const {
  const Effects* active = host::FindIn(AllEffects, InEffect->UID());
  return active && std::ranges::count(*active, InEffect) > 0;
}

bool EffectsController::Unlist(const std::shared_ptr<Effect>& InEffect) {
  std::erase(TickingEffects, InEffect);
  Effects* active = host::FindIn(AllEffects, InEffect->UID());
  if (!active || std::erase(*active, InEffect) == 0) return false;
  if (active->empty()) AllEffects.erase(InEffect->UID());
  return true;
}

bool EffectsController::ProlongActive(const Effect& InNewEffect) {
  const Effects* active = host::FindIn(AllEffects, InNewEffect.UID());
  if (!active) return false;

  bool bProlonged = false;
  for (const std::shared_ptr<Effect>& effect : *active) {
    if (!effect->IsUnique()) continue;
    // A negative step adds time: 2 seconds left and a new duration of 5 make 7.
    effect->Tick(-InNewEffect.Duration());
    bProlonged = true;
  }
  return bProlonged;
}

void EffectsController::ApplyToUnits(Effect& InEffect) {
  // Applying may kill or spawn units, and may apply further effects.
  const std::size_t first = Walked.size();
  for (Unit* unit : MyUnits) {
    if (unit) Walked.emplace_back(*unit);
  }
  for (std::size_t i = first, end = Walked.size(); i < end; ++i) {
    Unit* unit = Walked[i].Get();
    if (!unit) continue;
    InEffect.OnAdd(*unit);
    // A one-time effect forgets each unit before the next one, so FirstOwner is the unit being
    // worked on.
    if (!InEffect.IsPersistent()) InEffect.OnRemove();
  }
  Walked.resize(first);
}
