#pragma once
// Transitions zoom, fly, photo and fade. An element remembers its normal place, size and alpha
// at its first transition; an in-transition shows it and brings it to that normal look; an
// out-transition leaves it hidden (and back at its normal look, for the next in).
// Start points 1..9 lie on a 3 x 3 grid over the view, row by row from the top left.
#include <functional>

#include "display.h"
#include "easing.h"
#include "tween.h"

namespace platform {

enum class TransitionKind { Zoom, Fly, Photo, Fade };

void transitionIn(DisplayObject& element, TransitionKind kind, double seconds, Ease ease, int startPoint = 5,
                  std::function<void()> done = {});
void transitionOut(DisplayObject& element, TransitionKind kind, double seconds, Ease ease, int startPoint = 5,
                   std::function<void()> done = {});

// Tween one display property: "x", "y", "scaleX", "scaleY", "rotation", "alpha", "flash".
TweenId tweenTo(DisplayObject& element, const std::string& property, double to, double seconds, Ease ease,
                std::function<void()> done = {});

}  // namespace platform
