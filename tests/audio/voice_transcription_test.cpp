// Every voice line the game plays is understood: an offline recogniser (pocketsphinx with its US
// English model and its full dictionary, no word list) hears exactly the line's words in the
// built bank's file. Skipped, saying why, where pocketsphinx or sox is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kModel = "/usr/share/pocketsphinx/model/en-us";

std::string run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

// The words as the recogniser writes them: lower case, no punctuation but apostrophes.
std::string words(const std::string& text) {
  std::string w;
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') w += static_cast<char>(std::tolower(c));
    else if (c == ' ' || c == '\n') w += ' ';
  }
  std::string out;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (w[i] != ' ' || (!out.empty() && out.back() != ' ')) out += w[i];
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST(VoiceTranscription, EveryVoiceLineIsHeardAsItsWords) {
  if (std::system("command -v pocketsphinx_continuous > /dev/null && command -v sox > /dev/null") != 0 ||
      !fs::exists(kModel / "en-us.lm.bin"))
    GTEST_SKIP() << "pocketsphinx, pocketsphinx-en-us or sox is not installed (scripts/setup.sh installs them)";
  std::ifstream in(fs::path(TEST_SOURCE_DIR) / ".." / ".." / "assets" / "sounds" / "voices.synth");
  std::vector<std::pair<std::string, std::string>> lines;  // id, words
  for (std::string line; std::getline(in, line);)
    if (line.rfind("voice ", 0) == 0) {
      auto sp = line.find(' ', 6);
      lines.emplace_back(line.substr(6, sp - 6), words(line.substr(sp + 1)));
    }
  ASSERT_EQ(lines.size(), 9u);
  const fs::path tmp = fs::temp_directory_path() / ("voice_transcription_" + std::to_string(::getpid()) + ".wav");
  for (const auto& [id, expected] : lines) {
    const fs::path wav = fs::path(GAME_ROOT) / "assets" / "sounds" / (id + ".wav");
    ASSERT_TRUE(fs::exists(wav)) << wav;
    // The model's rate: 16 kHz mono.
    run("sox " + wav.string() + " -r 16000 -b 16 -c 1 " + tmp.string() + " 2>&1");
    std::string heard = words(run("pocketsphinx_continuous -logfn /dev/null -hmm " + (kModel / "en-us").string() +
                                  " -lm " + (kModel / "en-us.lm.bin").string() + " -dict " +
                                  (kModel / "cmudict-en-us.dict").string() + " -infile " + tmp.string()));
    EXPECT_EQ(heard, expected) << id << " is heard as \"" << heard << "\"";
  }
  fs::remove(tmp);
}

}  // namespace
