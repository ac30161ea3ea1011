/*
 * Parses a layer line into a Layer, turns it into mono samples, and supplies the mixing and reverb
 * that join layers into a sound. renderLayer() makes oscillators or noise, then applies band-pass,
 * low-pass and envelope to each sample, with a last high-pass pass over the whole buffer.
 * mixInto() places such buffers in a longer one, and reverb() works in place on the result.
 * Phases, filter memory and random state live inside one call, so the same layer and arguments
 * give the same samples.
 */
#include "synth.h"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The whole text must be a number: "0.2s" stops after three of its four characters and is
// rejected. What std::stod throws is swallowed, so each failure ends in the one message that names
// the key.
double number(const std::string& key, const std::string& v) {
  try {
    std::size_t used = 0;
    double x = std::stod(v, &used);
    if (used == v.size()) return x;
  } catch (const std::exception&) {
  }
  throw std::runtime_error("bad number for " + key + ": " + v);
}

// Splits at the first colon, so "0.3:5" gives {0.3, 5}; a second colon ends up in the right-hand
// part, where number() rejects it.
std::pair<double, double> pairOf(const std::string& key, const std::string& v) {
  auto colon = v.find(':');
  if (colon == std::string::npos) throw std::runtime_error(key + " needs depth:rate, got " + v);
  return {number(key, v.substr(0, colon)), number(key, v.substr(colon + 1))};
}

// Deterministic noise, so every build makes the same files.
struct Rng {
  std::uint64_t s;
  // The added constant gives seed 0 a non-zero state; at zero the xorshift below would return zero
  // forever.
  explicit Rng(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  double uniform() {  // [0, 1)
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    // Keeps the top 53 bits and scales by 2^-53, which a double holds exactly, so the result
    // cannot round up to 1.
    return (s >> 11) * (1.0 / 9007199254740992.0);
  }
  double bipolar() { return 2 * uniform() - 1; }
};

// Zavalishin's state-variable filter; the cutoff may change per sample.
struct Svf {
  // The filter's memory from one sample to the next: each signal and each filter stage needs its
  // own Svf, fed in sample order.
  double ic1 = 0, ic2 = 0;
  struct Out {
    double lp, bp, hp;
  };
  Out run(double x, double cutoff, double q) {
    // tan() below runs away as the cutoff nears half the sample rate, so it is capped at 19845 Hz.
    // The floor on q likewise keeps k at 20 or less.
    cutoff = std::fmin(cutoff, kRate * 0.45);
    double g = std::tan(kPi * cutoff / kRate);
    double k = 1.0 / std::fmax(q, 0.05);
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, v1, x - k * v1 - v2};
  }
};

// Rounds off the jump of a saw or pulse to reduce aliasing. t is the phase in [0, 1) and dt the
// phase step per sample; only phases within one step of the wrap get a correction. At t = 0 it
// returns -1, so the saw's -1 becomes 0, the middle of its jump.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double envelope(const Layer& L, double t, double dur) {
  double e;
  if (L.a > 0 && t < L.a) {
    e = t / L.a;
  } else {
    // With no attack this is simply t, and the level starts at 1 before falling towards s.
    double since = t - L.a;
    e = L.d > 0 ? L.s + (1 - L.s) * std::exp(-since / L.d) : L.s;
  }
  if (L.r > 0 && t > dur - L.r) {
    // The release scales whatever level the envelope has reached, so it may overlap the attack or
    // decay. Halfway through, x = 0.5 gives 0.25 * 2 = 0.5.
    double x = std::fmax(0.0, (dur - t) / L.r);
    e *= x * x * (3 - 2 * x);  // smooth to silence
  }
  if (L.decay > 0) e *= std::exp(-t / L.decay);
  // Swings between 1 and 1 - tremDepth, starting at full level.
  if (L.tremDepth > 0) e *= 1 - L.tremDepth * 0.5 * (1 - std::cos(2 * kPi * L.tremRate * t));
  return e;
}

}  // namespace

