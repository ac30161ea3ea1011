// Recipe 3's baking page "gamepage", played through the real recipe module by pointer actions
// only: one whole play whose sound cues and offers are checked against times computed from the
// page's frame numbers and delays at 24 fps, and the edge cases of swipes, drops, the oven, the
// next button and leaving the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "baking/recipe3_baking_page.h"
#include "platform/stage.h"
#include "tests/harness/page_fixture.h"

namespace {

using platform::Clip;

// What the player does on a row.
enum class Do {
  Pick,     // press on the tap area, move to the zone, let go there
  Tap,      // tap the tap area
  PickTool, // press and let go on the tap area: the tool stays on the pointer
  Swipe,    // one press along the swipe path: start, end, one more move on the end
  Drop,     // the page has put the thing on the pointer: move to the zone, press and let go there
};

// One event after the player's action: a cue (or none) at a frame of the animation the action
// started (frame), or `delay` ms after the event before. `segment` starts a new animation there
// (the clip's path, and its label or first frame). `offer` marks when the next row is offered.
struct Ev {
  std::string cue;
  int frame = 0;
  double delay = 0;
  bool offer = false;
  std::string segment = "";
  std::string label = "";
  int first = 1;
};
Ev cueAtFrame(const std::string& cue, int frame) { return {cue, frame}; }
Ev cueAfter(const std::string& cue, double ms) { return {cue, 0, ms}; }
Ev offerAtFrame(int frame) { return {"", frame, 0, true}; }
Ev offerAfter(double ms) { return {"", 0, ms, true}; }

struct Row {
  int row;
  Do act;
  std::string area;  // tap area (Pick, Tap, PickTool)
  int frame;         // the guide frame that offers it (Swipe: the swipe guide's frame)
  int code;          // the carried code (0: a tap)
  std::string zone;  // where it is let go (path in the page)
  std::string segment = "";  // the animation the action starts, by path in the page
  std::string label = "";    // ... from this label
  int first = 0;             // ... or from this frame
  std::vector<Ev> then = {};
};

const std::string kBowl = "arrMc.hitMc2", kTray = "arrMc.hitMc20", kCake = "arrMc.hitMc33";

// The page's 44 actions in their only order, with what must follow each until the next offer.
const std::vector<Row>& play() {
  static const std::vector<Row> rows = {
      {1, Do::PickTool, "hitMc1", 2, 53, "", "", "", 0, {offerAfter(0)}},
      {2, Do::Swipe, "", 2, 53, "", "thingsMc.itemMz2.a1", "", 2,
       {cueAfter("btn", 0), cueAtFrame("scissor", 2), offerAtFrame(10)}},
      {3, Do::Pick, "hitMc3", 4, 54, kBowl, "thingsMc.itemMz1.a1", "a1", 0,
       {cueAtFrame("mix", 27), cueAtFrame("mix", 39), cueAtFrame("mix", 53), cueAtFrame("mix", 65),
        cueAtFrame("dreeupsud1", 87), cueAfter("dreeupsud1", 500), cueAfter("dreeupsud1", 500), offerAfter(500)}},
      {4, Do::Pick, "hitMc4", 5, 55, kBowl, "thingsMc.itemMz4.a1", "a1", 0, {cueAtFrame("eat", 8), offerAtFrame(21)}},
      {5, Do::Pick, "hitMc5", 7, 56, kBowl, "thingsMc.itemMz4.a1", "a2", 0, {cueAtFrame("eat", 30), offerAtFrame(43)}},
      {6, Do::Pick, "hitMc6", 8, 57, kBowl, "thingsMc.itemMz4.a1", "a3", 0,
       {cueAtFrame("eat", 52), cueAtFrame("dreeupsud1", 82), cueAfter("dreeupsud1", 700), cueAfter("dreeupsud1", 500),
        cueAfter("dreeupsud1", 500), offerAfter(500)}},
      {7, Do::Pick, "hitMc7", 9, 58, kBowl, "thingsMc.itemMz6", "a1", 0,
       {cueAtFrame("mix", 29), cueAtFrame("mix", 45), cueAtFrame("mix", 60), cueAtFrame("mix", 72), offerAtFrame(88)}},
      {8, Do::Pick, "hitMc8", 10, 59, kBowl, "thingsMc.itemMz6", "a2", 0,
       {cueAtFrame("teapour", 106), cueAtFrame("dreeupsud1", 160), cueAfter("dreeupsud1", 500), offerAfter(500)}},
      {9, Do::Tap, "hitMc34", 42, 0, "", "thingsMc.itemMz9.a1", "", 2, {cueAtFrame("bubble", 4), offerAtFrame(9)}},
      {10, Do::Pick, "hitMc9", 12, 60, kBowl, "thingsMc.itemMz6", "a3", 0, {cueAtFrame("teapour", 188), offerAtFrame(231)}},
      {11, Do::Pick, "hitMc10", 13, 61, kBowl, "thingsMc.itemMz6", "a4", 0,
       {cueAtFrame("teapour", 250), cueAtFrame("dreeupsud1", 269), cueAfter("dreeupsud1", 500), offerAfter(500)}},
      {12, Do::Pick, "hitMc11", 14, 62, kBowl, "", "", 0, {offerAfter(600)}},
      {13, Do::Tap, "hitMc13", 16, 0, "", "thingsMc.itemMz6", "a6", 0, {cueAfter("mixer", 0), offerAtFrame(375)}},
      {14, Do::Tap, "hitMc14", 17, 0, "", "thingsMc.itemMz6", "a7", 0, {cueAtFrame("panel", 377), offerAtFrame(384)}},
      {15, Do::Tap, "hitMc35", 43, 0, "", "thingsMc.itemMz12.a1", "", 2, {cueAtFrame("bubble", 5), offerAtFrame(10)}},
      {16, Do::Pick, "hitMc12", 15, 63, kBowl, "thingsMc.itemMz13", "a1", 0,
       {cueAtFrame("teapour", 36), cueAtFrame("dreeupsud1", 66), offerAfter(500)}},
      {17, Do::Tap, "hitMc36", 44, 0, "", "thingsMc.itemMz14.a1", "", 2, {cueAtFrame("bubble", 5), offerAtFrame(10)}},
      {18, Do::Pick, "hitMc15", 18, 64, kBowl, "thingsMc.itemMz13", "a2", 0, {cueAtFrame("teapour", 102), offerAtFrame(151)}},
      {19, Do::Pick, "hitMc16", 19, 65, kBowl, "", "", 0, {offerAfter(300)}},
      {20, Do::Tap, "hitMc17", 20, 0, "", "thingsMc.itemMz13", "a4", 0, {cueAfter("mixer", 0), offerAtFrame(216)}},
      {21, Do::Tap, "hitMc18", 21, 0, "", "thingsMc.itemMz13", "a5", 0,
       {cueAtFrame("panel", 218), cueAtFrame("dreeupsud1", 226), cueAfter("dreeupsud1", 500), cueAfter("dreeupsud1", 500),
        offerAfter(500)}},
      {22, Do::Pick, "hitMc19", 22, 66, kTray, "", "", 0, {offerAfter(200)}},
      {23, Do::Pick, "hitMc21", 27, 67, kTray, "", "", 0, {offerAfter(200)}},
      {24, Do::Pick, "hitMc22", 28, 68, kTray, "", "", 0, {offerAfter(200)}},
      {25, Do::Pick, "hitMc23", 29, 69, kTray, "", "", 0, {cueAfter("dreeupsud1", 200), offerAfter(500)}},
      {26, Do::Pick, "hitMc24", 30, 70, kBowl, "thingsMc.itemMz13", "a6", 0, {cueAtFrame("eat", 231), offerAtFrame(241)}},
      {27, Do::Drop, "", 23, 71, kTray, "thingsMc.itemMz15.cup1.a1", "", 2, {cueAtFrame("eat", 4), offerAtFrame(15)}},
      {28, Do::Drop, "", 31, 72, kBowl, "thingsMc.itemMz13", "a7", 0, {cueAtFrame("eat", 245), offerAtFrame(255)}},
      {29, Do::Drop, "", 24, 73, kTray, "thingsMc.itemMz15.cup2.a1", "", 2, {cueAtFrame("eat", 4), offerAtFrame(15)}},
      {30, Do::Drop, "", 31, 74, kBowl, "thingsMc.itemMz13", "a8", 0, {cueAtFrame("eat", 259), offerAtFrame(269)}},
      {31, Do::Drop, "", 25, 75, kTray, "thingsMc.itemMz15.cup3.a1", "", 2, {cueAtFrame("eat", 4), offerAtFrame(15)}},
      {32, Do::Drop, "", 31, 76, kBowl, "thingsMc.itemMz13", "a9", 0, {cueAtFrame("eat", 272), offerAtFrame(282)}},
      {33, Do::Drop, "", 26, 77, kTray, "thingsMc.itemMz15.cup4.a1", "", 2,
       {cueAtFrame("eat", 4), cueAtFrame("dreeupsud1", 15), cueAfter("dreeupsud1", 600), offerAfter(0)}},
      {34, Do::Pick, "hitMc25", 32, 78, "thingsMc.itemMz18", "", "", 0, {offerAfter(300)}},
      {35, Do::Swipe, "", 3, 79, "", "", "", 0, {cueAfter("door", 0), offerAfter(400)}},
      {36, Do::Pick, "hitMc26", 33, 80, kBowl, "", "", 0, {offerAfter(300)}},
      {37, Do::Swipe, "", 4, 79, "", "", "", 0, {cueAfter("door", 0), offerAfter(400)}},
      {38, Do::Tap, "hitMc27", 35, 0, "", "thingsMc.itemMz18.bakeMc", "", 1,
       {cueAtFrame("beep", 3), cueAtFrame("correct", 100), offerAtFrame(100)}},
      {39, Do::Tap, "hitMc28", 36, 0, "", "", "", 0, {offerAfter(200)}},
      {40, Do::Swipe, "", 5, 79, "", "", "", 0, {cueAfter("door", 0), offerAfter(400)}},
      {41, Do::Pick, "hitMc29", 37, 81, "thingsMc.itemMz15", "", "", 0,
       {{"", 0, 100, false, "thingsMc.itemMz18.closeMc", "", 1}, cueAtFrame("panel2", 2), cueAtFrame("dreeupsud1", 11),
        offerAfter(0)}},
      {42, Do::Pick, "hitMc30", 38, 82, "thingsMc.itemMz19", "", "", 0,
       {cueAfter("dreeupsud1", 200), cueAfter("dreeupsud1", 600), cueAfter("dreeupsud1", 600), offerAfter(600)}},
      {43, Do::Pick, "hitMc31", 39, 83, kCake, "thingsMc.itemMz19.cakeA", "a1", 0, {cueAtFrame("panel", 6), offerAtFrame(22)}},
      {44, Do::Pick, "hitMc32", 40, 84, kCake, "thingsMc.itemMz19.cakeA", "a2", 0, {cueAtFrame("panel", 27), cueAtFrame("bubble", 44)}},
  };
  return rows;
}

// The entry: funA1 after 700 ms, then funA2..funA5 after 1000, 500, 500, 500.
const std::vector<Ev> kEntry = {cueAfter("dreeupsud1", 700), cueAfter("dreeupsud1", 1000), cueAfter("dreeupsud1", 500),
                                cueAfter("dreeupsud1", 500), offerAfter(500)};

bool counted(const Row& r) { return r.act == Do::Pick || r.act == Do::Swipe || r.act == Do::Drop; }

class BakingPage : public harness::PageTest {
 protected:
  void SetUp() override { enterPage(); }

