#pragma once
// Writes small test WAV files: 16-bit mono, a quiet tone or silence, of an exact length.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// `ms` must give a whole number of samples at `rate`. `listChunk` puts a LIST chunk before the
// data, as some tools write.
inline void writeWav(const std::string& file, int ms, int rate = 22050, bool listChunk = false, bool tone = false) {
  std::ofstream o(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t samples = static_cast<std::uint32_t>(rate) * ms / 1000;
  std::string list = listChunk ? std::string("LIST\x05\0\0\0INFOx\0", 14) : "";
  o.write("RIFF", 4);
  u32(36 + static_cast<std::uint32_t>(list.size()) + samples * 2);
  o.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  o.write(list.data(), static_cast<std::streamsize>(list.size()));
  o.write("data", 4);
  u32(samples * 2);
  std::vector<std::int16_t> pcm(samples, 0);
  if (tone)
    for (std::uint32_t i = 0; i < samples; ++i) pcm[i] = static_cast<std::int16_t>(3000 * std::sin(i * 0.05));
  o.write(reinterpret_cast<const char*>(pcm.data()), samples * 2);
}

}  // namespace audio_test
