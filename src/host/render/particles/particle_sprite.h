#pragma once

#include <glm/glm.hpp>

namespace host {

/// The built-in pictures of particles. Each is white, and takes its particle's colour.
enum class EParticleSprite { Glow, Disc, Puff, Ring, Spark, Star, Flame, Square, Cross };
inline constexpr int ParticleSpriteCount = 9;

/// How opaque a sprite is, from 0 to 1, at a point of the square from -1 to 1.
float SpriteCoverage(EParticleSprite InSprite, glm::vec2 InPoint);

}  // namespace host
