#pragma once

#include <optional>
#include <vector>

#include "host/core/curve.h"
#include "host/core/math.h"
#include "host/render/particles/color_ramp.h"
#include "host/render/particles/particle_sprite.h"
#include "host/render/roster.h"
#include "host/scene/scene_object.h"

namespace host {

class Material;
class Mesh;
class RandomGenerator;

/// Emits sprites or little meshes. It starts afresh each time it is enabled, and grows with its object's scale.
///
///     "ParticleSystem": {
///       "Bursts": [[0, 12]], "Shape": "Dome", "Radius": 0.3, "Speed": [4, 8], "Drag": 3, "Gravity": 14,
///       "Lifetime": [0.4, 0.7], "Size": [0.2, 0.35], "SizeOverLife": [[0.6, 1], [1, 0]],
///       "Colors": ["#FFD23F", "#F5842B"], "ColorOverLife": [[0.5, "#FFFFFF"], [1, "#FF804000"]],
///       "Sprite": "Spark", "Facing": "Velocity", "Stretch": 3, "Additive": 0.4
///     }
///
/// A Vec2 is a range to draw from; one number fixes it. Particles only decorate, so they are worked out when a picture
/// is drawn, and cost nothing in a game that draws none.
class ParticleSystem : public Rostered<ParticleSystem> {
 public:
  /// Particles start inside the shape and fly outwards. `Circle` lies in the object's x, y plane; `Dome` is the half of
  /// a sphere towards its -z; `Cone` opens along its +y, by `Angle` to every side.
  enum class EShape { Circle, Sphere, Dome, Cone };
  /// A sprite faces the camera, lies flat on the ground, or points the way it flies. A mesh tumbles about an axis of
  /// its own, turns about z alone, or points its +y the way it flies.
  enum class EFacing { Camera, Ground, Velocity };

  /// Seconds of emission. Particles live on after it, so a `DisableAfterPlay` wants it to cover their lifetime.
  float Duration = 1;
  bool bLoop = false;
  float SimulationSpeed = 1;
  bool bUnscaledTime = false;
  /// `Local` particles ride with the object; `World` ones stay behind.
  ESpace Space = ESpace::Local;

  /// Particles a second.
  float Rate = 0;
  /// Particles for each unit that the object travels.
  float RateOverDistance = 0;
  /// [second within the duration, count].
  std::vector<Vec2> Bursts;
  int MaxParticles = 200;

  EShape Shape = EShape::Circle;
  float Radius = 0;
  /// The share of the radius, from the rim inwards, that emits.
  float RadiusThickness = 1;
  float Angle = 20;

  Vec2 Lifetime{1};
  Vec2 Speed{0};
  /// Further speed, straight up in the world.
  Vec2 Rise{0};
  /// Acceleration towards the ground, on which meshes come to lie.
  float Gravity = 0;
  /// Speed falls to a third in 1 / Drag seconds.
  float Drag = 0;
  /// Degrees, and degrees a second.
  Vec2 Rotation{0};
  Vec2 Spin{0};

  /// A sprite's width; a mesh's scale.
  Vec2 Size{1};
  /// These multiply, over a life that runs from 0 to 1.
  Curve SizeOverLife{{{0, 1}}};
  ColorRamp ColorOverLife;
  /// Each particle takes one. None is white.
  std::vector<Color> Colors;

  EFacing Facing = EFacing::Camera;
  /// Length over width.
  float Stretch = 1;
  /// Glow, Disc, Puff, Ring, Spark, Star, Flame, Square or Cross.
  EParticleSprite Sprite = EParticleSprite::Glow;
  /// 0 covers what is behind the sprite and 1 only adds light, which washes out on a light ground.
  float Additive = 0;
  /// Shown in place of the sprite.
  const host::Mesh* Mesh = nullptr;
  const host::Material* Material = nullptr;

  /// One particle as it is now, in the world.
  struct Look {
    Vec3 Position;
    Vec3 Velocity;
    float Size;
    float Degrees;
    Vec3 TumbleAxis;
    Color Tint;
  };

  void Describe(Fields& InFields) override;

  /// Emits and retires what the time since the last call asks for.
  void CatchUp(RandomGenerator& InRandom);
  std::size_t ParticleCount() const { return Particles.size(); }
  Look LookOf(std::size_t InParticle) const;

 private:
  /// What is drawn for a particle at its birth; the rest follows from its age.
  struct Particle {
    double BornAt;
    float Lifetime;
    Vec3 Origin;
    Vec3 Velocity;
    float Rise;
    float Size;
    float Degrees;
    float Spin;
    Vec3 TumbleAxis;
    Color Tint;
    /// The object's at the birth.
    float Scale;
  };

  /// The stretch of `Elapsed` that one catching up covers, and how far the object went in it.
  struct Interval {
    double From;
    double To;
    Vec3 Travel;
  };

  void OnEnable() override;
  void OnDisable() override;

  double ClockTime() const;
  float ObjectScale() const;
  void EmitOver(const Interval& InInterval, RandomGenerator& InRandom);
  void Emit(double InTime, const Interval& InInterval, RandomGenerator& InRandom);

  std::vector<Particle> Particles;
  /// Since it was enabled, at `SimulationSpeed`.
  double Elapsed = 0;
  double CaughtUpAt = 0;
  std::optional<Vec3> LastPosition;
  /// The fractions of a particle that the two rates have built up.
  double TimeCredit = 0;
  double DistanceCredit = 0;
};

}  // namespace host
