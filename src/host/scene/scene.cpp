/*
 * Stores the scene's objects, runs their behaviours' hooks and replaces one scene with the next.
 * Creation puts an object in Objects and in its parent's list; destruction runs the hooks, unlinks
 * the object and moves its memory to Buried, which EndFrame empties. Hooks may create, enable or
 * destroy things during these walks, so the loops go by index, work on copies or leave null slots
 * instead of erasing.
 */
#include "host/scene/scene.h"

#include <utility>

#include "host/core/clock.h"
#include "host/physics/physics.h"
#include "host/scene/assets.h"

namespace host {
namespace {

// Depth first, an object before its children. Under ActiveOnly an inactive object hides its whole
// subtree.
SceneObject* FindFirst(const std::vector<SceneObject*>& InObjects, ESearch InSearch, std::string SceneObject::*InLabel,
                       std::string_view InWanted) {
  for (SceneObject* object : InObjects) {
    if (!object->IsActiveSelf() && InSearch == ESearch::ActiveOnly) continue;
    if (object->*InLabel == InWanted) return object;
    if (SceneObject* below = FindFirst(object->Children(), InSearch, InLabel, InWanted)) return below;
  }
  return nullptr;
}

}  // namespace

void Scene::HookList::Add(Behaviour& InBehaviour) {
  if (!(InBehaviour.*Place).bWanted) return;
  (InBehaviour.*Place).Index = static_cast<int>(Members.size());
  Members.push_back(&InBehaviour);
}

void Scene::HookList::Remove(Behaviour& InBehaviour) {
  // An index of -1 means not listed, so removing twice is harmless. The slot is only nulled, which
  // keeps the other indices valid during a run.
  if (const int index = std::exchange((InBehaviour.*Place).Index, -1); index >= 0) Members[index] = nullptr;
}

void Scene::HookList::Run(float InDeltaTime) {
  // The count is fixed up front, so a behaviour added by a hook waits for the next run.
  for (std::size_t i = 0, count = Members.size(); i < count; ++i) {
    Behaviour* member = Members[i];
    if (!member) continue;
    (member->*Hook)(InDeltaTime);
    if (!(member->*Place).bWanted) Remove(*member);
  }
  if (std::erase(Members, nullptr) == 0) return;
  // Closing the gaps shifts members, so their indices are written anew: with B removed from A, B,
  // C, the index of C goes from 2 to 1.
  for (std::size_t i = 0; i < Members.size(); ++i) (Members[i]->*Place).Index = static_cast<int>(i);
}

SceneObject& Scene::CreateAsleep(std::string_view InName, SceneObject* InParent) {
  SceneObject& object = *Objects.emplace_back(std::make_unique<SceneObject>());
  object.StorageIndex = Objects.size() - 1;
  object.Name = InName;
  object.ParentObject = InParent;
  object.Siblings().push_back(&object);
  return object;
}

SceneObject& Scene::Create(std::string_view InName, SceneObject* InParent) {
  SceneObject& object = CreateAsleep(InName, InParent);
  object.RefreshActivity();
  return object;
}

void Scene::KeepAcrossScenes(SceneObject& InObject) {
  InObject.SetParent(nullptr, EKeep::World);
  InObject.bKeptAcrossScenes = true;
}

SceneObject* Scene::FindByName(std::string_view InName, ESearch InSearch) const {
  return FindFirst(RootObjects, InSearch, &SceneObject::Name, InName);
}

SceneObject* Scene::FindByTag(std::string_view InTag, ESearch InSearch) const {
  return FindFirst(RootObjects, InSearch, &SceneObject::Tag, InTag);
}

void Scene::Enlist(Behaviour& InBehaviour) {
  if (!InBehaviour.bStarted) Unstarted.emplace_back(&InBehaviour);
  Updates.Add(InBehaviour);
  LateUpdates.Add(InBehaviour);
}

void Scene::Delist(Behaviour& InBehaviour) {
  Updates.Remove(InBehaviour);
  LateUpdates.Remove(InBehaviour);
}

void Scene::RunStarts() {
  // By index: a start may enable more behaviours.
  for (std::size_t i = 0; i < Unstarted.size(); ++i) {
    Behaviour* behaviour = Unstarted[i];
    // The flag is set before the call, so a behaviour listed twice starts once. One that is not
    // running stays unstarted until it is enlisted again.
    if (behaviour && behaviour->bRunning && !std::exchange(behaviour->bStarted, true)) behaviour->OnStart();
  }
  Unstarted.clear();
}

void Scene::SendApplicationPause(bool bPaused) {
  for (Behaviour* behaviour : FindComponents<Behaviour>()) {
    if (behaviour->bCreated && behaviour->Object().IsActiveInHierarchy()) behaviour->OnApplicationPause(bPaused);
  }
}

// Each step is done for all of the objects before the next, so that every hook still finds its references alive.
void Scene::DestroyNow(std::span<SceneObject* const> InObjects) {
  for (SceneObject* object : InObjects) object->bBeingDestroyed = true;
  for (SceneObject* object : InObjects) object->RefreshActivity();
  for (SceneObject* object : InObjects) CallDestroyHooks(*object);
  for (SceneObject* object : InObjects) {
    // A hook may already have destroyed this object, or it may have been buried along with its
    // parent.
    if (!object->IsLive()) continue;
    std::erase(object->Siblings(), object);
    Bury(*object);
  }
}

void Scene::CallDestroyHooks(SceneObject& InObject) {
  InObject.bBeingDestroyed = true;
  for (std::size_t i = 0; i < InObject.Behaviours.size(); ++i) {
    Behaviour& behaviour = *InObject.Behaviours[i];
    behaviour.Settle();
    // Clearing bCreated first keeps OnDestroy from running twice, and a behaviour that was never
    // created gets no call.
    if (std::exchange(behaviour.bCreated, false)) behaviour.OnDestroy();
  }
  for (SceneObject* child : std::vector(InObject.ChildObjects)) {
    // The copy may be out of date: a hook may have moved this child elsewhere, which spares it, or
    // destroyed it.
    if (child->ParentObject == &InObject) CallDestroyHooks(*child);
  }
}

void Scene::Bury(SceneObject& InObject) {
  for (SceneObject* child : std::exchange(InObject.ChildObjects, {})) Bury(*child);
  for (const std::unique_ptr<Behaviour>& behaviour : InObject.Behaviours) behaviour->Untrack();
  InObject.Untrack();
  InObject.bBeingDestroyed = true;
  InObject.ParentObject = nullptr;

  // Fills the gap with the last object, so removal shifts nothing: burying A in A, B, C gives C
  // index 0 and leaves C, B.
  Objects.back()->StorageIndex = InObject.StorageIndex;
  std::swap(Objects[InObject.StorageIndex], Objects.back());
  Buried.push_back(std::move(Objects.back()));
  Objects.pop_back();
}

void Scene::DestroyRoots(bool bKeptOnesToo) {
  Physics::Get().ForgetContactsAmong([bKeptOnesToo](const Collider& InCollider) {
    const SceneObject* root = &InCollider.Object();
    while (root->Parent()) root = root->Parent();
    return bKeptOnesToo || !root->bKeptAcrossScenes;
  });
  // Again and again: a destroy hook may make objects.
  while (true) {
    // A copy, because DestroyNow erases from RootObjects.
    std::vector<SceneObject*> roots = RootObjects;
    if (!bKeptOnesToo) std::erase_if(roots, [](const SceneObject* InRoot) { return InRoot->bKeptAcrossScenes; });
    if (roots.empty()) return;
    DestroyNow(roots);
  }
}

void Scene::LoadNow(const std::string& InName) {
  const Template* scene = Assets::Get().At<Template>("Scenes/" + InName);
  // A template that cannot be had leaves the current scene as it is.
  if (!scene) return;
  DestroyRoots(false);
  SceneName = InName;
  Clock::Get().MarkSceneLoad();
  scene->Instantiate();
  EventOnLoaded.Raise();
}

void Scene::EndFrame() {
  // The request is emptied before loading, so a Load called by a hook of the new scene is kept for
  // the next frame.
  if (PendingScene) LoadNow(*std::exchange(PendingScene, std::nullopt));
  // By index: a destroy hook may doom more objects.
  for (std::size_t i = 0; i < Doomed.size(); ++i) {
    // Null when the object is already gone, be it doomed twice or destroyed with its scene or
    // parent.
    if (SceneObject* object = Doomed[i]) object->DestroyNow();
  }
  Doomed.clear();
  Buried.clear();
}

}  // namespace host
