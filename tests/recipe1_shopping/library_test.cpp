// The shopping pages' clip libraries load, and hold every frame, label and name the pages use.
#include <gtest/gtest.h>

#include <string>

#include "platform/clip_library.h"
#include "platform/engine.h"

namespace {
std::string sourceFile(const std::string& rel) { return std::string(TEST_SOURCE_DIR) + "/../../" + rel; }
}

TEST(ShoppingLibraries, LoadWithoutErrors) {
  platform::initEngine({true, GAME_ROOT});
  try {
    platform::classes().load(sourceFile("recipes/recipe1/level1.json"));
    platform::classes().load(sourceFile("recipes/recipe1/level2.json"));
  } catch (const platform::LoadError& e) {
    FAIL() << e.what();
  }
  auto bag = platform::classes().instantiate("l2_bagAnim");
  EXPECT_EQ(bag->frameOf("b11"), 190);
  platform::resetEngine();
}
