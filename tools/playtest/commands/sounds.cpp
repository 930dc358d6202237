/*
 * Judges sound in two passes, each in a session of its own. In the first, Examine synthesises each
 * chosen clip from its score, writes it and prints its levels, with the seam as well for a loop.
 * In the second, RecordFight has SDL's disk driver catch the mix as raw floats, which are read
 * back once that session has ended and measured by the same helpers. Horde and PlayCount follow
 * the fight, and a Recording carries their figures out. Samples are interleaved stereo throughout,
 * so sizes count two to a frame.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "abilities/combat_ability_system.h"
#include "combat/enemies/combat_enemies_controller.h"
#include "combat/enemies/enemy_unit.h"
#include "combat/player/player_unit.h"
#include "combat/run/combat_game_state_controller.h"
#include "combat/units/unit_data.h"
#include "framework/audio/audio.h"
#include "host/scene/assets.h"
#include "host/sound/levels.h"
#include "host/sound/limiter.h"
#include "host/sound/mixer.h"
#include "host/sound/sound_clip.h"
#include "host/sound/sound_source.h"
#include "host/sound/synthesiser.h"
#include "playtest/commands/arguments.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/siege.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/session.h"
#include "shell/config/configs.h"
#include "shell/config/units_config.h"
#include "shell/the_game_mode.h"

// Writes every sound of the game as a WAV file with a line of what a sound engineer checks, then records a crowded
// fight through the sound device as the game mixes it: the hero carries every weapon at its top level amid a crowd
// that is topped up as it dies, in real time, since the device keeps its own.

namespace {

namespace fs = std::filesystem;
using host::PeakOf;
using host::RmsOf;

/// The windows in which a sound must start and end in silence, in samples: 4 frames and 32 frames.
constexpr size_t StartSamples = 8;
constexpr size_t EndSamples = 64;
/// A sample this near 1 is at full scale.
constexpr float FullScale = 0.999f;

long CountAtLeast(std::span<const float> InSamples, float InLevel) {
  return std::ranges::count_if(InSamples, [&](float InSample) { return std::abs(InSample) >= InLevel; });
}

/// The largest change from one frame to the next, in either channel.
float SteepestStep(std::span<const float> InSamples) {
  float steepest = 0;
  // Two samples back is the same channel in the frame before, so the first frame has nothing to be
  // compared with.
  for (size_t i = 2; i < InSamples.size(); ++i)
    steepest = std::max(steepest, std::abs(InSamples[i] - InSamples[i - 2]));
  return steepest;
}

/// Stereo, 16 bits.
void WriteWav(const fs::path& InFile, std::span<const float> InSamples) {
  const auto word = [](std::ofstream& InOut, std::uint32_t InValue, int InBytes) {
    // WAV wants the lowest byte first. A negative sample comes in as two's complement, so -1 is
    // written as FF FF.
    for (int i = 0; i < InBytes; ++i) InOut.put(static_cast<char>((InValue >> (8 * i)) & 0xFF));
  };
  constexpr int Channels = 2, BytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(InSamples.size() * BytesPerSample);
  std::ofstream out(InFile, std::ios::binary);
  out.write("RIFF", 4);
  // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the head of the data chunk make 36, then come the samples.
  word(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  word(out, 16, 4);
  word(out, 1, 2);
  word(out, Channels, 2);
  word(out, host::SampleRate, 4);
  word(out, host::SampleRate * Channels * BytesPerSample, 4);
  word(out, Channels * BytesPerSample, 2);
  word(out, 8 * BytesPerSample, 2);
  out.write("data", 4);
  word(out, dataBytes, 4);
  for (const float sample : InSamples) {
    // Clamped first, since a value beyond 1 would wrap round to the other sign in 16 bits. 1
    // becomes 32767 and -1 becomes -32767.
    const long value = std::lround(std::clamp(sample, -1.f, 1.f) * 32767);
    word(out, static_cast<std::uint32_t>(value), 2);
  }
  if (!out) throw std::runtime_error("Unable to write " + InFile.string());
}

// Gives the inside of a JSON object without its braces, so that a clip and the fight can each add
// fields of their own.
std::string LevelsOf(std::span<const float> InSamples) {
  return fmt::format(R"("seconds":{:.3f},"peak":{:.4f},"rms":{:.4f},"full_scale":{})",
                     static_cast<double>(InSamples.size()) / 2 / host::SampleRate, PeakOf(InSamples), RmsOf(InSamples),
                     CountAtLeast(InSamples, FullScale));
}

/// One line for a clip, and its file.
void Examine(const host::SoundClip& InClip, const std::string& InName, const fs::path& InFolder) {
  const host::Samples samples = host::Synthesise(InClip.GetScore());
  WriteWav(InFolder / (InName + ".wav"), samples);
  // Below 128 samples, that is 64 frames, the file is written but only this short line is printed.
  // From there on both windows fit into the clip.
  if (samples.size() < 2 * EndSamples)
    return fmt::print(R"({{"sound":"{}","seconds":0}})"
                      "\n",
                      InName);

  const std::span all(samples);
  const double centre = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  fmt::print(R"({{"sound":"{}",{},"centre":{:.5f},"start_click":{:.4f},"end_click":{:.4f})", InName, LevelsOf(samples),
             centre, PeakOf(all.first(StartSamples)), PeakOf(all.last(EndSamples)));
  if (InClip.GetScore().LoopBars > 0) {
    // Either side of the seam: a fiftieth of a second for the steps, and a bar for the loudness.
    const size_t near = 2 * host::SampleRate / 50;
    // A bar in samples of both channels. The spans for the loudness take the whole clip when it is
    // shorter than that.
    const auto bar = static_cast<size_t>(2 * InClip.GetScore().BarLength() * host::SampleRate);
    // Compares the first frame with the last, left with left and right with right. A jump no
    // larger than the steepest step nearby is lost among the wave's own steps.
    const float jump = std::max(std::abs(samples[0] - samples[samples.size() - 2]),
                                std::abs(samples[1] - samples[samples.size() - 1]));
    fmt::print(R"(,"bars":{},"seam_jump":{:.4f},"steepest_near_seam":{:.4f},"rms_bar_before_seam":{:.4f},)"
               R"("rms_bar_after_seam":{:.4f})",
               InClip.GetScore().LoopBars, jump, std::max(SteepestStep(all.last(near)), SteepestStep(all.first(near))),
               RmsOf(all.last(std::min(bar, samples.size()))), RmsOf(all.first(std::min(bar, samples.size()))));
  }
  fmt::print("}}\n");
}

/// Keeps the crowd at its size, frame by frame, with enemies that walk in from a ring around the hero, a shooter among
/// every five.
class Horde {
 public:
  // Besiege runs here, so making a Horde already disarms the hero and lays the first crowd. Its
  // list says how many really came, and Spawned counts on from there.
  Horde(CombatGameStateController& InRun, int InSize, float InRadius)
      : Run(InRun), Size(InSize), Radius(InRadius), Spawned(static_cast<int>(Besiege(InRun, InSize).size())) {}

  void TopUp() {
    constexpr float GoldenAngle = 2.39996f;
    const UnitData& grunt = *Configs::I().Units->Get("E_GRUNT");
    const UnitData& spitter = *Configs::I().Units->Get("E_SPITTER");
    const host::Vec3 centre = Run.GetPlayerUnit()->Position();
    while (Run.EnemiesController->TotalActiveEnemies() < Size) {
      // Counting from 0, numbers 4, 9, 14 and so on are shooters. The first crowd is all E_GRUNT,
      // so after 150 of them the first shooter is number 154, the fifth to be added.
      EnemyUnit* enemy = Run.EnemiesController->SpawnEnemy(Spawned % 5 == 4 ? spitter : grunt);
      // Without this, spawns that keep failing would hold the loop here; the next frame tries
      // again.
      if (!enemy) return;
      const float angle = GoldenAngle * static_cast<float>(Spawned++);
      enemy->Object().SetPosition(centre + Radius * host::Vec3(std::cos(angle), std::sin(angle), 0));
    }
  }

  // Holds only because Besiege has stopped the run's own spawning: with 180 spawned and 150
  // active, 30 have died.
  int Killed() const { return Spawned - Run.EnemiesController->TotalActiveEnemies(); }

 private:
  CombatGameStateController& Run;
  int Size;
  float Radius;
  int Spawned = 0;
};

/// Counts the clips that the game starts, by name, in the order first heard.
struct PlayCount : host::Tracked {
  void Heard(const host::SoundClip& InClip) {
    const auto known = std::ranges::find(Plays, InClip.Name(), &std::pair<std::string, int>::first);
    if (known == Plays.end()) {
      Plays.emplace_back(InClip.Name(), 1);
    } else {
      ++known->second;
    }
  }
  std::vector<std::pair<std::string, int>> Plays;
};

struct Recording {
  host::Samples Samples;
  host::Limiter::Report Limiting;
  std::uint64_t CutShort = 0;
  std::vector<std::pair<std::string, int>> Plays;
  int Killed = 0;
  int FewestAlive = 0;
  int Errors = 0;
};

Recording RecordFight(const SessionSettings& InSettings, const fs::path& InRaw, int InEnemies, int InSeconds) {
  constexpr float RingRadius = 9;
  // SDL looks these up when the device opens, so they are set before Mixer::Open. The disk driver
  // writes the sound that it is given to the named file.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", InRaw.c_str(), 1);

  Recording recording;
  // Declared outside the session's block, so that it outlives the game whose sound sources call
  // it.
  PlayCount count;
  {
    Session game(InSettings);
    game.ReachLobby();
    game.ReachRun();
    CombatGameStateController& run = *TheGameMode::Run();
    // The horde must come before the weapons, since its Besiege ends the ability side that
    // LoneWeapon begins. The other weapons join that same side.
    Horde crowd(run, InEnemies, RingRadius);
    const std::vector<WeaponLevels> weapons = ListWeapons();
    if (weapons.empty()) throw std::runtime_error("There are no weapons");
    const LoneWeapon arms(run, {weapons.front().UID, weapons.front().TopLevel});
    for (const WeaponLevels& weapon : std::span(weapons).subspan(1))
      run.AbilitySystem->AddAbility({weapon.UID, weapon.TopLevel});

    // Opened only now, so that the lobby and the setting up stay out of the recording.
    if (!host::Mixer::Get().Open()) throw std::runtime_error("The disk sound device would not open");
    // A new profile starts with both turned off.
    if (Audio* audio = Audio::Get()) {
      audio->SetSFXVolume(1);
      audio->SetMusicVolume(1);
      audio->PlayBGMusic(true);
      for (host::SoundSource* source : {audio->SFXSource.Get(), audio->UISource.Get()})
        if (source) source->EventOnPlayed.Add(&count, &PlayCount::Heard);
    }

    Bot bot(Bot::EStyle::idle, InSettings.Seed);
    recording.FewestAlive = InEnemies;
    const int frames = host::RoundToInt(static_cast<float>(InSeconds) / Session::FrameSeconds);
    const auto start = std::chrono::steady_clock::now();
    // The name run and the crowd both refer to the run, so the loop must stop once it has been
    // left.
    for (int frame = 0; frame < frames && TheGameMode::Run(); ++frame) {
      // Each frame waits for its place counted from the start, not from the frame before, so small
      // delays do not add up and a late frame is followed by quicker ones.
      std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * Session::FrameSeconds));
      recording.FewestAlive = std::min(recording.FewestAlive, run.EnemiesController->TotalActiveEnemies());
      recording.Killed = crowd.Killed();
      crowd.TopUp();
      bot.Act();
      game.Step();
    }
    recording.Limiting = host::Mixer::Get().MixReport();
    recording.CutShort = host::Mixer::Get().VoicesCutShort();
    recording.Errors = game.ErrorCount;
  }
  recording.Plays = std::move(count.Plays);
  // The most played come first; clips with equal counts have no set order.
  std::ranges::sort(recording.Plays, std::greater{}, &std::pair<std::string, int>::second);
  // Otherwise a device opened later in this process would write to disk too.
  unsetenv("SDL_AUDIODRIVER");

  recording.Samples.resize(fs::file_size(InRaw) / sizeof(float));
  std::ifstream(InRaw, std::ios::binary)
      .read(reinterpret_cast<char*>(recording.Samples.data()),
            static_cast<std::streamsize>(recording.Samples.size() * sizeof(float)));
  fs::remove(InRaw);
  return recording;
}

std::string PlaysOf(const std::vector<std::pair<std::string, int>>& InPlays) {
  std::string text;
  for (const auto& [name, count] : InPlays) text += fmt::format(R"({}"{}":{})", text.empty() ? "" : ",", name, count);
  return text;
}

}  // namespace

int RenderSounds(Arguments& InArguments) {
  const SessionSettings settings = InArguments.TakeSessionSettings();
  const int enemies = InArguments.TakeNumber("--enemies", 150);
  const int seconds = InArguments.TakeNumber("--seconds", 20);
  const fs::path folder = InArguments.TakeWord("The folder");
  InArguments.RefuseTheRest();
  // The fight stays within the stage, before the boss.
  if (seconds > 240) throw std::invalid_argument("--seconds must be 240 or less");
  fs::create_directories(folder);

  int errors = 0;
  {
    Session tables(settings);
    tables.ReachLobby();
    for (const std::string& path : host::Assets::Get().List("sounds")) {
      // The stem drops the folder, so two clips with the same stem would share one WAV file.
      const std::string name = fs::path(path).stem().string();
      if (!name.starts_with("S_") && !name.ends_with("_loop")) continue;
      if (const host::SoundClip* clip = host::Assets::Get().File<host::SoundClip>(path)) Examine(*clip, name, folder);
      std::fflush(stdout);
    }
    errors += tables.ErrorCount;
  }
  if (seconds == 0) return errors;

  const Recording fight = RecordFight(settings, folder / "fight.raw", enemies, seconds);
  WriteWav(folder / "fight.wav", fight.Samples);
  const std::span heard(fight.Samples);
  const host::Limiter::Report& limiting = fight.Limiting;
  // A lowest gain of 0.5 reads as -6.0 dB. The floor of 1e-6 keeps the logarithm finite and ends
  // the scale at -120 dB. With no frames mixed, the limited share is 0.
  fmt::print(R"({{"sound":"fight",{},"at_ceiling":{},"fewest_alive":{},"killed":{},"loudest_before_limiter":{:.3f},)"
             R"("limited_share":{:.3f},"deepest_cut_db":{:.1f},"voices_cut_short":{},"plays":{{{}}}}})"
             "\n",
             LevelsOf(heard), CountAtLeast(heard, 0.99f * host::Limiter::Ceiling), fight.FewestAlive, fight.Killed,
             limiting.Loudest,
             limiting.Frames ? static_cast<double>(limiting.CutFrames) / static_cast<double>(limiting.Frames) : 0,
             20 * std::log10(std::max(limiting.LowestGain, 1e-6f)), fight.CutShort, PlaysOf(fight.Plays));
  return errors + fight.Errors;
}
