/*
 * Sets up the shared systems for one game, drives them through each frame in a fixed order and
 * takes them down again. Input and physics come before updates, animation and the camera after
 * them, and destruction and scene loads near the end.
 */
#include "host/scene/engine.h"

#include "host/animation/animator.h"
#include "host/core/clock.h"
#include "host/core/random.h"
#include "host/core/screen.h"
#include "host/core/task.h"
#include "host/physics/physics.h"
#include "host/render/camera_rig.h"
#include "host/scene/assets.h"
#include "host/scene/scene.h"
#include "host/services/store.h"
#include "host/tween/tweens.h"
#include "host/widgets/canvas.h"
#include "host/widgets/input/pointer_input.h"

namespace host {

Engine::Engine(EngineSettings InSettings) : Given(std::move(InSettings)) {
  SystemList::Clear();
  Current = this;
  RegisterHostComponents(Given.Components);
  // Made first so as to go last: the other systems point at assets.
  Assets::Get();
  Random::Get().Seed(Given.Seed);
  Calendar::Get().Source = Given.CalendarClock;
  Calendar::Get().UtcOffset = Given.UtcOffset;
  Screen::Get().Size = Given.ScreenSize;
  Store::Get().Open(Given.DataFolder);
}

Engine::~Engine() {
  // The scene goes while the systems still exist, because destroy hooks may use them. The flush
  // follows, so it includes what those hooks stored.
  Scene::Get().DestroyRoots(true);
  Scheduler::Get().EndAll();
  Scene::Get().Buried.clear();
  Store::Get().Flush();

  SystemList::Clear();
  Current = nullptr;
}

void Engine::Step(float InSeconds) {
  if (bInBackground) return;
  Clock& clock = Clock::Get();
  Scene& scene = Scene::Get();

  clock.BeginFrame(std::clamp(InSeconds, 0.f, Clock::LongestFrame));

  PointerInput::Get().Deliver();
  Physics::Get().Step(clock.Delta());
  scene.RunStarts();
  scene.Updates.Run(clock.Delta());
  Scheduler::Get().Step();

  Tweens::Get().Step();
  Animators::Get().Step();
  CameraRig::StepAll();

  // Behaviours enabled since the first round start here, before their first late update.
  scene.RunStarts();
  scene.LateUpdates.Run(clock.Delta());
  Canvases::Get().FitScreen();
  scene.EndFrame();
  Store::Get().EndFrame();
}

void Engine::SetInBackground(bool bInInBackground) {
  if (bInBackground == bInInBackground) return;
  bInBackground = bInInBackground;
  if (bInBackground) PointerInput::Get().CancelAll();
  Scene::Get().SendApplicationPause(bInBackground);
  // Flushed after the pause hooks, so that what they store is committed too.
  if (bInBackground) Store::Get().Flush();
}

}  // namespace host
