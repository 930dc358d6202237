#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/scene/component_types.h"
#include "host/sound/sound_source.h"

namespace host {

void RegisterHostComponents(ComponentTypes& InTypes) {
  InTypes.Add<Body, BoxCollider, CircleCollider>();
  InTypes.Add<Animator>();
  InTypes.Add<SoundSource>();
}

}  // namespace host
