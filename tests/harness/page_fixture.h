#pragma once
// The fixture of page tests: a recipe module loaded under the recording shell (module_harness.h),
// a page entered as its task button would, the effects and voices heard since a mark, and the
// times at which they were heard, to check a play's cues against times computed from frame
// numbers and delays.
//
//   class CheckoutTest : public harness::PageTest {};
//   TEST_F(CheckoutTest, ...) {
//     load("recipe2");
//     enter("purpage1");                        // listens from the entry on
//     kit().wait(700);
//     EXPECT_EQ(effects(), (std::vector<std::string>{"effect2"}));
//     double t0 = heardAt("btn");               // when a cue was first heard since the mark
//     EXPECT_DOUBLE_EQ(heardAt("beep"), frameTime(t0, 2));
//   }
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "module/recipe_module.h"
#include "platform/clock.h"
#include "platform/stage.h"
#include "tests/harness/module_harness.h"

namespace harness {

class PageTest : public ::testing::Test {
 protected:
  void TearDown() override { harness_.reset(); }

  // Loads the recipe (at its task select page) in a fresh engine; a second load restarts all.
  module::RecipeModule& load(const std::string& recipe) {
    harness_.reset();
    harness_ = std::make_unique<ModuleHarness>();
    return harness_->load(recipe);
  }
  // Shows the page with the label, as its task button does, and listens from there on.
  void enter(const std::string& label) {
    listen();
    recipe().stopAt(label);
    ASSERT_EQ(recipe().currentLabel(), label);
  }

  ModuleHarness& harness() const { return *harness_; }
  module::RecipeModule& recipe() const { return harness_->module(); }
  FakeHost& host() const { return harness_->host(); }
  platform::TestKit& kit() const { return harness_->kit(); }
  platform::Clip& clip(const std::string& path) const { return kit().clip(path); }
  int frame(const std::string& path) const { return clip(path).currentFrame(); }
  int carried() const { return recipe().carried(); }
  bool pointerShown() const { return platform::stage().systemPointerVisible(); }
  double now() const { return platform::clock().runningTime(); }

  // What is heard from now on.
  void listen() { mark_ = host().calls.size(); }
  // Effect ids ("playsound "), voice ids ("voice ") or other host calls since the mark, in order.
  std::vector<std::string> effects() const { return since("playsound "); }
  std::vector<std::string> voices() const { return since("voice "); }
  int heard(const std::string& effectId) const {
    int n = 0;
    for (auto& e : effects()) n += e == effectId;
    return n;
  }
  // The time of the n-th (1-based) play of an effect since the mark; NaN when not heard.
  double heardAt(const std::string& effectId, int n = 1) const {
    const std::string call = "playsound " + effectId;
    for (std::size_t k = mark_; k < host().calls.size(); ++k)
      if (host().calls[k] == call && --n == 0) return host().times[k];
    return std::nan("");
  }
  // The times of every play of an effect since the mark.
  std::vector<double> heardTimes(const std::string& effectId) const {
    std::vector<double> out;
    const std::string call = "playsound " + effectId;
    for (std::size_t k = mark_; k < host().calls.size(); ++k)
      if (host().calls[k] == call) out.push_back(host().times[k]);
    return out;
  }

  // When frame f of a clip started (shown on frame 1) at t0 shows: frame 1 at t0, frame 2 at the
  // first frame tick after t0, then one tick (1000/24 ms) per frame.
  static double frameTime(double t0, int f) {
    if (f <= 1) return t0;
    const double tick = 1000.0 / platform::Clock::kDesignFrameRate;
    const double firstTick = (std::floor(t0 / tick + 1e-6) + 1) * tick;
    return firstTick + (f - 2) * tick;
  }
  // When a step delayed by ms from t0 runs: timers run on the running time, not on ticks.
  static double after(double t0, double ms) { return t0 + ms; }

 private:
  std::vector<std::string> since(const std::string& prefix) const {
    std::vector<std::string> out;
    for (std::size_t k = mark_; k < host().calls.size(); ++k)
      if (host().calls[k].rfind(prefix, 0) == 0) out.push_back(host().calls[k].substr(prefix.size()));
    return out;
  }
  std::unique_ptr<ModuleHarness> harness_;
  std::size_t mark_ = 0;
};

}  // namespace harness
