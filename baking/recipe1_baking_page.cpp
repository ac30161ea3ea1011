#include "baking/recipe1_baking_page.h"

#include <initializer_list>

#include "platform/clip_library.h"
#include "platform/stage.h"

namespace baking {

using platform::Ease;
using platform::PointerKind;

namespace {

using namespace module::moves;

// Items come and go on the table with a one-second zoom; phase 1's fly in with a spring.
const module::Move kComes = zoomIn(1), kGoes = zoomOut(1);
module::Move springsFrom(int from) { return flyIn(from, 1, Ease::ElasticOut); }

// Hidden until its conductor brings it in; usable only when a step enables it.
void hideOffered(module::RecipeModule& m, DisplayObject& d) {
  d.visible = false;
  m.offer(d, false);
}

}  // namespace

// The item `used` rests on its used look and is no longer usable; the item `next` is offered.
void Recipe1BakingPage::passTurn(const char* used, int usedLook, const char* next) {
  // Look 3 is the one pickBatter asks for in phases 2 and 3. For example, passTurn("foodMc_1", 2,
  // "foodMc_2") rests the first item on look 2 and makes the second pickable.
  Clip& u = table().needClip(used);
  u.stopAt(usedLook);
  u.pointerEnabled = false;
  Clip& n = table().needClip(next);
  n.stopAt(3);
  n.pointerEnabled = true;
}

Recipe1BakingPage::Recipe1BakingPage(module::RecipeModule& m)
    : Page(m, "level3"), hands(*this, "arrowMc1", {.pickCue = "rollsound1", .dropCue = "dressupsound", .dropCueBeforeRest = true}) {
  wireHands();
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
  hands.resetSwipes();
  rand = 1;
  el("mouseMc").visible = false;
  el("dreamClip1").stopAt("end");

  wirePage();
  Clip& box = el("bgClip.boxMc");
  for (int k = 1; k <= 3; ++k) m.offer(box.need(platform::numbered("glassMc", k)));
  m.offer(box.need("itemMc1"), false);
  m.offer(box.need("itemMc2"), false);
  hideOffered(m, table().need("foodClip1"));
  hideOffered(m, table().need("foodClip2"));

  on(PointerKind::Down, "downfun03", [this](PointerEvent& e) { downfun03(e); });
  on(PointerKind::Up, "upfun03", [this](PointerEvent& e) { upfun03(e); });
  on(PointerKind::Move, "moveFun03", [this](PointerEvent& e) { moveFun03(e); });
  m.voiceNr = 0;
}

// The parts of the page that stay for the whole page: the carried pictures, the praise bubble's
// voices, the mixer sound loop, the hint overlays (see-through for presses), and each phase's
// frame actions, attached as the work table arrives at the phase.
void Recipe1BakingPage::wirePage() {
  // Each carried code shows its own picture, named by the code.
  std::map<int, std::string> looks;
  for (const module::CodeRange& r : {kBatter, kOven})
    for (int k = 1; k <= r.count; ++k) looks[r.code(k)] = "l3_carry" + std::to_string(r.code(k));
  m.setCarryLooks(looks);

  auto bubble = script(el("dreamClip1"));
  const std::pair<int, const char*> voices[] = {{2, "amaizing"}, {3, "excellent"}, {4, "fabulous"},
                                                {5, "fantastic"}, {6, "amaizing"}};
  for (auto [frame, voice] : voices) bubble.at(frame, [this, voice = voice] { m.speak(voice); });

  script(el("mixsudCtrl")).cues("mixersound", {3, 37}).at(73, [this] { el("mixsudCtrl").playFrom(2); });

  for (const char* overlay : {"arrowMc1.arrowPic", "starClip", "line1", "mouseMc"}) {
    DisplayObject& d = content().need(overlay);
    d.pointerEnabled = false;
    d.pointerChildren = false;
  }

  script(table())
      .at(2, [this] { wirePhase2(); })
      .at(3, [this] { wirePhase3(); })
      .at(4, [this] { wirePhase4(); })
      .at(5, [this] { wirePhase5(); })
      .at(6, [this] { wirePhase6(); })
      .at(7, [this] { wirePhase7(); })
      .at(8, [this] { wirePhase8(); });
  wirePhase1();
}

// ---- drag proxy and hints ----------------------------------------------------------------------

void Recipe1BakingPage::giveSwipeTool() {
  m.carry(kSwipeTool, true);
}

void Recipe1BakingPage::star(int look) { el("starClip").stopAt(look); }

void Recipe1BakingPage::arrow(int look, bool offerTapArea) {
  Clip& a = el("arrowMc1");
  a.stopAt(look);
  if (offerTapArea) m.offer(a.need("hitClip"));
}

// ---- surface handlers --------------------------------------------------------------------------

// A press picks by the page's rows (and arms a swipe tool in the hand, also the press that picked
// the knife); a move passes the swipe's marks or rubs the topping; letting go drops by the rows.
void Recipe1BakingPage::downfun03(PointerEvent& e) { hands.press(e.target); }

void Recipe1BakingPage::upfun03(PointerEvent&) { hands.release(); }

void Recipe1BakingPage::moveFun03(PointerEvent&) {
  if (!hands.move() && m.carried() == kCreamTool) rub();
}

// A tap on the guide arrow acts by the arrow's look: a mixer switch or a step of the oven.
void Recipe1BakingPage::tapArrow() {
  int look = el("arrowMc1").currentFrame();
  if (look >= 6 && look <= 9)
    mixerSwitch(look);
  else if (look >= 10 && look <= 15)
    tapOven(look);
}

// The mixer switches, by the guide arrow's look 6..9: the bowl, its run switched on, switched off.
const Recipe1BakingPage::MixerBowl Recipe1BakingPage::kMixerBowls[4] = {
    {.name = "mainAnim", .on = "start4", .off = "start5"},
    {.name = "mainAnim1", .on = "start4", .off = "start5"},
    {.name = "mainAnim2", .on = "start7", .off = "start8"},
    {.name = "mainAnim3", .on = "start5", .off = "start6"},
};

// Switching a mixer off cuts the effect started last (the mixer's sound) before the tap's click,
// so that the click is heard.
void Recipe1BakingPage::cutMixerBeforeClick() {
  const int look = el("arrowMc1").currentFrame();
  if (look < 6 || look > 9) return;
  if (table().needClip(std::string(kMixerBowls[look - 6].name) + ".blenderMc.onMc1").currentFrame() == 2) stopEffect();
}

// The mixer switch of the bowl the guide arrow shows: on starts the mixing run and the mixer
// sound loop; off stops them and runs the bowl's last stretch.
void Recipe1BakingPage::mixerSwitch(int arrowLook) {
  const MixerBowl& b = kMixerBowls[arrowLook - 6];
  arrow(1);
  Clip& bowl = table().needClip(b.name);
  Clip& sw = bowl.needClip("blenderMc.onMc1");
  if (sw.currentFrame() == 1) {
    el("mixsudCtrl").playFrom(2);
    bowl.playFrom(b.on);
    sw.stopAt(2);
  } else if (sw.currentFrame() == 2) {
    el("mixsudCtrl").stopAt(1);
    bowl.playFrom(b.off);
    sw.stopAt(1);
  }
}

// ---- picks, drops and swipes of phases 1 to 5 ------------------------------------------------

namespace {
std::string T(const std::string& item) { return "mainMc." + item; }
const std::string kBox = "bgClip.boxMc.", kFridge = "bgClip.fridgeMc.";
}  // namespace

// The bowls whose ingredients come one by one: item k of the family (named item + k) is picked
// on its offered look (3) where the family says so, carried as the family's code k, and poured
// in by the bowl's run label run + k; a miss puts it back on look 3.
const Recipe1BakingPage::BowlFamily Recipe1BakingPage::kBowlFamilies[] = {
    {.codes = kFirstBowl, .item = "foodMc_", .phase = 2, .offeredLookOnly = true, .bowl = "mainAnim", .run = "start", .star = 4},
    {.codes = kSecondBowl, .item = "foodMc0", .phase = 3, .offeredLookOnly = true, .bowl = "mainAnim1", .run = "star", .star = 5},
    {.codes = kFourthBowl, .item = "itemClip", .phase = 5, .offeredLookOnly = false, .bowl = "mainAnim3", .run = "start", .star = 6},
};

std::function<bool()> Recipe1BakingPage::inPhase(int ph) {
  return [this, ph] { return phase() == ph; };
}

// A good drop's hand: the drop cue (the executor's), the empty hand, no hint; the guide arrow
// keeps its look.
module::DropRow Recipe1BakingPage::dropRow(module::DropRow row) {
  row.looks.insert(row.looks.begin(), {"starClip", 1});
  row.guideFrame = module::kGuideUnchanged;
  return row;
}

// A missed drop goes back: the empty hand, no hint, the item's look.
module::DropRow Recipe1BakingPage::returns(module::DropRow row, std::vector<module::Look> looks) {
  row.miss = module::Miss::Drops;
  row.missLooks = {{"starClip", 1}};
  for (auto& l : looks) row.missLooks.push_back(l);
  return row;
}

void Recipe1BakingPage::wireHands() {
  using module::Look;
  using module::Miss;
  std::vector<module::PickRow> picks = {
      {.effects = [this] { tapArrow(); }, .beforeCue = [this] { cutMixerBeforeClick(); }, .item = "arrowMc1.hitClip"},
      {.effects = [this] { finish(); }, .item = "dreamClip1.nextBut1"},
  };
  std::vector<module::DropRow> drops;
  for (int k = 1; k <= 3; ++k) {  // a cupboard door opens on its look 1 and closes on its look 10
    const std::string door = kBox + platform::numbered("glassMc", k);
    picks.push_back({.effects = [this, door] {
                       Clip& d = el(door);
                       if (d.currentFrame() == 1)
                         d.playFrom(2);
                       else if (d.currentFrame() == 10)
                         d.playFrom(11);
                     },
                     .item = door});
  }
  for (int k = 1; k <= kPacks.count; ++k) {  // a closed pack from the cupboard to its place on the table
    const std::string pack = kBox + platform::numbered("itemMc", k), place = T(platform::numbered("foodClip", k));
    picks.push_back({.code = kPacks.code(k),
                     .looks = {{"arrowMc1", 1}, {pack, 2}},
                     .effects = [this, place] {
                       el(place).visible = true;
                       el(place).stopAt(1);
                     },
                     .item = pack,
                     .look = 1});
    drops.push_back(dropRow({.code = kPacks.code(k),
                             .zone = place,
                             .effects = [this, k] { packPlaced(k); },
                             .miss = Miss::StaysCarried,
                             .when = inPhase(1)}));
  }
  picks.push_back({.code = kKnife,
                   .looks = {{T("knifeMc"), 3}},
                   .effects = [this] {  // the swipe line of the pack waiting to be cut
                     Clip& line = el("line1");
                     if (el(T("foodClip1")).currentFrame() == 2)
                       line.stopAt(2);
                     else if (el(T("foodClip2")).currentFrame() == 2)
                       line.stopAt(3);
                   },
                   .item = T("knifeMc"),
                   .look = 2});
  for (int k = 1; k <= kOpenPacks.count; ++k) {  // an opened pack poured into its bowl
    const std::string pack = T(platform::numbered("foodClip", k)), bowl = T(platform::numbered("foodAnim", k));
    picks.push_back({.code = kOpenPacks.code(k),
                     .looks = {{pack, 3}, {"starClip", k + 1}},
                     .item = pack,
                     .look = 4,
                     .when = inPhase(1)});
    drops.push_back(returns(dropRow({.code = kOpenPacks.code(k),
                                     .zone = bowl,
                                     .effects = [this, bowl] { el(bowl).playFrom(2); },
                                     .when = inPhase(1)}),
                            {{pack, 4}}));
  }
  for (const BowlFamily& f : kBowlFamilies)
    for (int k = 1; k <= f.codes.count; ++k) {
      const std::string item = T(f.item + std::to_string(k)), bowl = T(f.bowl), run = f.run + std::to_string(k);
      picks.push_back({.code = f.codes.code(k),
                       .looks = {{item, 4}, {"starClip", f.star}},
                       .item = item,
                       .look = f.offeredLookOnly ? 3 : 0,
                       .when = inPhase(f.phase)});
      drops.push_back(returns(dropRow({.code = f.codes.code(k),
                                       .zone = bowl,
                                       .effects = [this, bowl, run] { el(bowl).playFrom(run); },
                                       .when = inPhase(f.phase)}),
                              {{item, 3}}));
    }
  // Phase 4: one egg at a time, then the three bottles, into the third bowl.
  picks.push_back({.code = kEgg,
                   .effects = [this] {
                     el(T("itemMc01")).stepForward();
                     star(5);
                   },
                   .item = T("itemMc01"),
                   .when = inPhase(4)});
  drops.push_back(dropRow({.code = kEgg,
                           .zone = T("mainAnim2"),
                           .effects = [this] {  // the bowl's step label says which egg run comes next
                             el(T("itemMc01")).pointerEnabled = false;
                             Clip& bowl = el(T("mainAnim2"));
                             std::string l = bowl.currentLabel();
                             if (l == "step1" || l == "step2" || l == "step3" || l == "step4")
                               bowl.playFrom("start" + l.substr(4));
                           },
                           .miss = Miss::Drops,
                           .missLooks = {{"starClip", 1}},
                           .missEffects = [this] { el(T("itemMc01")).stepBack(); },
                           .when = inPhase(4)}));
  for (int k = 1; k <= kBottles.count; ++k) {
    const std::string bottle = T(platform::numbered("itemMc0", k + 1));
    picks.push_back({.code = kBottles.code(k),
                     .looks = {{bottle, 4}, {"starClip", 5}},
                     .item = bottle,
                     .when = inPhase(4)});
    drops.push_back(returns(dropRow({.code = kBottles.code(k),
                                     .zone = T("mainAnim2"),
                                     .effects = [this, bottle, k] {
                                       el(bottle).pointerEnabled = false;
                                       Clip& bowl = el(T("mainAnim2"));
                                       if (k == 1) {
                                         bowl.playFrom("start5");
                                       } else if (k == 2) {
                                         bowl.playFrom("start6");
                                       } else {  // the last ingredient: the bowl waits for its mixer, switch off
                                         bowl.stopAt("start7");
                                         arrow(8, true);
                                       }
                                     },
                                     .when = inPhase(4)}),
                            {{bottle, 3}}));  // the opened bottle's look 3 enables it again
  }
  // Phase 5: the milk into its glass.
  for (int k = 1; k <= kMilk.count; ++k) {
    const std::string milk = kFridge + platform::numbered("milkMc", k + 1), glass = T(platform::numbered("itemClip", k + 1));
    picks.push_back({.code = kMilk.code(k),
                     .looks = {{milk, 4}},
                     .effects = [this, glass] {
                       el(glass).visible = true;
                       el(glass).stopAt(2);
                     },
                     .item = milk,
                     .when = inPhase(5)});
    drops.push_back(returns(dropRow({.code = kMilk.code(k),
                                     .zone = glass,
                                     .looks = {{glass, 1}},
                                     .effects = [this, k] {
                                       if (k == 1) {
                                         Clip& next = el(kFridge + "milkMc3");
                                         next.stopAt(2);
                                         next.pointerEnabled = true;
                                       } else {
                                         el("line1").stopAt(6);
                                         giveSwipeTool();
                                       }
                                     },
                                     .when = inPhase(5)}),
                            {{glass, 4}, {milk, 2}}));
  }
  for (auto& r : ovenPicks()) picks.push_back(std::move(r));
  for (auto& r : ovenDrops()) drops.push_back(std::move(r));
  hands.picks(std::move(picks)).drops(std::move(drops));

  // The swipes of the knife and the swipe tool, by the swipe line's path.
  hands.swipe({.tools = {kKnife, kSwipeTool},
               .path = "line1",
               .marks = {"hit1", "hit2"},
               .cues = {
                   "rollsound1",
                   "cutsound",
               },
               .rows = {
                   {.frame = 2, .effects = [this] { el(T("foodClip1.Anim1")).playFrom(2); }},
                   {.frame = 3, .effects = [this] { el(T("foodClip2.Anim1")).playFrom(2); }},
                   {.frame = 4, .effects = [this] {
                      el(T("itemMc02")).stopAt(2);
                      wireBottleOpener();
                    }},
                   {.frame = 5, .effects = [this] {
                      el(kFridge + "doorMc").stopAt(2);
                      Clip& milk = el(kFridge + "milkMc2");
                      milk.stopAt(2);
                      milk.pointerEnabled = true;
                    }},
                   {.frame = 6, .effects = [this] {
                      el(kFridge + "doorMc").stopAt(1);
                      Clip& first = el(T("itemClip1"));
                      first.stopAt(3);
                      first.pointerEnabled = true;
                    }},
               }});
}

// A cupboard pack on its place: the pack waits to be cut, the cupboard door closes; the first
// pack offers the second, the second (both on their places) the knife.
void Recipe1BakingPage::packPlaced(int k) {
  Clip& t = table();
  Clip& box = el("bgClip.boxMc");
  t.needClip(platform::numbered("foodClip", k)).stopAt(2);
  wirePackOpener(k);
  Clip& door = box.needClip(platform::numbered("glassMc", k));
  door.playFrom(11);
  door.pointerEnabled = false;
  if (k == 1) {
    arrow(4);
    box.need("itemMc2").pointerEnabled = true;
  } else if (t.needClip("foodClip1").currentFrame() == 2 && t.needClip("foodClip2").currentFrame() == 2) {
    Clip& knife = t.needClip("knifeMc");
    knife.stopAt(2);
    knife.pointerEnabled = true;
    arrow(1);
  }
}

// ---- phase 1: the packs ------------------------------------------------------------------------

void Recipe1BakingPage::wirePhase1() {
  Clip& t = table();
  // The conductor flies these in; hidden until then so they do not show at their place first.
  for (const char* item : {"foodAnim1", "foodAnim2", "knifeMc"}) t.need(item).visible = false;
  script(t.needClip("ctrlMc1"))
      .conduct("effectsound", {
          {.frame = 4, .path = "foodAnim1", .move = springsFrom(4), .cue = true},
          {.frame = 10, .path = "foodAnim2", .move = springsFrom(4)},
          {.frame = 15, .path = "knifeMc", .move = springsFrom(6), .cue = true},
          {.frame = 19, .path = "foodAnim1", .move = kGoes, .cue = true},
          {.frame = 27, .path = "foodAnim2", .move = kGoes},
          {.frame = 34, .path = "knifeMc", .move = kGoes, .cue = true},
      })
      .end(15, [this] { startFunc1(); })
      .end(40, [this] { stepone4(); });
  script(t.needClip("foodAnim1"))
      .cues("mixsound", {10, 14, 18, 21, 24, 28, 32, 35, 39, 44})
      .at(18, [this] { praise(2); })
      .end(55, [this] { stepone2(); });
  script(t.needClip("foodAnim2"))
      .cues("mixsound", {12, 16, 20, 24, 29, 33, 37, 40})
      .at(20, [this] { praise(3); })
      .end(46, [this] { table().needClip("ctrlMc1").playFrom(16); });
}

// The pack-opening clip exists while its pack shows look 2 (closed pack on the table).
void Recipe1BakingPage::wirePackOpener(int pack) {
  script(table().needClip(pack == 1 ? "foodClip1.Anim1" : "foodClip2.Anim1")).end(11, [this, pack] {
    if (pack == 1)
      stepone1();
    else
      stepone3();
  });
}

void Recipe1BakingPage::startFunc1() {
  arrow(2);
  el("bgClip.boxMc.itemMc1").pointerEnabled = true;
  m.offer(table().need("knifeMc"), false);
}

void Recipe1BakingPage::stepone1() {
  Clip& pack = table().needClip("foodClip1");
  pack.stopAt(4);
  pack.pointerEnabled = true;
  Clip& knife = table().needClip("knifeMc");
  knife.stopAt(1);
  knife.pointerEnabled = false;
}

void Recipe1BakingPage::stepone2() {
  Clip& knife = table().needClip("knifeMc");
  knife.stopAt(2);
  knife.pointerEnabled = true;
}

void Recipe1BakingPage::stepone3() {
  Clip& pack = table().needClip("foodClip2");
  pack.stopAt(4);
  pack.pointerEnabled = true;
  Clip& knife = table().needClip("knifeMc");
  knife.stopAt(1);
  knife.pointerEnabled = false;
}

// ---- phase 2: the first bowl -------------------------------------------------------------------

void Recipe1BakingPage::stepone4() {
  Clip& t = table();
  t.stopAt(2);
  t.need("mainAnim").visible = false;
  for (int k = 1; k <= 3; ++k) hideOffered(m, t.need(platform::numbered("foodMc_", k)));
}

void Recipe1BakingPage::wirePhase2() {
  Clip& t = table();
  script(t.needClip("ctrlMc2"))
      .conduct("effectsound", {
          {.frame = 4, .path = "foodMc_1", .move = kComes, .cue = true},
          {.frame = 10, .path = "foodMc_2", .move = kComes},
          {.frame = 15, .path = "foodMc_3", .move = kComes, .cue = true},
          {.frame = 19, .path = "mainAnim", .move = kComes},
          {.frame = 20, .path = "foodMc_1", .move = kGoes, .cue = true},
          {.frame = 26, .path = "foodMc_2", .move = kGoes},
          {.frame = 31, .path = "foodMc_3", .move = kGoes, .cue = true},
          {.frame = 35, .path = "mainAnim", .move = kGoes},
      })
      .end(19, [this] { startFunc2(); })
      .end(40, [this] { stepone10(); });
  script(t.needClip("mainAnim"))
      .cues("mixsound", {22, 26, 31, 36, 41, 45, 49, 79, 91, 102, 112})
      .cues("spraysound", {66})
      .end(60, [this] { stepone5(); })
      .end(121, [this] { stepone6(); })
      .end(123, [this] { stepone7(); })
      .at(134, [this] { praise(4); })
      .end(200, [this] { stepone8(); })
      .end(215, [this] { stepone9(); });
}

void Recipe1BakingPage::startFunc2() {
  Clip& first = table().needClip("foodMc_1");
  first.stopAt(3);
  first.pointerEnabled = true;
}

void Recipe1BakingPage::stepone5() {
  passTurn("foodMc_1", 2, "foodMc_2");
}

void Recipe1BakingPage::stepone6() {
  passTurn("foodMc_2", 2, "foodMc_3");
}

void Recipe1BakingPage::stepone7() {
  arrow(6, true);
}

void Recipe1BakingPage::stepone8() {
  arrow(6, true);
}

void Recipe1BakingPage::stepone9() {
  table().needClip("ctrlMc2").playFrom(20);
}

// ---- phase 3: the second bowl ------------------------------------------------------------------

void Recipe1BakingPage::stepone10() {
  Clip& t = table();
  t.stopAt(3);
  t.need("mainAnim1").visible = false;
  for (int k = 1; k <= 3; ++k) hideOffered(m, t.need(platform::numbered("foodMc0", k)));
}

void Recipe1BakingPage::wirePhase3() {
  Clip& t = table();
  script(t.needClip("ctrlMc3"))
      .conduct("effectsound", {
          {.frame = 4, .path = "foodMc01", .move = kComes, .cue = true},
          {.frame = 10, .path = "foodMc02", .move = kComes},
          {.frame = 15, .path = "foodMc03", .move = kComes, .cue = true},
          {.frame = 19, .path = "mainAnim1", .move = kComes},
          {.frame = 20, .path = "foodMc01", .move = kGoes, .cue = true},
          {.frame = 26, .path = "foodMc02", .move = kGoes},
          {.frame = 31, .path = "foodMc03", .move = kGoes, .cue = true},
      })
      .end(19, [this] { startFunc3(); })
      .end(37, [this] { stepone15(); });
  script(t.needClip("mainAnim1"))
      .cues("mixsound", {23, 28, 33, 39, 45, 50, 66, 70})
      .at(33, [this] { praise(5); })
      .at(39, [this] { praise(5); })
      .end(60, [this] { stepone11(); })
      .end(83, [this] { stepone12(); })
      .end(85, [this] { stepone13(); })
      .at(117, [this] { praise(2); })
      .end(176, [this] { stepone13(); })
      .end(201, [this] { stepone14(); });
}

void Recipe1BakingPage::startFunc3() {
  Clip& first = table().needClip("foodMc01");
  first.stopAt(3);
  first.pointerEnabled = true;
}

void Recipe1BakingPage::stepone11() {
  passTurn("foodMc01", 2, "foodMc02");
}

void Recipe1BakingPage::stepone12() {
  passTurn("foodMc02", 2, "foodMc03");
}

void Recipe1BakingPage::stepone13() {
  arrow(7, true);
}

void Recipe1BakingPage::stepone14() {
  table().needClip("ctrlMc3").playFrom(20);
}

// ---- phase 4: eggs, vanilla and the third bowl -------------------------------------------------

void Recipe1BakingPage::stepone15() {
  Clip& t = table();
  t.stopAt(4);
  for (int k = 1; k <= 4; ++k) hideOffered(m, t.need("itemMc0" + std::to_string(k)));
}

void Recipe1BakingPage::wirePhase4() {
  Clip& t = table();
  script(t.needClip("ctrlMc4"))
      .conduct("effectsound", {
          {.frame = 4, .path = "itemMc01", .move = kComes, .cue = true},
          {.frame = 10, .path = "itemMc02", .move = kComes},
          {.frame = 15, .path = "itemMc03", .move = kComes, .cue = true},
          {.frame = 19, .path = "itemMc04", .move = kComes},
          {.frame = 25, .path = "itemMc01", .move = kGoes, .cue = true},
          {.frame = 31, .path = "itemMc02", .move = kGoes},
          {.frame = 36, .path = "itemMc03", .move = kGoes, .cue = true},
          {.frame = 40, .path = "itemMc04", .move = kGoes},
      })
      .end(24, [this] { stepone16(); })
      .end(46, [this] { stepone26(); });
  script(t.needClip("itemMc02")).at(3, [this] { stepone21(); });
  script(t.needClip("mainAnim2"))
      .cues("eggbreaksound", {4, 8, 39, 43, 74, 78, 110, 114})
      .cues("dressupsound", {20, 55, 90, 126})
      .cues("mixsound", {224, 230, 235, 240, 246})
      .cues("teapoursound", {152})
      .end(36, [this] { stepone17(); })
      .end(71, [this] { stepone18(); })
      .end(107, [this] { stepone19(); })
      .end(142, [this] { stepone20(); })
      .at(152, [this] { praise(3); })
      .at(193, [this] { stopEffect(); })
      .end(204, [this] { stepone22(); })
      .end(258, [this] { stepone23(); })
      .at(260, [this] { table().needClip("mainAnim2.blenderMc.onMc1").stopAt(2); })
      .at(262, [this] { praise(4); })
      .end(345, [this] { stepone24(); })
      .end(367, [this] { stepone25(); });
}

// The bottle's opener plays its twist, then steps the bottle on to its opened look.
void Recipe1BakingPage::wireBottleOpener() {
  script(table().needClip("itemMc02.opener")).at(10, [this] { table().needClip("itemMc02").stepForward(); });
}

void Recipe1BakingPage::stepone16() {
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(2);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone17() {
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(4);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone18() {
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(6);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone19() {
  Clip& eggs = table().needClip("itemMc01");
  eggs.stopAt(8);
  eggs.pointerEnabled = true;
}

void Recipe1BakingPage::stepone20() {
  el("line1").stopAt(4);
  giveSwipeTool();
}

void Recipe1BakingPage::stepone21() {
  table().need("itemMc02").pointerEnabled = true;
}

void Recipe1BakingPage::stepone22() {
  Clip& next = table().needClip("itemMc03");
  next.stopAt(3);
  next.pointerEnabled = true;
  Clip& bottle = table().needClip("itemMc02");
  bottle.stopAt(5);
  bottle.pointerEnabled = false;
}

void Recipe1BakingPage::stepone23() {
  passTurn("itemMc03", 2, "itemMc04");
}

void Recipe1BakingPage::stepone24() {
  table().needClip("mainAnim2.blenderMc.onMc1").stopAt(2);
  arrow(8, true);
}

void Recipe1BakingPage::stepone25() {
  table().needClip("ctrlMc4").playFrom(25);
}

// ---- phase 5: milk and the fourth bowl ---------------------------------------------------------

void Recipe1BakingPage::stepone26() {
  Clip& t = table();
  t.stopAt(5);
  for (int k = 1; k <= 4; ++k) hideOffered(m, t.need(platform::numbered("itemClip", k)));
  Clip& fridge = el("bgClip.fridgeMc");
  m.offer(fridge.need("milkMc2"), false);
  m.offer(fridge.need("milkMc3"), false);
}

void Recipe1BakingPage::wirePhase5() {
  Clip& t = table();
  script(t.needClip("ctrlMc5"))
      .conduct("effectsound", {
          {.frame = 4, .path = "itemClip1", .move = kComes, .cue = true},
          {.frame = 10, .path = "itemClip4", .move = kComes},
          {.frame = 15, .path = "itemClip1", .move = kGoes},
          {.frame = 21, .path = "itemClip2", .move = kGoes, .cue = true},
          {.frame = 26, .path = "itemClip3", .move = kGoes},
          {.frame = 30, .path = "itemClip4", .move = kGoes, .cue = true},
      })
      .end(14, [this] { stepone27(); })
      .end(36, [this] { stepone33(); });
  script(t.needClip("mainAnim3"))
      .cues("mixsound", {11, 16, 20, 24, 29, 34, 40, 45})
      .cues("teapoursound", {70, 140})
      .end(52, [this] { stepone28(); })
      .at(70, [this] { praise(5); })
      .at(112, [this] { stopEffect(); })
      .end(115, [this] { stepone29(); })
      .at(178, [this] { stopEffect(); })
      .end(191, [this] { stepone30(); })
      .end(193, [this] { stepone31(); })
      .at(208, [this] { praise(2); })
      .end(272, [this] { stepone31(); })
      .end(288, [this] { stepone32(); });
}

void Recipe1BakingPage::stepone27() {
  el("line1").stopAt(5);
  giveSwipeTool();
}

void Recipe1BakingPage::stepone28() {
  passTurn("itemClip1", 2, "itemClip2");
}

void Recipe1BakingPage::stepone29() {
  passTurn("itemClip2", 1, "itemClip3");
}

void Recipe1BakingPage::stepone30() {
  passTurn("itemClip3", 1, "itemClip4");
}

void Recipe1BakingPage::stepone31() {
  arrow(9, true);
}

void Recipe1BakingPage::stepone32() {
  table().needClip("ctrlMc5").playFrom(15);
}

// ---- the praise bubble -------------------------------------------------------------------------

// A praise moment of a run: the bubble's look for it, then the count.
void Recipe1BakingPage::praise(int look) {
  rand = look;
  stepone39();
}

// Counts every call; shows the bubble on every third one while the page is shown.
void Recipe1BakingPage::stepone39() {
  if (shown() && m.voiceNr % 3 == 0) {
    cue("iconsound");
    Clip& bubble = el("dreamClip1");
    bubble.stopAt(rand);
    play(zoomIn(0.7), bubble);
    after(2000, [this] { stepone40(); });
  }
  m.voiceNr += 1;
}

void Recipe1BakingPage::stepone40() {
  cue("iconsound");
  play(zoomOut(0.7), el("dreamClip1"));
}

std::unique_ptr<module::Page> makeRecipe1BakingPage(module::RecipeModule& m) {
  return std::make_unique<Recipe1BakingPage>(m);
}

}  // namespace baking
