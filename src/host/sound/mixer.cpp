/*
 * Plays synthesised clips on a fixed set of SDL_mixer channels and runs the finished mix through
 * the limiter. Play claims a channel, and TryStart starts the sound or leaves it waiting while
 * StartWhenReady tries again each frame. Renderings keeps a clip's samples, so that playing it
 * again need not synthesise them anew.
 */
#include "host/sound/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <future>

#include "host/core/log.h"
#include "host/sound/sound_source.h"
#include "host/sound/synthesiser.h"

namespace host {
namespace {

constexpr int BufferFrames = 1024;

int MixerVolumeOf(const SoundSource& InSource) {
  // Rounded, not truncated: 0.7 of 128 is 89.6 and gives 90.
  return static_cast<int>(std::lround(InSource.GetVolume() * MIX_MAX_VOLUME));
}

void Limit(void* InLimiter, Uint8* InStream, int InBytes) {
  // The length comes in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
  static_cast<Limiter*>(InLimiter)->Process({reinterpret_cast<float*>(InStream), InBytes / sizeof(float)});
}

}  // namespace

/// One clip's samples, or the thread that is making them.
class Mixer::Rendering {
 public:
  // The thread works on its own copy of the score. Destroying a Rendering before its samples were
  // collected waits for that thread.
  explicit Rendering(const Score& InScore) : Work(std::async(std::launch::async, Synthesise, InScore)) {}

  /// Null until the samples are there.
  Mix_Chunk* Poll() {
    // Collecting the result leaves the future invalid, so this block completes once and later
    // calls go straight to the chunk.
    if (Work.valid()) {
      if (Work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
      Result = Work.get();
      // The chunk points into Result and does not own it, so the Rendering must outlive any
      // channel that plays it.
      Chunk.abuf = reinterpret_cast<Uint8*>(Result.data());
      Chunk.alen = static_cast<Uint32>(Result.size() * sizeof(float));
      Chunk.volume = MIX_MAX_VOLUME;
    }
    return &Chunk;
  }

 private:
  std::future<Samples> Work;
  Samples Result;
  Mix_Chunk Chunk{};
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
  if (!bOpen) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open() {
  if (bOpen) return true;
  const bool bHasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Channels of floats add up without clipping, so the limiter is given the true sum.
  bOpen = bHasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0;
  if (!bOpen) {
    LogInfo("No sound: {}", SDL_GetError());
    // The destructor does nothing unless the device opened, so the subsystem is given back here.
    if (bHasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(ChannelCount);
  Mix_SetPostMix(Limit, &Output);
  return true;
}

void Mixer::Play(const SoundSource& InSource, const SoundClip& InClip, EPlay InHow) {
  // Only a loop is worth keeping for when its source is turned up.
  if (!bOpen || (InHow != EPlay::LOOP && InSource.GetVolume() == 0)) return;
  const int channel = PickChannel(InSource, InHow);
  if (channel < 0) return;
  CutShort += Mix_Playing(channel) != 0;
  Mix_HaltChannel(channel);
  // The new turn tells a StartWhenReady still waiting on this channel that its sound was replaced.
  Channels[channel] = {.Source = &InSource, .Waiting = &InClip, .How = InHow, .Turn = ++Turns};
  if (!TryStart(channel)) StartWhenReady(channel);
}

void Mixer::Stop(const SoundSource& InSource) {
  for (int i = 0; i < ChannelCount; ++i) {
    if (Channels[i].Source.Get() != &InSource) continue;
    Mix_HaltChannel(i);
    Channels[i] = {};
  }
}

void Mixer::RefreshVolume(const SoundSource& InSource) {
  for (int i = 0; i < ChannelCount; ++i) {
    if (Channels[i].Source.Get() == &InSource) Mix_Volume(i, MixerVolumeOf(InSource));
  }
}

void Mixer::SetPaused(bool bPaused) {
  if (bOpen) bPaused ? Mix_Pause(-1) : Mix_Resume(-1);
}

int Mixer::SoundingChannels() const {
  int count = 0;
  for (int i = 0; bOpen && i < ChannelCount; ++i) count += Mix_Playing(i) && !Mix_Paused(i);
  return count;
}

// A sound that may not overlap takes back its source's earlier channel. Otherwise an idle channel
// is used, or else the oldest overlapping sound gives way: of turns 7 and 4, the 4. With neither,
// the result is -1 and Play drops the sound.
int Mixer::PickChannel(const SoundSource& InSource, EPlay InHow) const {
  int idle = -1;
  int oldest = -1;
  for (int i = 0; i < ChannelCount; ++i) {
    const Channel& channel = Channels[i];
    if (InHow != EPlay::OVERLAP && channel.How != EPlay::OVERLAP && channel.Source.Get() == &InSource) return i;
    // A channel that waits for its samples is silent but taken.
    if (!channel.Waiting && !Mix_Playing(i)) idle = i;
    if (channel.How == EPlay::OVERLAP && (oldest < 0 || channel.Turn < Channels[oldest].Turn)) oldest = i;
  }
  return idle >= 0 ? idle : oldest;
}

bool Mixer::TryStart(int InChannel) {
  Channel& channel = Channels[InChannel];
  // The source is gone. True here means that there is nothing left to wait for.
  if (!channel.Source) {
    channel = {};
    return true;
  }
  // Checked before the rendering, so a muted loop starts no synthesis and waits until its source
  // is turned up.
  if (channel.How == EPlay::LOOP && channel.Source->GetVolume() == 0) return false;

  std::unique_ptr<Rendering>& rendering = Renderings[channel.Waiting];
  if (!rendering) rendering = std::make_unique<Rendering>(channel.Waiting->GetScore());
  Mix_Chunk* chunk = rendering->Poll();
  if (!chunk) return false;

  // Set at the start, since the volume may have changed during the wait.
  Mix_Volume(InChannel, MixerVolumeOf(*channel.Source));
  Mix_PlayChannel(InChannel, chunk, channel.How == EPlay::LOOP ? -1 : 0);
  channel.Waiting = nullptr;
  return true;
}

Task Mixer::StartWhenReady(int InChannel) {
  const std::uint64_t turn = Channels[InChannel].Turn;
  do {
    // Play has just tried, so the first new attempt comes a frame later. The turn is compared
    // before TryStart, which would otherwise act on a successor's sound.
    co_await NextFrame();
  } while (Channels[InChannel].Turn == turn && !TryStart(InChannel));
}

}  // namespace host
