#pragma once
// Property tweens. A tween animates a numeric property from the value it has when the tween
// starts to a target over seconds; the property changes from the next frame step on. A new
// tween of the same property of the same target replaces the running one, whose completion
// never runs. Tweens step on frame ticks, so they halt with the frame rate; a window drawing
// more often than the ticks shows the drawn properties they moved part way between two ticks.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
  // A drawn property (an element's place, scale, rotation, alpha or flash) the setter writes
  // straight into: drawing between two ticks may show it part way between their values.
  double* field = nullptr;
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
  // The value the running tween of that property of that target goes to; none when none runs.
  std::optional<double> goingTo(const void* target, const std::string& property) const;
  void cancelOwner(OwnerId owner);
  void step(double ms);  // one frame step
  std::size_t count() const { return tweens_.size(); }

  // Drawing between ticks: shows each drawn property the last tick moved at `fraction` (0..1) of
  // the way from its value before that tick to its value after it, unless something else has
  // changed it since. endDrawing() puts the tick's values back; nothing else may run between.
  void beginDrawing(double fraction);
  void endDrawing();

 private:
  struct Running {
    TweenId id;
    OwnerId owner;
    TweenSpec job;
    double from = 0, elapsed = 0;
  };
  struct Moved {
    std::weak_ptr<const void> alive;
    double* field;
    double before, after;
  };
  std::vector<Running> tweens_;
  std::vector<Moved> moved_;                       // drawn properties the last tick changed
  std::vector<std::pair<double*, double>> shown_;  // fields beginDrawing changed, with their tick values
  TweenId nextId_ = 1;
};

Tweens& tweens();

// A frame drawn between ticks, for as long as it lives: tweened properties part way between
// their values before and after the last tick, and the keyframed children of playing clips part
// way from the frame shown to the next (Clip::beginBetweenTicks).
class TweenedDrawing {
 public:
  explicit TweenedDrawing(double fraction);
  ~TweenedDrawing();
  TweenedDrawing(const TweenedDrawing&) = delete;
  TweenedDrawing& operator=(const TweenedDrawing&) = delete;
};

}  // namespace platform
