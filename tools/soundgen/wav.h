#pragma once
// Mono 16-bit PCM WAV files.
#include <string>
#include <vector>

namespace soundgen {

struct Samples {
  int rate = 44100;
  std::vector<float> data;  // -1..1
};

// Writes 16-bit mono PCM; throws std::runtime_error on failure.
void writeWav(const std::string& file, const Samples& s);
// Reads 8- or 16-bit PCM (any channel count, mixed down to mono); throws std::runtime_error.
Samples readWav(const std::string& file);

}  // namespace soundgen
