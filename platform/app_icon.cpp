/*
 * Decodes the SVG twice, first for its viewBox and then at the scale that fits the square, and
 * copies the result onto a transparent surface.
 */
#include "app_icon.h"

#include <SDL.h>

#include <algorithm>

#include "clip_library.h"
#include "symbols.h"

namespace platform {

const char* const kAppIconArt = "assets/art/app_icon.svg";

std::shared_ptr<SDL_Surface> renderIcon(const std::string& svgFile, int size) {
  DecodedSymbol probe = decodeSymbol("app_icon", svgFile);
  double side = std::max(probe.info.viewBox.w, probe.info.viewBox.h);
  // The longer side sets the scale: a 200 x 100 viewBox at size 64 gives 0.32.
  DecodedSymbol art = decodeSymbol("app_icon", svgFile, size / side);
  std::shared_ptr<SDL_Surface> icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32),
                                    SDL_FreeSurface);
  if (!icon || !art.raster) throw LoadError(svgFile + ": the icon could not be drawn (" + SDL_GetError() + ")");
  SDL_FillRect(icon.get(), nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));
  // Copies pixels with their alpha; blending onto the cleared square would multiply the colours by
  // alpha and darken soft edges.
  SDL_SetSurfaceBlendMode(art.raster.get(), SDL_BLENDMODE_NONE);
  SDL_Rect at{(size - art.raster->w) / 2, (size - art.raster->h) / 2, art.raster->w, art.raster->h};
  SDL_BlitSurface(art.raster.get(), nullptr, icon.get(), &at);
  return icon;
}

}  // namespace platform
