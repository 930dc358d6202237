/*
 * Keeps the tree of objects consistent as they are switched on or off, moved and searched, and
 * finds components' methods by name. Each change of activity or parent ends in RefreshActivity,
 * which first corrects the flags of the subtree and then lets the affected behaviours settle, so
 * hooks see a finished state.
 */
#include "host/scene/scene_object.h"

#include "host/core/fields.h"
#include "host/core/log.h"
#include "host/scene/scene.h"

namespace host {
namespace {

/// Walks a `Describe` for the sake of one of its methods.
class MethodFinder final : public Fields {
 public:
  MethodFinder(std::string_view InName, bool bInCall) : Name(InName), bCall(bInCall) {}

  bool Search(const SceneObject& InObject) {
    // By index: the method may add components.
    for (std::size_t i = 0; i < InObject.Components().size(); ++i) InObject.Components()[i]->Describe(*this);
    return bFound;
  }

 private:
  bool ShouldCall(std::string_view InMethod) override {
    // Accumulates over all the components. HasMethod takes the same walk with bCall off, so it
    // finds the method without running it.
    bFound |= InMethod == Name;
    return bCall && InMethod == Name;
  }

  std::string Name;
  bool bCall;
  bool bFound = false;
};

}  // namespace

void SceneObject::SetActive(bool bActive) {
  if (bActiveSelf == bActive) return;
  bActiveSelf = bActive;
  RefreshActivity();
}

void SceneObject::MarkActivity(std::vector<Behaviour*>& OutAffected) {
  const bool bActive = bActiveSelf && !bBeingDestroyed && (!ParentObject || ParentObject->bActiveInHierarchy);
  // Descendants depend on this object only through this flag, so if it is unchanged their flags
  // are right already.
  if (bActive == bActiveInHierarchy) return;
  bActiveInHierarchy = bActive;
  for (const std::unique_ptr<Behaviour>& component : Behaviours) {
    if (!bActive) component->StopRoutines();
    OutAffected.push_back(component.get());
  }
  for (SceneObject* child : ChildObjects) child->MarkActivity(OutAffected);
}

void SceneObject::CallBuiltHooks() {
  for (const std::unique_ptr<Behaviour>& component : Behaviours) component->OnBuilt();
  for (SceneObject* child : ChildObjects) child->CallBuiltHooks();
}

void SceneObject::RefreshActivity() {
  std::vector<Behaviour*>& unsettled = Scene::Get().Unsettled;
  // The stack is shared with nested calls made by hooks. If this call holds entries 0 to 2, a
  // nested one adds from 3 on and cuts back to 3 before returning.
  const std::size_t first = unsettled.size();
  MarkActivity(unsettled);
  for (std::size_t i = first, end = unsettled.size(); i < end; ++i) unsettled[i]->Settle();
  unsettled.resize(first);
}

void SceneObject::Destroy() { Scene::Get().Doomed.emplace_back(this); }

void SceneObject::DestroyNow() { Scene::Get().DestroyNow(std::array{this}); }

std::vector<SceneObject*>& SceneObject::Siblings() {
  return ParentObject ? ParentObject->ChildObjects : Scene::Get().RootObjects;
}

void SceneObject::MoveUnder(SceneObject* InParent) {
  std::erase(Siblings(), this);
  ParentObject = InParent;
  Siblings().push_back(this);
  MarkMoved();
}

void SceneObject::SetParent(SceneObject* InParent, EKeep InKeep) {
  if (InParent == ParentObject || bBeingDestroyed || (InParent && !InParent->IsLive())) return;
  // Starts at the new parent itself, so this also refuses making an object its own child.
  for (const SceneObject* above = InParent; above; above = above->ParentObject) {
    if (above == this) return LogError("{} cannot become a child of {}", Path(), InParent->Path());
  }

  // Taken before the move, since the world pose depends on the parent.
  const Pose before = WorldPose();
  MoveUnder(InParent);
  if (InKeep == EKeep::World) {
    SetPosition(before.Position);
    SetRotation(before.Rotation);
    const Vec3 parentScale = InParent ? InParent->WorldScale() : Vec3(1);
    // A world scale of 6 under a parent scale of 2 becomes a local 3. If the parent is zero on any
    // axis, the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0) SetLocalScale(before.Scale / parentScale);
  }
  RefreshActivity();
}

void SceneObject::SetAsLastSibling() {
  if (IsLive()) MoveUnder(ParentObject);
}

SceneObject* SceneObject::Find(std::string_view InPath) {
  // The slash is passed up unchanged and dropped only at the root.
  if (InPath.starts_with('/')) return ParentObject ? ParentObject->Find(InPath) : Find(InPath.substr(1));

  const std::size_t slash = InPath.find('/');
  const std::string_view name = InPath.substr(0, slash);
  SceneObject* next = name == ".." ? ParentObject : this;
  if (!name.empty() && name != "." && name != "..") {
    const auto child = std::ranges::find(ChildObjects, name, &SceneObject::Name);
    next = child == ChildObjects.end() ? nullptr : *child;
  }
  // Each call resolves one name: "../Gun/Tip" goes to the parent, then to its first child called
  // Gun, then to Tip. A missing step, or ".." at a root, gives null.
  return next && slash != std::string_view::npos ? next->Find(InPath.substr(slash + 1)) : next;
}

std::string SceneObject::Path() const { return ParentObject ? ParentObject->Path() + "/" + Name : Name; }

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> InComponent) {
  // Only stores the component; its hooks wait for Settle, so its fields can be set first.
  InComponent->Holder = this;
  return *Behaviours.emplace_back(std::move(InComponent));
}

bool SceneObject::Invoke(std::string_view InMethod) { return MethodFinder(InMethod, true).Search(*this); }

bool SceneObject::HasMethod(std::string_view InMethod) const { return MethodFinder(InMethod, false).Search(*this); }

}  // namespace host
