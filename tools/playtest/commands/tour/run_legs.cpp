#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

#include "abilities/attributes/attribute.h"
#include "abilities/attributes/attribute_modifier.h"
#include "abilities/attributes/attribute_set.h"
#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit_data.h"
#include "combat/visuals/unit_visual.h"
#include "framework/core/extension_methods.h"
#include "framework/inventory/item.h"
#include "framework/pool/the_object_pool.h"
#include "framework/rate_us/ui_rate_us.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/core/clock.h"
#include "host/core/text.h"
#include "host/render/camera.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/input/pointer_input.h"
#include "playtest/commands/tour/legs.h"
#include "playtest/commands/tour/tour.h"
#include "playtest/driver/bot.h"
#include "shell/config/combat_config.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/constants.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_bonus_panel.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_end_panel.h"
#include "ui/combat/ui_combat_pause_panel.h"
#include "ui/combat/ui_revive_panel.h"
#include "ui/ui_game.h"

namespace {

/// Long enough for a panel to come in.
constexpr float Settle = 1.5f;

CombatGameStateController& Run() { return *TheGameMode::Run(); }

UICombat& Screen() { return *TheGameMode::CombatScreen(); }

void WaitFor(Tour& InTour, const host::Behaviour& InPanel, bool bOpen = true) {
  InTour.Game.StepUntil(InPanel.Object().Path(), [&] { return InPanel.Object().IsActiveSelf() == bOpen; });
}

void ChangeHealth(float InChange) {
  TheGameMode::Player()->Attributes->ApplyAttributeModifier(
      AttributeModifier::AddHealth(InChange, AttributeModifier::EPayloadFlags::CLAMP));
}

/// Takes a step, which ends the wait behind the touch overlay.
void Resume(Tour& InTour) {
  Hands thumbs;
  thumbs.Steer({1, 0});
  InTour.Game.Advance(0.5f);
  thumbs.LetGo();
  InTour.Game.Step();
}

void PickCard(Tour& InTour, std::string_view InName) {
  InTour.Film(1, "cards_dealt");
  InTour.StopAfter(0.2f, InName);
  InTour.Game.Tap(*Screen().AbilitySelect->Entries.front()->MyButton);
  InTour.Film(1, "card_picked");
  WaitFor(InTour, *Screen().AbilitySelect, /*bOpen=*/false);
}

void OpenChest(Tour& InTour) {
  const UIAbilityBonusPanel& chest = *Screen().AbilityBonus;
  Screen().ToggleAbilityBonusPanel(true, Run().PlayerCtr->GetBonusAbilities());
  InTour.StopAfter(Settle, "chest_closed");
  InTour.Game.Tap(*chest.OpenButton);
  InTour.Film(1.2f, "chest_opening");
  InTour.StopAfter(0.3f, "chest_open");
  InTour.Game.Tap(*chest.AdButton);
  WaitFor(InTour, chest, /*bOpen=*/false);
}

void LeaveByResult(Tour& InTour, std::string_view InName) {
  const UICombatEndPanel& result = *Screen().CombatEnd;
  WaitFor(InTour, result);
  InTour.StopAfter(Settle, InName);
  InTour.Game.Tap(*result.ContinueButton);
}

void DeclineRating(Tour& InTour) {
  const auto prompt = [] { return TheGameMode::Screens()->Object().GetComponentInChildren<UIRateUs>(); };
  InTour.Game.StepUntil("the request for a rating", prompt);
  InTour.Game.Tap(*prompt()->NoButton);
}

bool IsInView(const Unit* InUnit) {
  return InUnit && ExtensionMethods::IsOnScreen(*host::Camera::Main(), InUnit->Position());
}

/// The bot plays, and is kept alive, until the game is running and the condition holds.
void FightUntil(Tour& InTour, Bot& InBot, std::string_view InWhat, const std::function<bool()>& InCondition) {
  int framesRunning = 0;
  const auto play = [&] {
    if (!TheGameMode::Run()) throw std::runtime_error(fmt::format("The run ended before {}", InWhat));
    framesRunning = host::Clock::Get().TimeScale > 0 ? framesRunning + 1 : 0;
    if (framesRunning > 90 && InCondition()) return true;
    // Mended whole, since a small mend may not outlast a crowd at a late level.
    if (TheGameMode::Player()->Attributes->GetAttributeShare(Attribute::EType::HEALTH) < 0.6f) ChangeHealth(1e9f);
    InBot.Act();
    return false;
  };
  InTour.Game.StepUntil(InWhat, play, Bot::LongestRunSeconds);
}

/// Shooters join the horde late, and a hero who keeps away meets their fire only at its edge, so the crowded
/// picture calls them in: a ring of them just inside the view, behind the crowd that presses on the hero.
void CallShooters() {
  constexpr std::pair<const char*, int> Shooters[] = {{"E_SPITTER", 5}, {"E_BATTERY", 3}};
  constexpr std::size_t Ring = 8;
  constexpr float Distance = 5.5f;
  int placed = 0;
  for (const auto& [uid, count] : Shooters) {
    const UnitData* data = Configs::I().Units->Get(uid);
    for (int i = 0; data && i < count; ++i, ++placed) {
      if (EnemyUnit* shooter = Run().EnemiesController->SpawnEnemy(*data))
        shooter->Object().SetPosition(AroundHero(static_cast<float>(placed), Ring, Distance));
    }
  }
}

}  // namespace

