#pragma once

#include <cstdint>
#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"

class b2Fixture;

namespace host {

class Body;

/// A shape in the ground plane that follows its object's transform, on its object's layer. A trigger reports what
/// overlaps it. A solid one belongs to the `Body` on its own object, or without one is an obstacle that nothing moves.
class Collider : public Behaviour {
 public:
  bool bTrigger = false;
  Vec2 Offset{0};

  void Describe(Fields& InFields) override;

 protected:
  /// A circle (no half size) or a box (no radius).
  struct Shape {
    Vec2 Centre{0};
    Vec2 HalfSize{0};
    float Radius = 0;
    float Radians = 0;

    bool operator==(const Shape&) const = default;
  };

  /// Its extent under a world scale.
  virtual Shape Measure(const Vec2& InScale) const = 0;

 private:
  friend class Body;
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  /// In the world, as of the last step.
  Shape Placed;
  /// Orders the reports: colliders that joined physics earlier come first. 0 while it is out of physics.
  std::uint64_t Serial = 0;
  /// What the solid's fixture was built from.
  Shape Built;
  int BuiltLayer = 0;
  b2Fixture* Fixture = nullptr;
  Ref<Body> MyBody;
  int ContactCount = 0;
  std::vector<Ref<Collider>> Ignored;
};

class CircleCollider : public Collider {
 public:
  float Radius = 0.5f;

  void Describe(Fields& InFields) override;

 private:
  Shape Measure(const Vec2& InScale) const override { return {.Radius = Radius * std::max(InScale.x, InScale.y)}; }
};

class BoxCollider : public Collider {
 public:
  Vec2 Size{1};

  void Describe(Fields& InFields) override;

 private:
  Shape Measure(const Vec2& InScale) const override { return {.HalfSize = Size * InScale / 2.f}; }
};

}  // namespace host
