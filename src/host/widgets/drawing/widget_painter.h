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

  /// Into the bound framebuffer, whose viewport must be the screen. Depth testing and culling must be off.
  void Draw(DrawStats& InOutStats);

 private:
  void Visit(SceneObject& InObject, const WidgetView& InView) override;
  void Gather();

  WidgetBatch Batch;
  gl::Program Program;
  gl::VertexArray Layout;
  gl::Buffer Vertices;
  gl::Buffer Indices;
};

}  // namespace host
