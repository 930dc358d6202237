
/*
 * Checks the lobby of the shipped game: the trophy road and its rewards, the roster, upgrades,
 * offline income, settings and the curtain over the camera's flight. Trophies are added during a
 * run, and the road pays them out in the lobby afterwards, one panel at a time. Many tests then
 * call Launch, which starts the game again on the same save, to see what was stored. Time away is
 * made by moving the calendar clock by hand.
 */
#include "combat/player/player_unit.h"
#include "framework/audio/audio.h"
#include "framework/inventory/trophy_road.h"
#include "framework/inventory/trophy_road_config.h"
#include "framework/persistence/persistence.h"
#include "host/render/camera_rig.h"
#include "host/scene/scene.h"
#include "host/scene/scene_object.h"
#include "host/widgets/button.h"
#include "host/widgets/text.h"
#include "host/widgets/widget_group.h"
#include "shell/config/configs.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/trophy_road_controller.h"
#include "shell/profile/user_controller.h"
#include "shell/quax_statics.h"
#include "shell/startup/game_instance.h"
#include "shell/the_game_mode.h"
#include "ui/combat/ui_combat.h"
#include "ui/combat/ui_combat_pause_panel.h"
#include "ui/lobby/ui_lobby.h"
#include "ui/lobby/ui_lobby_curtain.h"
#include "ui/lobby/ui_lobby_upgrade_button.h"
#include "ui/lobby/ui_lobby_upgrades.h"
#include "ui/lobby/ui_offline_income.h"
#include "ui/lobby/ui_trophy_road.h"
#include "ui/lobby/ui_unit_entry.h"
#include "ui/lobby/ui_user_units.h"
#include "ui/settings/ui_lobby_settings_panel.h"
#include "ui/settings/ui_music_sound_haptic_toggles.h"
#include "ui/settings/ui_toggle_entry.h"
#include "ui/shared/ui_item_counter.h"
#include "ui/shared/ui_reward_panel.h"
#include "ui/shipped_game.h"
#include "ui/ui_game.h"

namespace {

class LobbyScreen : public ShippedGame {
 protected:
  static const TrophyRoad& Road() { return *TheGameMode::InLobby()->TrophyRoad->Data; }
  // The lower bound of a level is the number of trophies at which it starts.
  static int TrophiesFor(int InLevel) { return Configs::I().TrophyRoad->GetLevelBounds(InLevel).x; }
  static UIRewardPanel& RewardPanel() { return *Screens().RewardPanel; }
  static int AmountOf(std::string_view InType, std::string_view InUID) {
    const Item* item = TheGameMode::Profile()->GetItem(InType, InUID);
    return item ? item->Amount : 0;
  }

  /// Comes back from a run with so many trophies in all.
  void PlayARunFor(int InTrophies) {
    StartRun();
    // Adds the difference to what the profile holds, so InTrophies is a total: with 30 held, 50
    // adds 20.
    AddTrophies(InTrophies - AmountOf("Resource", "TROPHY_ROAD"));
    LeaveRun();
  }
  /// Collects each reward that the road pays, and gives their ids.
  std::vector<std::string> CollectRewards() {
    std::vector<std::string> rewards;
    // The loop ends when no panel has come up for five seconds, so even a call that finds nothing
    // runs 300 frames.
    while (StepUntil([] { return IsShown(RewardPanel()); }, 5)) {
      rewards.push_back(RewardPanel().ItemCounter->TitleText->GetText());
      Tap(*RewardPanel().OkButton);
    }
    return rewards;
  }

