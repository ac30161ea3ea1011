#include "tween.h"

#include <algorithm>

namespace platform {

TweenId Tweens::start(TweenSpec spec) {
  stop(spec.target, spec.property);
  Running r;
  r.id = nextId_++;
  r.owner = currentOwner();
  r.from = spec.get ? spec.get() : 0;
  r.spec = std::move(spec);
  tweens_.push_back(std::move(r));
  return tweens_.back().id;
}

void Tweens::stop(const void* target, const std::string& property) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [&](const Running& r) { return r.spec.target == target && r.spec.property == property; }),
                tweens_.end());
}

bool Tweens::running(const void* target, const std::string& property) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Running& r) { return r.spec.target == target && r.spec.property == property; });
}

void Tweens::cancelOwner(OwnerId owner) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.owner == owner; }),
                tweens_.end());
}

void Tweens::step(double ms) {
  // Step a snapshot by id: completions may start or replace tweens.
  std::vector<TweenId> ids;
  ids.reserve(tweens_.size());
  for (auto& r : tweens_) ids.push_back(r.id);
  for (TweenId id : ids) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.id == id; });
    if (it == tweens_.end()) continue;
    if (it->spec.watchAlive && it->spec.alive.expired()) {
      tweens_.erase(it);
      continue;
    }
    it->elapsed += ms;
    double t = it->spec.seconds <= 0 ? 1.0 : std::min(1.0, it->elapsed / (it->spec.seconds * 1000.0));
    double v = it->from + (it->spec.to - it->from) * applyEase(it->spec.ease, t);
    OwnerId owner = it->owner;
    auto set = it->spec.set;  // the setter may start tweens and move the list
    if (set) runGuarded(owner, "tween", [&] { set(v); });
    if (t >= 1.0) {
      auto again = std::find_if(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.id == id; });
      if (again == tweens_.end()) continue;
      auto done = std::move(again->spec.done);
      tweens_.erase(again);
      if (done) runGuarded(owner, "tween completion", done);
    }
  }
}

Tweens& tweens() {
  static Tweens t;
  return t;
}

}  // namespace platform
