#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/scene/component_types.h"

namespace host {

void RegisterHostComponents(ComponentTypes& InTypes) {
  InTypes.Add<Body, BoxCollider, CircleCollider>();
  InTypes.Add<Animator>();
}

}  // namespace host
