
/*
 * Plays runs in the shipped game through its real buttons and checks what the combat screen shows
 * and when it stops the clock. The tests bring a run to a certain state through its controllers,
 * then tap or wait as a player would and compare the panels with the run's own figures. Most of
 * them turn on the pause: offers and chests stop the game, and a touch on the move hint overlay
 * starts it again. A run is left through LeaveRun, so that the next one can start from the lobby.
 */
#include "abilities/attributes/attribute_set.h"
#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/pickups/combat_pickup_spawner.h"
#include "combat/player/combat_player_controller.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/run/player_experience_progress.h"
#include "framework/pool/the_object_pool.h"
#include "framework/ui/ui_show_hide_element.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/input/pointer_input.h"
#include "host/widgets/joystick.h"
#include "host/widgets/text.h"
#include "shell/constants.h"
#include "shell/the_game_mode.h"
#include "ui/combat/abilities/ui_ability_bonus_panel.h"
#include "ui/combat/abilities/ui_ability_entry.h"
#include "ui/combat/abilities/ui_ability_selection_entry.h"
#include "ui/combat/abilities/ui_ability_selection_panel.h"
#include "ui/combat/abilities/ui_selected_skills.h"
#include "ui/combat/bars/ui_boss_health_percent.h"
#include "ui/combat/bars/ui_kills_counter.h"
#include "ui/combat/bars/ui_player_level_progress.h"
#include "ui/combat/bars/ui_stage_progress.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_end_panel.h"
#include "ui/combat/ui_move_hint_panel.h"
#include "ui/combat/ui_revive_panel.h"
#include "ui/shipped_game.h"

