/*
 * Turns SDL mouse and finger events into pointerDown, pointerMove, pointerUp and pointerCancel
 * calls on the stage, in its own coordinates. The handler sorts events by type and the finger
 * methods do the touch side; both read the same flags for who holds the pointer, so a press by one
 * shuts out the other. The flags are cleared as a press ends, so the stage is not told of its end
 * twice.
 */
#include "pointer_input.h"

#include <algorithm>

#include "stage.h"

namespace platform {

namespace {
bool inView(double fx, double fy) { return fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1; }
}  // namespace

bool PointerInput::mouseQuiet(std::uint32_t ms) const {
  // touched_ keeps the initial lastTouchMs_ of 0 from silencing the mouse at start-up. The
  // unsigned difference survives a wrap of the timestamp: after a touch at 5000, a mouse event at
  // 5799 is dropped and one at 5800 passes.
  return finger_ || (touched_ && ms - lastTouchMs_ < kTouchMouseQuietMs);
}

bool PointerInput::handle(const SDL_Event& e, int w, int h) {
  double sx = Stage::kWidth / std::max(1, w), sy = Stage::kHeight / std::max(1, h);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (mouseDown_ || mouseQuiet(e.button.timestamp)) return true;
      mouseDown_ = true;
      stage().pointerDown(e.button.x * sx, e.button.y * sy);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || mouseQuiet(e.motion.timestamp)) return true;
      stage().pointerMove(e.motion.x * sx, e.motion.y * sy);
      return true;
    case SDL_MOUSEBUTTONUP:
      // Not tested with mouseQuiet: a press that was accepted must end even if a finger has
      // touched since.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return true;
      mouseDown_ = false;
      stage().pointerUp(e.button.x * sx, e.button.y * sy);
      return true;
    case SDL_FINGERDOWN:
      fingerDown(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y, e.tfinger.timestamp);
      return true;
    case SDL_FINGERMOTION:
      fingerMove(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y, e.tfinger.timestamp);
      return true;
    case SDL_FINGERUP:
      fingerUp(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y, e.tfinger.timestamp);
      return true;
    default:
      return false;
  }
}

void PointerInput::fingerDown(SDL_FingerID id, double fx, double fy, std::uint32_t ms) {
  touched_ = true;
  lastTouchMs_ = ms;
  if (finger_ || mouseDown_ || !inView(fx, fy)) return;
  finger_ = fingerLive_ = true;
  fingerId_ = id;
  stage().pointerDown(fx * Stage::kWidth, fy * Stage::kHeight);
}

void PointerInput::fingerMove(SDL_FingerID id, double fx, double fy, std::uint32_t ms) {
  lastTouchMs_ = ms;
  if (!finger_ || id != fingerId_ || !fingerLive_) return;
  if (!inView(fx, fy)) {
    // Out of the view the finger is gone for the game: its press ends here, its lift is ignored.
    fingerLive_ = false;
    stage().pointerCancel();
    return;
  }
  stage().pointerMove(fx * Stage::kWidth, fy * Stage::kHeight);
}

void PointerInput::fingerUp(SDL_FingerID id, double fx, double fy, std::uint32_t ms) {
  lastTouchMs_ = ms;
  auto c = std::find(cancelled_.begin(), cancelled_.end(), id);
  bool cancelled = c != cancelled_.end();
  // Taken off before the pointer check, so the mark of an ignored finger does not linger for a
  // later touch with the same id.
  if (cancelled) cancelled_.erase(c);
  if (!finger_ || id != fingerId_) return;
  // Saved before the flags are cleared: a press already cancelled gets no second end.
  bool live = fingerLive_;
  finger_ = fingerLive_ = false;
  if (!live) return;
  if (cancelled || !inView(fx, fy))
    stage().pointerCancel();
  else
    stage().pointerUp(fx * Stage::kWidth, fy * Stage::kHeight, false);
}

void PointerInput::touchCancelled(SDL_FingerID id) {
  if (std::find(cancelled_.begin(), cancelled_.end(), id) == cancelled_.end()) cancelled_.push_back(id);
}

void PointerInput::cancel() {
  if (mouseDown_) {
    mouseDown_ = false;
    stage().pointerCancel();
  }
  // The finger stays the pointer until it lifts (its lift is then ignored).
  if (finger_ && fingerLive_) {
    fingerLive_ = false;
    stage().pointerCancel();
  }
}

PointerInput& pointerInput() {
  static PointerInput input;
  return input;
}

}  // namespace platform
