#pragma once

#include <glm/glm.hpp>

#include "host/render/gl.h"
#include "host/render/picture.h"

namespace host {

/// Where a picture is made: the world and the world canvases in a multisampled buffer, then the screen canvases over
/// its resolved copy.
class RenderTarget {
 public:
  /// Binds the multisampled buffer and clears it.
  void BeginWorld(glm::ivec2 InSize, glm::vec3 InBackground);
  /// Averages the samples into the finished picture, and binds that.
  void Resolve();

  /// Copies the finished picture into the window's buffer, with its bottom left at InCorner.
  void CopyToWindow(glm::ivec2 InCorner) const;
  Picture Read() const;

 private:
  void Resize(glm::ivec2 InSize);

  glm::ivec2 Size{0};
  gl::Renderbuffer SampledColor;
  /// With a stencil, which marks where the world stands over world canvases.
  gl::Renderbuffer SampledDepth;
  gl::Renderbuffer FinishedColor;
  gl::Framebuffer Sampled;
  gl::Framebuffer Finished;
};

}  // namespace host
