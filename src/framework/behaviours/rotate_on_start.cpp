/*
 * Applies Angles as they stand or scales each by its own random factor, so the axes vary
 * independently.
 */
#include "framework/behaviours/rotate_on_start.h"

#include "host/core/fields.h"
#include "host/core/random.h"

void RotateOnStart::Describe(host::Fields& InFields) {
  InFields("bRandomBetween", bRandomBetween);
  InFields("bUseNegativesInRandom", bUseNegativesInRandom);
  InFields("Angles", Angles);
  InFields("Space", Space);
}

void RotateOnStart::OnStart() {
  host::Vec3 angles = Angles;
  // Without bRandomBetween the loop doesn't run. With negatives allowed, 90 and a draw of -0.5
  // give -45.
  for (int axis = 0; bRandomBetween && axis < 3; ++axis) {
    angles[axis] = Angles[axis] * host::Random::Get().Float(bUseNegativesInRandom ? -1 : 0, 1);
  }
  Object().Rotate(angles, Space);
}
