#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/player/player_perception.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit_data.h"
#include "host/core/text.h"
#include "host/physics/collider.h"
#include "host/render/draw_stats.h"
#include "host/scene/scene_object.h"
#include "playtest/commands/allocation_count.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/stopwatch.h"
#include "playtest/driver/session.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/the_game_mode.h"

namespace {

/// Leaves the hero unarmed and unhurt on a field where nothing else comes, amid a spiral of enemies.
void Besiege(CombatGameStateController& InRun, int InCount) {
  constexpr float GoldenAngle = 2.39996f;
  const auto radiusOf = [](int InIndex) { return 0.69f * std::sqrt(static_cast<float>(InIndex) + 8); };

  PlayerUnit& hero = *InRun.GetPlayerUnit();
  InRun.AbilitySystem->EndPlay();
  InRun.PickupSpawner->EndPlay();
  InRun.EnemiesController->DontSpawnDelayInSeconds = 9999;
  hero.Attributes->ApplyAttributeModifier({Attribute::EType::ARMOR, AttributeModifier::EModifierType::SET, 1});
  hero.MyPerception->Object().GetComponent<host::CircleCollider>()->Radius += radiusOf(InCount);

  const UnitData& grunt = *Configs::I().Units->Get("E_GRUNT");
  for (int i = 0; i < InCount; ++i) {
    const float angle = GoldenAngle * static_cast<float>(i);
    if (EnemyUnit* enemy = InRun.EnemiesController->SpawnEnemy(grunt)) {
      enemy->Object().SetPosition(hero.Position() + radiusOf(i) * host::Vec3(std::cos(angle), std::sin(angle), 0));
    }
  }
}

}  // namespace

int Crowd(Arguments& InArguments) {
  constexpr int SettlingFrames = 300;
  constexpr int TimedFrames = 600;
  const SessionSettings settings = InArguments.TakeSessionSettings();
  const bool bDraw = InArguments.TakeFlag("--draw");
  const std::optional<int> count = host::ParseInt(InArguments.TakeWord("The number of enemies"));
  if (!count || *count < 0) throw std::invalid_argument("The number of enemies must be a whole number");
  InArguments.RefuseTheRest();

  Session game(settings);
  game.ReachLobby();
  game.ReachRun();
  Besiege(*TheGameMode::Run(), *count);
  game.Step(SettlingFrames);

  Stopwatch frames(TimedFrames), pictures(TimedFrames);
  host::DrawStats drawn;
  std::uint64_t allocations = 0;
  for (int frame = 0; frame < TimedFrames; ++frame) {
    const std::uint64_t before = AllocationCount().value_or(0);
    frames.Time([&] { game.Step(); });
    allocations += AllocationCount().value_or(0) - before;
    if (bDraw) pictures.Time([&] { drawn = game.Surface().Draw(); });
  }

  fmt::print(R"({{"enemies":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"allocations_per_frame":{})",
             TheGameMode::Run()->EnemiesController->TotalActiveEnemies(), frames.Percentile(50), frames.Percentile(99),
             AllocationCount() ? fmt::format("{:.2f}", static_cast<double>(allocations) / TimedFrames) : "null");
  if (bDraw)
    fmt::print(R"(,"draw_ms_p50":{:.2f},"draw_calls":{},"triangles":{})", pictures.Percentile(50), drawn.DrawCalls,
               drawn.Triangles);
  fmt::print("}}\n");
  return game.ErrorCount;
}
