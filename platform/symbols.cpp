// The symbol store: SVG files checked against the art rules, rasterized with SDL_image's SVG
// rasterizer at any pixel scale, a coverage mask at design scale for hit tests, and per-renderer
// textures (plain and colour-filtered) cached until the symbol's owner unloads it.
#include "symbols.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

#include "clip_library.h"
#include "event_log.h"
#include "engine.h"
#include "load_error.h"
#include "raster_cache.h"
#include "regular_file.h"
#include "svg_rules.h"

namespace platform {

namespace {

// Alpha above which a mask pixel counts as drawn (anti-aliased fringes do not).
constexpr std::uint8_t kOpaqueThreshold = 24;
// Filtered variants kept per symbol and renderer; older ones are dropped first.
constexpr std::size_t kMaxFilteredVariants = 8;
// Largest raster side, so a huge scale cannot exhaust memory or exceed texture limits.
constexpr int kMaxRasterSide = 4096;

using SurfacePtr = std::shared_ptr<SDL_Surface>;

// The returned pointer owns the surface: SDL_FreeSurface runs when its last copy goes, so callers
// never free it themselves.
SurfacePtr wrap(SDL_Surface* s) { return SurfacePtr(s, [](SDL_Surface* p) { SDL_FreeSurface(p); }); }

// Removes the root's width, height and preserveAspectRatio: the art's drawn area is its
// viewBox, and the rasterizer is given its own size for each raster.
std::string withoutRootSize(std::string svg) {
  // Only the opening tag is searched, so a width on a rect further down stays. Attributes are
  // overwritten with spaces rather than erased, which keeps the string's length and so keeps `end`
  // valid through the whole loop.
  std::size_t start = svg.find("<svg");
  if (start == std::string::npos) return svg;
  std::size_t end = svg.find('>', start);
  if (end == std::string::npos) return svg;
  for (const char* attr : {"width", "height", "preserveAspectRatio"}) {
    std::size_t pos = start;
    while ((pos = svg.find(attr, pos)) != std::string::npos && pos < end) {
      // A match counts only as a whole attribute name: white space before it and an equals sign
      // after it. In stroke-width="2" the character before "width" is a hyphen, so the search
      // skips it and goes on.
      bool boundary = std::isspace(static_cast<unsigned char>(svg[pos - 1]));
      std::size_t eq = pos + std::char_traits<char>::length(attr);
      while (eq < end && std::isspace(static_cast<unsigned char>(svg[eq]))) ++eq;
      if (!boundary || eq >= end || svg[eq] != '=') {
        pos = eq;
        continue;
      }
      std::size_t q = eq + 1;
      while (q < end && std::isspace(static_cast<unsigned char>(svg[q]))) ++q;
      if (q >= end || (svg[q] != '"' && svg[q] != '\'')) break;
      std::size_t close = svg.find(svg[q], q + 1);
      if (close == std::string::npos || close > end) break;
      std::fill(svg.begin() + static_cast<std::ptrdiff_t>(pos), svg.begin() + static_cast<std::ptrdiff_t>(close) + 1, ' ');
      pos = close;
    }
  }
  return svg;
}

// At least one pixel, so a thin side still gives a usable surface: 0.3 units at scale 1 rounds to
// 0 and becomes 1.
int rasterSide(double units, double scale) {
  return std::clamp(static_cast<int>(std::lround(units * scale)), 1, kMaxRasterSide);
}

// Rasterizes at about `scale` pixels per unit into an ARGB8888 surface (the renderers' target
// format) of whole pixels that spans exactly the viewBox (each axis rounded to whole pixels, so
// the raster maps onto the viewBox without a partly covered last row or column).
SurfacePtr rasterizeSized(const std::string& svg, int w, int h, const std::string& file) {
  std::string sized = svg;
  std::size_t root = sized.find("<svg");
  if (root != std::string::npos)
    sized.insert(root + 4, " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                               "\" preserveAspectRatio=\"none\"");
  SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) throw LoadError(file + ": the SVG could not be rasterized (" + SDL_GetError() + ")");
  if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return wrap(raw);
  if (raw->format->format == SDL_PIXELFORMAT_RGBA32) {
    // The rasterizer's byte order: swap red and blue in place and label the same pixels
    // ARGB8888, instead of converting into a second surface.
    for (int y = 0; y < raw->h; ++y) {
      Uint32* p = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(raw->pixels) + y * raw->pitch);
      for (int x = 0; x < raw->w; ++x) {
        Uint32 v = p[x];  // RGBA32 read as a number: a << 24 | b << 16 | g << 8 | r
        p[x] = (v & 0xff00ff00u) | (v & 0xffu) << 16 | (v >> 16 & 0xffu);
      }
    }
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(raw->pixels, raw->w, raw->h, 32, raw->pitch,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (argb) return SurfacePtr(argb, [raw](SDL_Surface* p) {
      SDL_FreeSurface(p);
      SDL_FreeSurface(raw);
    });
  }
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!conv) throw LoadError(file + ": the SVG raster could not be converted (" + SDL_GetError() + ")");
  return wrap(conv);
}

