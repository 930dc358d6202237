/*
 * Turns a collider's fields and its object's transform into a Shape, and refreshes physics on
 * enabling and disabling. Outline does the shared part: Measure, overridden for circle and box,
 * gives the extent, and Outline adds centre and angle.
 */
#include "host/physics/collider.h"

#include "host/core/fields.h"
#include "host/physics/physics.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

/// Box2D cannot work with shapes outside these.
constexpr float SmallestExtent = 0.01f;
constexpr float LargestExtent = 10'000;

}  // namespace

void Collider::Describe(Fields& InFields) {
  InFields("bTrigger", bTrigger);
  InFields("Offset", Offset);
}

void Collider::OnEnable() { Physics::Get().Refresh(*this); }

void Collider::OnDisable() { Physics::Get().Refresh(*this); }

Shape Collider::Outline() const {
  const Vec3 scale = Object().WorldScale();
  // A mirrored object has a negative scale, which must not make the extent negative; the offset
  // below keeps the sign.
  Shape shape = Measure(glm::abs(Vec2(scale)));
  if (Offset != Vec2(0)) shape.Centre = Object().Rotation() * (scale * OnGround(Offset));
  // A circle's angle stays 0, so turning it leaves its Shape equal.
  if (shape.IsBox()) {
    const Vec3 right = Object().Right();
    shape.Radians = std::atan2(right.y, right.x);
  }
  return shape;
}

bool Collider::Ignores(Collider& InOther) const {
  return &Object() == &InOther.Object() || (!Ignored.empty() && std::ranges::count(Ignored, Ref(&InOther)) > 0);
}

void CircleCollider::Describe(Fields& InFields) {
  Collider::Describe(InFields);
  InFields("Radius", Radius);
}

Shape CircleCollider::Measure(const Vec2& InScale) const {
  // The larger axis wins: radius 0.5 under a scale of (2, 3) gives 1.5. The lower limit also keeps
  // the radius off 0, which IsBox takes for a box.
  return {.Radius = std::clamp(Radius * std::max(InScale.x, InScale.y), SmallestExtent, LargestExtent)};
}

void BoxCollider::Describe(Fields& InFields) {
  Collider::Describe(InFields);
  InFields("Size", Size);
}

Shape BoxCollider::Measure(const Vec2& InScale) const {
  return {.HalfSize = glm::clamp(Size * InScale / 2.f, SmallestExtent, LargestExtent)};
}

}  // namespace host
