#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/pickups/experience_pickups_controller.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/run/combat_state_data.h"
#include "combat/units/unit.h"
#include "combat/visuals/player_unit_visual.h"
#include "framework/pool/the_object_pool.h"
#include "host/core/clock.h"
#include "host/core/screen.h"
#include "host/render/camera.h"
#include "host/render/mesh_renderer.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/canvas.h"
#include "host/widgets/input/pointer_input.h"
#include "playtest/commands/siege.h"
#include "playtest/commands/tour/legs.h"
#include "playtest/commands/tour/tour.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/hands.h"
#include "shell/config/combat_config.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/profile/user_controller.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/ui_combat.h"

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

/// A card of the offer that adds the least to what is on the field: a passive but luck, which brings a random
/// ability, or else the gun, or else the first.
const UIAbilitySelectionEntry* QuietestCard(const UIAbilitySelectionPanel& InOffer) {
  const auto rank = [](const UIAbilitySelectionEntry* InCard) {
    const AbilityUIDLevelpair& pair = InCard->MyPair;
    const AbilityData* data = Configs::I().Abilities->GetAbilityData(pair.AbilityUID, pair.Level);
    if (!InCard->Object().IsActiveInHierarchy()) return 3;
    if (data && data->Type == AbilityData::EType::B && pair.AbilityUID != "AB_LUCK") return 0;
    return pair.AbilityUID == "AB_GUN" ? 1 : 2;
  };
  const auto& cards = InOffer.Entries;
  const auto best = std::ranges::min_element(cards, {}, rank);
  return best == cards.end() || !(*best)->Object().IsActiveInHierarchy() ? nullptr : *best;
}

/// A run as it stands when its boss comes: at a level that its experience has brought, with the cards that were
/// taken on the way, and with about the kills of a run that gets so far, which the counter shows at the next kill.
/// Then the stage time is over, and the game brings the boss, its bar and its warning.
void ReachBoss(Tour& InTour) {
  constexpr int Level = 22;
  constexpr std::uint32_t Kills = 3800;
  constexpr int FramesBetweenLevels = 30;
  constexpr float Near = 2;
  const UIAbilitySelectionPanel& offer = *TheGameMode::CombatScreen()->AbilitySelect;
  Bot others(Bot::EStyle::idle, 0);
  Hands thumbs;
  int framesRunning = 0;
  InTour.Game.StepUntil(
      "the level of a run at its boss",
      [&] {
        thumbs.LetGo();
        if (offer.Object().IsActiveInHierarchy()) {
          const bool bDealt = std::ranges::none_of(offer.Entries, [](const UIAbilitySelectionEntry* InCard) {
            return InCard->BackOrFront->IsActiveInHierarchy();
          });
          if (const UIAbilitySelectionEntry* card = QuietestCard(offer); bDealt && card && !offer.SelectedEntry)
            Hands::Tap(*card->MyButton);
          return false;
        }
        const PlayerExperienceProgress& progress = Run().State->LevelProgress;
        if (host::Clock::Get().TimeScale == 0) {
          framesRunning = 0;
          others.Act();
          return false;
        }
        if (++framesRunning > FramesBetweenLevels) {
          if (progress.CurrentLevel >= Level) return true;
          Run().PlayerCtr->AddXP(progress.Max() - progress.CurrentXP);
          framesRunning = 0;
        }
        return false;
      },
      200);
  host::PointerInput::Get().CancelAll();

  Run().State->KillsCount = Kills - 1;
  if (EnemyUnit* last = Run().EnemiesController->SpawnEnemy(*Configs::I().Units->Get("E_SWARMER")))
    last->Object().SetPosition(TheGameMode::Player()->Position() + host::Vec3(Near, 0, 0));
  InTour.Game.StepUntil("a kill", [] { return Run().State->KillsCount == Kills; });

  Run().State->ElapsedTime = Configs::I().Combat->StageTime;
  InTour.Game.StepUntil("the boss", [] { return Run().EnemiesController->BossUnit != nullptr; });
}

}  // namespace

