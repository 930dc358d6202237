/*
 * Translates the host's vectors and collider shapes into Box2D's, and vectors back.
 */
#pragma once

#include <box2d/box2d.h>

#include "host/physics/collider.h"

// Private to the host.

namespace host {

inline b2Vec2 ToBox2D(const Vec2& InVector) { return {InVector.x, InVector.y}; }
inline Vec2 FromBox2D(const b2Vec2& InVector) { return {InVector.x, InVector.y}; }

/// A shape as Box2D wants it.
class Box2DShape {
 public:
  explicit Box2DShape(const Shape& InShape) : bBox(InShape.IsBox()) {
    // Only a box has half sizes to build a polygon from; a circle's are 0.
    if (bBox) Box.SetAsBox(InShape.HalfSize.x, InShape.HalfSize.y, ToBox2D(InShape.Centre), InShape.Radians);
    Circle.m_p = ToBox2D(InShape.Centre);
    Circle.m_radius = InShape.Radius;
  }

  // Points into this object, so it must not outlive it.
  const b2Shape* Get() const { return bBox ? static_cast<const b2Shape*>(&Box) : &Circle; }

 private:
  bool bBox;
  b2PolygonShape Box;
  b2CircleShape Circle;
};

}  // namespace host
