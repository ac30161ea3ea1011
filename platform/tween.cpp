/*
 * Holds the running tweens and moves them on in step(), which passes eased values to their setters
 * and runs completions under the owner that was current at the start. Callbacks may change the
 * list, so step() finds its tween again by id after calling one. It also records the drawn fields
 * it moved; beginDrawing() shows those part way and endDrawing() puts the tick's values back.
 * TweenedDrawing ties that pair to a scope.
 */
#include "tween.h"

#include <algorithm>

#include "display.h"
#include "stage.h"

namespace platform {

TweenId Tweens::start(TweenSpec job) {
  stop(job.target, job.property);
  Running r;
  r.id = nextId_++;
  r.owner = currentOwner();
  // Read before the job is moved away on the next line. A replacing tween thus starts from the
  // value the old one had reached, without a jump; with no getter it starts from 0.
  r.from = job.get ? job.get() : 0;
  r.job = std::move(job);
  tweens_.push_back(std::move(r));
  return tweens_.back().id;
}

void Tweens::stop(const void* target, const std::string& property) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [&](const Running& r) { return r.job.target == target && r.job.property == property; }),
                tweens_.end());
}

bool Tweens::running(const void* target, const std::string& property) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Running& r) { return r.job.target == target && r.job.property == property; });
}

std::optional<double> Tweens::goingTo(const void* target, const std::string& property) const {
  for (const Running& r : tweens_)
    if (r.job.target == target && r.job.property == property) return r.job.to;
  return std::nullopt;
}

void Tweens::cancelOwner(OwnerId owner) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.owner == owner; }),
                tweens_.end());
}

void Tweens::step(double ms) {
  moved_.clear();
  // Step a snapshot by id: completions may start or replace tweens.
  std::vector<TweenId> ids;
  ids.reserve(tweens_.size());
  for (auto& r : tweens_) ids.push_back(r.id);
  // Tweens started by a callback during this loop are not among the ids and first move at the next
  // step.
  for (TweenId id : ids) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.id == id; });
    if (it == tweens_.end()) continue;
    if (it->job.watchAlive && it->job.alive.expired()) {
      tweens_.erase(it);
      continue;
    }
    it->elapsed += ms;
    // With seconds = 0.5 and 125 ms elapsed, t is 0.25; a linear tween from 10 to 50 then stands
    // at 20. A duration of 0 or less gives t = 1 without dividing, so the tween ends at its first
    // step.
    double t = it->job.seconds <= 0 ? 1.0 : std::min(1.0, it->elapsed / (it->job.seconds * 1000.0));
    double v = it->from + (it->job.to - it->from) * applyEase(it->job.ease, t);
    OwnerId owner = it->owner;
    auto set = it->job.set;  // the setter may start tweens and move the list
    // Used only when the target's life is watched, since nothing else tells whether the pointer
    // still holds.
    double* field = it->job.watchAlive ? it->job.field : nullptr;
    Moved moved{it->job.alive, field, field ? *field : 0, v};
    if (set) runGuarded(owner, "tween", [&] { set(v); });
    if (field && moved.before != v) moved_.push_back(std::move(moved));
    if (t >= 1.0) {
      // The setter may have stopped or replaced this tween, and then its completion must not run.
      // The entry is erased before the completion is called, so that code sees the tween as ended
      // and can start the same property again.
      auto again = std::find_if(tweens_.begin(), tweens_.end(), [&](const Running& r) { return r.id == id; });
      if (again == tweens_.end()) continue;
      auto done = std::move(again->job.done);
      tweens_.erase(again);
      if (done) runGuarded(owner, "tween completion", done);
    }
  }
}

void Tweens::beginDrawing(double fraction) {
  // Puts back what an earlier call still shows, or part-way values would fail the comparison with
  // m.after below.
  endDrawing();
  if (fraction >= 1) return;
  fraction = std::max(0.0, fraction);
  for (const Moved& m : moved_) {
    if (m.alive.expired() || *m.field != m.after) continue;  // gone, or set since by other code
    // The tick's value is saved before the field is overwritten. A move from 100 to 110 at
    // fraction 0.3 shows 103.
    shown_.emplace_back(m.field, m.after);
    *m.field = m.before + (m.after - m.before) * fraction;
  }
}

void Tweens::endDrawing() {
  // Backwards, so a field moved twice ends at its tick value.
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) *it->first = it->second;
  shown_.clear();
}

TweenedDrawing::TweenedDrawing(double fraction) {
  tweens().beginDrawing(fraction);
  Clip::beginBetweenTicks(stage().root(), fraction);
}

TweenedDrawing::~TweenedDrawing() {
  Clip::endBetweenTicks();
  tweens().endDrawing();
}

Tweens& tweens() {
  static Tweens t;
  return t;
}

}  // namespace platform
