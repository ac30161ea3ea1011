// The sound generator: a broken or incomplete description fails with the file, line and cause;
// a music loop has exactly its bars' length and a note held over the end sounds at the start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSoundgen = fs::path(GAME_ROOT) / "tools" / "soundgen" / "soundgen";

class Soundgen : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("soundgen_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  // Runs the generator on bank.bank; returns its exit status, output in out_.
  int run(const std::string& extra = "") {
    std::string cmd = kSoundgen.string() + " --out " + (dir_ / "out").string() + " " + extra + " " +
                      (dir_ / "bank.bank").string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    out_.clear();
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out_ += buf;
    return pclose(p);
  }
  std::vector<std::int16_t> samples(const std::string& id) {
    std::ifstream in(dir_ / "out" / (id + ".wav"), std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> s((b.size() - 44) / 2);
    std::memcpy(s.data(), b.data() + 44, s.size() * 2);
    return s;
  }

  int rate(const std::string& id) {
    std::ifstream in(dir_ / "out" / (id + ".wav"), std::ios::binary);
    unsigned char h[28] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    return h[24] | h[25] << 8 | h[26] << 16 | h[27] << 24;
  }

  static bool festivalInstalled() {
    return std::system("command -v text2wave > /dev/null && command -v sox > /dev/null") == 0 &&
           fs::exists("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts");
  }

  fs::path dir_;
  std::string out_;
};

TEST_F(Soundgen, ABrokenDescriptionFailsNamingWhereAndWhy) {
  const std::string pop = "sound pop\n  tone f=440 dur=0.1\nend\n";
  struct Case {
    std::string bank, lib, expect;
  };
  const std::vector<Case> cases = {
      {"include missing.synth\nmake pop\n", "", "missing.synth: cannot be read"},
      {"include lib.synth\nmake pop other\n", pop, "make names other, which nothing defines"},
      {"include lib.synth\nmake pop\n", "sound pop\n  tone f=440 dur=0.1 loud=3\nend\n", "lib.synth:2: unknown key loud"},
      {"include lib.synth\nmake pop\n", "sound pop\n  tone f=440\nend\n", "lib.synth:2: an effect layer needs dur="},
      {"include lib.synth\nmake pop\n", "sound pop\n  tone f=440 dur=0.1\n", "pop has no end"},
      {"include lib.synth\nmake song\n",
       "music song tempo=120 beats=4 bars=1\n  inst i\n    tone amp=0.3\n  part i step=1 | C4 E4 G4 |\nend\n",
       "does not divide the piece"},
      {"include lib.synth\nmake song\n",
       "music song tempo=120 beats=4 bars=1\n  inst i\n    tone amp=0.3\n  part j inst=k step=1 | C4 E4 G4 C5 |\nend\n",
       "plays unknown instrument k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expect);
    write("bank.bank", c.bank);
    write("lib.synth", c.lib);
    EXPECT_NE(run(), 0);
    EXPECT_NE(out_.find(c.expect), std::string::npos) << out_;
  }
}

TEST_F(Soundgen, AVoiceWithoutItsProgramFailsWithAClearMessage) {
  write("bank.bank", "espeak -v en-us\nfestival voice_cmu_us_slt_arctic_hts\nvoice hello Hello!\nmake hello\n");
  const std::pair<const char*, const char*> cases[] = {
      {"--espeak /nonexistent/espeak-ng", "is espeak-ng installed?"},
      {"--voices festival --text2wave /nonexistent/text2wave", "is festival installed?"},
      {"--voices festival --sox /nonexistent/sox", "is sox installed?"},
  };
  for (auto [args, message] : cases) {
    if (std::string(args).find("--sox") != std::string::npos && !festivalInstalled()) continue;
    EXPECT_NE(run(args), 0) << args;
    EXPECT_NE(out_.find(message), std::string::npos) << out_;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "hello.wav"));
  }
}

