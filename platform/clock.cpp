/*
 * Drives the game on two times: now_ moves with each advance, while running_ stands still when the
 * frame rate is 0. Timer due times and nextTick_ are on running_, so a halt delays them without
 * losing them. advance steps from one event to the next, running timers and tick handlers, until
 * the asked time is used up.
 */
#include "clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Clock::setFrameRate(int fps) {
  fps = std::max(0, fps);
  if (fps > 0 && frameRate_ == 0) nextTick_ = running_ + 1000.0 / fps;  // resume a full frame later
  frameRate_ = fps;
}

TimerId Clock::setTimeout(double ms, std::function<void()> fn) {
  TimerId id = nextId_++;
  timers_[id] = Timer{running_ + std::max(0.0, ms), currentOwner(), std::move(fn)};
  return id;
}

void Clock::cancel(TimerId id) { timers_.erase(id); }

void Clock::cancelOwner(OwnerId owner) {
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->second.owner == owner)
      it = timers_.erase(it);
    else
      ++it;
  }
}

void Clock::advance(double ms) {
  double target = now_ + std::max(0.0, ms);
  while (true) {
    if (frameRate_ <= 0) {  // halted: time passes, nothing runs
      now_ = target;
      return;
    }
    double remaining = target - now_;
    // The earliest due timer, ties in order of creation.
    TimerId dueId = 0;
    double dueAt = 0;
    for (auto& [id, t] : timers_) {
      if (dueId == 0 || t.due < dueAt) {
        dueId = id;
        dueAt = t.due;
      }
    }
    double tickAt = nextTick_;
    double next = tickAt;
    // A timer due exactly on a tick runs after it. From the start at 24 frames a second, with a
    // timer due at 10 ms, advance(50) runs the timer at 10 and the tick at about 41.7, then stops
    // at 50.
    bool timerFirst = dueId != 0 && dueAt < tickAt;
    if (timerFirst) next = dueAt;
    double step = std::max(0.0, next - running_);
    if (step > remaining + 1e-9) {
      running_ += remaining;
      now_ = target;
      return;
    }
    running_ += step;
    now_ += step;
    if (timerFirst) {
      // Taken out of the map first, so the callback can add or cancel timers, its own id included.
      auto it = timers_.find(dueId);
      Timer t = std::move(it->second);
      timers_.erase(it);
      runGuarded(t.owner, "delayed step", t.fn);
    } else {
      double frame = 1000.0 / frameRate_;
      nextTick_ = running_ + frame;
      ++frames_;
      // Indexing and copying let a handler add another, which may reallocate the vector; the new
      // one runs in this same tick.
      for (std::size_t i = 0; i < tickHandlers_.size(); ++i) {
        auto fn = tickHandlers_[i];
        runGuarded(kAppOwner, "frame", [&] { fn(frame); });
        if (frameRate_ <= 0) break;
      }
    }
  }
}

void Clock::advanceFrame() {
  if (frameRate_ <= 0) {
    advance(1000.0 / kDesignFrameRate);
    return;
  }
  advance(std::max(0.0, nextTick_ - running_));
}

double Clock::tickFraction() const {
  if (frameRate_ <= 0) return 1;
  double frame = 1000.0 / frameRate_;
  // The clamp covers a raised frame rate, when nextTick_ can be more than one new frame away.
  return std::clamp(1 - (nextTick_ - running_) / frame, 0.0, 1.0);
}

double Clock::random() {
  std::uniform_real_distribution<double> d(0.0, 1.0);
  return d(rng_);
}

Clock& clock() {
  static Clock c;
  return c;
}

}  // namespace platform
