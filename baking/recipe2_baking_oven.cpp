// Recipe 2's baking page, phases 4 to 6: filling three cups with the scoop, the oven (door swipes,
// the switch, the clock) and the cupcake on its stand, then the finish bubble.
#include <vector>

#include "baking/recipe2_baking_page.h"
#include "platform/clip_library.h"
#include "platform/stage.h"

namespace baking {

using namespace module::moves;

namespace {
constexpr int kEmptyScoop = 118;
constexpr int kFullScoop = 119;
constexpr int kDoorTool = 110;
}  // namespace

// ---- phase 4: filling the cups ------------------------------------------------------------------

void Recipe2BakingPage::steptwo11() {
  cue("dressupsound");
  table().stopAt(4);
  Clip& scoop = item("spMc");
  // From below: coming in from the right it passed under the overlay buttons.
  play(flyIn(8, 1), item("fillMc"));
  play(zoomIn(1), scoop);
  m.offer(scoop);
  scoop.stopAt(2);
  wirePhase4();
}

void Recipe2BakingPage::wirePhase4() {
  Clip& bowl = item("foodAnim");
  script(bowl)
      .cues("dressupsound", {4, 26, 47})
      .end(21, [this] { steptwo12(); })
      .end(42, [this] { steptwo12(); })
      .end(63, [this] { steptwo12(); });
  for (int k = 1; k <= 3; ++k)
    script(item("fillMc.creamMc" + std::to_string(k))).cues("dressupsound", {7}).end(26, [this] { steptwo13(); });
}

// The empty scoop dips into the bowl: the run of the bowl's current "step" label; any other label
// (a run still playing) starts nothing. The drop counts either way.
void Recipe2BakingPage::scoopIntoBowl() {
  Clip& bowl = item("foodAnim");
  const std::string at = bowl.currentLabel();
  for (int k = 1; k <= 3; ++k)
    if (at == "step" + std::to_string(k)) {
      bowl.playFrom("start" + std::to_string(k));
      return;
    }
}

void Recipe2BakingPage::steptwo12() {
  m.carry(kFullScoop);
  star(5);
}

// The full scoop fills every empty cup under its hit mark, each with its own cue and count;
// over no empty cup it stays in the hand.
void Recipe2BakingPage::scoopIntoCups() {
  std::vector<Clip*> cups;
  for (int k = 1; k <= 3; ++k) {
    Clip& cup = item("fillMc.creamMc" + std::to_string(k));
    if (cup.currentFrame() == 1 && m.carriedOver(cup.need("hitMc"))) cups.push_back(&cup);
  }
  if (cups.empty()) return;
  m.dropCarry();
  star(1);
  for (Clip* cup : cups) {
    cue("clicksound");
    cup->playFrom(2);
    txtCountfun();
  }
}

void Recipe2BakingPage::steptwo13() {
  creamCount += 1;
  if (creamCount == 3) {
    cue("dressupsound");
    play(zoomOut(1), item("foodAnim"));
    play(zoomOut(1), item("spMc"));
    after(1000, [this] { steptwo14(); });
    return;
  }
  // The empty scoop comes back only to an empty hand: a player who took the scoop again and
  // dipped it while this cup filled keeps what the hand holds (the full scoop of that dip).
  if (m.carried() != 1) return;
  m.carry(kEmptyScoop);
  star(4);
}

// ---- phase 5: the oven --------------------------------------------------------------------------

void Recipe2BakingPage::steptwo14() {
  table().stopAt(5);
  Clip& oven = item("ovenMc");
  oven.visible = false;
  m.offer(item("foodMc1"), false);
  for (const char* part : {"fireMc", "foodMc", "str"}) oven.need(part).visible = false;
  DisplayObject& hint = oven.need("str");  // the switch's hint must not catch the tap
  hint.pointerEnabled = false;
  setCarryPictures(true);  // from here the two-mark tool is the finger that swings the door
  el("ovenAnim").playFrom(2);
}

// The oven's arrival and leaving, and its clock.
void Recipe2BakingPage::wireOvenClips() {
  script(el("ovenAnim"))
      .cues("panel2sound", {3, 20})
      .end(18, [this] { steptwo15(); })
      .end(35, [this] { steptwo17(); });
  script(el("clockMc"))
      .cues("iconsound", {3, 124})
      .cues("timer1sound", {19})
      .at(115, [this] {
        if (m.incarca) m.incarca->effectChannel().stop();  // ends the timer sound
      })
      .end(130, [this] { steptwo16(); });
}

void Recipe2BakingPage::steptwo15() {
  item("ovenMc").visible = true;
  el("line2").stopAt(6);
  giveTool(kDoorTool);
}

void Recipe2BakingPage::openDoor() {
  cue("doorsound");
  item("ovenMc.doorMc").stopAt(2);
  offerItem("foodMc1", 2);
}

// The tray goes in; the door waits to be swiped shut.
void Recipe2BakingPage::trayIntoOven() {
  item("ovenMc.foodMc").visible = true;
  el("line2").stopAt(7);
  giveTool(kDoorTool);
}

void Recipe2BakingPage::closeDoor() {
  cue("doorsound");
  item("ovenMc.doorMc").stopAt(1);
  Clip& sw = item("ovenMc.onMc");
  sw.stopAt(1);
  sw.pointerChildren = false;
  sw.handCursor = true;
  item("ovenMc.str").visible = true;
}

// The switch: on (the clock runs) while it shows look 1, off (the door may open) while it shows 2.
// Only offered between those moments: taps while it has no hand cursor never reach here.
void Recipe2BakingPage::tapSwitch() {
  Clip* sw = &item("ovenMc.onMc");
  item("ovenMc.str").visible = false;
  sw->handCursor = false;
  if (sw->currentFrame() == 1) {
    sw->stopAt(2);
    item("ovenMc.fireMc").visible = true;
    Clip& clock = el("clockMc");
    clock.playFrom(2);
    play(zoomIn(1), clock);
  } else {
    sw->stopAt(1);
    item("ovenMc.fireMc").visible = false;
    el("line2").stopAt(8);
    giveTool(kDoorTool);
  }
}

void Recipe2BakingPage::steptwo16() {
  cue("dressupsound");
  item("ovenMc.foodMc").stopAt(5);
  play(zoomOut(1), el("clockMc"));
  item("ovenMc.onMc").handCursor = true;
  item("ovenMc.str").visible = true;
}

void Recipe2BakingPage::openDoorAgain() {
  cue("doorsound");
  item("ovenMc.doorMc").stopAt(2);
  guide_->offer("hitClip", 2);
}

// The baked tray is on the table: the oven shuts and leaves.
void Recipe2BakingPage::bakedTrayOut() {
  star(1);
  cue("doorsound");
  item("ovenMc.doorMc").stopAt(1);
  item("ovenMc").visible = false;
  item("foodMc1").stopAt(5);
  el("ovenAnim").playFrom(19);
  txtCountfun();
}

// ---- phase 6: the cupcake on its stand ----------------------------------------------------------

void Recipe2BakingPage::steptwo17() {
  cue("dressupsound");
  table().stopAt(6);
  guide_->offer("hitClip", 3);
  Clip& stand = item("cakeMc1");
  stand.need("cakeMc").visible = false;
  play(zoomIn(1), stand);
}

// The last drop: not counted for the praise.
void Recipe2BakingPage::cupcakeOnStand() {
  star(1);
  item("cakeMc1.cakeMc").visible = true;
  el("starMc").playFrom(2);
  cue("bubblesound");
  Clip& fin = el("finaltxtMc1");
  fin.visible = true;
  play(flyIn(2, 1), fin);
}

void Recipe2BakingPage::finish() {
  m.selectNo2 = 1;
  leaveTo("menupage1");
}

}  // namespace baking