// Accepts a capital A to G, an optional # or b, an optional minus and exactly one octave digit:
// "Bb-1" passes, "A10" does not.
bool isNoteName(const std::string& t) {
  if (t.size() < 2 || t.size() > 4) return false;
  char c = t[0];
  if (c < 'A' || c > 'G') return false;
  std::size_t i = 1;
  if (t[i] == '#' || t[i] == 'b') ++i;
  if (i >= t.size()) return false;
  if (t[i] == '-') ++i;
  return i + 1 == t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

double parseFrequency(const std::string& t) {
  if (!isNoteName(t)) return number("frequency", t);
  static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  int n = semis[t[0] - 'A'];
  std::size_t i = 1;
  if (t[i] == '#') ++n, ++i;
  else if (t[i] == 'b') --n, ++i;
  int octave = std::stoi(t.substr(i));
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. An accidental may cross the octave: Cb4 gives 60 - 1 =
  // 59, the same as B3.
  int midi = 12 * (octave + 1) + n;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Layer parseLayer(const std::string& kindWord, const std::string& args) {
  Layer L;
  if (kindWord == "tone") L.kind = Layer::Kind::Tone;
  else if (kindWord == "noise") L.kind = Layer::Kind::Noise;
  else throw std::runtime_error("unknown layer kind " + kindWord);
  using Setter = std::function<void(const std::string&, const std::string&)>;
  // `field` refers to a member of L, so each setter writes straight into the layer being built;
  // the map must not outlive L.
  auto num = [](double& field) -> Setter { return [&field](const std::string& k, const std::string& v) { field = number(k, v); }; };
  std::map<std::string, Setter> keys = {
      {"at", num(L.at)}, {"dur", num(L.dur)}, {"amp", num(L.amp)}, {"a", num(L.a)}, {"d", num(L.d)},
      {"s", num(L.s)}, {"r", num(L.r)}, {"decay", num(L.decay)}, {"lp", num(L.lp)}, {"lp2", num(L.lp2)},
      {"hp", num(L.hp)}, {"bp", num(L.bp)}, {"bp2", num(L.bp2)}, {"q", num(L.q)}, {"every", num(L.every)},
      {"repamp", num(L.repamp)}, {"repf", num(L.repf)}, {"spread", num(L.spread)}, {"ratio", num(L.ratio)},
      {"bend", num(L.bend)}, {"glide", num(L.glide)}, {"width", num(L.width)}, {"pdecay", num(L.pdecay)},
      {"detune", num(L.detune)}, {"vibdelay", num(L.vibDelay)},
      {"repeat", [&](const std::string& k, const std::string& v) { L.repeat = static_cast<int>(number(k, v)); }},
      {"seed", [&](const std::string& k, const std::string& v) { L.seed = static_cast<std::uint64_t>(number(k, v)); }},
      {"f", [&](const std::string&, const std::string& v) { L.f = parseFrequency(v); }},
      {"f2", [&](const std::string&, const std::string& v) { L.f2 = parseFrequency(v); }},
      {"trem", [&](const std::string& k, const std::string& v) { std::tie(L.tremDepth, L.tremRate) = pairOf(k, v); }},
      {"vib", [&](const std::string& k, const std::string& v) { std::tie(L.vibDepth, L.vibRate) = pairOf(k, v); }},
      {"wave",
       [&](const std::string&, const std::string& v) {
         static const std::map<std::string, Layer::Wave> w = {{"sine", Layer::Wave::Sine}, {"tri", Layer::Wave::Triangle},
                                                             {"square", Layer::Wave::Square}, {"saw", Layer::Wave::Saw},
                                                             {"pulse", Layer::Wave::Pulse}};
         auto it = w.find(v);
         if (it == w.end()) throw std::runtime_error("unknown wave " + v);
         L.wave = it->second;
       }},
      {"color",
       [&](const std::string&, const std::string& v) {
         if (v == "white") L.color = Layer::Color::White;
         else if (v == "pink") L.color = Layer::Color::Pink;
         else if (v == "brown") L.color = Layer::Color::Brown;
         else throw std::runtime_error("unknown noise color " + v);
       }},
      {"partials",
       [&](const std::string& k, const std::string& v) {
         // "1:1,2:0.5" appends two pairs. A second partials= adds to the list, whereas a repeated
         // plain key overwrites the earlier value.
         std::stringstream ss(v);
         std::string item;
         while (std::getline(ss, item, ',')) L.partials.push_back(pairOf(k, item));
       }},
  };
  std::stringstream in(args);
  std::string word;
  while (in >> word) {
    auto eq = word.find('=');
    if (eq == std::string::npos) throw std::runtime_error("expected key=value, got " + word);
    auto key = word.substr(0, eq);
    auto it = keys.find(key);
    if (it == keys.end()) throw std::runtime_error("unknown key " + key);
    it->second(key, word.substr(eq + 1));
  }
  // The value was cut to an integer first, so 0.5 has become 0 and fails here.
  if (L.repeat < 1) throw std::runtime_error("repeat must be at least 1");
  return L;
}

// The fields at, repeat, every and spread are not read here: the result starts at the layer's own
// time zero, and `copy` only selects the level, pitch and random seed.
std::vector<float> renderLayer(const Layer& L, double noteHz, double noteDur, double velocity, int copy) {
  // Without dur= the release is added after the note: envelope() starts it at dur - r, which is
  // then exactly the note's end.
  double dur = L.dur > 0 ? L.dur : noteDur + L.r;
  if (dur <= 0) throw std::runtime_error("a layer needs dur=");
  auto n = static_cast<std::size_t>(dur * kRate);
  std::vector<float> out(n);
  // repamp compounds: with 0.5, copy 2 plays at 0.25 of the level.
  double amp = L.amp * velocity * std::pow(L.repamp, copy);
  double fmul = std::pow(L.repf, copy);
  // Each copy gets another seed, so repeated bursts of noise differ from one another yet stay
  // reproducible.
  Rng rng(L.seed + 7919ull * copy);
  Svf filter, filter2;
  double pinkB[7] = {0};
  double brown = 0;

  // Oscillator state.
  double base = (L.f > 0 ? L.f : noteHz * L.ratio) * fmul;
  // f2 wins over bend. Both end points carry fmul, so a repeated glide keeps its interval; a bend
  // of 12 doubles the base.
  double target = L.f2 > 0 ? L.f2 * fmul : (L.bend != 0 ? base * std::pow(2.0, L.bend / 12) : base);
  double glideT = L.glide > 0 ? L.glide : dur;
  std::vector<std::pair<double, double>> partials = L.partials;
  if (partials.empty()) partials.push_back({1, 1});
  // Two phases per partial, at 2k and 2k + 1; the second serves the detuned oscillator.
  std::vector<double> phase(partials.size() * 2, 0.0);
  for (std::size_t k = 0; k < phase.size(); ++k) phase[k] = k ? rng.uniform() : 0;  // no phase-locked buzz
  double detuneMul = std::pow(2.0, L.detune / 1200.0);

  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double x = 0;
    if (L.kind == Layer::Kind::Tone) {
      double g = std::fmin(1.0, t / glideT);
      // Moves by equal ratios in equal times: from 220 to 880 Hz the midpoint is 440, not 550.
      // After glideT the pitch stays at the target.
      double hz = base * std::pow(target / base, g);
      // The sine starts from zero at vibDelay, so the vibrato sets in without a jump in pitch.
      if (L.vibDepth > 0 && t > L.vibDelay) hz *= std::pow(2.0, L.vibDepth / 12 * std::sin(2 * kPi * L.vibRate * (t - L.vibDelay)));
      for (std::size_t k = 0; k < partials.size(); ++k) {
        auto [ratio, level] = partials[k];
        double pl = level;
        // envelope() will multiply everything by exp(-t / decay), so that factor is cancelled here
        // and replaced by the partial's own. With decay 0.4, pdecay 1 and ratio 2 the partial
        // fades with a time constant of 0.2 s.
        if (L.pdecay > 0 && L.decay > 0 && ratio > 1) pl *= std::exp(-t / (L.decay / std::pow(ratio, L.pdecay)) + t / L.decay);
        int oscs = L.detune != 0 ? 2 : 1;
        for (int o = 0; o < oscs; ++o) {
          double f = hz * ratio * (o ? detuneMul : 1.0);
          // Partials this close to half the sample rate are left out, as they would fold back as
          // false tones.
          if (f >= kRate * 0.45) continue;
          double dt = f / kRate;
          double& p = phase[2 * k + o];
          double v = 0;
          switch (L.wave) {
            case Layer::Wave::Sine: v = std::sin(2 * kPi * p); break;
            case Layer::Wave::Triangle: v = 1 - 4 * std::fabs(p - 0.5); break;
            case Layer::Wave::Saw: v = 2 * p - 1 - polyBlep(p, dt); break;
            case Layer::Wave::Square:
            case Layer::Wave::Pulse: {
              double w = L.wave == Layer::Wave::Square ? 0.5 : L.width;
              // The wave jumps up at phase 0 and down at w; the fmod shifts the phase so that the
              // second correction falls on w. A width of 0.25 averages -0.5, which the last term
              // removes.
              v = (p < w ? 1 : -1) + polyBlep(p, dt) - polyBlep(std::fmod(p + 1 - w, 1.0), dt) - (2 * w - 1);  // no DC
              break;
            }
          }
          // Sharing the level between the oscillators keeps detune from raising the peak.
          x += v * pl / oscs;
          p += dt;
          // One subtraction is enough, since dt is below 0.45.
          if (p >= 1) p -= 1;
        }
      }
    } else {
      double w = rng.bipolar();
      switch (L.color) {
        case Layer::Color::White: x = w; break;
        case Layer::Color::Pink:
          // Leaky sums with different memories add up to roughly a pink slope.
          pinkB[0] = 0.99886 * pinkB[0] + w * 0.0555179;
          pinkB[1] = 0.99332 * pinkB[1] + w * 0.0750759;
          pinkB[2] = 0.96900 * pinkB[2] + w * 0.1538520;
          pinkB[3] = 0.86650 * pinkB[3] + w * 0.3104856;
          pinkB[4] = 0.55000 * pinkB[4] + w * 0.5329522;
          pinkB[5] = -0.7616 * pinkB[5] - w * 0.0168980;
          x = (pinkB[0] + pinkB[1] + pinkB[2] + pinkB[3] + pinkB[4] + pinkB[5] + pinkB[6] + w * 0.5362) * 0.2;
          // Set after the sum above has read it, so that sum uses the previous sample's noise.
          pinkB[6] = w * 0.115926;
          break;
        case Layer::Color::Brown:
          // The division pulls the running sum back towards zero, so it cannot drift beyond -1..1.
          brown = (brown + 0.02 * w) / 1.02;
          x = brown * 3.5;
          break;
      }
    }
    double progress = static_cast<double>(i) / n;
    if (L.bp > 0) {
      double c = L.bp2 > 0 ? L.bp * std::pow(L.bp2 / L.bp, progress) : L.bp;
      // The band-pass follows repf, so repeated noise changes pitch as well; the low-pass cutoff
      // below does not.
      x = filter.run(x, c * fmul, L.q).bp;
    }
    if (L.lp > 0) {
      double c = L.lp2 > 0 ? L.lp * std::pow(L.lp2 / L.lp, progress) : L.lp;
      // q belongs to the band-pass when there is one; the low-pass then falls back to 0.7.
      x = filter2.run(x, c, L.bp > 0 ? 0.7 : L.q).lp;
    }
    out[i] = static_cast<float>(x * amp * envelope(L, t, dur));
  }
  if (L.hp > 0) {  // a separate pass keeps the lp/bp state apart
    Svf h;
    for (auto& v : out) v = static_cast<float>(h.run(v, L.hp, 0.7).hp);
  }
  return out;
}

void mixInto(std::vector<float>& dst, const std::vector<float>& src, long offset, bool wrap) {
  if (wrap) {
    long n = static_cast<long>(dst.size());
    // The double modulo keeps negative positions in range: offset -3 in a loop of 10 lands on 7. A
    // source longer than the loop folds round repeatedly. dst must already have the loop's length.
    for (std::size_t i = 0; i < src.size(); ++i) dst[((offset + static_cast<long>(i)) % n + n) % n] += src[i];
    return;
  }
  // A negative offset moves the whole sound to the start; its opening is not cut off.
  if (offset < 0) offset = 0;
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size());
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i];
}

