#include "host/render/offscreen_surface.h"

#include "host/render/gl_window.h"
#include "host/render/renderer.h"

namespace host {

struct OffscreenSurface::Device {
  VideoSubsystem Video{"offscreen"};
  /// Only there for its context: pictures are made in the renderer's own buffers.
  GlWindow Window{Video, "", {16, 16}, SDL_WINDOW_HIDDEN};
  Renderer Painter;
};

OffscreenSurface::OffscreenSurface() : Graphics(std::make_unique<Device>()) {}

OffscreenSurface::~OffscreenSurface() = default;

DrawStats OffscreenSurface::Draw() {
  const DrawStats stats = Graphics->Painter.Draw();
  glFinish();
  return stats;
}

Picture OffscreenSurface::Capture() {
  Draw();
  return Graphics->Painter.Target().Read();
}

}  // namespace host