  static std::vector<host::SceneObject*> PartsThatNeedARun() {
    // Inactive objects are searched as well, because before the first run these parts exist but
    // are hidden.
    return {&Lobby().GetComponentInChildren<UILobbyUpgrades>(host::ESearch::IncludeInactive)->Object(),
            &Lobby().GetComponentInChildren<UITrophyRoad>(host::ESearch::IncludeInactive)->Object(),
            &Lobby().GetComponentInChildren<UIUserUnitsButton>(host::ESearch::IncludeInactive)->Object(),
            &ShippedGame::LobbyScreen().SoftResCounter->Object()};
  }
  static host::SceneObject& Lobby() { return ShippedGame::LobbyScreen().Object(); }
};

TEST_F(LobbyScreen, ARoadRewardUnlocksAHeroThatTheRosterChoosesForTheNextRun) {
  for (const host::SceneObject* part : PartsThatNeedARun()) EXPECT_FALSE(part->IsActiveInHierarchy()) << part->Path();

  PlayARunFor(TrophiesFor(3));
  for (const host::SceneObject* part : PartsThatNeedARun()) EXPECT_TRUE(part->IsActiveInHierarchy()) << part->Path();
  EXPECT_EQ(CollectRewards().size(), 3u);
  ASSERT_TRUE(QUAXStatics::UserHasUnit("P_BUGGY_1"));

  Tap(*Lobby().GetComponentInChildren<UIUserUnitsButton>());
  UIUserUnits& roster = *ShippedGame::LobbyScreen().UserUnits;
  // The entries are filled some time after the roster opens, so both the list and the hero's entry
  // are waited for.
  ASSERT_TRUE(StepUntil([&] { return roster.Entries && host::FindIn(*roster.Entries, "P_BUGGY_1"); }, 2));
  Tap(**host::FindIn(*roster.Entries, "P_BUGGY_1"));
  EXPECT_FALSE(IsShown(roster));
  EXPECT_EQ(TheGameMode::Profile()->ActiveUnitID(), "P_BUGGY_1");

  // The same save in a new game: no reward is paid a second time, and the chosen hero is still the
  // active one.
  Launch();
  EXPECT_TRUE(CollectRewards().empty());
  StartRun();
  EXPECT_EQ(TheGameMode::Player()->ID, "P_BUGGY_1");
}

TEST_F(LobbyScreen, ARunStartedInMidClaimNeitherLosesNorDoublesTheReward) {
  PlayARunFor(TrophiesFor(1));
  // The level has been reached but not paid yet, so the run below starts while the claim is still
  // open.
  ASSERT_THAT(Road().UnclaimedReward, testing::ElementsAre(1));
  StartRun();
  // Three seconds inside the run are enough for a claim that was not stopped to pay or to open its
  // panel over the fight.
  Advance(3);
  EXPECT_EQ(AmountOf("Ability", "AB_LIGHTNING"), 0);
  EXPECT_FALSE(IsShown(RewardPanel()));
  LeaveRun();

  // The claim is taken up again in the lobby and pays once. The relaunch below shows that this was
  // saved.
  EXPECT_EQ(CollectRewards().size(), 1u);
  EXPECT_EQ(AmountOf("Ability", "AB_LIGHTNING"), 1);
  Launch();
  EXPECT_TRUE(CollectRewards().empty());
  EXPECT_EQ(AmountOf("Ability", "AB_LIGHTNING"), 1);
}

TEST_F(LobbyScreen, EveryLevelIsPaidInOrderPastTheStripsLastEntry) {
  constexpr int Levels = 12;
  PlayARunFor(TrophiesFor(Levels));
  std::vector<std::string> expected;
  for (int level = 1; level <= Levels; ++level)
    expected.push_back(UIItemCounter::GetItemTitle(*Road().GetRewardItem(level)));
  EXPECT_EQ(CollectRewards(), expected);
  EXPECT_EQ(Road().CurrentLevel, Levels);
}

TEST_F(LobbyScreen, LevelsPastTheRoadsLastRewardArePassedWithNoPanel) {
  // The file goes into the test's own folder, which is searched before the shipped content. The
  // engine is already running, so Launch has to follow for it to be read.
  WriteContent("config/trophy_road.json", R"({
    "SaveKey": "TrophyRoad",
    "Requirements": { "A": 2, "B": 18 },
    "Rewards": [{ "Type": "Resource", "UID": "SOFT", "Amount": 0 }, { "Type": "Resource", "UID": "SOFT", "Amount": 150 }]
  })");
  Launch();
  PlayARunFor(TrophiesFor(4));
  // Four levels are reached and one panel comes up, the one for 150. The other levels are passed
  // and leave nothing unclaimed.
  EXPECT_THAT(CollectRewards(), testing::ElementsAre("150"));
  EXPECT_THAT(Road().UnclaimedReward, testing::IsEmpty());
  // A panel left open would keep the start button out of reach, and StartRun would throw.
  StartRun();
}

