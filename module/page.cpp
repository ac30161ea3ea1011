/*
 * Ties what a page does to its current visit. Each delayed step goes through guarded(), which
 * remembers the visit number and compares it when the step comes due. Frame actions are kept per
 * clip and emptied on a later visit, while surface handlers are listed by name so they can be
 * taken off together.
 */
#include "module/page.h"

#include <memory>

#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/stage.h"

namespace module {

namespace {
const char* const kContent = "page";

}  // namespace

Clip& Page::content() const { return m.needClip(kContent); }

bool Page::shown() const { return m.onPage(label); }

Clip& Page::el(const std::string& path) const { return content().needClip(path); }

DisplayObject* Page::find(const std::string& path) const {
  // While another page is shown, the "page" child is that page's content, and the same path could
  // find a foreign element.
  if (!shown()) return nullptr;
  Clip* c = m.clip(kContent);
  return c ? c->path(path) : nullptr;
}

Clip* Page::findClip(const std::string& path) const {
  DisplayObject* d = find(path);
  return d ? d->asClip() : nullptr;
}

std::function<void()> Page::guarded(std::function<void()> fn) const {
  const Page* self = this;
  // Copied now: a step made in visit 2 does nothing once visit 3 has begun.
  int visit = visit_;
  return [self, visit, fn = std::move(fn)] {
    if (self->shown(visit)) fn();
  };
}

void Page::after(double ms, std::function<void()> fn) { platform::clock().setTimeout(ms, guarded(std::move(fn))); }

void Page::chain(std::vector<ChainRow> rows) {
  auto list = std::make_shared<std::vector<ChainRow>>(std::move(rows));
  auto run = std::make_shared<std::function<void(std::size_t)>>();
  // A strong pointer here would make the function own itself, and the chain would never be freed.
  // Rows with delays 500 and 300 run at 500 and 800 ms.
  std::weak_ptr<std::function<void(std::size_t)>> weakRun = run;
  *run = [this, list, weakRun](std::size_t k) {
    if (k >= list->size()) return;
    auto self = weakRun.lock();
    // Each link holds the chain alive until it has run.
    after((*list)[k].delay, [list, self, k] {
      if ((*list)[k].step) (*list)[k].step();
      (*self)(k + 1);
    });
  };
  (*run)(0);
}

void Page::classFrame(const std::string& className, int frame, std::function<void(Clip&)> fn) {
  platform::classes().onFrame(className, frame, [this, fn = std::move(fn)](Clip& c) {
    if (shown()) fn(c);
  });
}

void Page::play(const Move& move) { moves_.play(move); }

void Page::play(const Move& move, DisplayObject& element) { moves_.play(move, element); }

void Page::on(PointerKind kind, const std::string& name, platform::PointerHandler fn) {
  bool known = false;
  for (auto& [k, n] : handlers_) known = known || (k == kind && n == name);
  if (!known) handlers_.emplace_back(kind, name);
  m.onSurface(kind, name, std::move(fn));
}

void Page::removeHandlers() {
  // Leaving through leaveTo() brings a second call from the module's arrive(), which finds the
  // list empty.
  for (auto& [kind, key] : handlers_) m.offSurface(kind, key);
  handlers_.clear();
}

std::vector<std::function<void()>>& Page::frameActions(Clip& clip, int frame) {
  // Clips that are gone leave the list.
  std::erase_if(clipFrames_, [](const ClipFrames& c) { return c.clip.expired(); });
  ClipFrames* entry = nullptr;
  for (auto& c : clipFrames_)
    if (c.clip.lock().get() == &clip) entry = &c;
  if (!entry) entry = &clipFrames_.emplace_back(ClipFrames{clip.weak(), visit_, {}});
  if (entry->visit != visit_) {
    // The lists are emptied, not replaced, because the clip's installed frame action shares them;
    // a new list would never be run.
    for (auto& [f, list] : entry->frames) list->clear();
    entry->visit = visit_;
  }
  ActionList& list = entry->frames[frame];
  if (!list) {
    list = std::make_shared<std::vector<std::function<void()>>>();
    clip.onFrame(frame, [list] {
      auto steps = *list;  // an action may attach more to the same frame
      for (auto& s : steps) s();
    });
  }
  return *list;
}

void Page::leaveTo(const std::string& pageLabel) {
  removeHandlers();
  m.goPage(pageLabel);
}

}  // namespace module
