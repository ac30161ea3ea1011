// Recipe 3's baking page "gamepage", played through the real recipe module by pointer actions
// only: one whole play whose sound cues and offers are checked against times computed from the
// page's frame numbers and delays at 24 fps, and the edge cases of swipes, drops, the oven, the
// next button and leaving the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "baking/recipe3_baking_page.h"
#include "platform/stage.h"
#include "tests/harness/cue_times.h"
#include "tests/harness/page_fixture.h"
#include "tests/recipe3_baking/play_table.h"

namespace {

using namespace r3play;

class BakingPage : public harness::PageTest {
 protected:
  void SetUp() override { enterPage(); }

  void enterPage() {
    load("recipe3");
    recipe().selectNo1 = 1;
    enter("gamepage");
    t0 = now();
    player = std::make_unique<Player>(kit(), recipe());
  }

  std::string P(const std::string& path) const { return "page." + path; }
  Clip& c(const std::string& path) const { return clip(P(path)); }
  int look(const std::string& path) const { return frame(P(path)); }
  bool offered(const Row& r) const { return player->offered(r); }
  double waitOffer(const Row& r) { return player->waitOffer(r); }
  void centre(const std::string& path, double& x, double& y) const { player->centre(path, x, y); }
  void moveTo(double x, double y) { player->moveTo(x, y); }
  void moveOver(const std::string& path) { player->moveOver(path); }
  void release() { player->release(); }
  void pressHere() { player->pressHere(); }
  void swipe() { player->swipe(); }
  void perform(const Row& r) { player->perform(r); }
  void playUntil(int row) { player->playUntil(row); }
  std::unique_ptr<Player> player;

  // The page's own state (countG1, ...).
  baking::Recipe3BakingPage& page() const { return *static_cast<baking::Recipe3BakingPage*>(recipe().page("gamepage")); }

  // Expected (time, cue) events of a list, from t; gives the offer time (NaN when none).
  static double expect(const std::vector<Ev>& evs, double t, double segT0, int segFirst, std::vector<std::pair<double, std::string>>& out) {
    double prev = t, offer = NAN;
    for (const Ev& e : evs) {
      double at;
      if (!e.segment.empty()) {
        at = prev + e.delay;
        segT0 = at;
        segFirst = e.first;
      } else if (e.frame) {
        at = harness::frameTime(segT0, segFirst, e.frame);
      } else {
        at = prev + e.delay;
      }
      if (!e.cue.empty()) out.emplace_back(at, e.cue);
      if (e.offer) offer = at;
      prev = at;
    }
    return offer;
  }

