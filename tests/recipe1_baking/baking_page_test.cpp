// Recipe 1's baking page "level3", driven like a player through the real recipe module: a full
// play of the eight phases, and the edge cases of swipes, drops, mixers, scoops, the oven and
// the topping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../harness/cue_times.h"
#include "platform/clock.h"
#include "tests/harness/page_fixture.h"
#include "platform/stage.h"

namespace {

using platform::Clip;
using platform::DisplayObject;

class BakingPage : public harness::PageTest {
 protected:
  explicit BakingPage(bool withRenderer = false) : withRenderer_(withRenderer) {}

  // Entering is kept apart from SetUp so that a test can unload the module and come back within
  // the same run.
  void SetUp() override { enterPage(); }

  // The task select page leads here through cakeSelect2 once shopping is done.
  void enterPage() {
    m = &load("recipe1", withRenderer_);
    m->selectNo1 = 1;
    m->goPage("level3");
  }

  Clip& c(const std::string& path) { return kit().clip(path); }
  int look(const std::string& path) { return c(path).currentFrame(); }
  int phase() { return look("mainMc"); }
  std::vector<std::string> voices() { return host().starting("voice "); }
  int sounds(const std::string& id) { return heard(id); }

  void until(const std::function<bool()>& pred, const std::string& what, double ms = 30000) {
    kit().waitUntil(pred, ms, what);
  }
  void untilLook(const std::string& path, int frame, double ms = 30000) {
    // find comes first so that look is asked only about an element that exists, since a wait may
    // begin before the element has been built.
    until([&] { return kit().find(path) && look(path) == frame; }, path + " at look " + std::to_string(frame), ms);
  }
  void untilPhase(int n) { untilLook("mainMc", n); }

  // Taps on a target while something is already carried (the drop of a carried thing).
  void dropOn(const std::string& path) {
    pressAt(path);
    release();
  }
  // One swipe along the swipe line: from the tool (the press that picks it) or from the start mark.
  void swipe(const std::string& tool = "") {
    if (tool.empty())
      pressAt("line1.hit1");
    else
      kit().down(tool);
    moveOver("line1.hit1");
    moveOver("line1.hit2");
    release();
  }
  void tapGuide() { kit().tap("arrowMc1.hitClip"); }

  // The mixer of a bowl: the first tap starts the mixing run, which ends by offering the switch
  // again without leaving the phase; the second finishes the bowl.
  void mixTwice(const std::string& bowl, int arrowLook) {
    ASSERT_EQ(look("arrowMc1"), arrowLook);
    tapGuide();
    EXPECT_EQ(look(bowl + ".blenderMc.onMc1"), 2);
    EXPECT_GT(look("mixsudCtrl"), 1);
    // Remembered so that the end of the mixing run can be told from the end of the phase: the run
    // must leave it unchanged, and only the second tap may raise it by one.
    int ph = phase();
    // This relies on the first tap having moved the guide off arrowLook; if the look had not
    // changed, the wait would be over at once.
    untilLook("arrowMc1", arrowLook);
    EXPECT_EQ(phase(), ph) << "the mixing run alone does not finish the bowl";
    tapGuide();
    EXPECT_EQ(look(bowl + ".blenderMc.onMc1"), 1);
    EXPECT_EQ(look("mixsudCtrl"), 1);
    untilPhase(ph + 1);
  }

  // ---- one phase each, from the phase's start to the next phase's start ----------------------
  void playPhase1() {
    untilLook("arrowMc1", 2);
    kit().wait(1100);
    kit().tap("glassMc1");
    untilLook("glassMc1", 10);
    dragTo("itemMc1", "mainMc.foodClip1");
    ASSERT_EQ(look("mainMc.foodClip1"), 2);
    kit().tap("glassMc2");
    untilLook("glassMc2", 10);
    dragTo("itemMc2", "mainMc.foodClip2");
    ASSERT_EQ(look("knifeMc"), 2);
    swipe("knifeMc");
    untilLook("mainMc.foodClip1", 4);
    dragTo("mainMc.foodClip1", "foodAnim1");
    untilLook("knifeMc", 2);
    swipe("knifeMc");
    untilLook("mainMc.foodClip2", 4);
    dragTo("mainMc.foodClip2", "foodAnim2");
    untilPhase(2);
  }
  void playBowl(const std::vector<std::string>& items, const std::string& bowl, int arrowLook) {
    untilLook(items[0], 3);
    kit().wait(1100);
    for (std::size_t k = 0; k < items.size(); ++k) {
      dragTo(items[k], bowl);
      if (k + 1 < items.size()) untilLook(items[k + 1], 3);
    }
    untilLook("arrowMc1", arrowLook);
    mixTwice(bowl, arrowLook);
  }
  void playPhase2() { playBowl({"foodMc_1", "foodMc_2", "foodMc_3"}, "mainAnim", 6); }
  void playPhase3() { playBowl({"foodMc01", "foodMc02", "foodMc03"}, "mainAnim1", 7); }
  void playEggs() {
    untilLook("itemMc01", 2);
    kit().wait(1100);
    for (int egg = 1; egg <= 4; ++egg) {
      dragTo("itemMc01", "mainAnim2");
      if (egg < 4) untilLook("itemMc01", 2 + 2 * egg);
    }
    untilLook("line1", 4);
  }
  void playPhase4() {
    playEggs();
    EXPECT_EQ(carried(), 56);
    EXPECT_TRUE(pointerShown()) << "the page's own swipe tool leaves the pointer visible";
    swipe();
    until([&] { return look("itemMc02") == 3 && c("itemMc02").pointerEnabled; }, "the opened bottle");
    dragTo("itemMc02", "mainAnim2");
    untilLook("itemMc03", 3);
    dragTo("itemMc03", "mainAnim2");
    untilLook("itemMc04", 3);
    dragTo("itemMc04", "mainAnim2");
    EXPECT_EQ(c("mainAnim2").currentLabel(), "start7");
    mixTwice("mainAnim2", 8);
  }
  void playMilk() {
    untilLook("line1", 5);
    swipe();
    ASSERT_EQ(look("fridgeMc.doorMc"), 2);
    dragTo("milkMc2", "mainMc.itemClip2");
    ASSERT_EQ(look("mainMc.itemClip2"), 1);
    dragTo("milkMc3", "mainMc.itemClip3");
    ASSERT_EQ(carried(), 56);
    swipe();
    ASSERT_EQ(look("fridgeMc.doorMc"), 1);
  }
  void playPhase5() {
    playMilk();
    playBowl({"itemClip1", "itemClip2", "itemClip3", "itemClip4"}, "mainAnim3", 9);
  }
  void playPhase6() {
    untilLook("spMc", 2);
    kit().wait(1100);
    dragTo("spMc", "foodAnim");
    for (int cup = 1; cup <= 4; ++cup) {
      if (cup > 1) dropOn("foodAnim");
      until([&] { return carried() == 67; }, "a full scoop");
      dropOn("creamMc" + std::to_string(cup) + ".hitMc");
      untilLook("creamMc" + std::to_string(cup), 15);
    }
    untilPhase(7);
  }
  void bake() {  // oven states 1 to 6
    untilLook("arrowMc1", 10);
    kit().wait(1100);
    tapGuide();
    dragTo("mainMc.foodMc1", "ovenMc");
    tapGuide();  // close
    tapGuide();  // switch on
    untilLook("arrowMc1", 13);
  }
  void playPhase7() {
    bake();
    tapGuide();  // switch off
    tapGuide();  // open
    tapGuide();  // take the tray out
    ASSERT_EQ(carried(), 69);
    dropOn("mainMc.foodMc1");
    untilPhase(8);
  }
  void placeCupcake() {
    untilLook("arrowMc1", 15);
    kit().wait(1100);
    tapGuide();
    dropOn("arrowMc1.hitClip");
    untilLook("creamTool", 2);
    kit().wait(1100);
  }
  // Moves the carried tool back and forth over the cake, n times.
  void rub(int n) {
    double x, y;
    centre("creamAnim", x, y);
    for (int i = 0; i < n; ++i) kit().moveAt(x + (i % 2 ? 8 : -8), y);
  }
  void playPhase8() {
    placeCupcake();
    kit().down("creamTool");
    rub(149);
    release();
    untilLook("dreamClip1", 1);
    kit().wait(800);
  }
  void screenshot(const std::string& name) {
    std::filesystem::create_directories(GAME_ROOT "/gallery");
    EXPECT_EQ(kit().galleryShot(GAME_ROOT "/gallery/level3_" + name + ".png"), "");
  }

