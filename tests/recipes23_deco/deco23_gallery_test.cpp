// Screenshots of the decorating page of recipes 2 and 3 at its key moments, written to
// build/gallery/: the intro, every menu with both halves of its list, a choice carried with its
// preview, the decorated cake (recipe 3 with stickers) and the final page with that cake.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "deco23_fixture.h"

using deco23::Deco23Test;
using deco23::Recipe;

TEST_F(Deco23Test, GalleryOfBothRecipes) {
  const std::filesystem::path dir = std::filesystem::path(GAME_ROOT) / "gallery";
  std::filesystem::create_directories(dir);
  for (const Recipe* rec : {&deco23::kRecipe2, &deco23::kRecipe3}) {
    load(*rec);
    auto shot = [&](const std::string& what) {
      EXPECT_TRUE(kit().screenshot((dir / (std::string(rec->module) + "_decoPage_" + what + ".png")).string())) << what;
    };
    enterPage();
    kit().wait(1000);
    shot("01_intro");
    settleIntro();
    for (int k = 1; k <= 5; ++k) {
      openMenu(k);
      shot("02_menu" + std::to_string(k) + "_first_half");
      kit().tap(forward(k));
      kit().wait(1100);
      shot("03_menu" + std::to_string(k) + "_second_half");
    }
    // a topper carried over the cake, its preview showing where it goes
    openMenu(3);
    kit().down(choice(3, 1));
    auto [x, y] = middle(layer(4));
    kit().moveAt(x - 60, y - 40);
    shot("04_carrying_with_preview");
    moveAndRelease(x, y);
    kit().wait(1200);
    for (int menu = 1; menu <= 5; ++menu) {
      if (!rec->letters[menu - 1] || menu == 3) continue;
      openMenu(menu);
      dropChoice(menu, 2 + menu % 3);
      kit().wait(1200);
    }
    if (rec->number == 3) {
      openMenu(4);
      for (auto [kind, px, py] : {std::tuple{1, 330, 250}, std::tuple{3, 500, 420}}) {
        kit().down("subiconMc.Mk5.drag" + std::to_string(kind) + "_mc");
        moveAndRelease(px, py);
      }
      platform::stage().pointerDown(500, 420);
      moveAndRelease(500, 420);
      kit().tap("subiconMc.inc1_mc");
      kit().tap("subiconMc.leftrot1_mc");
      kit().tap("subiconMc.leftrot1_mc");
    }
    platform::stage().pointerMove(1020, 300);
    shot("05_decorated");
    kit().tap("showBut");
    kit().wait(2500);
    shot("06_final_page");
  }
}
