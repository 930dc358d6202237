/*
 * Reads a body's mass, and has physics refresh the body whenever it is enabled, disabled or
 * switched in or out of simulation.
 */
#include "host/physics/body.h"

#include "host/core/fields.h"
#include "host/physics/physics.h"

namespace host {

void Body::Describe(Fields& InFields) {
  InFields("Mass", Mass);
  if (Mass <= 0) InFields.Fail("the mass must be above 0");
}

void Body::SetSimulated(bool bInSimulated) {
  if (bSimulated == bInSimulated) return;
  // Set before Refresh, which receives only the body.
  bSimulated = bInSimulated;
  Physics::Get().Refresh(*this);
}

void Body::OnEnable() { Physics::Get().Refresh(*this); }

void Body::OnDisable() { Physics::Get().Refresh(*this); }

}  // namespace host
