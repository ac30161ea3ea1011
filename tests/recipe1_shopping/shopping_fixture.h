/*
 * Boots a fresh recipe module for each test and lets the test open a page, act with the pointer
 * and read back what the host was told. The harness owns host, kit and module, so the accessors
 * work only between SetUp and TearDown. Effects, voices and other calls are filtered views of one
 * host log, which listen() empties, so call it just before the action to be judged.
 */
#pragma once
// Recipe 1 loaded headless under the recording stand-in for the shell (tests/harness), driven by
// pointer actions through the test kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/stage.h"
#include "tests/harness/module_harness.h"

class ShoppingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_ = std::make_unique<harness::ModuleHarness>();
    harness_->load("recipe1");
    // A fatal failure here makes gtest skip the test body.
    ASSERT_EQ(label(), "selectPage");
  }
  void TearDown() override { harness_.reset(); }

  module::RecipeModule& recipe() const { return harness_->module(); }
  std::string label() const { return recipe().currentLabel(); }
  harness::FakeHost& host() const { return harness_->host(); }
  platform::TestKit& kit() const { return harness_->kit(); }
  platform::Clip& clip(const std::string& path) const { return kit().clip(path); }
  int frame(const std::string& path) const { return clip(path).currentFrame(); }
  int carried() const { return frame("dragMc"); }
  bool pointerShown() const { return platform::stage().systemPointerVisible(); }

  // From the task select page to the pantry, past its opening bubble.
  void openPantry(bool pastOpening = true) {
    kit().tap("cakeSelect1");
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(label(), "level1");
    kit().frames(1);
    if (pastOpening) kit().wait(3800);
  }
  void openSupermarket() {
    // Jumps straight to the label, without playing the pantry first.
    recipe().stopAt("level2");
    ASSERT_EQ(label(), "level2");
    kit().frames(1);
  }

  // Effects and voices heard from now on.
  void listen() { host().clear(); }
  std::vector<std::string> heardAs(const std::string& prefix) const {
    std::vector<std::string> out;
    // The prefix includes its space, so "playsound btn" gives "btn".
    for (auto& c : host().starting(prefix)) out.push_back(c.substr(prefix.size()));
    return out;
  }
  std::vector<std::string> effects() const { return heardAs("playsound "); }
  std::vector<std::string> voices() const { return heardAs("voice "); }
  int heard(const std::string& id) const { return host().count("playsound " + id); }
  std::vector<std::string> hostCalls() const {
    std::vector<std::string> out;
    for (auto& c : host().calls)
      if (c.rfind("playsound ", 0) != 0 && c.rfind("voice ", 0) != 0) out.push_back(c);
    return out;
  }

  std::unique_ptr<harness::ModuleHarness> harness_;
};
