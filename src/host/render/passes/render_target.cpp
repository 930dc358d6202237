/*
 * Keeps two framebuffers, a multisampled one with depth and stencil for the world and a plain one
 * for the finished picture. The order of calls is BeginWorld, drawing, Resolve, further drawing,
 * then CopyToWindow or Read, which both take the plain buffer. Storage is made anew when
 * BeginWorld is given another size.
 */
#include "host/render/passes/render_target.h"

#include <fmt/format.h>

#include <stdexcept>

namespace host {
namespace {

// Colour and depth share this count, since a framebuffer whose buffers differ in samples is
// incomplete.
constexpr GLsizei Samples = 4;

void Attach(GLenum InAttachment, const gl::Renderbuffer& InBuffer, GLenum InFormat, GLsizei InSamples,
            glm::ivec2 InSize) {
  glBindRenderbuffer(GL_RENDERBUFFER, InBuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, InSamples, InFormat, InSize.x, InSize.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, InAttachment, GL_RENDERBUFFER, InBuffer);
}

}  // namespace

void RenderTarget::Resize(glm::ivec2 InSize) {
  Size = InSize;
  glBindFramebuffer(GL_FRAMEBUFFER, Finished);
  Attach(GL_COLOR_ATTACHMENT0, FinishedColor, GL_RGBA8, 0, Size);
  glBindFramebuffer(GL_FRAMEBUFFER, Sampled);
  Attach(GL_COLOR_ATTACHMENT0, SampledColor, GL_RGBA8, Samples, Size);
  Attach(GL_DEPTH_STENCIL_ATTACHMENT, SampledDepth, GL_DEPTH24_STENCIL8, Samples, Size);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {}x{}", Size.x, Size.y));
  }
}

void RenderTarget::BeginWorld(glm::ivec2 InSize, glm::vec3 InBackground) {
  if (InSize != Size) Resize(InSize);
  glBindFramebuffer(GL_FRAMEBUFFER, Sampled);
  glViewport(0, 0, Size.x, Size.y);
  // Clearing obeys the scissor box and the write masks, so whatever earlier drawing left set is
  // undone first.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(InBackground.r, InBackground.g, InBackground.b, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::Resolve() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Sampled);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Finished);
  // OpenGL ES resolves samples only between equal rectangles, so nothing can be scaled here.
  glBlitFramebuffer(0, 0, Size.x, Size.y, 0, 0, Size.x, Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, Finished);
}

void RenderTarget::CopyToWindow(glm::ivec2 InCorner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 end = InCorner + Size;
  glBlitFramebuffer(0, 0, Size.x, Size.y, InCorner.x, InCorner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture RenderTarget::Read() const {
  Picture picture(Size);
  // Before the first BeginWorld the size is zero, and there is no pixel to point to below.
  if (Size.x == 0) return picture;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Finished);
  // OpenGL delivers the bottom row first.
  glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
  return picture;
}

}  // namespace host
