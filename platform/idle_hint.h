#pragma once
// Idle hints: when nothing has been pressed for kIdleMs while a page waits for the child, the
// thing it offers next pulses and wiggles softly until the next press. Only the drawing moves:
// the element's own x, y, scale and rotation, its hit tests and its bounds stay as they are, and
// nothing is logged.
//
// Pages mark what they offer (offered()); offers made at one moment form a batch, and the hint is
// the first of the latest batch that can still be pressed (shown, enabled, with the hand cursor),
// else the first such of the batch before, and so on. A page whose next step depends on its own
// state names it with a chooser instead, asked whenever the hint is drawn.
#include <functional>
#include <optional>
#include <vector>

#include "display.h"

namespace platform {

class IdleHint {
 public:
  static constexpr double kIdleMs = 6000;   // quiet time before a hint
  static constexpr double kCycleMs = 1600;  // one wiggle and a rest

  void offered(DisplayObject& element);  // at the clock's now
  void choose(std::function<DisplayObject*()> chooser);
  void pressed();      // any press: the hint stops and the quiet time starts again
  void clearOffers();  // a new page: forget what the last one offered
  void reset();        // all of it (a fresh engine)

  // The element that would pulse (nullptr when nothing offered can be pressed).
  DisplayObject* target() const;
  // The element pulsing now and the extra transform it is drawn with (in its own units), or
  // nothing before the quiet time has passed.
  struct Pulse {
    DisplayObject* element;
    Affine transform;
  };
  std::optional<Pulse> pulse() const;

 private:
  struct Offer {
    WeakDisplay element;
    double at;
  };
  std::vector<Offer> offers_;
  std::function<DisplayObject*()> chooser_;
  double quietSince_ = 0;  // the last press, or the last offer if later
};

IdleHint& idleHint();

// True when a press could reach the element: it and its ancestors shown on the stage, not faded
// out, and it enabled with the hand cursor.
bool pressable(const DisplayObject& element);

}  // namespace platform
