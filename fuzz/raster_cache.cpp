// A raster-cache file: read into a raster of exactly the size asked for, or ignored; never a
// crash or a sanitizer report. The input's first byte chooses how, the rest replaces the one file
// the cache holds for a small picture. Its source hash (bytes 16..23, which depend on the
// rasterizer's version) is set to the picture's, so inputs reach the checks beyond it whatever
// SDL_image is installed; with the first byte odd its runs' hash (bytes 24..31) is set to match
// too, so random runs reach the decoding of the runs.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "platform/raster_cache.h"

namespace {

constexpr int kW = 12, kH = 7;
const std::string kSvg = "<svg viewBox=\"0 0 12 7\"><rect width=\"12\" height=\"7\" fill=\"#f00\"/></svg>";

struct Cached {
  std::string path, source;  // the file the cache reads for kSvg at kW x kH, and its source hash
};

const Cached& cached() {
  static const Cached c = [] {
    platform::setRasterCacheFolder(fuzz::folder());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) std::abort();
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = x < 6 ? 0xffff0000u : 0x80000000u + y;
    platform::keepRaster(kSvg, *s);
    SDL_FreeSurface(s);
    Cached out;
    for (auto& e : std::filesystem::directory_iterator(fuzz::folder())) out.path = e.path().string();
    std::ifstream in(out.path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (out.path.empty() || bytes.size() < 24) std::abort();
    out.source = bytes.substr(16, 8);
    return out;
  }();
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Cached& c = cached();
  if (size == 0) return 0;
  const bool matchRuns = data[0] & 1;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (bytes.size() >= 24) bytes.replace(16, 8, c.source);
  if (matchRuns && bytes.size() >= 32) {
    std::uint64_t h = platform::rasterRunsHash(bytes.data() + 32, bytes.size() - 32);
    std::memcpy(bytes.data() + 24, &h, 8);
  }
  fuzz::writeFile(c.path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (auto raster = platform::cachedRaster(kSvg, kW, kH)) {
    if (raster->w != kW || raster->h != kH || raster->format->format != SDL_PIXELFORMAT_ARGB8888) std::abort();
  }
  return 0;
}
