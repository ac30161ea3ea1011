#pragma once
// SVG symbols by id. A symbol's registration point is its viewBox origin; its drawn area is the
// viewBox. The store keeps a coverage mask of each symbol for pointer hit tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display.h"
#include "owner.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

// A window-scale raster and its coverage mask still being made on a decoding thread (symbols.cpp).
struct PendingRaster;

// Pixels per symbol unit on each axis: a window stretched to a size other than 1024 x 600 has
// different scales across and down, and its rasters follow both, so an upright picture at its
// natural size is drawn as a one-to-one copy. A single number is the same scale on both axes.
struct PixelScale {
  double x = 0, y = 0;
  PixelScale() = default;
  PixelScale(double both) : x(both), y(both) {}  // NOLINT: a uniform scale reads as a number
  PixelScale(double across, double down) : x(across), y(down) {}
  bool none() const { return x <= 0 || y <= 0; }
  double larger() const { return x > y ? x : y; }
  PixelScale operator*(double k) const { return {x * k, y * k}; }
  bool operator==(const PixelScale& o) const;  // equal within a millionth on each axis
  bool operator!=(const PixelScale& o) const { return !(*this == o); }
};

struct SymbolInfo {
  std::string file;
  Rect viewBox;  // in the symbol's own units
};

// One SVG file decoded on the CPU: its source, viewBox, coverage mask at design scale 1 and,
// optionally, a raster at a given pixel scale. Made by decodeSymbol on any thread; handed to
// the store with adopt() on the game thread.
struct DecodedSymbol {
  std::string id;
  SymbolInfo info;
  std::string svg;                 // the file's text, as the rasterizer reads it
  int maskW = 0, maskH = 0;        // coverage mask, one byte of alpha per design unit
  std::vector<std::uint8_t> mask;
  PixelScale rasterScale;          // none(): no raster made
  std::shared_ptr<SDL_Surface> raster;  // ARGB8888
  bool rasterOpaque = false;            // every pixel of the raster fully opaque
  // Set instead of raster and mask when they are made after the load (decodeSymbols at a scale
  // above 1): the store waits for them, or makes them itself, where they are first needed.
  std::shared_ptr<PendingRaster> pending;
};

// Parses and checks one SVG file; with rasterScale > 0 also rasterizes it at that many pixels
// per symbol unit. Thread-safe. Throws LoadError naming the file.
DecodedSymbol decodeSymbol(const std::string& id, const std::string& file, PixelScale rasterScale = {});
// The two halves of decodeSymbol. Thread-safe. parseSymbol reads and checks the file (throws
// LoadError naming it); rasterizeSymbol makes the mask and, with rasterScale > 0, the raster, or
// with `later` above scale 1 leaves both pending (made, or read from the raster cache, later).
DecodedSymbol parseSymbol(const std::string& id, const std::string& file);
DecodedSymbol parseSymbolText(const std::string& id, const std::string& file, std::string text);  // the file's text
void rasterizeSymbol(DecodedSymbol& d, PixelScale rasterScale, bool later);
// Makes a pending raster on this thread, unless another thread has begun it. Thread-safe.
void makePendingRaster(PendingRaster& pending);
// Decodes many files (each id its path) on the calling thread and the decoding threads together;
// throws the first failure's LoadError. Above scale 1, rasters are left pending and made (or read
// from the raster cache) on the decoding threads after it returns, largest first; without decoding
// threads (the browser) at every scale, made where first needed or by makeSomePendingRasters.
std::vector<DecodedSymbol> decodeSymbols(const std::vector<std::string>& paths, PixelScale rasterScale);
// Puts pending rasters ahead of the rest of the decoding threads' background work (a frame is
// about to wait for them).
void makeFirst(const std::vector<std::shared_ptr<PendingRaster>>& rasters);
// Without decoding threads (the browser): makes pending rasters left by decodeSymbols on this
// thread until about budgetMs have passed (at least one); true while some are left.
bool makeSomePendingRasters(double budgetMs);
// Without decoding threads: whether pending rasters wait to be made by makeSomePendingRasters.
bool pendingRastersWaiting();
// Waits until no pending raster is being made on the decoding threads (those no symbol holds any
// more are dropped unmade).
void settleBackgroundRasters();
// Runs job(0) .. job(count - 1) on the calling thread and the decoding threads together and
// returns when all are done. The job must not throw.
void onDecodeThreads(std::size_t count, std::function<void(std::size_t)> job);

