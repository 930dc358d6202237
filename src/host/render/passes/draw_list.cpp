/*
 * Turns the scene's mesh renderers and particle systems into three lists for one view: meshes,
 * ground shadows and sprite particles. Gather empties the lists, walks both rosters and sorts the
 * mesh queue last, because its batches are built by that sort. A particle system with a mesh feeds
 * the mesh queue, and one without feeds the sprites.
 */
#include "host/render/passes/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/render/mesh_renderer.h"
#include "host/render/outline.h"
#include "host/render/particle_system.h"
#include "host/render/show_through.h"

namespace host {
namespace {

constexpr Vec4 ShadowColor(0.12f, 0.1f, 0.24f, 0.3f);
/// Above the ground's own pattern.
constexpr float ShadowZ = -0.03f;
// Up is negative z, so this lies a hundredth above the shadows.
constexpr float FlatParticleZ = -0.04f;
/// Away from the sun, in radii.
constexpr Vec2 ShadowShift(0.14f, -0.04f);
/// The shadow's sprite fades out at its rim, so it is drawn larger than the radius that is asked for.
constexpr float ShadowSpread = 1.3f;

/// The enabled T on the object or on one above it.
template <class T>
const T* Over(const SceneObject& InObject) {
  // The outer loop runs over the members, so if several cover the object the first in the roster
  // wins, not the nearest parent.
  for (const T* member : Roster<T>::Get().Members()) {
    for (const SceneObject* above = &InObject; above; above = above->Parent()) {
      if (above == &member->Object()) return member;
    }
  }
  return nullptr;
}

Mat4 MatrixOf(const ParticleSystem& InSystem, const ParticleSystem::Look& InLook) {
  using enum ParticleSystem::EFacing;
  const bool bTumbles = InSystem.Facing == Camera && !IsZero(InLook.TumbleAxis);
  Quat rotation = glm::angleAxis(glm::radians(InLook.Degrees), bTumbles ? InLook.TumbleAxis : Vec3(0, 0, 1));
  // Replaces the turn by Degrees, which has no effect on a mesh that faces its velocity.
  if (InSystem.Facing == Velocity) rotation = LookRotation(InLook.Velocity, {0, 0, -1}) * FromEuler({90, 0, 0});
  // Applied from the right: scale, turn, move. Stretch therefore lengthens the mesh along its own
  // y axis.
  return glm::scale(glm::translate(Mat4(1), InLook.Position) * glm::mat4_cast(rotation),
                    Vec3(1, InSystem.Stretch, 1) * InLook.Size);
}

SpriteQuad QuadOf(const ParticleSystem& InSystem, const ParticleSystem::Look& InLook, const View& InView) {
  using enum ParticleSystem::EFacing;
  const bool bFlat = InSystem.Facing == Ground;
  const Vec3 right = bFlat ? Vec3(1, 0, 0) : InView.Right;
  const Vec3 up = bFlat ? Vec3(0, 1, 0) : InView.Up;
  // The angle that turns the sprite's up onto the velocity as the view sees it. Flight straight
  // along right gives atan2(-1, 0), minus a quarter turn, and Up then points along right.
  const float angle = InSystem.Facing == Velocity
                          ? std::atan2(-glm::dot(InLook.Velocity, right), glm::dot(InLook.Velocity, up))
                          : glm::radians(InLook.Degrees);
  const Vec2 turned = Vec2(std::cos(angle), std::sin(angle)) * (InLook.Size / 2);
  SpriteQuad quad{.Center = InLook.Position,
                  .Right = right * turned.x + up * turned.y,
                  .Up = (up * turned.x - right * turned.y) * InSystem.Stretch,
                  .Sprite = InSystem.Sprite,
                  .Color = InLook.Tint.AsVector(),
                  .Additive = InSystem.Additive};

  // The ground would cut a straight edge into a sprite that reaches below it.
  const float sunk = quad.Center.z + std::hypot(quad.Right.z, quad.Up.z) - FlatParticleZ;
  // Positive z is below the ground. A flat quad is lifted straight up, and any other slides back
  // against the view direction: with sunk 0.3 and Forward.z 0.6 it moves 0.5, which raises it by
  // 0.3. The floor of 0.3 limits the slide for a view that is nearly level.
  if (sunk > 0) quad.Center -= bFlat ? Vec3(0, 0, sunk) : InView.Forward * (sunk / std::max(InView.Forward.z, 0.3f));
  return quad;
}

}  // namespace

void DrawList::Gather(const View& InView) {
  Meshes.Clear();
  Shadows.Clear();
  Particles.Clear();
  for (const MeshRenderer* renderer : Roster<MeshRenderer>::Get().Members()) {
    if (renderer->Mesh) AddMesh(*renderer, InView);
    // Does not depend on the mesh: a renderer without one can still have a shadow.
    if (renderer->ShadowRadius > 0) AddShadow(*renderer, InView);
  }
  for (ParticleSystem* system : Roster<ParticleSystem>::Get().Members()) AddParticles(*system, InView);
  Meshes.Sort();
}

void DrawList::AddMesh(const MeshRenderer& InRenderer, const View& InView) {
  const Mat4& matrix = InRenderer.Object().WorldMatrix();
  if (!InView.Sees(InRenderer.Mesh->GetBounds().Transformed(matrix))) return;
  Meshes.Add(*InRenderer.Mesh, InRenderer.ShownMaterial(), matrix, InRenderer.Tint, InRenderer.AddColor,
             Over<Outline>(InRenderer.Object()), Over<ShowThrough>(InRenderer.Object()));
}

void DrawList::AddShadow(const MeshRenderer& InRenderer, const View& InView) {
  const Vec3 scale = glm::abs(InRenderer.Object().WorldScale());
  // The scale was made positive above, as a negative one could turn the radius negative. A
  // ShadowRadius of 0.5 at scale 2 gives radius 1, a shift of 0.14 in x and a reach of 1.3.
  const float radius = InRenderer.ShadowRadius * std::max(scale.x, scale.y);
  const Vec2 center = Vec2(InRenderer.Object().Position()) + ShadowShift * radius;
  const float reach = radius * ShadowSpread;
  Shadows.Add({{center, ShadowZ}, {reach, 0, 0}, {0, reach, 0}, EParticleSprite::Puff, ShadowColor}, InView);
}

void DrawList::AddParticles(ParticleSystem& InSystem, const View& InView) {
  InSystem.CatchUp(ParticleRandom);
  const Material& material = InSystem.Material ? *InSystem.Material : Material::Default();
  for (std::size_t i = 0; i < InSystem.ParticleCount(); ++i) {
    const ParticleSystem::Look look = InSystem.LookOf(i);
    if (!InSystem.Mesh) {
      Particles.Add(QuadOf(InSystem, look, InView), InView);
    } else if (const Mat4 matrix = MatrixOf(InSystem, look);
               InView.Sees(InSystem.Mesh->GetBounds().Transformed(matrix))) {
      // Black adds nothing to the colour, and the null pointers mean that a mesh particle gets
      // neither outline nor silhouette.
      Meshes.Add(*InSystem.Mesh, material, matrix, look.Tint, Color::Black(), nullptr, nullptr);
    }
  }
}

}  // namespace host