int EnemyShotsInFlight(std::optional<float> InKind) {
  std::set<float> kinds;
  if (InKind) {
    kinds.insert(*InKind);
  } else {
    for (const UnitData& unit : Configs::I().Units->Data) {
      const auto shot = std::ranges::find(unit.Attributes, Attribute::EType::PROJECTILE, &Attribute::UID);
      if (shot != unit.Attributes.end()) kinds.insert(shot->CurrentValue);
    }
  }
  int shots = 0;
  for (const float kind : kinds)
    shots += TheObjectPool::CountInUse(Constants::PoolObjects::EnemyProjectilePrefix + host::FormatFloat(kind));
  return shots;
}

void TourRunPanels(Tour& InTour) {
  Session& game = InTour.Game;
  InTour.Arrive();
  TheGameMode::I().Combat();
  PickCard(InTour, "choice_first");
  InTour.StopAfter(0.4f, "move_hint");

  Resume(InTour);
  Run().PlayerCtr->AddXP(Run().State->LevelProgress.Max());
  PickCard(InTour, "choice_level_up");
  Resume(InTour);
  OpenChest(InTour);
  Resume(InTour);

  TheGameMode::Screens()->ShowResVFX({Constants::Inventory::Type_Resource, Constants::Inventory::UID_SOFT, 12},
                                     TheGameMode::Player()->Position());
  InTour.StopAfter(0.85f, "flying_coins");

  Screen().ToggleCombatPausePanel(true);
  InTour.StopAfter(Settle, "pause");
  game.Tap(*Screen().CombatPause->ExitButton);
  LeaveByResult(InTour, "result_exit");
  // The curtain over the camera's flight home.
  InTour.StopAfter(0.2f, "way_home");

  game.ReachRun();
  ChangeHealth(-1e6f);
  WaitFor(InTour, *Screen().RevivePanel);
  InTour.StopAfter(Settle, "revive");
  game.Tap(*Screen().RevivePanel->NoButton);
  LeaveByResult(InTour, "result_lose");

  game.ReachRun();
  Run().State->KillsCount = 1482;
  Run().State->ElapsedTime = Configs::I().Combat->StageTime;
  InTour.StopAfter(0.9f, "boss_warning");
  Run().CombatOver(CombatResultData::EResult::WIN);
  DeclineRating(InTour);
  LeaveByResult(InTour, "result_win");
}

void TourDebugPanels(Tour& InTour) {
  InTour.Arrive();
  InTour.Game.ReachRun();
  InTour.StopAfter(2, "debug");
}