// One job run on a decoding thread beside the caller's work; wait() (and the destructor) blocks
// until it has finished. The job must not throw.
class BackgroundJob {
 public:
  explicit BackgroundJob(std::function<void()> job);
  ~BackgroundJob() { wait(); }
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  void wait();

 private:
  std::shared_ptr<struct BackgroundState> state_;
};

// A loaded symbol as the renderer sees it; stable while the symbol stays loaded.
struct SymbolHandle;

class SymbolStore {
 public:
  virtual ~SymbolStore() = default;
  // Parses the SVG file and registers it under id; throws LoadError naming the file.
  virtual void load(const std::string& id, const std::string& file, OwnerId owner) = 0;
  virtual const SymbolInfo* info(const std::string& id) const = 0;
  // True where the symbol's drawing is not transparent (local symbol units).
  virtual bool opaqueAt(const std::string& id, double lx, double ly) const = 0;
  virtual void unloadOwner(OwnerId owner) = 0;
  virtual std::size_t count() const = 0;
  // How many unloads have dropped symbols so far: caches keyed by a symbol's raster check again
  // which of their symbols are still loaded when it changes.
  virtual std::uint64_t unloads() const = 0;

  // Registers a symbol decoded off the game thread (see decodeSymbol).
  virtual void adopt(DecodedSymbol decoded, OwnerId owner) = 0;

  // Raster access for renderers (game thread). The pixel scale the window draws at, so
  // decoders can rasterize ahead of time; set by the renderer.
  virtual PixelScale rasterScale() const = 0;
  virtual void setRasterScale(PixelScale pixelsPerUnit) = 0;
  virtual const SymbolHandle* handle(const std::string& id) const = 0;  // nullptr if not loaded
  virtual const SymbolInfo& info(const SymbolHandle& h) const = 0;
  // The symbol rasterized at `scale` pixels per unit, ARGB8888 (cached; owned by the store). The
  // raster spans the viewBox exactly: each side is the viewBox side x scale, rounded to whole pixels.
  virtual SDL_Surface* raster(const SymbolHandle& h, PixelScale scale) = 0;
  // A texture of the raster for one renderer, optionally with a colour matrix applied to its
  // pixels (cached per symbol, renderer, scale and matrix; released on unload). Its pixels are
  // ARGB8888, the format renderers' targets use, so drawing needs no conversion. `opaque` (if
  // given) tells whether every pixel of it is fully opaque, so it can be drawn unblended.
  virtual SDL_Texture* texture(const SymbolHandle& h, SDL_Renderer* renderer, PixelScale scale,
                               const ColorMatrix* filter = nullptr, bool* opaque = nullptr) = 0;
  // The pixels a software renderer blends or copies itself, without a texture: the raster, or
  // with a colour matrix a copy of it with the matrix applied (cached like a filtered texture,
  // up to the same number of variants). `opaque` as for texture().
  virtual const SDL_Surface* pixels(const SymbolHandle& h, PixelScale scale, const ColorMatrix* filter = nullptr,
                                    bool* opaque = nullptr) = 0;
  // True while the handle's raster made after the load is not taken over yet (decodeSymbols
  // above scale 1).
  virtual bool pending(const SymbolHandle& h) const = 0;
  // Makes the handles' pending rasters on the calling thread and the decoding threads together,
  // then takes them over: what a frame is about to draw, all at once instead of one by one.
  virtual void settle(const std::vector<const SymbolHandle*>& handles) = 0;
  // Destroys the textures the cache let go of since the last call (a filtered variant pushed
  // out by a newer one): a renderer may still draw them until its frame is submitted, so it
  // calls this after each frame.
  virtual void endFrame() = 0;
  // Drops every texture made for the renderer (before it is destroyed, or when its scale
  // changes).
  virtual void releaseTextures(SDL_Renderer* renderer) = 0;
  // Rasterizes every loaded symbol that has no raster at `scale` yet, on the decoding threads
  // (a renderer whose scale differs from the one the art was decoded at, before its first frame).
  virtual void prepareScale(PixelScale scale) = 0;
  // Drops cached rasters and textures at scales other than those listed (after a resize).
  virtual void keepOnlyScales(const std::vector<PixelScale>& scales) = 0;
};

SymbolStore& symbols();

}  // namespace platform
