/*
 * Sets up a standing fight in place of a run's own course. Besiege comes first, since it ends the
 * ability side that LoneWeapon then begins afresh with one weapon. MakeUndying and CrowdHealth
 * work on the list of enemies that Besiege gives, and skip those that have gone since.
 * CircleSteering moves the hero while it steps the session.
 */
#include "playtest/commands/siege.h"

#include <algorithm>
#include <cmath>

#include "abilities/abilities_config.h"
#include "abilities/ability_data.h"
#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/pickups/pickup.h"
#include "combat/player/player_perception.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit_data.h"
#include "framework/core/extension_methods.h"
#include "host/core/math.h"
#include "host/physics/collider.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "playtest/driver/session.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"

std::vector<host::Ref<EnemyUnit>> Besiege(CombatGameStateController& InRun, int InCount) {
  constexpr float GoldenAngle = 2.39996f;
  // The square root gives each enemy about the same area, and the 8 keeps the middle clear: the
  // first stands 1.95 from the hero, the one at index 100 about 7.17.
  const auto radiusOf = [](int InIndex) { return 0.69f * std::sqrt(static_cast<float>(InIndex) + 8); };

  PlayerUnit& hero = *InRun.GetPlayerUnit();
  InRun.AbilitySystem->EndPlay();
  InRun.PickupSpawner->EndPlay();
  for (Pickup* pickup : host::Scene::Get().FindComponents<Pickup>()) ExtensionMethods::CustomDestroy(pickup->Object());
  InRun.EnemiesController->DontSpawnDelayInSeconds = 9999;
  hero.Attributes->ApplyAttributeModifier({Attribute::EType::ARMOR, AttributeModifier::EModifierType::SET, 1});
  // Adds to the radius, so a second siege of the same run would widen it again. For 150 enemies it
  // grows by about 8.67.
  hero.MyPerception->Object().GetComponent<host::CircleCollider>()->Radius += radiusOf(InCount);

  std::vector<host::Ref<EnemyUnit>> enemies;
  const UnitData& grunt = *Configs::I().Units->Get("E_GRUNT");
  for (int i = 0; i < InCount; ++i) {
    const float angle = GoldenAngle * static_cast<float>(i);
    // A failed spawn leaves a gap in the spiral and makes the list shorter than InCount.
    if (EnemyUnit* enemy = InRun.EnemiesController->SpawnEnemy(grunt)) {
      enemy->Object().SetPosition(hero.Position() + radiusOf(i) * host::Vec3(std::cos(angle), std::sin(angle), 0));
      enemies.emplace_back(enemy);
    }
  }
  return enemies;
}

void MakeUndying(const std::vector<host::Ref<EnemyUnit>>& InCrowd) {
  constexpr float UndyingHealth = 1e9f;
  for (EnemyUnit* enemy : InCrowd) {
    if (enemy)
      enemy->Attributes->ApplyAttributeModifier(
          {Attribute::EType::HEALTH, AttributeModifier::EModifierType::SET, UndyingHealth});
  }
}

double CrowdHealth(const std::vector<host::Ref<EnemyUnit>>& InCrowd) {
  // Summed in double: a hundred undying enemies come to 1e11, where neighbouring floats are 8192
  // apart.
  double health = 0;
  for (const EnemyUnit* enemy : InCrowd) {
    if (enemy && enemy->Alive) health += enemy->Attributes->GetAttributeValue(Attribute::EType::HEALTH);
  }
  return health;
}

std::vector<WeaponLevels> ListWeapons() {
  std::vector<WeaponLevels> weapons;
  for (const AbilityData& row : Configs::I().Abilities->AllAbilities) {
    if (row.Type != AbilityData::EType::A) continue;
    // The table may hold several rows for one UID, one to a level. Rows for levels 1, 2 and 3
    // become one entry with TopLevel 3.
    auto known = std::ranges::find(weapons, row.UID, &WeaponLevels::UID);
    if (known == weapons.end()) known = weapons.insert(weapons.end(), {row.UID});
    known->TopLevel = std::max(known->TopLevel, row.Level);
  }
  return weapons;
}

LoneWeapon::LoneWeapon(CombatGameStateController& InRun, const AbilityUIDLevelpair& InWeapon)
    : Run(InRun), HeroSide{InRun.GetPlayerUnit()} {
  Run.AbilitySystem->BeginPlay(&Run, HeroSide);
  Run.AbilitySystem->AddAbility(InWeapon);
}

LoneWeapon::~LoneWeapon() {
  // Leaving the run ends the side while the hero's set still stands; it must not be ended again after that.
  if (Run.AbilitySystem && Run.AbilitySystem->IsEnabled()) Run.AbilitySystem->EndPlay();
}

void CircleSteering::Play(Session& InGame, float InSeconds) {
  for (int frame = 0; frame < host::RoundToInt(InSeconds / Session::FrameSeconds); ++frame) {
    // The heading carries over between calls, so the circle goes on where it left off. At 1.2
    // radians a second a full turn takes about 5.2 seconds.
    Heading += TurnRate * Session::FrameSeconds;
    Thumbs.Steer({std::cos(Heading), std::sin(Heading)});
    InGame.Step();
  }
}
