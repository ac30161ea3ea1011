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
// No effect's loudest moment (momentary loudness, LUFS) goes above this: at least 3 LU under the
// quietest voice (about -17 LUFS), so no effect covers the words.
constexpr double kEffectMomentaryCeiling = -20.5;
// The music's loudest moment stays under the effects' ceiling (and the shell ducks it further
// while a voice speaks).
constexpr double kMusicMomentaryCeiling = -22.5;
// Silence before a voice's first sound.
constexpr double kVoiceLeadInMs = 150;

Samples renderEffect(const SoundDef& d);
// A seamless loop: notes and reverb that run past the end fold onto the start.
Samples renderMusic(const SoundDef& d);
// How the voices are spoken: festival's text2wave with a voice, shaped by sox (brighter and
// slower), or espeak-ng with its voice options.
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

// The loudest momentary loudness, LUFS: K-weighted mean square over 400 ms windows every 100 ms,
// as a loudness meter shows it; a sound shorter than a window is measured with silence after it.
double maxMomentaryLufs(const Samples& s);
// Turns the sound down so that its loudest moment is at most `ceilingLufs`.
void limitMomentary(Samples& s, double ceilingLufs);

}  // namespace soundgen