namespace {

// The helpers look the screen up anew at each call, so they follow whichever run and screen are
// current. They need a run in progress, and Boss also needs BringBoss to have been called.
class CombatScreen : public ShippedGame {
 protected:
  static std::string KillsText() { return HUD().GetComponentInChildren<UIKillsCounter>()->KillsLabel->GetText(); }
  static std::string StageText() { return ShippedGame::CombatScreen().StageProgress->Percentage->GetText(); }
  static std::string BossText() { return ShippedGame::CombatScreen().BossHealth->PercentLabel->GetText(); }
  static host::SceneObject& HUD() { return ShippedGame::CombatScreen().Object(); }
  static EnemyUnit& Boss() { return *Run().EnemiesController->BossUnit; }
  /// Where the hero's pickup circle takes it at the next step.
  static void DropAChestOnTheHero() {
    Run().PickupSpawner->SpawnPickup(CombatPickupSpawner::GetPickupAddressablePath(Constants::Pickups::ABILITY_BONUS),
                                     TheGameMode::Player()->Position());
  }
};

TEST_F(CombatScreen, ItsBarsOpenOnThePresentRunsFigures) {
  StartRun();
  ASSERT_TRUE(StepUntil([] { return host::Scene::Get().FindComponents<EnemyUnit>().size() >= 3; }));
  // The change is far larger than any health, so each enemy on the field dies and the counter has
  // something to show.
  for (EnemyUnit* enemy : host::Scene::Get().FindComponents<EnemyUnit>()) ChangeHealth(*enemy, -1e6f);
  Step();
  EXPECT_EQ(KillsText(), std::to_string(Run().State->KillsCount));
  BringBoss();
  // Three quarters of the maximum are taken from a boss at full health, which leaves 25%. The
  // figures left here are what the second run must not open with.
  ChangeHealth(Boss(), -0.75f * Boss().Attributes->GetAttribute(Attribute::EType::HEALTH).MaxValue);
  EXPECT_EQ(BossText(), "25%");
  LeaveRun();

  // As soon as the start button can be reached, before the last run's HUD is out of sight.
  ReachFirstOffer();
  EXPECT_EQ(KillsText(), "0");
  EXPECT_EQ(StageText(), "0%");
  TakeACard();
  BringBoss();
  EXPECT_EQ(BossText(), "100%");
}

TEST_F(CombatScreen, OnlyATouchOnTheOverlayResumesTheGameAndItSteersAtOnce) {
  ReachFirstOffer();
  TakeACard();
  UIMoveHintPanel& overlay = *ShippedGame::CombatScreen().MoveHintOverlay;
  const host::Vec2 thumb = *host::PointerInput::PointToPress(overlay.Object());
  // The finger goes down and is not lifted, so the game has to resume on the press itself, and the
  // same touch has to hold the joystick.
  host::PointerInput::Get().Press(SteeringFinger, thumb);
  Step();
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(overlay.MyJoystick->IsHeld());

  // The other thumb takes the next card while the first still holds the overlay.
  const PlayerExperienceProgress& progress = Run().State->LevelProgress;
  // Adds just the experience missing for the next level, which opens the next offer and pauses the
  // game while the steering finger is still down.
  Run().PlayerCtr->AddXP(progress.Max() - progress.CurrentXP);
  Step();
  ASSERT_TRUE(IsPaused());
  TakeACard();
  // The finger was put down before the offer, so lifting it must not count as the touch that
  // resumes the game.
  host::PointerInput::Get().Release(SteeringFinger, thumb);
  Step(3);
  EXPECT_TRUE(IsPaused());
  EXPECT_TRUE(overlay.MoveHint->IsActiveInHierarchy()) << "no touch could resume the game";

  Tap(overlay);
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(IsShown(overlay));
}

TEST_F(CombatScreen, TheReviveOfferOpensOnlyOverARunThatGoesOn) {
  for (const bool bEndsWhileWaiting : {false, true}) {
    StartRun();
    ChangeHealth(*TheGameMode::Player(), -1e6f);
    // Ends the run between the hero's death and the moment when the offer would open.
    if (bEndsWhileWaiting) Run().CombatExit();
    Advance(2.1f);
    UIRevivePanel& offer = *ShippedGame::CombatScreen().RevivePanel;
    EXPECT_EQ(IsShown(offer), !bEndsWhileWaiting) << "ends while waiting: " << bEndsWhileWaiting;
    EXPECT_EQ(IsPaused(), !bEndsWhileWaiting);
    // Declining the offer ends the run. In the other pass it is over already, so in both LeaveRun
    // finds a result to close.
    if (IsShown(offer)) Tap(*offer.NoButton);
    LeaveRun();
  }
}

TEST_F(CombatScreen, TheChestGivesAllItHoldsForAVideoAndExperienceWhenDeclined) {
  for (const bool bWatch : {true, false}) {
    StartRun();
    const std::vector<AbilityUIDLevelpair> bonus = Run().PlayerCtr->GetBonusAbilities();
    ASSERT_FALSE(bonus.empty());
    UIAbilityBonusPanel& chest = *ShippedGame::CombatScreen().AbilityBonus;
    // Opens the panel directly with the abilities read above, so that the checks below know what
    // the chest holds.
    ShippedGame::CombatScreen().ToggleAbilityBonusPanel(true, bonus);
    EXPECT_TRUE(IsPaused());

    Tap(*chest.OpenButton);
    Tap(bWatch ? *chest.AdButton : *chest.CloseButton);
    ASSERT_TRUE(StepUntil([&] { return !IsShown(chest); }, 6)) << "watched: " << bWatch;
    for (const AbilityUIDLevelpair& pair : bonus) {
      // The comparison has to be true for each pair after the video and false for each after a
      // refusal, so a chest that gives only part of its content fails too.
      EXPECT_EQ(Run().AbilitySystem->GetAbilityLevel(pair.AbilityUID) >= pair.Level, bWatch) << pair.AbilityUID;
    }
    // The refused chest leaves its experience as pickups on the field, which show up as objects
    // taken from their pool.
    EXPECT_EQ(TheObjectPool::CountInUse("Pickup_XP") > 0, !bWatch) << "watched: " << bWatch;

    // Closing the chest does not restart the clock. The overlay is up again and waits for a touch.
    Tap(*ShippedGame::CombatScreen().MoveHintOverlay);
    EXPECT_FALSE(IsPaused());
    LeaveRun();
  }
}

TEST_F(CombatScreen, AChestTakenWhileTheResultWaitsOpensAndTheResultFollowsIt) {
  StartRun();
  UIAbilityBonusPanel& chest = *ShippedGame::CombatScreen().AbilityBonus;
  const UICombatEndPanel& result = *ShippedGame::CombatScreen().CombatEnd;
  Run().CombatExit();
  DropAChestOnTheHero();
  ASSERT_TRUE(StepUntil([&] { return IsShown(chest); }, 1));
  EXPECT_TRUE(IsPaused());
  // These are seconds of frames, not of game time: the clock stands still under the chest, so the
  // wait for the result does not run out.
  Advance(3);
  EXPECT_FALSE(IsShown(result)) << "the result waits for the chest";

  Tap(*chest.OpenButton);
  Tap(*chest.CloseButton);
  ASSERT_TRUE(StepUntil([&] { return !IsShown(chest); }, 6));
  Tap(*ShippedGame::CombatScreen().MoveHintOverlay);
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(StepUntil([&] { return IsShown(result); }, 2.5f));

  // Under the result it would stop the clock, and the result's close would take the stopped clock into the lobby.
  DropAChestOnTheHero();
  const auto chestsOnTheField = [] { return Run().PickupSpawner->GetPickupsAmount(Constants::Pickups::ABILITY_BONUS); };
  // The chest is first seen on the field. Without this check the next wait could pass at once,
  // before the chest had appeared at all.
  ASSERT_TRUE(StepUntil([&] { return chestsOnTheField() == 1; }, 1));
  ASSERT_TRUE(StepUntil([&] { return chestsOnTheField() == 0; }, 1)) << "the hero takes it";
  // One more frame gives a panel that wrongly opens the time to show itself.
  Step();
  EXPECT_FALSE(IsShown(chest));
  EXPECT_FALSE(IsPaused());
  LeaveRun();
  EXPECT_FALSE(IsPaused());
}

TEST_F(CombatScreen, TheStripOfOwnedWeaponsKeepsItsOrderWhenALevelIsTaken) {
  StartRun();
  CombatAbilitySystem& side = *Run().AbilitySystem;
  for (const char* uid : {"AB_LASER", "AB_DAMAGE_AURA"}) {
    // A level below 0 means that the ability is not owned. Adding only what is missing leaves the
    // hero with at least two weapons, without raising one that the first card gave.
    if (side.GetAbilityLevel(uid) < 0) side.AddAbility({uid, 0});
  }
  const std::vector<AbilityUIDLevelpair> owned = side.GetAbilities({AbilityData::EType::A});
  ASSERT_GE(owned.size(), 2u);
  // The icon and the level of each weapon slot that shows one.
  const auto shown = [] {
    std::vector<std::pair<const host::Sprite*, std::string>> slots;
    for (host::SceneObject* slot :
         ShippedGame::CombatScreen().PlayerProgress->m_selectedSkills->EntriesParent_A->Children()) {
      const UIAbilityEntry& entry = *slot->GetComponent<UIAbilityEntry>();
      if (entry.AIcon->Object().IsActiveInHierarchy())
        slots.emplace_back(entry.AIcon->Sprite, entry.ALevelLabel->GetText());
    }
    return slots;
  };
  // The strip fills over some frames, so its contents are compared only once it shows as many
  // slots as there are weapons.
  ASSERT_TRUE(StepUntil([&] { return shown().size() == owned.size(); }));
  auto before = shown();

  side.AddAbility({owned[0].AbilityUID, owned[0].Level + 1});
  Step(3);
  // Labels count from 1 and levels from 0: a weapon at level 0 shows "1", and "2" after the raise.
  // Only this text may change. An icon in another slot would make the lists differ.
  before[0].second = std::to_string(owned[0].Level + 2);
  EXPECT_EQ(shown(), before);
  LeaveRun();
}

}  // namespace
