// Where the engine looks for the game's data and for the recipe modules' libraries.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"

namespace {

// A module library's data folder: the same folder under the data root when the library lies
// under the module root (an installed game), else the library's own folder.
TEST(GameRoots, ModuleDataFolder) {
  struct Case {
    const char* gameRoot;
    const char* moduleRoot;
    const char* library;
    const char* dataFolder;
  } cases[] = {
      {"/p/share/cupcake", "/p/lib/cupcake", "/p/lib/cupcake/recipes/recipe1/recipe1.so",
       "/p/share/cupcake/recipes/recipe1"},
      {"/p/share/cupcake", "/p/lib/cupcake/", "/p/lib/cupcake/./recipes/recipe2/recipe2.so",
       "/p/share/cupcake/recipes/recipe2"},
      {"/p/share/cupcake", "/p/lib/cupcake", "/elsewhere/fixture/fixture.so", "/elsewhere/fixture"},
      {"/p/share/cupcake", "/p/lib/cupcake", "/p/lib/cupcake-old/recipes/r/r.so", "/p/lib/cupcake-old/recipes/r"},
      {"/build", "", "/build/recipes/recipe1/recipe1.so", "/build/recipes/recipe1"},
  };
  for (const auto& c : cases) {
    platform::initEngine({true, c.gameRoot, c.moduleRoot});
    EXPECT_EQ(platform::moduleDataFolder(c.library), c.dataFolder) << c.library;
  }
  platform::initEngine({true, GAME_ROOT});
}

TEST(GameRoots, ModulesDefaultToTheDataRoot) {
  platform::initEngine({true, "/g"});
  EXPECT_EQ(platform::modulePath("recipes/recipe1/recipe1.so"), "/g/recipes/recipe1/recipe1.so");
  platform::initEngine({true, "/g", "/m"});
  EXPECT_EQ(platform::modulePath("recipes/recipe1/recipe1.so"), "/m/recipes/recipe1/recipe1.so");
  EXPECT_EQ(platform::gamePath("assets/shell.json"), "/g/assets/shell.json");
  platform::initEngine({true, GAME_ROOT});
}

}  // namespace
