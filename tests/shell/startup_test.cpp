
/*
 * Follows the game from its loading scene to the lobby and checks what may hold up, alter or end
 * that start. Boot restarts the host and loads the scene, and ReachesLobby steps until the lobby
 * is there or two seconds have passed. The content tests write faulty files over the game's own
 * between boots, then compare the logged errors and StartFault() with what each case expects.
 * Others cover advertising, stored settings and reminders.
 */
#include "framework/locale/locale.h"
#include "framework/persistence/persistence.h"
#include "host/core/text.h"
#include "host/services/local_advertising.h"
#include "host/services/reminders.h"
#include "shell/startup/game_instance.h"
#include "support/game/game_test.h"

namespace {

using namespace std::chrono_literals;

/// Starts from the loading scene.
class Startup : public GameTest {
 protected:
  // Takes the place of GameTest's own set-up, so a test begins in the loading scene and has to ask
  // for the lobby itself.
  void SetUp() override { Boot(); }

  void Boot() {
    Restart();
    host::Scene::Get().Load("Loading");
    Step();
  }
  bool ReachesLobby() {
    return StepUntil([] { return TheGameMode::InLobby(); }, 2);
  }
  // The cast is unchecked: it holds only while the advertising service exists and is the local
  // one.
  static host::LocalAdvertising& Ads() { return static_cast<host::LocalAdvertising&>(*host::Advertising::Find()); }
  bool ShowsAdWithin(float InSeconds) {
    return StepUntil([] { return Ads().IsShowing(); }, InSeconds);
  }
};

TEST_F(Startup, TheGameWaitsForTheAdvertisingAndKeepsStoredSettings) {
  Ads().bReady = false;
  EXPECT_FALSE(ReachesLobby());
  Ads().bReady = true;
  ASSERT_TRUE(ReachesLobby());
  EXPECT_TRUE(Ads().IsBannerShown());
  // The fallback of -1 would show that nothing is stored, so a 0 proves that the start finds or
  // leaves a value there.
  EXPECT_EQ(Persistence::GetEncrypted("ToggleMusic", -1), 0);
  EXPECT_TRUE(GameInstance::I().bHapticEnabled);

  // Haptics were on after the first start, so finding them off after the next shows that a start
  // reads the stored value and does not write its default over it.
  Persistence::SaveEncrypted("ToggleHaptic", 0);
  Boot();
  ASSERT_TRUE(ReachesLobby());
  EXPECT_FALSE(GameInstance::I().bHapticEnabled);
}

TEST_F(Startup, InterstitialsComeOnlyInTheLobbyAfterARunAndKeepTheirDistance) {
  ASSERT_TRUE(ReachesLobby());
  EXPECT_FALSE(ShowsAdWithin(10));
  StartRun();
  EXPECT_FALSE(ShowsAdWithin(10));
  ReturnToLobby();
  ASSERT_TRUE(ShowsAdWithin(1.1f));
  EXPECT_EQ(Ads().GetPlacement(), "inter");

  Ads().Close(true);
  // No advert comes for 4.5 seconds after the last one closed, but one does in the 3 after that,
  // so the distance lies between 4.5 and 7.5 seconds.
  EXPECT_FALSE(ShowsAdWithin(4.5f));
  EXPECT_TRUE(ShowsAdWithin(3));
}

TEST_F(Startup, RemindersAreSetForTheUsualHourOnlyWhileTheGameIsAway) {
  ASSERT_TRUE(ReachesLobby());
  // Taken before the clock moves on by nine hours, because the reminders keep to noon whatever the
  // hour of leaving. They fall 1, 2, 3 and 7 days after this noon.
  const host::DateTime noon = host::MidnightOf(Now) + 12h;
  Now += 9h;
  Engine->SetInBackground(true);

  const std::vector<host::Reminder>& scheduled = host::Reminders::Get().Scheduled();
  std::vector<host::DateTime> times;
  for (const host::Reminder& reminder : scheduled) times.push_back(reminder.DeliveryTime);
  ASSERT_THAT(times, testing::ElementsAre(noon + 24h, noon + 48h, noon + 72h, noon + 168h));
  EXPECT_EQ(scheduled.front().Title, "Come back");
  EXPECT_EQ(scheduled.front().Text, "Coins\nwait");

  Engine->SetInBackground(false);
  EXPECT_TRUE(host::Reminders::Get().Scheduled().empty());
}

TEST_F(Startup, WhatTheGameCanDoWithoutIsLoggedAndWhatItCannotEndsTheStart) {
  // Read once, before any case changes it, so each redirected catalogue is made from the whole
  // one.
  const std::string catalog = *host::Assets::Get().ReadFile("catalog.json");
  struct Case {
    const char* File;
    /// None: the catalogue sends the file's addresses to one that is not there.
    const char* Text;
    const char* Error;
    bool bEndsStart = false;
  };
  // Where bEndsStart is left out, the fault is only logged and the lobby must still open. The same
  // file can fall on either side: a missing gun model is tolerated, a broken one is not.
  const Case cases[] = {
      {"bare/heal.json", nullptr, "bare/nowhere.json: there is no such file in the content"},
      {"bare/heal.json", R"({"base": "bare/heal.json"})", "bare/heal.json: leads back to itself"},
      {"bare/heal.json", R"({"components": {"Glow": {}}})", "bare/heal.json at components.Glow: there is no such"},
      {"bare/hero.json", "{oops", "bare/hero.json: [json.exception.parse_error.101]"},
      {"bare/icon.svg", nullptr, "bare/nowhere.json: there is no such file in the content"},
      {"bare/flying_icons.json", nullptr, "bare/nowhere.json: there is no such file in the content"},
      // A gun model may be missing, but one that is there must be whole.
      {"bare/gun.json", nullptr, "bare/nowhere.json: there is no such file in the content"},
      {"bare/gun.json", "{oops", "bare/gun.json: [json.exception.parse_error.101]", true},
      {"bare/xp.json", R"({"base": "bare/xp.json"})", "bare/xp.json: leads back to itself", true},
      {"tables/pickups.json", R"({"Data": [{"ID": "HEAL", "Limt": 1}]})", "tables/pickups.json at Data[0].Limt", true},
  };
  for (const Case& c : cases) {
    if (c.Text) WriteContent(c.File, c.Text);
    if (!c.Text) WriteContent("catalog.json", host::ReplaceAll(catalog, c.File, "bare/nowhere.json"));
    Boot();
    EXPECT_EQ(ReachesLobby(), !c.bEndsStart) << c.File << " " << c.Error;
    EXPECT_EQ(host::Assets::Get().StartFault().has_value(), c.bEndsStart) << c.File << " " << c.Error;
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(c.Error))) << c.File;
    if (!c.bEndsStart) {
      // A whole run is played without the faulty piece, since reaching the lobby alone would not
      // show that the game can do without it.
      StartRun();
      ReturnToLobby();
    }
    // Takes the planted file away again, so that cases do not add up, and the next line drops the
    // errors still waiting.
    std::filesystem::remove(Folder / "content" / (c.Text ? c.File : "catalog.json"));
    TakeErrors();
  }
}