float SharedShare(const host::SceneObject& InA, const host::SceneObject& InB) {
  constexpr int Samples = 48;
  const ScreenBox a = SeenBox(InA), b = SeenBox(InB);
  if (a.Min.x >= b.Max.x || b.Min.x >= a.Max.x || a.Min.y >= b.Max.y || b.Min.y >= a.Max.y) return 0;
  const host::Camera& camera = *host::Camera::Main();
  const host::Vec2 screen = host::Screen::Get().Size;
  const auto shows = [](const host::SceneObject& InModel, const host::Ray& InRay) {
    return std::ranges::any_of(InModel.GetComponentsInChildren<host::MeshRenderer>(), [&](const host::MeshRenderer* r) {
      return r->Mesh && !r->ShownMaterial().IsBlended() && r->Intersect(InRay).has_value();
    });
  };
  int seen = 0, shared = 0;
  for (int i = 0; i <= Samples; ++i) {
    for (int j = 0; j <= Samples; ++j) {
      const host::Ray ray = camera.ScreenToRay(glm::mix(a.Min, a.Max, host::Vec2(i, j) / float(Samples)) * screen);
      if (!shows(InA, ray)) continue;
      ++seen;
      if (shows(InB, ray)) ++shared;
    }
  }
  return seen > 0 ? static_cast<float>(shared) / static_cast<float>(seen) : 0;
}

host::Vec3 FromHero(float InDegrees, float InDistance) {
  const float angle = glm::radians(InDegrees);
  return TheGameMode::Player()->Position() + InDistance * host::Vec3(std::sin(angle), std::cos(angle), 0);
}

void SetDown(EnemyUnit& InBoss, const host::Vec3& InAt) {
  const host::Vec3 hero = TheGameMode::Player()->Position();
  const host::Vec2 toHero = host::Normalized(host::Vec2(hero - InAt));
  InBoss.Object().SetPosition(InAt);
  InBoss.Movement->LookAt = toHero;
  InBoss.VisualParent->SetUp(host::OnGround(toHero));
  const bool bInRange = InBoss.Range > 0 && glm::distance(host::Vec2(hero), host::Vec2(InAt)) <= InBoss.Range;
  InBoss.Movement->SetMoveInput(bInRange ? host::Vec2(0) : toHero);
}

namespace {

/// How far from InUnit's middle its marks on the ground reach, the named children of InModel.
float GroundReach(const Unit& InUnit, host::SceneObject& InModel, std::initializer_list<std::string_view> InMarks) {
  const host::Vec2 middle(InUnit.Position());
  float reach = 0;
  for (const std::string_view name : InMarks) {
    const host::SceneObject* mark = InModel.Find(name);
    if (!mark || !mark->IsActiveInHierarchy()) continue;
    for (const host::MeshRenderer* renderer : mark->GetComponentsInChildren<host::MeshRenderer>()) {
      if (!renderer->Mesh || !renderer->IsEnabled()) continue;
      // A ring that turns has a wider box than itself, so its reach is taken round its middle.
      const host::Bounds& bounds = renderer->Mesh->GetBounds();
      const host::Mat4& world = renderer->Object().WorldMatrix();
      const host::Vec2 center(world * host::Vec4((bounds.Min + bounds.Max) / 2.f, 1));
      const float radius = std::max(bounds.Max.x - bounds.Min.x, bounds.Max.y - bounds.Min.y) / 2;
      reach = std::max(reach, glm::distance(center, middle) + radius * glm::length(host::Vec3(world[0])));
    }
  }
  return reach;
}

}  // namespace

float GroundBetween(EnemyUnit& InBoss) {
  PlayerUnit& hero = *TheGameMode::Player();
  const float distance = glm::distance(host::Vec2(InBoss.Position()), host::Vec2(hero.Position()));
  return distance - GroundReach(InBoss, InBoss.Visual->Object(), {"Ring", "Marks"}) -
         GroundReach(hero, hero.Object(), {"Marker"});
}

bool IsPortrait(EnemyUnit& InBoss, float InMargin, float InShared) {
  const host::SceneObject& hero = TheGameMode::Player()->Visual->Object();
  return IsClearOfBars(SeenBox(InBoss.Visual->Object()), InMargin) &&
         SharedShare(InBoss.Visual->Object(), hero) <= InShared && GroundBetween(InBoss) >= StripBetween;
}

