/*
 * Draws one frame in a fixed order: the camera's world, the world canvases, then, after the target
 * is resolved, the screen canvases. Without a main camera the background is black and the canvases
 * are still drawn.
 */
#include "host/render/renderer.h"

#include "host/core/screen.h"
#include "host/render/camera.h"
#include "host/scene/scene_object.h"

namespace host {

DrawStats Renderer::Draw() {
  DrawStats stats;
  const Camera* camera = Camera::Main();
  Surface.BeginWorld(Screen::Get().Size, (camera ? camera->Background : Color::Black()).AsVector());
  if (camera) DrawWorld(*camera, stats);
  Widgets.Gather();
  // Over the whole scene, but under whatever marked itself as standing over them.
  glEnable(GL_STENCIL_TEST);
  // Pixels that carry the mark fail the test, so whatever set it stays visible over the canvases.
  glStencilFunc(GL_NOTEQUAL, MeshPass::OverCanvasesMark, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  Widgets.Draw(ECanvasSpace::World, stats);
  glDisable(GL_STENCIL_TEST);
  Surface.Resolve();
  Widgets.Draw(ECanvasSpace::Screen, stats);
  return stats;
}

void Renderer::DrawWorld(const Camera& InCamera, DrawStats& InStats) {
  // The rotation's columns are the camera's right, up and forward axes.
  const View view(InCamera.ViewProjection(), glm::mat3_cast(InCamera.Object().Rotation()), Screen::Get().Size);
  Visible.Gather(view);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  Meshes.Begin(Visible.Meshes, view);
  const auto drawMeshes = [&](EMeshStage InStage) { Meshes.Draw(Visible.Meshes, InStage, InStats); };
  drawMeshes(EMeshStage::Solid);
  drawMeshes(EMeshStage::GroundMarks);
  Sprites.Draw(Visible.Shadows, view, InStats);
  drawMeshes(EMeshStage::Silhouettes);
  drawMeshes(EMeshStage::Outlines);
  drawMeshes(EMeshStage::Outlined);
  drawMeshes(EMeshStage::Blended);
  Sprites.Draw(Visible.Particles, view, InStats);
  drawMeshes(EMeshStage::Overlay);

  // The passes leave state behind; clearing it here lets the canvases start without depth test,
  // culling or blending.
  glBindVertexArray(0);
  for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
}

}  // namespace host
