
/*
 * Drives the lobby's shop and its hero preview, then checks that what was bought or chosen
 * survives a new launch and reaches the run. The second argument of BuyLobbyUpgrade tells whether
 * the level is given for a video (true) or paid for in coins (false).
 */
#include "combat/visuals/unit_visual.h"
#include "framework/behaviours/rotate.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "support/game/game_test.h"

namespace {

class Lobby : public GameTest {
 protected:
  static LobbyGameStateController& Shop() { return *TheGameMode::InLobby(); }
  static std::size_t BuffEffects() { return host::Scene::Get().FindComponents<Rotate>().size(); }
};

TEST_F(Lobby, UpgradesArePaidForSavedAndFeltInTheRun) {
  // The profile starts with 25 coins. The first damage level costs 10 and leaves 15, which is too
  // little for the next at 20; the health level is given for a video, so 15 is also what the
  // launch reads back.
  EXPECT_TRUE(Shop().BuyLobbyUpgrade("LOBBY_DAMAGE", false));
  EXPECT_FALSE(Shop().BuyLobbyUpgrade("LOBBY_DAMAGE", false)) << "the next level costs 20";
  EXPECT_TRUE(Shop().BuyLobbyUpgrade("LOBBY_HEALTH", true));

  Launch();
  EXPECT_EQ(AmountOf("Resource", "SOFT"), 15);
  StartRun();
  EXPECT_FLOAT_EQ(ValueOf(Hero(), EAttribute::DAMAGE_MULTIPLIER), 1.15f);
  EXPECT_FLOAT_EQ(HealthOf(Hero()), 120);
}

TEST_F(Lobby, AnUpgradeWithoutAPriceIsNotSoldForCoinsButIsGivenForAVideo) {
  User().AddItem({"Upgrade", "LOBBY_UNPRICED", 1});
  for (const char* uid : {"LOBBY_UNOWNED", "LOBBY_UNPRICED"}) {
    const int level = AmountOf("Upgrade", uid);
    EXPECT_FALSE(Shop().BuyLobbyUpgrade(uid, false));
    EXPECT_EQ(AmountOf("Upgrade", uid), level) << uid;
    EXPECT_TRUE(Shop().BuyLobbyUpgrade(uid, true));
    EXPECT_EQ(AmountOf("Upgrade", uid), level + 1) << uid;
  }
  EXPECT_EQ(AmountOf("Resource", "SOFT"), 25);
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(4), testing::Each("Something went wrong here!")));

  Launch();
  EXPECT_EQ(AmountOf("Upgrade", "LOBBY_UNPRICED"), 2) << "the level given for a video is saved";
}

TEST_F(Lobby, OnePunchPlaysAtATimeAndDoesNotOutliveItsPreview) {
  // Two purchases in a row and a change of preview leave one effect in all, and a single further
  // purchase makes it two.
  Shop().BuyLobbyUpgrade("LOBBY_HEALTH", true);
  Shop().BuyLobbyUpgrade("LOBBY_HEALTH", true);
  Shop().SwitchActiveUnitVisual("P_SPIDER_1");
  Step(3);
  EXPECT_EQ(BuffEffects(), 1u);

  Shop().BuyLobbyUpgrade("LOBBY_HEALTH", true);
  Step(3);
  EXPECT_EQ(BuffEffects(), 2u);
}

TEST_F(Lobby, OnlyAnOwnedHeroIsChosenAndOneWithoutARowPlaysAsTheDefault) {
  // A hero that is not owned leaves the choice as it was. Once owned, it is chosen and saved, and
  // the ID stays P_GONE even though the run falls back to P_SPIDER_1.
  Shop().SwitchActiveUnitVisual("P_GONE");
  EXPECT_EQ(User().ActiveUnitID(), "P_SPIDER_1");
  User().AddItem({"Unit", "P_GONE", 1});
  Shop().SwitchActiveUnitVisual("P_GONE");
  Step(3);
  EXPECT_EQ(Shop().PlayerUnitVisualParent->Children().size(), 1u);

  Launch();
  EXPECT_EQ(User().ActiveUnitID(), "P_GONE");
  StartRun();
  EXPECT_EQ(Hero().ID, "P_SPIDER_1");
}

TEST_F(Lobby, GoingAwayAndComingBackBothNoteTheTime) {
  for (const bool bInRun : {false, true}) {
    if (bInRun) StartRun();
    for (const bool bAway : {true, false}) {
      // The clock moves before each change, so a time noted by an earlier step cannot pass for a
      // new one.
      Now += std::chrono::hours(1);
      Engine->SetInBackground(bAway);
      EXPECT_EQ(User().LastOnline(), Now);
    }
  }
}

}  // namespace
