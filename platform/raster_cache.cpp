// The raster cache: files named by the hash of the SVG text and the raster size, each a header
// (magic, size, run count, the text's hash, the runs' hash) and runs of equal pixels.
#include "raster_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "regular_file.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kMagic = 0x31524243;  // "CBR1"
constexpr std::size_t kHeader = 32, kRun = 6;  // run: pixel (4 bytes) and length (2 bytes)
constexpr const char* kTemporary = ".tmp-";      // NAME.raster.tmp-XXXXXX while it is written

struct Header {
  std::uint32_t magic, w, h, runs;
  std::uint64_t source, contents;
};
static_assert(sizeof(Header) == kHeader);

std::mutex g_m;
std::string g_folder;

std::uint64_t hashBytes(const void* data, std::size_t n, std::uint64_t h = 0x84222325cbf29ce4ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

// What a raster is made from: the text, its size and the rasterizer's version.
std::uint64_t sourceHash(const std::string& svg, int w, int h) {
  const int id[5] = {w, h, SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION, SDL_IMAGE_PATCHLEVEL};
  return hashBytes(id, sizeof id, hashBytes(svg.data(), svg.size()));
}

fs::path fileFor(const std::string& folder, std::uint64_t source, int w, int h) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(source), w, h);
  return fs::path(folder) / name;
}

}  // namespace

std::uint64_t rasterRunsHash(const void* runs, std::size_t bytes) { return hashBytes(runs, bytes); }

void setRasterCacheFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(g_m);
  g_folder = folder;
}

std::string rasterCacheFolder() {
  std::lock_guard<std::mutex> lock(g_m);
  return g_folder;
}

std::string userRasterCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg) return (fs::path(xdg) / "cupcake-bakery" / "rasters").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".cache" / "cupcake-bakery" / "rasters").string();
  return "";
}

void pruneRasterCache(std::uintmax_t keepBytes) {
  std::string folder = rasterCacheFolder();
  if (folder.empty()) return;
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  std::vector<std::uintmax_t> sizes;
  std::uintmax_t total = 0;
  const auto now = fs::file_time_type::clock::now();
  for (auto& e : fs::directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    // A write finishes within moments; a temporary a minute old is left by a game killed half-way.
    if (e.path().filename().string().find(kTemporary) != std::string::npos) {
      if (now - e.last_write_time(ec) > std::chrono::seconds(60)) fs::remove(e.path(), ec);
      continue;
    }
    std::uintmax_t n = e.file_size(ec);
    files.emplace_back(e.last_write_time(ec), e.path());
    sizes.push_back(n);
    total += n;
  }
  if (total <= keepBytes) return;
  // Oldest first (a file read is touched, so this is the least recently used).
  std::vector<std::size_t> order(files.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return files[a].first < files[b].first; });
  for (std::size_t i : order) {
    if (total <= keepBytes / 2) break;
    if (fs::remove(files[i].second, ec)) total -= sizes[i];
  }
}

std::shared_ptr<SDL_Surface> cachedRaster(const std::string& svg, int w, int h) {
  std::string folder = rasterCacheFolder();
  if (folder.empty()) return nullptr;
  std::uint64_t source = sourceHash(svg, w, h);
  fs::path path = fileFor(folder, source, w, h);
  // Anything but a regular file of at most the largest size a valid one has is not read.
  std::string bytes, problem;
  if (!readRegularFile(path.string(), bytes, problem, kHeader + static_cast<std::uintmax_t>(w) * h * kRun))
    return nullptr;
  Header hd{};
  if (bytes.size() < kHeader) return nullptr;
  std::memcpy(&hd, bytes.data(), kHeader);
  if (hd.magic != kMagic || hd.w != static_cast<std::uint32_t>(w) || hd.h != static_cast<std::uint32_t>(h) ||
      hd.source != source || hd.runs == 0 || hd.runs > static_cast<std::uint64_t>(w) * h)
    return nullptr;
  if (bytes.size() != kHeader + static_cast<std::size_t>(hd.runs) * kRun) return nullptr;  // cut short or padded
  const auto* runs = reinterpret_cast<const unsigned char*>(bytes.data()) + kHeader;
  if (hashBytes(runs, bytes.size() - kHeader) != hd.contents) return nullptr;
  // The runs are expanded straight into the surface's pixels (rows packed, so they run on from one
  // row to the next), in memory not cleared first: every pixel is written once.
  std::size_t total = static_cast<std::size_t>(w) * h, at = 0;
  auto* pixels = static_cast<Uint32*>(std::malloc(total * 4));
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    std::free(pixels);
    return nullptr;
  }
  std::shared_ptr<SDL_Surface> out(s, [pixels](SDL_Surface* p) {
    SDL_FreeSurface(p);
    std::free(pixels);
  });
  for (std::size_t r = 0; r < hd.runs; ++r) {
    Uint32 px;
    std::uint16_t len;
    std::memcpy(&px, &runs[r * kRun], 4);
    std::memcpy(&len, &runs[r * kRun + 4], 2);
    if (len == 0 || len > total - at) return nullptr;
    Uint32* d = pixels + at;
    if (len == 1)
      *d = px;
    else
      std::fill_n(d, len, px);
    at += len;
  }
  if (at != total) return nullptr;
  std::error_code ec;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ec);  // used: kept longest by the pruning
  return out;
}

void keepRaster(const std::string& svg, const SDL_Surface& raster) {
  std::string folder = rasterCacheFolder();
  if (folder.empty() || raster.format->format != SDL_PIXELFORMAT_ARGB8888) return;
  int w = raster.w, h = raster.h;
  std::vector<unsigned char> runs;
  runs.reserve(static_cast<std::size_t>(w) * h / 4);
  auto put = [&](Uint32 px, std::uint16_t len) {
    unsigned char b[kRun];
    std::memcpy(b, &px, 4);
    std::memcpy(b + 4, &len, 2);
    runs.insert(runs.end(), b, b + kRun);
  };
  Uint32 cur = 0;
  std::uint16_t len = 0;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(raster.pixels) + y * raster.pitch);
    for (int x = 0; x < w; ++x) {
      if (len > 0 && (row[x] != cur || len == 0xffff)) {
        put(cur, len);
        len = 0;
      }
      cur = row[x];
      ++len;
    }
  }
  if (len > 0) put(cur, len);
  std::uint64_t source = sourceHash(svg, w, h);
  Header hd{kMagic, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h),
            static_cast<std::uint32_t>(runs.size() / kRun), source, hashBytes(runs.data(), runs.size())};
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path target = fileFor(folder, source, w, h);
  // Written under a name of its own, made durable, then renamed: a reader never sees half a
  // file, and a game killed half-way leaves only a temporary file, which the next start removes.
  std::string tmp = target.string() + kTemporary + "XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return;
  auto write = [fd](const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
      ssize_t k = ::write(fd, p, n);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) return false;
      p += k;
      n -= static_cast<std::size_t>(k);
    }
    return true;
  };
  bool ok = write(&hd, kHeader) && write(runs.data(), runs.size()) && fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) fs::rename(tmp, target, ec);
  if (!ok || ec) fs::remove(tmp, ec);
}

}  // namespace platform
