#pragma once

#include <cstdint>
#include <map>

#include "host/render/gl.h"
#include "host/render/passes/mesh_queue.h"
#include "host/render/passes/view.h"

namespace host {

/// Draws a queue's batches, instanced, and keeps the meshes in use on the graphics device.
class MeshPass {
 public:
  /// The stencil value where a mesh that stands over world canvases was drawn.
  static constexpr GLint OverCanvasesMark = 1;

  MeshPass();

  /// Once a picture, before its stages are drawn.
  void Begin(const MeshQueue& InQueue, const View& InView);
  void Draw(const MeshQueue& InQueue, EMeshStage InStage, DrawStats& InStats);

 private:
  struct DeviceMesh {
    explicit DeviceMesh(const Geometry& InGeometry);

    gl::VertexArray Layout;
    gl::Buffer Vertices;
    gl::Buffer Indices;
    std::uint64_t LastDrawnIn = 0;
  };

  void SetState(const MeshQueue::Batch& InBatch) const;
  void UseGradient(const Material& InMaterial) const;
  void Bind(const MeshQueue::Batch& InBatch);

  gl::Program LitShader;
  gl::Program OutlineShader;
  gl::Program GradientShader;
  gl::Buffer Instances;
  /// By revision.
  std::map<std::uint64_t, DeviceMesh> Meshes;
  std::uint64_t PictureCount = 0;
};

}  // namespace host
