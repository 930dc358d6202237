/*
 * Checks when the rating prompt comes and what an answer leaves behind. AskAndAnswer calls
 * ShowRateUs, waits for the panel, taps a button and waits until the panel is gone. The answer and
 * its time are saved through Persistence, so a later call or a new controller decides from the
 * store and the test's Now.
 */
#include "framework/framework_test.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/xor_encryption.h"
#include "framework/rate_us/rate_us_controller.h"
#include "framework/rate_us/ui_rate_us.h"
#include "host/services/store.h"
#include "host/services/store_review.h"

namespace {

class RateUs : public FrameworkTest {
 protected:
  RateUs() {
    WriteContent("prompt.json", R"({
      "components": {"UIRateUs": {"YesButton": "Yes", "NoButton": "No", "CloseButton": "Close"}},
      "children": {"Yes": {"components": {"Button": {}, "Rect": {"Position": [-200, 0]}}},
                   "No": {"components": {"Button": {}, "Rect": {}}},
                   "Close": {"components": {"Button": {}, "Rect": {"Position": [200, 0]}}}}})");
  }

  // Tests call this again in their middle to get a new controller that knows only what was saved.
  void SetUp() override {
    FrameworkTest::SetUp();
    Controller = &SpawnWith<RateUsController>(
        R"({"components": {"RateUsController": {"UIInfoPanelRef": "prompt", "RateUsPanelParent": "."}}})",
        &SpawnCanvas());
  }

  /// False when the prompt did not come.
  bool AskAndAnswer(std::string_view InButton) {
    Controller->ShowRateUs();
    Advance(0.6f);
    const host::Ref<UIRateUs> panel = host::Scene::Get().FindComponent<UIRateUs>();
    if (!panel) return false;
    EXPECT_TRUE(Tap(*panel->Object().Find(InButton)));
    Advance(0.7f);
    EXPECT_FALSE(panel);
    return true;
  }

  RateUsController* Controller = nullptr;
};

TEST_F(RateUs, ANoHoldsForThreeDaysAndAYesForGood) {
  for (const char* button : {"No", "Close"}) {
    EXPECT_TRUE(AskAndAnswer(button));
    EXPECT_EQ(Controller->GetRateUsResult(), -1);
    // 71 hours are one short of three days, so even a new controller does not ask. The extra hour
    // makes 72, and the next round's prompt comes.
    Now += std::chrono::hours(71);
    SetUp();
    EXPECT_FALSE(AskAndAnswer("Yes")) << button;
    Now += std::chrono::hours(1);
  }

  EXPECT_TRUE(AskAndAnswer("Yes"));
  EXPECT_EQ(host::StoreReview::Get().Launches, 1);
  Now += std::chrono::days(400);
  EXPECT_FALSE(AskAndAnswer("Yes"));
}

TEST_F(RateUs, AnUnreadableTimeLetsItAskAndAFailedReviewIsLogged) {
  Persistence::SaveEncrypted("RateUsResult", -1);
  // This is the test's own present time in a format that is not understood. Had it been read, the
  // -1 would hold the prompt back.
  Persistence::SaveEncrypted("RateUsLastShow", std::string("15.06.2030 12:00:00"));
  host::StoreReview::Get().RequestOutcome = host::EReviewError::STORE_NOT_FOUND;

  EXPECT_TRUE(AskAndAnswer("Yes"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("STORE_NOT_FOUND"));
  EXPECT_EQ(host::StoreReview::Get().Launches, 0);
  // The yes is saved although the review could not be requested and nothing was launched.
  EXPECT_EQ(Controller->GetRateUsResult(), 1);
}

TEST_F(RateUs, ADamagedAnswerIsMendedFromTheBackupsAsSoonAsThePromptIsMade) {
  EXPECT_TRUE(AskAndAnswer("No"));
  // The damage deciphers to sound JSON, but to a text where a number is expected.
  const std::string damage = XOREncryption::Encrypt(R"("no")", Persistence::CryptoKey());
  WriteWhileClosed("RateUsResult_cr", damage);
  SetUp();

  // The error is already there before ShowRateUs is called: making the controller is enough to
  // mend the answer.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("backup 1 of 1 takes its place")));
  EXPECT_EQ(host::Store::Get().GetString("RateUsResult_cr.unreadable-1"), damage);
  EXPECT_EQ(Controller->GetRateUsResult(), -1);
}

}  // namespace
