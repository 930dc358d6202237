#pragma once

#include "host/render/gl.h"
#include "host/widgets/canvas.h"
#include "host/widgets/drawing/widget_batch.h"

namespace host {

/// Draws every canvas over the finished scene. It needs a GL context for as long as it lives, and must not outlive the
/// engine, whose sprites and glyphs it remembers.
class WidgetPainter final : private WidgetVisitor {
 public:
  /// Throws std::runtime_error when the font is missing.
  WidgetPainter();

  /// Lays out and collects every canvas of the picture, before either kind is drawn.
  void Gather();
  /// The canvases of one space, into the bound framebuffer, whose viewport must be the screen. Depth testing and
  /// culling must be off.
  void Draw(ECanvasSpace InSpace, DrawStats& InOutStats);

 private:
  void Visit(SceneObject& InObject, const WidgetView& InView) override;
  void GatherOnce();

  WidgetBatch Batch;
  /// World canvases come first in the batch; this many of its indices are theirs.
  std::size_t WorldIndexCount = 0;
  gl::Program Program;
  gl::VertexArray Layout;
  gl::Buffer Vertices;
  gl::Buffer Indices;
};

}  // namespace host
