#pragma once

#include "host/core/random.h"
#include "host/render/passes/mesh_queue.h"
#include "host/render/passes/sprite_pass.h"

namespace host {

class MeshRenderer;
class ParticleSystem;

/// Everything in the scene that a view sees, ready to be drawn.
class DrawList {
 public:
  MeshQueue Meshes;
  SpriteBatch Shadows;
  SpriteBatch Particles;

  void Gather(const View& InView);

 private:
  void AddMesh(const MeshRenderer& InRenderer, const View& InView);
  void AddShadow(const MeshRenderer& InRenderer, const View& InView);
  void AddParticles(ParticleSystem& InSystem, const View& InView);

  /// Not the game's generator, so that drawing never changes what happens.
  RandomGenerator ParticleRandom;
};

}  // namespace host
