#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/animation/animation_graph.h"
#include "host/scene/behaviour.h"

namespace host {

/// Plays an `AnimationGraph` on the objects below its own. Parameters that the graph lacks are ignored, and
/// deactivation resets the state and the parameters.
class Animator : public Behaviour {
 public:
  const AnimationGraph* Graph = nullptr;
  /// Plays on while the game is paused.
  bool bUnscaledTime = false;

  void Describe(Fields& InFields) override;

  void SetInteger(std::string_view InName, int InValue) { SetFloat(InName, static_cast<float>(InValue)); }
  void SetFloat(std::string_view InName, float InValue);
  /// It stays set until a transition takes it.
  void SetTrigger(std::string_view InName) { SetFloat(InName, 1); }

  std::string_view CurrentState() const;

 private:
  friend class Animators;

  struct Target {
    Ref<SceneObject> Object;
    /// As authored: keys are offsets from it, and it is what a clip leaves alone.
    AnimationGraph::Pose Rest;
    AnimationGraph::Pose Shown;
    AnimationGraph::Pose BlendFrom;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Reset();
  void Advance(float InSeconds);
  void TakeTransition();
  void SendEvents(float InFrom, float InTo);
  void Show();

  std::vector<Target> Targets;
  std::vector<float> Parameters;
  int State = 0;
  /// In lengths of the state's clip.
  float Progress = 0;
  float BlendLeft = 0;
  float BlendSeconds = 0;
  bool bListed = false;
};

/// Advances every enabled animator.
class Animators : public EngineSystem<Animators> {
 public:
  void Step();

 private:
  friend class Animator;

  std::vector<Ref<Animator>> Playing;
};

}  // namespace host
