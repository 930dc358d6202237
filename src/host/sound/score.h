#pragma once

#include <string>
#include <vector>

namespace host {

class Fields;

/// One voice of the synthesiser, and what it plays: a single tone, or the bars in `Notes`. Times are seconds,
/// frequencies hertz.
struct SoundLayer {
  enum class EWave { SINE, TRIANGLE, SQUARE, SAW, NOISE };
  enum class EFilter { NONE, LOW_PASS, BAND_PASS, HIGH_PASS };

  void Describe(Fields& InFields);

  EWave Wave = EWave::SINE;
  float Volume = 1;  ///< Against the other layers.
  float Pan = 0;     ///< -1 left to 1 right.
  float Echo = 0;    ///< The level of the first repeat.

  float Start = 0;
  float Pitch = 440;    ///< Of the single tone, and of the hits in `Notes`.
  float Length = 0.1f;  ///< How long they are held.

  /// One text for each bar, whose steps share it evenly: a note ("F#4", "Bb3"), a chord ("C4+E4"), a hit ("x", or
  /// softly "o"), the step before held on ("-") or a rest (".").
  std::vector<std::string> Notes;
  /// The bars as they are played, by their number from 1; 0 is a silent bar. Empty plays them as written.
  std::vector<int> Order;

  float Attack = 0.003f;
  float Decay = 0;  ///< The time in which the level falls about two thirds of the way to `Sustain`; 0 holds it.
  float Sustain = 0;
  float Release = 0.03f;

  float SweepTime = 0;  ///< Of `Slide` and the cutoff; 0 is the whole tone.
  float Slide = 0;      ///< Semitones.
  float Vibrato = 0;    ///< Semitones.
  float VibratoRate = 6;
  float Detune = 0;  ///< Semitones to a second oscillator, which thickens the tone.
  float Ring = 0;    ///< Depth of phase modulation, in radians; it fades with the tone, as in a bell.
  float RingRatio = 2;

  EFilter Filter = EFilter::NONE;
  float Cutoff = 2000;
  float CutoffEnd = 0;  ///< 0 keeps `Cutoff`.
  float Resonance = 0.7f;
  float Drive = 0;  ///< Saturation.
};

/// One tone of a layer, placed in time.
struct Tone {
  double Start = 0;
  float Length = 0;
  float Pitch = 0;
  float Strength = 1;
};

/// Everything that the synthesiser needs to render a sound effect or a piece of music.
struct Score {
  static constexpr int EchoRepeats = 3;

  void Describe(Fields& InFields);

  std::vector<Tone> TonesOf(const SoundLayer& InLayer) const;
  double BarLength() const;
  /// Seconds: a loop's bars, or until the last echo has died away.
  double Length() const;

  float Peak = 0.5f;    ///< The level of the loudest sample.
  float Transpose = 0;  ///< Semitones, for pitches and cutoffs alike.
  float Tempo = 120;    ///< Beats a minute, four to the bar.
  float EchoDelay = 0.09f;
  /// Above 0 the score is a loop of that many bars: shorter layers repeat, and what rings past the end is heard at
  /// the start.
  int LoopBars = 0;
  std::vector<SoundLayer> Layers;
};

}  // namespace host