// The pixel size of the viewBox rasterized at about `scale`, the longer side held to the limit.
void rasterSize(const Rect& viewBox, PixelScale scale, int& w, int& h) {
  double maxSide = std::max(viewBox.w * scale.x, viewBox.h * scale.y);
  if (maxSide > kMaxRasterSide) scale = scale * (kMaxRasterSide / maxSide);
  w = rasterSide(viewBox.w, scale.x);
  h = rasterSide(viewBox.h, scale.y);
}

// The raster from the raster cache when it holds a valid one, else rasterized (and kept there).
SurfacePtr rasterize(const std::string& svg, const Rect& viewBox, PixelScale scale, const std::string& file) {
  int w, h;
  rasterSize(viewBox, scale, w, h);
  if (SurfacePtr cached = cachedRaster(svg, w, h)) return cached;
  SurfacePtr made = rasterizeSized(svg, w, h, file);
  keepRaster(svg, *made);
  return made;
}

const Uint32* row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
}

// True when every pixel of an ARGB8888 surface has alpha 255.
bool allOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const Uint32* r = row(s, y);
    for (int x = 0; x < s->w; ++x)
      if ((r[x] >> 24) != 0xff) return false;
  }
  return true;
}

// The alpha of an ARGB8888 raster averaged down to maskW x maskH cells (each cell the mean of
// the raster pixels whose centres lie in it, at least one).
std::vector<std::uint8_t> alphaMask(const SDL_Surface* s, int maskW, int maskH) {
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskW) * maskH);
  if (s->w == maskW && s->h == maskH) {
    for (int y = 0; y < maskH; ++y) {
      const Uint32* r = row(s, y);
      for (int x = 0; x < maskW; ++x) mask[static_cast<std::size_t>(y) * maskW + x] = static_cast<std::uint8_t>(r[x] >> 24);
    }
    return mask;
  }
  // Where each cell starts on an axis (cells + 1 bounds).
  auto bounds = [](int cells, int pixels) {
    std::vector<int> b(cells + 1);
    for (int c = 0; c <= cells; ++c) b[c] = static_cast<int>((static_cast<long>(c) * pixels + cells / 2) / cells);
    for (int c = 0; c < cells; ++c) b[c] = std::min(b[c], pixels - 1);
    for (int c = 1; c <= cells; ++c) b[c] = std::max(b[c], b[c - 1] + 1);
    return b;
  };
  std::vector<int> xb = bounds(maskW, s->w), yb = bounds(maskH, s->h);
  std::vector<unsigned> sums(maskW);
  for (int my = 0; my < maskH; ++my) {
    std::fill(sums.begin(), sums.end(), 0u);
    int y1 = std::min(yb[my + 1], s->h);
    for (int y = yb[my]; y < y1; ++y) {
      const Uint32* r = row(s, y);
      for (int mx = 0; mx < maskW; ++mx) {
        int x1 = std::min(xb[mx + 1], s->w);
        unsigned sum = 0;
        for (int x = xb[mx]; x < x1; ++x) sum += r[x] >> 24;
        sums[mx] += sum;
      }
    }
    for (int mx = 0; mx < maskW; ++mx) {
      unsigned n = static_cast<unsigned>((y1 - yb[my]) * (std::min(xb[mx + 1], s->w) - xb[mx]));
      mask[static_cast<std::size_t>(my) * maskW + mx] = static_cast<std::uint8_t>(n ? sums[mx] / n : 0);
    }
  }
  return mask;
}

