/*
 * Computes the opacity of the built-in particle pictures from formulas. Most shapes reduce the
 * point to one distance-like number, which Within turns into a soft edge.
 */
#include "host/render/particles/particle_sprite.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// Solid where the distance is below the edge, fading out over the last InSoftness before it.
float Within(float InDistance, float InEdge, float InSoftness = 0.05f) {
  return 1 - glm::smoothstep(InEdge - InSoftness, InEdge, InDistance);
}

float RoundedBox(glm::vec2 InPoint, glm::vec2 InHalf, float InRadius) {
  // Measures from the box shrunk by the radius, which rounds the corners. With half size 1 and
  // radius 0.25, the point (1, 0) lies 0.25 from the inner box, so its coverage is just 0.
  return Within(glm::length(glm::max(glm::abs(InPoint) - InHalf + InRadius, 0.f)), InRadius);
}

}  // namespace

float SpriteCoverage(EParticleSprite InSprite, glm::vec2 InPoint) {
  const float radius = glm::length(InPoint);
  const glm::vec2 folded = glm::abs(InPoint);
  switch (InSprite) {
    case EParticleSprite::Glow:
      return std::pow(Within(radius, 1, 1), 1.4f);
    case EParticleSprite::Disc:
      return Within(radius, 1);
    case EParticleSprite::Puff:
      return Within(radius, 1, 0.5f);
    case EParticleSprite::Ring:
      // A faint haze from 0.55 and a brighter band from 0.85 add up to 1 at radius 0.9.
      return Within(radius, 1, 0.04f) *
             (0.45f * glm::smoothstep(0.55f, 0.9f, radius) + 0.55f * glm::smoothstep(0.85f, 0.89f, radius));
    case EParticleSprite::Spark:
      return Within(1.6f * folded.x + folded.y, 1, 0.25f);
    case EParticleSprite::Star:
      return Within(std::pow(folded.x, 0.55f) + std::pow(folded.y, 0.55f), 1, 0.1f);
    case EParticleSprite::Flame: {
      // The floor keeps the root real and the divisor above zero where y reaches or passes 1.
      const float width = 0.72f * std::sqrt(std::max(1e-3f, 1 - InPoint.y));
      return Within(glm::length(glm::vec2(InPoint.x / width, InPoint.y)), 1, 0.18f);
    }
    case EParticleSprite::Square:
      return RoundedBox(InPoint, {1, 1}, 0.25f);
    case EParticleSprite::Cross:
      return std::max(RoundedBox(InPoint, {1, 0.36f}, 0.15f), RoundedBox(InPoint, {0.36f, 1}, 0.15f));
  }
  return 0;
}

}  // namespace host
