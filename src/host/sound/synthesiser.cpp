/*
 * Renders a score into one stereo buffer. `Synthesise` sizes the buffer by the score's length,
 * renders each tone in mono with `RenderTone`, and lets `Add` pan it into the mix, once for itself
 * and once for each echo. The level is set last, when the loudest sample is known. All state lives
 * within a single call.
 */
#include "host/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace host {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleTime = 1.f / SampleRate;
// About 19845 Hz, kept below half the sample rate, where the tangent in `Tune` would run off to
// infinity.
constexpr float HighestFrequency = 0.45f * SampleRate;
/// Pitch and cutoff move once in this many samples, which is too often to hear and far cheaper.
constexpr size_t ControlInterval = 16;
/// Takes out what lies below 15 Hz.
constexpr float CentringRate = 2 * Pi * 15 * SampleTime;
constexpr float EchoFalloff = 0.45f;

float Ratio(float InSemitones) { return std::exp2(InSemitones / 12); }
size_t ToFrames(double InSeconds) { return static_cast<size_t>(std::llround(InSeconds * SampleRate)); }

/// Rises smoothly from 0 to 1 while `InTime` goes from 0 to `InLength`.
float Fade(float InTime, float InLength) {
  // Also catches a length of 0 before the division below.
  if (InTime >= InLength) return 1;
  const float t = InTime / InLength;
  return t * t * (3 - 2 * t);
}

/// A periodic wave whose jumps are rounded off, since sharp ones alias.
class Oscillator {
 public:
  /// `InStep` and `InShift` are fractions of a period.
  float Next(SoundLayer::EWave InWave, float InStep, float InShift) {
    const float at = Wrap(Phase + InShift);
    // The shift bends only the sample being read. It is not added to `Phase`, so modulation never
    // pulls the pitch away.
    Phase = Wrap(Phase + InStep);
    switch (InWave) {
      case SoundLayer::EWave::TRIANGLE:
        return 1 - 4 * std::abs(Wrap(at + 0.25f) - 0.5f);
      case SoundLayer::EWave::SQUARE:
        // The wave jumps up at 0 and down at 0.5, so the second rounding is taken half a period on
        // and subtracted.
        return (at < 0.5f ? 1 : -1) + Rounding(at, InStep) - Rounding(Wrap(at + 0.5f), InStep);
      case SoundLayer::EWave::SAW:
        return 2 * at - 1 - Rounding(at, InStep);
      default:
        return std::sin(2 * Pi * at);
    }
  }

 private:
  static float Wrap(float InPhase) { return InPhase - std::floor(InPhase); }

  // Correction for an upward jump of 2 at phase 0, nonzero only within one step of it. With a step
  // of 0.01 it is 0.25 at phase 0.995, -0.25 at 0.005 and 0 at 0.5. The step must be above 0.
  static float Rounding(float InPhase, float InStep) {
    const float after = 1 - InPhase / InStep;
    const float before = 1 - (1 - InPhase) / InStep;
    return after > 0 ? -after * after : before > 0 ? before * before : 0;
  }

  float Phase = 0;
};

/// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class SweptFilter {
 public:
  void Tune(float InCutoff, float InResonance) {
    Gain = std::tan(Pi * std::min(InCutoff, HighestFrequency) * SampleTime);
    Damping = 1 / InResonance;
    Scale = 1 / (1 + Gain * (Gain + Damping));
  }

  float Next(SoundLayer::EFilter InKind, float InSample) {
    if (InKind == SoundLayer::EFilter::NONE) return InSample;
    const float band = Scale * (BandState + Gain * (InSample - LowState));
    const float low = LowState + Gain * band;
    // Both states move on only after `band` and `low` have been worked out from the old ones.
    // `Tune` leaves them alone, so a sweep carries on without a click.
    BandState = 2 * band - BandState;
    LowState = 2 * low - LowState;
    if (InKind == SoundLayer::EFilter::LOW_PASS) return low;
    return InKind == SoundLayer::EFilter::BAND_PASS ? band : InSample - Damping * band - low;
  }

 private:
  float Gain = 0, Damping = 1, Scale = 1;
  float BandState = 0, LowState = 0;
};

