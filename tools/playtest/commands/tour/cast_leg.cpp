#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/pickups/experience_pickups_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/visuals/player_unit_visual.h"
#include "host/scene/scene_object.h"
#include "playtest/commands/siege.h"
#include "playtest/commands/tour/legs.h"
#include "playtest/commands/tour/tour.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/hands.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"

namespace {

/// Long enough for a model to load and to finish its punch.
constexpr float Settle = 0.7f;

CombatGameStateController& Run() { return *TheGameMode::Run(); }

/// Nothing spawns in it by itself.
void ReachEmptyRun(Tour& InTour) {
  InTour.Game.ReachRun();
  Run().EnemiesController->DontSpawnDelayInSeconds = 1000;
  Run().PickupSpawner->OverallPickupsLimit = 0;
}

void LeaveRun(Tour& InTour) {
  Run().CombatOver(CombatResultData::EResult::EXIT);
  Bot bot(Bot::EStyle::idle, 0);
  InTour.Game.StepUntil("the lobby", [&] {
    bot.Act();
    return TheGameMode::InLobby() && bot.IsDoneInLobby();
  });
  InTour.Game.Advance(2);
}

/// In the lobby, and on the move with every gun at its largest.
void ShowHero(Tour& InTour, const char* InUnitID) {
  InTour.Game.ChooseHero(InUnitID);
  InTour.StopAfter(Settle, fmt::format("hero_{}", InUnitID));

  ReachEmptyRun(InTour);
  auto& visual = dynamic_cast<PlayerUnitVisual&>(*TheGameMode::Player()->Visual);
  for (const char* gun : {"AB_GUN", "AB_LASER", "AB_GRENADE", "AB_MELEE"}) visual.EquipGun(gun, 4);
  Hands thumbs;
  thumbs.Steer({-0.7f, -0.7f});
  InTour.StopAfter(Settle, fmt::format("hero_{}_armed", InUnitID));
  thumbs.LetGo();
  LeaveRun(InTour);
}

void ShowPickups(Tour& InTour) {
  using namespace Constants::Pickups;
  constexpr std::string_view Kinds[] = {RES_SOFT, XP_MAGNET, ABILITY_BONUS, KILL_ALL_ENEMIES, FREEZE_ALL_ENEMIES, HEAL};
  constexpr std::size_t Count = std::size(Kinds);
  constexpr float Reach = 1.5f, Tallness = 1.6f;
  // Out of the hero's reach, or it would take the chest, whose panel would cover the picture; and within the width
  // of the narrowest screen.
  TheGameMode::Player()->Attributes->ApplyAttributeModifier(
      {Attribute::EType::PICKUP_RADIUS, AttributeModifier::EModifierType::SET, Reach});
  for (std::size_t i = 0; i < Count; ++i) {
    Run().PickupSpawner->SpawnPickup(CombatPickupSpawner::GetPickupAddressablePath(Kinds[i]),
                                     AroundHero(static_cast<float>(i), Count, 2.8f, Tallness));
    Run().EnemiesController->XPController->SpawnXPPickup(AroundHero(static_cast<float>(i) + 0.5f, Count, 3, Tallness));
  }
  InTour.StopAfter(Settle, "pickups");
}

void ShowEnemies(Tour& InTour) {
  std::vector<const UnitData*> kinds;
  for (const UnitData& unit : Configs::I().Units->Data) {
    if (unit.UID.starts_with("E_")) kinds.push_back(&unit);
  }
  // Within the width of the narrowest screen.
  constexpr float Radius = 3.3f, Tallness = 1.6f;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (EnemyUnit* enemy = Run().EnemiesController->SpawnEnemy(*kinds[i]))
      enemy->Object().SetPosition(AroundHero(static_cast<float>(i), kinds.size(), Radius, Tallness));
  }
  InTour.StopAfter(Settle, "enemies");
  Run().EnemiesController->AddEffectToEnemies("EF_SPEED_SET0");
  InTour.StopAfter(0.3f, "enemies_frozen");
}

