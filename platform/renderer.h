#pragma once
// Draws the display tree. The window renderer stretches the 1024 x 600 design area to the
// window on both axes; the headless renderer draws the same way into an off-screen surface
// and writes PNG screenshots.
#include <cstdint>
#include <memory>
#include <string>

#include "display.h"

#include <vector>

#include <SDL2/SDL_render.h>

struct SDL_Window;

namespace platform {

// What a screenshot showed: how many colours (counted up to kShotColourCap) and a hash of its
// pixels, so that a check can tell a blank picture, or one that did not change, from a real one.
struct ShotSummary {
  static constexpr int kShotColourCap = 256;
  int colours = 0;
  std::uint64_t hash = 0;
};

// One call a frame made to SDL's renderer, recorded so a benchmark can replay exactly the
// engine's calls (same textures, vertices, blend modes, clips and clears).
struct RecordedCall {
  // Target: the render target becomes `texture` (null: the screen); Copy: `texture` is copied
  // over the whole output, unblended; Tint: `colour` blended over `rect` of the software
  // renderer's surface by tintSurface, Blend: `pixels` at `at` blended there by blendSurface
  // (blendPremultiplied if `premultiplied`) within `rect` with alpha `colour`, Put: `pixels` at
  // `at` copied there by copySurface within `rect` (each after the calls before it have been
  // flushed).
  enum Kind { ClipTo, Unclip, Clear, Fill, Geometry, Target, Copy, Tint, Blend, Put } kind = Geometry;
  SDL_Rect rect{};  // ClipTo, Fill, Tint and Blend
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  Uint32 colour = 0;  // Tint: ARGB8888, straight alpha; Blend: the alpha (0..255)
  const SDL_Surface* pixels = nullptr;
  bool premultiplied = false;  // Blend: by blendPremultiplied
  SDL_Point at{};
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(DisplayObject& root) = 0;  // one frame
  virtual void present() = 0;
  // The next frame draws the whole output, not only what changed (the window was uncovered).
  virtual void redrawAll() {}
  // How many resampled rasters (turned or resized pictures) it keeps between frames.
  virtual std::size_t resampledRasters() const { return 0; }
  // Writes the last rendered frame as PNG; false (and an error line) on failure.
  virtual bool screenshot(const std::string& pngPath) = 0;
  const ShotSummary& lastShot() const { return lastShot_; }
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The SDL renderer it draws with, and (with a list, until called with null) the calls each
  // frame makes to it, the list cleared at each frame's start.
  virtual SDL_Renderer* sdlRenderer() const = 0;
  // The surface a software renderer draws into, null for a GPU renderer.
  virtual SDL_Surface* softwareSurface() const { return nullptr; }
  virtual void recordCalls(std::vector<RecordedCall>* into) = 0;

 protected:
  ShotSummary lastShot_;
};

// Blends `colour` (ARGB8888, straight alpha) over `area` of an ARGB8888 surface, as a blended
// picture of that one colour draws: what the software renderer does for a dimming layer.
void tintSurface(SDL_Surface* surface, const SDL_Rect& area, Uint32 colour);
// Blends the ARGB8888 pixels of `src` (straight alpha) with their top left corner at (x, y) over
// `dst`, within `clip`, their alpha times `alpha` / 255, as SDL blends a texture's pixels.
void blendSurface(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int x, int y, Uint8 alpha);
// The same for pixels premultiplied by their alpha (the CPU's resampled pictures).
void blendPremultiplied(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int x, int y, Uint8 alpha);
// Copies the ARGB8888 pixels of `src` with their top left corner at (x, y) into `dst`, within
// `clip`, as they are: what SDL's unblended blit of an opaque picture does.
void copySurface(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Surface* src, int x, int y);

// The summary of an RGB24 picture.
ShotSummary summarizeRgb(const std::uint8_t* pixels, int width, int height, int pitch);

// Off-screen renderer at the given pixel size (the design area is stretched to it). With
// `changesOnly` it redraws only the areas that changed since its last frame, as a software
// window renderer does; with `canvas` as well, into a canvas texture then copied to its output,
// as a GPU window renderer does.
std::unique_ptr<Renderer> makeHeadlessRenderer(int width = 1024, int height = 600, bool changesOnly = false,
                                               bool canvas = false);
// Renderer for a window; re-rasterizes art when the window's size changes.
std::unique_ptr<Renderer> makeWindowRenderer(SDL_Window* window);

}  // namespace platform
