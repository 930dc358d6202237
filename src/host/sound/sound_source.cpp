/*
 * Passes plays, stops and volume changes to the mixer, and works out for itself when the main clip
 * ends, so `IsPlaying` needs no answer from the device.
 */
#include "host/sound/sound_source.h"

#include <algorithm>
#include <limits>

#include "host/core/clock.h"
#include "host/core/fields.h"
#include "host/sound/mixer.h"

namespace host {

void SoundSource::Describe(Fields& InFields) {
  InFields("Clip", Clip);
  InFields("bLoop", bLoop);
  InFields("Volume", Volume);
}

void SoundSource::SetVolume(float InVolume) {
  Volume = std::clamp(InVolume, 0.f, 1.f);
  Mixer::Get().RefreshVolume(*this);
}

void SoundSource::Play() {
  if (!Clip) return;
  // A clip of 1.5 s started at 10 s ends at 11.5; a loop goes on until `Stop` or another `Play`.
  PlayingUntil = bLoop ? std::numeric_limits<double>::infinity() : Clock::Get().UnscaledTime() + Clip->Length();
  Mixer::Get().Play(*this, *Clip, bLoop ? Mixer::EPlay::LOOP : Mixer::EPlay::THROUGH);
  EventOnPlayed.Raise(*Clip);
}

// Leaves `PlayingUntil` alone, so `IsPlaying` ignores these clips.
void SoundSource::PlayOnce(const SoundClip& InClip) {
  Mixer::Get().Play(*this, InClip, Mixer::EPlay::OVERLAP);
  EventOnPlayed.Raise(InClip);
}

void SoundSource::Stop() {
  PlayingUntil = 0;
  Mixer::Get().Stop(*this);
}

bool SoundSource::IsPlaying() const { return Clock::Get().UnscaledTime() < PlayingUntil; }

void SoundSource::OnApplicationPause(bool bPaused) { Mixer::Get().SetPaused(bPaused); }

}  // namespace host
