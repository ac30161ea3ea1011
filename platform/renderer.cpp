// Draws the display tree with SDL's renderer: every graphic is a textured quad under its full
// affine transform (two triangles; opaque pictures unblended), alpha as vertex colour, colour-matrix filters baked into cached textures,
// the photo flash as an additive white copy, text fields through SDL_ttf.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine.h"
#include "event_log.h"
#include "idle_hint.h"
#include "regular_file.h"
#include "renderer.h"
#include "stage.h"
#include "symbols.h"

namespace platform {

namespace {

// A graphic drawn larger than this many times the window's scale uses a raster at twice it.
constexpr double kLargeRasterAt = 1.3;
// Blended one-to-one copies drawn by the CPU's vector unit where there is one (SDL's blit is
// faster than plain C).
#if defined(__SSE2__)
constexpr bool kCpuBlend = true;
#else
constexpr bool kCpuBlend = false;
#endif
// A window resize re-rasterizes the art once the size has held this long.
constexpr Uint32 kResizeSettleMs = 150;
// Text textures unused for this many frames are dropped.
constexpr std::uint64_t kTextKeepFrames = 120;
// Open font sizes kept at most.
constexpr std::size_t kMaxFonts = 24;
// Pictures drawn rotated, mirrored or resized are drawn from a raster resampled under that
// transform (the software renderer only), kept while it is drawn in every frame: at most this
// many, none larger than kMaxTransformedPixels.
constexpr std::size_t kMaxTransformed = 64;
constexpr long kMaxTransformedPixels = 2048L * 2048;
// The pixels of resampled rasters let go of, kept for the next ones: at most this many.
constexpr std::size_t kMaxSparePixels = 2560 * 1440;

// True when the quad (x0, y0)-(x1, y1) under m is upright and within a pixel of w x h pixels:
// drawn as a one-to-one copy of a w x h texture.
bool oneToOne(const Affine& m, double x0, double y0, double x1, double y1, int w, int h) {
  return w > 0 && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && std::fabs(m.a * (x1 - x0) - w) < 1 &&
         std::fabs(m.d * (y1 - y0) - h) < 1;
}

// Colour premultiplied by alpha, each channel rounded.
Uint32 premultiply(Uint32 p) {
  const unsigned a = p >> 24;
  if (a == 255) return p;
  auto ch = [&](int shift) {
    unsigned t = ((p >> shift) & 0xff) * a + 128;
    return ((t + (t >> 8)) >> 8) << shift;
  };
  return a << 24 | ch(16) | ch(8) | ch(0);
}

// An ARGB8888 raster resampled (bilinear on premultiplied colour, clamped at its edges, as SDL
// stretches) under `toOutput`, the map from its pixel coordinates to output pixels, into w x h
// ARGB8888 pixels at the output's origin; pixels whose centre falls outside it are transparent.
// With `premultiplied` the pixels are left premultiplied (no division per pixel; for
// blendPremultiplied), otherwise straight.
void resample(const SDL_Surface* src, const Affine& toOutput, Uint32* out, int pitch, int w, int h,
              bool premultiplied = false) {
  Affine inv = toOutput.inverse();
  const int sw = src->w, sh = src->h;
  const auto* pixels = static_cast<const std::uint8_t*>(src->pixels);
  const int sp = src->pitch;
  auto texel = [&](int x, int y) -> Uint32 {  // clamped to the edge
    x = std::clamp(x, 0, sw - 1);
    y = std::clamp(y, 0, sh - 1);
    return reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * sp)[x];
  };
  // Source coordinates in 1/65536 of a pixel, stepped along each row.
  constexpr double kOne = 65536;
  const std::int64_t du = std::llround(inv.a * kOne), dv = std::llround(inv.b * kOne);
  const std::int64_t lowest = -kOne / 2, uHighest = (sw * 2 - 1) * (1 << 15), vHighest = (sh * 2 - 1) * (1 << 15);
  for (int y = 0; y < h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(reinterpret_cast<std::uint8_t*>(out) + static_cast<std::ptrdiff_t>(y) * pitch);
    // Source coordinates of this row's first pixel centre.
    double u0, v0;
    inv.apply(0.5, y + 0.5, u0, v0);
    std::int64_t u = std::llround((u0 - 0.5) * kOne), v = std::llround((v0 - 0.5) * kOne);
    for (int x = 0; x < w; ++x, u += du, v += dv) {
      if (u < lowest || v < lowest || u > uHighest || v > vHighest) {  // outside the raster's pixels
        row[x] = 0;
        continue;
      }
      const int iu = static_cast<int>(u >> 16), iv = static_cast<int>(v >> 16);
      const unsigned fu = static_cast<unsigned>(u >> 8) & 255, fv = static_cast<unsigned>(v >> 8) & 255;
      Uint32 p[4];
      if (iu >= 0 && iv >= 0 && iu < sw - 1 && iv < sh - 1) {
        const auto* top = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(iv) * sp) + iu;
        const auto* bottom = reinterpret_cast<const Uint32*>(reinterpret_cast<const std::uint8_t*>(top) + sp);
        p[0] = top[0], p[1] = top[1], p[2] = bottom[0], p[3] = bottom[1];
      } else {
        p[0] = texel(iu, iv), p[1] = texel(iu + 1, iv), p[2] = texel(iu, iv + 1), p[3] = texel(iu + 1, iv + 1);
      }
      // Most of a picture is flat colour or nothing: four equal texels are that texel.
      if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3]) {
        row[x] = p[0] >> 24 ? (premultiplied ? premultiply(p[0]) : p[0]) : 0;
        continue;
      }
      const unsigned wt[4] = {(256 - fu) * (256 - fv), fu * (256 - fv), (256 - fu) * fv, fu * fv};
      if ((p[0] & p[1] & p[2] & p[3]) >> 24 == 255) {  // opaque: no alpha to divide out
        unsigned r = 1u << 15, g = 1u << 15, b = 1u << 15;
        for (int k = 0; k < 4; ++k) {
          r += ((p[k] >> 16) & 0xff) * wt[k];
          g += ((p[k] >> 8) & 0xff) * wt[k];
          b += (p[k] & 0xff) * wt[k];
        }
        row[x] = 0xff000000u | (r >> 16) << 16 | (g >> 16) << 8 | b >> 16;
        continue;
      }
      unsigned a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        unsigned pa = (p[k] >> 24) * wt[k];  // alpha x weight, up to 255 << 16
        a += pa;
        pa >>= 8;
        r += ((p[k] >> 16) & 0xff) * pa;
        g += ((p[k] >> 8) & 0xff) * pa;
        b += (p[k] & 0xff) * pa;
      }
      if (a < (1u << 15)) {
        row[x] = 0;
        continue;
      }
      if (premultiplied) {  // r, g, b are colour x alpha x 256
        constexpr unsigned k = 255 * 256;
        row[x] = std::min(255u, (a + (1u << 15)) >> 16) << 24 | std::min(255u, (r + k / 2) / k) << 16 |
                 std::min(255u, (g + k / 2) / k) << 8 | std::min(255u, (b + k / 2) / k);
        continue;
      }
      unsigned aa = a >> 8;  // alpha x 256
      row[x] = std::min(255u, (a + (1u << 15)) >> 16) << 24 | std::min(255u, r / aa) << 16 | std::min(255u, g / aa) << 8 |
               std::min(255u, b / aa);
    }
  }
}

}  // namespace

