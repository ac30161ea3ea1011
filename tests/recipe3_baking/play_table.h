#pragma once
// Recipe 3's baking page as the player plays it: the 44 rows in their only order, with what must
// follow each, and a player that waits for a row's offer and does the row by pointer actions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/recipe_module.h"
#include "platform/clock.h"
#include "platform/stage.h"
#include "platform/test_kit.h"

namespace r3play {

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
inline Ev cueAtFrame(const std::string& cue, int frame) { return {cue, frame}; }
inline Ev cueAfter(const std::string& cue, double ms) { return {cue, 0, ms}; }
inline Ev offerAtFrame(int frame) { return {"", frame, 0, true}; }
inline Ev offerAfter(double ms) { return {"", 0, ms, true}; }
// The effect channel stopped, cutting the effect `id` (listed as "cut id").
inline Ev cutAtFrame(const std::string& id, int frame) { return {"cut " + id, frame}; }
inline Ev cutAfter(const std::string& id, double ms) { return {"cut " + id, 0, ms}; }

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

inline const std::string kBowl = "arrMc.hitMc2", kTray = "arrMc.hitMc20", kCake = "arrMc.hitMc33";

// The page's 44 actions in their only order, with what must follow each until the next offer.
inline const std::vector<Row>& play() {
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
       {cueAtFrame("teapour", 106), cutAtFrame("teapour", 144), cueAtFrame("dreeupsud1", 160), cueAfter("dreeupsud1", 500), offerAfter(500)}},
      {9, Do::Tap, "hitMc34", 42, 0, "", "thingsMc.itemMz9.a1", "", 2, {cueAtFrame("bubble", 4), offerAtFrame(9)}},
      {10, Do::Pick, "hitMc9", 12, 60, kBowl, "thingsMc.itemMz6", "a3", 0, {cueAtFrame("teapour", 188), cutAtFrame("teapour", 224), offerAtFrame(231)}},
      {11, Do::Pick, "hitMc10", 13, 61, kBowl, "thingsMc.itemMz6", "a4", 0,
       {cueAtFrame("teapour", 250), cutAtFrame("teapour", 268), cueAtFrame("dreeupsud1", 269), cueAfter("dreeupsud1", 500), offerAfter(500)}},
      {12, Do::Pick, "hitMc11", 14, 62, kBowl, "", "", 0, {offerAfter(600)}},
      {13, Do::Tap, "hitMc13", 16, 0, "", "thingsMc.itemMz6", "a6", 0, {cueAfter("mixer", 0), offerAtFrame(375)}},
      {14, Do::Tap, "hitMc14", 17, 0, "", "thingsMc.itemMz6", "a7", 0, {cutAfter("mixer", 0), cueAtFrame("panel", 377), offerAtFrame(384)}},
      {15, Do::Tap, "hitMc35", 43, 0, "", "thingsMc.itemMz12.a1", "", 2, {cueAtFrame("bubble", 5), offerAtFrame(10)}},
      {16, Do::Pick, "hitMc12", 15, 63, kBowl, "thingsMc.itemMz13", "a1", 0,
       {cueAtFrame("teapour", 36), cutAtFrame("teapour", 56), cueAtFrame("dreeupsud1", 66), offerAfter(500)}},
      {17, Do::Tap, "hitMc36", 44, 0, "", "thingsMc.itemMz14.a1", "", 2, {cueAtFrame("bubble", 5), offerAtFrame(10)}},
      {18, Do::Pick, "hitMc15", 18, 64, kBowl, "thingsMc.itemMz13", "a2", 0, {cueAtFrame("teapour", 102), cutAtFrame("teapour", 131), offerAtFrame(151)}},
      {19, Do::Pick, "hitMc16", 19, 65, kBowl, "", "", 0, {offerAfter(300)}},
      {20, Do::Tap, "hitMc17", 20, 0, "", "thingsMc.itemMz13", "a4", 0, {cueAfter("mixer", 0), offerAtFrame(216)}},
      {21, Do::Tap, "hitMc18", 21, 0, "", "thingsMc.itemMz13", "a5", 0,
       {cutAfter("mixer", 0), cueAtFrame("panel", 218), cueAtFrame("dreeupsud1", 226), cueAfter("dreeupsud1", 500), cueAfter("dreeupsud1", 500),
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
inline const std::vector<Ev> kEntry = {cueAfter("dreeupsud1", 700), cueAfter("dreeupsud1", 1000), cueAfter("dreeupsud1", 500),
                                cueAfter("dreeupsud1", 500), offerAfter(500)};

inline bool counted(const Row& r) { return r.act == Do::Pick || r.act == Do::Swipe || r.act == Do::Drop; }

// Plays the page through the test kit.
class Player {
 public:
  Player(platform::TestKit& kit, module::RecipeModule& recipe) : kit_(kit), recipe_(recipe) {}
  platform::TestKit& kit() const { return kit_; }
  int carried() const { return recipe_.carried(); }
  double now() const { return platform::clock().runningTime(); }
  Clip& clip(const std::string& path) const { return kit_.clip(path); }
  int frame(const std::string& path) const { return clip(path).currentFrame(); }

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
    if (!b) throw std::runtime_error(path + " draws nothing");
    x = b->cx();
    y = b->cy();
  }
  // The pointer, by place; `record` (when set) hears each as a script line ("at X Y down").
  std::function<void(const std::string&)> record;
  void at(double x, double y, const char* what) {
    if (record) {
      char line[64];
      std::snprintf(line, sizeof line, "at %.0f %.0f %s", x, y, what);
      record(line);
    }
    const std::string w = what;
    if (w == "down") kit().downAt(x, y);
    else if (w == "move") kit().moveAt(x, y);
    else kit().upAt(x, y);
  }
  // Presses on an element that must be hit there (the kit checks).
  void downOn(const std::string& path) {
    double x, y;
    kit().centreOf(path, x, y);
    at(x, y, "down");
  }
  void tapOn(const std::string& path) {
    downOn(path);
    release();
  }
  void moveTo(double x, double y, int steps = 6) {
    double x0 = platform::stage().pointerX(), y0 = platform::stage().pointerY();
    for (int s = 1; s <= steps; ++s) at(x0 + (x - x0) * s / steps, y0 + (y - y0) * s / steps, "move");
  }
  void moveOver(const std::string& path) {
    double x, y;
    centre(path, x, y);
    moveTo(x, y);
  }
  void release() { at(platform::stage().pointerX(), platform::stage().pointerY(), "up"); }
  void pressHere() { at(platform::stage().pointerX(), platform::stage().pointerY(), "down"); }
  // A swipe within one press: from the start mark over the end mark, one more move on the end.
  void swipe() {
    double x, y;
    centre("dragarr1.arrowhit1", x, y);
    moveTo(x, y);
    at(x, y, "down");
    moveOver("dragarr1.arrowhit1");
    moveOver("dragarr1.arrowhit4");
    at(platform::stage().pointerX() + 2, platform::stage().pointerY() + 2, "move");
    release();
  }

  // The player's action of a row.
  void perform(const Row& r) {
    switch (r.act) {
      case Do::Tap:
      case Do::PickTool:
        tapOn(P("arrMc." + r.area));
        break;
      case Do::Pick:
        downOn(P("arrMc." + r.area));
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


 private:
  platform::TestKit& kit_;
  module::RecipeModule& recipe_;
};

}  // namespace r3play
