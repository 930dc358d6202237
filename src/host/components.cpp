#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/render/camera.h"
#include "host/render/camera_rig.h"
#include "host/render/mesh_renderer.h"
#include "host/render/outline.h"
#include "host/render/particle_system.h"
#include "host/scene/component_types.h"
#include "host/sound/sound_source.h"

namespace host {

void RegisterHostComponents(ComponentTypes& InTypes) {
  InTypes.Add<Body, BoxCollider, CircleCollider>();
  InTypes.Add<Animator>();
  InTypes.Add<Camera, CameraRig, VirtualCamera, MeshRenderer, Outline, ParticleSystem>();
  InTypes.Add<SoundSource>();
}

}  // namespace host