  double t0 = 0;
};

std::string describe(const std::vector<std::pair<double, std::string>>& v) {
  std::ostringstream s;
  for (auto& [t, c] : v) s << "  " << c << " @" << t << "\n";
  return s.str();
}

// ---- one whole play ------------------------------------------------------------------------------

TEST_F(BakingPage, WholePlayHearsEveryCueAtItsFrameAndDelayAndEndsWithBakingDone) {
  std::vector<std::pair<double, std::string>> want;  // (time, effect id), in order of time
  std::vector<int> bubbleRows;
  EXPECT_TRUE(host().called("setbtns 1 978 479 978 558"));
  double offerAt = expect(kEntry, t0, t0, 1, want);
  int counter = 0;
  std::vector<int> cutShort;  // rows whose praise bubble was gone before its 3000 ms
  double hideAt = NAN;        // the hide step of the bubble showing
  for (const Row& r : play()) {
    double got = waitOffer(r);
    ASSERT_FALSE(std::isnan(got));
    EXPECT_NEAR(got, offerAt, 1.0) << "row " << r.row << " offered at the wrong time";
    double t = now();
    if (r.act != Do::Drop && r.act != Do::Swipe) want.emplace_back(t, "btns");
    if (r.act == Do::Pick || r.act == Do::Drop) want.emplace_back(t, "btn");
    perform(r);
    int segFirst = r.first;
    if (!r.segment.empty() && !r.label.empty()) segFirst = c(r.segment).frameOf(r.label);
    if (counted(r) && ++counter % 4 == 0) {
      want.emplace_back(t, "bubble");
      // The hide step of the bubble before hides it only if this one has not come yet.
      if (!std::isnan(hideAt) && hideAt < t) want.emplace_back(hideAt, "bubble");
      hideAt = t + 3000;
      bubbleRows.push_back(r.row);
      // Each showing holds its full time, also when it came before the one before had gone.
      platform::clock().setTimeout(2990, [this, &cutShort, row = r.row] {
        if (!c("drm1").visible || c("drm1").scaleX < 0.9) cutShort.push_back(row);
      });
    }
    offerAt = expect(r.then, t, t, segFirst, want);
  }
  want.emplace_back(hideAt, "bubble");
  kit().wait(3500);
  // In order of time (to a hundredth of a millisecond); cues of one moment keep the table's order.
  std::stable_sort(want.begin(), want.end(),
                   [](auto& a, auto& b) { return std::llround(a.first * 100) < std::llround(b.first * 100); });
  // The effect-channel stops: the pours' and the mixer's sounds cut where the tables say.
  std::vector<std::pair<double, std::string>> wantCuts, gotCuts;
  for (auto it = want.begin(); it != want.end();)
    if (it->second.rfind("cut ", 0) == 0) {
      wantCuts.push_back(*it);
      it = want.erase(it);
    } else {
      ++it;
    }
  for (auto& e : host().effects)
    if (e->stoppedAt >= 0 && (e->soundId() == "teapour" || e->soundId() == "mixer"))
      gotCuts.emplace_back(e->stoppedAt, "cut " + e->soundId());
  ASSERT_EQ(gotCuts.size(), wantCuts.size()) << "cut:\n" << describe(gotCuts) << "wanted:\n" << describe(wantCuts);
  for (std::size_t k = 0; k < wantCuts.size(); ++k) {
    EXPECT_EQ(gotCuts[k].second, wantCuts[k].second) << "cut " << k;
    EXPECT_NEAR(gotCuts[k].first, wantCuts[k].first, 0.01) << wantCuts[k].second << " (cut " << k << ")";
  }

  // What was heard, in the order it was played.
  std::vector<std::pair<double, std::string>> got;
  std::map<std::string, std::size_t> nth;
  for (auto& id : effects()) got.emplace_back(heardTimes(id)[nth[id]++], id);
  ASSERT_EQ(got.size(), want.size()) << "heard:\n" << describe(got) << "wanted:\n" << describe(want);
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(got[k].second, want[k].second) << "cue " << k << " at " << want[k].first;
    EXPECT_NEAR(got[k].first, want[k].first, 0.01) << want[k].second << " (cue " << k << ")";
  }

  // 34 counted actions: the bubble after rows 5, 10, 18, 24, 28, 32, 36 and 42, two left over.
  EXPECT_EQ(counter, 34);
  EXPECT_EQ(bubbleRows, (std::vector<int>{5, 10, 18, 24, 28, 32, 36, 42}));
  EXPECT_EQ(cutShort, std::vector<int>{}) << "praise bubbles hidden before their time";
  EXPECT_EQ(page().countG1, 2);
  EXPECT_EQ(voices(), (std::vector<std::string>{"welldone"}));
  EXPECT_TRUE(c("finaltxtMc1").visible);
  EXPECT_GT(look("starMc"), 1) << "the star burst plays";
  // The last stage's items stand where their slides took them: its set-up ran once, on arrival.
  EXPECT_EQ(c("thingsMc.itemMz19").x, 11);
  EXPECT_EQ(c("thingsMc.itemMz20").x, -221);
  EXPECT_EQ(c("thingsMc.itemMz21").x, 239);

  // The next button ends the page: baking done, the task select page, decorating unlocked.
  kit().tap(P("finaltxtMc1.nextBtn03"));
  EXPECT_EQ(recipe().selectNo2, 1);
  EXPECT_EQ(recipe().currentLabel(), "menupage1");
  kit().wait(3000);
  EXPECT_NE(frame("cakeSelect3"), 2) << "decorating is still locked";
}

// ---- slide-ins: place, time and easing ----------------------------------------------------------

