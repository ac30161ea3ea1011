#include "baking/recipe1_baking_page.h"

#include <initializer_list>

#include "module/pages.h"
#include "platform/clip_library.h"
#include "platform/stage.h"
#include "platform/transitions.h"

namespace baking {

using platform::Ease;
using platform::PointerKind;
using platform::TransitionKind;

namespace {

// Sound cues on frames of a run.
void cueAt(module::RecipeModule& m, Clip& c, const char* cueName, std::initializer_list<int> frames) {
  for (int f : frames) c.onFrame(f, [&m, cueName] { m.cue(cueName); });
}

// Items come and go on the table with a one-second zoom.
void zoomIn(DisplayObject& d) { platform::transitionIn(d, TransitionKind::Zoom, 1, Ease::StrongOut); }
void zoomOut(DisplayObject& d) { platform::transitionOut(d, TransitionKind::Zoom, 1, Ease::StrongOut); }

// A conductor frame that zooms an item onto the table or off it, with the effect cue or without.
void zoomInAt(module::RecipeModule& m, Clip& ctrl, int frame, DisplayObject& d, bool withCue) {
  ctrl.onFrame(frame, [&m, &d, withCue] {
    zoomIn(d);
    if (withCue) m.cue("effectsound");
  });
}
void zoomOutAt(module::RecipeModule& m, Clip& ctrl, int frame, DisplayObject& d, bool withCue) {
  ctrl.onFrame(frame, [&m, &d, withCue] {
    zoomOut(d);
    if (withCue) m.cue("effectsound");
  });
}

// Hidden until its conductor brings it in; usable only when a step enables it.
void hideOffered(module::RecipeModule& m, DisplayObject& d) {
  d.visible = false;
  m.offer(d, false);
}

}  // namespace

// The clip stops on that frame and the step runs.
void Recipe1BakingPage::endRun(Clip& run, int frame, void (Recipe1BakingPage::*step)()) {
  run.onFrame(frame, [this, &run, step] {
    run.stop();
    (this->*step)();
  });
}

// The item `used` rests on its used look and is no longer usable; the item `next` is offered.
void Recipe1BakingPage::passTurn(const char* used, int usedLook, const char* next) {
  Clip& u = table().needClip(used);
  u.stopAt(usedLook);
  u.pointerEnabled = false;
  Clip& n = table().needClip(next);
  n.stopAt(3);
  n.pointerEnabled = true;
}

Recipe1BakingPage::Recipe1BakingPage(module::RecipeModule& m) : Page(m, "level3") {
  // Everything the page reaches by name, label or frame must be in the clip library.
  auto& c = platform::classes();
  c.need("page_level3").requireNames({"bgClip", "mainMc", "line1", "starClip", "arrowMc1", "mouseMc", "dreamClip1",
                                      "mixsudCtrl", "boxMc", "fridgeMc", "glassMc1", "glassMc2", "glassMc3", "itemMc1",
                                      "itemMc2", "doorMc", "milkMc2", "milkMc3", "hit1", "hit2", "hitClip", "nextBut1"});
  c.need("l3_table").requireFrames(8);
  c.need("l3_table").requireNames({"foodClip1", "foodClip2", "Anim1", "foodAnim1", "foodAnim2", "knifeMc", "ctrlMc1",
                                   "foodMc_1", "foodMc_2", "foodMc_3", "mainAnim", "ctrlMc2", "foodMc01", "foodMc02",
                                   "foodMc03", "mainAnim1", "ctrlMc3", "itemMc01", "itemMc02", "opener", "itemMc03",
                                   "itemMc04", "mainAnim2", "ctrlMc4", "itemClip1", "itemClip2", "itemClip3",
                                   "itemClip4", "mainAnim3", "ctrlMc5", "blenderMc", "onMc1", "foodAnim", "spMc",
                                   "fillMc", "creamMc1", "creamMc2", "creamMc3", "creamMc4", "hitMc", "ovenMc",
                                   "fireMc", "foodClip", "foodMc1", "loaderClip", "cakeClip", "bunMc", "creamAnim",
                                   "creamTool", "cupcakeMc"});
  c.need("l3_guide").requireFrames(16);
  c.need("l3_hint").requireFrames(10);
  c.need("l3_swipe").requireFrames(6);
  c.need("l3_bubble").requireLabels({"end"});
  c.need("l3_bubble").requireFrames(6);
  c.need("l3_door").requireFrames(19);
  c.need("l3_mixerLoop").requireFrames(73);
  c.need("l3_bowl2").requireLabels({"start1", "start2", "start3", "start4", "start5"});
  c.need("l3_bowl3").requireLabels({"star1", "star2", "star3", "start4", "start5"});
  c.need("l3_bowl4").requireLabels({"step1", "step2", "step3", "step4", "start1", "start2", "start3", "start4",
                                    "start5", "start6", "start7", "start8"});
  c.need("l3_bowl5").requireLabels({"start1", "start2", "start3", "start4", "start5", "start6"});
  c.need("l3_batterBowl").requireLabels({"step1", "step2", "step3", "step4", "start1", "start2", "start3", "start4"});
  c.need("l3_topping").requireFrames(150);
  c.need("l3_timer").requireFrames(76);
}

// ---- entry -------------------------------------------------------------------------------------

void Recipe1BakingPage::enter() {
  starthit3 = 0;
  drawing3 = false;
  rand = 1;
  at("mouseMc").visible = false;
  at("dreamClip1").stopAt("end");

  wirePage();
  Clip& box = at("bgClip.boxMc");
  for (int k = 1; k <= 3; ++k) m.offer(box.need(platform::numbered("glassMc", k)));
  m.offer(box.need("itemMc1"), false);
  m.offer(box.need("itemMc2"), false);
  hideOffered(m, table().need("foodClip1"));
  hideOffered(m, table().need("foodClip2"));

  m.onSurface(PointerKind::Down, "downfun03", [this](PointerEvent& e) { downfun03(e); });
  m.onSurface(PointerKind::Up, "upfun03", [this](PointerEvent& e) { upfun03(e); });
  m.onSurface(PointerKind::Move, "moveFun03", [this](PointerEvent& e) { moveFun03(e); });
  m.voiceNr = 0;
}

// The parts of the page that stay for the whole page: the carried pictures, the praise bubble's
// voices, the mixer sound loop, the hint overlays (see-through for presses), and each phase's
// frame actions, attached as the work table arrives at the phase.
void Recipe1BakingPage::wirePage() {
  std::map<int, std::string> looks;
  for (int code = 44; code <= 71; ++code) looks[code] = "l3_carry" + std::to_string(code);
  m.setCarryLooks(looks);

  Clip& bubble = at("dreamClip1");
  const std::pair<int, const char*> voices[] = {{2, "amaizing"}, {3, "excellent"}, {4, "fabulous"},
                                                {5, "fantastic"}, {6, "amaizing"}};
  for (auto [frame, voice] : voices) bubble.onFrame(frame, [this, voice = voice] { m.speak(voice); });

  Clip& loop = at("mixsudCtrl");
  cueAt(m, loop, "mixersound", {3, 37});
  loop.onFrame(73, [&loop] { loop.playFrom(2); });

  for (const char* overlay : {"arrowMc1.arrowPic", "starClip", "line1", "mouseMc"}) {
    DisplayObject& d = content().need(overlay);
    d.pointerEnabled = false;
    d.pointerChildren = false;
  }

  Clip& t = table();
  t.onFrame(2, [this] { wirePhase2(); });
  t.onFrame(3, [this] { wirePhase3(); });
  t.onFrame(4, [this] { wirePhase4(); });
  t.onFrame(5, [this] { wirePhase5(); });
  t.onFrame(6, [this] { wirePhase6(); });
  t.onFrame(7, [this] { wirePhase7(); });
  t.onFrame(8, [this] { wirePhase8(); });
  wirePhase1();
}

// ---- drag proxy and hints ----------------------------------------------------------------------

void Recipe1BakingPage::pick(int code) {
  cue("rollsound1");
  m.carry(code);
}

void Recipe1BakingPage::acceptDrop() {
  cue("dressupsound");
  m.dropCarry();
  star(1);
}

void Recipe1BakingPage::returnDrop() {
  m.dropCarry();
  star(1);
}

void Recipe1BakingPage::giveSwipeTool() {
  m.dragMc().stopAt(56);
  platform::stage().setSystemPointerVisible(true);
}

void Recipe1BakingPage::star(int look) { at("starClip").stopAt(look); }

void Recipe1BakingPage::arrow(int look, bool offerTapArea) {
  Clip& a = at("arrowMc1");
  a.stopAt(look);
  if (offerTapArea) m.offer(a.need("hitClip"));
}

// ---- surface handlers --------------------------------------------------------------------------

void Recipe1BakingPage::downfun03(PointerEvent& e) {
  DisplayObject* t = e.target;
  if (t && t->handCursor) {
    const std::string& n = t->name;
    Clip* tc = t->asClip();
    int look = tc ? tc->currentFrame() : 0;
    int ph = phase();
    if (n == "hitClip") {
      tapArrow();
    } else if (n == "nextBut1") {
      finish();
      return;  // the page has been left
    } else if (!pickBatter(*t, n, look, ph)) {
      pickOven(*t, n, look, ph);
    }
  }
  // A swipe tool in the hand: this press arms the swipe (also the press that picked the knife).
  int code = m.carried();
  if ((code == 48 || code == 56) && starthit3 != 3) {
    drawing3 = true;
    starthit3 = 1;
  }
}

void Recipe1BakingPage::upfun03(PointerEvent&) {
  int code = m.carried();
  if (code == 1) return;
  if (code == 48 || code == 56) {  // swipe tools have no drop: the swipe starts again next press
    starthit3 = 0;
    return;
  }
  int ph = phase();
  if (code <= 65)
    dropBatter(code, ph);
  else
    dropOven(code, ph);
}

void Recipe1BakingPage::moveFun03(PointerEvent&) {
  int code = m.carried();
  if ((code == 48 || code == 56) && starthit3 != 3) {
    Clip& line = at("line1");
    if (drawing3 && starthit3 == 1 && m.carriedOver(line.need("hit1"))) {
      starthit3 = 2;
    } else if (starthit3 == 2 && m.carriedOver(line.need("hit2"))) {
      starthit3 = 3;
      swipeDone();
    }
  } else if (code == 71) {
    rub();
  }
}

// A complete swipe acts by the path the swipe line shows.
void Recipe1BakingPage::swipeDone() {
  Clip& line = at("line1");
  int path = line.currentFrame();
  if (path < 2 || path > 6) return;
  cue("rollsound1");
  cue("cutsound");
  m.dropCarry();
  line.stopAt(1);
  starthit3 = 0;
  drawing3 = false;
  Clip& t = table();
  Clip& fridge = at("bgClip.fridgeMc");
  switch (path) {
    case 2:
      t.needClip("foodClip1.Anim1").playFrom(2);
      break;
    case 3:
      t.needClip("foodClip2.Anim1").playFrom(2);
      break;
    case 4:
      t.needClip("itemMc02").stopAt(2);
      wireBottleOpener();
      break;
    case 5: {
      fridge.needClip("doorMc").stopAt(2);
      Clip& milk = fridge.needClip("milkMc2");
      milk.stopAt(2);
      milk.pointerEnabled = true;
      break;
    }
    case 6: {
      fridge.needClip("doorMc").stopAt(1);
      Clip& first = t.needClip("itemClip1");
      first.stopAt(3);
      first.pointerEnabled = true;
      break;
    }
  }
}

void Recipe1BakingPage::tapArrow() {
  cue("rollsound1");
  int look = at("arrowMc1").currentFrame();
  if (look >= 6 && look <= 9)
    mixerSwitch(look);
  else if (look >= 10 && look <= 15)
    tapOven(look);
}

// The mixer switch of the bowl the guide arrow shows: on starts the mixing run and the mixer
// sound loop; off stops them and runs the bowl's last stretch.
void Recipe1BakingPage::mixerSwitch(int arrowLook) {
  struct Bowl {
    const char* name;
    const char* on;
    const char* off;
  };
  static const Bowl bowls[] = {{"mainAnim", "start4", "start5"},
                               {"mainAnim1", "start4", "start5"},
                               {"mainAnim2", "start7", "start8"},
                               {"mainAnim3", "start5", "start6"}};
  const Bowl& b = bowls[arrowLook - 6];
  arrow(1);
  Clip& bowl = table().needClip(b.name);
  Clip& sw = bowl.needClip("blenderMc.onMc1");
  if (sw.currentFrame() == 1) {
    at("mixsudCtrl").playFrom(2);
    bowl.playFrom(b.on);
    sw.stopAt(2);
  } else if (sw.currentFrame() == 2) {
    if (m.incarca) m.incarca->effectChannel().stop();
    at("mixsudCtrl").stopAt(1);
    bowl.playFrom(b.off);
    sw.stopAt(1);
  }
}

// ---- picks and drops of phases 1 to 5 ----------------------------------------------------------

bool Recipe1BakingPage::pickBatter(DisplayObject& t, const std::string& n, int look, int ph) {
  if (!t.asClip()) return false;
  Clip& tc = *t.asClip();
  Clip& table = this->table();
  if (int k = platform::familyNumber(n, "glassMc"); k >= 1 && k <= 3) {  // a cupboard door
    cue("rollsound1");
    if (look == 1)
      tc.playFrom(2);
    else if (look == 10)
      tc.playFrom(11);
    return true;
  }
  if ((n == "itemMc1" || n == "itemMc2") && look == 1) {
    pick(n == "itemMc1" ? 44 : 45);
    arrow(1);
    tc.stopAt(2);
    Clip& place = table.needClip(n == "itemMc1" ? "foodClip1" : "foodClip2");
    place.visible = true;
    place.stopAt(1);
    return true;
  }
  if (n == "knifeMc" && look == 2) {
    pick(48);
    tc.stopAt(3);
    Clip& line = at("line1");
    if (table.needClip("foodClip1").currentFrame() == 2)
      line.stopAt(2);
    else if (table.needClip("foodClip2").currentFrame() == 2)
      line.stopAt(3);
    return true;
  }
  if ((n == "foodClip1" || n == "foodClip2") && ph == 1 && look == 4) {
    pick(n == "foodClip1" ? 46 : 47);
    tc.stopAt(3);
    star(n == "foodClip1" ? 2 : 3);
    return true;
  }
  if (int k = platform::familyNumber(n, "foodMc_"); k >= 1 && k <= 3 && ph == 2 && look == 3) {
    pick(48 + k);
    tc.stopAt(4);
    star(4);
    return true;
  }
  if (int k = platform::familyNumber(n, "foodMc0"); k >= 1 && k <= 3 && ph == 3 && look == 3) {
    pick(51 + k);
    tc.stopAt(4);
    star(5);
    return true;
  }
  if (ph == 4) {
    if (n == "itemMc01") {
      pick(55);
      tc.stepForward();
      star(5);
      return true;
    }
    static const std::pair<const char*, int> items[] = {{"itemMc02", 57}, {"itemMc03", 58}, {"itemMc04", 59}};
    for (auto [name, code] : items)
      if (n == name) {
        pick(code);
        tc.stopAt(4);
        star(5);
        return true;
      }
  }
  if (ph == 5) {
    if (n == "milkMc2" || n == "milkMc3") {
      bool first = n == "milkMc2";
      pick(first ? 60 : 61);
      tc.stopAt(4);
      Clip& glass = table.needClip(first ? "itemClip2" : "itemClip3");
      glass.visible = true;
      glass.stopAt(2);
      return true;
    }
    if (int k = platform::familyNumber(n, "itemClip"); k >= 1 && k <= 4) {
      pick(61 + k);
      tc.stopAt(4);
      star(6);
      return true;
    }
  }
  return false;
}

void Recipe1BakingPage::dropBatter(int code, int ph) {
  Clip& t = table();
  Clip& box = at("bgClip.boxMc");
  if ((code == 44 || code == 45) && ph == 1) {  // a cupboard pack to its place; a miss keeps it
    bool first = code == 44;
    Clip& place = t.needClip(first ? "foodClip1" : "foodClip2");
    if (!m.carriedOver(place)) return;
    acceptDrop();
    place.stopAt(2);
    wirePackOpener(first ? 1 : 2);
    Clip& door = box.needClip(first ? "glassMc1" : "glassMc2");
    door.playFrom(11);
    door.pointerEnabled = false;
    if (first) {
      arrow(4);
      box.need("itemMc2").pointerEnabled = true;
    } else if (t.needClip("foodClip1").currentFrame() == 2 && t.needClip("foodClip2").currentFrame() == 2) {
      Clip& knife = t.needClip("knifeMc");
      knife.stopAt(2);
      knife.pointerEnabled = true;
      arrow(1);
    }
    return;
  }
  if ((code == 46 || code == 47) && ph == 1) {  // an opened pack poured into its bowl
    bool first = code == 46;
    if (m.carriedOver(t.need(first ? "foodAnim1" : "foodAnim2"))) {
      acceptDrop();
      t.needClip(first ? "foodAnim1" : "foodAnim2").playFrom(2);
    } else {
      returnDrop();
      t.needClip(first ? "foodClip1" : "foodClip2").stopAt(4);
    }
    return;
  }
  if (code >= 49 && code <= 54 && ph == (code <= 51 ? 2 : 3)) {
    bool second = code >= 52;
    int k = second ? code - 51 : code - 48;
    Clip& bowl = t.needClip(second ? "mainAnim1" : "mainAnim");
    if (m.carriedOver(bowl)) {
      acceptDrop();
      bowl.playFrom((second ? "star" : "start") + std::to_string(k));
    } else {
      returnDrop();
      t.needClip((second ? "foodMc0" : "foodMc_") + std::to_string(k)).stopAt(3);
    }
    return;
  }
  if (code >= 55 && code <= 59 && ph == 4) {
    Clip& bowl = t.needClip("mainAnim2");
    if (code == 55) {  // one egg: the bowl's step label says which egg run comes next
      Clip& eggs = t.needClip("itemMc01");
      if (m.carriedOver(bowl)) {
        acceptDrop();
        eggs.pointerEnabled = false;
        std::string l = bowl.currentLabel();
        if (l == "step1" || l == "step2" || l == "step3" || l == "step4") bowl.playFrom("start" + l.substr(4));
      } else {
        returnDrop();
        eggs.stepBack();
      }
      return;
    }
    const char* name = code == 57 ? "itemMc02" : code == 58 ? "itemMc03" : "itemMc04";
    Clip& item = t.needClip(name);
    if (!m.carriedOver(bowl)) {
      returnDrop();
      item.stopAt(3);  // the opened bottle's look 3 enables it again
      return;
    }
    acceptDrop();
    item.pointerEnabled = false;
    if (code == 57) {
      bowl.playFrom("start5");
    } else if (code == 58) {
      bowl.playFrom("start6");
    } else {  // the last ingredient: the bowl waits for its mixer, switch off
      bowl.stopAt("start7");
      arrow(8, true);
    }
    return;
  }
  if ((code == 60 || code == 61) && ph == 5) {  // milk into its glass
    bool first = code == 60;
    Clip& glass = t.needClip(first ? "itemClip2" : "itemClip3");
    Clip& milk = at(first ? "bgClip.fridgeMc.milkMc2" : "bgClip.fridgeMc.milkMc3");
    if (!m.carriedOver(glass)) {
      returnDrop();
      glass.stopAt(4);
      milk.stopAt(2);
      return;
    }
    acceptDrop();
    glass.stopAt(1);
    if (first) {
      Clip& next = at("bgClip.fridgeMc.milkMc3");
      next.stopAt(2);
      next.pointerEnabled = true;
    } else {
      at("line1").stopAt(6);
      giveSwipeTool();
    }
    return;
  }
  if (code >= 62 && code <= 65 && ph == 5) {
    int k = code - 61;
    Clip& bowl = t.needClip("mainAnim3");
    if (m.carriedOver(bowl)) {
      acceptDrop();
      bowl.playFrom("start" + std::to_string(k));
    } else {
      returnDrop();
      t.needClip(platform::numbered("itemClip", k)).stopAt(3);
    }
  }
}

// ---- phase 1: the packs ------------------------------------------------------------------------

void Recipe1BakingPage::wirePhase1() {
  Clip& t = table();
  Clip& ctrl = t.needClip("ctrlMc1");
  Clip& flour = t.needClip("foodAnim1");
  Clip& sugar = t.needClip("foodAnim2");
  Clip& knife = t.needClip("knifeMc");
  // The conductor flies these in; hidden until then so they do not show at their place first.
  flour.visible = sugar.visible = knife.visible = false;
  auto fly = [](DisplayObject& d, int from) { platform::transitionIn(d, TransitionKind::Fly, 1, Ease::ElasticOut, from); };
  ctrl.onFrame(4, [this, &flour, fly] {
    fly(flour, 4);
    cue("effectsound");
  });
  ctrl.onFrame(10, [&sugar, fly] { fly(sugar, 4); });
  ctrl.onFrame(15, [this, &ctrl, &knife, fly] {
    cue("effectsound");
    fly(knife, 6);
    ctrl.stop();
    startFunc1();
  });
  zoomOutAt(m, ctrl, 19, flour, true);
  zoomOutAt(m, ctrl, 27, sugar, false);
  zoomOutAt(m, ctrl, 34, knife, true);
  endRun(ctrl, 40, &Recipe1BakingPage::stepone4);

  cueAt(m, flour, "mixsound", {10, 14, 18, 21, 24, 28, 32, 35, 39, 44});
  flour.onFrame(18, [this] {
    m.cue("mixsound");
    rand = 2;
    stepone39();
  });
  flour.onFrame(55, [this, &flour] {
    flour.stop();
    stepone2();
  });
  cueAt(m, sugar, "mixsound", {12, 16, 20, 24, 29, 33, 37, 40});
  sugar.onFrame(20, [this] {
    m.cue("mixsound");
    rand = 3;
    stepone39();
  });
  sugar.onFrame(46, [this, &sugar, &ctrl] {
    sugar.stop();
    ctrl.playFrom(16);
  });
}

// The pack-opening clip exists while its pack shows look 2 (closed pack on the table).
void Recipe1BakingPage::wirePackOpener(int pack) {
  Clip& anim = table().needClip(pack == 1 ? "foodClip1.Anim1" : "foodClip2.Anim1");
  anim.onFrame(11, [this, &anim, pack] {
    anim.stop();
    if (pack == 1)
      stepone1();
    else
      stepone3();
  });
}

void Recipe1BakingPage::startFunc1() {
  if (!shown()) return;
  arrow(2);
  at("bgClip.boxMc.itemMc1").pointerEnabled = true;
  m.offer(table().need("knifeMc"), false);
}

void Recipe1BakingPage::stepone1() {
  if (!shown()) return;
  Clip& pack = table().needClip("foodClip1");
  pack.stopAt(4);
  pack.pointerEnabled = true;
  Clip& knife = table().needClip("knifeMc");
  knife.stopAt(1);
  knife.pointerEnabled = false;
}

void Recipe1BakingPage::stepone2() {
  if (!shown()) return;
  Clip& knife = table().needClip("knifeMc");
  knife.stopAt(2);
  knife.pointerEnabled = true;
}

void Recipe1BakingPage::stepone3() {
  if (!shown()) return;
  Clip& pack = table().needClip("foodClip2");
  pack.stopAt(4);
  pack.pointerEnabled = true;
  Clip& knife = table().needClip("knifeMc");
  knife.stopAt(1);
  knife.pointerEnabled = false;
}

// ---- phase 2: the first bowl -------------------------------------------------------------------

void Recipe1BakingPage::stepone4() {
  if (!shown()) return;
  Clip& t = table();
  t.stopAt(2);
  t.need("mainAnim").visible = false;
  for (int k = 1; k <= 3; ++k) hideOffered(m, t.need(platform::numbered("foodMc_", k)));
}

void Recipe1BakingPage::wirePhase2() {
  Clip& t = table();
  Clip& ctrl = t.needClip("ctrlMc2");
  Clip& bowl = t.needClip("mainAnim");
  DisplayObject& a = t.need("foodMc_1");
  DisplayObject& b = t.need("foodMc_2");
  DisplayObject& c = t.need("foodMc_3");
  zoomInAt(m, ctrl, 4, a, true);
  zoomInAt(m, ctrl, 10, b, false);
  zoomInAt(m, ctrl, 15, c, true);
  ctrl.onFrame(19, [this, &ctrl, &bowl] {
    zoomIn(bowl);
    ctrl.stop();
    startFunc2();
  });
  zoomOutAt(m, ctrl, 20, a, true);
  zoomOutAt(m, ctrl, 26, b, false);
  zoomOutAt(m, ctrl, 31, c, true);
  zoomOutAt(m, ctrl, 35, bowl, false);
  endRun(ctrl, 40, &Recipe1BakingPage::stepone10);

  cueAt(m, bowl, "mixsound", {22, 26, 31, 36, 41, 45, 49, 79, 91, 102, 112});
  cueAt(m, bowl, "spraysound", {66});
  endRun(bowl, 60, &Recipe1BakingPage::stepone5);
  endRun(bowl, 121, &Recipe1BakingPage::stepone6);
  endRun(bowl, 123, &Recipe1BakingPage::stepone7);
  bowl.onFrame(134, [this] {
    rand = 4;
    stepone39();
  });
  endRun(bowl, 200, &Recipe1BakingPage::stepone8);
  endRun(bowl, 215, &Recipe1BakingPage::stepone9);
}

void Recipe1BakingPage::startFunc2() {
  if (!shown()) return;
  Clip& first = table().needClip("foodMc_1");
  first.stopAt(3);
  first.pointerEnabled = true;
}

void Recipe1BakingPage::stepone5() {
  if (!shown()) return;
  passTurn("foodMc_1", 2, "foodMc_2");
}

void Recipe1BakingPage::stepone6() {
  if (!shown()) return;
  passTurn("foodMc_2", 2, "foodMc_3");
}

void Recipe1BakingPage::stepone7() {
  if (!shown()) return;
  arrow(6, true);
}

void Recipe1BakingPage::stepone8() {
  if (!shown()) return;
  arrow(6, true);
}

void Recipe1BakingPage::stepone9() {
  if (!shown()) return;
  table().needClip("ctrlMc2").playFrom(20);
}

// ---- phase 3: the second bowl ------------------------------------------------------------------

void Recipe1BakingPage::stepone10() {
  if (!shown()) return;
  Clip& t = table();
  t.stopAt(3);
  t.need("mainAnim1").visible = false;
  for (int k = 1; k <= 3; ++k) hideOffered(m, t.need(platform::numbered("foodMc0", k)));
}

void Recipe1BakingPage::wirePhase3() {
  Clip& t = table();
  Clip& ctrl = t.needClip("ctrlMc3");
  Clip& bowl = t.needClip("mainAnim1");
  DisplayObject& a = t.need("foodMc01");
  DisplayObject& b = t.need("foodMc02");
  DisplayObject& c = t.need("foodMc03");
  zoomInAt(m, ctrl, 4, a, true);
  zoomInAt(m, ctrl, 10, b, false);
  zoomInAt(m, ctrl, 15, c, true);
  ctrl.onFrame(19, [this, &ctrl, &bowl] {
    zoomIn(bowl);
    ctrl.stop();
    startFunc3();
  });
  zoomOutAt(m, ctrl, 20, a, true);
  zoomOutAt(m, ctrl, 26, b, false);
  zoomOutAt(m, ctrl, 31, c, true);
  endRun(ctrl, 37, &Recipe1BakingPage::stepone15);

  cueAt(m, bowl, "mixsound", {23, 28, 45, 50, 66, 70});
  for (int f : {33, 39})
    bowl.onFrame(f, [this] {
      m.cue("mixsound");
      rand = 5;
      stepone39();
    });
  endRun(bowl, 60, &Recipe1BakingPage::stepone11);
  endRun(bowl, 83, &Recipe1BakingPage::stepone12);
  endRun(bowl, 85, &Recipe1BakingPage::stepone13);
  bowl.onFrame(117, [this] {
    rand = 2;
    stepone39();
  });
  endRun(bowl, 176, &Recipe1BakingPage::stepone13);
  endRun(bowl, 201, &Recipe1BakingPage::stepone14);
}

void Recipe1BakingPage::startFunc3() {
  if (!shown()) return;
  Clip& first = table().needClip("foodMc01");
  first.stopAt(3);
  first.pointerEnabled = true;
}

void Recipe1BakingPage::stepone11() {
  if (!shown()) return;
  passTurn("foodMc01", 2, "foodMc02");
}

void Recipe1BakingPage::stepone12() {
  if (!shown()) return;
  passTurn("foodMc02", 2, "foodMc03");
}

void Recipe1BakingPage::stepone13() {
  if (!shown()) return;
  arrow(7, true);
}

void Recipe1BakingPage::stepone14() {
  if (!shown()) return;
  table().needClip("ctrlMc3").playFrom(20);
}

// ---- phase 4: eggs, vanilla and the third bowl -------------------------------------------------

void Recipe1BakingPage::stepone15() {
  if (!shown()) return;
  Clip& t = table();
  t.stopAt(4);
  for (int k = 1; k <= 4; ++k) hideOffered(m, t.need("itemMc0" + std::to_string(k)));
}

void Recipe1BakingPage::wirePhase4() {
  Clip& t = table();
  Clip& ctrl = t.needClip("ctrlMc4");
  Clip& bowl = t.needClip("mainAnim2");
  Clip& bottle = t.needClip("itemMc02");
  DisplayObject& a = t.need("itemMc01");
  DisplayObject& b = t.need("itemMc02");
  DisplayObject& c = t.need("itemMc03");
  DisplayObject& d = t.need("itemMc04");
  zoomInAt(m, ctrl, 4, a, true);
  zoomInAt(m, ctrl, 10, b, false);
  zoomInAt(m, ctrl, 15, c, true);
  zoomInAt(m, ctrl, 19, d, false);
  endRun(ctrl, 24, &Recipe1BakingPage::stepone16);
  zoomOutAt(m, ctrl, 25, a, true);
  zoomOutAt(m, ctrl, 31, b, false);
  zoomOutAt(m, ctrl, 36, c, true);
  zoomOutAt(m, ctrl, 40, d, false);
  endRun(ctrl, 46, &Recipe1BakingPage::stepone26);

  bottle.onFrame(3, [this] { stepone21(); });

  cueAt(m, bowl, "eggbreaksound", {4, 8, 39, 43, 74, 78, 110, 114});
  cueAt(m, bowl, "dressupsound", {20, 55, 90, 126});
  cueAt(m, bowl, "mixsound", {224, 230, 235, 240, 246});
  endRun(bowl, 36, &Recipe1BakingPage::stepone17);
  endRun(bowl, 71, &Recipe1BakingPage::stepone18);
  endRun(bowl, 107, &Recipe1BakingPage::stepone19);
  endRun(bowl, 142, &Recipe1BakingPage::stepone20);
  bowl.onFrame(152, [this] {
    m.cue("teapoursound");
    rand = 3;
    stepone39();
  });
  bowl.onFrame(193, [this] {
    if (m.incarca) m.incarca->effectChannel().stop();
  });
  endRun(bowl, 204, &Recipe1BakingPage::stepone22);
  endRun(bowl, 258, &Recipe1BakingPage::stepone23);
  bowl.onFrame(260, [&bowl] { bowl.needClip("blenderMc.onMc1").stopAt(2); });
  bowl.onFrame(262, [this] {
    rand = 4;
    stepone39();
  });
  endRun(bowl, 345, &Recipe1BakingPage::stepone24);
  endRun(bowl, 367, &Recipe1BakingPage::stepone25);
}

// The bottle's opener plays its twist, then steps the bottle on to its opened look.
void Recipe1BakingPage::wireBottleOpener() {
  Clip& bottle = table().needClip("itemMc02");
  Clip& opener = bottle.needClip("opener");
  opener.onFrame(10, [&bottle] { bottle.stepForward(); });
}

void Recipe1BakingPage::stepone16() {
  if (!shown()) return;
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(2);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone17() {
  if (!shown()) return;
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(4);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone18() {
  if (!shown()) return;
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(6);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone19() {
  if (!shown()) return;
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(8);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone20() {
  if (!shown()) return;
  at("line1").stopAt(4);
  giveSwipeTool();
}

void Recipe1BakingPage::stepone21() {
  if (!shown()) return;
  table().need("itemMc02").pointerEnabled = true;
}

void Recipe1BakingPage::stepone22() {
  if (!shown()) return;
  Clip& next = table().needClip("itemMc03");
  next.stopAt(3);
  next.pointerEnabled = true;
  Clip& bottle = table().needClip("itemMc02");
  bottle.stopAt(5);
  bottle.pointerEnabled = false;
}

void Recipe1BakingPage::stepone23() {
  if (!shown()) return;
  passTurn("itemMc03", 2, "itemMc04");
}

void Recipe1BakingPage::stepone24() {
  if (!shown()) return;
  table().needClip("mainAnim2.blenderMc.onMc1").stopAt(2);
  arrow(8, true);
}

void Recipe1BakingPage::stepone25() {
  if (!shown()) return;
  table().needClip("ctrlMc4").playFrom(25);
}

// ---- phase 5: milk and the fourth bowl ---------------------------------------------------------

void Recipe1BakingPage::stepone26() {
  if (!shown()) return;
  Clip& t = table();
  t.stopAt(5);
  for (int k = 1; k <= 4; ++k) hideOffered(m, t.need(platform::numbered("itemClip", k)));
  Clip& fridge = at("bgClip.fridgeMc");
  m.offer(fridge.need("milkMc2"), false);
  m.offer(fridge.need("milkMc3"), false);
}

void Recipe1BakingPage::wirePhase5() {
  Clip& t = table();
  Clip& ctrl = t.needClip("ctrlMc5");
  Clip& bowl = t.needClip("mainAnim3");
  DisplayObject& a = t.need("itemClip1");
  DisplayObject& b = t.need("itemClip2");
  DisplayObject& c = t.need("itemClip3");
  DisplayObject& d = t.need("itemClip4");
  zoomInAt(m, ctrl, 4, a, true);
  zoomInAt(m, ctrl, 10, d, false);
  endRun(ctrl, 14, &Recipe1BakingPage::stepone27);
  zoomOutAt(m, ctrl, 15, a, false);
  zoomOutAt(m, ctrl, 21, b, true);
  zoomOutAt(m, ctrl, 26, c, false);
  zoomOutAt(m, ctrl, 30, d, true);
  endRun(ctrl, 36, &Recipe1BakingPage::stepone33);

  cueAt(m, bowl, "mixsound", {11, 16, 20, 24, 29, 34, 40, 45});
  cueAt(m, bowl, "teapoursound", {140});
  bowl.onFrame(70, [this] {
    m.cue("teapoursound");
    rand = 5;
    stepone39();
  });
  for (int f : {112, 178})
    bowl.onFrame(f, [this] {
      if (m.incarca) m.incarca->effectChannel().stop();
    });
  endRun(bowl, 52, &Recipe1BakingPage::stepone28);
  endRun(bowl, 115, &Recipe1BakingPage::stepone29);
  endRun(bowl, 191, &Recipe1BakingPage::stepone30);
  endRun(bowl, 193, &Recipe1BakingPage::stepone31);
  bowl.onFrame(208, [this] {
    rand = 2;
    stepone39();
  });
  endRun(bowl, 272, &Recipe1BakingPage::stepone31);
  endRun(bowl, 288, &Recipe1BakingPage::stepone32);
}

void Recipe1BakingPage::stepone27() {
  if (!shown()) return;
  at("line1").stopAt(5);
  giveSwipeTool();
}

void Recipe1BakingPage::stepone28() {
  if (!shown()) return;
  passTurn("itemClip1", 2, "itemClip2");
}

void Recipe1BakingPage::stepone29() {
  if (!shown()) return;
  passTurn("itemClip2", 1, "itemClip3");
}

void Recipe1BakingPage::stepone30() {
  if (!shown()) return;
  passTurn("itemClip3", 1, "itemClip4");
}

void Recipe1BakingPage::stepone31() {
  if (!shown()) return;
  arrow(9, true);
}

void Recipe1BakingPage::stepone32() {
  if (!shown()) return;
  table().needClip("ctrlMc5").playFrom(15);
}

// ---- the praise bubble -------------------------------------------------------------------------

// Counts every call; shows the bubble on every third one while the page is shown.
void Recipe1BakingPage::stepone39() {
  if (shown() && m.voiceNr % 3 == 0) {
    cue("iconsound");
    Clip& bubble = at("dreamClip1");
    bubble.stopAt(rand);
    platform::transitionIn(bubble, TransitionKind::Zoom, 0.7, Ease::StrongOut);
    m.after(2000, label, [this] { stepone40(); });
  }
  m.voiceNr += 1;
}

void Recipe1BakingPage::stepone40() {
  if (!shown()) return;
  cue("iconsound");
  platform::transitionOut(at("dreamClip1"), TransitionKind::Zoom, 0.7, Ease::StrongOut);
}

}  // namespace baking

namespace module {
std::unique_ptr<Page> makeRecipe1BakingPage(RecipeModule& m) { return std::make_unique<baking::Recipe1BakingPage>(m); }
}  // namespace module