// c' = m0 r + m1 g + m2 b + m3 a + m4 for c = r, g, b, a, on unpremultiplied ARGB8888 pixels.
SurfacePtr filtered(SDL_Surface* src, const ColorMatrix& cm) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const float* m = cm.m.data();
  // Art is mostly runs of one colour: a pixel equal to the one before it gets the same result.
  Uint32 last = 0, lastOut = 0;
  bool any = false;
  for (int y = 0; y < src->h; ++y) {
    const Uint32* s = row(src, y);
    Uint32* d = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < src->w; ++x) {
      if (any && s[x] == last) {
        d[x] = lastOut;
        continue;
      }
      float in[4] = {float((s[x] >> 16) & 0xff), float((s[x] >> 8) & 0xff), float(s[x] & 0xff), float(s[x] >> 24)};
      Uint32 c[4];
      for (int r = 0; r < 4; ++r) {
        const float* k = m + r * 5;
        float v = k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4];
        c[r] = static_cast<Uint32>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
      }
      d[x] = c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2];
      last = s[x], lastOut = d[x], any = true;
    }
  }
  return wrap(out);
}

std::string readFile(const std::string& file) {
  std::string text, problem;
  if (!readRegularFile(file, text, problem))
    throw LoadError(file + ": the SVG file is missing or cannot be read (" + problem + ")");
  return text;
}

bool sameScale(PixelScale a, PixelScale b) { return a == b; }

// At least one pixel per unit on each axis: the scale a coverage mask is averaged down from.
PixelScale atLeastOne(PixelScale s) { return {std::max(s.x, 1.0), std::max(s.y, 1.0)}; }

}  // namespace

bool PixelScale::operator==(const PixelScale& o) const { return std::fabs(x - o.x) < 1e-6 && std::fabs(y - o.y) < 1e-6; }

namespace {

// The mask from `raster` (made at atLeastOne(rasterScale)) and, unless rasterScale is none, the
// raster at rasterScale: the window-scale raster's alpha averaged down to design units, so a load
// rasterizes each symbol once; below scale 1 there is too little detail for the mask.
void takeRaster(DecodedSymbol& d, SurfacePtr raster, PixelScale rasterScale) {
  d.mask = alphaMask(raster.get(), d.maskW, d.maskH);
  if (rasterScale.none()) return;
  if (rasterScale != atLeastOne(rasterScale)) raster = rasterize(d.svg, d.info.viewBox, rasterScale, d.info.file);
  d.rasterScale = rasterScale;
  d.raster = raster;
  d.rasterOpaque = allOpaque(raster.get());
}

}  // namespace

struct PendingRaster {
  DecodedSymbol made;  // the decode it completes: its rasterScale, then its raster and mask
  std::string error;
  enum State { Waiting, Making, Made };
  std::atomic<int> state{Waiting};
  std::mutex m;
  std::condition_variable cv;

  // Made here, or by the thread that began it.
  void wait() {
    makePendingRaster(*this);
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return state == Made; });
  }
};

void makePendingRaster(PendingRaster& p) {
  int waiting = PendingRaster::Waiting;
  if (!p.state.compare_exchange_strong(waiting, PendingRaster::Making)) return;
  DecodedSymbol& d = p.made;
  try {
    takeRaster(d, rasterize(d.svg, d.info.viewBox, atLeastOne(d.rasterScale), d.info.file), d.rasterScale);
  } catch (const LoadError& e) {
    p.error = e.what();
  }
  {
    std::lock_guard<std::mutex> lock(p.m);
    p.state = PendingRaster::Made;
  }
  p.cv.notify_all();
}