TEST_F(LobbyScreen, AnUpgradeIsBoughtWithCoinsOrForAVideoWhenTheyFallShort) {
  // The upgrade cards are among the parts that stay hidden until a first run has been played.
  PlayARunFor(0);
  const auto card = [](std::string_view InUID) -> UILobbyUpgradeButton& {
    for (UILobbyUpgradeButton* button : Lobby().GetComponentsInChildren<UILobbyUpgradeButton>()) {
      if (button->UpItem.UID == InUID) return *button;
    }
    throw std::runtime_error("No card for " + std::string(InUID));
  };
  UILobbyUpgradeButton& damage = card("LOBBY_DAMAGE");
  UILobbyUpgradeButton& health = card("LOBBY_HEALTH");
  // Sets the balance to exactly 60, whatever the run brought. That pays for one upgrade and leaves
  // 0 for the other.
  TheGameMode::Profile()->AddItem({"Resource", "SOFT", 60 - AmountOf("Resource", "SOFT")});
  EXPECT_FALSE(health.AdsObj->IsActiveSelf());

  Tap(damage);
  EXPECT_EQ(AmountOf("Upgrade", "LOBBY_DAMAGE"), 1);
  EXPECT_EQ(AmountOf("Resource", "SOFT"), 0);
  // This card was not touched. It has to notice by itself that the balance fell from 60 to 0 and
  // offer the video instead.
  EXPECT_TRUE(health.AdsObj->IsActiveSelf()) << "the other card follows the coins";

  Tap(health);
  EXPECT_TRUE(StepUntil([] { return AmountOf("Upgrade", "LOBBY_HEALTH") == 1; }, 4));
  EXPECT_EQ(AmountOf("Resource", "SOFT"), 0);
}

TEST_F(LobbyScreen, TimeAwayPaysCoinsForUpToThreeHours) {
  struct Case {
    host::TimeSpan Away;
    std::optional<std::string> Offer;
  };
  using namespace std::chrono_literals;
  // A minute pays one coin: 30 minutes give 30, and five hours stop at 3 * 60 = 180. Four minutes
  // bring no offer, nor are they carried over, or the second case would show 34.
  for (const Case& c : {Case{4min, std::nullopt}, {30min, "30"}, {5h, "180"}}) {
    Now += c.Away;
    Launch();
    UIOfflineIncome& panel = *ShippedGame::LobbyScreen().OfflineIncome;
    EXPECT_EQ(IsShown(panel), c.Offer.has_value()) << c.Away.count();
    if (!IsShown(panel)) continue;
    EXPECT_EQ(panel.IncomeAmount->GetText(), *c.Offer);
    // Read while the panel is open, so that the difference is the payment alone.
    const int coins = AmountOf("Resource", "SOFT");
    Tap(*panel.OKButton);
    EXPECT_EQ(AmountOf("Resource", "SOFT"), coins + std::stoi(*c.Offer));
  }
}