/// One tone in mono. It starts and ends at zero.
std::vector<float> RenderTone(const SoundLayer& InLayer, const Tone& InTone, float InTranspose,
                              std::minstd_rand& InNoise) {
  const float length = InTone.Length + InLayer.Release;
  const float sweepTime = InLayer.SweepTime > 0 ? InLayer.SweepTime : length;
  const float cutoffRatio = InLayer.CutoffEnd > 0 ? InLayer.CutoffEnd / InLayer.Cutoff : 1;
  // After `Decay` seconds about 0.37 of the distance to `Sustain` is left. A factor of 1 keeps the
  // level at 1.
  const float decayPerSample = InLayer.Decay > 0 ? std::exp(-SampleTime / InLayer.Decay) : 1;
  const float detune = Ratio(InLayer.Detune);

  Oscillator first, second, ring;
  SweptFilter filter;
  float step = 0;
  float level = 1;
  float offset = 0;
  std::vector<float> samples(ToFrames(length));
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * SampleTime;
    // True for the first sample, so the step and the filter are set before they are used.
    if (i % ControlInterval == 0) {
      const float sweepLeft = std::max(0.f, 1 - time / sweepTime);
      // Moves fast at first, then eases off: half way through the sweep time, three quarters of
      // the change is made.
      const float sweep = 1 - sweepLeft * sweepLeft;
      const float bend = InLayer.Slide * sweep + InLayer.Vibrato * std::sin(2 * Pi * InLayer.VibratoRate * time);
      step = std::min(InTone.Pitch * Ratio(InTranspose + bend), HighestFrequency) * SampleTime;
      // The cutoff moves by ratio, as pitch does: from 2000 to 500 Hz it stands at about 707 when
      // `sweep` is 0.75.
      filter.Tune(InLayer.Cutoff * Ratio(InTranspose) * std::pow(cutoffRatio, sweep), InLayer.Resonance);
    }

    float sample = 0;
    if (InLayer.Wave == SoundLayer::EWave::NOISE) {
      sample = 2 * static_cast<float>(InNoise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    } else {
      // Turns radians into a fraction of a period, and follows the level so that the ring fades
      // with the tone.
      const float depth = InLayer.Ring * level / (2 * Pi);
      const float shift = depth > 0 ? depth * ring.Next(SoundLayer::EWave::SINE, step * InLayer.RingRatio, 0) : 0;
      sample = first.Next(InLayer.Wave, step, shift);
      if (InLayer.Detune != 0) sample = (sample + second.Next(InLayer.Wave, step * detune, shift)) / 2;
    }
    sample = filter.Next(InLayer.Filter, sample);
    if (InLayer.Drive > 0) {
      // Saturating a lopsided wave moves it off centre.
      sample = std::tanh(sample * (1 + InLayer.Drive)) - offset;
      // The centred output feeds back into the offset, which settles where the output averages
      // zero.
      offset += sample * CentringRate;
    }

    // Counts down to 0 at the last sample, so the release fade begins where the tone's held length
    // ends.
    const float timeLeft = static_cast<float>(samples.size() - 1 - i) * SampleTime;
    samples[i] = sample * level * Fade(time, InLayer.Attack) * Fade(timeLeft, InLayer.Release);
    level = InLayer.Sustain + (level - InLayer.Sustain) * decayPerSample;
  }
  return samples;
}

/// Adds a tone to the mix. Whatever passes the end comes round to the start, which closes a loop's seam.
void Add(Samples& InMix, const std::vector<float>& InTone, double InStart, float InVolume, float InPan) {
  // Keeps the power even across the field: the centre gives each side about 0.71, and -1 gives the
  // left all of it.
  const float angle = (InPan + 1) * Pi / 4;
  const float left = InVolume * std::cos(angle);
  const float right = InVolume * std::sin(angle);
  // Counts in floats but stays even, so `at` is always a left sample. In a mix of 4 frames, a
  // start at frame 5 lands on frame 1. The mix must not be empty.
  size_t at = 2 * ToFrames(InStart) % InMix.size();
  for (const float sample : InTone) {
    InMix[at] += sample * left;
    InMix[at + 1] += sample * right;
    at += 2;
    if (at == InMix.size()) at = 0;
  }
}

void Normalise(Samples& InMix, float InPeak) {
  float loudest = 0;
  for (const float sample : InMix) loudest = std::max(loudest, std::abs(sample));
  // A silent mix has no peak to scale by.
  if (loudest == 0) return;
  for (float& sample : InMix) sample *= InPeak / loudest;
}

}  // namespace

Samples Synthesise(const Score& InScore) {
  Samples mix(2 * ToFrames(InScore.Length()));
  if (mix.empty()) return mix;

  // Seeded alike on every call, which makes renders repeat, yet shared by all tones so that two
  // noise hits differ.
  std::minstd_rand noise;
  for (const SoundLayer& layer : InScore.Layers) {
    for (const Tone& tone : InScore.TonesOf(layer)) {
      const std::vector<float> samples = RenderTone(layer, tone, InScore.Transpose, noise);
      const float volume = layer.Volume * tone.Strength;
      Add(mix, samples, tone.Start, volume, layer.Pan);

      float echo = layer.Echo;
      // An `Echo` of 0.5 is heard at 0.5, 0.225 and about 0.1, on the left, the right and the left
      // again.
      for (int repeat = 1; echo > 0 && repeat <= Score::EchoRepeats; ++repeat, echo *= EchoFalloff) {
        Add(mix, samples, tone.Start + repeat * InScore.EchoDelay, volume * echo, repeat % 2 == 1 ? -0.6f : 0.6f);
      }
    }
  }
  Normalise(mix, InScore.Peak);
  return mix;
}

}  // namespace host
