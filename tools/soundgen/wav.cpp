/*
 * Converts between Samples and WAV bytes. Writing puts out a fixed 44-byte header and then the
 * samples; reading walks the chunks until it meets the sound data, using the format chunk that
 * must come before it. The small put and get helpers handle one byte at a time, so the
 * little-endian layout does not depend on the host.
 */
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

void put16(std::ofstream& o, std::uint16_t v) {
  char b[2] = {char(v & 0xff), char(v >> 8)};
  o.write(b, 2);
}
void put32(std::ofstream& o, std::uint32_t v) {
  char b[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)};
  o.write(b, 4);
}
// The top byte is widened first, because shifting a byte of 128 or more by 24 would overflow an
// int.
std::uint32_t get32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t get16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

void writeWav(const std::string& file, const Samples& s) {
  std::ofstream o(file, std::ios::binary | std::ios::trunc);
  if (!o) throw std::runtime_error("cannot write " + file);
  std::uint32_t bytes = static_cast<std::uint32_t>(s.data.size() * 2);
  o.write("RIFF", 4);
  // The bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for the data header,
  // plus the samples.
  put32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  put32(o, 16);
  put16(o, 1);  // PCM
  put16(o, 1);  // mono
  put32(o, s.rate);
  put32(o, s.rate * 2);
  put16(o, 2);
  put16(o, 16);
  o.write("data", 4);
  put32(o, bytes);
  std::vector<char> pcm(bytes);
  for (std::size_t i = 0; i < s.data.size(); ++i) {
    // Clamped before scaling, so 1.5 becomes 32767 and does not wrap to a negative value.
    float v = std::fmax(-1.f, std::fmin(1.f, s.data[i]));
    auto q = static_cast<std::int16_t>(std::lrint(v * 32767.f));
    pcm[2 * i] = char(q & 0xff);
    pcm[2 * i + 1] = char((q >> 8) & 0xff);
  }
  o.write(pcm.data(), bytes);
  if (!o) throw std::runtime_error("cannot write " + file);
}

Samples readWav(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as empty and fails the size check below.
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error(file + " is not a WAV file");
  int channels = 0, bits = 0;
  Samples s;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    std::uint32_t size = get32(&b[pos + 4]);
    const unsigned char* body = &b[pos + 8];
    std::size_t avail = std::min<std::size_t>(size, b.size() - pos - 8);  // espeak leaves sizes open
    if (std::memcmp(&b[pos], "fmt ", 4) == 0 && avail >= 16) {
      if (get16(body) != 1) throw std::runtime_error(file + ": not PCM");
      channels = get16(body + 2);
      s.rate = static_cast<int>(get32(body + 4));
      bits = get16(body + 14);
    } else if (std::memcmp(&b[pos], "data", 4) == 0) {
      // Also catches data that comes before any format chunk, as channels is still 0.
      if (channels <= 0 || (bits != 8 && bits != 16)) throw std::runtime_error(file + ": unsupported format");
      std::size_t frame = channels * bits / 8;
      // An incomplete frame at the end is dropped.
      for (std::size_t f = 0; f + frame <= avail; f += frame) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
          const unsigned char* p = body + f + c * bits / 8;
          // 16-bit samples are signed; 8-bit ones are unsigned with silence at 128.
          sum += bits == 16 ? static_cast<std::int16_t>(get16(p)) / 32768.f : (p[0] - 128) / 128.f;
        }
        s.data.push_back(sum / channels);
      }
      return s;
    }
    // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
    pos += 8 + size + (size & 1);
  }
  throw std::runtime_error(file + ": no sound data");
}

}  // namespace soundgen
