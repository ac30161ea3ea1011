#include "module/page.h"

#include <memory>

#include "platform/clock.h"
#include "platform/stage.h"

namespace module {

namespace {
const char* const kContent = "page";

const char* kindName(PointerKind kind) {
  switch (kind) {
    case PointerKind::Down: return "down";
    case PointerKind::Up: return "up";
    case PointerKind::Move: return "move";
    case PointerKind::Over: return "over";
    case PointerKind::Out: return "out";
    case PointerKind::Click: return "click";
  }
  return "pointer";
}
}  // namespace

Clip& Page::content() const { return m.needClip(kContent); }

bool Page::shown() const { return m.onPage(label); }

Clip& Page::el(const std::string& path) const { return content().needClip(path); }

DisplayObject* Page::find(const std::string& path) const {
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
  int visit = visit_;
  return [self, visit, fn = std::move(fn)] {
    if (self->shown(visit)) fn();
  };
}

void Page::after(double ms, std::function<void()> fn) { platform::clock().setTimeout(ms, guarded(std::move(fn))); }

void Page::chain(std::vector<ChainRow> rows) {
  auto list = std::make_shared<std::vector<ChainRow>>(std::move(rows));
  auto run = std::make_shared<std::function<void(std::size_t)>>();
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

void Page::on(PointerKind kind, platform::PointerHandler fn, const std::string& name) {
  std::string key = label + "." + kindName(kind) + (name.empty() ? "" : "." + name);
  for (auto& [k, n] : handlers_)
    if (k == kind && n == key) return m.onSurface(kind, key, std::move(fn));
  handlers_.emplace_back(kind, key);
  m.onSurface(kind, key, std::move(fn));
}

void Page::removeHandlers() {
  for (auto& [kind, key] : handlers_) m.offSurface(kind, key);
  handlers_.clear();
}

void Page::leaveTo(const std::string& pageLabel) {
  removeHandlers();
  m.goPage(pageLabel);
}

}  // namespace module