TEST_F(Startup, TheGameReadsTheEnglishTableAloneAndStartsWithoutOneButNotWithAFaultyOne) {
  // Each language from a file of its own.
  WriteContent("catalog.json", host::ReplaceAll(*host::Assets::Get().ReadFile("catalog.json"),
                                                R"("Resources/*": "bare/locale.json")", R"("Resources/*": "*.json")"));
  const char* english = R"({"LanguageCode": "en", "Data": [{"SID": "SID_NOTIF_DAY1_T", "LString": "Come back"}]})";
  const char* russian = R"({"LanguageCode": "ru", "Data": [{"SID": "SID_NOTIF_DAY1_T", "LString": "Vernis"}]})";
  const char* missing = "[ERROR] Can't load Language Data with Lang = en";
  struct Case {
    const char* English;
    const char* Russian;
    /// The error logged, if any.
    const char* Error;
    bool bEndsStart = false;
  };
  // An empty English file counts as a missing one: the error is logged and the game starts. One
  // with broken JSON or an unknown field ends the start. A broken Russian file changes nothing, as
  // only the English table is read.
  const Case cases[] = {
      {english, russian, nullptr},
      {english, nullptr, nullptr},
      {english, "{oops", nullptr},
      {nullptr, russian, missing},
      {"", russian, missing},
      {"{oops", russian, "Locale_en.json: [json.exception.parse_error.101]", true},
      {R"({"LanguageCode": "en", "Data": [{"SID": "SID_A", "LStrng": "A"}]})", russian,
       "Locale_en.json at Data[0].LStrng: there is no such field", true},
  };
  for (const Case& c : cases) {
    // A null text removes the file that an earlier case may have written, so each case sets both
    // languages afresh.
    for (const auto& [file, text] : {std::pair("Locale_en.json", c.English), {"Locale_ru.json", c.Russian}}) {
      if (text) WriteContent(file, text);
      if (!text) std::filesystem::remove(Folder / "content" / file);
    }
    Boot();
    EXPECT_EQ(ReachesLobby(), !c.bEndsStart) << c.English;
    const std::optional<std::string>& fault = host::Assets::Get().StartFault();
    EXPECT_EQ(fault.has_value(), c.bEndsStart) << c.English;
    if (fault) EXPECT_THAT(*fault, testing::HasSubstr(c.Error));
    // Where no error is expected, the check ends with the lobby reached and no fault found.
    if (!c.Error) continue;
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(c.Error))) << c.English;
    // Without a table, every text is its own id.
    if (!c.bEndsStart) EXPECT_EQ(Locale::GetText(" SID_NOTIF_DAY1_T"), "SID_NOTIF_DAY1_T");
  }
}

}  // namespace
