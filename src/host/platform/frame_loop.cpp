/*
 * Runs the game until something ends it: waits for the next picture, handles the events, steps the
 * engine through the time that has passed and draws. In the background it sleeps until an event
 * comes, and draws just when the window needs a new picture. Both ways of changing state go
 * through SetInBackground, which restarts the pacer so that the time away is not played
 * afterwards.
 */
#include "host/platform/frame_loop.h"

#include <atomic>
#include <csignal>

#include "host/core/screen.h"
#include "host/platform/window.h"
#include "host/scene/assets.h"
#include "host/scene/engine.h"

namespace host {
namespace {

/// A signal that lands on another thread does not wake the wait for events, so that wait ends by itself.
constexpr int BackgroundWaitMilliseconds = 500;

std::atomic<bool> bSignalled = false;

}  // namespace

void FrameLoop::CatchSignals() {
  // The handler does no more than set an atomic flag, as little else is allowed in one. Run looks
  // at it before each pass.
  for (int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { bSignalled = true; });
}

void FrameLoop::Run() {
  while (!bClosed && !bSignalled && !Assets::Get().StartFault()) {
    // With a null pointer SDL leaves the event in its queue, for the poll below.
    if (Game.IsInBackground()) SDL_WaitEventTimeout(nullptr, BackgroundWaitMilliseconds);
    const float seconds = Game.IsInBackground() ? 0 : Pacer.WaitForPicture(Display.SyncRate());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Screen::Get().Size = Display.GetViewport().Size;

    // Asks again, because the events just handled may have sent the game to the background.
    const bool bPlaying = !Game.IsInBackground() && seconds > 0;
    const FramePlan plan = FramePlan::For(seconds);
    for (int frame = 0; bPlaying && frame < plan.Count; ++frame) Game.Step(plan.Seconds);
    if (bPlaying || bExposed) Draw();
  }
  SetInBackground(true);
}

void FrameLoop::Draw() {
  bExposed = false;
  Painter.Draw();
  Display.Show(Painter.Target());
}

void FrameLoop::Handle(const SDL_Event& InEvent) {
  if (InEvent.type == SDL_QUIT) bClosed = true;
  if (InEvent.type == SDL_WINDOWEVENT) HandleWindowEvent(InEvent.window);
  if (InEvent.type == SDL_APP_WILLENTERBACKGROUND) SetInBackground(true);
  // Comes before Touches.Read, so a press that wakes the game is read with the game already in the
  // foreground.
  if (InEvent.type == SDL_APP_DIDENTERFOREGROUND || TouchReader::IsPress(InEvent)) SetInBackground(false);
  Touches.Read(InEvent);
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& InEvent) {
  switch (InEvent.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return SetInBackground(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetInBackground(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      bExposed = true;
  }
}

void FrameLoop::SetInBackground(bool bInBackground) {
  // Minimising can bring a loss of focus as well, and the second event then changes nothing.
  if (bInBackground == Game.IsInBackground()) return;
  if (bInBackground) Touches.Forget();
  Game.SetInBackground(bInBackground);
  Pacer.Restart();
}

}  // namespace host
