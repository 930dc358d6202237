#pragma once

#include <cstdint>
#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"

class b2Fixture;

namespace host {

class Body;

/// A circle (no half size) or a box (no radius) in the ground plane.
struct Shape {
  Vec2 Centre{0};
  Vec2 HalfSize{0};
  float Radius = 0;
  float Radians = 0;

  bool IsBox() const { return Radius == 0; }
  bool operator==(const Shape&) const = default;
};

/// A shape in the ground plane that follows its object's transform, on its object's layer. A trigger reports what
/// overlaps it. A solid one belongs to the `Body` on its own object, or without one is an obstacle that nothing moves.
class Collider : public Behaviour {
 public:
  bool bTrigger = false;
  Vec2 Offset{0};

  void Describe(Fields& InFields) override;

 protected:
  /// Its extent under a world scale.
  virtual Shape Measure(const Vec2& InScale) const = 0;

 private:
  friend class Contacts;
  friend class Physics;
  friend class Solids;
  friend class Triggers;

  struct Touch {
    Ref<Collider> Other;
    bool bTrigger = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  /// Its shape in the world's axes, about its object's position.
  Shape Outline() const;
  bool Ignores(Collider& InOther) const;

  /// Orders the reports: colliders that joined physics earlier come first. 0 while it is out of physics.
  std::uint64_t Serial = 0;
  /// What the solid's fixture was built from.
  Shape Built;
  int BuiltLayer = 0;
  b2Fixture* Fixture = nullptr;
  Ref<Body> MyBody;
  /// The overlaps whose entry has been reported.
  std::vector<Touch> Touches;
  std::vector<Ref<Collider>> Ignored;
};

class CircleCollider : public Collider {
 public:
  float Radius = 0.5f;

  void Describe(Fields& InFields) override;

 private:
  Shape Measure(const Vec2& InScale) const override;
};

class BoxCollider : public Collider {
 public:
  Vec2 Size{1};

  void Describe(Fields& InFields) override;

 private:
  Shape Measure(const Vec2& InScale) const override;
};

}  // namespace host
