#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/math.h"
#include "host/core/ref.h"
#include "host/scene/behaviour.h"

namespace host {

/// Whether a search looks at inactive objects too.
enum class ESearch { ActiveOnly, IncludeInactive };
/// What stays as it is when an object changes its parent.
enum class EKeep { World, Local };
/// Whose axes a rotation is about.
enum class ESpace { Local, World };

/// A node of the scene: a transform, children in order, and components. `Scene::Create` and templates make them.
class SceneObject final : public Tracked {
 public:
  std::string Name;
  std::string Tag;

  SceneObject() = default;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  /// The physics layer, 0 to 31.
  int Layer() const { return LayerIndex; }
  void SetLayer(int InLayer) { LayerIndex = std::clamp(InLayer, 0, 31); }

  bool IsActiveSelf() const { return bActiveSelf; }
  bool IsActiveInHierarchy() const { return bActiveInHierarchy; }
  /// The hooks of the whole subtree run inside the call.
  void SetActive(bool bActive);

  /// At the end of the frame. Twice is harmless.
  void Destroy();
  /// Hooks run and references turn null inside the call; the memory still lasts until the end of the frame.
  void DestroyNow();

  // Hierarchy

  SceneObject* Parent() const { return ParentObject; }
  /// Walk a copy if the walk may add, move or destroy children.
  const std::vector<SceneObject*>& Children() const { return ChildObjects; }
  /// It becomes the last child. Null makes it a root of the scene.
  void SetParent(SceneObject* InParent, EKeep InKeep);
  void SetAsLastSibling();
  /// By a path of names: "Child/Part", "../Sibling", "."; a leading "/" starts at this object's root.
  SceneObject* Find(std::string_view InPath);
  /// "Root/Child/This", for messages.
  std::string Path() const;

  // Components

  const std::vector<std::unique_ptr<Behaviour>>& Components() const { return Behaviours; }

  /// On an active object its create and enable hooks run inside the call, after InSetUp has set its fields.
  template <class T>
  T& AddComponent(std::invocable<T&> auto InSetUp) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>()));
    InSetUp(component);
    Wake(component);
    return component;
  }
  template <class T>
  T& AddComponent() {
    return AddComponent<T>([](T&) {});
  }

  /// The first component that is a T, which may be an interface.
  template <class T>
  T* GetComponent() const {
    for (const std::unique_ptr<Behaviour>& component : Behaviours) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// On this object or below it, depth first. `ActiveOnly` passes over inactive children, never over this object.
  template <class T>
  T* GetComponentInChildren(ESearch InSearch = ESearch::ActiveOnly) const {
    T* match = GetComponent<T>();
    for (auto child = ChildObjects.begin(); !match && child != ChildObjects.end(); ++child) {
      if ((*child)->Suits(InSearch)) match = (*child)->GetComponentInChildren<T>(InSearch);
    }
    return match;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(ESearch InSearch = ESearch::ActiveOnly) const {
    std::vector<T*> matches;
    Collect(InSearch, matches);
    return matches;
  }

  /// On this object or above it.
  template <class T>
  T* GetComponentInParents() const {
    T* match = GetComponent<T>();
    return match || !ParentObject ? match : ParentObject->GetComponentInParents<T>();
  }

  /// Calls the method of that name (see `Fields::Method`) on each component that has one. False when none has.
  bool Invoke(std::string_view InMethod);
  bool HasMethod(std::string_view InMethod) const;

  // Transform

  const Vec3& LocalPosition() const { return Local.Position; }
  const Quat& LocalRotation() const { return Local.Rotation; }
  const Vec3& LocalScale() const { return Local.Scale; }
  Vec3 LocalEuler() const { return ToEuler(Local.Rotation); }
  void SetLocalPosition(const Vec3& InPosition);
  void SetLocalRotation(const Quat& InRotation);
  void SetLocalScale(const Vec3& InScale);
  void SetLocalScale(float InScale) { SetLocalScale(Vec3(InScale)); }
  void SetLocalEuler(const Vec3& InDegrees) { SetLocalRotation(FromEuler(InDegrees)); }

  Vec3 Position() const { return WorldPose().Position; }
  Quat Rotation() const { return WorldPose().Rotation; }
  /// The product of the scales down to this object; it leaves out the skew of a turned child of a stretched parent.
  Vec3 WorldScale() const { return WorldPose().Scale; }
  void SetPosition(const Vec3& InPosition);
  void SetRotation(const Quat& InRotation);
  void Rotate(const Vec3& InDegrees, ESpace InSpace = ESpace::Local);

  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  /// A direction in the ground plane turns about z alone. A zero direction changes nothing.
  void SetUp(const Vec3& InDirection);
  void SetForward(const Vec3& InDirection);

  const Mat4& WorldMatrix() const;
  Vec3 LocalToWorld(const Vec3& InPoint) const;
  Vec3 WorldToLocal(const Vec3& InPoint) const;

 private:
  friend class Scene;
  friend class Template;
  friend class TemplateBuilder;

  struct Pose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    Vec3 Scale{1};
  };

  bool Suits(ESearch InSearch) const { return bActiveSelf || InSearch == ESearch::IncludeInactive; }

  template <class T>
  void Collect(ESearch InSearch, std::vector<T*>& OutMatches) const {
    for (const std::unique_ptr<Behaviour>& component : Behaviours) {
      if (T* match = dynamic_cast<T*>(component.get())) OutMatches.push_back(match);
    }
    for (const SceneObject* child : ChildObjects) {
      if (child->Suits(InSearch)) child->Collect(InSearch, OutMatches);
    }
  }

  Behaviour& Attach(std::unique_ptr<Behaviour> InComponent);
  static void Wake(Behaviour& InComponent) { InComponent.Settle(); }
  std::vector<SceneObject*>& Siblings();
  void MoveUnder(SceneObject* InParent);
  void CallBuiltHooks();
  void RefreshActivity();
  /// Brings the subtree's flags up to date, and lists the behaviours that must hear of it.
  void MarkActivity(std::vector<Behaviour*>& OutAffected);
  void MarkMoved();
  const Pose& WorldPose() const {
    if (bPoseStale) RefreshPose();
    return World;
  }
  void RefreshPose() const;

  Pose Local;
  mutable Pose World;
  mutable bool bPoseStale = true;
  mutable bool bMatrixStale = true;
  bool bActiveSelf = true;
  bool bActiveInHierarchy = false;
  bool bBeingDestroyed = false;
  bool bKeptAcrossScenes = false;
  int LayerIndex = 0;
  /// Where the scene keeps this object.
  std::size_t StorageIndex = 0;
  SceneObject* ParentObject = nullptr;
  std::vector<SceneObject*> ChildObjects;
  std::vector<std::unique_ptr<Behaviour>> Behaviours;
  mutable Mat4 Matrix{1};
};

}  // namespace host
