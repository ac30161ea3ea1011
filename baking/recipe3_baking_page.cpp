#include "baking/recipe3_baking_page.h"

#include <algorithm>

#include "platform/clip_library.h"
#include "platform/stage.h"

namespace baking {

using namespace module::moves;
using platform::PointerKind;

namespace {
constexpr int kScissors = 53;  // the packet's swipe tool
constexpr int kGlove = 79;     // the oven door's swipe tool

const StepRow* stepRow(int n) {
  for (const StepRow& r : stepTable())
    if (r.step == n) return &r;
  return nullptr;
}
}  // namespace

Recipe3BakingPage::Recipe3BakingPage(module::RecipeModule& m) : Page(m, "gamepage") {
  // Everything the tables reach by name, label or frame must be in the clip library.
  auto& c = platform::classes();
  c.need("page_gamepage").requireNames({"bgM", "Model", "drm1", "thingsMc", "arrMc", "dragarr1", "starMc", "finaltxtMc1"});
  c.need("r3g_bg").requireNames({"oven"});
  c.need("r3g_finish").requireNames({"nextBtn03"});
  c.need("r3g_table").requireFrames(9);
  c.need("r3g_guide").requireFrames(44);
  c.need("r3g_swipe").requireFrames(5);
  c.need("r3g_swipe").requireNames({"arrowhit1", "arrowhit4"});
  c.need("r3g_model").requireFrames(6);
  c.need("r3g_item6").requireLabels({"a1", "a2", "a3", "a4", "a5", "a6", "a7"});
  c.need("r3g_item13").requireLabels({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"});
  c.need("r3g_eggs").requireLabels({"a1", "a2", "a3"});
  c.need("r3g_stir").requireLabels({"a1"});
  c.need("r3g_cake").requireLabels({"a1", "a2"});
  c.need("r3g_item18").requireFrames(12);
  c.need("r3g_item18").requireNames({"bakeMc", "closeMc"});
  c.need("r3g_item15").requireNames({"cup1", "cup2", "cup3", "cup4"});
  std::vector<std::string> items;
  for (int k = 1; k <= 21; ++k) items.push_back("itemMz" + std::to_string(k));
  c.need("r3g_table").requireNames(items);
  std::vector<std::string> areas;
  for (auto& p : pickRows(*this)) areas.push_back(p.tapArea);
  for (const char* zone : {"hitMc2", "hitMc20", "hitMc33"}) areas.push_back(zone);
  c.need("r3g_guide").requireNames(areas);
  for (auto& [code, cls] : carryTable()) c.need(cls);
}

// ---- entry --------------------------------------------------------------------------------------

void Recipe3BakingPage::enter() {
  countG = 0;
  el("drm1").stopAt(2);
  countG1 = 0;
  el("finaltxtMc1").visible = false;
  after(700, [this] { funA(1); });
  el("Model").x = -500;
  on(PointerKind::Down, "downfun1", [this](PointerEvent& e) { downfun1(e); });
  on(PointerKind::Up, "upfun11", [this](PointerEvent& e) { upfun11(e); });
  on(PointerKind::Move, "moveFun1", [this](PointerEvent& e) { moveFun1(e); });

  // The next button is ready as soon as it exists; it cannot be touched while its panel is hidden.
  m.offer(el("finaltxtMc1.nextBtn03"));
  m.setCarryLooks(carryTable());
  // The guide, the swipe marks and the star are pictures over the table: never a press's target.
  for (const char* overlay : {"dragarr1", "starMc"}) {
    el(overlay).pointerEnabled = false;
    el(overlay).pointerChildren = false;
  }

  // The tables on the guide's executors. Drops are answered with the accept cue after the drag
  // proxy's return to its empty frame (which stops the effect channel), so the cue is heard.
  module::Guide::Options options;
  options.pickCue = "clicksound";
  options.dropCue = "rollsound1";
  options.onGoodDrop = [this] { CountFun(); };
  guide_ = std::make_unique<module::Guide>(*this, "arrMc", options);
  guide_->picks(pickRows(*this)).drops(dropRows(*this));
  // The finish panel's next button marks the task done.
  guide_->picks({{.effects = [this] {
                    m.selectNo2 = 1;
                    leaveTo(m.traits.selectLabel);
                  },
                  .item = "finaltxtMc1.nextBtn03"}});
  // The swipes of the scissors and the glove along the swipe guide: its start mark, then its end
  // mark on two moves; the press that picks the tool does not start one yet. The tool leaves the
  // pointer before the path's row acts (its return to the empty frame stops the effect channel, so
  // the row's cues come after it).
  module::Swipe swipe{.tools = {kScissors, kGlove},
                      .path = "dragarr1",
                      .marks = {"arrowhit1", "arrowhit4", "arrowhit4"},
                      .armsBeforePick = true,
                      .onSwipe = [this] { CountFun(); }};
  swipe.rows = swipeRows(*this);
  guide_->swipe(std::move(swipe));

  // The work table's stages (and the frames of its items that build animation clips).
  wired_.clear();
  wireNew();
}

// ---- running the tables -----------------------------------------------------------------------

std::function<void()> Recipe3BakingPage::runs(Acts acts) {
  if (acts.empty()) return {};
  return [this, acts = std::move(acts)] { run(acts); };
}

std::function<void()> Recipe3BakingPage::step(int n) {
  return [this, n] { funA(n); };
}

void Recipe3BakingPage::run(const Acts& acts) {
  for (const Act& a : acts) run(a);
}

void Recipe3BakingPage::stopEffect() {
  if (m.incarca) m.incarca->effectChannel().stop();
}

void Recipe3BakingPage::run(const Act& a) {
  switch (a.op) {
    case Act::Arrive:
      m.cue("dressupsound");
      break;
    case Act::Stop:
      if (a.label.empty())
        el(a.path).stopAt(a.frame);
      else
        el(a.path).stopAt(a.label);
      break;
    case Act::Play:
      if (a.label.empty())
        el(a.path).playFrom(a.frame);
      else
        el(a.path).playFrom(a.label);
      break;
    case Act::SetX:
      el(a.path).x = a.x;
      break;
    case Act::Move:
      play(module::moves::at(a.path, a.move));
      break;
    case Act::Hide:
      el(a.path).visible = false;
      break;
    case Act::Show:
      el(a.path).visible = true;
      break;
    case Act::Offer: {
      guide_->offer(a.path, a.frame);
      // The tap area itself is the target of a press anywhere on it.
      el("arrMc." + a.path).pointerChildren = false;
      break;
    }
    case Act::Guide:
      guide_->show(a.frame);
      break;
    case Act::Carry:
      m.carry(a.frame, a.pointerShown);
      break;
    case Act::Cue:
      m.cue(a.path);
      break;
    case Act::StopEffect:
      stopEffect();
      break;
    case Act::Later:
      after(a.ms, step(a.frame));
      break;
    case Act::CountG:
      countG = a.frame;
      break;
    case Act::Finish: {
      play(together({zoomIn(0.6), photoIn(1.0)}), el("finaltxtMc1"));
      m.speak("welldone");
      break;
    }
  }
}

// Whether this element was already given the rows called `what` (the table's clips are built anew
// on their frames; each new clip gets its rows once).
bool Recipe3BakingPage::wired(DisplayObject& d, const std::string& what) {
  std::erase_if(wired_, [](auto& w) { return w.first.expired(); });
  for (auto& [weak, name] : wired_)
    if (weak.lock().get() == &d && name == what) return true;
  wired_.emplace_back(d.weak(), what);
  return false;
}

void Recipe3BakingPage::wireNew() {
  for (const FrameRow& row : frameTable()) {
    Clip* c = findClip(row.path);
    if (!c || wired(*c, "frame " + std::to_string(row.frame))) continue;
    script(*c).at(row.frame, [this, &row] {
      run(row.acts);
      wireNew();
    });
  }
  for (const AnimRow& row : animTable()) {
    Clip* c = findClip(row.path);
    if (!c || wired(*c, "anim")) continue;
    module::ClipScript s = script(*c);
    for (auto& [cueName, frames] : row.cues) s.cues(cueName, frames);
    for (int f : row.effectStops) s.at(f, [this] { stopEffect(); });
    for (const RunEnd& e : row.ends)
      s.end(e.frame, [this, n = e.step] { funA(n == kByCountG ? 42 + 2 * countG : n); });
  }
}

// ---- the chain ----------------------------------------------------------------------------------

void Recipe3BakingPage::funA(int n) {
  if (!shown()) return;
  const StepRow* row = stepRow(n);
  if (!row) return;
  run(row->acts);
  if (row->next) after(row->delay, [this, next = row->next] { funA(next); });
}

void Recipe3BakingPage::CountFun() {
  if (++countG1 < 4) return;
  m.cue("bubblesound");
  countG1 = 0;
  el("Model").stopAt(6);
  Clip& bubble = el("drm1");
  bubble.stopAt(1);
  play(together({zoomIn(0.5), photoIn(1.2)}), bubble);
  after(3000, [this, showing = ++bubbleShowing] { CountFun1(showing); });
}

// Hides the bubble of one showing: a bubble that came again since has its own step.
void Recipe3BakingPage::CountFun1(int showing) {
  if (!shown() || showing != bubbleShowing) return;
  m.cue("bubblesound");
  el("Model").stopAt(1);
  Clip& bubble = el("drm1");
  bubble.stopAt(2);
  play(zoomOut(0.5), bubble);
}

// ---- surface handlers ---------------------------------------------------------------------------

// A press picks by the rows (and arms a swipe tool already in the hand), a move passes the swipe's
// marks, letting go drops by the rows or starts the swipe over (the tool stays carried).
void Recipe3BakingPage::downfun1(PointerEvent& e) { guide_->press(e.target); }

void Recipe3BakingPage::upfun11(PointerEvent&) { guide_->release(); }

void Recipe3BakingPage::moveFun1(PointerEvent&) { guide_->move(); }

std::unique_ptr<module::Page> makeRecipe3BakingPage(module::RecipeModule& m) {
  return std::make_unique<Recipe3BakingPage>(m);
}

}  // namespace baking
