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
// Speaks the words with espeak-ng (`espeak` is the program, `options` its voice options);
// `scratch` is a temporary file.
Samples renderVoice(const SoundDef& d, const std::string& espeak, const std::vector<std::string>& options,
                    const std::string& scratch);

// Brings a sound to the loudness target plus `levelDb`, never above the peak ceiling.
void normalise(Samples& s, double targetDb);

// Loudness as normalise() measures it, dBFS.
double loudnessDb(const Samples& s);

}  // namespace soundgen
