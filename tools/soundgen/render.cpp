/*
 * Turns sound definitions into levelled mono samples along three routes: effects and music are
 * mixed from synthesised layers, while speech comes from external programs and is read back from a
 * WAV file. The routes meet in normalise(), which applies one gain chosen from a weighted loudness
 * reading and the peak ceiling. Effects and music then pass through limitMomentary(), which can
 * only turn them down, so the peak ceiling still holds afterwards. The steps that change length,
 * edges or offset run before normalise(), because it measures the samples as they stand. Failures
 * surface as exceptions.
 */
#include "render.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

extern char** environ;

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// RBJ biquad, used for the loudness weighting.
struct Biquad {
  // The coefficients are already divided by a0. z1 and z2 carry the filter's memory from sample to
  // sample, so a new signal needs a fresh Biquad.
  double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
  double run(double x) {
    double y = b0 * x + z1;
    // z1 must take the old z2 before the next line overwrites it.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
  static Biquad highpass(double f, double q, int rate) {
    double w = 2 * kPi * f / rate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - al) / a0};
  }
  // A is the square root of the shelf's amplitude gain: 4 dB gives A of about 1.259, and the highs
  // rise by A squared, about 1.585.
  static Biquad highShelf(double f, double gainDb, int rate) {
    double A = std::pow(10, gainDb / 40), w = 2 * kPi * f / rate, c = std::cos(w), s = std::sin(w);
    double al = s / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(A) * al;
    double a0 = (A + 1) - (A - 1) * c + sa;
    return {A * ((A + 1) + (A - 1) * c + sa) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
            A * ((A + 1) + (A - 1) * c - sa) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
            ((A + 1) - (A - 1) * c - sa) / a0};
  }
};

// Returns 0 for an empty or silent buffer, which callers test before dividing by it.
double peakOf(const Samples& s) {
  double p = 0;
  for (float v : s.data) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

// Fade lengths are capped at the buffer size, so a very short sound gets overlapping fades. The
// outermost samples are multiplied by 0, which avoids a click; a zero-length fade skips its loop
// and so never divides by zero.
void fadeEdges(Samples& s, double inMs, double outMs) {
  auto n = s.data.size();
  auto fi = std::min<std::size_t>(n, static_cast<std::size_t>(inMs * s.rate / 1000));
  auto fo = std::min<std::size_t>(n, static_cast<std::size_t>(outMs * s.rate / 1000));
  for (std::size_t i = 0; i < fi; ++i) s.data[i] *= static_cast<float>(i) / fi;
  for (std::size_t i = 0; i < fo; ++i) s.data[n - 1 - i] *= static_cast<float>(i) / fo;
}

// Cuts the silent tail a decaying layer leaves, keeping a short margin.
void trimTail(Samples& s, double keepMs) {
  double peak = peakOf(s);
  // A silent sound is left alone here; normalise() is what rejects it.
  if (peak <= 0) return;
  std::size_t last = s.data.size();
  while (last > 0 && std::fabs(s.data[last - 1]) < peak * 0.0005) --last;
  // The threshold is 0.0005 of the peak, about -66 dB. The min() keeps the margin from lengthening
  // the sound when it was loud up to its end.
  s.data.resize(std::min(s.data.size(), last + static_cast<std::size_t>(keepMs * s.rate / 1000)));
}

}  // namespace

double loudnessDb(const Samples& s) {
  Biquad hp = Biquad::highpass(60, 0.5, s.rate), shelf = Biquad::highShelf(1500, 4, s.rate);
  // 882 samples at 44100 Hz.
  std::size_t win = s.rate / 50;  // 20 ms windows
  std::vector<double> power;
  double acc = 0;
  std::size_t inWin = 0;
  for (float v : s.data) {
    double w = shelf.run(hp.run(v));
    acc += w * w;
    if (++inWin == win) {
      power.push_back(acc / win);
      acc = 0;
      inWin = 0;
    }
  }
  // A leftover window counts if it is longer than a quarter window (221 samples or more at 44100
  // Hz), and is divided by its own length so that it does not read too quiet. A sound shorter than
  // that yields no windows and reads -120.
  if (inWin > win / 4) power.push_back(acc / inWin);
  if (power.empty()) return -120;
  // The sounding part: windows within 20 dB of the loudest.
  double top = *std::max_element(power.begin(), power.end());
  // Averaging just the loud windows keeps pauses and long tails from lowering the reading. The
  // comparison is strict, so with all-zero power n stays 0 and the result is -120.
  double sum = 0;
  int n = 0;
  for (double p : power)
    if (p > top * 0.01) sum += p, ++n;
  double ms = n ? sum / n : 0;
  return ms > 0 ? 10 * std::log10(ms) : -120;
}

