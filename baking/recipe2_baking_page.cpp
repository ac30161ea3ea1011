#include "baking/recipe2_baking_page.h"

#include <cmath>
#include <vector>

#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/stage.h"

namespace baking {

using namespace module::moves;
using platform::Ease;
using platform::PointerKind;

namespace {

constexpr int kStirTool = 104;     // the three-mark swipe tool
constexpr int kCutTool = 110;      // the two-mark swipe tool (the packets, the oven door)
constexpr int kScissors = 112;     // the scissors, a two-mark swipe tool too
constexpr int kLastPhase = 6;
constexpr int kFirstKeptCode = 118;  // 118..122 stay carried when dropped off their target

// One sound cue on frames of a run.
struct Cue {
  const char* cue;
  std::vector<int> frames;
};

// One run of an animation clip: its cues, the frame where the shell's effect channel is stopped
// (0: none), and its last frame, which stops the clip and calls the step.
struct Run {
  std::vector<Cue> cues;
  int channelStop = 0;
  int stop = 0;
  void (Recipe2BakingPage::*step)() = nullptr;
};

// Attaches a clip's runs.
template <class PageT>
void wireRuns(PageT& page, module::RecipeModule& m, Clip& clip, const std::vector<Run>& runs) {
  module::ClipScript s = page.script(clip);
  for (const Run& r : runs) {
    for (const Cue& c : r.cues) s.cues(c.cue, c.frames);
    if (r.channelStop) s.at(r.channelStop, [&m] {
        if (m.incarca) m.incarca->effectChannel().stop();
      });
    if (r.stop && r.step) s.end(r.stop, [&page, step = r.step] { (page.*step)(); });
  }
}

}  // namespace

Recipe2BakingPage::Recipe2BakingPage(module::RecipeModule& m)
    : Page(m, "gamePage"), hands(*this, "arrowMc", {.pickCue = "rollsound1", .dropCue = "clicksound", .dropCueBeforeRest = true}) {
  wireHands();
  // Everything the page reaches by name, label or frame must be in the clip library.
  auto& c = platform::classes();
  c.need("page_gamePage").requireNames({"bgh", "modelDc", "mainMc", "arrowMc", "hitClip", "starClip", "line1", "line2",
                                        "hit1", "hit2", "hit3", "drmMc01", "finaltxtMc1", "nextBtn02", "clockMc",
                                        "ovenAnim", "starMc"});
  c.need("gp2_table").requireFrames(kLastPhase);
  c.need("gp2_table").requireNames({"itemMc1", "itemMc2", "itemMc3", "itemAnim", "ctrlMc1", "foodMc1", "foodMc2",
                                    "foodMc3", "foodMc4", "foodMc5", "itemAnim2", "ctrlMc2", "itemClip1", "itemClip2",
                                    "itemClip3", "itemClip4", "itemClip5", "itemClip6", "itemClip7", "itemAnim3",
                                    "foodAnim", "spMc", "fillMc", "creamMc1", "creamMc2", "creamMc3", "hitMc", "ovenMc",
                                    "doorMc", "onMc", "fireMc", "foodMc", "str", "cakeMc1", "cakeMc", "cupcakeMc",
                                    "opener"});
  c.need("gp2_bowl1").requireLabels({"start1", "start2", "start3", "start4", "start5"});
  c.need("gp2_bowl1").requireFrames(207);
  c.need("gp2_bowl2").requireLabels({"step1", "step2", "step3", "start1", "start2", "start3", "start4", "start5",
                                     "start6", "start7", "start8", "start9"});
  c.need("gp2_bowl2").requireFrames(331);
  c.need("gp2_bowl3").requireLabels({"start1", "start2", "start3", "start4", "start5", "start6", "start7", "start8"});
  c.need("gp2_bowl3").requireFrames(400);
  c.need("gp2_batterBowl").requireLabels({"step1", "step2", "step3", "start1", "start2", "start3"});
  c.need("gp2_batterBowl").requireFrames(63);
  c.need("gp2_ctrl1").requireFrames(39);
  c.need("gp2_ctrl2").requireFrames(61);
  c.need("gp2_ctrl3").requireFrames(79);
  c.need("gp2_eggs").requireFrames(7);
  c.need("gp2_cup").requireFrames(26);
  c.need("gp2_clock").requireFrames(130);
  c.need("gp2_ovenAnim").requireFrames(35);
  c.need("gp2_guide").requireFrames(4);
  c.need("gp2_hintStar").requireFrames(5);
  c.need("gp2_line1").requireFrames(7);
  c.need("gp2_line2").requireFrames(8);
  c.need("gp2_praise").requireFrames(5);
  c.need("gp2_finish").requireFrames(2);
  // The praise bubble's looks and the finish bubble's look 2 speak when shown.
  module::bindVoiceFrames("gp2_praise", {{2, "fabulous"}, {3, "excellent"}, {4, "amaizing"}, {5, "fantastic"}});
  module::bindVoiceFrames("gp2_finish", {{2, "welldone"}});
}

std::unique_ptr<module::Page> makeRecipe2BakingPage(module::RecipeModule& m) {
  return std::make_unique<Recipe2BakingPage>(m);
}

// ---- entry -------------------------------------------------------------------------------------

void Recipe2BakingPage::enter() {
  hands.resetSwipes();
  creamCount = 0;
  eggCount = 0;
  txtCount = 0;
  el("drmMc01").visible = false;
  Clip& fin = el("finaltxtMc1");
  fin.visible = false;
  fin.stopAt(2);  // speaks "welldone" now; the bubble itself waits for the end
  m.offer(fin.need("nextBtn02"));

  wirePage();
  el("mainMc.itemAnim").visible = false;
  for (const char* n : {"itemMc1", "itemMc2", "itemMc3"}) hideOffered(n);
  wirePhase1();

  on(PointerKind::Down, "downfun01", [this](PointerEvent& e) { downfun01(e); });
  on(PointerKind::Up, "upfun01", [this](PointerEvent& e) { upfun01(e); });
  on(PointerKind::Move, "moveFun01", [this](PointerEvent& e) { moveFun01(e); });
}

// The parts of the page that stay: the carried pictures, the overlays that must not catch presses,
// and the guide arrow's hand-offs (the baked tray out of the oven, the cupcake onto the stand).
void Recipe2BakingPage::wirePage() {
  setCarryPictures(false);
  for (const char* overlay : {"line1", "line2", "starClip", "arrowMc.arrowPic", "drmMc01", "clockMc", "ovenAnim",
                              "starMc"}) {
    DisplayObject& d = content().need(overlay);
    d.pointerEnabled = false;
    d.pointerChildren = false;
  }
  el("arrowMc.hitClip").pointerChildren = false;
  wireOvenClips();

  guide_ = std::make_unique<module::Guide>(
      *this, "arrowMc", module::Guide::Options{.pickCue = "rollsound1", .dropCue = "clicksound", .onGoodDrop = {}});
  guide_->handOffs({
      {.offerFrame = 2, .tapArea = "hitClip", .code = 121, .pickLooks = {{"mainMc.ovenMc.foodMc", 3}, {"mainMc.foodMc1", 4}},
       .onPick = {}, .carriedFrame = 1, .target = "mainMc.foodMc1", .dropLooks = {},
       .onDrop = [this] { bakedTrayOut(); }, .miss = module::Miss::StaysCarried, .missLooks = {}, .onMiss = {}},
      {.offerFrame = 3, .tapArea = "hitClip", .code = 122, .pickLooks = {{"mainMc.cupcakeMc", 2}},
       .onPick = [this] { el("arrowMc.hitClip").handCursor = false; }, .carriedFrame = 4,
       .target = "arrowMc.hitClip", .dropLooks = {}, .onDrop = [this] { cupcakeOnStand(); },
       .miss = module::Miss::StaysCarried, .missLooks = {}, .onMiss = {}},
  });
}

void Recipe2BakingPage::setCarryPictures(bool doorFinger) {
  std::map<int, std::string> looks;
  for (int code = 101; code <= 122; ++code) looks[code] = "gp2_carry" + std::to_string(code);
  if (doorFinger) looks[kCutTool] = "gp2_carryDoor";
  m.setCarryLooks(looks);
}

// ---- shared parts --------------------------------------------------------------------------------

void Recipe2BakingPage::giveTool(int code) { m.carry(code, true); }

void Recipe2BakingPage::offerItem(const std::string& name, int look) {
  Clip& c = item(name);
  c.stopAt(look);
  c.pointerEnabled = true;
}

void Recipe2BakingPage::useItem(const std::string& name, int look) {
  Clip& c = item(name);
  c.stopAt(look);
  c.pointerEnabled = false;
}

void Recipe2BakingPage::passTurn(const char* used, int usedLook, const char* next, int nextLook) {
  useItem(used, usedLook);
  offerItem(next, nextLook);
}

// Brought in later by the phase's conductor, offered only when a step enables it.
void Recipe2BakingPage::hideOffered(const std::string& name) {
  Clip& c = item(name);
  m.offer(c, false);
  c.visible = false;
}


// ---- praise ------------------------------------------------------------------------------------

void Recipe2BakingPage::txtCountfun() {
  txtCount += 1;
  if (txtCount < 6) return;
  txtCount = 0;
  cue("bubblesound");
  // r * 4 + 1 rounded half up: 1 and 5 with chance 1/8 each, 2..4 with 1/4 each.
  const int look = static_cast<int>(std::floor(platform::clock().random() * 4 + 1 + 0.5));
  Clip& bubble = el("drmMc01");
  bubble.stopAt(look);
  el("bgh.modelDc").stopAt(5);
  play(zoomIn(1), bubble);
  after(2800, [this] { txtCountfun1(); });
}

void Recipe2BakingPage::txtCountfun1() {
  cue("bubblesound");
  el("bgh.modelDc").stopAt(1);
  play(zoomOut(1), el("drmMc01"));
}

// ---- surface handlers --------------------------------------------------------------------------

// A press picks by the rows (the items, the oven switch, the guide arrow's hand-offs, the finish
// button) and arms a swipe tool in the hand (the press that picks up the scissors too); a move
// passes the swipe's marks; letting go drops by the rows.
void Recipe2BakingPage::downfun01(PointerEvent& e) {
  if (!hands.press(e.target) && (phase() == 5 || phase() == 6)) guide_->pick(e.target);
}

void Recipe2BakingPage::upfun01(PointerEvent&) {
  if (!hands.release()) guide_->drop();
}

void Recipe2BakingPage::moveFun01(PointerEvent&) { hands.move(); }

// ---- the rows of picks, drops and swipes ----------------------------------------------------------

namespace {
std::string T(const std::string& item) { return "mainMc." + item; }
}  // namespace

// An item of the table picked in its phase while nothing that stays in the hand is carried (a
// full scoop swapped for an empty one would leave the bowl short of a dip). No look is tested:
// only pointer-enabled clips can be targets, so enabling items orders the player's actions.
std::function<bool()> Recipe2BakingPage::picksIn(int ph) {
  return [this, ph] { return phase() == ph && m.carried() < kFirstKeptCode; };
}

std::function<bool()> Recipe2BakingPage::inPhase(int ph) {
  return [this, ph] { return phase() == ph; };
}

// An ingredient into its bowl: picked in its phase showing `taken` (with the hint star 2), dropped
// on the bowl it starts `effect` and counts (phases 2 and 3 also take it out of play); a miss puts
// it back on `missLook`.
void Recipe2BakingPage::ingredient(int code, int ph, const std::string& name, int taken, const std::string& bowl,
                                   std::function<void()> effect, int missLook) {
  const std::string item = T(name);
  hands.picks({{.code = code, .looks = {{item, taken}, {"starClip", 2}}, .item = item, .when = picksIn(ph)}});
  hands.drops({{.code = code,
                .zone = bowl,
                .looks = {{"starClip", 1}},
                .effects = [this, item, ph, effect] {
                  if (ph == 2 || ph == 3) el(item).pointerEnabled = false;
                  effect();
                  txtCountfun();
                },
                .miss = module::Miss::Drops,
                .missLooks = {{"starClip", 1}, {item, missLook}},
                .guideFrame = module::kGuideUnchanged,
                .when = inPhase(ph)}});
}

void Recipe2BakingPage::wireHands() {
  using module::Miss;
  const std::string bowl1 = T("itemAnim"), bowl2 = T("itemAnim2"), bowl3 = T("itemAnim3");
  auto run = [this](std::string bowl, std::string label) { return [this, bowl, label] { el(bowl).playFrom(label); }; };
  ingredient(101, 1, "itemMc1", 3, bowl1, run(bowl1, "start1"), 2);
  ingredient(102, 1, "itemMc2", 3, bowl1, run(bowl1, "start2"), 2);
  ingredient(103, 1, "itemMc3", 3, bowl1, run(bowl1, "start3"), 2);
  // The eggs: each pick shows one egg fewer in the box; a miss puts it back.
  hands.picks({{.code = 105,
                .effects = [this] {
                  Clip& box = el(T("foodMc1"));
                  box.stopAt(box.currentFrame() + 1);
                  eggCount += 1;
                  star(2);
                },
                .item = T("foodMc1"),
                .when = picksIn(2)}});
  hands.drops({{.code = 105,
                .zone = bowl2,
                .looks = {{"starClip", 1}},
                .effects = [this] {
                  el(T("foodMc1")).pointerEnabled = false;
                  eggIntoBowl();
                  txtCountfun();
                },
                .miss = Miss::Drops,
                .missLooks = {{"starClip", 1}},
                .missEffects = [this] {
                  Clip& box = el(T("foodMc1"));
                  box.stopAt(box.currentFrame() - 1);
                  eggCount -= 1;
                },
                .guideFrame = module::kGuideUnchanged,
                .when = inPhase(2)}});
  ingredient(106, 2, "foodMc2", 3, bowl2, run(bowl2, "start4"), 2);
  ingredient(107, 2, "foodMc3", 4, bowl2, run(bowl2, "start5"), 3);
  ingredient(108, 2, "foodMc4", 4, bowl2, run(bowl2, "start6"), 3);
  ingredient(109, 2, "foodMc5", 3, bowl2, [this] { vanillaIntoBowl(); }, 2);
  ingredient(111, 3, "itemClip1", 3, bowl3, run(bowl3, "start1"), 2);
  // The scissors: picked, they choose the packet to cut; a two-mark swipe tool.
  hands.picks({{.code = kScissors,
                .looks = {{T("itemClip2"), 3}},
                .effects = [this] { pickScissors(); },
                .pointerShown = true,
                .item = T("itemClip2"),
                .when = picksIn(3)}});
  ingredient(113, 3, "itemClip3", 4, bowl3, run(bowl3, "start2"), 3);
  ingredient(114, 3, "itemClip4", 4, bowl3, run(bowl3, "start3"), 3);
  ingredient(115, 3, "itemClip5", 4, bowl3, run(bowl3, "start4"), 2);
  ingredient(116, 3, "itemClip6", 4, bowl3, run(bowl3, "start5"), 2);
  ingredient(117, 3, "itemClip7", 3, bowl3, [this] { creamIntoBowl(); }, 2);
  // Phase 4: the scoop stays in the hand until it lands; the full scoop's cups decide its drop.
  hands.picks({{.code = 118, .looks = {{T("spMc"), 3}, {"starClip", 4}}, .item = T("spMc"), .when = picksIn(4)}});
  hands.drops({{.code = 118,
                .zone = T("foodAnim"),
                .looks = {{"starClip", 1}},
                .effects = [this] {
                  scoopIntoBowl();
                  txtCountfun();
                },
                .miss = Miss::StaysCarried,
                .guideFrame = module::kGuideUnchanged,
                .when = inPhase(4)},
               {.code = 119, .effects = [this] { scoopIntoCups(); }, .when = inPhase(4)}});
  // Phase 5: the tray into the oven, the oven's switch; the finish bubble's button.
  hands.picks({{.code = 120, .looks = {{T("foodMc1"), 3}, {"starClip", 3}}, .item = T("foodMc1"), .when = picksIn(5)},
               {.effects = [this] { tapSwitch(); }, .item = T("ovenMc.onMc"), .when = inPhase(5)},
               {.effects = [this] { finish(); }, .item = "finaltxtMc1.nextBtn02"}});
  hands.drops({{.code = 120,
                .zone = T("ovenMc"),
                .looks = {{"starClip", 1}},
                .effects = [this] {
                  trayIntoOven();
                  txtCountfun();
                },
                .miss = Miss::StaysCarried,
                .guideFrame = module::kGuideUnchanged,
                .when = inPhase(5)}});

  // The swipes: the stir of the three-mark tool along line1, the cuts and the oven door of the
  // two-mark tools along line2, by the path's look; each counts.
  hands.swipe({.tools = {kStirTool},
               .path = "line1",
               .marks = {"hit1", "hit2", "hit3"},
               .cues = {"rollsound1"},
               .onSwipe = [this] { txtCountfun(); },
               .rows = {{.frame = 2, .effects = run(bowl1, "start4")},
                        {.frame = 3, .effects = run(bowl1, "start5")},
                        {.frame = 4, .effects = run(bowl2, "start8")},
                        {.frame = 5, .effects = run(bowl2, "start9")},
                        {.frame = 6, .effects = run(bowl3, "start7")},
                        {.frame = 7, .effects = run(bowl3, "start8")}}});
  hands.swipe({.tools = {kCutTool, kScissors},
               .path = "line2",
               .marks = {"hit1", "hit2"},
               .cues = {"rollsound1"},
               .onSwipe = [this] { txtCountfun(); },
               .rows = {{.frame = 2, .effects = [this] { offerItem("foodMc3", 2); }},
                        {.frame = 3, .effects = [this] { offerItem("foodMc4", 2); }},
                        {.frame = 4, .effects = [this] { offerItem("itemClip3", 2); }},
                        {.frame = 5, .effects = [this] { offerItem("itemClip4", 2); }},
                        {.frame = 6, .effects = [this] { openDoor(); }},
                        {.frame = 7, .effects = [this] { closeDoor(); }},
                        {.frame = 8, .effects = [this] { openDoorAgain(); }}}});
}

// Picking the scissors chooses the packet: the cocoa while it is closed, then the baking powder.
void Recipe2BakingPage::pickScissors() {
  if (item("itemClip3").currentFrame() == 1)
    el("line2").stopAt(4);
  else if (item("itemClip4").currentFrame() == 1)
    el("line2").stopAt(5);
}

// ---- phase 1: the first bowl -----------------------------------------------------------------------

void Recipe2BakingPage::wirePhase1() {
  Clip& ctrl = item("ctrlMc1");
  script(ctrl)
      .conduct("dressupsound", {
          {.frame = 4, .path = "itemMc1", .move = flyIn(4, 1, Ease::ElasticOut), .cue = true},
          {.frame = 10, .path = "itemMc2", .move = flyIn(6, 1, Ease::ElasticOut), .cue = true},
          {.frame = 15, .path = "itemMc3", .move = flyIn(6, 1, Ease::ElasticOut), .cue = true},
          {.frame = 19, .path = "itemAnim", .move = flyIn(6, 1, Ease::ElasticOut), .cue = true},
          {.frame = 24, .path = "itemMc1", .move = zoomOut(1), .cue = true},
          {.frame = 29, .path = "itemMc2", .move = zoomOut(1), .cue = true},
          {.frame = 34, .path = "itemMc3", .move = zoomOut(1), .cue = true},
      })
      .end(19, [this] { startFunc1(); })
      .end(39, [this] { startFunc7(); });
  wireRuns(*this, m, item("itemAnim"), {
      {.cues = {{"mixsound", {9, 16}}}, .stop = 25, .step = &Recipe2BakingPage::startFunc2},
      {.cues = {{"teapoursound", {47}}}, .channelStop = 87, .stop = 91, .step = &Recipe2BakingPage::startFunc3},
      {.stop = 93, .step = &Recipe2BakingPage::startFunc4},
      {.cues = {{"mixersound", {96, 123, 143}}}, .stop = 159, .step = &Recipe2BakingPage::startFunc5},
      {.cues = {{"mixersound", {162, 186}}}, .stop = 207, .step = &Recipe2BakingPage::startFunc6},
  });
}

void Recipe2BakingPage::startFunc1() {
  offerItem("itemMc1", 2);
}


void Recipe2BakingPage::startFunc2() {
  passTurn("itemMc1", 4, "itemMc2", 2);
}

void Recipe2BakingPage::startFunc3() {
  passTurn("itemMc2", 4, "itemMc3", 2);
}

void Recipe2BakingPage::startFunc4() {
  el("line1").stopAt(2);
  giveTool(kStirTool);
}


void Recipe2BakingPage::startFunc5() {
  el("line1").stopAt(3);
  giveTool(kStirTool);
}

void Recipe2BakingPage::startFunc6() {
  useItem("itemMc3", 4);
  item("ctrlMc1").playFrom(20);
}

void Recipe2BakingPage::startFunc7() {
  table().stopAt(2);
  for (const char* n : {"foodMc1", "foodMc2", "foodMc3", "foodMc4", "foodMc5"}) hideOffered(n);
  wirePhase2();
}

// ---- phase 2: eggs, packets and the second bowl -----------------------------------------------------

void Recipe2BakingPage::wirePacketOpener(const char* packet, void (Recipe2BakingPage::*onOpened)()) {
  // Look 2 holds the opener; its last frame stops it and moves the packet to look 3, whose frame
  // action (if any) calls the step.
  Clip& p = item(packet);
  script(p).at(2, [this, packet] {
    Clip& opener = item(packet).needClip("opener");
    const int last = opener.totalFrames();
    script(opener).end(last, [this, packet] { item(packet).stopAt(3); });
  });
  if (onOpened) script(p).at(3, [this, onOpened] { (this->*onOpened)(); });
}

void Recipe2BakingPage::wirePhase2() {
  script(item("ctrlMc2"))
      .conduct("dressupsound", {
          {.frame = 4, .path = "foodMc1", .move = zoomIn(1), .cue = true},
          {.frame = 10, .path = "foodMc2", .move = flyIn(6, 1), .cue = true},
          {.frame = 15, .path = "foodMc3", .move = flyIn(6, 1), .cue = true},
          {.frame = 20, .path = "foodMc4", .move = flyIn(6, 1), .cue = true},
          {.frame = 25, .path = "foodMc5", .move = flyIn(6, 1), .cue = true},
          {.frame = 35, .path = "foodMc1", .move = zoomOut(1), .cue = true},
          {.frame = 40, .path = "foodMc2", .move = zoomOut(1), .cue = true},
          {.frame = 45, .path = "foodMc3", .move = zoomOut(1), .cue = true},
          {.frame = 50, .path = "foodMc4", .move = zoomOut(1), .cue = true},
          {.frame = 56, .path = "foodMc5", .move = zoomOut(1), .cue = true},
      })
      .end(30, [this] { stepone1(); })
      .end(61, [this] { stepone8(); });
  wirePacketOpener("foodMc3", nullptr);
  wirePacketOpener("foodMc4", nullptr);
  wireRuns(*this, m, item("itemAnim2"), {
      {.cues = {{"eatsound", {6}}}, .stop = 29, .step = &Recipe2BakingPage::stepone1},
      {.cues = {{"eatsound", {34}}}, .stop = 50, .step = &Recipe2BakingPage::stepone1},
      {.cues = {{"eatsound", {56}}}, .stop = 72, .step = &Recipe2BakingPage::stepone2},
      {.cues = {{"teapoursound", {81}}}, .channelStop = 118, .stop = 124, .step = &Recipe2BakingPage::stepone3},
      {.cues = {{"dressupsound", {141, 152}}}, .stop = 163, .step = &Recipe2BakingPage::stepone4},
      {.cues = {{"teapoursound", {178}}}, .channelStop = 215, .stop = 225, .step = &Recipe2BakingPage::stepone5},
      {.cues = {{"mixersound", {231, 256}}}, .stop = 280, .step = &Recipe2BakingPage::stepone6},
      {.cues = {{"mixersound", {283, 305}}}, .stop = 331, .step = &Recipe2BakingPage::stepone7},
  });
}

void Recipe2BakingPage::stepone1() {
  static const int kOfferedWith[] = {2, 4, 6};  // three, two, one eggs left
  if (eggCount < 0 || eggCount > 2) return;
  offerItem("foodMc1", kOfferedWith[eggCount]);
}

// An egg on the bowl plays the egg run that matches the count; the wrong moment starts nothing.
void Recipe2BakingPage::eggIntoBowl() {
  Clip& bowl = item("itemAnim2");
  if (bowl.currentLabel() == "step" + std::to_string(eggCount))
    bowl.playFrom("start" + std::to_string(eggCount));
}

void Recipe2BakingPage::stepone2() {
  offerItem("foodMc2", 2);
}


void Recipe2BakingPage::stepone3() {
  useItem("foodMc2", 4);
  el("line2").stopAt(2);
  giveTool(kCutTool);
}


void Recipe2BakingPage::stepone4() {
  useItem("foodMc3", 5);
  el("line2").stopAt(3);
  giveTool(kCutTool);
}


void Recipe2BakingPage::stepone5() {
  passTurn("foodMc4", 5, "foodMc5", 2);
}

// The vanilla waits in the bowl for the stir.
void Recipe2BakingPage::vanillaIntoBowl() {
  el("line1").stopAt(4);
  giveTool(kStirTool);
  item("itemAnim2").stopAt("start7");
}


void Recipe2BakingPage::stepone6() {
  el("line1").stopAt(5);
  giveTool(kStirTool);
}

void Recipe2BakingPage::stepone7() {
  useItem("foodMc5", 1);
  item("ctrlMc2").playFrom(35);
}

void Recipe2BakingPage::stepone8() {
  table().stopAt(3);
  for (const char* n : {"itemClip1", "itemClip2", "itemClip3", "itemClip4", "itemClip5", "itemClip6", "itemClip7"})
    hideOffered(n);
  wirePhase3();
}

// ---- phase 3: scissors and the third bowl -------------------------------------------------------------

void Recipe2BakingPage::wirePhase3() {
  script(item("ctrlMc2"))
      .conduct("dressupsound", {
          {.frame = 4, .path = "itemClip1", .move = zoomIn(1), .cue = true},
          {.frame = 10, .path = "itemClip2", .move = flyIn(6, 1), .cue = true},
          {.frame = 15, .path = "itemClip3", .move = flyIn(6, 1), .cue = true},
          {.frame = 20, .path = "itemClip4", .move = flyIn(6, 1), .cue = true},
          {.frame = 25, .path = "itemClip1", .move = zoomOut(1), .cue = true},
          {.frame = 31, .path = "itemClip2", .move = zoomOut(1), .cue = true},
          {.frame = 36, .path = "itemClip3", .move = zoomOut(1), .cue = true},
          {.frame = 41, .path = "itemClip4", .move = zoomOut(1), .cue = true},
          {.frame = 45, .path = "itemClip5", .move = zoomIn(1), .cue = true},
          {.frame = 50, .path = "itemClip6", .move = flyIn(6, 1), .cue = true},
          {.frame = 54, .path = "itemClip7", .move = flyIn(6, 1), .cue = true},
          {.frame = 65, .path = "itemClip5", .move = zoomOut(1), .cue = true},
          {.frame = 70, .path = "itemClip6", .move = zoomOut(1), .cue = true},
          {.frame = 74, .path = "itemClip7", .move = zoomOut(1), .cue = true},
      })
      .end(20, [this] { steptwo1(); })
      .end(59, [this] { steptwo6(); })
      .end(79, [this] { steptwo11(); });
  // Both packets put the scissors back when they reach their opened look, so after the second
  // cut the scissors do not stay on their taken look.
  wirePacketOpener("itemClip3", &Recipe2BakingPage::steptwo3);
  wirePacketOpener("itemClip4", &Recipe2BakingPage::steptwo3);
  wireRuns(*this, m, item("itemAnim3"), {
      {.cues = {{"teapoursound", {23}}}, .channelStop = 61, .stop = 67, .step = &Recipe2BakingPage::steptwo2},
      {.cues = {{"teapoursound", {86}}}, .channelStop = 132, .stop = 145, .step = &Recipe2BakingPage::steptwo4},
      {.cues = {{"teapoursound", {165}}}, .channelStop = 208, .stop = 215, .step = &Recipe2BakingPage::steptwo5},
      {.cues = {{"teapoursound", {236}}}, .channelStop = 270, .stop = 282, .step = &Recipe2BakingPage::steptwo7},
      {.cues = {{"spraysound", {287, 300, 313, 326}}}, .stop = 335, .step = &Recipe2BakingPage::steptwo8},
      {.cues = {{"mixersound", {339}}}, .stop = 360, .step = &Recipe2BakingPage::steptwo9},
      {.cues = {{"mixersound", {363, 383}}}, .stop = 400, .step = &Recipe2BakingPage::steptwo10},
  });
}

void Recipe2BakingPage::steptwo1() {
  offerItem("itemClip1", 2);
}


void Recipe2BakingPage::steptwo2() {
  passTurn("itemClip1", 4, "itemClip2", 2);
}

void Recipe2BakingPage::steptwo3() {
  useItem("itemClip2", 1);
}


void Recipe2BakingPage::steptwo4() {
  passTurn("itemClip3", 5, "itemClip2", 2);
}


void Recipe2BakingPage::steptwo5() {
  useItem("itemClip4", 5);
  item("ctrlMc2").playFrom(25);
}

void Recipe2BakingPage::steptwo6() {
  offerItem("itemClip5", 2);
}


void Recipe2BakingPage::steptwo7() {
  passTurn("itemClip5", 1, "itemClip6", 2);
}


void Recipe2BakingPage::steptwo8() {
  passTurn("itemClip6", 1, "itemClip7", 2);
}

// The cream waits in the bowl for the stir.
void Recipe2BakingPage::creamIntoBowl() {
  item("itemAnim3").stopAt("start6");
  el("line1").stopAt(6);
  giveTool(kStirTool);
}


void Recipe2BakingPage::steptwo9() {
  el("line1").stopAt(7);
  giveTool(kStirTool);
}

void Recipe2BakingPage::steptwo10() {
  useItem("itemClip7", 1);
  item("ctrlMc2").playFrom(65);
}

}  // namespace baking