TEST_F(LobbyScreen, AnOpenOfferGrowsWithEachAbsenceAndItsVideoPaysFiveTimesIt) {
  UIOfflineIncome& panel = *ShippedGame::LobbyScreen().OfflineIncome;
  // The first hour's offer is left open, so the second hour adds to it: 60, then 120. The video
  // pays 5 * 120 = 600.
  for (const char* offer : {"60", "120"}) {
    Engine->SetInBackground(true);
    Now += std::chrono::hours(1);
    Engine->SetInBackground(false);
    Step();
    ASSERT_TRUE(IsShown(panel));
    EXPECT_EQ(panel.IncomeAmount->GetText(), offer);
  }
  EXPECT_EQ(panel.ADIncomeAmount->GetText(), "600");

  const int coins = AmountOf("Resource", "SOFT");
  Tap(*panel.ADButton);
  EXPECT_TRUE(StepUntil([&] { return !IsShown(panel); }, 4));
  EXPECT_EQ(AmountOf("Resource", "SOFT"), coins + 600);
}

TEST_F(LobbyScreen, EachSwitchShowsWhatTheOtherScreenStoredLast) {
  UICombatPausePanel& pause = *CombatScreen().CombatPause;
  const auto& lobby = *ShippedGame::LobbyScreen().Settings->Object().GetComponent<UIMusicSoundHapticToggles>();
  const auto openSettings = [&] { Tap(*Lobby().GetComponentInChildren<UISettingsButton>()); };
  // Both have been shown once, so that each has read the store.
  StartRun();
  Tap(ButtonThatCalls("OpenPausePanel"));
  Tap(*pause.ContinueButton);
  LeaveRun();
  openSettings();
  // Music is off on a fresh save, so the tap below turns it on. The pause panel, which has already
  // shown it off, must then read the new value.
  EXPECT_FALSE(lobby.Music->IsOn());
  Tap(*lobby.Music->ToggleButton);
  EXPECT_FALSE(Audio::IsMusicMuted());
  Tap(*ShippedGame::LobbyScreen().Settings->CloseButton);

  StartRun();
  Tap(ButtonThatCalls("OpenPausePanel"));
  EXPECT_TRUE(pause.Music->IsOn());
  // Asserted because the tap reverses the switch: if it were off here, the tap would turn
  // vibration on and the checks below would mean nothing.
  ASSERT_TRUE(pause.Vibro->IsOn());
  Tap(*pause.Vibro->ToggleButton);
  EXPECT_FALSE(GameInstance::I().bHapticEnabled);
  Tap(*pause.ContinueButton);
  LeaveRun();

  openSettings();
  EXPECT_FALSE(lobby.Vibro->IsOn());
  // The fallback of -1 tells a missing key from a stored 0, so only a value that was really
  // written passes.
  EXPECT_EQ(Persistence::GetEncrypted("ToggleHaptic", -1), 0);
}

TEST_F(LobbyScreen, ItsCurtainHidesTheCamerasFlightHomeAndNothingElse) {
  host::SceneObject& curtainObject = Lobby().GetComponentInChildren<UILobbyCurtain>()->Object();
  const host::WidgetGroup& curtain = *curtainObject.GetComponent<host::WidgetGroup>();
  const host::CameraRig& rig = *host::Scene::Get().FindComponent<host::CameraRig>();
  // A launch has no flight: the world is in view by the time that the loading overlay has gone.
  EXPECT_EQ(curtain.Alpha, 0);

  StartRun();
  LeaveRun();
  ASSERT_TRUE(rig.IsBlending());
  // The limit of 100 frames keeps a blend that never ends from hanging the test.
  for (int frame = 0; rig.IsBlending() && frame < 100; ++frame) {
    ASSERT_EQ(curtain.Alpha, 1) << "at frame " << frame;
    Step();
  }
  ASSERT_TRUE(StepUntil([&] { return curtain.Alpha < 1; }, 0.5f));

  // Drawn again halfway through its lift, as the camera sets off once more: the old lift is over.
  Spawn(R"({"components": {"VirtualCamera": {"Priority": 1000}}})");
  curtainObject.SetActive(false);
  curtainObject.SetActive(true);
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    // If the old lift were still running, it would lower the alpha within these ten frames.
    ASSERT_EQ(curtain.Alpha, 1) << "at frame " << frame;
  }
  EXPECT_TRUE(StepUntil([&] { return curtain.Alpha == 0; }, 2));
}

}  // namespace