// The entry's slide-ins: x tweened over 0.7 s with strong ease-out (quintic), from where the page or
// the stage put the item, starting when its step runs (funA1 at 700 ms, funA3 and funA4 after the
// chain's 1000, 500 and 500 ms).
TEST_F(BakingPage, EntrySlideInsMoveTheCookAndTheFirstItemsWithStrongEaseOut) {
  struct Slide {
    std::string path;
    double from, to, start;
  };
  const std::vector<Slide> slides = {{"Model", -500, 277, t0 + 700},
                                     {"thingsMc.itemMz2", -500, -248, t0 + 700 + 1000 + 500},
                                     {"thingsMc.itemMz3", 1000, 260, t0 + 700 + 1000 + 500 + 500}};
  auto strongOut = [](double t) { return 1 + std::pow(t - 1, 5); };
  for (const Slide& sl : slides) {
    SCOPED_TRACE(sl.path);
    const int k = 8;  // the 8th display tick of the tween
    double at = harness::firstTickAfter(sl.start) + (k - 1) * harness::kFrameMs;
    kit().wait(at - now());
    double want = sl.from + (sl.to - sl.from) * strongOut(k * harness::kFrameMs / 700);
    EXPECT_NEAR(c(sl.path).x, want, 0.5);
    kit().wait(sl.start + 710 - now());
    EXPECT_DOUBLE_EQ(c(sl.path).x, sl.to);
  }
  kit().wait(1300);
  EXPECT_DOUBLE_EQ(c("thingsMc.itemMz3").alpha, 1) << "the photo in has settled";
}

// ---- swipes -------------------------------------------------------------------------------------

// A press with the scissors over the path's marks, in the order given ("start", "end", "lift").
struct SwipeCase {
  std::string what;
  std::vector<std::string> moves;
  bool cuts;
};

TEST_F(BakingPage, SwipeCountsOnlyStartThenEndThenOneMoreMoveWithinOnePress) {
  const std::vector<SwipeCase> cases = {
      {"start, end, end", {"press", "start", "end", "end"}, true},
      {"lifted half way, then only the end", {"press", "start", "lift", "press", "end", "end", "end"}, false},
      {"only the end", {"press", "end", "end", "end"}, false},
      {"start and end but no further move", {"press", "start", "end"}, false},
      {"pressed and let go, then a hover from start to end", {"press", "lift", "start", "end", "end", "end"}, false},
  };
  for (const SwipeCase& sc : cases) {
    SCOPED_TRACE(sc.what);
    enterPage();
    playUntil(2);
    int moves = 0;
    for (const std::string& mv : sc.moves) {
      if (mv == "press") {
        pressHere();
      } else if (mv == "lift") {
        release();
      } else {
        double x, y;
        centre(mv == "start" ? "dragarr1.arrowhit1" : "dragarr1.arrowhit4", x, y);
        kit().moveAt(x + (moves++ % 2) * 3, y);  // a real move each time, still on the mark
      }
    }
    release();
    EXPECT_EQ(heard("scissor"), sc.cuts ? 1 : 0);
    EXPECT_EQ(carried(), sc.cuts ? 1 : 53) << "the scissors stay on the pointer until the packet is cut";
    EXPECT_EQ(page().guide().swipeProgress(), 0);
  }
}

TEST_F(BakingPage, ThePressThatPicksTheScissorsIsNoSwipeYet) {
  playUntil(1);
  double sx, sy;
  centre("arrMc.hitMc1", sx, sy);  // where the scissors are picked
  kit().down(P("arrMc.hitMc1"));
  EXPECT_EQ(carried(), 53);
  EXPECT_FALSE(page().guide().swipeArmed());
  moveOver("dragarr1.arrowhit1");
  moveOver("dragarr1.arrowhit4");
  kit().moveAt(platform::stage().pointerX() + 2, platform::stage().pointerY());
  EXPECT_EQ(heard("scissor"), 0);
  release();
  swipe();
  EXPECT_EQ(heard("scissor"), 1);
  // a press on the scissors' place before the next step: nothing is taken, no swipe marks come back
  kit().downAt(sx, sy);
  kit().upAt(sx, sy);
  EXPECT_EQ(carried(), 1);
  EXPECT_EQ(look("dragarr1"), 1);
  kit().wait(1000);
  EXPECT_EQ(look("dragarr1"), 1) << "no swipe marks over the table";
}