  void enterPage() {
    load("recipe3");
    recipe().selectNo1 = 1;
    enter("gamepage");
    t0 = now();
    next_ = 1;
  }

  std::string P(const std::string& path) const { return "page." + path; }
  Clip& c(const std::string& path) const { return clip(P(path)); }
  int look(const std::string& path) const { return frame(P(path)); }
  bool has(const std::string& path) const { return kit().find(P(path)) != nullptr; }

  // Whether the row is offered now.
  bool offered(const Row& r) const {
    if (!has("arrMc")) return false;
    switch (r.act) {
      case Do::Swipe:
        return look("dragarr1") == r.frame && carried() == r.code;
      case Do::Drop:
        return carried() == r.code && look("arrMc") == r.frame;
      default: {
        if (look("arrMc") != r.frame || !has("arrMc." + r.area)) return false;
        return kit().need(P("arrMc." + r.area)).handCursor;
      }
    }
  }
  // Waits, a millisecond at a time, until the row is offered; gives the time it came.
  double waitOffer(const Row& r, double limit = 20000) {
    for (double waited = 0; !offered(r); waited += 1) {
      if (waited > limit) {
        ADD_FAILURE() << "row " << r.row << " never offered";
        return NAN;
      }
      kit().wait(1);
    }
    return now();
  }

