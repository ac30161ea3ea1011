/*
 * Carries out the pick, drop and swipe tables that a page fills in. A press looks for a pick row
 * that fits the target and may start a carry; the module then holds the carried code, and later
 * moves and releases read it back from there to find their swipe or drop row. Picks and drops keep
 * no progress of their own here, while each swipe remembers whether it is armed and how many marks
 * it has passed.
 */
#include "module/guide.h"

#include <stdexcept>

#include "module/page.h"
#include "platform/idle_hint.h"

namespace module {

void Look::apply(const Page& page) const {
  Clip& c = page.el(path);
  if (label.empty())
    c.stopAt(frame);
  else
    c.stopAt(label);
}

namespace {
void applyAll(const Page& page, const std::vector<Look>& looks) {
  for (const Look& l : looks) l.apply(page);
}
}  // namespace

Guide::Guide(Page& page, std::string guidePath, Options options)
    : page_(page), path_(std::move(guidePath)), options_(std::move(options)) {}

Guide& Guide::picks(std::vector<PickRow> rows) {
  for (auto& r : rows) picks_.push_back(std::move(r));
  return *this;
}

Guide& Guide::drops(std::vector<DropRow> rows) {
  for (auto& r : rows) drops_.push_back(std::move(r));
  return *this;
}

Guide& Guide::handOffs(std::vector<HandOff> rows) {
  for (auto& h : rows) {
    picks_.push_back({.tapArea = h.tapArea,
                      .offerFrame = h.offerFrame,
                      .code = h.code,
                      .looks = h.pickLooks,
                      .guideFrame = h.carriedFrame,
                      .effects = h.onPick});
    // The drop row's guideFrame is left at its default of 1, so a good drop sends the guide there
    // before onDrop runs; onDrop can then offer the next step.
    DropRow d;
    d.code = h.code;
    d.zone = h.target;
    d.looks = h.dropLooks;
    d.effects = h.onDrop;
    d.miss = h.miss;
    d.missLooks = h.missLooks;
    d.missEffects = h.onMiss;
    drops_.push_back(std::move(d));
  }
  return *this;
}

Clip* Guide::guide() const { return page_.findClip(path_); }

void Guide::show(int frame) const { page_.el(path_).stopAt(frame); }

void Guide::offer(const std::string& tapArea) const {
  const PickRow* row = pickRowOf(tapArea);
  if (!row) throw std::runtime_error("guide " + path_ + ": no pick row for " + tapArea);
  offer(tapArea, row->offerFrame);
}

void Guide::offer(const std::string& tapArea, int frame) const {
  Clip& g = page_.el(path_);
  // The guide goes to the frame first, because the tap area looked up next belongs to that frame.
  g.stopAt(frame);
  DisplayObject& area = g.need(tapArea);
  area.handCursor = true;
  platform::idleHint().offered(area);
}

const PickRow* Guide::pickRowOf(const std::string& tapArea) const {
  for (auto& r : picks_)
    if (r.item.empty() && r.tapArea == tapArea) return &r;
  return nullptr;
}

const PickRow* Guide::pickRowFor(int code) const {
  // Tap rows have code 0, so without this test a search for 0 would return the first of them.
  if (code == 0) return nullptr;
  for (auto& r : picks_)
    if (r.code == code && r.item.empty()) return &r;
  return nullptr;
}

const DropRow* Guide::dropRowFor(int code) const {
  for (auto& r : drops_)
    if (r.code == code && (!r.when || r.when())) return &r;
  return nullptr;
}

bool Guide::pick(const DisplayObject* target) const {
  if (!target || !target->handCursor) return false;
  // An item row: the first whose element is the target, in its look, while its condition holds.
  for (auto& r : picks_) {
    if (r.item.empty() || page_.find(r.item) != target) continue;
    if (r.look) {
      const Clip* c = dynamic_cast<const Clip*>(target);
      if (!c || c->currentFrame() != r.look) continue;
    }
    if (r.when && !r.when()) continue;
    runPick(r);
    return true;
  }
  Clip* g = guide();
  if (!g) return false;
  // A tap area's row; of several rows sharing the name, the one offered on the guide's frame.
  const PickRow* chosen = nullptr;
  int named = 0;
  for (auto& r : picks_) {
    if (!r.item.empty() || r.tapArea != target->name || (r.when && !r.when())) continue;
    ++named;
    if (!chosen || r.offerFrame == g->currentFrame()) chosen = &r;
  }
  // A name used by one row is accepted on any guide frame; a shared name needs the frame to match.
  // With rows offered on 4 and 9, a guide on 9 replaces the first choice with the second, while a
  // guide on 6 keeps the row for 4 and is refused here.
  if (!chosen || (named > 1 && chosen->offerFrame != g->currentFrame())) return false;
  DisplayObject* area = g->path(chosen->tapArea);
  if (!area || !area->handCursor) return false;
  runPick(*chosen);
  return true;
}

void Guide::runPick(const PickRow& row) const {
  RecipeModule& m = page_.module();
  if (row.beforeCue) row.beforeCue();
  m.cue(options_.pickCue);
  if (row.code) m.carry(row.code, row.pointerShown);
  if (options_.pickTakesCursor)
    if (DisplayObject* area = page_.el(path_).path(row.tapArea)) area->handCursor = false;
  applyAll(page_, row.looks);
  if (row.guideFrame != kGuideUnchanged) show(row.guideFrame);
  // The effects run last, so they can override the looks and the guide frame set above.
  if (row.effects) row.effects();
}

bool Guide::drop() const {
  RecipeModule& m = page_.module();
  // Read before dropCarry() ends the carry: a miss that restores the offer still needs this code
  // to find its pick row.
  const int code = m.carried();
  const DropRow* row = dropRowFor(code);
  if (!row) return false;
  // No cue, rest, looks or next step follows on this path, so a carry that should end must be
  // ended by the effects.
  if (row->zone.empty()) {  // the row's effects decide
    if (row->effects) row->effects();
    return true;
  }
  DisplayObject* zone = page_.find(row->zone);
  if (zone && m.carriedOver(*zone)) {
    // The proxy's rest (recipe 3) cuts the effect started last: the cue comes after it.
    if (options_.dropCueBeforeRest) m.cue(options_.dropCue);
    m.dropCarry();
    if (!options_.dropCueBeforeRest) m.cue(options_.dropCue);
    if (row->guideFrame != kGuideUnchanged) show(row->guideFrame);
    applyAll(page_, row->looks);
    if (row->effects) row->effects();
    if (options_.onGoodDrop) options_.onGoodDrop();
    if (row->next) page_.after(row->nextDelay, row->next);
    return true;
  }
  if (row->miss == Miss::StaysCarried) return true;
  m.dropCarry();
  applyAll(page_, row->missLooks);
  if (row->missEffects) row->missEffects();
  // The offer comes after the miss effects, so its guide frame is the one that stays. If code 54
  // was picked from a row offered on frame 4, the guide returns to 4 and that tap area gets its
  // hand cursor back.
  if (row->miss == Miss::RestoresOffer)
    if (const PickRow* pick = pickRowFor(code)) offer(pick->tapArea, pick->offerFrame);
  return true;
}

// ---- swipes --------------------------------------------------------------------------------

Guide& Guide::swipe(Swipe s) {
  // finish() holds a reference into this vector while effects run, so add swipes during setup, not
  // from an effect: growth would move the elements.
  swipes_.push_back({std::move(s)});
  return *this;
}

Guide::SwipeState* Guide::swipeOf(int code) {
  for (auto& s : swipes_)
    for (int tool : s.swipe.tools)
      if (tool == code) return &s;
  return nullptr;
}

void Guide::resetSwipes() {
  for (auto& s : swipes_) s.armed = false, s.passed = 0;
}

int Guide::swipeProgress() const {
  const int code = page_.module().carried();
  for (auto& s : swipes_)
    for (int tool : s.swipe.tools)
      if (tool == code) return static_cast<int>(s.passed);
  return 0;
}

bool Guide::swipeArmed() const {
  const int code = page_.module().carried();
  for (auto& s : swipes_)
    for (int tool : s.swipe.tools)
      if (tool == code) return s.armed;
  return false;
}

void Guide::arm(bool beforePick) {
  SwipeState* s = swipeOf(page_.module().carried());
  if (s && s->swipe.armsBeforePick == beforePick) s->armed = true, s->passed = 0;
}

bool Guide::press(const DisplayObject* target) {
  // This sees the code carried before the pick. A tool with armsBeforePick that is picked by this
  // very press is therefore not armed until the next press, whereas the call after the pick arms
  // the other tools at once.
  arm(true);
  const bool picked = pick(target);
  // The page may have been left by the pick; a tool carried now is armed by this press.
  if (page_.shown()) arm(false);
  return picked;
}

bool Guide::move() {
  SwipeState* s = swipeOf(page_.module().carried());
  if (!s) return false;
  // Still true, since a swipe tool is carried even though nothing can advance. A swipe without
  // marks also ends here and never finishes.
  if (!s->armed || s->passed >= s->swipe.marks.size()) return true;
  Clip* path = page_.findClip(s->swipe.path);
  DisplayObject* mark = path ? path->child(s->swipe.marks[s->passed]) : nullptr;
  // The count rises only on an overlap, and by one mark per move at most. With three marks it goes
  // 0, 1, 2, 3, and reaching 3 finishes the swipe.
  if (mark && page_.module().carriedOver(*mark) && ++s->passed == s->swipe.marks.size()) finish(*s);
  return true;
}

void Guide::finish(SwipeState& s) {
  Clip& path = page_.el(s.swipe.path);
  const SwipeRow* row = nullptr;
  for (const SwipeRow& r : s.swipe.rows)
    if (r.frame == path.currentFrame()) row = &r;
  // Reset before the row is checked, so a path frame without a row still needs a new press; in
  // that case no cue plays and the tool stays carried.
  s.armed = false;
  s.passed = 0;
  if (!row) return;
  RecipeModule& m = page_.module();
  for (const std::string& c : s.swipe.cues) m.cue(c);
  m.dropCarry();
  // The row was chosen above because this changes the frame that selects it.
  path.stopAt(1);
  if (row->effects) row->effects();
  if (s.swipe.onSwipe) s.swipe.onSwipe();
}

bool Guide::release() {
  // A swipe tool returns before drop(), so a drop row with its code is not consulted on release.
  if (SwipeState* s = swipeOf(page_.module().carried())) {
    s->armed = false;
    s->passed = 0;
    return true;
  }
  return drop();
}

}  // namespace module
