#pragma once

#include <memory>

#include "host/render/draw_stats.h"
#include "host/render/picture.h"

namespace host {

/// Draws the running game with no display. Make it after the engine, and let it go before.
class OffscreenSurface {
 public:
  /// Throws std::runtime_error when the system has no OpenGL ES 3, or lacks the font.
  OffscreenSurface();
  ~OffscreenSurface();

  /// Draws at the size of the `Screen`, and waits until the picture is finished. Particles that mark a moving object's
  /// way are only laid between pictures, so draw a few frames before one that should show them.
  DrawStats Draw();
  /// Draws, and gives the pixels.
  Picture Capture();

 private:
  struct Device;
  std::unique_ptr<Device> Graphics;
};

}  // namespace host