void tintSurface(SDL_Surface* s, const SDL_Rect& area, Uint32 colour) {
  SDL_Rect whole{0, 0, s->w, s->h}, r;
  if (!SDL_IntersectRect(&area, &whole, &r)) return;
  const unsigned a = colour >> 24, keep = 255 - a;
  // Each channel becomes (source x a + destination x (255 - a)) / 255, rounded; the source's alpha
  // channel is 255, so the destination's alpha is covered as a blend covers it.
  const unsigned add[4] = {(colour & 0xff) * a + 128, ((colour >> 8) & 0xff) * a + 128, ((colour >> 16) & 0xff) * a + 128,
                           255 * a + 128};
  auto one = [&](Uint32 d) {
    Uint32 out = 0;
    for (int k = 0; k < 4; ++k) {
      unsigned t = ((d >> (8 * k)) & 0xff) * keep + add[k];
      out |= ((t + (t >> 8)) >> 8) << (8 * k);
    }
    return out;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), mul = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i plus = _mm_set_epi16(static_cast<short>(add[3]), static_cast<short>(add[2]), static_cast<short>(add[1]),
                                     static_cast<short>(add[0]), static_cast<short>(add[3]), static_cast<short>(add[2]),
                                     static_cast<short>(add[1]), static_cast<short>(add[0]));
#endif
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + r.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= r.w; x += 4) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), mul), plus);
      __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), mul), plus);
      lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
      hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < r.w; ++x) row[x] = one(row[x]);
  }
}

namespace {
// Calls row(d, sp, n) for each row of `src` placed at (x, y) in `dst` and within `clip`: d and sp
// point at the row's first drawn pixel in each, n is how many are drawn.
template <class Row>
void forEachPlacedRow(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int x, int y, Row&& row) {
  SDL_Rect whole{0, 0, dst->w, dst->h}, placed{x, y, src->w, src->h}, within, r;
  if (!SDL_IntersectRect(&clip, &whole, &within) || !SDL_IntersectRect(&within, &placed, &r)) return;
  for (int line = r.y; line < r.y + r.h; ++line)
    row(reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(dst->pixels) + static_cast<std::ptrdiff_t>(line) * dst->pitch) + r.x,
        reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(src->pixels) +
                                        static_cast<std::ptrdiff_t>(line - y) * src->pitch) + (r.x - x),
        r.w);
}
}  // namespace

void blendSurface(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int x, int y, Uint8 alpha) {
  const unsigned mod = alpha;
  // Each channel becomes (source x A + destination x (255 - A)) / 255, rounded, where A is the
  // source pixel's alpha times `alpha` / 255; the alpha channel as if the source's were 255.
  auto one = [&](Uint32 sp, Uint32 d) -> Uint32 {
    unsigned t = (sp >> 24) * mod + 128, a = (t + (t >> 8)) >> 8;
    if (a == 0) return d;
    if (a == 255) return sp | 0xff000000u;
    sp |= 0xff000000u;
    Uint32 out = 0;
    for (int k = 0; k < 4; ++k) {
      unsigned v = ((sp >> (8 * k)) & 0xff) * a + ((d >> (8 * k)) & 0xff) * (255 - a) + 128;
      out |= ((v + (v >> 8)) >> 8) << (8 * k);
    }
    return out;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u)), modv = _mm_set1_epi32(static_cast<int>(mod));
#endif
  forEachPlacedRow(dst, clip, src, x, y, [&](Uint32* d, const Uint32* sp, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i));
      __m128i a = _mm_srli_epi32(sv, 24);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;  // nothing to draw
      if (mod != 255) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, modv), half);
        a = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
      } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);  // all opaque: a copy
        continue;
      }
      sv = _mm_or_si128(sv, alphaBits);
      __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // each pixel's A in both halves
      __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      __m128i lo = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), aLo),
                                               _mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), _mm_sub_epi16(full, aLo))),
                                 half);
      __m128i hi = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), aHi),
                                               _mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), _mm_sub_epi16(full, aHi))),
                                 half);
      lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
      hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = one(sp[i], d[i]);
  });
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
namespace {
// v / 255 rounded, and each pixel's alpha in its four channels' lanes, as in the four-pixel loop.
__attribute__((target("avx2"))) inline __m256i div255x8(__m256i v) {
  v = _mm256_add_epi16(v, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}
__attribute__((target("avx2"))) inline __m256i alphasx8(__m256i v16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
// blendPremultiplied's vector loop eight pixels at a time where the CPU has AVX2 (the same
// arithmetic as the four-pixel one, so the same pixels); returns how many pixels it did.
__attribute__((target("avx2"))) int blendPremultipliedRowAvx2(Uint32* d, const Uint32* sp, int n, unsigned mod) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
  const __m256i modv = _mm256_set1_epi16(static_cast<short>(mod)), opaque = _mm256_set1_epi32(255);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sp + i));
    __m256i a = _mm256_srli_epi32(sv, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
    if (mod == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, opaque)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
      continue;
    }
    // Unpacking and packing both work within each half of the register, so they undo each other.
    __m256i sLo = _mm256_unpacklo_epi8(sv, zero), sHi = _mm256_unpackhi_epi8(sv, zero);
    if (mod != 255) {
      sLo = div255x8(_mm256_mullo_epi16(sLo, modv));
      sHi = div255x8(_mm256_mullo_epi16(sHi, modv));
    }
    __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    __m256i lo = _mm256_adds_epu16(
        sLo, div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), _mm256_sub_epi16(full, alphasx8(sLo)))));
    __m256i hi = _mm256_adds_epu16(
        sHi, div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), _mm256_sub_epi16(full, alphasx8(sHi)))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}
const bool kAvx2 = __builtin_cpu_supports("avx2");
}  // namespace
#endif

void blendPremultiplied(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int x, int y, Uint8 alpha) {
  const unsigned mod = alpha;
  auto div255 = [](unsigned v) { return (v + 128 + ((v + 128) >> 8)) >> 8; };  // v / 255, rounded
  // Each channel (alpha too) becomes source x M + destination x (255 - A x M) / 255, where M is
  // `alpha` / 255 and A the source pixel's alpha.
  auto one = [&](Uint32 sp, Uint32 d) -> Uint32 {
    if (mod != 255) {
      Uint32 scaled = 0;
      for (int k = 0; k < 32; k += 8) scaled |= div255(((sp >> k) & 0xff) * mod) << k;
      sp = scaled;
    }
    const unsigned keep = 255 - (sp >> 24);
    if (keep == 255) return d;
    if (keep == 0) return sp;
    Uint32 out = 0;
    for (int k = 0; k < 32; k += 8) out |= std::min(255u, ((sp >> k) & 0xff) + div255(((d >> k) & 0xff) * keep)) << k;
    return out;
  };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  const __m128i modv = _mm_set1_epi16(static_cast<short>(mod));
  auto div255v = [&](__m128i v) {  // per 16-bit lane, as div255
    v = _mm_add_epi16(v, half);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  // Each pixel's alpha in the four 16-bit lanes of its channels.
  auto alphas = [](__m128i v16) {
    __m128i a = _mm_shufflelo_epi16(v16, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  };
#endif
  forEachPlacedRow(dst, clip, src, x, y, [&](Uint32* d, const Uint32* sp, int n) {
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
    if (kAvx2) i = blendPremultipliedRowAvx2(d, sp, n, mod);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i));
      __m128i a = _mm_srli_epi32(sv, 24);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;  // nothing to draw
      if (mod == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);  // all opaque: a copy
        continue;
      }
      __m128i sLo = _mm_unpacklo_epi8(sv, zero), sHi = _mm_unpackhi_epi8(sv, zero);
      if (mod != 255) {
        sLo = div255v(_mm_mullo_epi16(sLo, modv));
        sHi = div255v(_mm_mullo_epi16(sHi, modv));
      }
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      __m128i lo = _mm_adds_epu16(sLo, div255v(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), _mm_sub_epi16(full, alphas(sLo)))));
      __m128i hi = _mm_adds_epu16(sHi, div255v(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), _mm_sub_epi16(full, alphas(sHi)))));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = one(sp[i], d[i]);
  });
}

void copySurface(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int x, int y) {
  forEachPlacedRow(dst, clip, src, x, y,
                   [](Uint32* d, const Uint32* sp, int n) { std::memcpy(d, sp, static_cast<std::size_t>(n) * 4); });
}

