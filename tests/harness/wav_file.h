#pragma once
// Small WAV files for tests and benchmarks: 16-bit mono PCM.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test_wav {

// The bytes of a WAV file holding `pcm`; `listChunk` puts a LIST chunk before the data, as some
// tools write.
inline std::string bytes(const std::vector<std::int16_t>& pcm, int rate, bool listChunk = false) {
  std::string w;
  auto u32 = [&](std::uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
  std::string list = listChunk ? std::string("LIST\x05\0\0\0INFOx\0", 14) : "";
  auto data = static_cast<std::uint32_t>(pcm.size() * 2);
  w += "RIFF";
  u32(36 + static_cast<std::uint32_t>(list.size()) + data);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  w += list;
  w += "data";
  u32(data);
  w.append(reinterpret_cast<const char*>(pcm.data()), data);
  return w;
}

inline void write(const std::string& file, const std::vector<std::int16_t>& pcm, int rate, bool listChunk = false) {
  std::ofstream(file, std::ios::binary) << bytes(pcm, rate, listChunk);
}

// Silence (or a quiet tone) of `ms` milliseconds; `ms` should give a whole number of samples.
inline std::vector<std::int16_t> samples(double ms, int rate, bool tone = false) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(rate * ms / 1000.0), 0);
  if (tone)
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>(3000 * std::sin(i * 0.05));
  return pcm;
}

}  // namespace test_wav
