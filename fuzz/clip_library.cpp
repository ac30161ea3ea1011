// A clip library (the shell's and each page's JSON): parsed, or refused with a LoadError naming
// the file. Any other exception, a crash or a sanitizer report is a finding.
#include <cstdint>
#include <string>

#include "platform/clip_library.h"
#include "platform/load_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto lib = platform::ClassRegistry::parseText(text, "/fuzz/recipe/page.json");
    for (auto& [name, cls] : lib->classes) {
      // What the timeline does with a parsed class: every layer's values at every frame.
      for (auto& layer : cls->layers)
        for (int f = layer.first; f <= layer.last && f - layer.first < 64; ++f) {
          double x, y, sx, sy, r, a;
          layer.valuesAt(f, x, y, sx, sy, r, a);
        }
    }
  } catch (const platform::LoadError&) {
  }
  return 0;
}
