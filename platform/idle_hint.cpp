#include "idle_hint.h"

#include <cmath>

#include "clock.h"

namespace platform {

IdleHint& idleHint() {
  static IdleHint hint;
  return hint;
}

bool pressable(const DisplayObject& element) {
  if (!element.pointerEnabled || !element.handCursor || !element.shownOnStage()) return false;
  for (const DisplayObject* p = &element; p; p = p->parent())
    if (p->alpha <= 0) return false;
  return true;
}

void IdleHint::offered(DisplayObject& element) {
  double now = clock().now();
  // One entry per element: offered again, it joins the latest batch.
  std::erase_if(offers_, [&](const Offer& o) { return o.element.expired() || o.element.lock().get() == &element; });
  offers_.push_back({element.weak(), now});
  quietSince_ = std::max(quietSince_, now);
}

void IdleHint::choose(std::function<DisplayObject*()> chooser) { chooser_ = std::move(chooser); }

void IdleHint::pressed() { quietSince_ = clock().now(); }

void IdleHint::clearOffers() {
  offers_.clear();
  chooser_ = nullptr;
}

void IdleHint::reset() {
  clearOffers();
  quietSince_ = 0;
}

DisplayObject* IdleHint::target() const {
  if (chooser_) {
    DisplayObject* chosen = chooser_();
    return chosen && pressable(*chosen) ? chosen : nullptr;
  }
  // Batches from the latest back; in each, the first offer that can be pressed.
  std::size_t end = offers_.size();
  while (end > 0) {
    std::size_t begin = end - 1;
    while (begin > 0 && offers_[begin - 1].at == offers_[end - 1].at) --begin;
    for (std::size_t i = begin; i < end; ++i)
      if (auto e = offers_[i].element.lock(); e && pressable(*e)) return e.get();
    end = begin;
  }
  return nullptr;
}

std::optional<IdleHint::Pulse> IdleHint::pulse() const {
  double t = clock().now() - quietSince_ - kIdleMs;
  if (t < 0) return std::nullopt;
  DisplayObject* e = target();
  if (!e) return std::nullopt;
  auto bounds = e->stageBounds();
  if (!bounds || bounds->empty()) return std::nullopt;
  // A soft swell with two small wiggles in the first half of each cycle, then a rest.
  double phase = std::fmod(t, kCycleMs) / kCycleMs;
  double swell = phase < 0.5 ? std::sin(M_PI * phase / 0.5) : 0.0;
  double scale = 1 + 0.08 * swell;
  double degrees = 6 * swell * std::sin(2 * M_PI * phase * 4);
  // About the middle of what it draws, in its own units.
  double cx, cy;
  e->worldTransform().inverse().apply(bounds->cx(), bounds->cy(), cx, cy);
  double r = degrees * M_PI / 180, cs = std::cos(r) * scale, sn = std::sin(r) * scale;
  Affine m{cs, sn, -sn, cs, 0, 0};
  m.tx = cx - (m.a * cx + m.c * cy);
  m.ty = cy - (m.b * cx + m.d * cy);
  return Pulse{e, m};
}

}  // namespace platform
