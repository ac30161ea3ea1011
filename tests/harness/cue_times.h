#pragma once
// Cue lines with their game times, for the pages' timing tests: what the fake shell heard since a
// mark, and the times a page's clips and delayed steps should give them, computed from frame
// numbers and delays at the modules' frame rate.
//
//   harness::CueLog heard(h.host());                       // from now on
//   ... play ...
//   harness::expectCues(heard.cues({"playsound btns"}), {{"playsound gift", t + 1300}, ...});
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "module_harness.h"

namespace harness {

constexpr double kFrameMs = 1000.0 / platform::Clock::kDesignFrameRate;

// Display ticks come every kFrameMs from game time 0. A clip sent to frame `start` at t0 shows it
// at once; each later frame comes with one further tick.
inline double firstTickAfter(double t0) { return (std::floor(t0 / kFrameMs + 1e-6) + 1) * kFrameMs; }
inline double frameTime(double t0, int start, int frame) {
  return frame == start ? t0 : firstTickAfter(t0) + (frame - start - 1) * kFrameMs;
}

struct TimedCue {
  std::string call;  // "playsound beep", "voice thankyou"
  double at;         // game ms
};

inline std::ostream& operator<<(std::ostream& os, const TimedCue& c) { return os << c.at << " " << c.call; }

// The sound and voice calls the fake shell records from construction on.
class CueLog {
 public:
  explicit CueLog(const FakeHost& host) : host_(host), mark_(host.calls.size()) {}
  // In order, leaving out calls that start with any of `skip` ("playsound btns": the hover cue).
  std::vector<TimedCue> cues(std::initializer_list<const char*> skip = {}) const {
    std::vector<TimedCue> out;
    for (std::size_t k = mark_; k < host_.calls.size(); ++k) {
      const std::string& c = host_.calls[k];
      if (c.rfind("playsound ", 0) != 0 && c.rfind("voice ", 0) != 0) continue;
      bool left = false;
      for (const char* s : skip) left |= c.rfind(s, 0) == 0;
      if (!left) out.push_back({c, host_.times[k]});
    }
    return out;
  }

 private:
  const FakeHost& host_;
  std::size_t mark_;
};

// The same calls in the same order, each within a millisecond of its time.
inline void expectCues(const std::vector<TimedCue>& heard, const std::vector<TimedCue>& want) {
  std::size_t n = std::min(heard.size(), want.size());
  for (std::size_t k = 0; k < n; ++k) {
    EXPECT_EQ(heard[k].call, want[k].call) << "cue " << k << ": heard " << heard[k] << ", wanted " << want[k];
    EXPECT_NEAR(heard[k].at, want[k].at, 1.0) << "cue " << k << " " << want[k].call;
    if (heard[k].call != want[k].call) break;  // the rest would only repeat the shift
  }
  EXPECT_EQ(heard.size(), want.size()) << "cues heard " << heard.size() << ", wanted " << want.size();
  if (heard.size() != want.size())
    for (std::size_t k = n; k < std::max(heard.size(), want.size()); ++k)
      ADD_FAILURE() << (k < heard.size() ? "extra: " : "missing: ") << (k < heard.size() ? heard[k] : want[k]);
}

}  // namespace harness