TEST_F(BakingPage, OvenSwipesPlayTheDoorAndPacketSwipeTheAcceptCue) {
  playUntil(3);
  EXPECT_EQ(heard("btn"), 1);
  EXPECT_EQ(heard("door"), 0);
  playUntil(41);
  EXPECT_EQ(heard("door"), 3);
  EXPECT_EQ(look("thingsMc.itemMz18"), 10) << "the last swipe opens the door on the baked tray";
}

// ---- what a release never gives back --------------------------------------------------------------

TEST_F(BakingPage, ScissorsSpoonAndGloveStayOnThePointerWhereverTheyAreLetGo) {
  // Row, the code carried then; each is let go far from every zone and stays carried.
  const std::vector<std::pair<int, int>> cases = {{2, 53}, {26, 70}, {27, 71}, {28, 72}, {33, 77}, {35, 79}};
  for (auto [row, code] : cases) {
    SCOPED_TRACE("row " + std::to_string(row));
    enterPage();
    playUntil(row);
    const Row& r = play()[row - 1];
    if (r.act == Do::Pick) {
      kit().down(P("arrMc." + r.area));
      release();
    }
    int accepted = heard("btn");
    for (auto [x, y] : {std::pair{512.0, 40.0}, std::pair{40.0, 560.0}, std::pair{700.0, 300.0}}) {
      moveTo(x, y);
      pressHere();
      release();
      EXPECT_EQ(carried(), code);
      if (code != 79) {
        EXPECT_FALSE(pointerShown());
      }
    }
    EXPECT_EQ(heard("btn"), accepted);
    // Let go over its place, it is accepted at last.
    if (r.act == Do::Swipe) {
      swipe();
    } else {
      moveOver(r.zone.empty() ? std::string("arrMc.hitMc2") : r.zone);
      pressHere();
      release();
    }
    EXPECT_NE(carried(), code);
  }
}

// ---- missed drops ---------------------------------------------------------------------------------

struct MissCase {
  int row;
  std::vector<std::pair<std::string, int>> looks;  // the looks after the miss
  std::string hidden = "";                           // an element that must be shown again
};

TEST_F(BakingPage, AMissedDropGoesBackSilentlyAndIsOfferedAgain) {
  const std::vector<MissCase> cases = {
      {4, {{"thingsMc.itemMz5", 2}}},
      {5, {{"thingsMc.itemMz5", 4}}},
      {6, {{"thingsMc.itemMz5", 6}}},
      {22, {{"thingsMc.itemMz16", 2}}},
      {34, {{"bgM.oven", 1}, {"thingsMc.itemMz18", 3}}},
      {36, {{"thingsMc.itemMz15", 4}}},
      {41, {{"thingsMc.itemMz18", 10}, {"thingsMc.itemMz15", 5}}},
      {42, {{"thingsMc.itemMz15", 3}, {"thingsMc.itemMz19", 1}}, "thingsMc.itemMz15.cup1"},
  };
  for (const MissCase& mc : cases) {
    SCOPED_TRACE("row " + std::to_string(mc.row));
    enterPage();
    playUntil(mc.row);
    const Row& r = play()[mc.row - 1];
    int counted = page().countG1;
    kit().down(P("arrMc." + r.area));
    EXPECT_EQ(carried(), r.code);
    listen();
    moveTo(512, 40);
    release();
    EXPECT_EQ(carried(), 1);
    EXPECT_TRUE(pointerShown());
    EXPECT_TRUE(effects().empty()) << "a miss makes no sound";
    EXPECT_EQ(page().countG1, counted) << "a miss is not counted";
    for (auto& [path, want] : mc.looks) EXPECT_EQ(look(path), want) << path;
    if (!mc.hidden.empty()) {
      EXPECT_TRUE(c(mc.hidden).visible);
    }
    EXPECT_TRUE(offered(r)) << "the guide points at it again";
    perform(r);
    EXPECT_EQ(heard("btn"), 1) << "the second try is accepted";
  }
}

// ---- the cups in the tray, the praise bubble, the drag proxy --------------------------------------

TEST_F(BakingPage, TheTrayShowsTheCupsOneByOne) {
  playUntil(22);
  for (int k = 1; k <= 4; ++k) {
    const Row& r = play()[21 + k - 1];
    waitOffer(r);
    perform(r);
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(c("thingsMc.itemMz15.cup" + std::to_string(j)).visible, j <= k) << "after cup " << k << ", cup " << j;
  }
}

