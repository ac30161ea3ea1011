// An SVG symbol as a load decodes it: the rules, then the rasterizer and the hit mask at scale 1.
// A LoadError is a refusal; anything else going wrong is a finding. Pictures larger than 1024 x
// 1024 units are only checked, not rasterized, so that each run stays quick.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "platform/load_error.h"
#include "platform/symbols.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetError("none yet");  // SDL keeps its error text in a buffer made at the first error, once
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    platform::DecodedSymbol d = platform::parseSymbolText("fuzz", "fuzz.svg", std::move(text));
    if (d.info.viewBox.w * d.info.viewBox.h > 1024.0 * 1024.0) return 0;
    platform::rasterizeSymbol(d, 1.0, false);
  } catch (const platform::LoadError&) {
  }
  return 0;
}
