// Gallery shots of recipe 3's baking page, played by pointer actions: every stage of the work
// table, the things on the pointer, the swipes, the animations half way, the praise bubble and the
// finish panel. Written to build/gallery/recipe3_gamepage_*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tests/harness/module_harness.h"
#include "tests/recipe3_baking/play_table.h"

namespace {

using r3play::Player;
using r3play::play;

TEST(Recipe3BakingGallery, EveryStageAndMoment) {
  std::filesystem::path dir = std::filesystem::path(GAME_ROOT) / "gallery";
  std::filesystem::create_directories(dir);
  harness::ModuleHarness h(true);
  auto& m = h.load("recipe3");
  m.selectNo1 = 1;
  m.goPage("gamepage");
  Player p(h.kit(), m);
  int n = 0;
  auto shot = [&](const std::string& what) {
    char name[96];
    std::snprintf(name, sizeof name, "recipe3_gamepage_%02d_%s.png", ++n, what.c_str());
    EXPECT_EQ(h.kit().galleryShot((dir / name).string()), "") << what;
  };
  // Shots when a row is offered (after a little wait for the slide-ins to settle), and in the middle
  // of some actions: the carried thing over its place before it is let go, or an animation half way.
  const std::map<int, std::string> offeredShots = {
      {1, "scissors_offered"}, {2, "swipe_path"}, {3, "packet_cut"}, {4, "eggs"}, {7, "big_bowl"}, {9, "oil"},
      {13, "mixer_switch"}, {15, "milk"}, {17, "colouring"}, {19, "butter_again"}, {22, "cups"},
      {26, "spoon"}, {27, "full_spoon"}, {34, "oven_glove"}, {35, "door_swipe"}, {36, "tray_to_oven"},
      {38, "bake_button"}, {41, "baked_tray"}, {42, "plate"}, {43, "frosting"}, {44, "blueberries"}};
  const std::map<int, std::pair<double, std::string>> duringShots = {
      {2, {150, "packet_cutting"}}, {3, {1800, "stirring"}}, {4, {500, "egg_cracking"}}, {6, {1300, "eggs_whisked"}},
      {7, {1100, "mix_pouring"}}, {8, {1200, "eggs_pouring"}}, {10, {1400, "oil_pouring"}}, {13, {1500, "mixer_running"}}, {16, {1800, "milk_pouring"}},
      {18, {1600, "colour_pouring"}}, {20, {2000, "blue_batter_mixing"}}, {25, {100, "four_cups"}},
      {27, {250, "cup_filling"}}, {33, {900, "cups_filled"}}, {38, {2000, "baking"}}, {41, {250, "oven_closing"}},
      {43, {500, "frosting_swirl"}}, {44, {1600, "finished"}}};
  for (const auto& r : play()) {
    p.waitOffer(r);
    if (auto it = offeredShots.find(r.row); it != offeredShots.end()) {
      h.kit().wait(r.row == 1 ? 1200 : 300);
      shot(it->second);
    }
    if (r.act == r3play::Do::Pick && (r.row == 4 || r.row == 22 || r.row == 43)) {
      // the thing on the pointer over its place
      h.kit().down(p.P("arrMc." + r.area));
      p.moveOver(r.zone);
      shot("carried_" + std::to_string(r.code));
      p.release();
    } else {
      p.perform(r);
    }
    if (auto it = duringShots.find(r.row); it != duringShots.end()) {
      h.kit().wait(it->second.first);
      shot(it->second.second);
    }
    if (r.row == 5) {
      h.kit().wait(700);
      shot("praise_bubble");
    }
  }
  h.kit().wait(2000);
  shot("finish_panel");
  h.kit().tap(p.P("finaltxtMc1.nextBtn03"));
  h.kit().wait(2500);
  shot("task_select_baking_done");
}

}  // namespace
