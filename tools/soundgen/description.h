#pragma once
// The sound description files: effects, music loops and voices, and the banks that pick them.
#include <map>
#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

struct Instrument {
  std::vector<Layer> layers;
};

// One line of a music part. Tokens: a note ("E5"), a chord ("C4+E4+G4"), "=" (holds the note
// before one more step), "-" (rest), "x" / "X" / "o" (a hit of an unpitched instrument: normal,
// accented, soft); "|" only marks bars.
struct Part {
  std::string name, inst;
  double step = 0.5;  // beats per token
  double vel = 1;
  double gate = 1;    // fraction of the note's length before its release starts
  std::vector<std::string> tokens;
};

struct SoundDef {
  enum class Kind { Effect, Music, Voice } kind = Kind::Effect;
  std::string id, where;  // where: "file:line" of its definition
  double level = 0;       // dB against the kind's loudness target
  double reverb = 0;
  std::vector<Layer> layers;  // effect
  // Music.
  double tempo = 120;
  int beats = 4, bars = 8;
  std::map<std::string, Instrument> insts;
  std::vector<Part> parts;
  // Voice.
  std::string text;
};

struct Bank {
  std::string file;
  std::map<std::string, SoundDef> defs;  // everything the bank and its includes define
  std::vector<std::string> make;         // the ids this bank writes
  std::vector<std::string> espeak;       // espeak-ng options for voices
  std::string festivalVoice;             // festival's voice select function ("festival" line)
  std::vector<std::string> festivalSox;  // sox effects on festival's output ("festival-sox" line)
};

// Reads a bank file and its includes (paths relative to the including file). Throws
// std::runtime_error with "file:line: message".
Bank loadBank(const std::string& file);

}  // namespace soundgen