double maxMomentaryLufs(const Samples& s) {
  // The K weighting: a +4 dB shelf above about 1.7 kHz (the head) and a low cut at 38 Hz.
  double K = std::tan(kPi * 1681.974450955533 / s.rate), Q = 0.7071752369554196;
  double Vh = std::pow(10, 3.999843853973347 / 20), Vb = std::pow(Vh, 0.4996667741545416), a0 = 1 + K / Q + K * K;
  Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
               2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
  // The commas evaluate left to right, so a0 uses the new K and Q. The shelf has to be built
  // before they are reused.
  K = std::tan(kPi * 38.13547087602444 / s.rate), Q = 0.5003270373238773, a0 = 1 + K / Q + K * K;
  Biquad low{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
  std::vector<double> sq;
  sq.reserve(s.data.size());
  for (float v : s.data) {
    double k = low.run(shelf.run(v));
    sq.push_back(k * k);
  }
  // 17640 and 4410 samples at 44100 Hz.
  const std::size_t win = static_cast<std::size_t>(s.rate) * 4 / 10, hop = static_cast<std::size_t>(s.rate) / 10;
  if (sq.size() < win) sq.resize(win, 0);
  double best = 0;
  // Only whole windows are measured: one second at 44100 Hz gives seven, starting at samples 0 to
  // 26460.
  for (std::size_t at = 0; at + win <= sq.size(); at += hop) {
    double sum = 0;
    for (std::size_t i = at; i < at + win; ++i) sum += sq[i];
    best = std::max(best, sum / win);
  }
  return best > 0 ? -0.691 + 10 * std::log10(best) : -120;
}

// Scaling by a gain moves the loudness by the same number of dB, so one pass is enough: a reading
// of -18.5 against a ceiling of -20.5 is 2 over, a gain of about 0.794. Quieter sounds are left
// untouched.
void limitMomentary(Samples& s, double ceilingLufs) {
  double over = maxMomentaryLufs(s) - ceilingLufs;
  if (over > 0)
    for (auto& v : s.data) v = static_cast<float>(v * std::pow(10, -over / 20));
}

void normalise(Samples& s, double targetDb) {
  double peak = peakOf(s);
  if (peak <= 0) throw std::runtime_error("the sound is silent");
  double gain = std::pow(10, (targetDb - loudnessDb(s)) / 20);
  double ceiling = std::pow(10, kPeakCeiling / 20);
  // The smaller gain wins, so a peaky sound can end below its target. With 10 dB wanted (3.16) and
  // a peak of 0.5, the ceiling of about 0.841 allows 1.68, roughly 4.5 dB.
  gain = std::min(gain, ceiling / peak);
  for (auto& v : s.data) v = static_cast<float>(v * gain);
}

Samples renderEffect(const SoundDef& d) {
  Samples s;
  s.rate = kRate;
  for (const Layer& l : d.layers) {
    double jitterSeed = static_cast<double>(l.seed);
    for (int c = 0; c < l.repeat; ++c) {
      double jitter = 0;
      if (l.spread > 0) {  // a fixed pseudo-random shift of each copy
        // The shift depends on the copy number and the seed alone, so a definition renders the
        // same each time. It spans half of spread * every either way: spread 0.5 and every 0.1
        // give up to 25 ms early or late.
        double x = std::sin((c + 1) * 12.9898 + jitterSeed * 78.233) * 43758.5453;
        jitter = (x - std::floor(x) - 0.5) * l.spread * l.every;
      }
      double start = l.at + c * l.every + jitter;
      // A copy shifted to before the start is moved to 0.
      mixInto(s.data, renderLayer(l, 0, 0, 1, c), static_cast<long>(std::max(0.0, start) * kRate), false);
    }
  }
  reverb(s.data, d.reverb, false);
  // Trimming follows the reverb so that its tail is judged too, and the fades come after the cut
  // so that the new end reaches zero.
  trimTail(s, 15);
  fadeEdges(s, 1, 8);
  normalise(s, kEffectLoudness + d.level);
  // A loud moment (a fanfare's chord, a pour's full flow) comes down under the voices.
  limitMomentary(s, kEffectMomentaryCeiling);
  return s;
}

Samples renderMusic(const SoundDef& d) {
  const double beatSec = 60.0 / d.tempo;
  const double pieceBeats = static_cast<double>(d.bars) * d.beats;
  Samples s;
  s.rate = kRate;
  // The length is fixed up front because wrapped mixing folds at the buffer's size. At tempo 120,
  // 32 beats make 16 s, or 705600 samples.
  s.data.assign(static_cast<std::size_t>(std::lround(pieceBeats * beatSec * kRate)), 0.f);
  // Positions are computed from the absolute beat, so rounding errors do not add up along the
  // piece.
  auto sampleAt = [&](double beat) { return static_cast<long>(std::lround(beat * beatSec * kRate)); };

  for (const Part& p : d.parts) {
    const Instrument& inst = d.insts.at(p.inst);
    struct Event {
      std::size_t step, length;
      std::vector<double> hz;
      double vel;
    };
    // Tokens become events: "-" is a rest, "=" lengthens the note before it, and anything else
    // starts one. "C4 = - E4" gives step 0 with length 2 and step 3 with length 1; a "=" straight
    // after a rest is an error.
    std::vector<Event> events;
    for (std::size_t i = 0; i < p.tokens.size(); ++i) {
      const std::string& t = p.tokens[i];
      if (t == "-") continue;
      if (t == "=") {
        if (events.empty() || events.back().step + events.back().length != i)
          throw std::runtime_error(d.id + ": part " + p.name + " holds a note it does not play (token " + std::to_string(i + 1) + ")");
        ++events.back().length;
        continue;
      }
      Event e{i, 1, {}, p.vel};
      if (t == "x" || t == "X" || t == "o") {
        e.vel *= t == "X" ? 1.0 : t == "x" ? 0.7 : 0.4;
        // 0 Hz marks an unpitched hit, for which a tone layer must bring its own f.
        e.hz.push_back(0);
      } else {
        std::stringstream ss(t);
        std::string note;
        while (std::getline(ss, note, '+')) {
          // parseFrequency() also takes plain numbers, so this check limits parts to note names.
          // "C4+E4" becomes a chord of two frequencies.
          if (!isNoteName(note)) throw std::runtime_error(d.id + ": part " + p.name + ": bad token " + t);
          e.hz.push_back(parseFrequency(note));
        }
      }
      events.push_back(e);
    }
    double partBeats = p.tokens.size() * p.step;
    // A part must fit the piece a whole number of times: 8 beats in 32 plays four times, 12 beats
    // is refused. The tolerance absorbs rounding in fractional steps. An empty part divides by
    // zero here, but the partBeats test then throws.
    double reps = pieceBeats / partBeats;
    if (partBeats <= 0 || std::fabs(reps - std::round(reps)) > 1e-9)
      throw std::runtime_error(d.id + ": part " + p.name + " lasts " + std::to_string(partBeats) + " beats, which does not divide the piece's " +
                               std::to_string(pieceBeats));
    // The same note sounds the same each time: render it once.
    std::map<std::tuple<std::size_t, double, double, double, int>, std::vector<float>> cache;
    for (int rep = 0; rep < static_cast<int>(std::lround(reps)); ++rep) {
      for (const Event& e : events) {
        double beat = rep * partBeats + e.step * p.step;
        // The gate scales how long the note sounds, not when the next one starts.
        double noteDur = e.length * p.step * beatSec * p.gate;
        for (double hz : e.hz) {
          for (std::size_t li = 0; li < inst.layers.size(); ++li) {
            const Layer& l = inst.layers[li];
            if (hz == 0 && l.kind == Layer::Kind::Tone && l.f == 0)
              throw std::runtime_error(d.id + ": part " + p.name + " hits " + p.inst + ", whose tone has no f=");
            for (int c = 0; c < l.repeat; ++c) {
              // The key holds every renderLayer() argument that varies within a part; li stands
              // for the layer, which is why the cache cannot outlive the part's instrument.
              auto key = std::make_tuple(li, hz, noteDur, e.vel, c);
              auto it = cache.find(key);
              if (it == cache.end()) it = cache.emplace(key, renderLayer(l, hz, noteDur, e.vel, c)).first;
              long at = sampleAt(beat) + static_cast<long>((l.at + c * l.every) * kRate);
              mixInto(s.data, it->second, at, true);
            }
          }
        }
      }
    }
  }
  reverb(s.data, d.reverb, true);
  // A loop can lose its mean exactly: the offset is the same on both sides of the join.
  double mean = 0;
  for (float v : s.data) mean += v;
  mean /= static_cast<double>(s.data.size());
  // This shifts the peaks, so it has to precede normalise().
  for (auto& v : s.data) v = static_cast<float>(v - mean);
  normalise(s, kMusicLoudness + d.level);
  limitMomentary(s, kMusicMomentaryCeiling);
  return s;
}

namespace {

// Runs a program and waits for it; throws naming it and, for `what`, the words it was given.
void runProgram(const std::vector<std::string>& args, const std::string& what, const char* package) {
  // argv needs writable strings, so it points into this copy, which must stay unchanged until the
  // spawn.
  std::vector<std::string> own = args;
  std::vector<char*> argv;
  for (auto& a : own) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The programs' chatter stays out of the build output.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Only standard output is silenced; the program's error messages still show.
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  // No shell is involved, so spaces and quotes in the spoken words reach the program unchanged as
  // one argument.
  int rc = posix_spawnp(&pid, own[0].c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0)
    throw std::runtime_error("cannot run " + own[0] + " (is " + package + " installed? apt-get install " + package + ")");
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(own[0] + " failed on \"" + what + "\" (exit " + std::to_string(WEXITSTATUS(status)) + ")");
}

}  // namespace

// The program names are fixed words here, so configured paths do not show.
std::string VoiceEngine::describe() const {
  if (kind == Kind::Espeak) {
    std::string o;
    for (auto& a : espeakOptions) o += " " + a;
    return "espeak-ng" + o;
  }
  std::string fx;
  for (auto& a : soxEffects) fx += " " + a;
  return "festival (" + festivalVoice + "), sox" + fx;
}

Samples renderVoice(const SoundDef& d, const VoiceEngine& engine, const std::string& scratch) {
  // Temporary names derive from the prefix, so renders running at the same time need different
  // prefixes.
  std::string spoken = scratch + ".wav";
  if (engine.kind == VoiceEngine::Kind::Festival) {
    std::string textFile = scratch + ".txt", raw = scratch + ".raw.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // text2wave reads it.
    std::ofstream(textFile) << d.text << "\n";
    runProgram({engine.text2wave, "-eval", "(" + engine.festivalVoice + ")", "-o", raw, textFile}, d.text, "festival");
    std::remove(textFile.c_str());
    // Headroom first, so shaping cannot clip; the level is set below. -R -D: no dither (soundgen
    // quantises the result itself), so the same words give the same bytes on every build.
    std::vector<std::string> args = {engine.sox, "-R", "-D", raw, "-r", std::to_string(kRate), spoken, "gain", "-n", "-6"};
    args.insert(args.end(), engine.soxEffects.begin(), engine.soxEffects.end());
    runProgram(args, d.text, "sox");
    std::remove(raw.c_str());
  } else {
    std::vector<std::string> args = {engine.espeak};
    args.insert(args.end(), engine.espeakOptions.begin(), engine.espeakOptions.end());
    args.insert(args.end(), {"-w", spoken, d.text});
    runProgram(args, d.text, "espeak-ng");
  }
  // The espeak-ng branch does not resample, so the steps below use the file's own rate rather than
  // kRate.
  Samples s = readWav(spoken);
  std::remove(spoken.c_str());
  // Trim the silence around the words, then leave a lead-in before them (a recogniser, and a
  // child, miss the first sound of a word that starts at once) and a short breath after.
  double peak = peakOf(s);
  if (peak <= 0) throw std::runtime_error(engine.describe() + " spoke nothing for \"" + d.text + "\"");
  // Samples under 2% of the peak count as silence. The peak itself stops both scans, so at least
  // one sample remains.
  std::size_t first = 0, last = s.data.size();
  while (first < last && std::fabs(s.data[first]) < peak * 0.02) ++first;
  while (last > first && std::fabs(s.data[last - 1]) < peak * 0.02) --last;
  std::size_t lead = static_cast<std::size_t>(kVoiceLeadInMs * s.rate / 1000), tail = s.rate / 25;
  last = std::min(s.data.size(), last + tail);
  // The lead-in keeps what the voice made before the words (a breath, the onset), with silence
  // before it where the voice started sooner.
  std::vector<float> words(lead > first ? lead - first : 0, 0.f);
  // Either way the words start lead samples in, 6615 at 44100 Hz. With first at 10000 the copy
  // starts at 3385 and needs no padding; with first at 2000, 4615 zeros precede the whole
  // beginning.
  words.insert(words.end(), s.data.begin() + static_cast<long>(first > lead ? first - lead : 0),
               s.data.begin() + static_cast<long>(last));
  s.data = std::move(words);
  // The 5 ms fade-in falls inside the 150 ms lead-in, so it does not soften the first sound.
  fadeEdges(s, 5, 20);
  normalise(s, kVoiceLoudness + d.level);
  return s;
}

}  // namespace soundgen
