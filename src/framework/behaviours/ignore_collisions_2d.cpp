/*
 * Visits each pair of list positions once, at creation: three colliders make three pairs, and a
 * pair with an empty reference is skipped.
 */
#include "framework/behaviours/ignore_collisions_2d.h"

#include "host/core/fields.h"
#include "host/physics/physics.h"

void IgnoreCollisions2D::Describe(host::Fields& InFields) { InFields("IgnoreUs", IgnoreUs); }

void IgnoreCollisions2D::OnCreate() {
  for (auto first = IgnoreUs.begin(); first != IgnoreUs.end(); ++first) {
    for (auto second = first + 1; second != IgnoreUs.end(); ++second) {
      if (*first && *second) host::Physics::Get().Ignore(**first, **second);
    }
  }
}
