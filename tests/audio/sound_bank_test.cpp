// The generated sound bank: every id the game plays is there, in the bank that is loaded when it
// plays; the files are 16-bit mono WAV that neither clip nor stay silent; the music loops join
// seamlessly; and the sox figures of every file are within their limits.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/recipes.h"

namespace fs = std::filesystem;

namespace {

// The manifest, the scanned sources and the check script are found under the source root; the
// generated WAV files are read from the game root.
const fs::path kSourceRoot = fs::path(TEST_SOURCE_DIR) / ".." / "..";
const fs::path kGameRoot = GAME_ROOT;
// The recipes and their music, from the recipe registry.
const std::vector<std::string> kRecipes = [] {
  std::vector<std::string> names;
  for (const auto& r : platform::recipes()) names.push_back(r.module);
  return names;
}();
// The shell's bank and each recipe's.
const std::vector<std::string> kBanks = [] {
  // kRecipes must stay defined above: namespace-scope objects in one file are initialised in the
  // order of their definition, and this one copies from it.
  std::vector<std::string> banks = {"shell"};
  banks.insert(banks.end(), kRecipes.begin(), kRecipes.end());
  return banks;
}();
// Besides the registry's music there is the home screen's id. All of them are looked up in the
// shell's bank by the loop test.
const std::vector<std::string> kMusic = [] {
  std::vector<std::string> ids = {"snd_home"};
  for (const auto& r : platform::recipes()) ids.push_back(r.music);
  return ids;
}();

fs::path bankDir(const std::string& bank) {
  return bank == "shell" ? kGameRoot / "assets" / "sounds" : kGameRoot / "recipes" / bank / "sounds";
}

// A folder that cannot be opened gives an empty set through the error code instead of an
// exception, so the tests report the ids that are not there.
std::set<std::string> generated(const std::string& bank) {
  std::set<std::string> ids;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(bankDir(bank), ec))
    if (e.path().extension() == ".wav") ids.insert(e.path().stem().string());
  return ids;
}

std::string readText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A default Wav, with rate 0 and no samples, stands for a file that is not RIFF. Samples are
// filled in only for 16-bit files.
struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<double> x;  // -1..1
};

// Walks the chunks after the 12-byte RIFF header and skips the ones it doesn't know, so extra
// chunks before the sound do no harm.
Wav readWav(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav w;
  auto u16 = [&](std::size_t i) { return b[i] | b[i + 1] << 8; };
  auto u32 = [&](std::size_t i) { return std::uint32_t(u16(i)) | std::uint32_t(u16(i + 2)) << 16; };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return w;
  for (std::size_t pos = 12; pos + 8 <= b.size();) {
    std::uint32_t size = u32(pos + 4);
    if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
      // The chunk's content starts at pos + 8 with a 2-byte format tag; channels, sample rate and
      // bits follow at these fixed offsets. The data branch tests bits, so fmt has to come before
      // data, as it does in WAV files.
      w.channels = u16(pos + 10);
      w.rate = static_cast<int>(u32(pos + 12));
      w.bits = u16(pos + 22);
    } else if (std::memcmp(&b[pos], "data", 4) == 0 && w.bits == 16) {
      // Reading stops at the chunk's stated size or at the end of the file, whichever comes first,
      // so a truncated file gives the samples it has.
      for (std::size_t i = pos + 8; i + 1 < pos + 8 + size && i + 1 < b.size(); i += 2)
        w.x.push_back(static_cast<std::int16_t>(u16(i)) / 32768.0);
    }
    // Chunks are padded to an even length, and the padding is not part of the size: a chunk of 5
    // bytes moves the position by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  return w;
}

// Covers the half-open range from..to, which must lie inside x; an empty range gives 0 instead of
// a division by zero.
double rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double s = 0;
  for (std::size_t i = from; i < to; ++i) s += x[i] * x[i];
  return to > from ? std::sqrt(s / (to - from)) : 0;
}

