#pragma once
// The moves the shopping pages of recipes 2 and 3 make again and again: a bubble or an item
// zooming in together with the photo flash, zooming out, and a shelf or panel sliding.
#include "platform/display.h"
#include "platform/transitions.h"

namespace shopping {

using platform::Ease;
using platform::TransitionKind;

// Zoom in and, at the same time, the photo flash in; both strong ease-out.
inline void zoomPhotoIn(platform::DisplayObject& el, double zoomSeconds, double photoSeconds,
                        Ease zoomEase = Ease::StrongOut) {
  platform::transitionIn(el, TransitionKind::Zoom, zoomSeconds, zoomEase);
  platform::transitionIn(el, TransitionKind::Photo, photoSeconds, Ease::StrongOut);
}

inline void zoomOut(platform::DisplayObject& el, double seconds) {
  platform::transitionOut(el, TransitionKind::Zoom, seconds, Ease::StrongOut);
}

inline void photoIn(platform::DisplayObject& el, double seconds) {
  platform::transitionIn(el, TransitionKind::Photo, seconds, Ease::StrongOut);
}

// A fly in from a start point (1..9) over seconds, strong ease-out.
inline void flyIn(platform::DisplayObject& el, int from, double seconds) {
  platform::transitionIn(el, TransitionKind::Fly, seconds, Ease::StrongOut, from);
}

// A property slid to a value over seconds, strong ease-out.
inline void slide(platform::DisplayObject& el, const char* property, double to, double seconds) {
  platform::tweenTo(el, property, to, seconds, Ease::StrongOut);
}

}  // namespace shopping