void TourFights(Tour& InTour) {
  constexpr int Crowd = 40;
  InTour.Arrive();
  InTour.Game.ReachRun();
  Bot bot(Bot::EStyle::kite, 0);

  FightUntil(InTour, bot, "an early fight", [] { return Run().State->ElapsedTime > 25; });
  InTour.Stop("fight_early");

  const auto crowded = [] { return std::ranges::count_if(Run().EnemiesController->Enemies, IsInView) >= Crowd; };
  FightUntil(InTour, bot, "a crowd", [&] { return crowded() || Run().State->StageProgress() > 0.95f; });

  // A hero who stands lets the crowd and the shooters close in; a hero who keeps away would also keep the boss out
  // of the picture.
  CallShooters();
  Bot bait(Bot::EStyle::idle, 0);
  constexpr int Shots = 4;
  // A horde that never grows so thick is taken as it stands when its boss comes.
  FightUntil(InTour, bait, "enemy fire in the crowd", [&] {
    return (crowded() && EnemyShotsInFlight() >= Shots) || Run().EnemiesController->BossUnit != nullptr;
  });
  InTour.Stop("fight_crowded");

  // Once the boss's warning is over, it is set down again on the side from which it is seen whole below the bars
  // and apart from the hero: one that shoots where it stands and fires, the bull on the spawn circle, from which it
  // charges in. It is taken as soon as it is so seen there while the horde's fire is on the way; after a few tries,
  // without.
  constexpr float Warning = 2.4f, Near = 5.5f, Leeway = 0.5f, Nearest = 2, Shared = 0.05f, Room = 70, Edge = 16,
                  Try = 4;
  constexpr int Tries = 4, ShotsWithTheBoss = 2;
  FightUntil(InTour, bait, "the boss", [] { return Run().EnemiesController->BossUnit != nullptr; });
  int framesRunning = 0;
  const auto fight = [&](std::string_view InWhat, const std::function<bool()>& InCondition) {
    InTour.Game.StepUntil(
        InWhat,
        [&] {
          if (!TheGameMode::Run() || !Run().EnemiesController->BossUnit)
            throw std::runtime_error("The boss was gone before it could be seen whole");
          // A moment into play, and not behind a panel.
          framesRunning = host::Clock::Get().TimeScale > 0 ? framesRunning + 1 : 0;
          if (framesRunning > 10 && InCondition()) return true;
          // Mended whole, since a small mend may not outlast a crowd at a late level.
          if (TheGameMode::Player()->Attributes->GetAttributeShare(Attribute::EType::HEALTH) < 0.6f) ChangeHealth(1e9f);
          bait.Act();
          return false;
        },
        Bot::LongestRunSeconds);
  };
  float waited = 0;
  fight("the boss's warning", [&] { return (waited += Session::FrameSeconds) >= Warning; });
  EnemyUnit& boss = *Run().EnemiesController->BossUnit;
  const float farthest = boss.Range > 0 ? boss.Range - WithinRange : Near;
  bool bTaken = false;
  for (int tries = 1; !bTaken; ++tries) {
    const std::optional<BossStand> stand = FindStand(boss, Room, farthest, Nearest);
    if (!stand) throw std::runtime_error("No way shows the whole of the boss");
    SetDown(boss, FromHero(stand->Degrees, boss.Range > 0 ? stand->Distance : Run().EnemiesController->SpawnRadius));
    waited = 0;
    fight("the boss in the thick of it", [&] {
      const float distance = glm::distance(boss.Position(), TheGameMode::Player()->Position());
      bTaken = distance <= stand->Distance + Leeway && IsPortrait(boss, Edge, Shared) &&
               (EnemyShotsInFlight() >= ShotsWithTheBoss || tries == Tries);
      const bool bMissed = boss.Range > 0 ? (waited += Session::FrameSeconds) > Try : distance < Nearest;
      return bTaken || (bMissed && tries < Tries);
    });
  }
  // Seen as by a player who stands with the thumb lifted.
  host::PointerInput::Get().CancelAll();
  InTour.Game.Step();
  InTour.Stop("fight_boss");
}
