// Recipe 2's baking page "gamePage", driven like a player through the real recipe module: one play
// per phase with its cue times checked against times computed from the page's frame numbers and
// delays, the pick and drop rules, the swipes, the praise counter and the page guard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../harness/module_harness.h"
#include "platform/clock.h"
#include "platform/stage.h"

namespace {

using platform::Clip;
using platform::DisplayObject;

constexpr double kTick = 1000.0 / 24;
// A point on the tray's place on the table (its ring is drawn there while the baked tray is out).
constexpr double kTrayX = 200, kTrayY = 420;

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
  // Listens from time t on (for a cue already heard at t).
  void markFrom(double t) {
    from = h.host().calls.size();
    while (from > 0 && h.host().times[from - 1] >= t - 1e-6) --from;
  }
  // Effects heard since the mark, in order, without "btn": the hover grow of every offered item
  // plays it too, whenever a move of the pointer enters one, so it is counted where it matters.
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    for (std::size_t k = from; k < h.host().calls.size(); ++k)
      if (h.host().calls[k].rfind("playsound ", 0) == 0 && h.host().calls[k] != "playsound btn")
        out.push_back(h.host().calls[k].substr(10));
    return out;
  }
  std::vector<double> timesOf(const std::string& id) {
    std::vector<double> out;
    for (std::size_t k = from; k < h.host().calls.size(); ++k)
      if (h.host().calls[k] == "playsound " + id) out.push_back(h.host().times[k]);
    return out;
  }
  int count(const std::string& id) { return static_cast<int>(timesOf(id).size()); }
  std::vector<std::string> voices() {  // since the mark
    std::vector<std::string> out;
    for (std::size_t k = from; k < h.host().calls.size(); ++k)
      if (h.host().calls[k].rfind("voice ", 0) == 0) out.push_back(h.host().calls[k]);
    return out;
  }

  // Frame f of a clip started on frame `first` at t0, tick-rounded as the engine runs frames: the
  // next frame comes with the first frame tick after t0, also for a clip started by another clip's
  // frame action during a tick (a conductor played again by the end of a bowl's run). A clip
  // started by a timer due on a tick's own time may already show its next frame at that tick
  // (`sameTick`), as the clock runs timers and the frame tick due together in either order.
  static double frameAt(double t0, int first, int f, bool sameTick = false) {
    if (f <= first) return t0;
    const double firstTick = sameTick ? t0 : (std::floor(t0 / kTick + 1e-6) + 1) * kTick;
    return firstTick + (f - first - 1) * kTick;
  }
  static bool sameTimes(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
      if (std::fabs(a[k] - b[k]) > 1e-6) return false;
    return true;
  }
  // The shell's effect channel (the effect heard last: the pour, or a praise bubble's cue heard
  // since) has been stopped.
  bool pourStopped() const {
    const auto& e = h.host().effects;
    return !e.empty() && e.back()->stopped;
  }
  // `done` turns true exactly at time t (a run's last frame calling its step).
  void expectAt(double t, const std::function<bool()>& done, const std::string& what) {
    kit().wait(t - now() - 1);
    EXPECT_FALSE(done()) << what << " just before " << t;
    kit().wait(2);
    EXPECT_TRUE(done()) << what << " just after " << t;
  }
  // The phase changes exactly at time t.
  void expectPhaseAt(int next, double t) {
    kit().wait(t - now() - 1);
    EXPECT_EQ(phase(), next - 1) << "just before " << t;
    kit().wait(2);
    EXPECT_EQ(phase(), next) << "just after " << t;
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


// Times of the cue `id` heard since the mark must be frames `frames` of a clip that showed frame
// `first` at t0.
#define EXPECT_CUES(id, t0, first, ...)                                                \
  do {                                                                                \
    std::vector<double> want;                                                         \
    for (int f : std::vector<int>{__VA_ARGS__}) want.push_back(frameAt((t0), (first), f)); \
    EXPECT_PRED2(sameTimes, timesOf(id), want) << "cue " << (id);                     \
  } while (0)

// ---- one play per phase: the cue lines and their times -------------------------------------------

TEST_F(Recipe2Baking, Phase1ConductorRunsAndStirs) {
  EXPECT_TRUE(h.host().called("setbtns 1 978 479 978 558"));
  EXPECT_EQ(voices(), std::vector<std::string>{"voice welldone"}) << "the hidden finish bubble speaks as the page opens";
  EXPECT_FALSE(c("finaltxtMc1").visible);
  EXPECT_FALSE(c("drmMc01").visible);
  // the conductor brings the three ingredients and the bowl in, then offers the first
  untilOffered("itemMc1", 2);
  EXPECT_CUES("dreeupsud1", tEntry, 1, 4, 10, 15, 19);
  EXPECT_FALSE(c("itemMc2").pointerEnabled);

  // a missed drop returns the ingredient to its offered look
  pick("itemMc1");
  EXPECT_EQ(carried(), 101);
  EXPECT_FALSE(pointerShown());
  EXPECT_EQ(look("starClip"), 2);
  EXPECT_EQ(look("itemMc1"), 3);
  moveTo(30, 60);
  release();
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_EQ(look("starClip"), 1);
  EXPECT_EQ(look("itemMc1"), 2);

  const struct {
    const char* item;
    const char* label;
    const char* cue;
    std::vector<int> cueFrames;
    int channelStop, stop;
    const char* next;
  } runs[] = {{"itemMc1", "start1", "mix", {9, 16}, 0, 25, "itemMc2"},
              {"itemMc2", "start2", "teapour", {47}, 87, 91, "itemMc3"},
              {"itemMc3", "start3", "", {}, 0, 93, "line1"}};
  for (const auto& r : runs) {
    untilOffered(r.item, 2);
    mark();
    dragTo(r.item, "itemAnim");
    const double t0 = now();
    EXPECT_EQ(heard(), std::vector<std::string>{"btns"}) << r.item;
    EXPECT_TRUE(c(r.item).pointerEnabled) << "in phase 1 a dropped ingredient stays pickable while its run plays";
    const int first = c("itemAnim").frameOf(r.label);
    if (r.channelStop) expectAt(frameAt(t0, first, r.channelStop), [&] { return pourStopped(); }, "the pour's sound stopped");
    // the run's end offers the next action
    auto offered = [&] { return r.next[0] == 'l' ? look("line1") == 2 : look(r.next) == 2; };
    kit().wait(frameAt(t0, first, r.stop) - now() - 1);
    EXPECT_FALSE(offered()) << r.next << " is offered only when the run ends";
    kit().wait(2);
    EXPECT_TRUE(offered()) << r.next;
    if (r.next[0] != 'l') {
      EXPECT_EQ(look(r.item), 4) << r.item << " is used";
    }
    if (*r.cue) EXPECT_CUES(r.cue, t0, first, r.cueFrames);
  }
  // the third run ends with the stir: the page's own tool, the pointer still shown
  EXPECT_EQ(look("line1"), 2);
  EXPECT_EQ(carried(), 104);
  EXPECT_TRUE(pointerShown());

  const struct {
    const char* label;
    std::vector<int> mixer;
    int stop;
  } stirs[] = {{"start4", {96, 123, 143}, 159}, {"start5", {162, 186}, 207}};
  double tEnd = 0;
  for (const auto& r : stirs) {
    mark();
    stir();
    const double t0 = now();
    EXPECT_EQ(look("line1"), 1);
    EXPECT_EQ(carried(), 1);
    const int first = c("itemAnim").frameOf(r.label);
    tEnd = frameAt(t0, first, r.stop);
    expectAt(tEnd, [&] { return look("line1") == 3 || look("itemMc3") == 4; }, std::string("the end of ") + r.label);
    EXPECT_CUES("mixer", t0, first, r.mixer);
  }
  // the last stir's end takes the ingredients away (conductor from 20) and sets up phase 2
  EXPECT_EQ(look("itemMc3"), 4);
  EXPECT_FALSE(c("itemMc3").pointerEnabled);
  mark();
  expectPhaseAt(2, frameAt(tEnd, 20, 39));
  EXPECT_CUES("dreeupsud1", tEnd, 20, 24, 29, 34);
}

TEST_F(Recipe2Baking, Phase2EggsPacketsAndTheSecondBowl) {
  playPhase1();
  const double tPhase = now();
  mark();
  untilOffered("foodMc1", 2);
  EXPECT_CUES("dreeupsud1", tPhase, 1, 4, 10, 15, 20, 25);
  for (const char* n : {"foodMc2", "foodMc3", "foodMc4", "foodMc5"}) EXPECT_FALSE(c(n).pointerEnabled) << n;

  // the egg count: a missed egg goes back into the box and takes its count back, so the next egg
  // run is still the first
  pick("foodMc1");
  EXPECT_EQ(look("foodMc1"), 3);
  EXPECT_EQ(carried(), 105);
  dropOff();
  EXPECT_EQ(look("foodMc1"), 2);
  EXPECT_EQ(carried(), 1);
  for (int egg = 1; egg <= 3; ++egg) {
    untilOffered("foodMc1", 2 * egg);
    mark();
    dragTo("foodMc1", "itemAnim2");
    const double t0 = now();
    const std::string label = "start" + std::to_string(egg);
    EXPECT_EQ(c("itemAnim2").currentLabel(), label);
    EXPECT_FALSE(c("foodMc1").pointerEnabled) << "no egg is offered while an egg run plays";
    const int first = c("itemAnim2").frameOf(label);
    const int eat[] = {6, 34, 56}, stop[] = {29, 50, 72};
    expectAt(frameAt(t0, first, stop[egg - 1]),
             [&] { return egg < 3 ? look("foodMc1") == 2 * egg + 2 : c("foodMc2").pointerEnabled; }, "the next offer");
    EXPECT_CUES("eat", t0, first, eat[egg - 1]);
  }
  EXPECT_EQ(look("foodMc1"), 7);
  EXPECT_TRUE(c("foodMc2").pointerEnabled);

  // oil, then the two packets opened by swipes, then the vanilla
  const struct {
    const char* item;
    int offered;
    const char* label;
    const char* cue;
    std::vector<int> cueFrames;
    int channelStop, stop;
    std::function<bool()> next;
  } runs[] = {{"foodMc2", 2, "start4", "teapour", {81}, 118, 124, [&] { return look("line2") == 2; }},
              {"foodMc3", 3, "start5", "dreeupsud1", {141, 152}, 0, 163, [&] { return look("line2") == 3; }},
              {"foodMc4", 3, "start6", "teapour", {178}, 215, 225, [&] { return c("foodMc5").pointerEnabled; }}};
  for (const auto& r : runs) {
    if (r.offered == 3) {  // a packet: the swipe opens it first
      EXPECT_EQ(carried(), 110);
      EXPECT_TRUE(pointerShown());
      mark();
      const int clicks = count("btn");
      cut();
      EXPECT_GT(count("btn"), clicks);
      EXPECT_EQ(look(r.item), 2) << "the opener plays";
      untilOffered(r.item, 3);
      pick(r.item);
      dropOff();
      EXPECT_EQ(look(r.item), 3) << "a missed packet is offered opened again";
    }
    untilOffered(r.item, r.offered);
    mark();
    dragTo(r.item, "itemAnim2");
    const double t0 = now();
    EXPECT_FALSE(c(r.item).pointerEnabled);
    const int first = c("itemAnim2").frameOf(r.label);
    if (r.channelStop) expectAt(frameAt(t0, first, r.channelStop), [&] { return pourStopped(); }, "the pour's sound stopped");
    expectAt(frameAt(t0, first, r.stop), r.next, std::string("the step after ") + r.label);
    EXPECT_CUES(r.cue, t0, first, r.cueFrames);
  }
  untilOffered("foodMc5", 2);
  dragTo("foodMc5", "itemAnim2");
  EXPECT_EQ(look("line1"), 4);
  EXPECT_EQ(carried(), 104) << "the stir tool comes at once";
  const int waiting = look("itemAnim2");
  EXPECT_EQ(c("itemAnim2").currentLabel(), "start7");
  kit().wait(1000);
  EXPECT_EQ(look("itemAnim2"), waiting) << "the bowl waits for the stir";

  const struct {
    const char* label;
    std::vector<int> mixer;
    int stop;
  } stirs[] = {{"start8", {231, 256}, 280}, {"start9", {283, 305}, 331}};
  double tEnd = 0;
  for (const auto& r : stirs) {
    mark();
    stir();
    const double t0 = now();
    const int first = c("itemAnim2").frameOf(r.label);
    tEnd = frameAt(t0, first, r.stop);
    expectAt(tEnd, [&] { return look("line1") == 5 || look("foodMc5") == 1; }, std::string("the end of ") + r.label);
    EXPECT_CUES("mixer", t0, first, r.mixer);
  }
  EXPECT_EQ(look("foodMc5"), 1);
  markFrom(tEnd);
  expectPhaseAt(3, frameAt(tEnd, 35, 61));
  EXPECT_CUES("dreeupsud1", tEnd, 35, 35, 40, 45, 50, 56);
}

TEST_F(Recipe2Baking, Phase3ScissorsAndTheThirdBowl) {
  playPhase1();
  playPhase2();
  const double tPhase = now();
  mark();
  untilOffered("itemClip1", 2);
  EXPECT_CUES("dreeupsud1", tPhase, 1, 4, 10, 15, 20);
  const struct {
    const char* item;
    int offered;
    const char* label;
    std::vector<int> cueFrames;
    int channelStop, stop, used;
  } pours[] = {{"itemClip1", 2, "start1", {23}, 61, 67, 4},
               {"itemClip3", 3, "start2", {86}, 132, 145, 5},
               {"itemClip4", 3, "start3", {165}, 208, 215, 5}};
  double tEnd = 0;
  for (const auto& r : pours) {
    if (r.offered == 3) {  // the scissors: the press that picks them arms the cut and chooses the packet
      untilOffered("itemClip2", 2);
      pick("itemClip2");
      EXPECT_EQ(carried(), 112);
      EXPECT_TRUE(pointerShown());
      EXPECT_EQ(look("starClip"), 1) << "the scissors leave the hint star alone";
      EXPECT_EQ(look("line2"), std::string(r.item) == "itemClip3" ? 4 : 5);
      moveOver("line2.hit1");
      moveOver("line2.hit2");
      EXPECT_EQ(look(r.item), 2);
      release();
      untilOffered(r.item, 3);
      EXPECT_EQ(look("itemClip2"), 1) << "the opened packet puts the scissors back";
    }
    mark();
    dragTo(r.item, "itemAnim3");
    const double t0 = now();
    const int first = c("itemAnim3").frameOf(r.label);
    expectAt(frameAt(t0, first, r.channelStop), [&] { return pourStopped(); }, "the pour's sound stopped");
    tEnd = frameAt(t0, first, r.stop);
    expectAt(tEnd, [&] { return look(r.item) == r.used; }, std::string(r.item) + " used");
    EXPECT_CUES("teapour", t0, first, r.cueFrames);
  }
  markFrom(tEnd);
  untilOffered("itemClip5", 2);
  EXPECT_CUES("dreeupsud1", tEnd, 25, 25, 31, 36, 41, 45, 50, 54);
  const struct {
    const char* item;
    const char* label;
    const char* cue;
    std::vector<int> cueFrames;
    int stop;
  } runs[] = {{"itemClip5", "start4", "teapour", {236}, 282}, {"itemClip6", "start5", "spray", {287, 300, 313, 326}, 335}};
  for (const auto& r : runs) {
    untilOffered(r.item, 2);
    mark();
    dragTo(r.item, "itemAnim3");
    EXPECT_EQ(look(r.item), 4);
    const double t0 = now();
    const int first = c("itemAnim3").frameOf(r.label);
    expectAt(frameAt(t0, first, r.stop), [&] { return look(r.item) == 1; }, std::string(r.item) + " used");
    EXPECT_CUES(r.cue, t0, first, r.cueFrames);
  }
  untilOffered("itemClip7", 2);
  dragTo("itemClip7", "itemAnim3");
  EXPECT_EQ(c("itemAnim3").currentLabel(), "start6");
  EXPECT_EQ(look("line1"), 6);
  EXPECT_EQ(carried(), 104);
  const struct {
    const char* label;
    std::vector<int> mixer;
    int stop;
  } stirs[] = {{"start7", {339}, 360}, {"start8", {363, 383}, 400}};
  for (const auto& r : stirs) {
    mark();
    stir();
    const double t0 = now();
    const int first = c("itemAnim3").frameOf(r.label);
    tEnd = frameAt(t0, first, r.stop);
    expectAt(tEnd, [&] { return look("line1") == 7 || look("itemClip7") == 1; }, std::string("the end of ") + r.label);
    EXPECT_CUES("mixer", t0, first, r.mixer);
  }
  markFrom(tEnd);
  expectPhaseAt(4, frameAt(tEnd, 65, 79));
  EXPECT_CUES("dreeupsud1", tEnd, 65, 65, 70, 74, 79);
}

TEST_F(Recipe2Baking, Phase4ScoopAndCups) {
  playPhase1();
  playPhase2();
  playPhase3();
  untilOffered("spMc", 2);
  pick("spMc");
  EXPECT_EQ(carried(), 118);
  EXPECT_EQ(look("starClip"), 4);
  dropOff();
  EXPECT_EQ(carried(), 118) << "the scoop stays in the hand";
  const struct {
    const char* label;
    int cue, stop;
  } dips[] = {{"start1", 4, 21}, {"start2", 26, 42}, {"start3", 47, 63}};
  for (int cup = 1; cup <= 3; ++cup) {
    mark();
    dropOn("foodAnim");
    double t0 = now();
    EXPECT_EQ(count("btns"), 1);
    const int first = c("foodAnim").frameOf(dips[cup - 1].label);
    kit().wait(frameAt(t0, first, dips[cup - 1].stop) - now() + 1);
    EXPECT_CUES("dreeupsud1", t0, first, dips[cup - 1].cue);
    EXPECT_EQ(carried(), 119);
    EXPECT_FALSE(pointerShown());
    EXPECT_EQ(look("starClip"), 5);
    dropOff();
    EXPECT_EQ(carried(), 119);
    if (cup == 1) {  // a press on the scoop's place does not swap the full scoop for an empty one
      pick("spMc");
      release();
      EXPECT_EQ(carried(), 119);
    }
    const std::string cupPath = "creamMc" + std::to_string(cup);
    mark();
    dropOn(cupPath + ".hitMc");
    t0 = now();
    EXPECT_EQ(count("btns"), 1) << "one cup under the scoop";
    const double tFull = frameAt(t0, 2, 26);
    kit().wait(tFull - now() + 1);
    EXPECT_EQ(look(cupPath), 26);
    if (cup < 3) {
      EXPECT_CUES("dreeupsud1", t0, 2, 7);
      EXPECT_EQ(carried(), 118);
      EXPECT_EQ(look("starClip"), 4);
    } else {
      EXPECT_PRED2(sameTimes, timesOf("dreeupsud1"), (std::vector<double>{frameAt(t0, 2, 7), tFull}))
          << "the third cup's end takes the bowl and scoop away";
      kit().wait(999 - (now() - tFull));
      EXPECT_EQ(phase(), 4);
      kit().wait(2);
      EXPECT_EQ(phase(), 5) << "the oven comes 1000 ms after the bowl and scoop go";
    }
  }
}

TEST_F(Recipe2Baking, Phase5TheOven) {
  playPhase1();
  playPhase2();
  playPhase3();
  mark();
  playPhase4();
  const double tPhase = timesOf("dreeupsud1").back() + 1000;  // the bowl and scoop went then
  markFrom(tPhase);
  EXPECT_FALSE(c("ovenMc").visible);
  const double tShown = frameAt(tPhase, 2, 18);
  kit().wait(tShown - now() + 1);
  EXPECT_TRUE(c("ovenMc").visible);
  // The delayed step runs on a frame tick's time (1000 ms is 24 ticks): whether the tick or the
  // timer comes first there is the clock's choice, so the oven's run may show its next frame on
  // that very tick.
  EXPECT_TRUE(sameTimes(timesOf("panel2"), {frameAt(tPhase, 2, 3)}) ||
              sameTimes(timesOf("panel2"), {frameAt(tPhase, 2, 3, true)}))
      << "panel2 on the oven run's frame 3";
  EXPECT_EQ(look("line2"), 6);
  EXPECT_EQ(carried(), 110);
  EXPECT_TRUE(pointerShown());
  // the switch is not offered before the door is shut
  kit().downAt(0, 0);
  release();
  mark();
  cut();
  EXPECT_EQ(heard(), std::vector<std::string>{"door"});
  EXPECT_EQ(look("ovenMc.doorMc"), 2);
  untilOffered("mainMc.foodMc1", 2);
  pick("mainMc.foodMc1");
  EXPECT_EQ(carried(), 120);
  EXPECT_EQ(look("starClip"), 3);
  dropOff();
  EXPECT_EQ(carried(), 120);
  dropOn("ovenMc");
  EXPECT_TRUE(c("ovenMc.foodMc").visible);
  EXPECT_EQ(look("line2"), 7);
  EXPECT_EQ(carried(), 110);
  mark();
  cut();
  EXPECT_EQ(heard(), std::vector<std::string>{"door"}) << "the door shuts";
  EXPECT_EQ(look("ovenMc.doorMc"), 1);
  EXPECT_TRUE(c("ovenMc.str").visible);
  mark();
  kit().tap("ovenMc.onMc");
  const double tOn = now();
  EXPECT_EQ(look("ovenMc.onMc"), 2);
  EXPECT_TRUE(c("ovenMc.fireMc").visible);
  EXPECT_FALSE(c("ovenMc.str").visible);
  kit().tap("ovenMc.onMc");
  EXPECT_EQ(look("ovenMc.onMc"), 2) << "the switch is not offered while the clock runs";
  const double tBaked = frameAt(tOn, 2, 130);
  kit().wait(frameAt(tOn, 2, 115) - now() - 1);
  const auto timer = h.host().effects.back();
  EXPECT_EQ(timer->soundId(), "timerSud");
  EXPECT_FALSE(timer->stopped);
  kit().wait(tBaked - now() + 1);
  EXPECT_TRUE(timer->stopped) << "frame 115 ends the timer sound";
  EXPECT_CUES("introsud", tOn, 2, 3, 124);
  EXPECT_CUES("timerSud", tOn, 2, 19);
  EXPECT_EQ(look("ovenMc.foodMc"), 5);
  EXPECT_TRUE(c("ovenMc.onMc").handCursor);
  kit().tap("ovenMc.onMc");
  EXPECT_EQ(look("ovenMc.onMc"), 1);
  EXPECT_FALSE(c("ovenMc.fireMc").visible);
  EXPECT_FALSE(c("ovenMc.str").visible) << "no switch hint once baked";
  EXPECT_EQ(look("line2"), 8);
  mark();
  cut();
  EXPECT_EQ(heard(), (std::vector<std::string>{"door", "bubble"})) << "the door opens again: the 36th counted action";
  EXPECT_EQ(look("ovenMc.doorMc"), 2);
  EXPECT_EQ(look("arrowMc"), 2);
  EXPECT_FALSE(c("ovenMc.str").visible);
  mark();
  kit().tap("arrowMc.hitClip");
  EXPECT_TRUE(heard().empty()) << "the arrow's tap clicks with btn only";
  EXPECT_EQ(count("btn"), 1);
  EXPECT_EQ(look("arrowMc"), 1);
  EXPECT_EQ(carried(), 121);
  EXPECT_EQ(look("ovenMc.foodMc"), 3);
  EXPECT_EQ(look("mainMc.foodMc1"), 4);
  dropOff();
  EXPECT_EQ(carried(), 121);
  // a press on the tray's place while the baked tray is carried picks nothing: the release there
  // is the drop
  kit().downAt(kTrayX, kTrayY);
  EXPECT_EQ(carried(), 121);
  EXPECT_EQ(look("mainMc.foodMc1"), 4);
  mark();
  release();
  const double tOut = now();
  EXPECT_EQ(heard(), (std::vector<std::string>{"btns", "door"}));
  EXPECT_FALSE(c("ovenMc").visible);
  EXPECT_EQ(look("mainMc.foodMc1"), 5);
  expectPhaseAt(6, frameAt(tOut, 19, 35));
  EXPECT_CUES("panel2", tOut, 19, 20);
}

TEST_F(Recipe2Baking, Phase6TheStandAndTheFinishBubble) {
  playPhase1();
  playPhase2();
  playPhase3();
  playPhase4();
  playPhase5();
  EXPECT_EQ(look("arrowMc"), 3);
  kit().wait(1100);
  mark();
  kit().tap("arrowMc.hitClip");
  EXPECT_TRUE(heard().empty()) << "the arrow's tap clicks with btn only";
  EXPECT_EQ(count("btn"), 1);
  EXPECT_EQ(look("arrowMc"), 4);
  EXPECT_EQ(carried(), 122);
  EXPECT_FALSE(pointerShown());
  EXPECT_EQ(look("cupcakeMc"), 2);
  EXPECT_FALSE(c("cakeMc1.cakeMc").visible);
  dropOff();
  EXPECT_EQ(carried(), 122);
  mark();
  dropOn("arrowMc.hitClip");
  EXPECT_EQ(heard(), (std::vector<std::string>{"btns", "bubble"})) << "the last drop brings no praise";
  EXPECT_EQ(look("arrowMc"), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_TRUE(c("cakeMc1.cakeMc").visible);
  EXPECT_GT(look("starMc"), 1);
  EXPECT_TRUE(c("finaltxtMc1").visible);
  EXPECT_TRUE(voices().empty()) << "the finish bubble arrives without a voice: it spoke on entry";
  kit().wait(1100);
  kit().tap("nextBtn02");
  EXPECT_EQ(m->currentLabel(), "menupage1");
  EXPECT_EQ(m->selectNo2, 1);
  EXPECT_EQ(c("cakeSelect3").currentFrame(), 1) << "decorating is unlocked";
}

// A full scoop over two empty cups fills both, each with its own cue and count, and both count
// towards the three cups.
TEST_F(Recipe2Baking, AScoopOverTwoEmptyCupsFillsBoth) {
  playPhase1();
  playPhase2();
  playPhase3();
  untilOffered("spMc", 2);
  dragTo("spMc", "foodAnim");
  untilCarried(119);
  // the second cup pushed against the first: the scoop's hit mark between them overlaps both rims
  c("creamMc2").x = c("creamMc1").x + 40;
  double x1, y1, x2, y2;
  centre("creamMc1.hitMc", x1, y1);
  centre("creamMc2.hitMc", x2, y2);
  mark();
  kit().downAt((x1 + x2) / 2, y1);
  release();
  EXPECT_EQ(count("btns"), 2);
  EXPECT_EQ(look("creamMc1"), 2);
  EXPECT_EQ(look("creamMc2"), 2);
  EXPECT_EQ(look("creamMc3"), 1);
  EXPECT_EQ(carried(), 1);
  untilLook("creamMc2", 26);
  EXPECT_EQ(carried(), 118) << "two cups done, the empty scoop comes back";
  dropOn("foodAnim");
  untilCarried(119);
  dropOn("creamMc3.hitMc");
  untilPhase(5);
}

// The scoop taken again and dipped just after a cup was filled: the bowl's next run ends while
// the cup still fills; the cup's end leaves the full scoop in the hand, and every cup can be
// filled with the bowl's three runs.
TEST_F(Recipe2Baking, AQuickReDipKeepsTheFullScoop) {
  playPhase1();
  playPhase2();
  playPhase3();
  untilOffered("spMc", 2);
  dragTo("spMc", "foodAnim");
  untilCarried(119);
  dropOn("creamMc1.hitMc");
  EXPECT_EQ(carried(), 1);
  kit().wait(150);
  dragTo("spMc", "foodAnim");
  untilCarried(119);
  ASSERT_NE(look("creamMc1"), 26) << "the dip's run ended after the cup's";
  untilLook("creamMc1", 26);
  EXPECT_EQ(carried(), 119) << "the cup's end keeps the full scoop in the hand";
  EXPECT_EQ(look("starClip"), 5);
  dropOn("creamMc2.hitMc");
  untilCarried(118);
  dropOn("foodAnim");
  untilCarried(119);
  dropOn("creamMc3.hitMc");
  until([&] { return phase() == 5; }, "phase 5", 5000);
}

// ---- the decision rules ----------------------------------------------------------------------------

// A pick needs the name, the hand cursor and the phase; no look is tested.
TEST_F(Recipe2Baking, PicksGoByNameHandCursorAndPhase) {
  untilOffered("itemMc1", 2);
  Clip& milk = c("itemMc2");
  EXPECT_EQ(look("itemMc2"), 1);
  milk.pointerEnabled = true;
  milk.handCursor = false;
  kit().downAt(250, 400);
  EXPECT_EQ(carried(), 1) << "no hand cursor, no pick";
  release();
  milk.handCursor = true;
  kit().downAt(250, 400);
  EXPECT_EQ(carried(), 102) << "a pick does not look at the item's look";
  EXPECT_EQ(look("itemMc2"), 3);
  release();
  EXPECT_EQ(look("itemMc2"), 2) << "a missed drop offers it again";
  // a drop is decided by the code and the phase: the milk dropped on the bowl plays its run even
  // before its turn
  kit().downAt(250, 400);
  moveOver("itemAnim");
  release();
  EXPECT_EQ(c("itemAnim").currentLabel(), "start2");
}

// An egg dropped on the bowl while its label does not match the egg count starts nothing: the
// proxy is cleared and the eggs are disabled.
TEST_F(Recipe2Baking, AnEggAtTheWrongMomentStartsNothing) {
  playPhase1();
  untilOffered("foodMc1", 2);
  dragTo("foodMc1", "itemAnim2");
  kit().wait(100);
  const int frameAfterDrop = look("itemAnim2");
  c("foodMc1").pointerEnabled = true;  // not offered in play: forced here
  pick("foodMc1");
  EXPECT_EQ(carried(), 105);
  moveOver("itemAnim2");
  release();
  EXPECT_EQ(carried(), 1);
  EXPECT_FALSE(c("foodMc1").pointerEnabled);
  kit().wait(200);
  EXPECT_EQ(c("itemAnim2").currentLabel(), "start1") << "the first egg's run plays on";
  EXPECT_GT(look("itemAnim2"), frameAfterDrop);
}

// A stir passes its three marks in order within one press; a release resets it and the tool stays.
TEST_F(Recipe2Baking, AStirPassesItsMarksInOrderWithinOnePress) {
  for (int k = 1; k <= 3; ++k) {
    untilOffered("itemMc" + std::to_string(k), 2);
    dragTo("itemMc" + std::to_string(k), "itemAnim");
  }
  untilLook("line1", 2);
  // mark 0: a detour below the bowl, away from every mark
  const std::vector<std::vector<int>> failures = {{2, 3}, {1, 0, 3}, {3, 2, 1}, {1, 2}};
  for (const auto& marks : failures) {
    pressAt("line1.hit" + std::to_string(marks[0]));
    for (int k : marks)
      if (k == 0)
        moveTo(660, 500);
      else
        moveOver("line1.hit" + std::to_string(k));
    release();
    EXPECT_EQ(look("line1"), 2);
    EXPECT_EQ(carried(), 104) << "the tool stays in the hand";
  }
  // passing the first two marks, releasing, then the last one in a new press
  pressAt("line1.hit1");
  moveOver("line1.hit2");
  release();
  pressAt("line1.hit3");
  moveOver("line1.hit3", 3);
  release();
  EXPECT_EQ(look("line1"), 2);
  mark();
  stir();
  EXPECT_EQ(count("btn"), 1) << "no offered item lies under the stir: this is the swipe's own cue";
  EXPECT_EQ(look("line1"), 1);
  EXPECT_EQ(carried(), 1);
  EXPECT_EQ(c("itemAnim").currentLabel(), "start4");
}

// Every sixth counted action brings the praise bubble (the first egg is the sixth); 2800 ms later
// it goes. Entering the page again starts the count afresh.
TEST_F(Recipe2Baking, PraiseComesOnEverySixthCountedAction) {
  playPhase1();  // five counted actions
  EXPECT_EQ(count("bubble"), 0);
  untilOffered("foodMc1", 2);
  mark();
  dragTo("foodMc1", "itemAnim2");
  const double t0 = now();
  EXPECT_EQ(heard(), (std::vector<std::string>{"btns", "bubble"}));
  const int bubble = look("drmMc01");
  EXPECT_GE(bubble, 1);
  EXPECT_LE(bubble, 5);
  EXPECT_TRUE(c("drmMc01").visible);
  EXPECT_EQ(look("bgh.modelDc"), 5);
  const char* const spoken[] = {"", "fabulous", "excellent", "amaizing", "fantastic"};
  const auto said = voices();
  if (bubble == 1)
    EXPECT_EQ(said.size(), 1u) << "look 1 is silent";
  else
    EXPECT_EQ(said.back(), std::string("voice ") + spoken[bubble - 1]);
  kit().wait(2800 - (now() - t0) - 1);
  EXPECT_EQ(count("bubble"), 1);
  kit().wait(2);
  EXPECT_PRED2(sameTimes, timesOf("bubble"), (std::vector<double>{t0, t0 + 2800}));
  EXPECT_EQ(look("bgh.modelDc"), 1);

  // again: five counted actions, leave, come back, one more: no bubble
  m->goPage("menupage1");
  m->goPage("gamePage");
  mark();
  for (int k = 1; k <= 3; ++k) {
    untilOffered("itemMc" + std::to_string(k), 2);
    dragTo("itemMc" + std::to_string(k), "itemAnim");
  }
  untilLook("line1", 2);
  stir();
  untilLook("line1", 3);
  stir();
  untilPhase(2);
  untilOffered("foodMc1", 2);
  dragTo("foodMc1", "itemAnim2");
  EXPECT_EQ(count("bubble"), 1) << "the count restarts on entry: this egg is the sixth again";
}

// The praise bubble keeps its look while hidden, so a praise whose random look repeats the one
// before comes up silent (showing the frame it already shows runs nothing); a new look speaks.
// The random draw is steered by seeding the game clock: seeds are tried until both cases came up,
// and every look 1..5 (a draw times 4 plus 1, rounded half up, reaches 5 too).
TEST_F(Recipe2Baking, APraiseWhoseLookRepeatsComesUpSilent) {
  const char* const spoken[] = {"", "fabulous", "excellent", "amaizing", "fantastic"};
  bool repeated = false, newLook = false;
  std::set<int> looks;
  for (std::uint64_t seed = 1; seed <= 80 && !(repeated && newLook && looks.size() == 5); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    m->goPage("menupage1");
    platform::clock().seed(seed);
    m->goPage("gamePage");
    playPhase1();
    untilOffered("foodMc1", 2);
    dragTo("foodMc1", "itemAnim2");  // the 6th counted action: the first praise
    const int first = look("drmMc01");
    looks.insert(first);
    kit().wait(3000);  // it has gone again
    ASSERT_EQ(look("bgh.modelDc"), 1);
    mark();
    for (int egg = 2; egg <= 3; ++egg) {
      untilOffered("foodMc1", 2 * egg);
      dragTo("foodMc1", "itemAnim2");
    }
    untilOffered("foodMc2", 2);
    dragTo("foodMc2", "itemAnim2");
    untilLook("line2", 2);
    cut();
    untilOffered("foodMc3", 3);
    dragTo("foodMc3", "itemAnim2");
    untilLook("line2", 3);
    cut();  // the 12th: the second praise
    ASSERT_EQ(count("bubble"), 1);
    ASSERT_EQ(look("bgh.modelDc"), 5);
    const int second = look("drmMc01");
    looks.insert(second);
    EXPECT_TRUE(c("drmMc01").visible);
    if (second == first) {
      repeated = true;
      EXPECT_TRUE(voices().empty()) << "look " << second << " again speaks nothing";
    } else {
      if (second != 1) newLook = true;
      const std::vector<std::string> want =
          second == 1 ? std::vector<std::string>{} : std::vector<std::string>{std::string("voice ") + spoken[second - 1]};
      EXPECT_EQ(voices(), want) << "look " << first << " then " << second;
    }
  }
  EXPECT_TRUE(repeated) << "no seed repeated the look";
  EXPECT_TRUE(newLook) << "no seed brought a new speaking look";
  EXPECT_EQ(looks, (std::set<int>{1, 2, 3, 4, 5})) << "the praise's looks";
}

// A page-guarded step does nothing once the page is left: the praise bubble's going away.
TEST_F(Recipe2Baking, AGuardedStepDoesNothingAfterThePageWasLeft) {
  playPhase1();
  untilOffered("foodMc1", 2);
  dragTo("foodMc1", "itemAnim2");
  ASSERT_EQ(look("bgh.modelDc"), 5);
  kit().wait(1000);
  m->goPage("menupage1");
  mark();
  kit().wait(3000);
  EXPECT_EQ(count("bubble"), 0) << "txtCountfun1 stays silent";
  EXPECT_EQ(count("eat"), 0) << "the egg run of the page left plays no more";
}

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
  kit().wait(1000);
  // 37 counted actions: six praise bubbles, each coming and going, and the finish bubble's cue
  EXPECT_EQ(h.host().count("playsound bubble"), 13);
  kit().tap("nextBtn02");
  EXPECT_EQ(m->currentLabel(), "menupage1");
  EXPECT_EQ(m->selectNo2, 1);
}

}  // namespace
