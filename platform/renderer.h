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
  // over the whole output, unblended.
  enum Kind { ClipTo, Unclip, Clear, Fill, Geometry, Target, Copy } kind = Geometry;
  SDL_Rect rect{};  // ClipTo and Fill
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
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
  virtual void recordCalls(std::vector<RecordedCall>* into) = 0;

 protected:
  ShotSummary lastShot_;
};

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
