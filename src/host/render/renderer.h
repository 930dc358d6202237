#pragma once

// Private to the host.

#include "host/render/passes/draw_list.h"
#include "host/render/passes/mesh_pass.h"
#include "host/render/passes/render_target.h"
#include "host/render/passes/sprite_pass.h"
#include "host/widgets/drawing/widget_painter.h"

namespace host {

class Camera;

/// Draws the running game at the size of the `Screen`. It needs a current GL context, and serves one engine.
class Renderer {
 public:
  /// What the main camera sees with the world canvases, then the screen canvases.
  DrawStats Draw();
  /// Holds the last picture.
  const RenderTarget& Target() const { return Surface; }

 private:
  void DrawWorld(const Camera& InCamera, DrawStats& InStats);

  RenderTarget Surface;
  DrawList Visible;
  MeshPass Meshes;
  SpritePass Sprites;
  WidgetPainter Widgets;
};

}  // namespace host
