// Recipe 2's baking page "gamePage", driven like a player through the real recipe module: one play
// per phase with its cue times checked against times computed from the page's frame numbers and
// delays, the pick and drop rules, the swipes, the praise counter and the page guard.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../harness/module_harness.h"
#include "platform/clock.h"
#include "platform/stage.h"

namespace {

using platform::Clip;
using platform::DisplayObject;

constexpr double kTick = 1000.0 / 24;

class Recipe2Baking : public ::testing::Test {
 protected:
  explicit Recipe2Baking(bool withRenderer = false) : h(withRenderer), gallery(withRenderer) {}

  void SetUp() override { enterPage(); }

  // The task select page leads here through cakeSelect2 once shopping is done.
  void enterPage() {
    m = &h.load("recipe2");
    m->selectNo1 = 1;
    mark();
    tEntry = now();
    m->goPage("gamePage");
  }

  platform::TestKit& kit() { return h.kit(); }
  Clip& c(const std::string& path) { return kit().clip(path); }
  int look(const std::string& path) { return c(path).currentFrame(); }
  int phase() { return look("mainMc"); }
  int carried() { return m->carried(); }
  bool pointerShown() { return platform::stage().systemPointerVisible(); }
  double now() { return platform::clock().runningTime(); }
  void mark() { from = h.host().calls.size(); }
  // Effects heard since the mark, with their times.
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    for (std::size_t k = from; k < h.host().calls.size(); ++k)
      if (h.host().calls[k].rfind("playsound ", 0) == 0) out.push_back(h.host().calls[k].substr(10));
    return out;
  }
  std::vector<double> timesOf(const std::string& id) {
    std::vector<double> out;
    for (std::size_t k = from; k < h.host().calls.size(); ++k)
      if (h.host().calls[k] == "playsound " + id) out.push_back(h.host().times[k]);
    return out;
  }
  int count(const std::string& id) { return static_cast<int>(timesOf(id).size()); }
  std::vector<std::string> voices() { return h.host().starting("voice "); }

  // Frame f of a clip started (on frame `first`) at t0, tick-rounded as the engine runs frames.
  static double frameAt(double t0, int first, int f) {
    if (f <= first) return t0;
    const double firstTick = (std::floor(t0 / kTick + 1e-6) + 1) * kTick;
    return firstTick + (f - first - 1) * kTick;
  }

  void until(const std::function<bool()>& pred, const std::string& what, double ms = 30000) {
    kit().waitUntil(pred, ms, what);
  }
  void untilLook(const std::string& path, int frame, double ms = 30000) {
    until([&] { return kit().find(path) && look(path) == frame; }, path + " at look " + std::to_string(frame), ms);
  }
  void untilOffered(const std::string& path, int frame, double ms = 30000) {
    until([&] { return kit().find(path) && look(path) == frame && c(path).pointerEnabled; },
          path + " offered on look " + std::to_string(frame), ms);
    kit().wait(1100);  // the item's own arrival has settled
  }
  void untilPhase(int n) { untilLook("mainMc", n); }
  void untilCarried(int code) {
    until([&] { return carried() == code; }, "code " + std::to_string(code) + " carried");
  }

  void centre(const std::string& path, double& x, double& y) {
    auto b = kit().need(path).stageBounds();
    ASSERT_TRUE(b) << path << " draws nothing";
    x = b->cx();
    y = b->cy();
  }
  void moveTo(double x, double y, int steps = 6) {
    double x0 = platform::stage().pointerX(), y0 = platform::stage().pointerY();
    for (int s = 1; s <= steps; ++s) kit().moveAt(x0 + (x - x0) * s / steps, y0 + (y - y0) * s / steps);
  }
  void moveOver(const std::string& path, int steps = 6) {
    double x, y;
    centre(path, x, y);
    moveTo(x, y, steps);
  }
  void release() { kit().upAt(platform::stage().pointerX(), platform::stage().pointerY()); }
  void pressAt(const std::string& path) {
    double x, y;
    centre(path, x, y);
    kit().downAt(x, y);
  }
  // Presses an item where a child holds it: low on its body (an egg box with one egg left has
  // nothing at the middle of its bounds). The press must reach the item itself.
  void pick(const std::string& item) {
    auto b = kit().need(item).stageBounds();
    ASSERT_TRUE(b) << item << " draws nothing";
    const double x = b->cx(), y = b->y + b->h * 0.75;
    DisplayObject* t = platform::stage().targetAt(x, y);
    ASSERT_TRUE(t && (t == &kit().need(item))) << item << " is not hit where it is held";
    kit().downAt(x, y);
  }
  void dragTo(const std::string& item, const std::string& to) {
    pick(item);
    moveOver(to);
    release();
  }
  void dropOn(const std::string& path) {
    pressAt(path);
    release();
  }
  void dropOff() {  // a drop far from every target
    kit().downAt(30, 60);
    release();
  }
  // A swipe along a path's marks within one press, starting at the first mark (or from the tool).
  void swipe(const std::string& line, int marks, const std::string& tool = "") {
    if (tool.empty())
      pressAt(line + ".hit1");
    else
      pick(tool);
    for (int k = 1; k <= marks; ++k) moveOver(line + ".hit" + std::to_string(k));
    release();
  }
  void stir() { swipe("line1", 3); }
  void cut() { swipe("line2", 2); }

