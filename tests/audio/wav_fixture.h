#pragma once
// Test WAV files of an exact length for the audio tests.
#include <string>

#include "tests/harness/wav_file.h"

namespace audio_test {

// `ms` must give a whole number of samples at `rate`.
inline void writeWav(const std::string& file, int ms, int rate = 22050, bool listChunk = false, bool tone = false) {
  test_wav::write(file, test_wav::samples(ms, rate, tone), rate, listChunk);
}

}  // namespace audio_test
