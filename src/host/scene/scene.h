#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/event.h"
#include "host/core/system.h"
#include "host/scene/scene_object.h"

namespace host {

/// Owns every scene object, and calls the per-frame hooks of their behaviours.
class Scene : public EngineSystem<Scene> {
 public:
  /// Raised when a loaded scene's objects have been created, before they start.
  Event<> EventOnLoaded;

  /// An empty, active object.
  SceneObject& Create(std::string_view InName, SceneObject* InParent = nullptr);

  /// At the end of the frame, replaces the scene with the template at the address "Scenes/" + InName. The template is
  /// one root object, so that "/Path" references reach across the scene.
  void Load(std::string_view InName) { PendingScene = std::string(InName); }
  const std::string& Name() const { return SceneName; }
  /// Makes the object a root that outlives scene loads.
  void KeepAcrossScenes(SceneObject& InObject);

  const std::vector<SceneObject*>& Roots() const { return RootObjects; }

  /// The first in the order of the hierarchy. These walk the whole scene: keep what they find.
  template <class T>
  T* FindComponent(ESearch InSearch = ESearch::ActiveOnly) const {
    for (const SceneObject* root : RootObjects) {
      if (T* match = root->Suits(InSearch) ? root->GetComponentInChildren<T>(InSearch) : nullptr) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(ESearch InSearch = ESearch::ActiveOnly) const {
    std::vector<T*> matches;
    for (const SceneObject* root : RootObjects) {
      if (root->Suits(InSearch)) root->Collect(InSearch, matches);
    }
    return matches;
  }
  SceneObject* FindByName(std::string_view InName, ESearch InSearch = ESearch::ActiveOnly) const;
  SceneObject* FindByTag(std::string_view InTag, ESearch InSearch = ESearch::ActiveOnly) const;

  std::size_t ObjectCount() const { return Objects.size(); }

 private:
  friend class Behaviour;
  friend class Engine;
  friend class SceneObject;
  friend class TemplateBuilder;

  /// The enabled behaviours that have one of the per-frame hooks, in the order of their enabling.
  class HookList {
   public:
    HookList(Behaviour::ListPlace Behaviour::*InPlace, void (Behaviour::*InHook)(float))
        : Place(InPlace), Hook(InHook) {}
    void Add(Behaviour& InBehaviour);
    void Remove(Behaviour& InBehaviour);
    void Run(float InDeltaTime);

   private:
    Behaviour::ListPlace Behaviour::*Place;
    void (Behaviour::*Hook)(float);
    std::vector<Behaviour*> Members;
  };

  /// An object that is not yet active in the hierarchy, so that it can be built up before any hook runs.
  SceneObject& CreateAsleep(std::string_view InName, SceneObject* InParent);
  void Enlist(Behaviour& InBehaviour);
  void Delist(Behaviour& InBehaviour);
  void DestroyNow(std::span<SceneObject* const> InObjects);
  void CallDestroyHooks(SceneObject& InObject);
  void Bury(SceneObject& InObject);

  void RunStarts();
  void SendApplicationPause(bool bPaused);
  void EndFrame();
  void LoadNow(const std::string& InName);
  void DestroyRoots(bool bKeptOnesToo);

  std::string SceneName;
  std::optional<std::string> PendingScene;
  std::vector<std::unique_ptr<SceneObject>> Objects;
  std::vector<SceneObject*> RootObjects;
  std::vector<Ref<SceneObject>> Doomed;
  std::vector<std::unique_ptr<SceneObject>> Buried;
  std::vector<Ref<Behaviour>> Unstarted;
  HookList Updates{&Behaviour::Update, &Behaviour::OnUpdate};
  HookList LateUpdates{&Behaviour::LateUpdate, &Behaviour::OnLateUpdate};
  /// A stack of the behaviours that the activity changes under way have still to tell.
  std::vector<Behaviour*> Unsettled;
};

}  // namespace host
