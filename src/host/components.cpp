/*
 * Adds the host's component types to a registry, one call for each family: physics, animation,
 * cameras and rendering, sound, widgets, their grouping and layout, and advertising. A type that
 * is to be added here needs its header among the includes and its name in one of the calls.
 */
#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/render/camera.h"
#include "host/render/camera_rig.h"
#include "host/render/mesh_renderer.h"
#include "host/render/outline.h"
#include "host/render/particle_system.h"
#include "host/render/show_through.h"
#include "host/scene/component_types.h"
#include "host/services/local_advertising.h"
#include "host/sound/sound_source.h"
#include "host/tween/tween_animation.h"
#include "host/widgets/button.h"
#include "host/widgets/canvas.h"
#include "host/widgets/image.h"
#include "host/widgets/input/pointer_calls.h"
#include "host/widgets/joystick.h"
#include "host/widgets/layout.h"
#include "host/widgets/rect.h"
#include "host/widgets/slider.h"
#include "host/widgets/text.h"
#include "host/widgets/widget_group.h"

namespace host {

// The registry belongs to the caller; it is only filled here, and nothing is kept.
void RegisterHostComponents(ComponentTypes& InTypes) {
  InTypes.Add<Body, BoxCollider, CircleCollider>();
  InTypes.Add<Animator, TweenAnimation>();
  InTypes.Add<Camera, CameraRig, VirtualCamera, MeshRenderer, Outline, ShowThrough, ParticleSystem>();
  InTypes.Add<SoundSource>();
  InTypes.Add<Canvas, Rect, Image, Text, Button, Slider, Joystick, PointerCalls>();
  InTypes.Add<WidgetGroup, WidgetClip, RowLayout, GridLayout>();
  InTypes.Add<LocalAdvertising>();
}

}  // namespace host