void reverb(std::vector<float>& buf, double wet, bool wrap) {
  if (wet <= 0 || buf.empty()) return;
  // Schroeder: four parallel combs into two allpasses.
  static const int combLen[] = {1557, 1617, 1491, 1422};
  static const int apLen[] = {225, 556};
  // Each trip round a comb returns at most 0.78 of the signal, so echoes die away; damp makes high
  // frequencies fade sooner.
  const double fb = 0.78, damp = 0.3;
  std::size_t n = buf.size();
  std::size_t tail = wrap ? 0 : kRate;  // one second of tail for one-shots
  std::vector<float> in(buf);
  in.resize(n + tail, 0.f);
  // For a loop, run over two copies and keep the second: its start then holds the first
  // copy's tail, exactly as when the loop plays on.
  std::size_t passes = wrap ? 2 : 1;
  std::size_t total = in.size() * passes;
  std::vector<float> wetOut(in.size(), 0.f);
  std::vector<std::vector<double>> comb(4), ap(2);
  std::vector<std::size_t> ci(4, 0), ai(2, 0);
  std::vector<double> lpState(4, 0);
  for (int c = 0; c < 4; ++c) comb[c].assign(combLen[c], 0);
  for (int a = 0; a < 2; ++a) ap[a].assign(apLen[a], 0);
  for (std::size_t j = 0; j < total; ++j) {
    double x = in[j % in.size()];
    double y = 0;
    for (int c = 0; c < 4; ++c) {
      // Read before the slot is overwritten, so the delay is exactly the comb's length.
      double out = comb[c][ci[c]];
      lpState[c] = out * (1 - damp) + lpState[c] * damp;
      comb[c][ci[c]] = x + lpState[c] * fb;
      ci[c] = (ci[c] + 1) % comb[c].size();
      y += out;
    }
    y *= 0.25;
    for (int a = 0; a < 2; ++a) {
      double bufOut = ap[a][ai[a]];
      double v = -y * 0.5 + bufOut;
      ap[a][ai[a]] = y + bufOut * 0.5;
      ai[a] = (ai[a] + 1) % ap[a].size();
      y = v;
    }
    // Keeps only the last pass; a one-shot has a single pass, so all of it is kept.
    if (j >= total - in.size()) wetOut[j - (total - in.size())] = static_cast<float>(y);
  }
  buf.resize(in.size());
  // The dry sound is lowered by half of wet: at 0.4 the mix is 0.8 dry plus 0.4 reverb.
  for (std::size_t i = 0; i < in.size(); ++i) buf[i] = static_cast<float>(in[i] * (1 - wet * 0.5) + wetOut[i] * wet);
}

}  // namespace soundgen
