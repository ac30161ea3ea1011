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
    picks_.push_back({h.tapArea, h.offerFrame, h.code, h.pickLooks, h.carriedFrame, h.onPick, false, {}});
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
  g.stopAt(frame);
  DisplayObject& area = g.need(tapArea);
  area.handCursor = true;
  platform::idleHint().offered(area);
}

const PickRow* Guide::pickRowOf(const std::string& tapArea) const {
  for (auto& r : picks_)
    if (r.tapArea == tapArea) return &r;
  return nullptr;
}

const PickRow* Guide::pickRowFor(int code) const {
  if (code == 0) return nullptr;
  for (auto& r : picks_)
    if (r.code == code) return &r;
  return nullptr;
}

const DropRow* Guide::dropRowFor(int code) const {
  for (auto& r : drops_)
    if (r.code == code) return &r;
  return nullptr;
}

bool Guide::pick(const DisplayObject* target) const {
  if (!target) return false;
  Clip* g = guide();
  if (!g) return false;
  // A tap area's row; of several rows sharing the name, the one offered on the guide's frame.
  const PickRow* chosen = nullptr;
  int named = 0;
  for (auto& r : picks_) {
    if (r.tapArea != target->name) continue;
    ++named;
    if (!chosen || r.offerFrame == g->currentFrame()) chosen = &r;
  }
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
  if (row.effects) row.effects();
}

bool Guide::drop() const {
  RecipeModule& m = page_.module();
  const int code = m.carried();
  const DropRow* row = dropRowFor(code);
  if (!row) return false;
  DisplayObject* zone = page_.find(row->zone);
  if (zone && m.carriedOver(*zone)) {
    m.dropCarry();  // the proxy's rest (recipe 3) cuts the effect started last: cue after it
    m.cue(options_.dropCue);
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
  if (row->miss == Miss::RestoresOffer)
    if (const PickRow* pick = pickRowFor(code)) offer(pick->tapArea, pick->offerFrame);
  return true;
}

}  // namespace module