DecodedSymbol parseSymbol(const std::string& id, const std::string& file) { return parseSymbolText(id, file, readFile(file)); }

DecodedSymbol parseSymbolText(const std::string& id, const std::string& file, std::string text) {
  svglint::Result lint = svglint::lint(text);
  if (const svglint::Issue* e = lint.firstError())
    throw LoadError(file + ":" + std::to_string(e->line) + ": " + e->message);
  DecodedSymbol d;
  d.id = id;
  d.info.file = file;
  d.info.viewBox = Rect{lint.viewBox[0], lint.viewBox[1], lint.viewBox[2], lint.viewBox[3]};
  d.svg = withoutRootSize(svglint::withoutComments(std::move(text)));
  d.maskW = rasterSide(d.info.viewBox.w, 1.0);
  d.maskH = rasterSide(d.info.viewBox.h, 1.0);
  return d;
}

void rasterizeSymbol(DecodedSymbol& d, PixelScale rasterScale, bool later) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // Without decoding threads every raster is left for later: what a frame shows is made as it is
  // first drawn, the rest between the page's animation frames (makeSomePendingRasters). A script
  // run (the virtual clock) makes them at once, as the desktop's headless runs at this scale do.
  bool defer = later && rasterScale.larger() > 0 && !engineOptions().headless;
#else
  bool defer = later && rasterScale.larger() > 1 && rasterScale == atLeastOne(rasterScale);
#endif
  if (defer) {
    // Even a raster the cache holds is read later: reading ten megabytes is not the load's work.
    auto p = std::make_shared<PendingRaster>();
    p->made = d;
    p->made.rasterScale = rasterScale;
    d.pending = std::move(p);
    return;
  }
  takeRaster(d, rasterize(d.svg, d.info.viewBox, atLeastOne(rasterScale), d.info.file), rasterScale);
}

DecodedSymbol decodeSymbol(const std::string& id, const std::string& file, PixelScale rasterScale) {
  DecodedSymbol d = parseSymbol(id, file);
  rasterizeSymbol(d, rasterScale, false);
  return d;
}

struct SymbolHandle {
  struct Raster {
    PixelScale scale;
    SurfacePtr surface;
    bool opaque;  // every pixel fully opaque
  };
  struct Texture {
    SDL_Renderer* renderer;
    PixelScale scale;
    bool isFiltered;
    ColorMatrix matrix;
    SDL_Texture* texture;
    std::uint64_t lastUse;
    bool opaque;
    SurfacePtr pixels;  // a filtered copy drawn by the CPU (renderer null, no texture)
  };
  DecodedSymbol data;
  std::vector<OwnerId> owners;
  std::vector<Raster> rasters;
  std::vector<Texture> textures;

  // Textures are raw SDL pointers and need explicit destruction, while the surfaces free
  // themselves. The renderers must still exist at this point, since SDL destroys a renderer's
  // textures along with it.
  ~SymbolHandle() {
    for (Texture& t : textures)
      if (t.texture) SDL_DestroyTexture(t.texture);
  }

  // Takes over the raster and mask made after the load, waiting for them (or making them here)
  // if they are not ready yet.
  void settle() {
    if (!data.pending) return;
    std::shared_ptr<PendingRaster> p = std::move(data.pending);
    p->wait();
    if (!p->error.empty()) eventLog().error(p->error);  // cached as an empty raster, like a lazy one
    data.mask = std::move(p->made.mask);
    rasters.push_back({p->made.rasterScale, std::move(p->made.raster), p->made.rasterOpaque});
  }
};

namespace {

class Store final : public SymbolStore {
 public:
  ~Store() override {
    // At exit the renderers may already be gone; their textures went with them.
    for (auto& [id, h] : symbols_) h->textures.clear();
    dropped_.clear();
  }

