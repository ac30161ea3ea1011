#pragma once
// Turns a sound definition into finished samples: synthesis, loudness and peak limits.
#include <string>
#include <vector>

#include "description.h"
#include "wav.h"

namespace soundgen {

// Loudness targets (weighted RMS of the sounding part, dBFS) and the peak ceiling.
constexpr double kEffectLoudness = -17;
constexpr double kMusicLoudness = -22;
constexpr double kVoiceLoudness = -16;
constexpr double kPeakCeiling = -1.5;

Samples renderEffect(const SoundDef& d);
// A seamless loop: notes and reverb that run past the end fold onto the start.
Samples renderMusic(const SoundDef& d);
// How the voices are spoken: festival's text2wave with a voice, shaped by sox (a little higher and
// brighter), or espeak-ng with its voice options.
struct VoiceEngine {
  enum class Kind { Festival, Espeak } kind = Kind::Espeak;
  std::string text2wave = "text2wave", sox = "sox", espeak = "espeak-ng";  // the programs
  std::string festivalVoice;                // the festival voice's select function
  std::vector<std::string> soxEffects;      // applied to festival's output
  std::vector<std::string> espeakOptions;
  std::string describe() const;             // for the build output
};
// Speaks the words, then trims the silence around them and levels them like the rest of the
// bank. `scratch` is a prefix for temporary files.
Samples renderVoice(const SoundDef& d, const VoiceEngine& engine, const std::string& scratch);

// Brings a sound to the loudness target plus `levelDb`, never above the peak ceiling.
void normalise(Samples& s, double targetDb);

// Loudness as normalise() measures it, dBFS.
double loudnessDb(const Samples& s);

}  // namespace soundgen
