/*
 * Checks the local advertising service: when it shows a card, what it reports, and how it stops
 * and restarts the game. A requester asks through ShowRewarded or ShowInterstitial, the tests let
 * real time pass, and OnResult gathers the outcomes. The flags for loaded adverts and the cooldown
 * are set directly on the service.
 */
#include "host/services/local_advertising.h"
#include "host/widgets/input/pointer_input.h"
#include "support/host_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Adverts : public HostTest {
 protected:
  Adverts() { UseShippedContent(); }

  void SetUp() override {
    HostTest::SetUp();
    Service = Spawn(R"({"base": "ui/advertising.json"})").GetComponent<LocalAdvertising>();
    Requester = &Spawn(R"({"components": {"Canvas": {}, "Button": {}}})");
  }

  bool ShowRewarded() { return Service->ShowRewardedWithSubstitution(*Requester, OnResult, "reward"); }
  EAdResult ShowInterstitial() { return Service->ShowInterstitial(*Requester, OnResult, "inter"); }

  LocalAdvertising* Service = nullptr;
  SceneObject* Requester = nullptr;
  std::vector<bool> Results;
  Listener<bool> OnResult{[this](bool bSuccess) { Results.push_back(bSuccess); }};
};

TEST_F(Adverts, TheGameWaitsBehindTheCardAndFindsItsTimeScaleAsItLeftIt) {
  // The scale to restore may be 0 or 0.5, so the service has to remember it and cannot simply set
  // 1.
  for (const float scale : {1.f, 0.f, 0.5f}) {
    Results.clear();
    Clock::Get().TimeScale = scale;
    const double before = Clock::Get().Time();
    ASSERT_TRUE(ShowRewarded());
    // The card runs for about 3 seconds: nothing is reported at 2.9, and success is by 3.1. Until
    // then game time stands still and the requester cannot be pressed.
    Advance(2.9f);
    EXPECT_EQ(Clock::Get().Time(), before);
    EXPECT_FALSE(PointerInput::PointToPress(*Requester));
    EXPECT_THAT(Results, IsEmpty());

    Advance(0.2f);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_FLOAT_EQ(Clock::Get().Delta(), scale * FrameSeconds);
    EXPECT_TRUE(PointerInput::PointToPress(*Requester));
  }
}

TEST_F(Adverts, ClosingEarlyEarnsNothing) {
  ShowRewarded();
  const Vec2 close = PointerInput::PointToPress(*Service->RewardControls->Find("Close")).value();
  PointerInput::Get().Press(0, close);
  PointerInput::Get().Release(0, close);
  // Waits beyond the full length of the card, to show that no success follows the early close.
  Advance(4);
  EXPECT_THAT(Results, ElementsAre(false));
}

TEST_F(Adverts, InterstitialsAreRefusedWithAReason) {
  Service->CooldownSeconds = 5;
  // The cooldown already holds before the first interstitial, and it is checked before the
  // loading.
  EXPECT_EQ(ShowInterstitial(), EAdResult::CoolingDown);
  Advance(5.1f);
  Service->bInterstitialLoaded = false;
  EXPECT_EQ(ShowInterstitial(), EAdResult::NotLoaded);
  Service->bInterstitialLoaded = true;
  EXPECT_EQ(ShowInterstitial(), EAdResult::Ok);
  // While one advert is up, a second request of either kind is refused. Refusals come back only as
  // return values, so Results gets the single success, and a new cooldown follows it.
  EXPECT_EQ(ShowInterstitial(), EAdResult::Error);
  EXPECT_FALSE(ShowRewarded());
  Advance(1.1f);
  EXPECT_THAT(Results, ElementsAre(true));
  EXPECT_EQ(ShowInterstitial(), EAdResult::CoolingDown);
}

TEST_F(Adverts, AnInterstitialStandsInForAMissingVideo) {
  std::vector<EAdKind> shown;
  Listener<EAdKind> watcher(Service->EventOnAdShown, [&](EAdKind InKind) { shown.push_back(InKind); });
  Service->ShowBanner(EBannerPosition::BottomCenter);
  // Without a video the interstitial is shown in its place and earns the reward. With neither
  // loaded the call returns false and reports nothing.
  Service->bRewardedLoaded = false;
  EXPECT_TRUE(ShowRewarded());
  Advance(1.1f);
  Service->bInterstitialLoaded = false;
  EXPECT_FALSE(ShowRewarded());
  EXPECT_THAT(shown, ElementsAre(EAdKind::Banner, EAdKind::Interstitial));
  EXPECT_THAT(Results, ElementsAre(true));
}

TEST_F(Adverts, TheServiceOutlivesTheSceneAndARequesterThatDoesNotHearsNothing) {
  WriteContent("catalog.json", R"({"Scenes/*": "*.json"})");
  WriteContent("Next.json", "{}");
  ShowRewarded();
  Scene::Get().Load("Next");
  Advance(4);
  EXPECT_EQ(Advertising::Find(), Service);
  EXPECT_THAT(Results, IsEmpty());
  // Game time must run again although nobody was left to hear the result.
  EXPECT_GT(Clock::Get().Delta(), 0);
}

}  // namespace
}  // namespace host