  // A repeat load of the same id and file only adds the owner, without reading the file. Otherwise
  // decoding finishes before the store changes, so a LoadError leaves the earlier state intact.
  void load(const std::string& id, const std::string& file, OwnerId owner) override {
    auto it = symbols_.find(id);
    if (it != symbols_.end() && it->second->data.info.file == file) {
      addOwner(*it->second, owner);
      return;
    }
    adopt(decodeSymbol(id, file, scale_), owner);
  }

  void adopt(DecodedSymbol decoded, OwnerId owner) override {
    auto same = symbols_.find(decoded.id);
    if (same != symbols_.end() && same->second->data.info.file == decoded.info.file) {
      addOwner(*same->second, owner);  // already loaded: the owners share it
      return;
    }
    auto h = std::make_unique<SymbolHandle>();
    if (decoded.raster) h->rasters.push_back({decoded.rasterScale, decoded.raster, decoded.rasterOpaque});
    h->data = std::move(decoded);
    h->owners.push_back(owner);
    auto it = symbols_.find(h->data.id);
    if (it != symbols_.end()) {
      if (it->second->data.info.file != h->data.info.file)
        eventLog().error("symbol " + h->data.id + " reloaded from " + h->data.info.file + " (was " +
                         it->second->data.info.file + ")");
      it->second = std::move(h);
    } else {
      std::string id = h->data.id;
      symbols_.emplace(std::move(id), std::move(h));
    }
  }

  const SymbolInfo* info(const std::string& id) const override {
    auto it = symbols_.find(id);
    return it == symbols_.end() ? nullptr : &it->second->data.info;
  }

  bool opaqueAt(const std::string& id, double lx, double ly) const override {
    auto it = symbols_.find(id);
    if (it == symbols_.end()) return false;
    it->second->settle();
    const DecodedSymbol& d = it->second->data;
    const Rect& vb = d.info.viewBox;
    double fx = std::floor((lx - vb.x) * d.maskW / vb.w), fy = std::floor((ly - vb.y) * d.maskH / vb.h);
    if (fx < 0 || fy < 0 || fx >= d.maskW || fy >= d.maskH || d.mask.empty()) return false;
    return d.mask[static_cast<std::size_t>(fy) * d.maskW + static_cast<std::size_t>(fx)] > kOpaqueThreshold;
  }

  void unloadOwner(OwnerId owner) override {
    bool dropped = false;
    for (auto it = symbols_.begin(); it != symbols_.end();) {
      auto& owners = it->second->owners;
      owners.erase(std::remove(owners.begin(), owners.end(), owner), owners.end());
      if (owners.empty()) {
        it = symbols_.erase(it);
        dropped = true;
      } else {
        ++it;
      }
    }
    if (dropped) ++unloads_;
  }

  std::size_t count() const override { return symbols_.size(); }
  std::uint64_t unloads() const override { return unloads_; }

  PixelScale rasterScale() const override { return scale_; }
  void setRasterScale(PixelScale s) override { scale_ = s; }

  const SymbolHandle* handle(const std::string& id) const override {
    auto it = symbols_.find(id);
    return it == symbols_.end() ? nullptr : it->second.get();
  }

  const SymbolInfo& info(const SymbolHandle& h) const override { return h.data.info; }

  SDL_Surface* raster(const SymbolHandle& h, PixelScale scale) override { return rasterEntry(h, scale).surface.get(); }

