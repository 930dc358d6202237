/*
 * Converts doubles to int within its limits, and rotations to and from Euler angles or a viewing
 * direction. ToEuler undoes the exact order of turns in FromEuler, so the two must change
 * together.
 */
#include "host/core/math.h"

#include <cmath>
#include <limits>

namespace host {
namespace {

int ToInt(double InWhole) {
  using Limits = std::numeric_limits<int>;
  // Converting NaN or an out-of-range double to int is undefined, and clamp lets NaN through.
  return std::isnan(InWhole) ? 0 : static_cast<int>(std::clamp<double>(InWhole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(double InValue) { return ToInt(std::nearbyint(InValue)); }

int FloorToInt(double InValue) { return ToInt(std::floor(InValue)); }

Quat FromEuler(const Vec3& InDegrees) {
  const Vec3 angles = glm::radians(InDegrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& InRotation) {
  const glm::mat3 axes = glm::mat3_cast(InRotation);
  const Vec3 forward = axes[2];
  const float level = glm::length(Vec2(forward.x, forward.z));
  // Since level is never negative, x stays within -90 to 90: a turn of 100 about x comes back as
  // 80, with y and z each turned by 180.
  const float x = std::atan2(-forward.y, level);
  // Looking along y, the turns about y and z are one and the same.
  if (level < 1e-4f) return glm::degrees(Vec3(x, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(Vec3(x, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(const Vec3& InForward, const Vec3& InUp) {
  const Vec3 forward = Normalized(InForward);
  if (IsZero(forward)) return NoRotation;
  Vec3 right = Normalized(glm::cross(InUp, forward));
  // InUp is zero or parallel to forward, so another axis stands in. With both at (0, 1, 0), right
  // becomes (1, 0, 0) and the y axis (0, 0, -1).
  if (IsZero(right))
    right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? Vec3(0, 0, -1) : Vec3(0, 1, 0), forward));
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace host
