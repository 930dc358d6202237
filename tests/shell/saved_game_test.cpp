#include "framework/inventory/trophy_road.h"
#include "host/services/store.h"
#include "shell/lobby/lobby_game_state_controller.h"
#include "shell/lobby/trophy_road_controller.h"
#include "support/game/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavedGame : public GameTest {
 protected:
  static const TrophyRoad& Road() { return *TheGameMode::InLobby()->TrophyRoad->Data; }

  /// Coins, trophies and the road's level after a run that brought them.
  void PlayARunFor(int InCoins, int InTrophies) {
    StartRun();
    User().AddItem({"Resource", "SOFT", InCoins});
    User().AddItem({"Resource", "TROPHY_ROAD", InTrophies});
    ReturnToLobby();
  }
};

TEST_F(SavedGame, ADamagedProfileOrRoadComesBackAsAtTheLastClose) {
  PlayARunFor(1234, 25);
  const int coins = AmountOf("Resource", "SOFT");
  ASSERT_EQ(Road().CurrentLevel, 2);

  for (const std::string key : {"UserData_cr", "Road_cr"}) {
    WriteWhileClosed(key, "damaged!");
    Launch();
    EXPECT_EQ(AmountOf("Resource", "SOFT"), coins) << key;
    EXPECT_EQ(AmountOf("Resource", "TROPHY_ROAD"), 25) << key;
    EXPECT_EQ(Road().CurrentLevel, 2) << key;
    EXPECT_THAT(Road().UnclaimedReward, ElementsAre(1, 2)) << key;
    EXPECT_EQ(host::Store::Get().GetString(key + ".unreadable-1"), "damaged!") << key;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("takes its place"))) << key;
  }
}

TEST_F(SavedGame, ARoadWithNoReadableCopyAnywhereDoesNotPayForTheTrophiesAgain) {
  PlayARunFor(0, 25);
  for (const std::string_view file : {"prefs.backup.db", "prefs.db"}) WriteWhileClosed("Road_cr", "damaged!", file);
  Launch();

  EXPECT_EQ(Road().CurrentLevel, 2);
  EXPECT_EQ(Road().CurrentProgress, host::Int3(20, 25, 30));
  EXPECT_THAT(Road().UnclaimedReward, testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no backup holds a copy that can be read")));

  PlayARunFor(0, 5);
  EXPECT_THAT(Road().UnclaimedReward, ElementsAre(3)) << "later levels pay as ever";
}

}  // namespace
