// The art rules over any text: a result, never a crash, a hang or a sanitizer report. A text the
// rules accept has a positive viewBox.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/svg_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  svglint::Result r = svglint::lint(text);
  if (r.ok() && !(r.hasViewBox && r.viewBox[2] > 0 && r.viewBox[3] > 0)) std::abort();
  for (const auto& issue : r.issues) (void)svglint::describe("x.svg", issue);
  return 0;
}
