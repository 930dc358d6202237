#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The ground is the x, y plane, and negative z is towards the camera. Angles are in degrees.

namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Red, green, blue and alpha from 0 to 1. Content writes it "#RRGGBB" or "#RRGGBBAA".
struct Color {
  float R = 0, G = 0, B = 0, A = 0;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static Color From(const Vec4& InChannels) { return {InChannels.r, InChannels.g, InChannels.b, InChannels.a}; }

  Vec4 AsVector() const { return {R, G, B, A}; }
  Color WithAlpha(float InAlpha) const { return {R, G, B, InAlpha}; }
  bool operator==(const Color&) const = default;
};

/// The nearest whole number, a tie going to the even one. It stops at the limits of int, and NaN gives 0.
int RoundToInt(double InValue);
/// Rounds down, with the same limits.
int FloorToInt(double InValue);

inline float Clamp01(float InValue) { return std::clamp(InValue, 0.f, 1.f); }

/// The share is held to 0..1.
template <class T>
T Lerp(const T& InFrom, const T& InTo, float InShare) {
  return InFrom + (InTo - InFrom) * Clamp01(InShare);
}
inline Color Lerp(const Color& InFrom, const Color& InTo, float InShare) {
  return Color::From(Lerp(InFrom.AsVector(), InTo.AsVector(), InShare));
}

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& InVector) {
  return glm::dot(InVector, InVector);
}

/// Shorter than 1e-5.
template <glm::length_t N>
bool IsZero(const glm::vec<N, float>& InVector) {
  return SqrLength(InVector) < 1e-10f;
}

/// Of length 1, or zero for a vector that has no direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& InVector) {
  const float length = glm::length(InVector);
  return length > 1e-5f ? InVector / length : glm::vec<N, float>(0);
}

/// A ground vector in space.
inline Vec3 OnGround(const Vec2& InVector) { return {InVector, 0}; }

/// Applied about z, then x, then y.
Quat FromEuler(const Vec3& InDegrees);
Vec3 ToEuler(const Quat& InRotation);

/// The rotation whose z axis is InForward and whose y axis is as near to InUp as that allows.
Quat LookRotation(const Vec3& InForward, const Vec3& InUp = {0, 1, 0});

}  // namespace host
