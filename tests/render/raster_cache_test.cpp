// The raster cache: a valid cached raster is used instead of rasterizing; a damaged, cut or
// padded file is ignored, the art rasterized afresh and the file written again; pruning drops
// the least recently used files first; off when no folder is set.
#include <SDL2/SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/raster_cache.h"
#include "render_support.h"

using namespace platform;
using namespace render_test;
namespace fs = std::filesystem;

namespace {

class RasterCache : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    dir_ = fs::path(GAME_ROOT) / ("test-raster-cache-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    setRasterCacheFolder(dir_.string());
  }
  void TearDown() override {
    setRasterCacheFolder("");
    fs::remove_all(dir_);
    RenderTest::TearDown();
  }

  // The red channel of pixel (x, y) of the symbol decoded at scale 2.
  static int redAt(const std::string& file, int x, int y) {
    DecodedSymbol d = decodeSymbol("cached", file, 2.0);
    auto* p = static_cast<const Uint32*>(d.raster->pixels);
    return static_cast<int>((p[y * (d.raster->pitch / 4) + x] >> 16) & 0xff);
  }

  fs::path only() const {
    std::vector<fs::path> files(fs::directory_iterator(dir_), fs::directory_iterator{});
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path() : files.front();
  }

  fs::path dir_;
};

TEST_F(RasterCache, UsesAValidFileRebuildsADamagedOneAndPrunesTheOldest) {
  std::string file = fixture("blue_bar.svg");
  EXPECT_EQ(redAt(file, 4, 4), 0) << "rasterized: blue";
  fs::path cached = only();
  EXPECT_EQ(redAt(file, 4, 4), 0) << "read back the same";

  // A valid file with other pixels is used as it is: proof that the cache is read. (The cache
  // is keyed by the text as the store keeps it, the root's size removed.)
  DecodedSymbol d = decodeSymbol("cached", file, 2.0);
  auto keepRed = [&] {
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, d.raster->w, d.raster->h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, 0xffff0000);
    keepRaster(d.svg, *red);
    SDL_FreeSurface(red);
  };
  keepRed();
  EXPECT_EQ(only(), cached) << "the same file";
  EXPECT_EQ(redAt(file, 4, 4), 255) << "the cached raster is used";

  struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
  } damages[] = {
      {"a changed pixel", [](std::string& b) { b[b.size() - 3] ^= 0x40; }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 4); }},
      {"padded", [](std::string& b) { b += "xx"; }},
      {"a wrong header", [](std::string& b) { b[5] ^= 1; }},
  };
  for (auto& dmg : damages) {
    keepRed();  // the cache says red again; then the file is damaged
    fs::path f = only();
    std::string bytes;
    {
      std::ifstream in(f, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    dmg.apply(bytes);
    std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(redAt(file, 4, 4), 0) << dmg.what << ": ignored, rasterized afresh";
    EXPECT_EQ(redAt(file, 4, 4), 0) << dmg.what << ": the file written again is valid";
  }

  // Pruning removes the least recently used files first: the same art at two larger sizes,
  // made an hour ago, goes before the file just read.
  decodeSymbol("cached", file, 2.5);
  decodeSymbol("cached", file, 3.0);
  std::uintmax_t total = 0;
  for (auto& f : fs::directory_iterator(dir_)) {
    fs::last_write_time(f.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    total += f.file_size();
  }
  ASSERT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 3);
  redAt(file, 4, 4);  // read at scale 2: touched
  pruneRasterCache(total);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 3) << "within the limit";
  pruneRasterCache(total - 1);
  EXPECT_TRUE(fs::exists(cached)) << "the file just read stays";
  EXPECT_LT(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 3) << "older ones went";

  setRasterCacheFolder("");
  fs::remove_all(dir_);
  redAt(file, 4, 4);
  EXPECT_FALSE(fs::exists(dir_)) << "no folder set: nothing written";
}

// Every pixel read back as it was kept, whatever its runs: one colour over more pixels than a run
// holds (split runs), runs of one pixel, and runs that go on from one row into the next.
TEST_F(RasterCache, ReadsBackEveryPixelItKept) {
  const int w = 300, h = 260;
  SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(kept, nullptr);
  auto at = [](SDL_Surface* s, int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      long i = static_cast<long>(y) * w + x;
      at(kept, x, y) = i < 70000 ? 0xff3366ccu                                   // one long run, split
                       : i < 72000 ? 0x80000000u | static_cast<Uint32>(i * 2654435761u & 0xffffff)  // runs of one
                                   : 0x40102030u + static_cast<Uint32>(i / 45 % 7);  // runs across rows
    }
  const std::string svg = "<svg viewBox='0 0 300 260'/>";
  keepRaster(svg, *kept);
  std::shared_ptr<SDL_Surface> read = cachedRaster(svg, w, h);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->w, w);
  ASSERT_EQ(read->h, h);
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) wrong += at(read.get(), x, y) != at(kept, x, y);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(cachedRaster(svg, w, h + 1), nullptr) << "another size: not this file";
  SDL_FreeSurface(kept);
}

}  // namespace
