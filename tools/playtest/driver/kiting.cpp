/*
 * Picks the hero's next direction by scoring standing still and sixteen directions around it. It
 * gathers the visible colliders once, then weighs for each choice the danger, the best pickup and
 * the distance to the nearest enemy, and the highest score wins.
 */
#include "playtest/driver/kiting.h"

#include <cmath>
#include <optional>
#include <vector>

#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_set.h"
#include "combat/player/player_unit.h"
#include "combat/units/movement_2d.h"
#include "framework/core/extension_methods.h"
#include "host/physics/collider.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "shell/constants.h"
#include "shell/quax_statics.h"

namespace {

/// Something on the screen, relative to the hero.
struct Sighting {
  host::Vec2 Offset;
  int Layer;
};

std::vector<Sighting> LookAround(const PlayerUnit& InHero) {
  std::vector<Sighting> sightings;
  for (const host::Collider* collider : host::Scene::Get().FindComponents<host::Collider>()) {
    const host::SceneObject& object = collider->Object();
    // Each collider is a sighting of its own, so an object with two of them weighs twice as a
    // danger.
    if (collider->IsActiveAndEnabled() && QUAXStatics::IsSeenByCamera(object.Position())) {
      sightings.push_back({object.Position() - InHero.Position(), object.Layer()});
    }
  }
  return sightings;
}

/// 1 on the spot, falling to 0 at InReach.
float Nearness(float InDistance, float InReach) { return std::pow(std::max(1 - InDistance / InReach, 0.f), 2.f); }

float Appeal(const host::Vec2& InPlace, const std::vector<Sighting>& InSightings, float InGunRange) {
  namespace Layers = Constants::CollisionLayers;
  // Looked up once and kept. If there is no such layer, the empty value equals no layer and
  // obstacles add no danger.
  static const std::optional<int> obstacleLayer = host::Physics::Get().LayerNamed("Obstacle");

  float danger = 0;
  float bestPickup = 0;
  std::optional<float> nearestEnemy;
  for (const auto& [offset, layer] : InSightings) {
    const float distance = glm::distance(offset, InPlace);
    if (layer == Layers::Enemy) {
      // Dangers add up, while only the best pickup counts. An enemy 2 away adds 10 * 0.25 = 2.5,
      // more than a Pickup 8 away can offer, 3 * 0.25 = 0.75.
      danger += 10 * Nearness(distance, 4);
      nearestEnemy = std::min(nearestEnemy.value_or(distance), distance);
    }
    if (layer == Layers::DamagePlayer) danger += 8 * Nearness(distance, 2.5f);
    if (layer == obstacleLayer) danger += 6 * Nearness(distance, 1.8f);
    if (layer == Layers::Pickup) bestPickup = std::max(bestPickup, 3 * Nearness(distance, 16));
    if (layer == Layers::PlayerPickup) bestPickup = std::max(bestPickup, 5 * Nearness(distance, 16));
  }
  // Draws the hero back towards a fight: with a range of 10 and the nearest enemy 12 away, 4 is
  // too far and costs 0.6. Without an enemy it is zero.
  const float outOfRange = std::max(nearestEnemy.value_or(0) - 0.8f * InGunRange, 0.f);
  return bestPickup - danger - 0.15f * outOfRange;
}

}  // namespace

host::Vec2 ChooseKitingDirection(const PlayerUnit& InHero) {
  constexpr int Directions = 16;
  const std::vector<Sighting> sightings = LookAround(InHero);
  const float range = InHero.Attributes->GetAttributeValue(Attribute::EType::RANGE);
  const auto appealOf = [&](const host::Vec2& InDirection) {
    // A small bonus for keeping the present course, which settles choices that are nearly equal.
    const float momentum = 0.15f * glm::dot(InDirection, InHero.Movement->MoveInput);
    // Judged at 1 and at 2.5 units out, so that a near gap leading into a crowd scores badly.
    return Appeal(InDirection, sightings, range) + Appeal(InDirection * 2.5f, sightings, range) + momentum;
  };

  host::Vec2 best(0);
  float bestAppeal = appealOf(best);
  for (int i = 0; i < Directions; ++i) {
    const host::Vec2 direction = ExtensionMethods::Rotate({0, 1}, 360.f * static_cast<float>(i) / Directions);
    // A tie keeps the earlier choice, so a hero at rest with nothing in sight stays put.
    if (const float appeal = appealOf(direction); appeal > bestAppeal) {
      best = direction;
      bestAppeal = appeal;
    }
  }
  return best;
}