  SDL_Texture* texture(const SymbolHandle& ch, SDL_Renderer* renderer, PixelScale scale,
                       const ColorMatrix* filter, bool* opaque) override {
    auto& h = const_cast<SymbolHandle&>(ch);
    ++useCounter_;
    bool isFiltered = filter && !filter->isIdentity();
    if (opaque) *opaque = false;
    if (SymbolHandle::Texture* t = variant(h, renderer, scale, isFiltered ? filter : nullptr)) {
      if (opaque) *opaque = t->opaque;
      return t->texture;
    }
    const SymbolHandle::Raster& base = rasterEntry(h, scale);
    if (!base.surface) return nullptr;
    SurfacePtr keep;
    SDL_Surface* src = base.surface.get();
    bool isOpaque = base.opaque;
    if (isFiltered) {
      keep = filtered(src, *filter);
      if (!keep) return nullptr;
      src = keep.get();
      isOpaque = allOpaque(src);
      dropOldestFiltered(h, renderer);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, src);
    if (tex) {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    } else {
      // Logged once: the failure is cached as an empty texture.
      eventLog().error(h.data.info.file + ": texture not created (" + SDL_GetError() + ")");
    }
    isOpaque = isOpaque && tex;
    h.textures.push_back({renderer, scale, isFiltered, isFiltered ? *filter : ColorMatrix{}, tex, useCounter_, isOpaque});
    if (opaque) *opaque = isOpaque;
    return tex;
  }

  const SDL_Surface* pixels(const SymbolHandle& ch, PixelScale scale, const ColorMatrix* filter, bool* opaque) override {
    auto& h = const_cast<SymbolHandle&>(ch);
    const SymbolHandle::Raster& base = rasterEntry(h, scale);
    if (opaque) *opaque = base.opaque;
    if (!base.surface || !filter || filter->isIdentity()) return base.surface.get();
    ++useCounter_;
    if (SymbolHandle::Texture* t = variant(h, nullptr, scale, filter)) {
      if (opaque) *opaque = t->opaque;
      return t->pixels.get();
    }
    SurfacePtr made = filtered(base.surface.get(), *filter);
    if (!made) return nullptr;
    dropOldestFiltered(h, nullptr);
    bool isOpaque = allOpaque(made.get());
    h.textures.push_back({nullptr, scale, true, *filter, nullptr, useCounter_, isOpaque, made});
    if (opaque) *opaque = isOpaque;
    return made.get();
  }

  bool pending(const SymbolHandle& h) const override { return h.data.pending != nullptr; }

  void settle(const std::vector<const SymbolHandle*>& handles) override {
    std::vector<std::shared_ptr<PendingRaster>> todo;
    for (const SymbolHandle* h : handles)
      if (h->data.pending) todo.push_back(h->data.pending);
    makeFirst(todo);  // the decoding threads busy with a load's other rasters help with these first
    onDecodeThreads(todo.size(), [&](std::size_t i) { makePendingRaster(*todo[i]); });
    for (const SymbolHandle* h : handles) const_cast<SymbolHandle*>(h)->settle();
  }

  void endFrame() override {
    for (SDL_Texture* t : dropped_) SDL_DestroyTexture(t);
    dropped_.clear();
    droppedPixels_.clear();
  }

  void releaseTextures(SDL_Renderer* renderer) override {
    endFrame();
    for (auto& [id, h] : symbols_) {
      auto& ts = h->textures;
      for (auto& t : ts)
        if (t.renderer == renderer && t.texture) SDL_DestroyTexture(t.texture);
      ts.erase(std::remove_if(ts.begin(), ts.end(), [&](const auto& t) { return t.renderer == renderer; }),
               ts.end());
    }
  }

  void prepareScale(PixelScale scale) override {
    std::vector<SymbolHandle*> todo;
    for (auto& [id, h] : symbols_)
      if (std::none_of(h->rasters.begin(), h->rasters.end(), [&](const auto& r) { return sameScale(r.scale, scale); }) &&
          !(h->data.pending && sameScale(h->data.pending->made.rasterScale, scale)))  // on its way already
        todo.push_back(h.get());
    std::vector<SymbolHandle::Raster> made(todo.size());
    std::vector<std::string> errors(todo.size());
    onDecodeThreads(todo.size(), [&](std::size_t i) {
      try {
        SurfacePtr s = rasterize(todo[i]->data.svg, todo[i]->data.info.viewBox, scale, todo[i]->data.info.file);
        made[i] = {scale, s, allOpaque(s.get())};
      } catch (const LoadError& e) {
        errors[i] = e.what();
      }
    });
    for (std::size_t i = 0; i < todo.size(); ++i) {
      if (!errors[i].empty()) eventLog().error(errors[i]);  // cached as an empty raster, like a lazy one
      todo[i]->rasters.push_back(std::move(made[i]));
    }
  }

