#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "host/render/gl.h"
#include "host/render/particles/particle_sprite.h"
#include "host/render/passes/view.h"

namespace host {

/// A square in the world that shows one of the built-in sprites: a particle or a shadow.
struct SpriteQuad {
  glm::vec3 Center;
  /// From the centre to the right edge, and to the top edge.
  glm::vec3 Right;
  glm::vec3 Up;
  EParticleSprite Sprite;
  glm::vec4 Color;
  /// 0 covers what is behind it, 1 only adds light to it.
  float Additive = 0;
};

/// Sprites that are drawn with one call, in the order in which they were added.
class SpriteBatch {
 public:
  void Clear() { Corners.clear(); }
  /// Leaves out what the view does not see.
  void Add(const SpriteQuad& InQuad, const View& InView);

 private:
  friend class SpritePass;

  struct Corner {
    glm::vec3 Position;
    glm::vec2 UV;
    /// Premultiplied, so that one blend function serves both covering and adding.
    glm::u8vec4 Color;
  };
  std::vector<Corner> Corners;
};

/// Draws batches of sprites over the solid world.
class SpritePass {
 public:
  SpritePass();

  void Draw(const SpriteBatch& InBatch, const View& InView, DrawStats& InStats);

 private:
  void ReserveIndices(size_t InQuads);

  gl::Program Shader;
  GLint ViewProjectionUniform;
  gl::Texture Atlas;
  gl::VertexArray Layout;
  gl::Buffer Corners;
  gl::Buffer Indices;
  size_t IndexedQuads = 0;
};

}  // namespace host
