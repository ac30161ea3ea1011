// Gallery shots of the module frame: each recipe's task select page with its tasks open, locked
// and done, and its final page once the star burst has come to rest. Written to build/gallery/.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/recipes.h"
#include "tests/harness/module_harness.h"

TEST(ModuleGallery, TaskSelectAndFinalPages) {
  std::filesystem::path dir = std::filesystem::path(GAME_ROOT) / "gallery";
  std::filesystem::create_directories(dir);
  for (const platform::RecipeEntry& recipe : platform::recipes()) {
    const std::string& name = recipe.module;
    harness::ModuleHarness h(true);
    platform::stage().pointerMove(1020, 40);  // out of the way of every button
    auto shot = [&](const std::string& what) {
      EXPECT_EQ(h.kit().galleryShot((dir / (name + "_" + what + ".png")).string()), "");
    };
    auto& m = h.load(name);
    std::string select = m.currentLabel();
    h.kit().wait(1200);
    shot("select_first");
    for (int done = 1; done <= 3; ++done) {
      m.selectNo1 = 1;
      m.selectNo2 = done >= 2;
      m.selectNo3 = done >= 3;
      if (done == 3 && name == "recipe1") break;
      m.goPage(m.traits.taskPages.at("cakeSelect1"));
      m.goPage(select);
      h.kit().wait(1200);
      shot("select_done" + std::to_string(done));
    }
    m.goPage("finalPage");
    h.kit().wait(400);
    shot("final_burst");
    h.kit().wait(2000);
    shot("final");
  }
}
