#pragma once

// Private to the host.

#include "host/platform/frame_pacer.h"
#include "host/platform/touch_reader.h"
#include "host/render/renderer.h"

namespace host {

class Engine;

/// Plays an engine in a window: events, frames, a picture, and again.
class FrameLoop {
 public:
  FrameLoop(Engine& InEngine, const Window& InWindow) : Game(InEngine), Display(InWindow), Touches(InWindow) {}

  /// From now on SIGINT and SIGTERM end the loop instead of the process.
  static void CatchSignals();

  /// Until the window is closed, a signal comes or the content fails the start. It leaves the game in the background,
  /// and so saved.
  void Run();

 private:
  void Handle(const SDL_Event& InEvent);
  void HandleWindowEvent(const SDL_WindowEvent& InEvent);
  void SetInBackground(bool bInBackground);
  void Draw();

  Engine& Game;
  const Window& Display;
  TouchReader Touches;
  Renderer Painter;
  FramePacer Pacer;
  bool bClosed = false;
  /// The window has lost its picture. It gets a new one even in the background.
  bool bExposed = false;
};

}  // namespace host