  void keepOnlyScales(const std::vector<PixelScale>& scales) override {
    auto kept = [&](PixelScale s) {
      return std::any_of(scales.begin(), scales.end(), [&](PixelScale k) { return sameScale(k, s); });
    };
    for (auto& [id, h] : symbols_) {
      auto& rs = h->rasters;
      rs.erase(std::remove_if(rs.begin(), rs.end(), [&](const auto& r) { return !kept(r.scale); }), rs.end());
      auto& ts = h->textures;
      for (auto& t : ts)
        if (!kept(t.scale) && t.texture) SDL_DestroyTexture(t.texture);
      ts.erase(std::remove_if(ts.begin(), ts.end(), [&](const auto& t) { return !kept(t.scale); }), ts.end());
    }
  }

 private:
  // The raster at `scale`, made on first use (a failure is logged once and cached as empty).
  static const SymbolHandle::Raster& rasterEntry(const SymbolHandle& ch, PixelScale scale) {
    auto& h = const_cast<SymbolHandle&>(ch);
    h.settle();
    for (auto& r : h.rasters)
      if (sameScale(r.scale, scale)) return r;
    SurfacePtr s;
    try {
      s = rasterize(h.data.svg, h.data.info.viewBox, scale, h.data.info.file);
    } catch (const LoadError& e) {
      eventLog().error(e.what());
    }
    bool opaque = s && allOpaque(s.get());
    h.rasters.push_back({scale, s, opaque});
    return h.rasters.back();
  }

  static void addOwner(SymbolHandle& h, OwnerId owner) {
    if (std::find(h.owners.begin(), h.owners.end(), owner) == h.owners.end()) h.owners.push_back(owner);
  }

  // The kept variant of h's picture for `renderer` (null: the CPU's filtered copies) at `scale`
  // under `filter` (null: unfiltered), marked as used now; null when there is none.
  SymbolHandle::Texture* variant(SymbolHandle& h, SDL_Renderer* renderer, PixelScale scale, const ColorMatrix* filter) {
    for (auto& t : h.textures)
      if (t.renderer == renderer && t.isFiltered == (filter != nullptr) && sameScale(t.scale, scale) &&
          (!filter || t.matrix == *filter)) {
        t.lastUse = useCounter_;
        return &t;
      }
    return nullptr;
  }

  void dropOldestFiltered(SymbolHandle& h, SDL_Renderer* renderer) {
    std::size_t n = 0;
    auto oldest = h.textures.end();
    for (auto it = h.textures.begin(); it != h.textures.end(); ++it)
      if (it->renderer == renderer && it->isFiltered) {
        ++n;
        if (oldest == h.textures.end() || it->lastUse < oldest->lastUse) oldest = it;
      }
    if (n >= kMaxFilteredVariants) {
      if (oldest->texture) dropped_.push_back(oldest->texture);
      if (oldest->pixels) droppedPixels_.push_back(oldest->pixels);  // this frame may still draw them
      h.textures.erase(oldest);
    }
  }

  std::unordered_map<std::string, std::unique_ptr<SymbolHandle>> symbols_;
  std::uint64_t unloads_ = 0;
  std::vector<SDL_Texture*> dropped_;  // let go of, destroyed at endFrame
  std::vector<SurfacePtr> droppedPixels_;
  PixelScale scale_{1.0};
  std::uint64_t useCounter_ = 0;
};

}  // namespace

// Built on the first call and destroyed at exit. The store has no locking, so its calls belong on
// the game thread.
SymbolStore& symbols() {
  static Store store;
  return store;
}

}  // namespace platform
