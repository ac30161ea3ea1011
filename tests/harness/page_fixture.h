#pragma once
// The fixture of page tests: a recipe module loaded under the recording shell (module_harness.h),
// a page entered as its task button would, the effects and voices heard since listen() and the
// times at which they were heard (to check a play's cues against times computed from frame
// numbers and delays), and pointer actions as a player makes them.
//
//   class CheckoutTest : public harness::PageTest {};
//   TEST_F(CheckoutTest, ...) {
//     load("recipe2");
//     enter("purpage1");                        // listens from the entry on
//     kit().wait(700);
//     EXPECT_EQ(effects(), (std::vector<std::string>{"effect2"}));
//     double t0 = heardAt("btn");               // when a cue was first heard since listen()
//     EXPECT_NEAR(heardAt("beep"), harness::frameTime(t0, 1, 2), 1);  // cue_times.h
//   }
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/recipe_module.h"
#include "platform/clock.h"
#include "platform/stage.h"
#include "tests/harness/cue_times.h"
#include "tests/harness/module_harness.h"

namespace harness {

class PageTest : public ::testing::Test {
 protected:
  void TearDown() override { harness_.reset(); }

  // Loads the recipe (at its task select page) in a fresh engine; a second load restarts all.
  // withRenderer: the test kit draws, for screenshots.
  module::RecipeModule& load(const std::string& recipe, bool withRenderer = false) {
    harness_.reset();
    harness_ = std::make_unique<ModuleHarness>(withRenderer);
    return harness_->load(recipe);
  }
  bool loaded() const { return harness_ && harness_->loaded(); }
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

  // What is heard from now on: the host's record starts afresh.
  void listen() { host().clear(); }
  // Effect ids ("playsound "), voice ids ("voice ") and the other host calls since then, in order.
  std::vector<std::string> effects() const { return heardAs("playsound "); }
  std::vector<std::string> voices() const { return heardAs("voice "); }
  std::vector<std::string> hostCalls() const {
    std::vector<std::string> out;
    for (auto& c : host().calls)
      if (c.rfind("playsound ", 0) != 0 && c.rfind("voice ", 0) != 0) out.push_back(c);
    return out;
  }
  std::vector<std::string> heardAs(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& c : host().starting(prefix)) out.push_back(c.substr(prefix.size()));
    return out;
  }
  int heard(const std::string& effectId) const { return host().count("playsound " + effectId); }
  // The time of the n-th (1-based) play of an effect; NaN when not heard.
  double heardAt(const std::string& effectId, int n = 1) const {
    const std::string call = "playsound " + effectId;
    for (std::size_t k = 0; k < host().calls.size(); ++k)
      if (host().calls[k] == call && --n == 0) return host().times[k];
    return std::nan("");
  }
  // The times of every play of an effect.
  std::vector<double> heardTimes(const std::string& effectId) const {
    std::vector<double> out;
    const std::string call = "playsound " + effectId;
    for (std::size_t k = 0; k < host().calls.size(); ++k)
      if (host().calls[k] == call) out.push_back(host().times[k]);
    return out;
  }

  // Pointer actions as a player makes them. Presses on things the player picks or taps go
  // through the kit (which checks they are hit); moves and releases go to the centre of an
  // element's drawn bounds, whatever lies on top.
  void centre(const std::string& path, double& x, double& y) const {
    auto b = kit().need(path).stageBounds();
    if (!b) throw std::runtime_error("'" + path + "' draws nothing");
    x = b->cx();
    y = b->cy();
  }
  // Moves from where the pointer is to (x, y) in a few steps.
  void moveTo(double x, double y, int steps = 6) const {
    double x0 = platform::stage().pointerX(), y0 = platform::stage().pointerY();
    for (int s = 1; s <= steps; ++s) kit().moveAt(x0 + (x - x0) * s / steps, y0 + (y - y0) * s / steps);
  }
  void moveOver(const std::string& path, int steps = 6) const {
    double x, y;
    centre(path, x, y);
    moveTo(x, y, steps);
  }
  void release() const { kit().upAt(platform::stage().pointerX(), platform::stage().pointerY()); }
  void pressAt(const std::string& path) const {
    double x, y;
    centre(path, x, y);
    kit().downAt(x, y);
  }
  // Picks an item and lets it go over a target.
  void dragTo(const std::string& from, const std::string& to) const {
    kit().down(from);
    moveOver(to);
    release();
  }

 private:
  std::unique_ptr<ModuleHarness> harness_;
};

}  // namespace harness
