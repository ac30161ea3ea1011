#include "baking/recipe2_baking_page.h"

#include <cmath>
#include <vector>

#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/stage.h"
#include "platform/transitions.h"

namespace baking {

using namespace module::moves;
using module::ConductorRow;
using platform::Ease;
using platform::PointerKind;
using platform::TransitionKind;

namespace {

constexpr int kStirTool = 104;     // the three-mark swipe tool
constexpr int kCutTool = 110;      // the two-mark swipe tool (the packets, the oven door)
constexpr int kScissors = 112;     // the scissors, a two-mark swipe tool too
constexpr int kLastPhase = 6;
constexpr int kFirstKeptCode = 118;  // 118..122 stay carried when dropped off their target

bool isTwoMarkTool(int code) { return code == kCutTool || code == kScissors; }

// One sound cue on frames of a run.
struct Cue {
  const char* cue;
  std::vector<int> frames;
};

// One run of an animation clip: its cues, the frame where the shell's effect channel is stopped
// (0: none), and its last frame, which stops the clip and calls the step.
struct Run {
  std::vector<Cue> cues;
  int channelStop;
  int stop;
  void (Recipe2BakingPage::*step)();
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

Recipe2BakingPage::Recipe2BakingPage(module::RecipeModule& m) : Page(m, "gamePage") {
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
  starthit3 = 0;
  drawing3 = false;
  starthit2 = 0;
  drawing2 = false;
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

void Recipe2BakingPage::acceptDrop() {
  cue("clicksound");
  m.dropCarry();
  star(1);
}

void Recipe2BakingPage::returnDrop() {
  m.dropCarry();
  star(1);
}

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

void Recipe2BakingPage::playRun(const char* bowl, const char* label) { item(bowl).playFrom(label); }

// ---- praise ------------------------------------------------------------------------------------

void Recipe2BakingPage::txtCountfun() {
  if (!shown()) return;
  txtCount += 1;
  if (txtCount < 6) return;
  txtCount = 0;
  cue("bubblesound");
  // r * 4 + 1 rounded half up: 1 and 5 with chance 1/8 each, 2..4 with 1/4 each.
  const int look = static_cast<int>(std::floor(platform::clock().random() * 4 + 1 + 0.5));
  Clip& bubble = el("drmMc01");
  bubble.stopAt(look);
  el("bgh.modelDc").stopAt(5);
  platform::transitionIn(bubble, TransitionKind::Zoom, 1, Ease::StrongOut);
  after(2800, [this] { txtCountfun1(); });
}

void Recipe2BakingPage::txtCountfun1() {
  if (!shown()) return;
  cue("bubblesound");
  el("bgh.modelDc").stopAt(1);
  platform::transitionOut(el("drmMc01"), TransitionKind::Zoom, 1, Ease::StrongOut);
}

// ---- surface handlers --------------------------------------------------------------------------

void Recipe2BakingPage::downfun01(PointerEvent& e) {
  DisplayObject* t = e.target;
  if (t && t->handCursor) {
    const int ph = phase();
    if (pickItem(*t)) {
    } else if (ph == 5 && t->name == "onMc") {
      tapSwitch(*t);
    } else if ((ph == 5 || ph == 6) && guide_->pick(t)) {
    } else if (t->name == "nextBtn02") {
      finish();
      return;
    }
  }
  armSwipe();
}

// The pick table: by the target's name and the work table's phase. No look is tested; only
// pointer-enabled clips can be targets, so enabling items orders the player's actions.
const std::vector<Recipe2BakingPage::PickRow>& Recipe2BakingPage::pickTable() {
  static const std::vector<PickRow> kPicks = {
      {"itemMc1", 1, 101, 3},
      {"itemMc2", 1, 102, 3},
      {"itemMc3", 1, 103, 3},
      {"foodMc1", 2, 105, kStepOn},
      {"foodMc2", 2, 106, 3},
      {"foodMc3", 2, 107, 4},
      {"foodMc4", 2, 108, 4},
      {"foodMc5", 2, 109, 3},
      {"itemClip1", 3, 111, 3},
      {"itemClip2", 3, kScissors, 3, 0, true, &Recipe2BakingPage::pickScissors},
      {"itemClip3", 3, 113, 4},
      {"itemClip4", 3, 114, 4},
      {"itemClip5", 3, 115, 4},
      {"itemClip6", 3, 116, 4},
      {"itemClip7", 3, 117, 3},
      {"spMc", 4, 118, 3, 4},
      {"foodMc1", 5, 120, 3, 3},
  };
  return kPicks;
}

const Recipe2BakingPage::PickRow* Recipe2BakingPage::pickRowFor(int code, int ph) {
  for (const PickRow& r : pickTable())
    if (r.code == code && r.phase == ph) return &r;
  return nullptr;
}

bool Recipe2BakingPage::pickItem(const DisplayObject& target) {
  // The scoop, the trays and the cupcake stay in the hand until they land; a press meanwhile
  // picks nothing else (a full scoop swapped for an empty one would leave the bowl short of a dip).
  if (m.carried() >= kFirstKeptCode) return false;
  const int ph = phase();
  for (const PickRow& r : pickTable()) {
    if (target.name != r.item || ph != r.phase) continue;
    cue("rollsound1");
    m.carry(r.code, r.pointerShown);
    Clip& c = item(r.item);
    if (r.takenLook == kStepOn) {
      c.stopAt(c.currentFrame() + 1);
      eggCount += 1;
    } else {
      c.stopAt(r.takenLook);
    }
    if (r.star) star(r.star);
    if (r.effect) (this->*r.effect)();
    return true;
  }
  return false;
}

// Picking the scissors chooses the packet: the cocoa while it is closed, then the baking powder.
void Recipe2BakingPage::pickScissors() {
  if (item("itemClip3").currentFrame() == 1)
    el("line2").stopAt(4);
  else if (item("itemClip4").currentFrame() == 1)
    el("line2").stopAt(5);
}

// A press arms the swipe of the tool in the proxy (the press that picks up the scissors too).
void Recipe2BakingPage::armSwipe() {
  const int code = m.carried();
  if (code == kStirTool && starthit3 != 4) {
    drawing3 = true;
    starthit3 = 1;
  } else if (isTwoMarkTool(code) && starthit2 != 3) {
    drawing2 = true;
    starthit2 = 1;
  }
}

void Recipe2BakingPage::moveFun01(PointerEvent&) {
  const int code = m.carried();
  if (code == kStirTool) {
    if (starthit3 == 4) return;
    Clip& path = el("line1");
    if (drawing3 && starthit3 == 1 && m.carriedOver(path.need("hit1"))) {
      starthit3 = 2;
    } else if (drawing3 && starthit3 == 2 && m.carriedOver(path.need("hit2"))) {
      starthit3 = 3;
    } else if (starthit3 == 3 && m.carriedOver(path.need("hit3"))) {
      starthit3 = 4;
      completeSwipe3();
    }
  } else if (isTwoMarkTool(code) && starthit2 != 3) {
    Clip& path = el("line2");
    if (drawing2 && starthit2 == 1 && m.carriedOver(path.need("hit1"))) {
      starthit2 = 2;
    } else if (starthit2 == 2 && m.carriedOver(path.need("hit2"))) {
      starthit2 = 3;
      completeSwipe2();
    }
  }
}

// A completed stir on a shown path: its effect by the path's look, one count.
void Recipe2BakingPage::completeSwipe3() {
  static const std::vector<SwipeRow> kStirs = {
      {2, &Recipe2BakingPage::stir4}, {3, &Recipe2BakingPage::stir5}, {4, &Recipe2BakingPage::stir8},
      {5, &Recipe2BakingPage::stir9}, {6, &Recipe2BakingPage::stir7b}, {7, &Recipe2BakingPage::stir8b},
  };
  Clip& path = el("line1");
  const int look = path.currentFrame();
  if (look >= 2) {
    cue("rollsound1");
    m.dropCarry();
    path.stopAt(1);
    for (const SwipeRow& r : kStirs)
      if (r.look == look) (this->*r.effect)();
    txtCountfun();
  }
  starthit3 = 0;
  drawing3 = false;
}

// A completed two-mark swipe on a shown path: a packet opens, or the oven door moves.
void Recipe2BakingPage::completeSwipe2() {
  static const std::vector<SwipeRow> kCuts = {
      {2, &Recipe2BakingPage::openFlour},  {3, &Recipe2BakingPage::openSugar},
      {4, &Recipe2BakingPage::openCocoa},  {5, &Recipe2BakingPage::openPowder},
      {6, &Recipe2BakingPage::openDoor},   {7, &Recipe2BakingPage::closeDoor},
      {8, &Recipe2BakingPage::openDoorAgain},
  };
  Clip& path = el("line2");
  const int look = path.currentFrame();
  if (look >= 2) {
    cue("rollsound1");
    m.dropCarry();
    path.stopAt(1);
    for (const SwipeRow& r : kCuts)
      if (r.look == look) (this->*r.effect)();
    txtCountfun();
  }
  starthit2 = 0;
  drawing2 = false;
}

void Recipe2BakingPage::upfun01(PointerEvent&) {
  const int code = m.carried();
  if (code == kStirTool) {
    starthit3 = 0;
    drawing3 = false;
    return;
  }
  if (isTwoMarkTool(code)) {
    starthit2 = 0;
    drawing2 = false;
    return;
  }
  if (guide_->drop()) return;
  dropItem();
}

// The drop table: by the carried code and the phase, wherever the pointer is. Over the row's
// zone: accepted (phases 2 and 3 also disable the dropped item) and counted once; elsewhere the
// item shows its offered look again, or (phases 4 and 5) the code stays carried.
void Recipe2BakingPage::dropItem() {
  static const std::vector<DropRow> kDrops = {
      {101, 1, "mainMc.itemAnim", &Recipe2BakingPage::bowlTakes1, 2},
      {102, 1, "mainMc.itemAnim", &Recipe2BakingPage::bowlTakes2, 2},
      {103, 1, "mainMc.itemAnim", &Recipe2BakingPage::bowlTakes3, 2},
      {105, 2, "mainMc.itemAnim2", &Recipe2BakingPage::eggIntoBowl, kStepBack},
      {106, 2, "mainMc.itemAnim2", &Recipe2BakingPage::oilIntoBowl, 2},
      {107, 2, "mainMc.itemAnim2", &Recipe2BakingPage::flourIntoBowl, 3},
      {108, 2, "mainMc.itemAnim2", &Recipe2BakingPage::sugarIntoBowl, 3},
      {109, 2, "mainMc.itemAnim2", &Recipe2BakingPage::vanillaIntoBowl, 2},
      {111, 3, "mainMc.itemAnim3", &Recipe2BakingPage::milkIntoBowl, 2},
      {113, 3, "mainMc.itemAnim3", &Recipe2BakingPage::cocoaIntoBowl, 3},
      {114, 3, "mainMc.itemAnim3", &Recipe2BakingPage::powderIntoBowl, 3},
      {115, 3, "mainMc.itemAnim3", &Recipe2BakingPage::oil2IntoBowl, 2},
      {116, 3, "mainMc.itemAnim3", &Recipe2BakingPage::chipsIntoBowl, 2},
      {117, 3, "mainMc.itemAnim3", &Recipe2BakingPage::creamIntoBowl, 2},
      {118, 4, "mainMc.foodAnim", &Recipe2BakingPage::scoopIntoBowl, kStaysCarried},
      {119, 4, nullptr, &Recipe2BakingPage::scoopIntoCups, kStaysCarried},  // the cups decide (below)
      {120, 5, "mainMc.ovenMc", &Recipe2BakingPage::trayIntoOven, kStaysCarried},
  };
  const int code = m.carried();
  const int ph = phase();
  for (const DropRow& r : kDrops) {
    if (r.code != code || r.phase != ph) continue;
    if (!r.zone) {  // the full scoop: every empty cup under it fills
      (this->*r.effect)();
      return;
    }
    if (m.carriedOver(el(r.zone))) {
      acceptDrop();
      // phases 2 and 3 take the dropped item out of play
      if (ph >= 2 && ph <= 3) item(pickRowFor(code, ph)->item).pointerEnabled = false;
      (this->*r.effect)();
      txtCountfun();
      return;
    }
    if (r.missLook == kStaysCarried) return;
    returnDrop();
    Clip& c = item(pickRowFor(code, ph)->item);
    if (r.missLook == kStepBack) {
      c.stopAt(c.currentFrame() - 1);
      eggCount -= 1;
    } else {
      c.stopAt(r.missLook);
    }
    return;
  }
}

// ---- phase 1: the first bowl -----------------------------------------------------------------------

void Recipe2BakingPage::wirePhase1() {
  Clip& ctrl = item("ctrlMc1");
  script(ctrl)
      .conduct("dressupsound", {{4, "itemMc1", flyIn(4, 1, Ease::ElasticOut), true},
                                {10, "itemMc2", flyIn(6, 1, Ease::ElasticOut), true},
                                {15, "itemMc3", flyIn(6, 1, Ease::ElasticOut), true},
                                {19, "itemAnim", flyIn(6, 1, Ease::ElasticOut), true},
                                {24, "itemMc1", zoomOut(1), true},
                                {29, "itemMc2", zoomOut(1), true},
                                {34, "itemMc3", zoomOut(1), true}})
      .end(19, [this] { startFunc1(); })
      .end(39, [this] { startFunc7(); });
  wireRuns(*this, m, item("itemAnim"), {
      {{{"mixsound", {9, 16}}}, 0, 25, &Recipe2BakingPage::startFunc2},
      {{{"teapoursound", {47}}}, 87, 91, &Recipe2BakingPage::startFunc3},
      {{}, 0, 93, &Recipe2BakingPage::startFunc4},
      {{{"mixersound", {96, 123, 143}}}, 0, 159, &Recipe2BakingPage::startFunc5},
      {{{"mixersound", {162, 186}}}, 0, 207, &Recipe2BakingPage::startFunc6},
  });
}

void Recipe2BakingPage::startFunc1() {
  if (!shown()) return;
  offerItem("itemMc1", 2);
}

void Recipe2BakingPage::bowlTakes1() { playRun("itemAnim", "start1"); }
void Recipe2BakingPage::bowlTakes2() { playRun("itemAnim", "start2"); }
void Recipe2BakingPage::bowlTakes3() { playRun("itemAnim", "start3"); }

void Recipe2BakingPage::startFunc2() {
  if (!shown()) return;
  passTurn("itemMc1", 4, "itemMc2", 2);
}

void Recipe2BakingPage::startFunc3() {
  if (!shown()) return;
  passTurn("itemMc2", 4, "itemMc3", 2);
}

void Recipe2BakingPage::startFunc4() {
  if (!shown()) return;
  el("line1").stopAt(2);
  giveTool(kStirTool);
}

void Recipe2BakingPage::stir4() { playRun("itemAnim", "start4"); }
void Recipe2BakingPage::stir5() { playRun("itemAnim", "start5"); }

void Recipe2BakingPage::startFunc5() {
  if (!shown()) return;
  el("line1").stopAt(3);
  giveTool(kStirTool);
}

void Recipe2BakingPage::startFunc6() {
  if (!shown()) return;
  useItem("itemMc3", 4);
  item("ctrlMc1").playFrom(20);
}

void Recipe2BakingPage::startFunc7() {
  if (!shown()) return;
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
      .conduct("dressupsound", {{4, "foodMc1", zoomIn(1), true},
                                {10, "foodMc2", flyIn(6, 1), true},
                                {15, "foodMc3", flyIn(6, 1), true},
                                {20, "foodMc4", flyIn(6, 1), true},
                                {25, "foodMc5", flyIn(6, 1), true},
                                {35, "foodMc1", zoomOut(1), true},
                                {40, "foodMc2", zoomOut(1), true},
                                {45, "foodMc3", zoomOut(1), true},
                                {50, "foodMc4", zoomOut(1), true},
                                {56, "foodMc5", zoomOut(1), true}})
      .end(30, [this] { stepone1(); })
      .end(61, [this] { stepone8(); });
  wirePacketOpener("foodMc3", nullptr);
  wirePacketOpener("foodMc4", nullptr);
  wireRuns(*this, m, item("itemAnim2"), {
      {{{"eatsound", {6}}}, 0, 29, &Recipe2BakingPage::stepone1},
      {{{"eatsound", {34}}}, 0, 50, &Recipe2BakingPage::stepone1},
      {{{"eatsound", {56}}}, 0, 72, &Recipe2BakingPage::stepone2},
      {{{"teapoursound", {81}}}, 118, 124, &Recipe2BakingPage::stepone3},
      {{{"dressupsound", {141, 152}}}, 0, 163, &Recipe2BakingPage::stepone4},
      {{{"teapoursound", {178}}}, 215, 225, &Recipe2BakingPage::stepone5},
      {{{"mixersound", {231, 256}}}, 0, 280, &Recipe2BakingPage::stepone6},
      {{{"mixersound", {283, 305}}}, 0, 331, &Recipe2BakingPage::stepone7},
  });
}

void Recipe2BakingPage::stepone1() {
  if (!shown()) return;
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
  if (!shown()) return;
  offerItem("foodMc2", 2);
}

void Recipe2BakingPage::oilIntoBowl() { playRun("itemAnim2", "start4"); }

void Recipe2BakingPage::stepone3() {
  if (!shown()) return;
  useItem("foodMc2", 4);
  el("line2").stopAt(2);
  giveTool(kCutTool);
}

void Recipe2BakingPage::openFlour() {
  Clip& p = item("foodMc3");
  p.stopAt(2);
  p.pointerEnabled = true;
}

void Recipe2BakingPage::flourIntoBowl() { playRun("itemAnim2", "start5"); }

void Recipe2BakingPage::stepone4() {
  if (!shown()) return;
  useItem("foodMc3", 5);
  el("line2").stopAt(3);
  giveTool(kCutTool);
}

void Recipe2BakingPage::openSugar() {
  Clip& p = item("foodMc4");
  p.stopAt(2);
  p.pointerEnabled = true;
}

void Recipe2BakingPage::sugarIntoBowl() { playRun("itemAnim2", "start6"); }

void Recipe2BakingPage::stepone5() {
  if (!shown()) return;
  passTurn("foodMc4", 5, "foodMc5", 2);
}

// The vanilla waits in the bowl for the stir.
void Recipe2BakingPage::vanillaIntoBowl() {
  el("line1").stopAt(4);
  giveTool(kStirTool);
  item("itemAnim2").stopAt("start7");
}

void Recipe2BakingPage::stir8() { playRun("itemAnim2", "start8"); }
void Recipe2BakingPage::stir9() { playRun("itemAnim2", "start9"); }

void Recipe2BakingPage::stepone6() {
  if (!shown()) return;
  el("line1").stopAt(5);
  giveTool(kStirTool);
}

void Recipe2BakingPage::stepone7() {
  if (!shown()) return;
  useItem("foodMc5", 1);
  item("ctrlMc2").playFrom(35);
}

void Recipe2BakingPage::stepone8() {
  if (!shown()) return;
  table().stopAt(3);
  for (const char* n : {"itemClip1", "itemClip2", "itemClip3", "itemClip4", "itemClip5", "itemClip6", "itemClip7"})
    hideOffered(n);
  wirePhase3();
}

// ---- phase 3: scissors and the third bowl -------------------------------------------------------------

void Recipe2BakingPage::wirePhase3() {
  script(item("ctrlMc2"))
      .conduct("dressupsound", {{4, "itemClip1", zoomIn(1), true},
                                {10, "itemClip2", flyIn(6, 1), true},
                                {15, "itemClip3", flyIn(6, 1), true},
                                {20, "itemClip4", flyIn(6, 1), true},
                                {25, "itemClip1", zoomOut(1), true},
                                {31, "itemClip2", zoomOut(1), true},
                                {36, "itemClip3", zoomOut(1), true},
                                {41, "itemClip4", zoomOut(1), true},
                                {45, "itemClip5", zoomIn(1), true},
                                {50, "itemClip6", flyIn(6, 1), true},
                                {54, "itemClip7", flyIn(6, 1), true},
                                {65, "itemClip5", zoomOut(1), true},
                                {70, "itemClip6", zoomOut(1), true},
                                {74, "itemClip7", zoomOut(1), true}})
      .end(20, [this] { steptwo1(); })
      .end(59, [this] { steptwo6(); })
      .end(79, [this] { steptwo11(); });
  // Both packets put the scissors back when they reach their opened look, so after the second
  // cut the scissors do not stay on their taken look.
  wirePacketOpener("itemClip3", &Recipe2BakingPage::steptwo3);
  wirePacketOpener("itemClip4", &Recipe2BakingPage::steptwo3);
  wireRuns(*this, m, item("itemAnim3"), {
      {{{"teapoursound", {23}}}, 61, 67, &Recipe2BakingPage::steptwo2},
      {{{"teapoursound", {86}}}, 132, 145, &Recipe2BakingPage::steptwo4},
      {{{"teapoursound", {165}}}, 208, 215, &Recipe2BakingPage::steptwo5},
      {{{"teapoursound", {236}}}, 270, 282, &Recipe2BakingPage::steptwo7},
      {{{"spraysound", {287, 300, 313, 326}}}, 0, 335, &Recipe2BakingPage::steptwo8},
      {{{"mixersound", {339}}}, 0, 360, &Recipe2BakingPage::steptwo9},
      {{{"mixersound", {363, 383}}}, 0, 400, &Recipe2BakingPage::steptwo10},
  });
}

void Recipe2BakingPage::steptwo1() {
  if (!shown()) return;
  offerItem("itemClip1", 2);
}

void Recipe2BakingPage::milkIntoBowl() { playRun("itemAnim3", "start1"); }

void Recipe2BakingPage::steptwo2() {
  if (!shown()) return;
  passTurn("itemClip1", 4, "itemClip2", 2);
}

void Recipe2BakingPage::openCocoa() {
  Clip& p = item("itemClip3");
  p.stopAt(2);
  p.pointerEnabled = true;
}

void Recipe2BakingPage::steptwo3() {
  if (!shown()) return;
  useItem("itemClip2", 1);
}

void Recipe2BakingPage::cocoaIntoBowl() { playRun("itemAnim3", "start2"); }

void Recipe2BakingPage::steptwo4() {
  if (!shown()) return;
  passTurn("itemClip3", 5, "itemClip2", 2);
}

void Recipe2BakingPage::openPowder() {
  Clip& p = item("itemClip4");
  p.stopAt(2);
  p.pointerEnabled = true;
}

void Recipe2BakingPage::powderIntoBowl() { playRun("itemAnim3", "start3"); }

void Recipe2BakingPage::steptwo5() {
  if (!shown()) return;
  useItem("itemClip4", 5);
  item("ctrlMc2").playFrom(25);
}

void Recipe2BakingPage::steptwo6() {
  if (!shown()) return;
  offerItem("itemClip5", 2);
}

void Recipe2BakingPage::oil2IntoBowl() { playRun("itemAnim3", "start4"); }

void Recipe2BakingPage::steptwo7() {
  if (!shown()) return;
  passTurn("itemClip5", 1, "itemClip6", 2);
}

void Recipe2BakingPage::chipsIntoBowl() { playRun("itemAnim3", "start5"); }

void Recipe2BakingPage::steptwo8() {
  if (!shown()) return;
  passTurn("itemClip6", 1, "itemClip7", 2);
}

// The cream waits in the bowl for the stir.
void Recipe2BakingPage::creamIntoBowl() {
  item("itemAnim3").stopAt("start6");
  el("line1").stopAt(6);
  giveTool(kStirTool);
}

void Recipe2BakingPage::stir7b() { playRun("itemAnim3", "start7"); }
void Recipe2BakingPage::stir8b() { playRun("itemAnim3", "start8"); }

void Recipe2BakingPage::steptwo9() {
  if (!shown()) return;
  el("line1").stopAt(7);
  giveTool(kStirTool);
}

void Recipe2BakingPage::steptwo10() {
  if (!shown()) return;
  useItem("itemClip7", 1);
  item("ctrlMc2").playFrom(65);
}

}  // namespace baking