// Loudness as a loudness meter shows it: the K-weighted momentary loudness (400 ms windows every
// 100 ms, the meter's standard weighting and window), its loudest window, in LUFS. A sound shorter
// than a window is measured in one window with silence after it, as the meter sees it.
double maxMomentaryLufs(const Wav& w) {
  // A second-order filter step. z1 and z2 carry over from one sample to the next, so each filter
  // needs its own object and the samples in order. The coefficients are already divided by a0.
  struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double run(double x) {
      double y = b0 * x + z1;
      z1 = b1 * x - a1 * y + z2;
      z2 = b2 * x - a2 * y;
      return y;
    }
  };
  const double pi = 3.14159265358979323846, rate = w.rate;
  // The head's shelf: +4 dB above about 1.7 kHz.
  double K = std::tan(pi * 1681.974450955533 / rate), Q = 0.7071752369554196;
  // Vh is the shelf's gain as a factor, 10^(4/20) or about 1.58. K is derived from the file's
  // sample rate, so 22050 and 44100 Hz files are weighted alike.
  double Vh = std::pow(10, 3.999843853973347 / 20), Vb = std::pow(Vh, 0.4996667741545416), a0 = 1 + K / Q + K * K;
  Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
               2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
  // The low cut at 38 Hz.
  K = std::tan(pi * 38.13547087602444 / rate), Q = 0.5003270373238773, a0 = 1 + K / Q + K * K;
  // The numerator 1, -2, 1 adds up to zero, which removes any constant offset from the
  // measurement.
  Biquad low{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
  std::vector<double> sq;
  for (double v : w.x) {
    // The squares are kept, so that a window's sum divided by its length is its mean power.
    double k = low.run(shelf.run(v));
    sq.push_back(k * k);
  }
  // At 44100 Hz a window is 17640 samples and a step 4410, so neighbouring windows share three
  // quarters of their samples.
  const std::size_t win = w.rate * 4 / 10, hop = w.rate / 10;
  // The padding lowers the figure of short sounds: 100 ms of sound in a 400 ms window has a
  // quarter of the mean power, about 6 dB less.
  if (sq.size() < win) sq.resize(win, 0);
  double best = 0;
  for (std::size_t at = 0; at + win <= sq.size(); at += hop) {
    double sum = 0;
    for (std::size_t i = at; i < at + win; ++i) sum += sq[i];
    best = std::max(best, sum / win);
  }
  // A mean power of 0.01 gives -0.691 - 20 = -20.691 LUFS. Pure silence has no logarithm and is
  // reported as -120.
  return best > 0 ? -0.691 + 10 * std::log10(best) : -120;
}

// The ids of the required manifest, by bank.
std::map<std::string, std::vector<std::string>> manifest() {
  // The list holds bank names in square brackets, ids separated by white space and comments after
  // #. The bank stays in force over the following lines until the next bracketed name.
  std::map<std::string, std::vector<std::string>> out;
  std::ifstream in(kSourceRoot / "assets" / "sounds" / "required_ids.list");
  std::string line, bank;
  while (std::getline(in, line)) {
    // Without a # find returns npos, and substr then keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string w;
    while (words >> w) {
      if (w.front() == '[' && w.back() == ']') bank = w.substr(1, w.size() - 2);
      else out[bank].push_back(w);
    }
  }
  return out;
}

// A sound id the game's code names, and where.
struct Use {
  std::string id, where, bank;  // bank: "recipeN" for a recipe's own files, "" for shared code
};