  // The centre of an element's drawn bounds, whatever lies on top of it.
  void centre(const std::string& path, double& x, double& y) const {
    auto b = kit().need(P(path)).stageBounds();
    ASSERT_TRUE(b) << path << " draws nothing";
    x = b->cx();
    y = b->cy();
  }
  void moveTo(double x, double y, int steps = 6) {
    double x0 = platform::stage().pointerX(), y0 = platform::stage().pointerY();
    for (int s = 1; s <= steps; ++s) kit().moveAt(x0 + (x - x0) * s / steps, y0 + (y - y0) * s / steps);
  }
  void moveOver(const std::string& path) {
    double x, y;
    centre(path, x, y);
    moveTo(x, y);
  }
  void release() { kit().upAt(platform::stage().pointerX(), platform::stage().pointerY()); }
  void pressHere() { kit().downAt(platform::stage().pointerX(), platform::stage().pointerY()); }
  // A swipe within one press: from the start mark over the end mark, one more move on the end.
  void swipe() {
    double x, y;
    centre("dragarr1.arrowhit1", x, y);
    moveTo(x, y);
    kit().downAt(x, y);
    moveOver("dragarr1.arrowhit1");
    moveOver("dragarr1.arrowhit4");
    kit().moveAt(platform::stage().pointerX() + 2, platform::stage().pointerY() + 2);
    release();
  }

