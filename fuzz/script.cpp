// The runner's script parser: each line's words, and each word read as each command's numbers
// are read. A number is accepted only finite, inside its range and whole where asked; anything
// else is a ScriptError with the number status. A crash or a sanitizer report is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "shell/script_runner.h"

namespace {

struct Range {
  double lo, hi;
  bool whole;
};
// wait / until limits, `at` coordinates, the monkey's seed and event count.
constexpr Range kRanges[] = {{0, 86400000, false}, {0, 10000, false}, {0, 9007199254740992.0, true}, {0, 10000000, true}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(in, line);) {
    for (const std::string& word : shell::scriptTokens(line)) {
      if (word.empty() || word.find('#') != std::string::npos) std::abort();
      for (const Range& r : kRanges) {
        try {
          double v = shell::scriptNumber(word, r.lo, r.hi, r.whole);
          if (!std::isfinite(v) || v < r.lo || v > r.hi || (r.whole && v != std::floor(v))) std::abort();
          if (r.whole) (void)static_cast<std::uint64_t>(v);  // what the monkey command does with it
        } catch (const shell::ScriptError& e) {
          if (e.status != shell::kScriptNumberStatus) std::abort();
        }
      }
    }
  }
  return 0;
}
