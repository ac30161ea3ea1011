#pragma once
// Recipe 1 loaded headless under the recording stand-in for the shell (the page fixture of
// tests/harness), driven by pointer actions through the test kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/stage.h"
#include "tests/harness/page_fixture.h"

class ShoppingTest : public harness::PageTest {
 protected:
  void SetUp() override {
    load("recipe1");
    ASSERT_EQ(label(), "selectPage");
  }

  std::string label() const { return recipe().currentLabel(); }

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
};
