#pragma once
// Rasters kept on disk between runs, so a window larger than the design size does not pay for
// rasterizing its art at every load. One file per SVG text and raster size, run-length coded,
// with the hash of the text it was made from and of its own contents: a file that does not
// match both, or is cut short, is ignored and written again, never trusted. Off unless a folder
// is set (the window game sets its cache folder; headless runs and tests never use it).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

void setRasterCacheFolder(const std::string& folder);  // "" turns the cache off
std::string rasterCacheFolder();
// The user's cache folder for rasters ($XDG_CACHE_HOME or ~/.cache, then cupcake-bakery/rasters);
// "" when neither is known.
std::string userRasterCacheFolder();

// When the folder holds more than `keepBytes`, removes the least recently used files until it
// holds half that (each window size a player tries leaves its rasters behind).
void pruneRasterCache(std::uintmax_t keepBytes);

// Safe on any thread. The cached ARGB8888 raster of `svg` at w x h, or null (none, or invalid).
std::shared_ptr<SDL_Surface> cachedRaster(const std::string& svg, int w, int h);
// Keeps an ARGB8888 raster of `svg` (its size is the surface's); failures are ignored.
void keepRaster(const std::string& svg, const SDL_Surface& raster);

// The hash a file's header gives of its runs (the bytes after the 32-byte header); for the fuzz
// harness, which makes files whose runs the reader then decodes.
std::uint64_t rasterRunsHash(const void* runs, std::size_t bytes);

}  // namespace platform