namespace {

// r, g, b become white, alpha stays: the photo flash's silhouette.
const ColorMatrix kWhite{{0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 1, 0}};

// The bundled font's file: the game's own copy in fonts/, or the distribution's when the game
// was installed without one (the Debian package depends on the font package instead).
std::string fontFile(const std::string& name) {
  std::string own = gamePath("fonts/" + name);
  if (std::filesystem::exists(own)) return own;
  std::string system = std::string(CUPCAKE_SYSTEM_FONT_DIR) + "/" + name;
  return std::filesystem::exists(system) ? system : own;
}

// The longer of the two transformed unit axes, so a stretched graphic is judged by its most
// enlarged side: a = 2, d = 1 without skew gives 2.
double transformScale(const Affine& m) {
  return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// Colour filters can push a channel out of range, and converting such a double to a byte is
// undefined, so it is clamped first. Adding 0.5 rounds: 0.5 becomes 128.
Uint8 toByte(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, bool changesOnly = false,
              bool canvas = false)
      : window_(window), r_(renderer), target_(target) {
    if (TTF_Init() != 0) eventLog().error(std::string("text unavailable: ") + TTF_GetError());
    verts_.reserve(4 * 64);
    indices_.reserve(6 * 64);
    SDL_GetRendererOutputSize(r_, &w_, &h_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r_, &info) == 0) {
      software_ = info.flags & SDL_RENDERER_SOFTWARE;
      // A GPU renderer in a window draws into a canvas texture that keeps its pixels from frame to
      // frame, so it too redraws only what changed, then copies the canvas to the screen.
      canvas_ = ((window_ && !software_) || canvas) && SDL_RenderTargetSupported(r_);
      changesOnly_ = (software_ && (window_ || changesOnly)) || canvas_;
      maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    PixelScale decodedAt = symbols().rasterScale();
    applyScale(w_, h_);
    if (decodedAt != base_) symbols().prepareScale(base_);
  }

  ~SdlRenderer() override {
    if (canvasTexture_) SDL_DestroyTexture(canvasTexture_);
    symbols().releaseTextures(r_);
    for (auto& [key, t] : transformed_) {
      if (t.texture) SDL_DestroyTexture(t.texture);
      if (t.surface) droppedSurfaces_.push_back(t.surface);
    }
    for (SDL_Surface* s : droppedSurfaces_) {
      spare(s);
      SDL_FreeSurface(s);
    }
    for (auto& [key, e] : texts_)
      if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
    SDL_DestroyRenderer(r_);
    if (target_) SDL_FreeSurface(target_);
    TTF_Quit();
  }

  void render(DisplayObject& root) override {
    ++frame_;
    if (symbols().unloads() != unloadsSeen_) dropUnloadedTransformed();
    if (record_) record_->clear();
    int w = w_, h = h_;
    updateScale();
    if (w != w_ || h != h_) redrawAll_ = true;
    items_.clear();
    Affine view{sx_, 0, 0, sy_, 0, 0};
    hint_ = idleHint().pulse();
    drawNode(root, view, 1.0, nullptr, 0.0);
    if (!waiting_.empty()) {
      // Pictures still being rasterized after their load: made together, then the frame again.
      symbols().settle(waiting_);
      waiting_.clear();
      items_.clear();
      drawNode(root, view, 1.0, nullptr, 0.0);
    }
    damage_.clear();
    if (canvas_ && !useCanvas()) redrawAll_ = true;
    bool whole = !changesOnly_ || redrawAll_ || !changedAreas(drawn_, items_, damage_);
    if (window_ && !changesOnly_ && !redrawAll_ && sameQuads(drawn_, items_)) whole = false;
    redrawAll_ = false;
    if (whole) {
      damage_.assign(1, SDL_Rect{0, 0, w_, h_});
      submit(nullptr);
    } else {
      for (const SDL_Rect& r : damage_) submit(&r);
    }
    // Nothing changed: the window still shows this very frame, so nothing is presented.
    presentDue_ = !damage_.empty();
    if (canvas_) {
      SDL_SetRenderTarget(r_, nullptr);
      if (record_) record_->push_back(call(RecordedCall::Target));
      if (presentDue_) {
        SDL_RenderCopy(r_, canvasTexture_, nullptr, nullptr);
        if (record_) {
          RecordedCall copy = call(RecordedCall::Copy);
          copy.texture = canvasTexture_;
          record_->push_back(copy);
        }
      }
    }
    SDL_RenderFlush(r_);
    drawn_.swap(items_);
    symbols().endFrame();
    for (SDL_Texture* t : dropped_) SDL_DestroyTexture(t);
    dropped_.clear();
    for (SDL_Surface* s : droppedSurfaces_) {
      spare(s);
      SDL_FreeSurface(s);
    }
    droppedSurfaces_.clear();
    droppedText_.clear();
    dropStaleTransformed();
    if (frame_ % 60 == 0) dropStaleTexts();
  }

  std::size_t resampledRasters() const override { return transformed_.size(); }

  SDL_Surface* softwareSurface() const override { return drawSurface(); }

  void present() override {
    if (!window_) return;
    if (!changesOnly_ || canvas_) {
      if (presentDue_) SDL_RenderPresent(r_);
    } else if (!damage_.empty()) {
      // Only the changed areas go to the screen.
      SDL_UpdateWindowSurfaceRects(window_, damage_.data(), static_cast<int>(damage_.size()));
    }
  }

  void redrawAll() override { redrawAll_ = true; }

  bool screenshot(const std::string& pngPath) override {
    // Saved as opaque RGB: a frame has no transparency worth keeping.
    SDL_Surface* shot = nullptr;
    if (target_) {
      shot = SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGB24, 0);
    } else {
      shot = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_RGB24);
      if (canvas_) SDL_SetRenderTarget(r_, canvasTexture_);  // the screen's copy may be older
      if (shot && SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
      }
      if (canvas_) SDL_SetRenderTarget(r_, nullptr);
    }
    if (!shot) {
      eventLog().error("screenshot " + pngPath + " failed: " + SDL_GetError());
      return false;
    }
    lastShot_ = summarizeRgb(static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch);
    bool ok = IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!ok) eventLog().error("screenshot " + pngPath + " failed: " + IMG_GetError());
    SDL_FreeSurface(shot);
    return ok;
  }

  int width() const override { return w_; }
  int height() const override { return h_; }
  SDL_Renderer* sdlRenderer() const override { return r_; }
  void recordCalls(std::vector<RecordedCall>* into) override { record_ = into; }

 private:
  struct TextEntry {
    std::string text, font;
    int px = 0, wrapPx = 0;
    TextAlign align = TextAlign::Left;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastFrame = 0;
    std::uint64_t serial = 0;  // tells this rendering from earlier ones of the field
    // Where the CPU blends text (the software renderer): the white rendering, and a copy of it in
    // the text's colour at the size it is drawn, resampled once that size has held two frames.
    std::shared_ptr<SDL_Surface> white, drawn;
    int drawnW = 0, drawnH = 0, askedW = 0, askedH = 0;
    Uint32 drawnColour = 0;
    std::uint64_t askedFrame = 0;
  };

  void applyScale(int w, int h) {
    sx_ = w / Stage::kWidth;
    sy_ = h / Stage::kHeight;
    base_ = PixelScale{sx_, sy_};
    symbols().setRasterScale(base_);
  }

  // Follows the output size; the art is re-rasterized at the new scale once a resize settles.
  void updateScale() {
    int w = w_, h = h_;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (w != w_ || h != h_) {
      w_ = w;
      h_ = h;
      sx_ = w / Stage::kWidth;
      sy_ = h / Stage::kHeight;
      resizedAt_ = SDL_GetTicks();
      resizePending_ = true;
    }
    if (resizePending_ && SDL_GetTicks() - resizedAt_ >= kResizeSettleMs) {
      resizePending_ = false;
      PixelScale old = base_;
      applyScale(w_, h_);
      if (old != base_) {
        symbols().releaseTextures(r_);
        symbols().keepOnlyScales({base_, base_ * 2});
        symbols().prepareScale(base_);
      }
    }
  }

  void drawNode(DisplayObject& node, const Affine& parent, double alpha, const ColorMatrix* filter, double flash) {
    if (!node.visible || node.alpha <= 0) return;
    alpha *= node.alpha;
    Affine m = parent * node.localTransform();
    if (hint_ && &node == hint_->element) m = m * hint_->transform;  // drawn only, never hit-tested
    ColorMatrix composed;
    if (!node.filters.empty()) {
      composed = node.filters.front();
      for (std::size_t i = 1; i < node.filters.size(); ++i) composed = composed.then(node.filters[i]);
      if (filter) composed = composed.then(*filter);
      filter = composed.isIdentity() ? nullptr : &composed;
    }
    if (node.flash > 0) flash = 1 - (1 - flash) * (1 - std::min(node.flash, 1.0));
    if (auto* g = dynamic_cast<Graphic*>(&node)) {
      drawGraphic(*g, m, alpha, filter, flash);
    } else if (auto* t = dynamic_cast<TextField*>(&node)) {
      drawText(*t, m, alpha, filter);
    }
    for (const DisplayRef& child : node.children()) drawNode(*child, m, alpha, filter, flash);
  }

  void drawGraphic(const Graphic& g, const Affine& m, double alpha, const ColorMatrix* filter, double flash) {
    SymbolStore& store = symbols();
    const SymbolHandle* h = store.handle(g.symbol);
    if (!h) {
      if (missingLogged_.insert(g.symbol).second) eventLog().error("no symbol '" + g.symbol + "' is loaded");
      return;
    }
    const Rect& vb = store.info(*h).viewBox;
    PixelScale scale = transformScale(m) > base_.larger() * kLargeRasterAt ? base_ * 2 : base_;
    double side = std::max(vb.w * scale.x, vb.h * scale.y);
    if (maxTexture_ > 0 && side > maxTexture_) scale = scale * (maxTexture_ / side);
    if (offScreen(m, vb.x, vb.y, vb.x + vb.w, vb.y + vb.h)) return;
    if (store.pending(*h)) {
      waiting_.push_back(h);
      return;
    }
    double x1 = vb.x + vb.w, y1 = vb.y + vb.h;  // the raster spans the viewBox exactly
    SDL_Color c{255, 255, 255, toByte(alpha)};
    // What the picture shows, so a texture or raster freed and another made at its address is
    // told apart.
    std::uint64_t source = std::hash<std::string>{}(g.symbol) ^ std::hash<double>{}(scale.x) ^ std::hash<double>{}(scale.y) << 1;
    if (filter)
      for (float v : filter->m) source = source * 1099511628211ull ^ std::hash<float>{}(v);
    bool opaque = false;
    // Where the CPU draws into the frame's surface, a one-to-one picture is copied or blended
    // from its raster (or filtered copy) itself: no texture is made for it, so a first frame does
    // not copy every raster into a texture of its own first.
    const bool cpu = kCpuBlend && flash <= 0 && drawSurface();
    const SDL_Surface* pic = cpu ? store.pixels(*h, scale, filter, &opaque) : nullptr;
    SDL_Texture* tex = nullptr;
    int tw = 0, th = 0;
    if (pic) {
      tw = pic->w, th = pic->h;
    } else {
      tex = store.texture(*h, r_, scale, filter, &opaque);
      if (!tex) return;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    }
    const bool direct = pic && oneToOne(m, vb.x, vb.y, x1, y1, tw, th);
    if (software_ && !filter && flash <= 0 && !oneToOne(m, vb.x, vb.y, x1, y1, tw, th) &&
        drawTransformed(g, *h, m, scale, c, opaque))
      return;
    if (pic && !direct) {  // stretched or turned by SDL after all: from a texture
      tex = store.texture(*h, r_, scale, filter, &opaque);
      if (!tex) return;
    }
    // An opaque picture at full alpha replaces what lies under it: no blending needed.
    const bool unblended = opaque && c.a == 255;
    quad(direct ? nullptr : tex, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, m, vb.x, vb.y, x1, y1, c,
         direct ? source * 31 ^ reinterpret_cast<std::uintptr_t>(pic) : source, tw, th);
    if (direct) {
      // Copied by the CPU, or blended, about three times faster than SDL's blit (ten times with an
      // alpha below 1).
      Item& it = items_.back();
      it.pixels = pic;
      it.alpha = c.a;
      it.copy = unblended;
      it.rect = SDL_Rect{static_cast<int>(std::floor(m.a * vb.x + m.tx + 0.5)), static_cast<int>(std::floor(m.d * vb.y + m.ty + 0.5)), tw, th};
    }
    if (software_ && !canvas_ && !filter && !opaque && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0)
      if (Uint32 colour = uniformColour(*h, scale, direct ? static_cast<const void*>(pic) : tex, source, tw, th)) {
        // A layer of one translucent colour (a dimming layer over the whole screen): the CPU blends
        // it, several times faster than SDL's blit of its pixels.
        Item& it = items_.back();
        unsigned a = ((colour >> 24) * c.a + 127) / 255;
        double ox0, oy0, ox1, oy1;
        m.apply(vb.x, vb.y, ox0, oy0);
        m.apply(x1, y1, ox1, oy1);
        int rx0 = static_cast<int>(std::lround(ox0)), ry0 = static_cast<int>(std::lround(oy0));
        it.rect = SDL_Rect{rx0, ry0, static_cast<int>(std::lround(ox1)) - rx0, static_cast<int>(std::lround(oy1)) - ry0};
        if (a > 0 && it.rect.w > 0 && it.rect.h > 0) {
          it.tint = (colour & 0xffffff) | a << 24;
          it.pixels = nullptr;
        }
      }
    if (flash > 0) {
      ColorMatrix white = filter ? filter->then(kWhite) : kWhite;
      SDL_Texture* wt = store.texture(*h, r_, scale, &white);
      if (wt)
        quad(wt, SDL_BLENDMODE_ADD, m, vb.x, vb.y, x1, y1, SDL_Color{255, 255, 255, toByte(alpha * flash)}, ~source, tw,
             th);
    }
  }

  // The colour of a large picture whose every pixel is one translucent colour, or 0 (checked once
  // per texture; `source` tells a texture made again at the same address apart).
  Uint32 uniformColour(const SymbolHandle& h, PixelScale scale, const void* tex, std::uint64_t source, int tw, int th) {
    if (static_cast<long>(tw) * th * 8 < static_cast<long>(w_) * h_) return 0;  // small: not worth it
    auto found = uniform_.find(tex);
    if (found != uniform_.end() && found->second.first == source) return found->second.second;
    if (uniform_.size() >= 64) uniform_.clear();
    Uint32 colour = 0;
    if (const SDL_Surface* r = symbols().raster(h, scale); r && r->w == tw && r->h == th) {
      auto at = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(r->pixels) + static_cast<std::ptrdiff_t>(y) * r->pitch)[x];
      };
      const Uint32 first = at(0, 0);
      bool same = (first >> 24) > 0 && (first >> 24) < 255;
      for (int y = 0; same && y < r->h; ++y)
        for (int x = 0; same && x < r->w; ++x) same = at(x, y) == first;
      if (same) colour = first;
    }
    uniform_[tex] = {source, colour};
    return colour;
  }

  // A picture under a transform other than a one-to-one copy, from a raster resampled under that
  // transform's linear part and drawn as an upright copy on whole pixels (shifted by at most half
  // a pixel). SDL's software renderer draws a rotated or sheared quad as triangles, about three
  // times the cost of resampling it, so those are resampled at once, and so is a blended one
  // resized upright; an unblended one (a stretched copy) only once its transform has held for two
  // frames in a row. Equal pictures
  // under equal transforms (a ring of turning stars) share one resampled raster. False when the
  // quad is to be drawn as it is.
  bool drawTransformed(const Graphic& g, const SymbolHandle& h, const Affine& m, PixelScale scale, SDL_Color c,
                       bool opaque) {
    SDL_Surface* src = symbols().raster(h, scale);
    if (!src) return false;
    const Rect& vb = symbols().info(h).viewBox;
    // Raster pixels to output pixels; the picture goes to the whole pixel nearest its place.
    Affine local = m * Affine{vb.w / src->w, 0, 0, vb.h / src->h, vb.x, vb.y};
    double px = std::floor(local.tx + 0.5), py = std::floor(local.ty + 0.5);
    // What it shows: the symbol's raster under the linear part to a ten-thousandth. The raster is
    // resampled under exactly that rounded part at a whole-pixel offset, so it is the same
    // picture whichever instance made it (not one carrying the first one's sub-pixel offset).
    auto q = [](double v) { return static_cast<std::int64_t>(std::lround(v * 1e4)); };
    TransformedKey key{&h, src, q(local.a), q(local.b), q(local.c), q(local.d)};
    Transformed& t = transformed_[key];
    if (t.handle != &h) {  // new, or a raster of an earlier load of the symbol at the same address
      release(t);
      t = Transformed{g.symbol, &h};
    }
    bool upright = m.b == 0 && m.c == 0;
    // An opaque picture resized upright stays opaque: drawn unblended, like its raster.
    bool unblended = opaque && upright && c.a == 255;
    // SDL stretches a blended picture into a temporary surface and blends that, slower than
    // resampling it here (a pulsing glow: 6.3-6.8 ms a frame at 1920 x 1080 against 4.8-5.1), so
    // only an unblended one waits for its size to hold.
    bool due = !unblended || (t.seen > 0 && t.lastFrame + 1 >= frame_);
    t.lastFrame = frame_;
    ++t.seen;
    const bool cpu = kCpuBlend && drawSurface();
    if (!t.texture && !t.surface) {
      if (!due) return false;
      Affine linear{key.a / 1e4, key.b / 1e4, key.c / 1e4, key.d / 1e4, 0, 0};
      double xs[4], ys[4];
      linear.apply(0, 0, xs[0], ys[0]);
      linear.apply(src->w, 0, xs[1], ys[1]);
      linear.apply(src->w, src->h, xs[2], ys[2]);
      linear.apply(0, src->h, xs[3], ys[3]);
      int x0 = static_cast<int>(std::floor(*std::min_element(xs, xs + 4)));
      int y0 = static_cast<int>(std::floor(*std::min_element(ys, ys + 4)));
      int w = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) - x0;
      int hgt = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) - y0;
      if (w <= 0 || hgt <= 0 || static_cast<long>(w) * hgt > kMaxTransformedPixels) {
        transformed_.erase(key);
        return false;
      }
      if (transformed_.size() > kMaxTransformed) dropStaleTransformed();
      linear.tx = -x0;
      linear.ty = -y0;
      void* pixels = nullptr;
      int pitch = 0;
      if (cpu) {
        t.surface = resampleSurface(w, hgt);
        if (!t.surface) {
          transformed_.erase(key);
          return false;
        }
        pixels = t.surface->pixels;
        pitch = t.surface->pitch;
      } else {
        t.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, hgt);
        if (!t.texture || SDL_LockTexture(t.texture, nullptr, &pixels, &pitch) != 0) {
          if (t.texture) SDL_DestroyTexture(t.texture);
          transformed_.erase(key);
          return false;
        }
      }
      // The CPU's copy stays premultiplied: no division per pixel here, one product fewer per pixel
      // at each blend.
      resample(src, linear, static_cast<Uint32*>(pixels), pitch, w, hgt, cpu);
      if (t.texture) {
        SDL_UnlockTexture(t.texture);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      }
      t.w = w;
      t.h = hgt;
      t.x0 = x0;
      t.y0 = y0;
      t.serial = ++transformedSerial_;
    }
    Affine at{1, 0, 0, 1, px + t.x0, py + t.y0};
    if (t.surface && !cpu) {  // no longer drawn by the CPU (a canvas since): made again as a texture
      release(t);
      transformed_.erase(key);
      return false;
    }
    quad(t.texture, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, at, 0, 0, t.w, t.h, c, t.serial, t.w, t.h);
    if (cpu && t.surface) {
      Item& it = items_.back();
      it.pixels = t.surface;
      it.premultiplied = true;
      it.alpha = c.a;
      it.rect = SDL_Rect{static_cast<int>(px) + t.x0, static_cast<int>(py) + t.y0, t.w, t.h};
    }
    return true;
  }

  // A surface for the CPU's resampled copy of a picture, its pixels not cleared (every one is
  // written) and taken where possible from those of one let go of: a turning picture makes one
  // each step, and a fresh allocation of megabytes costs more than resampling into memory in use.
  SDL_Surface* resampleSurface(int w, int h) {
    const std::size_t n = static_cast<std::size_t>(w) * h;
    auto best = spare_.end();
    for (auto it = spare_.begin(); it != spare_.end(); ++it)
      if (it->size >= n && it->size <= n * 2 && (best == spare_.end() || it->size < best->size)) best = it;
    Pixels px;
    if (best != spare_.end()) {
      px = std::move(*best);
      spare_.erase(best);
    } else {
      px = Pixels{std::unique_ptr<Uint32[]>(new (std::nothrow) Uint32[n]), n};
      if (!px.data) return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    s->userdata = new Pixels(std::move(px));
    return s;
  }

  // Keeps the pixels of a surface made by resampleSurface for another (the last few only).
  void spare(SDL_Surface* s) {
    auto* px = static_cast<Pixels*>(s->userdata);
    if (!px) return;
    s->userdata = nullptr;
    spare_.push_back(std::move(*px));
    delete px;
    std::size_t total = 0;
    for (const Pixels& p : spare_) total += p.size;
    while (spare_.size() > 4 || total > kMaxSparePixels) {
      total -= spare_.front().size;
      spare_.erase(spare_.begin());
    }
  }

  // Lets go of a resampled raster's pixels once this frame is drawn.
  template <class Entry>
  void release(Entry& t) {
    if (t.texture) dropped_.push_back(t.texture);
    if (t.surface) droppedSurfaces_.push_back(t.surface);
    t.texture = nullptr;
    t.surface = nullptr;
  }

  // Drops the resampled rasters of symbols no longer loaded (their rasters are gone), so a
  // module's unload leaves none behind.
  void dropUnloadedTransformed() {
    unloadsSeen_ = symbols().unloads();
    for (auto it = transformed_.begin(); it != transformed_.end();) {
      if (symbols().handle(it->second.symbol) != it->second.handle) {
        release(it->second);
        it = transformed_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Drops the resampled rasters not drawn in this frame. A turning picture makes a new one at
  // each step and seldom comes back to an earlier one exactly: kept for long, the old turns of
  // the final page's rays (4 MB each at 1920 x 1080) piled up.
  void dropStaleTransformed() {
    for (auto it = transformed_.begin(); it != transformed_.end();) {
      if (it->second.lastFrame != frame_) {
        release(it->second);
        it = transformed_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void drawText(TextField& t, const Affine& m, double alpha, const ColorMatrix* filter) {
    if (t.text.empty() || t.size <= 0) return;
    double s = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    int px = static_cast<int>(std::lround(t.size * s));
    if (px < 2) return;
    int wrapPx = std::max(1, static_cast<int>(std::lround(t.width * s)));
    TextEntry& e = texts_[&t];
    e.lastFrame = frame_;
    // A new entry has px 0; a failed render keeps its key, so it is not retried every frame.
    if (e.px == 0 || e.text != t.text || e.font != t.font || e.px != px || e.wrapPx != wrapPx || e.align != t.align) {
      if (e.texture) SDL_DestroyTexture(e.texture);
      e = TextEntry{t.text, t.font, px, wrapPx, t.align, nullptr, 0, 0, frame_, ++textSerial_};
      TTF_Font* f = font(t.font, px);
      if (!f) return;
      TTF_SetFontWrappedAlign(f, t.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                 : t.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_LEFT);
      SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, t.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(wrapPx));
      if (!surf) return;
      e.texture = SDL_CreateTextureFromSurface(r_, surf);
      e.w = surf->w;
      e.h = surf->h;
      if (kCpuBlend && software_ && surf->format->format == SDL_PIXELFORMAT_ARGB8888)
        e.white.reset(surf, SDL_FreeSurface);
      else
        SDL_FreeSurface(surf);
      if (!e.texture) return;
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    if (!e.texture) return;
    double units = t.size / px;  // design units per text pixel
    double w = e.w * units, h = e.h * units;
    double x0 = t.align == TextAlign::Center ? (t.width - w) / 2 : t.align == TextAlign::Right ? t.width - w : 0;
    double r = (t.colour >> 16) & 0xff, g = (t.colour >> 8) & 0xff, b = t.colour & 0xff, a = 255;
    if (filter) {
      const float* k = filter->m.data();
      double in[4] = {r, g, b, a}, out[4];
      for (int row = 0; row < 4; ++row)
        out[row] = k[row * 5] * in[0] + k[row * 5 + 1] * in[1] + k[row * 5 + 2] * in[2] + k[row * 5 + 3] * in[3] +
                   k[row * 5 + 4];
      r = out[0], g = out[1], b = out[2], a = out[3];
    }
    if (offScreen(m, x0, 0, x0 + w, h)) return;
    SDL_Color c{toByte(r / 255), toByte(g / 255), toByte(b / 255), toByte(alpha * a / 255)};
    quad(e.texture, SDL_BLENDMODE_BLEND, m, x0, 0, x0 + w, h, c, e.serial);
    if (e.white && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 && drawSurface()) {
      // Upright text: its pixels at the drawn size in its colour, blended by the CPU (SDL's
      // stretched blit of text under the window's uneven scale is its slowest path).
      int dw = static_cast<int>(std::lround(m.a * w)), dh = static_cast<int>(std::lround(m.d * h));
      Uint32 colour = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
      bool ready = e.drawn && e.drawnW == dw && e.drawnH == dh && e.drawnColour == colour;
      bool held = (dw == e.w && dh == e.h) || (e.askedW == dw && e.askedH == dh && e.askedFrame + 1 >= frame_);
      e.askedW = dw, e.askedH = dh, e.askedFrame = frame_;
      if (!ready && held && dw > 0 && dh > 0 && static_cast<long>(dw) * dh <= kMaxTransformedPixels) {
        std::shared_ptr<SDL_Surface> out(SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888),
                                         SDL_FreeSurface);
        if (out) {
          resample(e.white.get(), Affine{static_cast<double>(dw) / e.w, 0, 0, static_cast<double>(dh) / e.h, 0, 0},
                   static_cast<Uint32*>(out->pixels), out->pitch, dw, dh);
          for (int y = 0; y < dh; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < dw; ++x) row[x] = (row[x] & 0xff000000u) | colour;
          }
          if (e.drawn) droppedText_.push_back(e.drawn);  // an item of this frame may show it still
          e.drawn = out;
          e.drawnW = dw, e.drawnH = dh, e.drawnColour = colour;
          ready = true;
        }
      }
      if (ready) {
        Item& it = items_.back();
        it.pixels = e.drawn.get();
        it.alpha = c.a;
        it.rect = SDL_Rect{static_cast<int>(std::floor(m.a * x0 + m.tx + 0.5)), static_cast<int>(std::floor(m.ty + 0.5)), dw, dh};
      }
    }
  }

  TTF_Font* font(const std::string& name, int px) {
    auto key = std::make_pair(name, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
      it->second.lastFrame = frame_;
      return it->second.font;
    }
    // Zooming text asks for a new size every frame; keep only the recently used ones.
    if (fonts_.size() >= kMaxFonts) {
      auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                     [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
      TTF_CloseFont(oldest->second.font);
      fonts_.erase(oldest);
    }
    std::string file = fontFile(name == "rounded-bold" ? "Andika-Bold.ttf" : "Andika-Regular.ttf");
    // SDL_ttf opens the file itself: it is first checked to be a regular file, so a pipe or a
    // folder there is an error line instead of a wait for ever.
    OpenedFile checked = openRegularFile(file);
    if (checked.fd >= 0) ::close(checked.fd);
    TTF_Font* f = checked.fd >= 0 ? TTF_OpenFont(file.c_str(), px) : nullptr;
    if (!f && !fontErrorLogged_) {
      eventLog().error("font " + file + " not opened: " + (checked.fd >= 0 ? TTF_GetError() : checked.problem));
      fontErrorLogged_ = true;
    }
    if (f) fonts_.emplace(key, OpenFont{f, frame_});
    return f;
  }

  // Called every 60 frames, so an unused texture goes 121 to 180 frames after its last use. This
  // also clears entries of text fields that no longer exist.
  void dropStaleTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (frame_ - it->second.lastFrame > kTextKeepFrames) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // True only when all four corners lie beyond the same edge. A rotated quad near a window corner
  // may be kept although nothing of it shows, but a visible one is never dropped.
  bool offScreen(const Affine& m, double x0, double y0, double x1, double y1) const {
    double xs[4], ys[4];
    m.apply(x0, y0, xs[0], ys[0]);
    m.apply(x1, y0, xs[1], ys[1]);
    m.apply(x1, y1, xs[2], ys[2]);
    m.apply(x0, y1, xs[3], ys[3]);
    return *std::max_element(xs, xs + 4) < 0 || *std::min_element(xs, xs + 4) > w_ ||
           *std::max_element(ys, ys + 4) < 0 || *std::min_element(ys, ys + 4) > h_;
  }

  // One textured quad of the frame, as two triangles.
  struct Item {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    SDL_Vertex v[4];
    SDL_Rect box;         // the pixels it may touch
    std::uint64_t key;    // what it draws where: equal keys draw equal pixels
    bool coversOutput;    // unblended and over the whole output
    SDL_Rect solid;       // the pixels it replaces whole (unblended and upright), or empty
    // Drawn by the CPU instead (the software renderer): one translucent colour over `rect` (tint),
    // or the pixels of `pixels` at `rect`'s corner with `alpha` (a one-to-one copy: blended, or
    // with `copy` copied as they are).
    Uint32 tint = 0;
    const SDL_Surface* pixels = nullptr;
    Uint8 alpha = 255;
    bool copy = false;
    bool premultiplied = false;  // `pixels` are premultiplied (a resampled raster)
    SDL_Rect rect{};
  };

  // Records one quad of the frame; the frame is submitted once the tree has been walked. An
  // upright quad drawn within a pixel of its texture's own size (texW x texH, 0 for any size)
  // is placed on whole pixels at exactly that size: a one-to-one copy (a plain blit on the
  // software renderer, texel for pixel on a GPU) instead of a resampled one, shifted by at most
  // half a pixel.
  void quad(SDL_Texture* tex, SDL_BlendMode blend, const Affine& m, double x0, double y0, double x1, double y1,
            SDL_Color c, std::uint64_t source, int texW = 0, int texH = 0) {
    Item it{tex, blend, {}, {}, 0, false, {}};
    const double corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
    bool snap = oneToOne(m, x0, y0, x1, y1, texW, texH);
    double left = std::floor(m.a * x0 + m.tx + 0.5), top = std::floor(m.d * y0 + m.ty + 0.5);
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    std::uint64_t key = source * 1099511628211ull ^ reinterpret_cast<std::uintptr_t>(tex);
    key = key * 1099511628211ull ^ (static_cast<std::uint64_t>(blend) << 32 | static_cast<std::uint64_t>(c.r) << 24 |
                                    static_cast<std::uint64_t>(c.g) << 16 | static_cast<std::uint64_t>(c.b) << 8 | c.a);
    for (int i = 0; i < 4; ++i) {
      double ox, oy;
      if (snap) {
        ox = left + corners[i][2] * texW;
        oy = top + corners[i][3] * texH;
      } else {
        m.apply(corners[i][0], corners[i][1], ox, oy);
      }
      it.v[i] = SDL_Vertex{SDL_FPoint{static_cast<float>(ox), static_cast<float>(oy)}, c,
                           SDL_FPoint{static_cast<float>(corners[i][2]), static_cast<float>(corners[i][3])}};
      std::uint32_t bits[2];
      std::memcpy(&bits[0], &it.v[i].position.x, 4);
      std::memcpy(&bits[1], &it.v[i].position.y, 4);
      key = (key * 1099511628211ull ^ bits[0]) * 1099511628211ull ^ bits[1];
      minX = std::min(minX, ox), maxX = std::max(maxX, ox), minY = std::min(minY, oy), maxY = std::max(maxY, oy);
    }
    it.key = key;
    // A pixel of margin: linear filtering reaches half a pixel past the corners.
    int bx0 = std::max(0, static_cast<int>(std::floor(minX)) - 1), by0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    int bx1 = std::min(w_, static_cast<int>(std::ceil(maxX)) + 1), by1 = std::min(h_, static_cast<int>(std::ceil(maxY)) + 1);
    it.box = SDL_Rect{bx0, by0, std::max(0, bx1 - bx0), std::max(0, by1 - by0)};
    it.coversOutput = blend == SDL_BLENDMODE_NONE && m.b == 0 && m.c == 0 && minX <= 0 && minY <= 0 && maxX >= w_ &&
                      maxY >= h_;
    if (blend == SDL_BLENDMODE_NONE && m.b == 0 && m.c == 0) {
      // A resampled edge pixel may be partly drawn: only a snapped copy's edges are whole.
      int inset = snap ? 0 : 1;
      int sx0 = static_cast<int>(std::ceil(minX)) + inset, sy0 = static_cast<int>(std::ceil(minY)) + inset;
      int sx1 = static_cast<int>(std::floor(maxX)) - inset, sy1 = static_cast<int>(std::floor(maxY)) - inset;
      if (sx1 > sx0 && sy1 > sy0) it.solid = SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0};
    }
    items_.push_back(it);
  }

  // Draws the frame's quads, all of them or (with `area`) those touching it, clipped to it. The
  // area is cleared to black first, unless the first quad is an unblended picture over the
  // whole output (a full-screen background), which overwrites every pixel anyway. SDL's software
  // renderer draws a quad that is an upright rectangle as a blit and any other as triangles, so
  // no draw makes a temporary surface.
  void submit(const SDL_Rect* area) {
    if (area) {
      SDL_RenderSetClipRect(r_, area);
      if (record_) record_->push_back(call(RecordedCall::ClipTo, *area));
    }
    if (items_.empty() || !items_.front().coversOutput) {
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      if (area)
        SDL_RenderFillRect(r_, area);
      else
        SDL_RenderClear(r_);
      if (record_) record_->push_back(call(area ? RecordedCall::Fill : RecordedCall::Clear, area ? *area : SDL_Rect{}));
    }
    // Unblended upright pictures hide whatever lies wholly under them (a closed curtain, a
    // background over another): those quads are not drawn.
    std::vector<std::size_t> occluders;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].solid.w > 0) occluders.push_back(i);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item& it = items_[i];
      SDL_Rect shown = it.box;
      if (area && !SDL_IntersectRect(area, &it.box, &shown)) continue;
      if (hidden(shown, i, occluders)) continue;
      if (it.tint || it.pixels) {
        if (SDL_Surface* surface = drawSurface()) {
          flush();
          SDL_RenderFlush(r_);
          SDL_Rect on = it.rect;
          if (area && !SDL_IntersectRect(area, &it.rect, &on)) continue;
          RecordedCall done = call(it.tint ? RecordedCall::Tint : it.copy ? RecordedCall::Put : RecordedCall::Blend, on);
          if (it.tint) {
            tintSurface(surface, on, it.tint);
            done.colour = it.tint;
          } else if (it.copy) {
            copySurface(surface, on, it.pixels, it.rect.x, it.rect.y);
            done.pixels = it.pixels;
            done.at = SDL_Point{it.rect.x, it.rect.y};
          } else {
            (it.premultiplied ? blendPremultiplied : blendSurface)(surface, on, it.pixels, it.rect.x, it.rect.y, it.alpha);
            done.premultiplied = it.premultiplied;
            done.pixels = it.pixels;
            done.at = SDL_Point{it.rect.x, it.rect.y};
            done.colour = it.alpha;
          }
          if (record_) record_->push_back(done);
          continue;
        }
      }
      // Consecutive quads of one texture and blend go to SDL in one call.
      if (it.texture != batchTex_ || it.blend != batchBlend_) {
        flush();
        batchTex_ = it.texture;
        batchBlend_ = it.blend;
      }
      int base = static_cast<int>(verts_.size());
      verts_.insert(verts_.end(), it.v, it.v + 4);
      for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    flush();
    if (area) {
      SDL_RenderSetClipRect(r_, nullptr);
      if (record_) record_->push_back(call(RecordedCall::Unclip));
    }
  }

  // The surface SDL's software renderer draws into (the headless target or the window's own), or
  // null where the frame is drawn by a GPU renderer.
  SDL_Surface* drawSurface() const {
    if (!software_ || canvas_) return nullptr;
    return target_ ? target_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
  }

  // True when an occluder after item `index` covers all of `shown`.
  bool hidden(const SDL_Rect& shown, std::size_t index, const std::vector<std::size_t>& occluders) const {
    for (auto j = std::upper_bound(occluders.begin(), occluders.end(), index); j != occluders.end(); ++j) {
      const SDL_Rect& s = items_[*j].solid;
      if (shown.x >= s.x && shown.y >= s.y && shown.x + shown.w <= s.x + s.w && shown.y + shown.h <= s.y + s.h) return true;
    }
    return false;
  }

  static RecordedCall call(RecordedCall::Kind kind, SDL_Rect rect = {}) {
    RecordedCall c;
    c.kind = kind;
    c.rect = rect;
    return c;
  }

  void flush() {
    if (!verts_.empty() && batchTex_) {
      SDL_SetTextureBlendMode(batchTex_, batchBlend_);
      SDL_RenderGeometry(r_, batchTex_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
      if (record_) record_->push_back({RecordedCall::Geometry, {}, batchTex_, batchBlend_, verts_, indices_});
    }
    verts_.clear();
    indices_.clear();
    batchTex_ = nullptr;
  }

  // Makes the canvas (again, at the output's size) current as the render target; false when it is
  // new (its pixels are to be drawn whole) or cannot be made (then the frame is drawn straight to
  // the screen, whole).
  bool useCanvas() {
    bool kept = canvasTexture_ && canvasW_ == w_ && canvasH_ == h_;
    if (!kept) {
      if (canvasTexture_) SDL_DestroyTexture(canvasTexture_);
      canvasTexture_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
      canvasW_ = w_, canvasH_ = h_;
      if (!canvasTexture_) {
        eventLog().error(std::string("no canvas texture, drawing whole frames: ") + SDL_GetError());
        canvas_ = false;
        changesOnly_ = false;
        return false;
      }
      SDL_SetTextureBlendMode(canvasTexture_, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(r_, canvasTexture_);
    if (record_) {
      RecordedCall target = call(RecordedCall::Target);
      target.texture = canvasTexture_;
      record_->push_back(target);
    }
    return kept;
  }

  static bool sameQuads(const std::vector<Item>& before, const std::vector<Item>& now) {
    return before.size() == now.size() &&
           std::equal(before.begin(), before.end(), now.begin(), [](const Item& a, const Item& b) { return a.key == b.key; });
  }

  // The areas where frame `now` differs from frame `before`: the old and new boxes of every quad
  // that changed, came or went, merged. False when the whole output is better drawn again (the
  // order of the quads both frames have changed, or most of the output changed).
  bool changedAreas(const std::vector<Item>& before, const std::vector<Item>& now, std::vector<SDL_Rect>& out) const {
    std::vector<SDL_Rect> boxes;
    if (before.size() == now.size()) {
      for (std::size_t i = 0; i < now.size(); ++i)
        if (before[i].key != now[i].key) {
          boxes.push_back(before[i].box);
          boxes.push_back(now[i].box);
        }
    } else {
      std::unordered_map<std::uint64_t, int> had, has;
      for (const Item& it : before) ++had[it.key];
      for (const Item& it : now) ++has[it.key];
      std::vector<std::uint64_t> keptBefore, keptNow;
      for (const Item& it : before) {
        if (has.count(it.key))
          keptBefore.push_back(it.key);
        else
          boxes.push_back(it.box);
      }
      for (const Item& it : now) {
        if (had.count(it.key))
          keptNow.push_back(it.key);
        else
          boxes.push_back(it.box);
      }
      if (keptBefore != keptNow) return false;
    }
    std::erase_if(boxes, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    // Merge boxes that overlap or lie so close that one rectangle costs about the same.
    auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
        for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
          SDL_Rect u;
          SDL_UnionRect(&boxes[i], &boxes[j], &u);
          if (area(u) <= area(boxes[i]) + area(boxes[j]) + 64 * 64) {
            boxes[i] = u;
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
          }
        }
    }
    long total = 0;
    for (const SDL_Rect& r : boxes) total += area(r);
    if (total * 2 > static_cast<long>(w_) * h_) return false;
    out = std::move(boxes);
    return true;
  }

  SDL_Window* window_;
  SDL_Renderer* r_;
  SDL_Surface* target_;
  bool software_ = false;
  // Software drawing into a window redraws only what changed since the last frame.
  bool changesOnly_ = false;
  bool redrawAll_ = true;  // the next frame draws everything (first frame, resize, exposure)
  bool presentDue_ = true;  // the last frame drew something to present
  bool canvas_ = false;     // frames are drawn into canvasTexture_, then copied to the screen
  SDL_Texture* canvasTexture_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  std::vector<Item> items_, drawn_;  // this frame's quads, and the last submitted frame's
  std::vector<const SymbolHandle*> waiting_;  // this frame's pictures whose rasters are pending
  std::vector<SDL_Rect> damage_;     // the areas the last frame drew
  std::uint64_t textSerial_ = 0;
  int maxTexture_ = 0;  // the renderer's largest texture side (0: no limit)
  int w_ = 0, h_ = 0;
  double sx_ = 1, sy_ = 1;
  PixelScale base_{1.0};  // the art's raster scale: the output's pixels per design unit on each axis
  bool resizePending_ = false;
  Uint32 resizedAt_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  SDL_Texture* batchTex_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  std::unordered_map<const TextField*, TextEntry> texts_;
  struct OpenFont {
    TTF_Font* font;
    std::uint64_t lastFrame;
  };
  std::map<std::pair<std::string, int>, OpenFont> fonts_;
  bool fontErrorLogged_ = false;
  std::unordered_set<std::string> missingLogged_;
  std::optional<IdleHint::Pulse> hint_;  // what pulses in this frame
  // A resampled raster is found by all of what it shows, compared whole: a hash alone told
  // apart too little (mirror-image turns of one picture could share one).
  struct TransformedKey {
    const SymbolHandle* handle;
    const SDL_Surface* raster;
    std::int64_t a, b, c, d;  // the linear part, in ten-thousandths
    bool operator==(const TransformedKey&) const = default;
  };
  struct TransformedKeyHash {
    std::size_t operator()(const TransformedKey& k) const {
      std::uint64_t h = 0;
      const std::uint64_t parts[] = {static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(k.handle)),
                                     static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(k.raster)),
                                     static_cast<std::uint64_t>(k.a), static_cast<std::uint64_t>(k.b),
                                     static_cast<std::uint64_t>(k.c), static_cast<std::uint64_t>(k.d)};
      for (std::uint64_t v : parts) {
        h = (h ^ v) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 31;
      }
      return static_cast<std::size_t>(h);
    }
  };
  struct Transformed {
    std::string symbol;                   // whose raster it was resampled from
    const SymbolHandle* handle = nullptr;  // that symbol's entry in the store then
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;  // its pixels instead, where the CPU blends them
    int w = 0, h = 0, x0 = 0, y0 = 0;  // its size, and its corner from the picture's place
    std::uint64_t lastFrame = 0, seen = 0;
    std::uint64_t serial = 0;  // tells this resampling from earlier ones (the quads' comparison)
  };
  std::unordered_map<TransformedKey, Transformed, TransformedKeyHash> transformed_;  // resampled rasters
  std::uint64_t transformedSerial_ = 0;
  std::unordered_map<const void*, std::pair<std::uint64_t, Uint32>> uniform_;  // see uniformColour (texture or raster)
  std::uint64_t unloadsSeen_ = 0;
  std::vector<SDL_Texture*> dropped_;  // let go of during a frame, destroyed after it
  std::vector<SDL_Surface*> droppedSurfaces_;
  struct Pixels {
    std::unique_ptr<Uint32[]> data;
    std::size_t size = 0;
  };
  std::vector<Pixels> spare_;  // see resampleSurface
  std::vector<std::shared_ptr<SDL_Surface>> droppedText_;
  std::vector<RecordedCall>* record_ = nullptr;  // where each frame's calls go (benchmarks)
};

}  // namespace

std::unique_ptr<Renderer> makeHeadlessRenderer(int width, int height, bool changesOnly, bool canvas) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  if (!target) {
    eventLog().error(std::string("headless surface not created: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  if (!r) {
    eventLog().error(std::string("headless renderer not created: ") + SDL_GetError());
    SDL_FreeSurface(target);
    return nullptr;
  }
  return std::make_unique<SdlRenderer>(nullptr, r, target, changesOnly, canvas);
}

namespace {

// True when the renderer draws through an OpenGL whose rasterizer is itself software (Mesa's
// llvmpipe or softpipe: a virtual machine, a remote or virtual display). There every frame's
// copy of the canvas and every swap is CPU work over the whole window, while SDL's software
// renderer sends only the changed areas of the window's own memory.
bool onSoftwareGl(SDL_Renderer* r) {
#ifdef __EMSCRIPTEN__
  (void)r;
  return false;  // the browser's WebGL is the page's own business
#else
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  if (!name) return false;
  std::string gl(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
#endif
}

}  // namespace

std::unique_ptr<Renderer> makeWindowRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A software renderer (the fallback, or the one SDL_RENDER_DRIVER names) draws into the
  // window's own surface (shared memory on X11), not into a texture that a GL driver, likely a
  // software one itself where the software renderer is used, would copy again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // On an OpenGL drawn by the CPU the software renderer is cheaper at everything (unless a renderer
  // was asked for by name, SDL_RENDER_DRIVER).
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (r && !(asked && *asked) && onSoftwareGl(r)) {
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    eventLog().error(std::string("window renderer not created: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlRenderer>(window, r, nullptr);
}

ShotSummary summarizeRgb(const std::uint8_t* pixels, int width, int height, int pitch) {
  ShotSummary out;
  std::unordered_set<std::uint32_t> seen;
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the rows
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < width * 3; ++x) hash = (hash ^ row[x]) * 1099511628211ull;
    if (static_cast<int>(seen.size()) >= ShotSummary::kShotColourCap) continue;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + 3 * x;
      seen.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
    }
  }
  out.colours = std::min<int>(static_cast<int>(seen.size()), ShotSummary::kShotColourCap);
  out.hash = hash;
  return out;
}

}  // namespace platform
