/*
 * Turns the written form of a sound into tones placed in time. `Describe` reads the fields and
 * checks ranges, steps and bar numbers; `TonesOf` later expands a layer's bars and leans on those
 * checks. `Length` walks the same tones, so it and the synthesiser agree on when a sound ends.
 * Nothing is cached: each call of `TonesOf` parses the notes again.
 */
#include "host/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "host/core/fields.h"
#include "host/core/text.h"

namespace host {
namespace {

constexpr int BeatsInBar = 4;
constexpr float SoftHit = 0.5f;

/// The frequency of a note such as "A4", "F#2" or "Bb5".
std::optional<float> PitchOf(std::string_view InNote) {
  // The place of a letter in this text is its semitone above C, with the gaps standing for the
  // sharps: C is 0, E is 4, F is 5, B is 11.
  constexpr std::string_view Octave = "C D EF G A B";
  if (InNote.size() < 2 || Octave.find(InNote[0]) == Octave.npos) return std::nullopt;
  const int accidental = InNote[1] == '#' ? 1 : InNote[1] == 'b' ? -1 : 0;
  const std::string_view octave = InNote.substr(accidental == 0 ? 1 : 2);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') return std::nullopt;
  // "F#2" gives 12 * 2 + 5 + 1 = 30, which is 27 below A4 and comes to about 92.5 Hz.
  const int aboveC0 = 12 * (octave[0] - '0') + static_cast<int>(Octave.find(InNote[0])) + accidental;
  constexpr int A4 = 57;
  return 440 * std::exp2(static_cast<float>(aboveC0 - A4) / 12);
}

std::vector<std::string> StepsOf(const std::string& InBar) {
  std::vector<std::string> steps = Split(InBar, ' ');
  // Doubled spaces must not count as steps, or they would shorten the real ones in the bar.
  std::erase(steps, "");
  return steps;
}

bool IsStep(const std::string& InStep) {
  if (InStep == "-" || InStep == "." || InStep == "x" || InStep == "o") return true;
  return std::ranges::all_of(Split(InStep, '+'), [](const std::string& InNote) { return PitchOf(InNote).has_value(); });
}

/// Names a number field that makes sense only within bounds.
template <class T>
void Bounded(Fields& InFields, std::string_view InName, T& InOutValue, double InMin, double InMax) {
  InFields(InName, InOutValue);
  if (InOutValue < InMin || InOutValue > InMax) {
    InFields.Fail(fmt::format("{} is {}, outside {} to {}", InName, InOutValue, InMin, InMax));
  }
}

}  // namespace

void SoundLayer::Describe(Fields& InFields) {
  constexpr double Longest = 60;
  constexpr double Highest = 20000;

  InFields("Wave", Wave);
  Bounded(InFields, "Volume", Volume, 0, 100);
  Bounded(InFields, "Pan", Pan, -1, 1);
  Bounded(InFields, "Echo", Echo, 0, 1);
  Bounded(InFields, "Start", Start, 0, Longest);
  // Must stay above 0, since the oscillator's rounding divides by the step that comes from the
  // pitch.
  Bounded(InFields, "Pitch", Pitch, 1, Highest);
  Bounded(InFields, "Length", Length, 0, Longest);
  InFields("Notes", Notes);
  InFields("Order", Order);
  Bounded(InFields, "Attack", Attack, 0, Longest);
  Bounded(InFields, "Decay", Decay, 0, Longest);
  Bounded(InFields, "Sustain", Sustain, 0, 1);
  Bounded(InFields, "Release", Release, 0, Longest);
  Bounded(InFields, "SweepTime", SweepTime, 0, Longest);
  Bounded(InFields, "Slide", Slide, -96, 96);
  Bounded(InFields, "Vibrato", Vibrato, 0, 24);
  Bounded(InFields, "VibratoRate", VibratoRate, 0, 200);
  Bounded(InFields, "Detune", Detune, -12, 12);
  Bounded(InFields, "Ring", Ring, 0, 20);
  Bounded(InFields, "RingRatio", RingRatio, 0, 20);
  InFields("Filter", Filter);
  // The lower bounds here and on `Resonance` keep the synthesiser from dividing by 0.
  Bounded(InFields, "Cutoff", Cutoff, 1, Highest);
  Bounded(InFields, "CutoffEnd", CutoffEnd, 0, Highest);
  Bounded(InFields, "Resonance", Resonance, 0.1, 20);
  Bounded(InFields, "Drive", Drive, 0, 20);

  for (const std::string& bar : Notes) {
    for (const std::string& step : StepsOf(bar)) {
      if (!IsStep(step)) InFields.Fail(fmt::format("\"{}\" in Notes is no note", step));
    }
  }
  // `TonesOf` indexes `Notes` by these numbers with no check of its own. With three bars written,
  // 0 to 3 are allowed.
  for (const int bar : Order) {
    if (bar < 0 || bar > std::ssize(Notes)) InFields.Fail(fmt::format("Order names bar {}, which Notes lacks", bar));
  }
}

void Score::Describe(Fields& InFields) {
  Bounded(InFields, "Peak", Peak, 0, 1);
  Bounded(InFields, "Transpose", Transpose, -48, 48);
  Bounded(InFields, "Tempo", Tempo, 30, 6000);
  Bounded(InFields, "EchoDelay", EchoDelay, 0, 2);
  Bounded(InFields, "LoopBars", LoopBars, 0, 128);
  InFields.Required("Layers", Layers);
}

std::vector<Tone> Score::TonesOf(const SoundLayer& InLayer) const {
  if (InLayer.Notes.empty()) return {{.Start = InLayer.Start, .Length = InLayer.Length, .Pitch = InLayer.Pitch}};

  const size_t barsWritten = InLayer.Order.empty() ? InLayer.Notes.size() : InLayer.Order.size();
  // A loop fixes the number of bars for every layer: three written bars in a loop of eight play as
  // 1 2 3 1 2 3 1 2, and a longer layer is cut.
  const size_t barsPlayed = LoopBars > 0 ? static_cast<size_t>(LoopBars) : barsWritten;
  std::vector<Tone> tones;
  // Tones from this index on belong to the latest step that was not "-", so a hold lengthens a
  // whole chord. After a rest the range is empty and a hold adds nothing. It outlives the bar, so
  // a bar may open with "-".
  size_t firstHeld = 0;
  for (size_t bar = 0; bar < barsPlayed; ++bar) {
    const size_t number = InLayer.Order.empty() ? bar % barsWritten + 1 : InLayer.Order[bar % barsWritten];
    const std::vector<std::string> steps = StepsOf(number == 0 ? "." : InLayer.Notes[number - 1]);
    for (size_t i = 0; i < steps.size(); ++i) {
      const double stepLength = BarLength() / static_cast<double>(steps.size());
      // At tempo 120 a bar lasts 2 s, so in "C4 - . x" each step takes 0.5 s: C4 sounds for 1 s
      // from 0, and the hit starts at 1.5 s.
      const double start = InLayer.Start + BarLength() * bar + stepLength * i;
      if (steps[i] == "-") {
        for (size_t held = firstHeld; held < tones.size(); ++held) tones[held].Length += static_cast<float>(stepLength);
        continue;
      }
      firstHeld = tones.size();
      if (steps[i] == "x" || steps[i] == "o") {
        // A hit keeps the layer's own length, however short or long its step is.
        tones.push_back({start, InLayer.Length, InLayer.Pitch, steps[i] == "x" ? 1 : SoftHit});
      } else if (steps[i] != ".") {
        for (const std::string& note : Split(steps[i], '+')) {
          tones.push_back({start, static_cast<float>(stepLength), PitchOf(note).value_or(InLayer.Pitch)});
        }
      }
    }
  }
  return tones;
}

double Score::BarLength() const { return BeatsInBar * 60.0 / Tempo; }

double Score::Length() const {
  // A loop must last exactly its bars, or its seam would fall off the beat; tails are folded back
  // by the synthesiser.
  if (LoopBars > 0) return LoopBars * BarLength();
  double length = 0;
  for (const SoundLayer& layer : Layers) {
    // Matches what is rendered after a tone: its release, then the last echo `EchoRepeats` delays
    // later. With the defaults and an echo, a tone of 0.1 s needs 0.1 + 0.03 + 0.27 = 0.4 s.
    const double tail = layer.Release + (layer.Echo > 0 ? EchoRepeats * EchoDelay : 0);
    for (const Tone& tone : TonesOf(layer)) length = std::max(length, tone.Start + tone.Length + tail);
  }
  return length;
}

}  // namespace host