// A text search and not a parse: only ids written as string literals in one of these forms are
// found, while an id held in a variable is not. An id may match two patterns and be listed twice,
// which does no harm because every use is checked by itself.
std::vector<Use> usesInSources() {
  static const std::regex call(R"re(\b(?:playsound|playsoundvoice|playsoundScene|speak)\s*\(\s*"([^"]+)")re");
  static const std::regex audioPlay(R"re(\baudio\(\)\s*\.\s*play\s*\(\s*"([^"]+)")re");
  // Finds pairs whose key contains "sound" in lower case: {"tap_sound", "pop"} gives pop.
  static const std::regex cuePair(R"re(\{\s*"[A-Za-z0-9_]*sound[A-Za-z0-9_]*"\s*,\s*"([^"]+)"\s*\})re");
  // Any literal that starts with snd_ counts, whichever function it is passed to.
  static const std::regex music(R"re("(snd_[A-Za-z0-9_]+)")re");
  std::vector<Use> uses;
  for (const char* top : {"shell", "module", "shopping", "baking", "decorating", "recipes", "assets"}) {
    fs::path dir = kSourceRoot / top;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      std::string ext = e.path().extension().string();
      fs::path rel = fs::relative(e.path(), kSourceRoot);
      std::string bank;
      auto it = rel.begin();
      // The folder below recipes names the bank. A file lying directly in recipes gives its own
      // name here, which is no recipe, and is skipped like the test modules.
      if (*it == "recipes") {
        if (++it == rel.end()) continue;
        bank = it->string();
        if (std::find(kRecipes.begin(), kRecipes.end(), bank) == kRecipes.end()) continue;  // test modules
      }
      std::string text = readText(e.path());
      auto add = [&](const std::string& id, int lineOf) {
        uses.push_back({id, rel.string() + ":" + std::to_string(lineOf), bank});
      };
      // The line number is one more than the count of newlines before the match.
      auto lineAt = [&](std::ptrdiff_t pos) { return 1 + static_cast<int>(std::count(text.begin(), text.begin() + pos, '\n')); };
      if (ext == ".cpp" || ext == ".h") {
        for (const std::regex* re : {&call, &audioPlay, &cuePair, &music})
          for (std::sregex_iterator m(text.begin(), text.end(), *re), end; m != end; ++m)
            add((*m)[1].str(), lineAt(m->position(0)));
      } else if (ext == ".json") {
        // A clip library may declare the sounds its clips play.
        auto j = nlohmann::json::parse(text, nullptr, false);
        // With exceptions turned off, text that is not valid JSON parses to a discarded value.
        // That is no object, so the file is passed over.
        if (j.is_object() && j.contains("sounds") && j["sounds"].is_array())
          for (const auto& s : j["sounds"])
            if (s.is_string()) add(s.get<std::string>(), 1);
      }
    }
  }
  return uses;
}

TEST(SoundBank, EveryRequiredIdIsGeneratedInItsBankAndLoads) {
  auto required = manifest();
  ASSERT_EQ(required.size(), 4u) << "the manifest lists the shell and the three recipes";
  for (const auto& [bank, ids] : required) {
    SCOPED_TRACE(bank);
    auto have = generated(bank);
    EXPECT_FALSE(ids.empty());
    for (const auto& id : ids) EXPECT_TRUE(have.count(id)) << "\"" << id << "\" is not generated in " << bankDir(bank);
    // The library registers the folder under the same ids.
    platform::resetEngine();
    // Goes through the library's own loading, which also refuses unreadable files, so an id can
    // have its file and still fail here. The reset before it keeps the ids of the previous bank
    // from counting for this one.
    platform::audio().addFolder(bankDir(bank).string(), platform::kAppOwner);
    for (const auto& id : ids) EXPECT_TRUE(platform::audio().has(id)) << id;
  }
}

TEST(SoundBank, EveryIdTheGamesCodeNamesResolves) {
  auto shell = generated("shell");
  std::map<std::string, std::set<std::string>> recipe;
  for (const auto& r : kRecipes) recipe[r] = generated(r);
  auto uses = usesInSources();
  for (const Use& u : uses) {
    bool found = shell.count(u.id) != 0;
    // A recipe's own file may use the shell's bank and that recipe's. Shared code is accepted if
    // any recipe has the sound, since its text doesn't tell which recipe will be running.
    if (!u.bank.empty()) {
      found = found || recipe[u.bank].count(u.id);
    } else {
      for (const auto& r : kRecipes) found = found || recipe[r].count(u.id);
    }
    EXPECT_TRUE(found) << u.where << " plays \"" << u.id << "\", which is in "
                       << (u.bank.empty() ? "no bank" : "neither the shell's bank nor " + u.bank + "'s");
  }
  std::printf("checked %zu sound ids named in the game's sources\n", uses.size());
}

TEST(SoundBank, FilesAre16BitMonoAndNeitherClipNorStaySilent) {
  int files = 0;
  for (const std::string& bank : kBanks) {
    for (const auto& id : generated(bank)) {
      SCOPED_TRACE(bank + "/" + id);
      Wav w = readWav(bankDir(bank) / (id + ".wav"));
      ++files;
      EXPECT_EQ(w.bits, 16);
      EXPECT_EQ(w.channels, 1);
      EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << w.rate;
      // Stops the whole test at a file without samples, as the level checks below would mean
      // nothing.
      ASSERT_FALSE(w.x.empty());
      double peak = 0;
      for (double v : w.x) peak = std::max(peak, std::fabs(v));
      // The limit of -0.5 dBFS is about 0.944 of full scale. The lower limit for the average
      // level, -45 dB, is about 0.0056.
      EXPECT_LT(peak, std::pow(10, -0.5 / 20)) << "peak " << 20 * std::log10(peak) << " dBFS";
      EXPECT_GT(rms(w.x, 0, w.x.size()), std::pow(10, -45.0 / 20)) << "silent";
    }
  }
  // 80 files in all. Without this, empty folders would let the loop pass with nothing checked.
  EXPECT_GE(files, 21 + 20 + 19 + 20);
}

TEST(SoundBank, MusicLoopsLast20To40SecondsAndJoinSeamlessly) {
  for (const auto& id : kMusic) {
    SCOPED_TRACE(id);
    Wav w = readWav(bankDir("shell") / (id + ".wav"));
    // The rate is a divisor in the next line, and it is 0 when the file could not be read.
    ASSERT_GT(w.rate, 0);
    double seconds = static_cast<double>(w.x.size()) / w.rate;
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 40);
    // The step from the last sample to the first is like any step inside the music.
    std::vector<double> steps;
    for (std::size_t i = 1; i < w.x.size(); ++i) steps.push_back(std::fabs(w.x[i] - w.x[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The step that 99.9 % of the sorted steps do not exceed: of 2000 steps it is number 1998
    // counted from 0, with one larger. Taking the maximum instead would let a single sharp attack
    // excuse a click at the join.
    double typical = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::fabs(w.x.front() - w.x.back()), typical) << "a click where the loop joins";
    // Neither end fades: the music plays on through the join.
    std::size_t edge = w.rate / 5;
    double whole = rms(w.x, 0, w.x.size());
    EXPECT_GT(rms(w.x, 0, edge), whole * 0.1) << "the loop fades in";
    EXPECT_GT(rms(w.x, w.x.size() - edge, w.x.size()), whole * 0.1) << "the loop fades out";
  }
}

// Effects and music never cover the words: every effect's loudest moment is at least 3 LU under
// the quietest voice's, and the music sits under the effects.
TEST(SoundBank, EffectsAndMusicAreAtLeast3LuUnderTheVoices) {
  // Whatever is neither in this set nor music counts as an effect, so a new voice has to be added
  // here or it will be held to the effects' limit.
  const std::set<std::string> voices = {"amaizing", "fantastic", "fabulous", "excellent", "fancy",
                                        "thankyou", "welldone", "timetodecorate", "goshop"};
  const std::set<std::string> music(kMusic.begin(), kMusic.end());
  // The 0 is only a placeholder: an empty quietestVoiceId means that no voice has been measured,
  // and the first one replaces it whatever its level.
  double quietestVoice = 0, loudestEffect = -120, loudestMusic = -120;
  std::string quietestVoiceId, loudestEffectId;
  std::map<std::string, double> effects;
  for (const std::string& bank : kBanks)
    for (const auto& id : generated(bank)) {
      double l = maxMomentaryLufs(readWav(bankDir(bank) / (id + ".wav")));
      std::printf("%-8s %-16s %6.1f LUFS\n", bank.c_str(), id.c_str(), l);
      if (voices.count(id)) {
        if (quietestVoiceId.empty() || l < quietestVoice) quietestVoice = l, quietestVoiceId = id;
      } else if (music.count(id)) {
        loudestMusic = std::max(loudestMusic, l);
      } else {
        // The bank is part of the key, so the same id in two banks is checked twice and named
        // clearly.
        effects[bank + "/" + id] = l;
        if (l > loudestEffect) loudestEffect = l, loudestEffectId = bank + "/" + id;
      }
    }
  // With no voice measured, the placeholder would set the limit at -3 LUFS, and the comparison
  // would say nothing about the words.
  ASSERT_FALSE(quietestVoiceId.empty());
  ASSERT_FALSE(effects.empty());
  for (const auto& [id, l] : effects)
    EXPECT_LE(l, quietestVoice - 3) << id << " is " << l << " LUFS, the quietest voice (" << quietestVoiceId
                                    << ") " << quietestVoice;
  // Music is held only against the loudest effect, not against each one.
  EXPECT_LE(loudestMusic, loudestEffect) << "the music is louder than every effect";
  std::printf("quietest voice %s %.1f LUFS, loudest effect %s %.1f LUFS, loudest music %.1f LUFS\n",
              quietestVoiceId.c_str(), quietestVoice, loudestEffectId.c_str(), loudestEffect, loudestMusic);
}

TEST(SoundBank, SoxFiguresOfEverySoundAreWithinLimits) {
  // The script's error output is merged into its normal output, so the failure message below shows
  // both.
  std::string cmd = "bash " + (kSourceRoot / "tools" / "check_sounds.sh").string() + " " + kGameRoot.string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  // The output has been read to its end by now. pclose waits for the script and returns its
  // status, which is 0 only if it exited with success.
  int rc = pclose(p);
  std::printf("%s", out.c_str());
  EXPECT_EQ(rc, 0) << out;
}

}  // namespace