// Every voice id of the game's voice descriptions comes out as words: a clip of a speakable
// length whose middle is mostly sound, with its lead-in before the words and trimmed close at the
// end; made again, the same bytes. With festival (the build's choice when it is installed) and
// with the espeak-ng fallback.
TEST_F(Soundgen, EveryVoiceIdIsSpokenByEitherVoice) {
  const fs::path voices = fs::path(TEST_SOURCE_DIR) / ".." / ".." / "assets" / "sounds" / "voices.synth";
  std::ifstream in(voices);
  std::vector<std::string> ids;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("voice ", 0) == 0) ids.push_back(line.substr(6, line.find(' ', 6) - 6));
  ASSERT_EQ(ids.size(), 9u);
  std::string make = "make";
  for (auto& id : ids) make += " " + id;
  write("bank.bank", "include " + voices.string() + "\n" + make + "\n");
  for (std::string engine : {"festival", "espeak"}) {
    SCOPED_TRACE(engine);
    if (engine == "festival" && !festivalInstalled()) {
      ADD_FAILURE() << "festival with festvox-us-slt-hts is not installed (scripts/setup.sh installs it)";
      continue;
    }
    ASSERT_EQ(run("--voices " + engine), 0) << out_;
    EXPECT_NE(out_.find("voices spoken by " + engine), std::string::npos) << out_;
    std::map<std::string, std::vector<std::int16_t>> first;
    for (auto& id : ids) first[id] = samples(id);
    ASSERT_EQ(run("--voices " + engine), 0) << out_;
    for (auto& id : ids) {
      auto s = samples(id);
      EXPECT_TRUE(s == first[id]) << id << " differs from the same words made before";
      double seconds = s.size() / 44100.0;
      EXPECT_TRUE(seconds > 0.3 && seconds < 3) << id << " lasts " << seconds << " s";
      // 20 ms windows of the middle 80 %: most of them carry sound above -40 dBFS.
      std::size_t win = 882, from = s.size() / 10, to = s.size() - s.size() / 10, loud = 0, all = 0;
      for (std::size_t at = from; at + win <= to; at += win, ++all) {
        double sum = 0;
        for (std::size_t i = at; i < at + win; ++i) sum += double(s[i]) * s[i];
        if (std::sqrt(sum / win) > 32768 * 0.01) ++loud;
      }
      EXPECT_GT(loud * 10, all * 6) << id << ": " << loud << " of " << all << " windows sound";
      // Trimmed: sound within the first and last 80 ms.
      auto peakIn = [&](std::size_t a, std::size_t b) {
        double p = 0;
        for (std::size_t i = a; i < b; ++i) p = std::max(p, std::fabs(double(s[i])));
        return p;
      };
      // The lead-in: 150 ms before the words (the first sample above 2 % of the clip's peak).
      int peak = 0;
      for (auto v : s) peak = std::max(peak, std::abs(int(v)));
      std::size_t onset = 0;
      while (onset < s.size() && std::abs(s[onset]) < peak * 0.02) ++onset;
      double onsetMs = onset * 1000.0 / rate(id);
      EXPECT_NEAR(onsetMs, 150, 10) << id << ": the words start at " << onsetMs << " ms";
      EXPECT_GT(peakIn(s.size() - 3528, s.size()), 32768 * 0.005) << id << " ends with silence";
    }
  }
}

TEST_F(Soundgen, AMusicLoopHasItsBarsLengthAndANoteHeldOverTheEndSoundsAtTheStart) {
  // One bar of 4/4 at 120 bpm is 2 s. The part rests first and holds its last note into the
  // next turn of the loop; its release must be heard at the loop's start.
  write("bank.bank",
        "music song tempo=120 beats=4 bars=1\n"
        "  inst i\n    tone wave=tri a=0.01 r=0.4 amp=0.3\n"
        "  part i step=1 | - - - C5 |\nend\n"
        "make song\n");
  ASSERT_EQ(run(), 0) << out_;
  auto s = samples("song");
  ASSERT_EQ(s.size(), 88200u);
  double head = 0, gap = 0;
  for (std::size_t i = 0; i < 2205; ++i) head = std::max(head, std::fabs(double(s[i])));            // first 50 ms
  for (std::size_t i = 44100; i < 60000; ++i) gap = std::max(gap, std::fabs(double(s[i])));         // well after the release
  EXPECT_GT(head, 1000) << "the held note's release should wrap onto the start";
  EXPECT_LT(gap, 50) << "nothing plays between the release and the note";
  EXPECT_LT(std::abs(s.front() - s.back()), 2000) << "the loop should join without a jump";
}

}  // namespace
