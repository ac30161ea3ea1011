#pragma once
// Property tweens. A tween animates a numeric property from the value it has when the tween
// starts to a target over seconds; the property changes from the next frame step on. A new
// tween of the same property of the same target replaces the running one, whose completion
// never runs. Tweens step on frame ticks, so they halt with the frame rate.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "easing.h"
#include "owner.h"

namespace platform {

using TweenId = std::uint64_t;

struct TweenSpec {
  const void* target = nullptr;   // identity of the tweened object, for replacement
  std::string property;           // e.g. "x", "scaleX", "volume"
  std::function<double()> get;
  std::function<void(double)> set;
  std::weak_ptr<const void> alive;  // the tween ends quietly when this expires (empty = never)
  bool watchAlive = false;
  double to = 0;
  double seconds = 0;
  Ease ease = Ease::Linear;
  std::function<void()> done;
};

class Tweens {
 public:
  TweenId start(TweenSpec job);
  // Stops the tween of that property of that target, without its completion.
  void stop(const void* target, const std::string& property);
  bool running(const void* target, const std::string& property) const;
  void cancelOwner(OwnerId owner);
  void step(double ms);  // one frame step
  std::size_t count() const { return tweens_.size(); }

 private:
  struct Running {
    TweenId id;
    OwnerId owner;
    TweenSpec job;
    double from = 0, elapsed = 0;
  };
  std::vector<Running> tweens_;
  TweenId nextId_ = 1;
};

Tweens& tweens();

}  // namespace platform
