#pragma once
// The building blocks of every sound: tone and noise layers shaped by envelopes and filters.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

// One layer line of a description, e.g. "tone f=C6 dur=0.2 wave=tri decay=0.1".
struct Layer {
  enum class Kind { Tone, Noise } kind = Kind::Tone;
  // Timing and level.
  double at = 0;     // start, s
  double dur = 0;    // length, s; 0 inside an instrument = the note's length plus the release
  double amp = 0.5;  // peak level
  // Envelope: linear attack, decay towards the sustain level, release at the end.
  double a = 0.005, d = 0, s = 1, r = 0.02;
  double decay = 0;  // exponential fade time constant, s (0 = none)
  double tremDepth = 0, tremRate = 0;
  // Filters (Hz, 0 = off); lp2/bp2 sweep the cutoff to that value over the layer.
  double lp = 0, lp2 = 0, hp = 0, bp = 0, bp2 = 0, q = 0.7;
  // Repetition: `repeat` copies, `every` s apart, each louder/higher by repamp/repf.
  int repeat = 1;
  double every = 0, repamp = 1, repf = 1, spread = 0;
  std::uint64_t seed = 1;
  // Tone only.
  double f = 0;      // Hz; 0 = the played note (times `ratio`)
  double ratio = 1;
  double f2 = 0;     // glide target, Hz (or, with a note, `bend` semitones)
  double bend = 0;
  double glide = 0;  // glide time, s (0 = the whole layer)
  enum class Wave { Sine, Triangle, Square, Saw, Pulse } wave = Wave::Sine;
  double width = 0.5;
  std::vector<std::pair<double, double>> partials;  // (ratio, level); empty = the wave alone
  double pdecay = 0;  // higher partials fade faster: time constant divided by ratio^pdecay
  double vibDepth = 0, vibRate = 0, vibDelay = 0;  // semitones, Hz, s
  double detune = 0;  // cents; adds a second oscillator detuned by this much
  // Noise only.
  enum class Color { White, Pink, Brown } color = Color::White;
};

// Parses "key=value ..." after the layer word; throws std::runtime_error naming the key.
Layer parseLayer(const std::string& kindWord, const std::string& args);
// "A4" -> 440, "C#5", "Bb3"; numbers are Hz. Throws on anything else.
double parseFrequency(const std::string& text);
bool isNoteName(const std::string& text);

// Renders one copy of a layer (no repetition). noteHz/noteDur/velocity describe the note an
// instrument plays (0 outside music). Returns the samples from the layer's start.
std::vector<float> renderLayer(const Layer& layer, double noteHz, double noteDur, double velocity,
                               int copy = 0);

// Adds src into dst at sample offset; wrap: indices fold into dst's length (seamless loops),
// otherwise dst grows as needed.
void mixInto(std::vector<float>& dst, const std::vector<float>& src, long offset, bool wrap);

// A small room reverb; `wet` 0..1. For a loop, pass wrap = true: the tail folds onto the start.
void reverb(std::vector<float>& buf, double wet, bool wrap);

}  // namespace soundgen