/// The boss and the ground that the profile's wins have brought.
void ShowBoss(Tour& InTour, std::string_view InGround) {
  ReachEmptyRun(InTour);
  InTour.Stop(fmt::format("ground_{}", InGround));
  Unit* boss = Run().EnemiesController->SpawnBossPlease();
  if (!boss) throw std::runtime_error("No boss came");
  boss->Object().SetPosition(TheGameMode::Player()->Position() + host::Vec3(1, 7, 0));
  InTour.StopAfter(2 * Settle, fmt::format("boss_{}", boss->ID));
}

/// The health of each of the crowd, in its order; 0 for the dead.
std::vector<float> HealthOfEach(const std::vector<host::Ref<EnemyUnit>>& InCrowd) {
  std::vector<float> health;
  for (const EnemyUnit* enemy : InCrowd) {
    health.push_back(enemy && enemy->Alive ? enemy->Attributes->GetAttributeValue(Attribute::EType::HEALTH) : 0);
  }
  return health;
}

/// How many of the crowd have less health than before.
int HurtSince(const std::vector<float>& InBefore, const std::vector<float>& InNow) {
  int hurt = 0;
  for (std::size_t i = 0; i < InNow.size(); ++i) hurt += InNow[i] < InBefore[i] ? 1 : 0;
  return hurt;
}

/// Each weapon alone at its top level, a moment after it met a crowd that does not die, and so brings no level.
void ShowWeapons(Tour& InTour) {
  constexpr int Crowd = 30;
  constexpr float WarmUp = 2;
  constexpr int LongestWaitFrames = 240;
  constexpr float Bloom = 0.08f;
  for (const WeaponLevels& weapon : ListWeapons()) {
    ReachEmptyRun(InTour);
    const std::vector<host::Ref<EnemyUnit>> crowd = Besiege(Run(), Crowd);
    MakeUndying(crowd);
    const LoneWeapon armed(Run(), {weapon.UID, weapon.TopLevel});
    CircleSteering steering;
    steering.Play(InTour.Game, WarmUp);
    // Then the next hit, and its effect in full. A mine's blast hurts whoever walks into it while it lasts, so its next
    // hit may be one enemy that steps into a blast about to go; the mine is taken as it goes off, hurting several.
    const int hurtAtOnce = weapon.UID == "AB_MINE" ? 3 : 1;
    for (int frame = 0; frame < LongestWaitFrames; ++frame) {
      const std::vector<float> before = HealthOfEach(crowd);
      steering.Play(InTour.Game, Session::FrameSeconds);
      if (HurtSince(before, HealthOfEach(crowd)) >= hurtAtOnce) break;
    }
    steering.Play(InTour.Game, Bloom);
    InTour.Stop(fmt::format("weapon_{}", weapon.UID));
    LeaveRun(InTour);
  }
}

}  // namespace

host::Vec3 AroundHero(float InSlot, std::size_t InCount, float InRadius, float InTallness) {
  const float angle = glm::radians(360.f * (InSlot + 0.5f) / static_cast<float>(InCount));
  return TheGameMode::Player()->Position() + host::Vec3(std::sin(angle), std::cos(angle) * InTallness, 0) * InRadius;
}

void TourCast(Tour& InTour) {
  InTour.Arrive();
  for (const char* hero : {"P_SPIDER_1", "P_BUGGY_1", "P_TANK_1", "P_BIPED_1"}) ShowHero(InTour, hero);
  InTour.Game.ChooseHero("P_SPIDER_1");

  for (const auto show : {ShowPickups, ShowEnemies}) {
    ReachEmptyRun(InTour);
    show(InTour);
    LeaveRun(InTour);
  }

  ShowWeapons(InTour);

  for (const char* ground : {"sand", "meadow", "frost"}) {
    ShowBoss(InTour, ground);
    TheGameMode::Profile()->UpdateIntStat(Constants::UserStats::TotalWins, 1);
    LeaveRun(InTour);
  }
}