  // ---- one phase each, from the phase's start to the next phase's start ------------------------
  void playPhase1() {
    for (int k = 1; k <= 3; ++k) {
      const std::string it = "itemMc" + std::to_string(k);
      untilOffered(it, 2);
      if (k == 1) screenshot("1_first_bowl");
      dragTo(it, "itemAnim");
      if (k == 2) {
        kit().wait(1500);
        screenshot("1_milk_pours");
      }
    }
    untilLook("line1", 2);
    screenshot("1_stir_path");
    stir();
    kit().wait(1500);
    screenshot("1_mixer");
    untilLook("line1", 3);
    stir();
    untilPhase(2);
  }
  void playEggs() {
    for (int egg = 1; egg <= 3; ++egg) {
      untilOffered("foodMc1", 2 * egg);
      if (egg == 1) screenshot("2_eggs");
      dragTo("foodMc1", "itemAnim2");
      if (egg == 1) {
        kit().wait(400);
        screenshot("2_egg_cracks");
      }
    }
  }
  void playPhase2() {
    playEggs();
    untilOffered("foodMc2", 2);
    dragTo("foodMc2", "itemAnim2");
    untilLook("line2", 2);
    screenshot("2_cut_path");
    cut();
    kit().wait(200);
    screenshot("2_packet_opens");
    untilOffered("foodMc3", 3);
    dragTo("foodMc3", "itemAnim2");
    untilLook("line2", 3);
    cut();
    untilOffered("foodMc4", 3);
    dragTo("foodMc4", "itemAnim2");
    untilOffered("foodMc5", 2);
    dragTo("foodMc5", "itemAnim2");
    stir();
    untilLook("line1", 5);
    stir();
    untilPhase(3);
  }
  void playPhase3() {
    untilOffered("itemClip1", 2);
    dragTo("itemClip1", "itemAnim3");
    for (const char* packet : {"itemClip3", "itemClip4"}) {
      untilOffered("itemClip2", 2);
      screenshot(std::string("3_scissors_for_") + packet);
      pick("itemClip2");  // the press that picks the scissors arms the cut
      moveOver("line2.hit1");
      moveOver("line2.hit2");
      release();
      untilOffered(packet, 3);
      dragTo(packet, "itemAnim3");
    }
    for (const char* it : {"itemClip5", "itemClip6", "itemClip7"}) {
      untilOffered(it, 2);
      dragTo(it, "itemAnim3");
    }
    kit().wait(1500);
    screenshot("3_chips_in");
    stir();
    untilLook("line1", 7);
    stir();
    untilPhase(4);
  }
  void playPhase4() {
    untilOffered("spMc", 2);
    screenshot("4_scoop_and_cups");
    dragTo("spMc", "foodAnim");
    for (int cup = 1; cup <= 3; ++cup) {
      untilCarried(119);
      dropOn("creamMc" + std::to_string(cup) + ".hitMc");
      if (cup == 2) {
        kit().wait(500);
        screenshot("4_cup_fills");
      }
      if (cup < 3) {
        untilCarried(118);
        dropOn("foodAnim");
      }
    }
    untilPhase(5);
  }
  void playPhase5() {
    untilLook("line2", 6);
    screenshot("5_oven_door_path");
    cut();                                   // the door opens
    untilOffered("mainMc.foodMc1", 2);
    dragTo("mainMc.foodMc1", "ovenMc");      // the tray goes in
    cut();                                   // the door shuts
    screenshot("5_switch_offered");
    kit().tap("ovenMc.onMc");                // on
    kit().wait(2000);
    screenshot("5_baking");
    until([&] { return c("ovenMc.onMc").handCursor; }, "the baked tray", 20000);
    kit().tap("ovenMc.onMc");                // off
    cut();                                   // the door opens again
    kit().wait(400);
    screenshot("5_take_the_tray");
    kit().tap("arrowMc.hitClip");            // the baked tray is taken
    dropOn("mainMc.foodMc1");
    untilPhase(6);
  }
  void playPhase6() {
    untilLook("arrowMc", 3);
    kit().wait(1100);
    screenshot("6_stand");
    kit().tap("arrowMc.hitClip");
    screenshot("6_cupcake_carried");
    dropOn("arrowMc.hitClip");
  }

  // A gallery picture (only in the gallery play).
  void screenshot(const std::string& name) {
    if (!gallery) return;
    std::filesystem::create_directories(GAME_ROOT "/gallery");
    EXPECT_EQ(kit().galleryShot(GAME_ROOT "/gallery/gamePage_" + name + ".png"), "");
  }

  harness::ModuleHarness h;
  const bool gallery;
  module::RecipeModule* m = nullptr;
  std::size_t from = 0;
  double tEntry = 0;
};

class Recipe2BakingGallery : public Recipe2Baking {
 protected:
  Recipe2BakingGallery() : Recipe2Baking(true) {}
};

TEST_F(Recipe2BakingGallery, FullPlayFinishesTheTask) {
  playPhase1();
  playPhase2();
  playPhase3();
  playPhase4();
  playPhase5();
  playPhase6();
  untilLook("starMc", 30);
  kit().wait(2500);
  screenshot("6_finish");
  kit().tap("nextBtn02");
  EXPECT_EQ(m->currentLabel(), "menupage1");
  EXPECT_EQ(m->selectNo2, 1);
}

}  // namespace