TEST_F(BakingPage, ThePraiseBubbleComesAfterFourCountedActionsAndGoesThreeSecondsLater) {
  playUntil(5);
  perform(play()[4]);
  EXPECT_EQ(look("Model"), 6);
  EXPECT_EQ(look("drm1"), 1);
  EXPECT_TRUE(c("drm1").visible);
  EXPECT_EQ(page().countG1, 0);
  kit().wait(2990);
  EXPECT_EQ(look("Model"), 6);
  kit().wait(20);
  EXPECT_EQ(look("Model"), 1);
  EXPECT_EQ(look("drm1"), 2);
  EXPECT_EQ(heard("bubble"), 2);
}

TEST_F(BakingPage, TheDragProxysReturnStopsTheRunningEffectButNotTheAcceptCue) {
  playUntil(3);
  kit().down(P("arrMc.hitMc3"));
  ASSERT_EQ(host().effects.back()->soundId(), "btns");
  auto click = host().effects.back();
  moveOver(kBowl);
  release();
  EXPECT_TRUE(click->stopped) << "the proxy's empty frame stops the effect channel";
  ASSERT_EQ(host().effects.back()->soundId(), "btn");
  EXPECT_FALSE(host().effects.back()->stopped) << "the accept cue comes after the proxy's return";
}

// ---- the next button and leaving -------------------------------------------------------------------

TEST_F(BakingPage, TheNextButtonCannotBeTouchedBeforeThePanelShows) {
  playUntil(10);
  EXPECT_FALSE(kit().hittable(P("finaltxtMc1.nextBtn03")));
  double x, y;
  centre("finaltxtMc1.nextBtn03", x, y);
  kit().downAt(x, y);
  kit().upAt(x, y);
  EXPECT_EQ(recipe().currentLabel(), "gamepage");
  EXPECT_EQ(recipe().selectNo2, 0);
}

TEST_F(BakingPage, StepsAndAnimationEndsOfALeftPageDoNothingAndAReturnStartsAfresh) {
  playUntil(3);
  perform(play()[2]);  // the packet into the bowl: its stir animation runs
  kit().wait(1000);
  recipe().stopAt("menupage1");
  listen();
  kit().wait(6000);  // the stir's end, funA7, funA8, ... would all have come by now
  EXPECT_TRUE(effects().empty() || std::count(effects().begin(), effects().end(), "dreeupsud1") == 0);
  EXPECT_EQ(recipe().currentLabel(), "menupage1");

  // Back on the page: fresh elements, the chain from its start.
  enter("gamepage");
  double t = now();
  EXPECT_EQ(look("thingsMc"), 1);
  EXPECT_EQ(look("arrMc"), 1);
  EXPECT_EQ(c("Model").x, -500);
  EXPECT_EQ(page().countG1, 0);
  waitOffer(play()[0]);
  EXPECT_NEAR(now(), t + 700 + 1000 + 500 + 500 + 500, 1.0);
  EXPECT_EQ(heard("dreeupsud1"), 4);
}

TEST_F(BakingPage, GoingHomeThroughTheShellDuringAnAnimationUnloadsCleanly) {
  playUntil(7);
  perform(play()[6]);  // the big bowl's first run, its end step still to come
  kit().wait(500);
  listen();
  harness().unload();  // the exit dialog's home button: the shell unloads the module
  kit().wait(8000);
  EXPECT_TRUE(effects().empty());
  // Loaded again, the page starts from its beginning.
  enterPage();
  playUntil(1);
  EXPECT_EQ(look("thingsMc"), 2);
}

TEST_F(BakingPage, AStepPendingWhenThePageIsLeftAndReenteredNeverActsOnTheNewVisit) {
  playUntil(3);
  perform(play()[2]);
  // Wait for funA7 (the stir's end): funA8 is pending 500 ms later.
  kit().waitUntil([&] { return heard("dreeupsud1") == 5; }, 10000, "funA7");
  recipe().stopAt("menupage1");
  enter("gamepage");
  kit().wait(600);  // the old funA8 would have moved the table to its stage 3
  EXPECT_EQ(look("thingsMc"), 1);
  EXPECT_EQ(heard("dreeupsud1"), 0);
}

}  // namespace