  module::RecipeModule* m = nullptr;

 private:
  bool withRenderer_;
};

// ---- the whole page ------------------------------------------------------------------------------

class BakingPageGallery : public BakingPage {
 protected:
  BakingPageGallery() : BakingPage(true) {}
};

// Every clip of the work table that plays (a pour, a stir, a crack) which a shown praise bubble
// covers, named once.
std::vector<std::string> hiddenByPraise(Clip& table, Clip& bubble) {
  std::vector<std::string> hidden;
  if (!bubble.visible || bubble.currentFrame() == 1 || bubble.alpha <= 0) return hidden;
  auto over = bubble.stageBounds();
  if (!over) return hidden;
  std::function<void(DisplayObject&)> visit = [&](DisplayObject& d) {
    for (auto& kid : d.children()) {
      Clip* c = kid->asClip();
      if (!c || !c->visible) continue;
      if (c->playing())
        if (auto b = c->stageBounds(); b && b->intersects(*over)) hidden.push_back(c->name);
      visit(*c);
    }
  };
  visit(table);
  return hidden;
}

TEST_F(BakingPageGallery, FullPlayFinishesTheTaskAndPraisesOnEveryThirdCall) {
  const std::vector<std::string> shown = {"voice amaizing", "voice fantastic", "voice excellent", "voice amaizing"};
  // The praise bubble never covers what is happening on the table.
  auto watching = std::make_shared<bool>(true);
  std::vector<std::string> covered;
  platform::clock().addTickHandler([this, watching, &covered](double) {
    if (!*watching || !kit().find("mainMc") || !kit().find("dreamClip1")) return;
    for (auto& name : hiddenByPraise(c("mainMc"), c("dreamClip1")))
      if (std::find(covered.begin(), covered.end(), name) == covered.end()) covered.push_back(name);
  });
  EXPECT_TRUE(host().called("setbtns 1 978 479 978 558"));
  EXPECT_EQ(m->voiceNr, 0);
  untilLook("arrowMc1", 2);
  kit().wait(1100);
  screenshot("1_packs");
  playPhase1();
  EXPECT_EQ(m->voiceNr, 2);  // flour, sugar
  EXPECT_EQ(voices(), std::vector<std::string>(shown.begin(), shown.begin() + 1));
  kit().wait(1500);
  screenshot("2_first_bowl");
  playPhase2();
  EXPECT_EQ(m->voiceNr, 3);
  kit().wait(1500);
  screenshot("3_second_bowl");
  playPhase3();
  EXPECT_EQ(m->voiceNr, 6);  // the first ingredient's run praises twice
  EXPECT_EQ(voices(), std::vector<std::string>(shown.begin(), shown.begin() + 2));
  playEggs();
  screenshot("4_eggs_done");
  swipe();
  until([&] { return look("itemMc02") == 3; }, "the opened bottle");
  dragTo("itemMc02", "mainAnim2");
  kit().frames(12);
  screenshot("4_vanilla_pour");
  untilLook("itemMc03", 3);
  dragTo("itemMc03", "mainAnim2");
  untilLook("itemMc04", 3);
  dragTo("itemMc04", "mainAnim2");
  mixTwice("mainAnim2", 8);
  EXPECT_EQ(m->voiceNr, 8);
  EXPECT_EQ(voices(), std::vector<std::string>(shown.begin(), shown.begin() + 3));
  untilLook("line1", 5);
  screenshot("5_fridge_swipe");
  playPhase5();
  EXPECT_EQ(m->voiceNr, 10);
  EXPECT_EQ(voices(), shown);
  kit().wait(1200);
  screenshot("6_cups");
  playPhase6();
  kit().wait(1200);
  screenshot("7_oven");
  playPhase7();
  EXPECT_EQ(m->voiceNr, 12);
  EXPECT_EQ(voices(), shown) << "the 11th and 12th calls do not show the bubble";
  placeCupcake();
  kit().down("creamTool");
  rub(80);
  screenshot("8_topping");
  rub(69);
  release();
  untilLook("dreamClip1", 1);
  kit().wait(800);
  screenshot("9_finish");
  EXPECT_EQ(sounds("gift"), 1);
  EXPECT_EQ(sounds("iconsud"), 8) << "four praise bubbles, each in and out";
  *watching = false;
  EXPECT_EQ(covered, std::vector<std::string>{}) << "running clips under a praise bubble";

  kit().tap("nextBut1");
  EXPECT_EQ(m->selectNo2, 1);
  EXPECT_TRUE(m->onPage("selectPage"));
  EXPECT_EQ(m->taskButton(2)->currentFrame(), 3) << "baking done";
  EXPECT_EQ(m->taskButton(3)->currentFrame(), 1) << "decorating unlocked";
  EXPECT_TRUE(m->taskButton(3)->pointerEnabled);
  EXPECT_TRUE(pointerShown());
}

// ---- swipes -----------------------------------------------------------------------------------

struct SwipeCase {
  const char* name;
  std::vector<const char*> steps;  // "down knife", "down start", "over start", "over end", "up"
  bool opens;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class Swipes : public BakingPage, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, OnlyAStartToEndMoveWithinOnePressOpensThePack) {
  untilLook("arrowMc1", 2);
  kit().wait(1100);
  kit().tap("glassMc1");
  kit().tap("glassMc2");
  untilLook("glassMc2", 10);
  dragTo("itemMc1", "mainMc.foodClip1");
  dragTo("itemMc2", "mainMc.foodClip2");
  // Copying each step into a std::string makes the comparisons below compare text instead of
  // pointers. A step must be spelled exactly like one of the six words, since anything else does
  // nothing.
  for (const std::string step : GetParam().steps) {
    if (step == "down knife") kit().down("knifeMc");
    if (step == "down start") pressAt("line1.hit1");
    if (step == "down end") pressAt("line1.hit2");
    if (step == "over start") moveOver("line1.hit1");
    if (step == "over end") moveOver("line1.hit2");
    if (step == "up") release();
  }
  // Gives the cut time to play through to look 4 before it is judged.
  kit().frames(12);
  // Compares two truth values, so the test fails both when a good swipe is ignored and when a bad
  // one opens the pack.
  EXPECT_EQ(look("mainMc.foodClip1") == 4, GetParam().opens);
  if (GetParam().opens) {
    EXPECT_EQ(sounds("cut"), 1);
    EXPECT_EQ(carried(), 1);
    EXPECT_EQ(look("line1"), 1);
  } else {
    EXPECT_EQ(carried(), 48) << "the knife stays in the hand";
    EXPECT_EQ(look("line1"), 2);
    swipe();  // a fresh press from the start mark still works
    kit().frames(12);
    EXPECT_EQ(look("mainMc.foodClip1"), 4);
  }
}

// ReleasedHalfWay passes both marks, but in separate presses, so it must not count.
// FromTheStartMarkLater works because the knife stays in the hand after the first release. The
// lambda turns each name into part of the test's name, so names must be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(
    Level3, Swipes,
    ::testing::Values(SwipeCase{"KnifePressArmsTheSwipe", {"down knife", "over start", "over end"}, true},
                      SwipeCase{"ReleasedHalfWay", {"down knife", "over start", "up", "down end", "over end", "up"}, false},
                      SwipeCase{"EndMarkBeforeStartMark", {"down knife", "over end", "over start", "up"}, false},
                      SwipeCase{"FromTheStartMarkLater", {"down knife", "up", "down start", "over start", "over end"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- drops that miss ----------------------------------------------------------------------------

TEST_F(BakingPage, CupboardItemStaysCarriedUntilItIsOnItsPlace) {
  untilLook("arrowMc1", 2);
  kit().tap("glassMc1");
  untilLook("glassMc1", 10);
  kit().tap("glassMc1");  // doors open and close as often as the player likes
  untilLook("glassMc1", 1);
  kit().tap("glassMc1");
  untilLook("glassMc1", 10);
  // The fridge is not a target for this item, so letting go there must change nothing: the item is
  // still in the hand and the system pointer stays hidden.
  dragTo("itemMc1", "fridgeMc");
  EXPECT_EQ(carried(), 44);
  EXPECT_FALSE(pointerShown());
  EXPECT_EQ(look("itemMc1"), 2);
  dropOn("knifeMc");
  EXPECT_EQ(carried(), 44) << "still carried after a second miss";
  dropOn("mainMc.foodClip1");
  // A carried value of 1 stands for an empty hand throughout these tests.
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_EQ(look("mainMc.foodClip1"), 2);
  EXPECT_FALSE(c("glassMc1").pointerEnabled) << "the placed item's door closes for good";
  untilLook("glassMc1", 1);
  // Only the door of the placed item is locked; the others must go on working.
  EXPECT_TRUE(c("glassMc3").pointerEnabled);
  kit().tap("glassMc3");
  untilLook("glassMc3", 10);
}

struct EggCase {
  int eggsUsed;  // eggs already in the bowl before the miss
};

void PrintTo(const EggCase& c, std::ostream* os) { *os << c.eggsUsed << " eggs used"; }

class MissedEgg : public BakingPage, public ::testing::WithParamInterface<EggCase> {};

TEST_P(MissedEgg, LeavesTheEggCountUnchanged) {
  // The eggs belong to phase 4, so the three phases before it have to be played first.
  playPhase1();
  playPhase2();
  playPhase3();
  untilLook("itemMc01", 2);
  kit().wait(1100);
  for (int egg = 1; egg <= GetParam().eggsUsed; ++egg) {
    dragTo("itemMc01", "mainAnim2");
    untilLook("itemMc01", 2 + 2 * egg);
  }
  // With two eggs used this is 2 + 2 * 2 = 6. Picking the next egg makes it 7, and the miss must
  // bring it back to 6.
  int offered = look("itemMc01");
  kit().down("itemMc01");
  EXPECT_EQ(look("itemMc01"), offered + 1) << "one egg in the hand";
  // itemMc04 serves only as a place that is not the bowl.
  moveOver("itemMc04");
  release();
  EXPECT_EQ(look("itemMc01"), offered);
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_EQ(look("starClip"), 1);
  dragTo("itemMc01", "mainAnim2");
  // The bowl's label gives the number of the egg just added. With two used before the miss it must
  // be start3, so the missed egg was neither counted nor lost.
  EXPECT_EQ(c("mainAnim2").currentLabel(), "start" + std::to_string(GetParam().eggsUsed + 1));
}

INSTANTIATE_TEST_SUITE_P(Level3, MissedEgg, ::testing::Values(EggCase{0}, EggCase{2}));

// ---- phases 2 to 5 -------------------------------------------------------------------------------

TEST_F(BakingPage, MixerLoopRepeatsUntilSwitchedOff) {
  playPhase1();
  untilLook("foodMc_1", 3);
  kit().wait(1100);
  for (const char* item : {"foodMc_1", "foodMc_2", "foodMc_3"}) {
    dragTo(item, "mainAnim");
    until([&] { return look("arrowMc1") == 6 || (kit().find(item) && look(item) == 2); }, "the next offer");
  }
  untilLook("arrowMc1", 6);
  harness::CueLog heard(host());
  const double on = platform::clock().now();
  tapGuide();
  untilLook("arrowMc1", 6);
  EXPECT_GE(sounds("mixer"), 3) << "the loop plays again from its start";
  // The loop, played from 2 at the tap: "mixer" on its frames 3 and 37, and from 2 again on 73.
  std::vector<harness::TimedCue> loop;
  for (double start = on; loop.size() < 40; start = harness::frameTime(start, 2, 73))
    for (int f : {3, 37}) loop.push_back({"playsound mixer", harness::frameTime(start, 2, f)});
  std::vector<harness::TimedCue> mixerCues;
  for (const auto& cue : heard.cues())
    if (cue.call == "playsound mixer") mixerCues.push_back(cue);
  loop.resize(mixerCues.size());
  harness::expectCues(mixerCues, loop);
  const std::size_t before = host().effects.size();
  tapGuide();
  // The switch-off cuts the effect started last (the mixer's sound, or the hover cue of the
  // pointer reaching the switch), then plays the tap's click, which is not cut.
  const auto& fx = host().effects;
  auto click = std::find_if(fx.begin() + static_cast<long>(before), fx.end(),
                            [](const auto& e) { return e->soundId() == "btn"; });
  ASSERT_NE(click, fx.end()) << "the tap's click";
  ASSERT_NE(click, fx.begin());
  EXPECT_FALSE((*click)->stopped) << "the click is heard";
  EXPECT_TRUE((*(click - 1))->stopped) << "switching off cuts the effect started before the click";
  int mixers = sounds("mixer");
  kit().wait(5000);
  EXPECT_EQ(sounds("mixer"), mixers) << "the loop stays stopped";
  EXPECT_EQ(phase(), 3);
}

struct ReplayCase {
  const char* item;
  const char* next;
  const char* label;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.item; }

class PhaseFiveReplay : public BakingPage, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(PhaseFiveReplay, IngredientPickedAgainReplaysItsRun) {
  playPhase1();
  playPhase2();
  playPhase3();
  playPhase4();
  playMilk();
  const ReplayCase& p = GetParam();
  // itemClip2 is offered only after the run of itemClip1, so that one has to be used first.
  // Without it the drag below would find nothing to pick.
  if (std::string(p.item) == "itemClip2") {
    dragTo("itemClip1", "mainAnim3");
    untilLook("itemClip2", 3);
  }
  Clip& bowl = c("mainAnim3");
  int start = bowl.frameOf(p.label);
  dragTo(p.item, "mainAnim3");
  // Moves the bowl well past the run's first frame. Otherwise finding it at start later would not
  // prove that the run had begun again.
  kit().frames(20);
  EXPECT_TRUE(c(p.item).pointerEnabled) << "still pickable while its run plays";
  EXPECT_EQ(look(p.item), 4);
  dragTo(p.item, "mainAnim3");
  EXPECT_EQ(bowl.currentFrame(), start) << "the run starts again from its label";
  // The first run was cut short, so it must not have offered the next item; only the replayed run
  // may do that when it ends.
  EXPECT_EQ(look(p.next), 1) << "the next item waits for the run's end";
  untilLook(p.next, 3);
  EXPECT_TRUE(c(p.next).pointerEnabled);
}

INSTANTIATE_TEST_SUITE_P(Level3, PhaseFiveReplay,
                         ::testing::Values(ReplayCase{"itemClip1", "itemClip2", "start1"},
                                           ReplayCase{"itemClip2", "itemClip3", "start2"}),
                         [](const auto& info) { return std::string(info.param.item); });

// ---- phases 6 to 8 -------------------------------------------------------------------------------

class LaterPhases : public BakingPage {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, because it loads the module and opens the page that the
    // phases are played on.
    BakingPage::SetUp();
    playPhase1();
    playPhase2();
    playPhase3();
    playPhase4();
    playPhase5();
  }
};

TEST_F(LaterPhases, FullScoopOverTwoCupsFillsBoth) {
  untilLook("spMc", 2);
  kit().wait(1100);
  dragTo("spMc", "foodAnim");
  until([&] { return carried() == 67; }, "a full scoop");
  double x1, y1, x2, y2;
  centre("creamMc1.hitMc", x1, y1);
  centre("creamMc2.hitMc", x2, y2);
  // Sounds are counted from the start of the whole test, so the earlier ones are subtracted to
  // leave only those of this drop.
  int accepts = sounds("dreeupsud1");
  // The point halfway between the centres of the two cups lies in both hit areas, so one press and
  // release reaches them both.
  kit().downAt((x1 + x2) / 2, y1);
  kit().upAt((x1 + x2) / 2, y1);
  EXPECT_GT(look("creamMc1"), 1);
  EXPECT_GT(look("creamMc2"), 1);
  EXPECT_EQ(look("creamMc3"), 1);
  EXPECT_EQ(sounds("dreeupsud1") - accepts, 2) << "one cue for each cup";
  untilLook("creamMc2", 15);
  EXPECT_EQ(carried(), 66) << "the empty scoop comes back to the hand";
  // Cups 1 and 2 are full already, so only two more scoops are needed. After the fourth cup the
  // hand must be empty.
  for (int cup = 3; cup <= 4; ++cup) {
    dropOn("foodAnim");
    until([&] { return carried() == 67; }, "a full scoop");
    dropOn("creamMc" + std::to_string(cup) + ".hitMc");
    untilLook("creamMc" + std::to_string(cup), 15);
  }
  EXPECT_EQ(carried(), 1);
  untilPhase(7);
}

TEST_F(LaterPhases, ScoopMissOrRepickKeepsItAndTrayMissReturnsIt) {
  untilLook("spMc", 2);
  kit().wait(1100);
  dragTo("spMc", "fillMc");
  EXPECT_EQ(carried(), 66) << "the empty scoop stays in the hand";
  dropOn("foodAnim");
  until([&] { return carried() == 67; }, "a full scoop");
  dropOn("fridgeMc");
  EXPECT_EQ(carried(), 67) << "the full scoop stays in the hand";
  int taps = sounds("btn");
  kit().down("spMc");
  release();
  EXPECT_EQ(carried(), 67) << "picking the scoop again keeps it full";
  EXPECT_EQ(sounds("btn") - taps, 1);
  for (int cup = 1; cup <= 4; ++cup) {
    if (cup > 1) {
      dropOn("foodAnim");
      until([&] { return carried() == 67; }, "a full scoop");
    }
    dropOn("creamMc" + std::to_string(cup) + ".hitMc");
    untilLook("creamMc" + std::to_string(cup), 15);
  }
  untilLook("arrowMc1", 10);
  kit().wait(1100);
  tapGuide();
  dragTo("mainMc.foodMc1", "loaderClip");
  EXPECT_EQ(carried(), 1);
  EXPECT_EQ(look("mainMc.foodMc1"), 2);
  EXPECT_EQ(look("starClip"), 9) << "the hint still points at the oven";
}

struct OvenCase {
  const char* name;
  bool baked;
  int arrowAfterOpening;
  int trayLook;
};

void PrintTo(const OvenCase& c, std::ostream* os) { *os << c.name; }

class OvenDoor : public LaterPhases, public ::testing::WithParamInterface<OvenCase> {};

TEST_P(OvenDoor, OpeningOffersTheTrayBeforeBakingAndTakingItOutAfter) {
  playPhase6();
  if (GetParam().baked) {
    // bake ends with the guide offering the switch, so one more tap puts the flame out.
    bake();
    tapGuide();  // flame off; the guide offers opening the door again
    EXPECT_EQ(look("ovenMc.foodClip"), 2);
    EXPECT_FALSE(c("ovenMc.fireMc").visible);
  } else {
    untilLook("arrowMc1", 10);
    kit().wait(1100);
  }
  // Both cases meet here with the same guide look, so the next tap means opening the door in each
  // of them. What follows depends only on whether baking has taken place.
  ASSERT_EQ(look("arrowMc1"), 10);
  int doors = sounds("door");
  tapGuide();
  EXPECT_EQ(look("ovenMc.doorMc"), 2);
  EXPECT_EQ(sounds("door") - doors, 1);
  EXPECT_EQ(look("arrowMc1"), GetParam().arrowAfterOpening);
  EXPECT_EQ(look("mainMc.foodMc1"), GetParam().trayLook);
  if (GetParam().baked) {
    // After baking the guide offers the tray itself. Taking it also shuts the door, without a
    // separate tap.
    tapGuide();
    EXPECT_EQ(carried(), 69);
    EXPECT_EQ(look("ovenMc.doorMc"), 1);
    dropOn("ovenMc");
    EXPECT_EQ(carried(), 69) << "the baked tray stays carried until it is on the table";
    dropOn("mainMc.foodMc1");
    EXPECT_EQ(look("mainMc.foodMc1"), 5);
    untilPhase(8);
  } else {
    // Before baking the guide is out of the way and the tray on the table must accept the pointer,
    // since the player has to drag it in.
    EXPECT_TRUE(c("mainMc.foodMc1").pointerEnabled);
  }
}

INSTANTIATE_TEST_SUITE_P(Level3, OvenDoor,
                         ::testing::Values(OvenCase{"BeforeBaking", false, 1, 2}, OvenCase{"AfterBaking", true, 14, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaterPhases, ToppingGrowsOnlyWhileTheToolMovesOverTheCake) {
  playPhase6();
  playPhase7();
  placeCupcake();
  Clip& topping = c("creamAnim");
  kit().down("creamTool");
  EXPECT_EQ(carried(), 71);
  EXPECT_EQ(topping.currentFrame(), 1);
  // The way from the tool to the cupcake must not count as rubbing, or the topping would already
  // have grown by the check below.
  moveOver("cupcakeMc", 10);
  kit().wait(2000);
  EXPECT_EQ(topping.currentFrame(), 1) << "moving elsewhere and holding still do nothing";
  release();
  EXPECT_EQ(carried(), 71) << "the tool has no drop";
  int sprays = sounds("spray");
  // One move short of the end: from frame 1, 148 moves give 149. The finish must not show yet, and
  // the single move after this one brings it.
  rub(148);
  EXPECT_EQ(topping.currentFrame(), 149);
  EXPECT_EQ(sounds("spray") - sprays, 7);
  EXPECT_NE(look("dreamClip1"), 1);
  rub(1);
  EXPECT_EQ(topping.currentFrame(), 150);
  EXPECT_EQ(look("dreamClip1"), 1);
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_FALSE(c("creamTool").pointerEnabled);
  EXPECT_EQ(m->selectNo2, 0) << "only the finish button marks the task done";
}

// ---- leaving --------------------------------------------------------------------------------------

TEST_F(BakingPage, LeavingMidRunAndComingBackStartsAtPhaseOne) {
  playPhase1();
  playPhase2();
  untilLook("foodMc01", 3);
  kit().wait(1100);
  dragTo("foodMc01", "mainAnim1");
  kit().frames(40);  // the praise bubble is showing and its hiding step is pending
  ASSERT_EQ(look("dreamClip1"), 5);
  harness().unload();  // the exit dialog's home button
  kit().wait(3000);
  enterPage();
  EXPECT_EQ(phase(), 1);
  EXPECT_EQ(m->voiceNr, 0);
  EXPECT_EQ(carried(), 1);
  EXPECT_EQ(c("dreamClip1").currentLabel(), "end");
  EXPECT_FALSE(c("mainMc.foodClip1").visible);
  playPhase1();
  EXPECT_EQ(voices().back(), "voice amaizing") << "the first call of the new visit shows the bubble";
  EXPECT_EQ(m->voiceNr, 2);
}

// ---- timing ---------------------------------------------------------------------------------------

// Phase 1 played once: the conductor's cues, the packs, the flour and sugar runs with their
// "mix" frames and the flour run's praise, and the conductor's second half up to the next phase,
// every cue (clicks aside) at the time of its frame or delay, 24 frames a second.
TEST_F(BakingPage, TimedPlayOfThePacks) {
  using harness::frameTime;
  using harness::TimedCue;
  auto now = [] { return platform::clock().now(); };
  const int kFlourMix[] = {10, 14, 18, 21, 24, 28, 32, 35, 39, 44};
  constexpr int kFlourPraise = 18, kFlourEnd = 55;
  const int kSugarMix[] = {12, 16, 20, 24, 29, 33, 37, 40};
  constexpr int kSugarEnd = 46;
  constexpr double kPraiseShown = 2000;

  harness::CueLog heard(host());
  std::vector<TimedCue> want;
  const double entry = now();  // the phase 1 conductor starts on its frame 1
  for (int f : {4, 15}) want.push_back({"playsound effect2", frameTime(entry, 1, f)});
  untilLook("arrowMc1", 2);
  kit().wait(1100);
  kit().tap("glassMc1");
  untilLook("glassMc1", 10);
  want.push_back({"playsound dreeupsud1", now()});
  dragTo("itemMc1", "mainMc.foodClip1");
  kit().tap("glassMc2");
  untilLook("glassMc2", 10);
  want.push_back({"playsound dreeupsud1", now()});
  dragTo("itemMc2", "mainMc.foodClip2");
  want.push_back({"playsound cut", now()});
  swipe("knifeMc");
  untilLook("mainMc.foodClip1", 4);
  const double flour = now();
  dragTo("mainMc.foodClip1", "foodAnim1");
  want.push_back({"playsound dreeupsud1", flour});
  for (int f : kFlourMix) {
    want.push_back({"playsound mix", frameTime(flour, 2, f)});
    if (f == kFlourPraise) {  // the first praise call of the page shows the bubble, look 2
      want.push_back({"playsound iconsud", frameTime(flour, 2, f)});
      want.push_back({"voice amaizing", frameTime(flour, 2, f)});
      want.push_back({"playsound iconsud", frameTime(flour, 2, f) + kPraiseShown});
    }
  }
  untilLook("knifeMc", 2);
  EXPECT_NEAR(now(), frameTime(flour, 2, kFlourEnd), 10.0 + 1) << "the knife comes back at the flour run's end";
  want.push_back({"playsound cut", now()});
  swipe("knifeMc");
  untilLook("mainMc.foodClip2", 4);
  const double sugar = now();
  dragTo("mainMc.foodClip2", "foodAnim2");
  want.push_back({"playsound dreeupsud1", sugar});
  for (int f : kSugarMix) want.push_back({"playsound mix", frameTime(sugar, 2, f)});
  // The sugar run stops on its last frame and plays the conductor on from 16: it takes the packs
  // and the knife away ("effect2" on 19 and 34) and shows phase 2 on 40.
  untilLook("foodAnim2", kSugarEnd);
  const double sugarEnd = frameTime(sugar, 2, kSugarEnd);
  EXPECT_NEAR(now(), sugarEnd, 10.0 + 1);
  for (int f : {19, 34}) want.push_back({"playsound effect2", frameTime(sugarEnd, 16, f)});
  untilPhase(2);
  const double rest = frameTime(sugarEnd, 16, 40);
  EXPECT_NEAR(now(), rest, 10.0 + 1) << "phase 2 is shown on the conductor's frame 40";

  // Cues of clips that run side by side (the bubble's timer, the runs) are compared in time order.
  auto byTime = [rest](std::vector<TimedCue> v) {
    std::erase_if(v, [rest](const TimedCue& c) { return c.at > rest - 1; });
    std::stable_sort(v.begin(), v.end(), [](const TimedCue& a, const TimedCue& b) { return a.at < b.at - 0.5; });
    return v;
  };
  harness::expectCues(byTime(heard.cues({"playsound btn"})), byTime(want));
}

// Phase 2's bowl played once: each ingredient's run with its "mix" and "spray" frames and its
// stop, the mixer's on run with the sound loop, and the off run's stop, at their times.
TEST_F(BakingPage, TimedPlayOfTheFirstBowl) {
  using harness::frameTime;
  using harness::TimedCue;
  auto now = [] { return platform::clock().now(); };
  struct Run {
    const char* label;
    std::vector<std::pair<const char*, int>> cues;
    int stop;
  };
  const Run runs[] = {{"start1", {{"mix", 22}, {"mix", 26}, {"mix", 31}, {"mix", 36}, {"mix", 41}, {"mix", 45}, {"mix", 49}}, 60},
                      {"start2", {{"spray", 66}, {"mix", 79}, {"mix", 91}, {"mix", 102}, {"mix", 112}}, 121},
                      {"start3", {}, 123},
                      {"start4", {}, 200},  // the mixer on
                      {"start5", {}, 215}};  // the mixer off
  playPhase1();
  untilLook("foodMc_1", 3);
  kit().wait(1100);
  harness::CueLog heard(host());
  std::vector<TimedCue> want;
  Clip& bowl = c("mainAnim");
  double mixerOn = 0, end = 0;
  for (int k = 0; k < 5; ++k) {
    const Run& r = runs[k];
    const double t = now();
    const int start = bowl.frameOf(r.label);
    if (k < 3) {
      dragTo("foodMc_" + std::to_string(k + 1), "mainAnim");
      want.push_back({"playsound dreeupsud1", t});
    } else {
      tapGuide();
    }
    if (k == 3) mixerOn = t;
    for (auto [cue, f] : r.cues) want.push_back({std::string("playsound ") + cue, frameTime(t, start, f)});
    end = frameTime(t, start, r.stop);
    if (k == 4) want.push_back({"playsound effect2", end});  // the conductor from 20, its first cue
    if (k < 2)
      untilLook("foodMc_" + std::to_string(k + 2), 3);
    else if (k < 4)
      untilLook("arrowMc1", 6);
    else
      until([&] { return !bowl.playing(); }, "the off run's end");
    EXPECT_NEAR(now(), end, 10.0 + 1) << r.label << " stops on " << r.stop;
    if (k == 3) {  // the loop, from 2 at the tap: "mixer" on 3 and 37, from 2 again on 73
      for (double s = mixerOn; frameTime(s, 2, 3) < now(); s = frameTime(s, 2, 73))
        for (int f : {3, 37})
          if (frameTime(s, 2, f) < now()) want.push_back({"playsound mixer", frameTime(s, 2, f)});
    }
  }
  auto byTime = [end](std::vector<TimedCue> v) {
    std::erase_if(v, [end](const TimedCue& c) { return c.at > end + 1; });
    std::stable_sort(v.begin(), v.end(), [](const TimedCue& a, const TimedCue& b) { return a.at < b.at - 0.5; });
    return v;
  };
  harness::expectCues(byTime(heard.cues({"playsound btn", "playsound iconsud", "voice "})), byTime(want));
}

// Phases 3 to 5 played once, from the second tap on phase 2's mixer to the start of phase 6: the
// conductors' halves with their "effect2" frames and phase changes, every run of the three bowls
// with its cue frames and stop, the praise bubble where the counter shows it, and the mixer loops,
// each against times computed from the frames (24 a second).
TEST_F(BakingPage, TimedPlayOfTheSecondToFourthBowls) {
  using harness::frameTime;
  using harness::TimedCue;
  auto now = [] { return platform::clock().now(); };
  struct Run {
    std::string item;  // dropped on the bowl to start the run; "" = a tap on the mixer switch
    const char* label;
    std::vector<std::pair<const char*, int>> cues;
    int stop;
    int praise = 0;           // the frame of a praise call that shows the bubble
    const char* voice = "";   // the look's voice
  };
  struct Bowl {
    const char* bowl;
    int phase;
    std::vector<int> inCues;  // the conductor from its frame 1: its "effect2" frames
    int offerFrame;           // ... and the frame whose step offers the first item
    std::vector<Run> runs;
    int outFrom;              // the off run's end plays the conductor from here
    std::vector<int> outCues;
    int nextPhase;            // the conductor's frame that shows the next phase
  };
  const Bowl phase3{"mainAnim1", 3, {4, 15}, 19,
                    {{"foodMc01", "star1", {{"mix", 23}, {"mix", 28}, {"mix", 33}, {"mix", 39}, {"mix", 45}, {"mix", 50}}, 60,
                      33, "voice fantastic"},
                     {"foodMc02", "star2", {{"mix", 66}, {"mix", 70}}, 83},
                     {"foodMc03", "star3", {}, 85},
                     {"", "start4", {}, 176},
                     {"", "start5", {}, 201}},
                    20, {20, 31}, 37};
  const Bowl phase4{"mainAnim2", 4, {4, 15}, 24,
                    {{"itemMc01", "start1", {{"eggbreak", 4}, {"eggbreak", 8}, {"dreeupsud1", 20}}, 36},
                     {"itemMc01", "start2", {{"eggbreak", 39}, {"eggbreak", 43}, {"dreeupsud1", 55}}, 71},
                     {"itemMc01", "start3", {{"eggbreak", 74}, {"eggbreak", 78}, {"dreeupsud1", 90}}, 107},
                     {"itemMc01", "start4", {{"eggbreak", 110}, {"eggbreak", 114}, {"dreeupsud1", 126}}, 142},
                     {"itemMc02", "start5", {{"teapour", 152}}, 204, 152, "voice excellent"},
                     {"itemMc03", "start6", {{"mix", 224}, {"mix", 230}, {"mix", 235}, {"mix", 240}, {"mix", 246}}, 258},
                     {"itemMc04", "start7", {}, 0},  // stops on its label: the switch is offered
                     {"", "start7", {}, 345},
                     {"", "start8", {}, 367}},
                    25, {25, 36}, 46};
  const Bowl phase5{"mainAnim3", 5, {4}, 14,
                    {{"itemClip1", "start1", {{"mix", 11}, {"mix", 16}, {"mix", 20}, {"mix", 24}, {"mix", 29}, {"mix", 34}, {"mix", 40}, {"mix", 45}}, 52},
                     {"itemClip2", "start2", {{"teapour", 70}}, 115},
                     {"itemClip3", "start3", {{"teapour", 140}}, 191},
                     {"itemClip4", "start4", {}, 193},
                     {"", "start5", {}, 272, 208, "voice amaizing"},
                     {"", "start6", {}, 288}},
                    15, {21, 30}, 36};
  constexpr double kPraiseShown = 2000;

  playPhase1();
  untilLook("foodMc_1", 3);
  kit().wait(1100);
  for (const char* item : {"foodMc_1", "foodMc_2", "foodMc_3"}) {
    untilLook(item, 3);
    dragTo(item, "mainAnim");
  }
  untilLook("arrowMc1", 6);
  tapGuide();  // mixer on
  untilLook("arrowMc1", 6);
  harness::CueLog heard(host());
  std::vector<TimedCue> want;
  auto near = [&](double at, const std::string& what) { EXPECT_NEAR(now(), at, 10.0 + 1) << what; };
  auto praise = [&](double at, const char* voice) {
    want.push_back({"playsound iconsud", at});
    want.push_back({voice, at});
    want.push_back({"playsound iconsud", at + kPraiseShown});
  };
  // The mixer loop from 2 at `on` up to `off`: "mixer" on 3 and 37, from 2 again on 73.
  auto mixerLoop = [&](double on, double off) {
    for (double s = on; frameTime(s, 2, 3) < off; s = frameTime(s, 2, 73))
      for (int f : {3, 37})
        if (frameTime(s, 2, f) < off) want.push_back({"playsound mixer", frameTime(s, 2, f)});
  };
  // Phase 2's off run, then its conductor from 20 takes the items out and shows phase 3.
  double t = now();
  tapGuide();
  double end = frameTime(t, c("mainAnim").frameOf("start5"), 215);
  want.push_back({"playsound effect2", end});
  want.push_back({"playsound effect2", frameTime(end, 20, 31)});
  double phaseShown = frameTime(end, 20, 40);

  for (const Bowl* b : {&phase3, &phase4, &phase5}) {
    untilPhase(b->phase);
    near(phaseShown, "phase " + std::to_string(b->phase) + " is shown on its conductor's frame");
    for (int f : b->inCues) want.push_back({"playsound effect2", frameTime(phaseShown, 1, f)});
    const double offered = frameTime(phaseShown, 1, b->offerFrame);
    if (b->phase == 4) {
      untilLook("itemMc01", 2);
    } else if (b->phase == 5) {  // the fridge's milk first
      untilLook("line1", 5);
      near(offered, "the fridge's swipe is offered");
      kit().wait(1100);
      want.push_back({"playsound cut", now()});
      swipe();
      for (const char* milk : {"milkMc2", "milkMc3"}) {
        want.push_back({"playsound dreeupsud1", now()});
        dragTo(milk, std::string("mainMc.itemClip") + milk[6]);
      }
      want.push_back({"playsound cut", now()});
      swipe();
    } else {
      untilLook(b->runs[0].item, 3);
    }
    if (b->phase != 5) near(offered, "the first item is offered on its conductor's frame");
    kit().wait(1100);
    Clip& bowl = c(b->bowl);
    double on = 0;
    for (const Run& r : b->runs) {
      if (r.item == "itemMc02") {  // the bottle opens by the swipe, then is offered
        want.push_back({"playsound cut", now()});
        swipe();
        until([&] { return look("itemMc02") == 3 && c("itemMc02").pointerEnabled; }, "the opened bottle");
      } else if (!r.item.empty()) {
        until([&] { return c(r.item).pointerEnabled && (r.item != "itemMc01" || look(r.item) % 2 == 0); },
              r.item + " offered");
      }
      t = now();
      const int start = bowl.frameOf(r.label);
      if (r.item.empty()) {
        tapGuide();
        if (on == 0) on = t;  // the first tap switches the mixer on
      } else {
        dragTo(r.item, b->bowl);
        want.push_back({"playsound dreeupsud1", t});
      }
      if (r.stop == 0) continue;  // the bowl waits on its label for the switch
      for (auto [cue, f] : r.cues) want.push_back({std::string("playsound ") + cue, frameTime(t, start, f)});
      if (r.praise) praise(frameTime(t, start, r.praise), r.voice);
      end = frameTime(t, start, r.stop);
      until([&] { return bowl.currentFrame() == r.stop && !bowl.playing(); }, std::string(r.label) + " ends");
      near(end, std::string(r.label) + " stops on " + std::to_string(r.stop));
      if (r.item.empty() && t > on) mixerLoop(on, t);  // the second tap ends the mixer loop
    }
    for (int f : b->outCues) want.push_back({"playsound effect2", frameTime(end, b->outFrom, f)});
    phaseShown = frameTime(end, b->outFrom, b->nextPhase);
  }
  untilPhase(6);
  near(phaseShown, "phase 6 is shown on the last conductor's frame");
  auto byTime = [](std::vector<TimedCue> v) {
    std::stable_sort(v.begin(), v.end(), [](const TimedCue& a, const TimedCue& b) { return a.at < b.at - 0.5; });
    return v;
  };
  harness::expectCues(byTime(heard.cues({"playsound btn"})), byTime(want));
}

// Phases 6 to 8 played once, every cue (picks' and taps' clicks aside) and voice checked against
// times computed from the clips' frame numbers and the delayed steps (24 frames a second), and
// each delayed phase change at its time.
TEST_F(LaterPhases, TimedPlayOfTheCupsTheOvenAndTheTopping) {
  using harness::frameTime;
  using harness::TimedCue;
  auto now = [] { return platform::clock().now(); };
  // The bowl's four scoop runs: the frames of their "spray" cues and their stop frames.
  struct ScoopRun {
    const char* label;
    int spray1, spray2, stop;
  };
  const ScoopRun runs[] = {{"start1", 4, 12, 21}, {"start2", 25, 32, 41}, {"start3", 46, 53, 61}, {"start4", 65, 72, 81}};
  constexpr int kCupFull = 15;
  constexpr double kToOven = 1000, kToTopping = 1000;
  const int kTicks[] = {2, 7, 13, 19, 24, 30, 35, 39, 44, 50, 55, 61, 66, 71};
  constexpr int kBell = 76;
  const int kToppingSprays[] = {3, 25, 50, 75, 98, 121, 140};
  constexpr int kToppingDone = 150;

  harness::CueLog heard(host());
  std::vector<TimedCue> want;
  auto near = [&](double at, const std::string& what) { EXPECT_NEAR(now(), at, 10.0 + 1) << what; };

  untilLook("spMc", 2);
  kit().wait(1100);
  Clip& bowl = c("foodAnim");
  double cupFull = 0;
  for (int cup = 1; cup <= 4; ++cup) {
    const ScoopRun& r = runs[cup - 1];
    const int start = bowl.frameOf(r.label);
    const double t = now();
    if (cup == 1)
      dragTo("spMc", "foodAnim");
    else
      dropOn("foodAnim");
    want.push_back({"playsound dreeupsud1", t});
    want.push_back({"playsound spray", frameTime(t, start, r.spray1)});
    want.push_back({"playsound spray", frameTime(t, start, r.spray2)});
    until([&] { return carried() == 67; }, "a full scoop");
    near(frameTime(t, start, r.stop), "the scoop run stops on its frame");
    const double filled = now();
    dropOn("creamMc" + std::to_string(cup) + ".hitMc");
    want.push_back({"playsound dreeupsud1", filled});
    cupFull = frameTime(filled, 2, kCupFull);
    untilLook("creamMc" + std::to_string(cup), kCupFull);
  }
  kit().wait(cupFull + kToOven - 1 - now());
  EXPECT_EQ(phase(), 6);
  kit().wait(1);
  EXPECT_EQ(phase(), 7) << "the oven comes " << kToOven << " ms after the last cup is full";

  kit().wait(1100);
  want.push_back({"playsound door", now()});
  tapGuide();  // open
  want.push_back({"playsound dreeupsud1", now()});
  dragTo("mainMc.foodMc1", "ovenMc");
  want.push_back({"playsound door", now()});
  tapGuide();  // close
  const double baking = now();
  tapGuide();  // switch on: the timer plays from 2
  for (int f : kTicks) want.push_back({"playsound tick", frameTime(baking, 2, f)});
  want.push_back({"playsound bell", frameTime(baking, 2, kBell)});
  untilLook("arrowMc1", 13);
  near(frameTime(baking, 2, kBell), "the bell frame offers switching off");
  tapGuide();  // switch off
  want.push_back({"playsound door", now()});
  tapGuide();  // open
  want.push_back({"playsound door", now()});
  tapGuide();  // take the tray out
  const double out = now();
  dropOn("mainMc.foodMc1");
  want.push_back({"playsound dreeupsud1", out});
  kit().wait(out + kToTopping - 1 - now());
  EXPECT_EQ(phase(), 7);
  kit().wait(1);
  EXPECT_EQ(phase(), 8) << "the topping comes " << kToTopping << " ms after the tray is on the table";

  placeCupcake();
  want.push_back({"playsound dreeupsud1", now() - 1100});  // the cupcake on the stand, before the wait
  kit().down("creamTool");
  const double rubbing = now();
  for ([[maybe_unused]] int f : kToppingSprays) want.push_back({"playsound spray", rubbing});
  rub(kToppingDone - 1);
  want.push_back({"playsound gift", rubbing});
  release();
  harness::expectCues(heard.cues({"playsound btn"}), want);
}

}  // namespace
