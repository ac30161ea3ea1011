// soundgen: writes a bank of game sounds as WAV files from a text description.
//   soundgen --out DIR [--voices festival|espeak] [--text2wave PROGRAM] [--sox PROGRAM]
//            [--espeak PROGRAM] [--verbose] BANK
// Voices are spoken by festival (shaped by sox) or by espeak-ng, with the bank's options for each.
// BANK names the ids to make ("make" lines) and includes the files that define them.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "description.h"
#include "render.h"
#include "wav.h"

using namespace soundgen;

// Exit status is 2 for a bad command line, 1 when the bank does not load or a sound fails, and 0
// otherwise. The sounds are rendered in parallel, then their results are collected in the order of
// the make lines.
int main(int argc, char** argv) {
  std::string out, bankFile, voices = "espeak";
  VoiceEngine engine;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--espeak" && i + 1 < argc) engine.espeak = argv[++i];
    else if (a == "--text2wave" && i + 1 < argc) engine.text2wave = argv[++i];
    else if (a == "--sox" && i + 1 < argc) engine.sox = argv[++i];
    else if (a == "--voices" && i + 1 < argc) voices = argv[++i];
    else if (a == "--verbose") verbose = true;
    else if (!a.empty() && a[0] != '-' && bankFile.empty()) bankFile = a;
    else {
      // An option that lacks its value lands here too, as does a second bank file.
      std::cerr << "soundgen: unexpected argument " << a << "\n";
      return 2;
    }
  }
  if (voices != "festival" && voices != "espeak") {
    std::cerr << "soundgen: --voices is festival or espeak, not " << voices << "\n";
    return 2;
  }
  if (out.empty() || bankFile.empty()) {
    std::cerr << "usage: soundgen --out DIR [--voices festival|espeak] [--text2wave PROGRAM] [--sox PROGRAM] "
                 "[--espeak PROGRAM] [--verbose] BANK\n";
    return 2;
  }
  auto started = std::chrono::steady_clock::now();
  Bank bank;
  try {
    bank = loadBank(bankFile);
    std::filesystem::create_directories(out);
    // The engine must be complete before the jobs start, since they share this one object by
    // reference.
    engine.kind = voices == "festival" ? VoiceEngine::Kind::Festival : VoiceEngine::Kind::Espeak;
    engine.festivalVoice = bank.festivalVoice;
    engine.soxEffects = bank.festivalSox;
    engine.espeakOptions = bank.espeak;
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << "\n";
    return 1;
  }

  // Every sound is independent: make them side by side.
  std::vector<std::future<std::string>> jobs;
  for (const std::string& id : bank.make) {
    // launch::async starts each job at once; the default policy could defer the work to get() and
    // run the sounds one by one.
    jobs.push_back(std::async(std::launch::async, [&, id]() -> std::string {
      const SoundDef& d = bank.defs.at(id);
      try {
        Samples s;
        switch (d.kind) {
          case SoundDef::Kind::Effect: s = renderEffect(d); break;
          case SoundDef::Kind::Music: s = renderMusic(d); break;
          case SoundDef::Kind::Voice: {
            // Checked per voice, so a bank of effects and music alone needs neither an espeak nor
            // a festival line.
            if (engine.kind == VoiceEngine::Kind::Espeak && engine.espeakOptions.empty())
              throw std::runtime_error("voices by espeak-ng need an espeak line with the voice options");
            if (engine.kind == VoiceEngine::Kind::Festival && engine.festivalVoice.empty())
              throw std::runtime_error("voices by festival need a festival line naming the voice");
            // The id in the path keeps voices made at the same time apart.
            s = renderVoice(d, engine, out + "/." + id + ".voice");
            break;
          }
        }
        writeWav(out + "/" + id + ".wav", s);
        if (!verbose) return "";
        char line[160];
        // 33075 samples at a rate of 22050 print as 1.50 s; the cast to double keeps the fraction.
        // snprintf cuts the text to the buffer if a long id would overrun it.
        std::snprintf(line, sizeof line, "%-16s %6.2f s  %6.1f dB", id.c_str(), double(s.data.size()) / s.rate, loudnessDb(s));
        return line;
      } catch (const std::exception& e) {
        // The future carries this exception to get(), so the id and the place of the definition
        // have to be put in here.
        throw std::runtime_error(id + " (" + d.where + "): " + e.what());
      }
    }));
  }
  int failed = 0;
  for (auto& j : jobs) {
    try {
      // Waits for the jobs in the order they were started, so the report does not depend on which
      // sound finishes first. Catching inside the loop lets the remaining sounds report after a
      // failure.
      std::string line = j.get();
      if (!line.empty()) std::cout << line << "\n";
    } catch (const std::exception& e) {
      std::cerr << "soundgen: " << e.what() << "\n";
      ++failed;
    }
  }
  // The WAV files of the sounds that succeeded stay in DIR.
  if (failed) return 1;
  // The time includes loading the bank, as the clock was started before it.
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  std::cout << "soundgen: " << bank.make.size() << " sounds from " << bankFile << " in " << static_cast<int>(ms) << " ms\n";
  bool anyVoice = false;
  for (const std::string& id : bank.make) anyVoice |= bank.defs.at(id).kind == SoundDef::Kind::Voice;
  if (anyVoice) std::cout << "soundgen: voices spoken by " << engine.describe() << "\n";
  return 0;
}
