/*
 * Tests sound from the score to the device: the limiter and the synthesiser on bare samples, then
 * sources and the mixer in a running engine. Without a device, sources keep time by themselves.
 * With one, SDL's disk driver writes the output to a file that a test can measure after Restart
 * has closed it. Rendering and playback have their own threads, so those tests wait for a number
 * of sounding channels instead of counting frames.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "host/sound/limiter.h"
#include "host/sound/mixer.h"
#include "host/sound/sound_source.h"
#include "host/sound/synthesiser.h"
#include "support/host_test.h"

namespace host {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The frequency of the left channel between two times, by its rising zero crossings.
float FrequencyOf(const Samples& InSamples, float InFrom, float InTo) {
  // Counting whole waves resolves one part in the length of the stretch: 2 Hz over half a second,
  // 2.5 Hz over 0.4 s. Silence gives 0. The frame after the last one is read too, so InTo must lie
  // before the end of the samples.
  int crossings = 0;
  for (int frame = static_cast<int>(InFrom * SampleRate); frame < static_cast<int>(InTo * SampleRate); ++frame) {
    crossings += InSamples[2 * frame] < 0 && InSamples[2 * frame + 2] >= 0;
  }
  return static_cast<float>(crossings) / (InTo - InFrom);
}

struct Listener : Tracked {
  void Hear(const SoundClip& InClip) { Heard.emplace_back(InClip.Name()); }
  std::vector<std::string> Heard;
};

class Sound : public HostTest {
 protected:
  // The environment belongs to the process, so the driver would otherwise carry over into later
  // tests.
  ~Sound() override { unsetenv("SDL_AUDIODRIVER"); }

  const SoundClip* Clip(const std::string& InName, std::string_view InText) {
    WriteContent(InName + ".json", InText);
    return Assets::Get().File<SoundClip>(InName + ".json");
  }
  const SoundClip* Beep(const std::string& InName) {
    // Lasts 0.5 s: the length of 0.4 plus the release of 0.1.
    return Clip(InName, R"({ "Peak": 0.8, "Layers": [{ "Length": 0.4, "Release": 0.1 }] })");
  }
  SoundSource& NewSource() { return Scene::Get().Create("Source").AddComponent<SoundSource>(); }

  /// Opens a device that plays into a file.
  void OpenDevice() {
    // SDL reads both variables when the device opens, so they must be set first.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (Folder / "recording").c_str(), 1);
    ASSERT_TRUE(Mixer::Get().Open());
  }
  Samples EndAndTakeRecording() {
    // Ends the playback first, so that the file is complete before its size is taken.
    Restart();
    Samples samples(std::filesystem::file_size(Folder / "recording") / sizeof(float));
    std::ifstream(Folder / "recording", std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(float));
    return samples;
  }
  /// The device and the renderer have threads of their own, so these frames leave them some time.
  bool AwaitChannels(int InCount) {
    return StepUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return Mixer::Get().SoundingChannels() == InCount;
        },
        600);
  }
};

TEST_F(Sound, TheLimiterTurnsASuddenCrowdDownBeforeItArrivesWithoutFlatteningIt) {
  constexpr float Pi = 3.14159265f;
  const auto sine = [](float InLevel, float InFrom, float InTo) {
    // One second of stereo, silent outside the given stretch.
    Samples samples(2 * SampleRate);
    for (int frame = static_cast<int>(InFrom * SampleRate); frame < static_cast<int>(InTo * SampleRate); ++frame) {
      const float value = InLevel * std::sin(2 * Pi * 440 * static_cast<float>(frame) / SampleRate);
      samples[2 * frame] = samples[2 * frame + 1] = value;
    }
    return samples;
  };
  /// In the device's buffers, so that what waits is carried from one to the next.
  const auto limit = [](Samples InSamples) {
    // One limiter serves all the buffers, as its look-ahead must carry over. The samples were
    // passed by value, so the caller's stay as they were for comparing.
    Limiter limiter;
    for (size_t at = 0; at < InSamples.size(); at += 2048)
      limiter.Process(std::span(InSamples).subspan(at, std::min<size_t>(2048, InSamples.size() - at)));
    return std::pair{InSamples, limiter.Measured()};
  };

  const Samples quiet = sine(0.5f, 0.1f, 0.3f);
  const auto [passed, untouched] = limit(quiet);
  // The output lags by the look-ahead, counted twice because a frame has two samples. The last
  // stretch of the input is still waiting inside the limiter and is left out.
  EXPECT_TRUE(std::equal(quiet.begin(), quiet.end() - 2 * Limiter::LookAheadFrames,
                         passed.begin() + 2 * Limiter::LookAheadFrames))
      << "a quiet mix passes unchanged, only late";
  EXPECT_EQ(untouched.CutFrames, 0u);

  // At the sudden start of a loud sine, turning down at once would hold its first crest flat against the ceiling.
  const auto [heard, report] = limit(sine(2, 0.1f, 0.3f));
  EXPECT_NEAR(report.Loudest, 2, 1e-3f);
  EXPECT_NEAR(std::ranges::max(heard), Limiter::Ceiling, 1e-3f);
  int longestAtCeiling = 0;
  // Counts samples, not frames: both channels carry the same value, so a frame at the ceiling adds
  // two to the run.
  for (int run = 0; const float sample : heard) {
    run = sample > 0.999f * Limiter::Ceiling ? run + 1 : 0;
    longestAtCeiling = std::max(longestAtCeiling, run);
  }
  // A 440 Hz sine spends two frames within a thousandth of its crest, left and right.
  EXPECT_LE(longestAtCeiling, 2 * 2);
}

TEST_F(Sound, NotesSoundAtTheirPitchInTheirOrder) {
  // At 120 beats a minute a bar lasts 2 s. Order counts bars from 1, and 0 is a silent bar: Bb2
  // for 2 s, silence for 2 s, then the first bar, whose "-" holds A3 for a second slot and whose
  // "." rests. The release makes it 6.01 s.
  WriteContent("tune.json", R"({ "Tempo": 120, "Transpose": 5,
    "Layers": [{ "Release": 0.01, "Notes": ["A3 - . C#4", "Bb2"], "Order": [2, 0, 1] }] })");
  // Both shifts add up, 5 + 7 = 12 semitones, so A3 sounds at 440 Hz and not at 220.
  const SoundClip* clip = Clip("octave_up", R"({ "VariantOf": "tune.json", "Transpose": 7 })");
  ASSERT_TRUE(clip);
  const Samples samples = Synthesise(clip->GetScore());
  EXPECT_NEAR(clip->Length(), 6.01f, 1e-4f);
  EXPECT_NEAR(samples.size() / 2.f / SampleRate, clip->Length(), 1e-4f);

  struct Case {
    float From, To, Hertz;
  };
  for (const Case& c : {Case{0, 2, 233.1f}, {2.1f, 3.9f, 0}, {4, 5, 440}, {5.1f, 5.4f, 0}, {5.5f, 6, 554.4f}}) {
    EXPECT_NEAR(FrequencyOf(samples, c.From, c.To), c.Hertz, 2.5f) << "from " << c.From << " s";
  }
}

TEST_F(Sound, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
  const SoundClip* clip =
      Clip("loop", R"({ "Tempo": 240, "LoopBars": 2, "Layers": [{ "Release": 0.5, "Notes": [". . . A4"] }] })");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Length(), 2);
  EXPECT_NEAR(FrequencyOf(Synthesise(clip->GetScore()), 0, 0.4f), 440, 3);
}

TEST_F(Sound, ABrokenSoundNamesItsFileAndItsFault) {
  struct Case {
    const char *Name, *Layer, *Fault;
  };
  for (const Case& c : {Case{"bad_note", R"("Notes": ["C4 H4"])", "H4"},
                        {"bad_chord", R"("Notes": ["C4+"])", "C4+"},
                        {"bad_order", R"("Notes": ["C4"], "Order": [2])", "bar 2"},
                        {"bad_length", R"("Length": -1)", "Length"},
                        {"bad_wave", R"("Wave": "KAZOO")", "KAZOO"}}) {
    EXPECT_FALSE(Clip(c.Name, fmt::format(R"({{ "Layers": [{{ {} }}] }})", c.Layer)));
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr(c.Name), HasSubstr(c.Fault))));
  }
}

TEST_F(Sound, WithoutADeviceASourceStillKeepsRealTime) {
  setenv("SDL_AUDIODRIVER", "none such", 1);
  EXPECT_FALSE(Mixer::Get().Open());
  // Sounds must run out in real time even while the game stands still.
  Clock::Get().TimeScale = 0;
  Listener listener;
  SoundSource& source = NewSource();
  source.EventOnPlayed.Add(&listener, &Listener::Hear);

  // Without a clip this does nothing and announces nothing. The effect after it is announced but
  // doesn't count as playing.
  source.Play();
  source.PlayOnce(*Beep("effect"));
  EXPECT_FALSE(source.IsPlaying());

  source.Clip = Beep("music");
  source.Play();
  // The clip lasts 0.5 s, so it still plays at 0.4 s and is over at 0.6 s.
  Advance(0.4f);
  EXPECT_TRUE(source.IsPlaying());
  Advance(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.bLoop = true;
  source.Play();
  source.SetVolume(0);
  Advance(2);
  EXPECT_TRUE(source.IsPlaying());
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // The empty Play is absent, and the loop is announced once, however often it comes round.
  EXPECT_THAT(listener.Heard, ElementsAre("effect", "music", "music"));
}

TEST_F(Sound, MusicWaitsForItsVolumeReplacesItselfAndPausesInTheBackground) {
  OpenDevice();
  SoundSource& music = NewSource();
  music.bLoop = true;
  music.Clip = Beep("lobby");
  music.SetVolume(0);
  music.Play();
  Step(10);
  // At volume 0 the music takes no channel, however many frames pass.
  EXPECT_EQ(Mixer::Get().SoundingChannels(), 0);
  music.SetVolume(1);
  ASSERT_TRUE(AwaitChannels(1));
  music.Play();
  // Playing again replaces the running sound at once; a second channel would mean that it plays
  // twice.
  EXPECT_EQ(Mixer::Get().SoundingChannels(), 1);

  Engine->SetInBackground(true);
  EXPECT_EQ(Mixer::Get().SoundingChannels(), 0);
  Engine->SetInBackground(false);
  EXPECT_EQ(Mixer::Get().SoundingChannels(), 1);
  music.Stop();
  EXPECT_EQ(Mixer::Get().SoundingChannels(), 0);
}

TEST_F(Sound, ACrowdOfEffectsNeitherDistortsNorDrivesOutTheMusic) {
  OpenDevice();
  SoundSource& music = NewSource();
  music.bLoop = true;
  music.Clip = Beep("beep");
  music.Play();
  ASSERT_TRUE(AwaitChannels(1));
  SoundSource& effects = NewSource();
  // Twice as many as there are channels, all with the music's own clip, so that equal waves add up
  // and overload the mix.
  for (int i = 0; i < 2 * Mixer::ChannelCount; ++i) effects.PlayOnce(*music.Clip);
  // The effects run out while the music loops on. Stopping the effects' source then proves that
  // the remaining channel isn't one of theirs.
  ASSERT_TRUE(AwaitChannels(1));
  effects.Stop();
  EXPECT_EQ(Mixer::Get().SoundingChannels(), 1);

  // Taken before Restart, which ends the scene that the source belongs to.
  const float samplesInClip = 2 * music.Clip->Length() * SampleRate;
  const Samples heard = EndAndTakeRecording();
  // Looking for the largest value needs at least one sample.
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(std::ranges::max(heard), Limiter::Ceiling, 1e-4f);
  // A sine spends a twentieth of its time this near its crest; clipped, it would sit there nearly half of the time.
  const auto atCeiling =
      std::ranges::count_if(heard, [](float InSample) { return InSample > 0.99f * Limiter::Ceiling; });
  // A tenth leaves twice the room that a clean sine needs, and is still far below what a clipped
  // one would take.
  EXPECT_LT(atCeiling, samplesInClip / 10);
}

}  // namespace
}  // namespace host
