/*
 * Checks the translated texts from loading a table to showing it. Start creates a Locale,
 * initialises it and returns the outcome of its done event; after that, GetText looks keys up in
 * the loaded table, and LocaleText components keep labels in the current language. Faulty tables,
 * a change of language and the formatting of times, whose unit letters come from the table too,
 * are covered as well.
 */
#include "framework/locale/locale.h"

#include "framework/framework_test.h"
#include "framework/locale/timer_format.h"
#include "framework/persistence/persistence.h"
#include "host/services/device.h"
#include "host/widgets/text.h"

namespace {

class Texts : public FrameworkTest {
 protected:
  Texts() {
    // The table is untidy on purpose: it has a comment, a key given twice, of which the first text
    // counts, and a null entry. Its time format names no letter for seconds.
    WriteContent("Locale_en.json", R"(// English.
      {"LanguageCode": "en", "Data": [{"SID": "SID_NEW", "LString": "New\\Nhero"}, {"SID": "SID_NEW", "LString": "Again"},
                                      null, {"SID": "SID_TIME_FORMAT", "LString": "D,H,M"}]})");
    WriteContent("Locale_ru.json", R"({"LanguageCode": "ru", "Data": [{"SID": "SID_NEW", "LString": "Новый"},
                                       {"SID": "SID_TIME_FORMAT", "LString": "д,ч,м,с"}]})");
  }

  /// What the done event said, if it came.
  std::optional<bool> Start() {
    std::optional<bool> outcome;
    Locale& locale = SpawnWith<Locale>(R"({"components": {"Locale": {}}})");
    // Listens before Init is called, so that an event sent during Init is not missed.
    const host::Listener<bool> done(locale.OnInitDone, [&](bool bLoaded) { outcome = bLoaded; });
    locale.Init();
    Step(2);
    return outcome;
  }
};

TEST_F(Texts, StartUpIsInEnglishWhateverTheDeviceSpeaks) {
  host::Device::Get().LanguageOverride = "ru";
  // With no table loaded yet, the key comes back exactly as given, spaces included. Once there is
  // one, keys are trimmed first, so an unknown one comes back without its spaces.
  EXPECT_EQ(Locale::GetText(" SID_NEW "), " SID_NEW ");
  EXPECT_EQ(Start(), true);

  EXPECT_EQ(Persistence::Lang.Get(), 1);
  EXPECT_EQ(Locale::GetText(" SID_NEW "), "New\\Nhero");
  EXPECT_EQ(Locale::GetText(" SID_NONE "), "SID_NONE");
  EXPECT_EQ(TimerFormat::ShortTime(3725), "01h 02m");
}

TEST_F(Texts, AFaultyTableCountsAsMissingAndStartUpStillEnds) {
  // In turn: an empty file, broken JSON, two codes that name no usable language, and data that is
  // not a list. Each must end in a done event with false, or start-up would wait forever, and
  // texts then fall back to their keys.
  for (const char* table : {"", "{oops", R"({"LanguageCode": "xx"})", R"({"LanguageCode": "NUM"})", R"({"Data": 3})"}) {
    WriteContent("Locale_en.json", table);
    Restart();
    EXPECT_EQ(Start(), false) << table;
    EXPECT_EQ(Locale::GetText("SID_NEW"), "SID_NEW");
    EXPECT_THAT(TakeErrors(), testing::Contains("[ERROR] Can't load Language Data with Lang = en"));
  }
}

TEST_F(Texts, LabelsTranslateThemselvesAndFollowAChangeOfLanguage) {
  Start();
  host::SceneObject& canvas = SpawnCanvas();
  auto& label = SpawnWith<host::Text>(
      R"({"components": {"Text": {"Text": "SID_NEW"}, "LocaleText": {"IsCheckForNewline": true}}})", &canvas);
  // Marked as initialised beforehand, so its component leaves the text alone and the key stays
  // visible.
  auto& kept = SpawnWith<host::Text>(
      R"({"components": {"Text": {"Text": "SID_NEW"}, "LocaleText": {"IsInitialised": true}}})", &canvas);
  Step();
  EXPECT_EQ(label.GetText(), "New\nhero");

  // The label is hidden during the change and must show the new language all the same.
  label.Object().SetActive(false);
  Locale::I->ChangeLanguage(Constants::Lang::ru);
  Step(2);
  EXPECT_EQ(label.GetText(), "Новый");
  EXPECT_EQ(kept.GetText(), "SID_NEW");
  EXPECT_EQ(TimerFormat::ShortTime(3725), "01ч 02м");
  // The change applies to the running game only; the stored language is still the first one.
  EXPECT_EQ(Persistence::Lang.Get(), 1);

  // A language that cannot be loaded costs one error, and the texts stay in the previous language.
  Locale::I->ChangeLanguage(Constants::Lang::NUM);
  Step(2);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(Locale::GetText("SID_NEW"), "Новый");
}

TEST_F(Texts, TimesShowTheirLargestUnits) {
  using namespace TimerFormat;
  // No table is loaded here, so the units are the built-in letters. Fractions are cut off, as 59.9
  // gives 59, but 59.9996 is so close to the next second that it counts as 60 and carries over
  // into a minute. Days are not limited to two digits. 93784 is 86400 + 2 * 3600 + 3 * 60 + 4.
  const std::pair<double, std::string> cases[] = {
      {0, "0s | 0m 0s | 00m 00s | 00h 00m 00s | 00:00"},
      {59.9, "59s | 0m 59s | 00m 59s | 00h 00m 59s | 00:59"},
      {59.9996, "1m | 1m 0s | 01m 00s | 00h 01m 00s | 01:00"},
      {3725, "1h | 1h 2m | 01h 02m | 01h 02m 05s | 01:02:05"},
      {93784, "1d | 1d 2h | 01d 02h | 01d 02h 03m 04s | 01:02:03:04"},
      {104 * 86400, "104d | 104d 0h | 104d 00h | 104d 00h 00m 00s | 104:00:00:00"},
  };
  for (const auto& [s, expected] : cases) {
    EXPECT_EQ(fmt::format("{} | {} | {} | {} | {}", OneDigitTime(s), ShortTime_ZeroesFree(s), ShortTime(s), LongTime(s),
                          TimeWithoutLocale(s)),
              expected);
  }
}

}  // namespace