  // The player's action of a row.
  void perform(const Row& r) {
    switch (r.act) {
      case Do::Tap:
        kit().tap(P("arrMc." + r.area));
        break;
      case Do::PickTool:
        kit().tap(P("arrMc." + r.area));
        break;
      case Do::Pick:
        kit().down(P("arrMc." + r.area));
        moveOver(r.zone);
        release();
        break;
      case Do::Swipe:
        swipe();
        break;
      case Do::Drop:
        moveOver(r.zone);
        pressHere();
        release();
        break;
    }
  }

  // Plays on up to the row (each row as soon as it is offered) and waits for its offer.
  void playUntil(int row) {
    for (; next_ < row; ++next_) {
      waitOffer(play()[next_ - 1]);
      perform(play()[next_ - 1]);
    }
    waitOffer(play()[row - 1]);
  }
  int next_ = 1;

  // The page's own state (starthit2, countG1, ...).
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
        at = frameTime(segT0, e.frame - segFirst + 1);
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
  double offerAt = expect(kEntry, t0, t0, 1, want);
  int counter = 0;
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
      want.emplace_back(t + 3000, "bubble");
      bubbleRows.push_back(r.row);
    }
    offerAt = expect(r.then, t, t, segFirst, want);
  }
  kit().wait(3500);
  std::stable_sort(want.begin(), want.end(), [](auto& a, auto& b) { return a.first < b.first - 0.5; });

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
  EXPECT_EQ(page().countG1, 2);
  EXPECT_EQ(voices(), (std::vector<std::string>{"welldone"}));
  EXPECT_TRUE(c("finaltxtMc1").visible);
  EXPECT_EQ(look("starMc") > 1, true);

  // The next button ends the page: baking done, the task select page, decorating unlocked.
  kit().tap(P("finaltxtMc1.nextBtn03"));
  EXPECT_EQ(recipe().selectNo2, 1);
  EXPECT_EQ(recipe().currentLabel(), "menupage1");
  kit().wait(3000);
  EXPECT_NE(frame("cakeSelect3"), 2) << "decorating is still locked";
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
  };
  for (const SwipeCase& sc : cases) {
    SCOPED_TRACE(sc.what);
    enterPage();
    playUntil(2);
    for (const std::string& mv : sc.moves) {
      if (mv == "press") {
        pressHere();
      } else if (mv == "lift") {
        release();
      } else {
        double x, y;
        centre(mv == "start" ? "dragarr1.arrowhit1" : "dragarr1.arrowhit4", x, y);
        kit().moveAt(x + (page().starthit2 == 2 ? 3 : 0), y);
      }
    }
    release();
    EXPECT_EQ(heard("scissor"), sc.cuts ? 1 : 0);
    EXPECT_EQ(carried(), sc.cuts ? 1 : 53) << "the scissors stay on the pointer until the packet is cut";
    EXPECT_EQ(page().starthit2, 0);
  }
}

TEST_F(BakingPage, ThePressThatPicksTheScissorsIsNoSwipeYet) {
  playUntil(1);
  kit().down(P("arrMc.hitMc1"));
  EXPECT_EQ(carried(), 53);
  EXPECT_FALSE(page().drawing2);
  moveOver("dragarr1.arrowhit1");
  moveOver("dragarr1.arrowhit4");
  kit().moveAt(platform::stage().pointerX() + 2, platform::stage().pointerY());
  EXPECT_EQ(heard("scissor"), 0);
  release();
  swipe();
  EXPECT_EQ(heard("scissor"), 1);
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
        if (code != 79) EXPECT_FALSE(pointerShown());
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
    if (!mc.hidden.empty()) EXPECT_TRUE(c(mc.hidden).visible);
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
