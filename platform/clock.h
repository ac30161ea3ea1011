#pragma once
// The one game clock. The window's loop advances it by real time; tests and headless runs
// advance it explicitly, so every run is deterministic. Timeline frames tick at the frame
// rate; a frame rate of 0 halts every timeline, tween and timer until it is restored.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "owner.h"

namespace platform {

using TimerId = std::uint64_t;

class Clock {
 public:
  static constexpr int kDesignFrameRate = 24;

  double now() const { return now_; }              // game ms since start; always advances
  double runningTime() const { return running_; }  // ms while the frame rate was above 0

  int frameRate() const { return frameRate_; }
  void setFrameRate(int fps);

  // One-shot timer on running time; owner-tagged. Returns an id for cancel().
  TimerId setTimeout(double ms, std::function<void()> fn);
  void cancel(TimerId id);
  void cancelOwner(OwnerId owner);
  std::size_t pendingTimers() const { return timers_.size(); }

  // Per-frame work (timelines, tweens); runs in registration order at each frame tick.
  using TickFn = std::function<void(double frameMs)>;
  void addTickHandler(TickFn fn) { tickHandlers_.push_back(std::move(fn)); }

  // Advances game time by ms, running frame ticks and timers in time order.
  void advance(double ms);
  // Advances to the next frame tick (or by one design frame when halted).
  void advanceFrame();

  double random();  // uniform in [0, 1)
  void seed(std::uint64_t s) { rng_.seed(s); }

  double frameMs() const { return frameRate_ > 0 ? 1000.0 / frameRate_ : 0.0; }
  // How far running time is past the last frame tick, as a fraction of a frame (0..1); 1 while
  // halted, when nothing moves between ticks.
  double tickFraction() const;
  std::uint64_t frameCount() const { return frames_; }

 private:
  struct Timer {
    double due;
    OwnerId owner;
    std::function<void()> fn;
  };
  double now_ = 0, running_ = 0, nextTick_ = 1000.0 / kDesignFrameRate;
  int frameRate_ = kDesignFrameRate;
  std::uint64_t frames_ = 0;
  TimerId nextId_ = 1;
  std::map<TimerId, Timer> timers_;
  std::vector<TickFn> tickHandlers_;
  std::mt19937_64 rng_{20261223};
};

Clock& clock();

}  // namespace platform