std::optional<BossStand> FindStand(EnemyUnit& InBoss, float InMargin, float InFarthest, float InNearest) {
  constexpr float Step = 0.25f;
  constexpr float Ways[] = {30, -30, 45, -45, 60, -60, 75, -75, 90, -90, 105, -105, 120, -120, 150, -150, 180};
  const host::Vec3 was = InBoss.Object().Position();
  std::optional<BossStand> stand;
  for (const float degrees : Ways) {
    std::optional<float> farthest, nearest;
    for (float distance = InFarthest; distance >= InNearest; distance -= Step) {
      SetDown(InBoss, FromHero(degrees, distance));
      if (!IsPortrait(InBoss, InMargin, 0)) continue;
      if (!farthest) farthest = distance;
      nearest = distance;
    }
    if (farthest) {
      // Midway, neither crowding the hero nor at the edge.
      stand = BossStand{degrees, (*farthest + *nearest) / 2};
      break;
    }
  }
  SetDown(InBoss, was);
  return stand;
}

namespace {

/// The boss and the ground that the profile's wins have brought. Once its warning is over, the boss is set down on
/// the side from which it is seen whole below the bars and apart from the hero: one that shoots where it stands and
/// fires, the bull on the spawn circle, from which it charges in. It is taken when it is so seen there; one that
/// shoots, once its shot is on the way.
void ShowBoss(Tour& InTour, std::string_view InGround) {
  // Room, in canvas units, for the boss's step or sway between its setting down and its picture.
  constexpr float Warning = 2.4f, Room = 60, Edge = 16, Nearest = 2, Farthest = 5.5f, Leeway = 0.5f, Sway = 0.01f;
  ReachEmptyRun(InTour);
  InTour.Stop(fmt::format("ground_{}", InGround));
  ReachBoss(InTour);
  InTour.Game.Advance(Warning);
  EnemyUnit& boss = *Run().EnemiesController->BossUnit;
  const std::string name = fmt::format("boss_{}", boss.ID);
  const std::optional<BossStand> stand =
      FindStand(boss, Room, boss.Range > 0 ? boss.Range - WithinRange : Farthest, Nearest);
  if (!stand) throw std::runtime_error("No place shows the whole of " + name);
  SetDown(boss, FromHero(stand->Degrees, boss.Range > 0 ? stand->Distance : Run().EnemiesController->SpawnRadius));
  // A shot on the way is waited for a while, and then the boss is taken as it stands, so that no seed's timing can
  // leave the tour without its picture.
  constexpr float WaitForShot = 5, WaitForPlace = 3;
  float waited = 0;
  InTour.Game.StepUntil(
      name,
      [&] {
        waited += Session::FrameSeconds;
        const float distance = glm::distance(boss.Position(), TheGameMode::Player()->Position());
        const bool bPlaced = distance <= stand->Distance + Leeway && IsPortrait(boss, Edge, Sway);
        const bool bShot =
            boss.Range <= 0 || EnemyShotsInFlight(boss.Attributes->GetAttributeValue(Attribute::EType::PROJECTILE)) > 0;
        return (bPlaced && (bShot || waited > WaitForShot)) || waited > WaitForShot + WaitForPlace;
      },
      WaitForShot + WaitForPlace + 1);
  InTour.Stop(name);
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

ScreenBox SeenBox(const host::SceneObject& InModel) {
  const host::Camera& camera = *host::Camera::Main();
  ScreenBox box;
  for (const host::MeshRenderer* renderer : InModel.GetComponentsInChildren<host::MeshRenderer>()) {
    if (!renderer->Mesh || renderer->ShownMaterial().IsBlended() || !renderer->IsEnabled()) continue;
    const host::Bounds bounds = renderer->Mesh->GetBounds().Transformed(renderer->Object().WorldMatrix());
    for (int corner = 0; corner < 8; ++corner) {
      const host::Vec3 point((corner & 1 ? bounds.Max : bounds.Min).x, (corner & 2 ? bounds.Max : bounds.Min).y,
                             (corner & 4 ? bounds.Max : bounds.Min).z);
      const host::Vec2 seen(camera.WorldToViewport(point));
      box = {glm::min(box.Min, seen), glm::max(box.Max, seen)};
    }
  }
  return box;
}

bool IsClearOfBars(const ScreenBox& InBox, float InMargin) {
  // In canvas units: the level, the stage or boss bar, the abilities and the counters; and the banner.
  constexpr float Bars = 350, Banner = 100;
  const host::Vec2 canvas = host::Canvas::ScreenSize();
  const host::Vec2 margin = host::Vec2(InMargin) / canvas;
  return InBox.Min.x >= margin.x && InBox.Max.x <= 1 - margin.x && InBox.Min.y >= Banner / canvas.y + margin.y &&
         InBox.Max.y <= 1 - Bars / canvas.y - margin.y;
}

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
