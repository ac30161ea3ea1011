// Recipe 1's baking page, phases 6 to 8: scooping batter into the cups, the oven, the topping,
// and the finish bubble that marks the baking task done.
#include "baking/recipe1_baking_page.h"

#include <vector>

namespace baking {

using namespace module::moves;
using platform::Ease;

// ---- picks and drops ---------------------------------------------------------------------------

namespace {
std::string T(const std::string& item) { return "mainMc." + item; }
}  // namespace

std::vector<module::PickRow> Recipe1BakingPage::ovenPicks() {
  return {
      // A press on the scoop while the full scoop is in the hand keeps it full: the bowl's run it
      // came from is spent, and swapping it for an empty one would leave a cup that can never fill.
      {.item = T("spMc"), .when = [this] { return phase() == 6 && m.carried() == kFullScoop; }},
      {.code = kScoop, .looks = {{"starClip", 7}, {T("spMc"), 4}}, .item = T("spMc"), .when = inPhase(6)},
      // The tray can be picked while it is offered; once it waits for the baked tray (look 4) a
      // press on it is the drop of the baked tray, not a new pick.
      {.code = kTray, .looks = {{"starClip", 9}, {T("foodMc1"), 3}}, .item = T("foodMc1"), .look = 2, .when = inPhase(7)},
      {.code = kCreamTool,
       .effects = [this] {
         play(fadeIn(1), el("mouseMc"));
         star(10);
         el(T("creamTool")).stopAt(3);
       },
       .item = T("creamTool"),
       .when = inPhase(8)},
  };
}

std::vector<module::DropRow> Recipe1BakingPage::ovenDrops() {
  using module::Miss;
  return {
      // The empty scoop into the batter: the bowl's step label picks the run.
      dropRow({.code = kScoop,
               .zone = T("foodAnim"),
               .effects = [this] {
                 Clip& bowl = el(T("foodAnim"));
                 std::string l = bowl.currentLabel();
                 if (l == "step1" || l == "step2" || l == "step3" || l == "step4") bowl.playFrom("start" + l.substr(4));
               },
               .miss = Miss::StaysCarried,
               .when = inPhase(6)}),
      {.code = kFullScoop, .effects = [this] { fillCups(); }, .when = inPhase(6)},
      // The tray into the oven; a miss puts it back on the table, the hint keeps pointing at the oven.
      dropRow({.code = kTray,
               .zone = T("ovenMc"),
               .effects = [this] {
                 rand = 2;
                 stepone39();
                 el(T("ovenMc.foodClip")).visible = true;
                 arrow(11, true);
               },
               .miss = Miss::Drops,
               .missLooks = {{T("foodMc1"), 2}},
               .when = inPhase(7)}),
      dropRow({.code = kBakedTray,
               .zone = T("foodMc1"),
               .looks = {{T("foodMc1"), 5}},
               .effects = [this] {
                 el(T("foodMc1")).pointerEnabled = false;
                 play(flyOut(6, 1), el(T("ovenMc")));
                 after(1000, [this] { stepone38(); });
               },
               .miss = Miss::StaysCarried,
               .when = inPhase(7)}),
      // The cupcake onto the stand.
      dropRow({.code = kCupcake,
               .zone = "arrowMc1.hitClip",
               .looks = {{"arrowMc1", 1}},
               .effects = [this] {
                 play(photoIn(1, Ease::Linear), el(T("cakeClip.bunMc")));
                 Clip& tool = el(T("creamTool"));
                 tool.stopAt(2);
                 tool.pointerEnabled = true;
               },
               .miss = Miss::StaysCarried,
               .when = inPhase(8)}),
  };
}

// A full scoop fills every empty cup its hit mark overlaps; over none it stays in the hand.
void Recipe1BakingPage::fillCups() {
  Clip& tray = table().needClip("fillMc");
  std::vector<Clip*> cups;
  for (int k = 1; k <= 4; ++k) {
    Clip& cup = tray.needClip(platform::numbered("creamMc", k));
    if (cup.currentFrame() == 1 && m.carriedOver(cup.need("hitMc"))) cups.push_back(&cup);
  }
  if (cups.empty()) return;
  m.dropCarry();
  star(1);
  for (Clip* cup : cups) {
    cue("dressupsound");
    cup->playFrom(2);
  }
}

// Guide-arrow taps of the oven and the stand.
void Recipe1BakingPage::tapOven(int arrowLook) {
  Clip& t = table();
  switch (arrowLook) {
    case 10: {
      arrow(1);
      cue("doorsound");
      t.needClip("ovenMc.doorMc").stopAt(2);
      if (t.needClip("loaderClip").currentFrame() == 1) {
        Clip& tray = t.needClip("foodMc1");
        tray.stopAt(2);
        tray.pointerEnabled = true;
      } else {
        arrow(14, true);
      }
      break;
    }
    case 11:
      cue("doorsound");
      arrow(12);
      t.needClip("ovenMc.doorMc").stopAt(1);
      break;
    case 12:
      arrow(1);
      t.need("ovenMc.fireMc").visible = true;
      t.needClip("loaderClip").playFrom(2);
      break;
    case 13:
      arrow(10);
      t.need("ovenMc.fireMc").visible = false;
      rand = 4;
      stepone39();
      break;
    case 14:
      arrow(1);
      m.carry(kBakedTray);
      t.need("ovenMc.foodClip").visible = false;
      t.needClip("foodMc1").stopAt(4);
      cue("doorsound");
      t.needClip("ovenMc.doorMc").stopAt(1);
      break;
    case 15:
      arrow(16);
      m.carry(kCupcake);
      t.needClip("cupcakeMc").stopAt(2);
      break;
  }
}

// The topping grows one frame for every pointer move of the tool over the cake.
void Recipe1BakingPage::rub() {
  // Reaching frame 150 from frame 1 takes 149 moves over the topping. Moves that miss it leave the
  // frame alone, so progress is kept.
  Clip& topping = table().needClip("cakeClip.creamAnim");
  if (!m.carriedOver(topping)) return;
  arrow(1);
  star(1);
  topping.stepForward();
}

void Recipe1BakingPage::finish() {
  m.selectNo2 = 1;
  leaveTo("selectPage");
}

// ---- phase 6: filling the cups -----------------------------------------------------------------

void Recipe1BakingPage::stepone33() {
  Clip& t = table();
  t.stopAt(6);
  DisplayObject& bowl = t.need("foodAnim");
  play(together({tween("x", 70, 1), tween("y", 11, 1)}), bowl);
  play(flyIn(6, 1), t.need("fillMc"));
  Clip& scoop = t.needClip("spMc");
  play(flyIn(4, 1), scoop);
  scoop.stopAt(2);
  m.offer(scoop);
}

void Recipe1BakingPage::wirePhase6() {
  Clip& t = table();
  // The bowl's four scoop runs, each with two spray cues, ending with the full scoop in the hand.
  struct ScoopRun {
    std::vector<int> sprays;
    int end = 0;
  };
  auto bowl = script(t.needClip("foodAnim"));
  for (const ScoopRun& run : {ScoopRun{.sprays = {4, 12}, .end = 21}, ScoopRun{.sprays = {25, 32}, .end = 41},
                              ScoopRun{.sprays = {46, 53}, .end = 61}, ScoopRun{.sprays = {65, 72}, .end = 81}})
    bowl.cues("spraysound", run.sprays).end(run.end, [this] { stepone34(); });
  for (int k = 1; k <= 4; ++k)
    script(t.needClip("fillMc." + platform::numbered("creamMc", k))).end(15, [this] { stepone35(); });
}

void Recipe1BakingPage::stepone34() {
  star(8);
  m.carry(kFullScoop);
}

void Recipe1BakingPage::stepone35() {
  Clip& t = table();
  bool anyEmpty = false;
  for (int k = 1; k <= 4; ++k)
    if (t.needClip("fillMc." + platform::numbered("creamMc", k)).currentFrame() == 1) anyEmpty = true;
  if (anyEmpty) {  // the empty scoop comes back to the hand for the next cup
    star(7);
    m.carry(kScoop);
    return;
  }
  m.dropCarry();
  play(zoomOut(1), t.need("foodAnim"));
  play(zoomOut(1), t.need("spMc"));
  after(1000, [this] { stepone36(); });
}

// ---- phase 7: baking ---------------------------------------------------------------------------

void Recipe1BakingPage::stepone36() {
  Clip& t = table();
  t.stopAt(7);
  play(flyIn(6, 1), t.need("ovenMc"));
  t.need("ovenMc.fireMc").visible = false;
  t.need("ovenMc.foodClip").visible = false;
  m.offer(t.need("foodMc1"), false);
  arrow(10, true);
}

void Recipe1BakingPage::wirePhase7() {
  script(table().needClip("loaderClip"))
      .cues("ticksound", {2, 7, 13, 19, 24, 30, 35, 39, 44, 50, 55, 61, 66, 71})
      .end(76, [this] { stepone37(); });
}

void Recipe1BakingPage::stepone37() {
  cue("bellsound");
  table().needClip("ovenMc.foodClip").stopAt(2);
  arrow(13, true);
}

// ---- phase 8: the topping ----------------------------------------------------------------------

void Recipe1BakingPage::stepone38() {
  Clip& t = table();
  t.stopAt(8);
  Clip& tool = t.needClip("creamTool");
  m.offer(tool, false);
  t.need("cakeClip.bunMc").visible = false;
  play(flyIn(6, 1), t.need("cakeClip"));
  play(flyIn(6, 1), tool);
  arrow(15, true);
}

void Recipe1BakingPage::wirePhase8() {
  script(table().needClip("cakeClip.creamAnim"))
      .cues("spraysound", {3, 25, 50, 75, 98, 121, 140})
      .end(150, [this] { stepone41(); });
}

void Recipe1BakingPage::stepone41() {
  play(fadeOut(1), el("mouseMc"));
  Clip& tool = table().needClip("creamTool");
  tool.stopAt(1);
  tool.pointerEnabled = false;
  Clip& bubble = el("dreamClip1");
  bubble.stopAt(1);
  cue("giftsound");
  m.dropCarry();
  m.offer(bubble.need("nextBut1"));
  play(zoomIn(0.7), bubble);
}

}  // namespace baking
