/*
 * Draws the batches of a sorted MeshQueue, one stage at a time. Begin uploads the instances of all
 * batches together and sets the uniforms that hold for the whole picture, so it must come after
 * the queue's sort and before the first Draw. Draw picks the batches of its stage, sets the state
 * for each and binds the device's copy of the mesh. Those copies are made on first use and dropped
 * when they have gone undrawn for long enough.
 */
#include "host/render/passes/mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "host/render/passes/mesh_shaders.h"
#include "host/widgets/canvas.h"

namespace host {
namespace {

/// A mesh that so many pictures have done without leaves the device.
constexpr std::uint64_t PicturesToForget = 3600;
// Inputs 0 to 5 come from the vertex, and 6 to 10 are the five vectors of an Instance. The numbers
// must agree with the locations in MeshInputs.
constexpr GLuint FirstInstanceInput = 6;
/// In world units, towards the camera. An outline is lifted just clear of the ground under the feet, and no further,
/// or its dark rim would cover whatever stands close in front; a silhouette needs less still.
constexpr float OutlineNearer = 0.12f;
constexpr float SilhouetteNearer = 0.1f;

std::string WithMeshInputs(std::string_view InShader) { return std::string(shaders::MeshInputs).append(InShader); }

void Switch(GLenum InCapability, bool bOn) { bOn ? glEnable(InCapability) : glDisable(InCapability); }

}  // namespace

MeshPass::DeviceMesh::DeviceMesh(const Geometry& InGeometry) {
  // Bound first, because OpenGL records the index buffer and the attribute pointers in the vertex
  // array bound at the time.
  glBindVertexArray(Layout);
  gl::Upload<Vertex>(GL_ARRAY_BUFFER, Vertices, InGeometry.Vertices, GL_STATIC_DRAW);
  gl::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, Indices, InGeometry.Indices, GL_STATIC_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
  gl::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Color));
  gl::Attribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, UV));
  gl::Attribute(4, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Glow));
  gl::Attribute(5, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Swell));
}

MeshPass::MeshPass()
    : LitShader(WithMeshInputs(shaders::LitVertex), shaders::PlainFragment),
      OutlineShader(WithMeshInputs(shaders::OutlineVertex), shaders::PlainFragment),
      GradientShader(WithMeshInputs(shaders::GradientVertex), shaders::GradientFragment) {}

void MeshPass::Begin(const MeshQueue& InQueue, const View& InView) {
  ++PictureCount;
  // A mesh last drawn in picture 10 goes in picture 3611, when the difference first exceeds 3600.
  std::erase_if(Meshes,
                [&](const auto& InKept) { return PictureCount - InKept.second.LastDrawnIn > PicturesToForget; });
  gl::Upload(GL_ARRAY_BUFFER, Instances, InQueue.Instances());

  // Each program holds its own uniforms. OutlineShader comes last because the calls after the loop
  // write to the program in use.
  for (const gl::Program* shader : {&LitShader, &GradientShader, &OutlineShader}) {
    shader->Use();
    glUniformMatrix4fv(shader->Uniform("ViewProjection"), 1, GL_FALSE, glm::value_ptr(InView.ViewProjection));
  }
  // Clip space is 2 wide. For a canvas 1000 wide in a view of 1600x800, a canvas unit is 0.002
  // across and 0.004 upwards.
  const float unit = 2 / Canvas::ScreenSizeFor(InView.Size).x;
  glUniform2f(OutlineShader.Uniform("ClipPerCanvasUnit"), unit, unit * InView.Size.x / InView.Size.y);
  glUniform3fv(OutlineShader.Uniform("Forward"), 1, glm::value_ptr(InView.Forward));
}

void MeshPass::Draw(const MeshQueue& InQueue, EMeshStage InStage, DrawStats& InStats) {
  for (const MeshQueue::Batch& batch : InQueue.Batches()) {
    if (batch.Common.Stage != InStage) continue;
    SetState(batch);
    Bind(batch);
    const int triangles = batch.Model->GetGeometry().TriangleCount();
    glDrawElementsInstanced(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr, batch.Count);
    InStats.CountDraw(triangles * batch.Count);
  }
  glDisable(GL_STENCIL_TEST);
}

void MeshPass::SetState(const MeshQueue::Batch& InBatch) const {
  const MeshQueue::Key& key = InBatch.Common;
  const bool bSilhouette = key.Stage == EMeshStage::Silhouettes;
  const bool bOutline = key.Stage == EMeshStage::Outlines || bSilhouette;
  const bool bBlended = InBatch.Finish->IsBlended() || bSilhouette;
  Switch(GL_BLEND, bBlended);
  // A silhouette's key says Transparent whatever its material is, so it never blends additively.
  glBlendFunc(GL_SRC_ALPHA, key.Shading == EShading::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(!bBlended && !bOutline);
  glDepthFunc(bSilhouette ? GL_GREATER : GL_LEQUAL);
  Switch(GL_CULL_FACE, !key.bTwoSided);
  Switch(GL_STENCIL_TEST, key.bOverCanvases);
  if (key.bOverCanvases) {
    // The mark is written wherever the depth test passes, whatever value was there before.
    glStencilFunc(GL_ALWAYS, OverCanvasesMark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
  // A mirroring matrix reverses the winding of the triangles. Without the switch, culling would
  // remove the faces that should be seen.
  glFrontFace(key.bMirrored ? GL_CCW : GL_CW);

  // A gradient batch is never an outline or a silhouette, as the queue makes neither with that
  // shading.
  if (key.Shading == EShading::Gradient) {
    UseGradient(*InBatch.Finish);
  } else {
    (bOutline ? OutlineShader : LitShader).Use();
    if (bOutline) glUniform1f(OutlineShader.Uniform("Nearer"), bSilhouette ? SilhouetteNearer : OutlineNearer);
  }
}

void MeshPass::UseGradient(const Material& InMaterial) const {
  Mat4 corners;
  // Each corner colour becomes a column, so the shader's product with a vertex colour is a mix
  // weighted by its four channels.
  for (int i = 0; i < 4; ++i) corners[i] = InMaterial.Corners[i].AsVector();
  GradientShader.Use();
  glUniformMatrix4fv(GradientShader.Uniform("Corners"), 1, GL_FALSE, glm::value_ptr(corners));
  glUniform2fv(GradientShader.Uniform("Tiling"), 1, glm::value_ptr(InMaterial.GetVector("_SecondTextureUV")));
  glUniform4fv(GradientShader.Uniform("PatternColor"), 1, glm::value_ptr(InMaterial.PatternColor.AsVector()));
}

void MeshPass::Bind(const MeshQueue::Batch& InBatch) {
  // Builds and uploads the mesh only if its revision is not in the map yet.
  DeviceMesh& mesh = Meshes.try_emplace(InBatch.Common.MeshRevision, InBatch.Model->GetGeometry()).first->second;
  mesh.LastDrawnIn = PictureCount;
  glBindVertexArray(mesh.Layout);

  // OpenGL ES 3.0 cannot start a draw at a given instance, so the inputs are pointed there instead.
  constexpr std::size_t stride = sizeof(MeshQueue::Instance);
  glBindBuffer(GL_ARRAY_BUFFER, Instances);
  for (GLuint i = 0; i < stride / sizeof(Vec4); ++i) {
    // An instance takes 80 bytes, so a batch whose First is 10 reads its first matrix row at byte
    // 800 and the second at 816.
    gl::Attribute(FirstInstanceInput + i, 4, GL_FLOAT, stride, InBatch.First * stride + i * sizeof(Vec4), true);
  }
}

}  // namespace host
