/*
 * Checks how sounds are found, limited and switched off. The fixture writes a few clips, builds a
 * manager with separate sources for effects, interface and music, and lets a SceneAudio component
 * supply the clips and the background music. Listeners on the first two sources write the name of
 * each played clip into Heard, with "UI" before those of the interface, so a test can see both
 * what was played and where.
 */
#include "framework/audio/audio.h"

#include "framework/framework_test.h"
#include "host/core/random.h"
#include "host/sound/sound_source.h"

namespace {

using testing::ElementsAre;

class Sounds : public FrameworkTest {
 protected:
  Sounds() {
    // The names cover the cases of the naming scheme: two variants of the id Shot, an id that
    // itself begins with an underscore (_x), and a clip without the S_ prefix, which cannot be
    // played as a sound.
    for (const char* name : {"S_Click", "S_Shot_1", "S_Shot_2", "S__x", "Theme"}) {
      WriteContent(fmt::format("{}.json", name), R"({"Layers": [{"Wave": "SINE", "Pitch": 440, "Length": 1.5}]})");
    }
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    Manager = &SpawnWith<Audio>(R"({
      "components": {"Audio": {"SFXSource": "SFX", "UISource": "UI", "MusicSource": "Music"}},
      "children": {"SFX": {"components": {"SoundSource": {}}}, "UI": {"components": {"SoundSource": {}}},
                   "Music": {"components": {"SoundSource": {"bLoop": true}}}}})");
    Manager->Init();
    Manager->SFXSource->EventOnPlayed.Add(HearEffects);
    Manager->UISource->EventOnPlayed.Add(HearInterface);
    Spawn(R"({"components": {"SceneAudio": {"BGMusic": "Theme.json",
              "AllClips": ["S_Click.json", "S_Shot_1.json", "S_Shot_2.json", "S__x.json", "Theme.json"]}}})");
    Step();
  }

  Audio* Manager = nullptr;
  std::vector<std::string> Heard;
  host::Listener<const host::SoundClip&> HearEffects{
      [this](const host::SoundClip& InClip) { Heard.emplace_back(InClip.Name()); }};
  host::Listener<const host::SoundClip&> HearInterface{
      [this](const host::SoundClip& InClip) { Heard.push_back(fmt::format("UI {}", InClip.Name())); }};
};

TEST_F(Sounds, ClipsAreVariantsOfTheIdInTheirName) {
  EXPECT_FALSE(Manager->PlaySound("Shot", 5));
  EXPECT_FALSE(Manager->PlaySound("Theme"));
  // Variants count from zero, so 1 means S_Shot_2, and 5 is refused because Shot has only two.
  EXPECT_TRUE(Manager->PlaySound("Shot", 1));
  EXPECT_TRUE(Manager->PlaySound("_x", Audio::AnyVariant, Audio::ESFXType::UI));
  EXPECT_THAT(Heard, ElementsAre("S_Shot_2", "UI S__x"));
}

TEST_F(Sounds, PickingAVariantLeavesTheGamesRandomNumbersAlone) {
  // A copy, not a reference. If picking variants drew from the shared generator, the twenty plays
  // would move it on, and its next number would differ from the copy's.
  host::RandomGenerator before = host::Random::Get();
  for (int i = 0; i < 20; ++i) Audio::Play("Shot"), Advance(0.2f);
  EXPECT_THAT(Heard, testing::IsSupersetOf({"S_Shot_1", "S_Shot_2"}));
  EXPECT_EQ(host::Random::Get().Float(), before.Float());
}

TEST_F(Sounds, AnIdRestsBetweenTwoPlaysInGameTime) {
  // A setting of 0 makes an id rest for the length of its clip, 1.5 s.
  for (const auto& [setting, rest] : {std::pair(0.1f, 0.1f), {0, 1.5f}}) {
    Manager->GlobalSoundDelayValue = setting;
    // Lets the rest from the previous round run out.
    Advance(5);
    EXPECT_TRUE(Audio::Play("Shot"));
    // Stops 0.05 s before the rest is over. The five seconds of pause must not use up that
    // remainder; the 0.3 s after it do.
    Advance(rest - 0.05f);
    Pause();
    Advance(5);
    EXPECT_FALSE(Audio::Play("Shot")) << setting;
    Pause(false);
    Advance(0.3f);
    EXPECT_TRUE(Audio::Play("Shot")) << setting;
  }
}

TEST_F(Sounds, EffectsAndMusicAreSwitchedApartAndStaySo) {
  const host::SoundSource& music = *Manager->MusicSource;
  Manager->SetSFXVolume(0);
  EXPECT_FALSE(Audio::Play("Click", Audio::ESFXType::UI));
  EXPECT_TRUE(music.IsPlaying());

  // Silencing the music does not stop what is already playing. It only keeps the music from being
  // started again, and raising the volume then starts it.
  Manager->SetMusicVolume(0);
  EXPECT_TRUE(music.IsPlaying());
  Manager->PlayBGMusic(false);
  Manager->PlayBGMusic(true);
  EXPECT_FALSE(music.IsPlaying());
  Manager->SetMusicVolume(0.5f);
  EXPECT_TRUE(music.IsPlaying());

  // Builds a second manager, which can know the two volumes only from what the first one stored.
  SetUp();
  EXPECT_EQ(Manager->SFXSource->GetVolume(), 0);
  EXPECT_EQ(Manager->MusicSource->GetVolume(), 0.5f);
}

TEST_F(Sounds, ComponentsPlayOnClicksAndOnScreen) {
  host::SceneObject& canvas = SpawnCanvas();
  host::SceneObject& button = Spawn(R"({"components": {"Rect": {}, "Button": {}, "ButtonClickSound": {},
                                        "PlayAudio": {"OnClickSound": "_x"}}})",
                                    &canvas);
  Step();
  Tap(button);
  // One tap sets off both components: PlayAudio on the effects source and ButtonClickSound on the
  // interface source. The exchange also empties the list for the checks below.
  EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("S__x", "UI S_Click"));

  Advance(1);
  WriteContent("burst.json", R"({"components": {"PlayAudio": {"OnEnableSound": "Click", "bOnScreenOnly": true}}})");
  // At x = 500 the object is outside the camera's view, so it stays silent. The same template at
  // the origin is on screen and sounds as soon as it is enabled.
  Spawn(R"({"base": "burst.json", "position": [500, 0, 0]})");
  EXPECT_THAT(Heard, testing::IsEmpty());
  Spawn(R"({"base": "burst.json"})");
  EXPECT_THAT(Heard, ElementsAre("S_Click"));
}

}  // namespace
