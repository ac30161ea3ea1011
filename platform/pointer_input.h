#pragma once
// The device's input as the one pointer of the surface. The mouse (a pen arrives as the mouse)
// and touch both drive it:
// - the first finger down is the pointer (down, move, up); further fingers are ignored until it
//   lifts, and so is the mouse while a finger is down;
// - a finger that leaves the view, or that the system takes away (a cancelled touch), ends the
//   press as a release outside every target, so nothing carried stays with a finger that is gone;
// - a finger's release ends the hover (a touch screen has no pointer-out);
// - mouse events the system makes up from touch are not a second pointer: SDL's own (marked as
//   coming from touch) are dropped, and so is any mouse event while a finger is down and shortly
//   after the last one lifted (a browser's compatibility mouse events).
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class PointerInput {
 public:
  // How long after a finger lifts a mouse event still counts as made up from that touch.
  static constexpr std::uint32_t kTouchMouseQuietMs = 800;

  // One event of the window's queue, in a view of w x h window units; true if it was pointer
  // input (used or deliberately dropped).
  bool handle(const SDL_Event& e, int w, int h);
  // The system took a touch away. SDL reports its end as an ordinary lift, so the browser build
  // says so as it happens, and that finger's next lift is taken as the cancel: a release outside
  // every target if the finger is the pointer.
  void touchCancelled(SDL_FingerID id);
  // A press under way ends as a release outside every target (the window went to the background).
  void cancel();

  bool pressed() const { return mouseDown_ || finger_; }
  void reset() { *this = PointerInput(); }

 private:
  void fingerDown(SDL_FingerID id, double fx, double fy, std::uint32_t ms);
  void fingerMove(SDL_FingerID id, double fx, double fy, std::uint32_t ms);
  void fingerUp(SDL_FingerID id, double fx, double fy, std::uint32_t ms);
  bool mouseQuiet(std::uint32_t ms) const;

  bool mouseDown_ = false;
  bool finger_ = false;      // a finger is the pointer (until it lifts)
  bool fingerLive_ = false;  // ... and its press has not been ended by a cancel
  std::vector<SDL_FingerID> cancelled_;  // fingers whose next lift is a cancel
  bool touched_ = false;     // some finger has been seen
  SDL_FingerID fingerId_ = 0;
  std::uint32_t lastTouchMs_ = 0;
};

PointerInput& pointerInput();

}  // namespace platform
