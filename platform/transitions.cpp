/*
 * Animates an element's look with tweens that write straight into its display fields. Both
 * transitions start from the remembered normal look: transitionIn() sets a starting look and
 * tweens to the normal one, transitionOut() tweens away from it, then hides the element and
 * restores it. Where two properties move, onceAll() joins their completions into one. A tween that
 * is replaced drops its completion, so a transition interrupted on one of its properties does not
 * call done.
 */
#include "transitions.h"

#include <stdexcept>

#include "stage.h"

namespace platform {

namespace {
// The pointer leads into the element and is valid only while the element lives. An unknown name
// throws before any tween is started.
double* field(DisplayObject& e, const std::string& p) {
  if (p == "x") return &e.x;
  if (p == "y") return &e.y;
  if (p == "scaleX") return &e.scaleX;
  if (p == "scaleY") return &e.scaleY;
  if (p == "rotation") return &e.rotation;
  if (p == "alpha") return &e.alpha;
  if (p == "flash") return &e.flash;
  throw std::runtime_error("no tweenable property '" + p + "'");
}

// Recorded once and kept: code that moves the element after its first transition does not change
// the place later transitions return it to.
NormalLook& normal(DisplayObject& e) {
  if (!e.normalLook) e.normalLook = NormalLook{e.x, e.y, e.scaleX, e.scaleY, e.alpha};
  return *e.normalLook;
}

// Flash is not part of the remembered look and goes to 0; rotation is left as it is.
void restore(DisplayObject& e) {
  const NormalLook& n = normal(e);
  e.x = n.x;
  e.y = n.y;
  e.scaleX = n.scaleX;
  e.scaleY = n.scaleY;
  e.alpha = n.alpha;
  e.flash = 0;
}

// Offset from the normal place to just outside the view, towards start point p (1..9).
void flyOffset(int p, double& dx, double& dy) {
  // A point out of range counts as 5. Point 1 is column 0, row 0 and gives a full offset left and
  // up; point 6 is column 2, row 1 and gives the offset to the right with dy = 0.
  if (p < 1 || p > 9) p = 5;
  int col = (p - 1) % 3, row = (p - 1) / 3;
  dx = (col - 1) * (Stage::kWidth + 100);
  dy = (row - 1) * (Stage::kHeight + 100);
  if (col == 1 && row == 1) dy = -(Stage::kHeight + 100);  // the centre flies from above
}

// Runs done once after all the given tweens (the last one's completion carries it).
std::function<void()> onceAll(int count, std::function<void()> done) {
  // The count is shared because each tween holds its own copy of the returned function.
  auto left = std::make_shared<int>(count);
  return [left, done] {
    if (--*left == 0 && done) done();
  };
}
}  // namespace

TweenId tweenTo(DisplayObject& element, const std::string& property, double to, double seconds, Ease ease,
                std::function<void()> done) {
  double* f = field(element, property);
  TweenSpec s;
  s.target = &element;
  s.property = property;
  s.get = [f] { return *f; };
  s.set = [f](double v) { *f = v; };
  s.field = f;
  // The getter and setter hold a raw pointer into the element, so the tween has to end once the
  // element is gone.
  s.alive = element.weak();
  s.watchAlive = true;
  s.to = to;
  s.seconds = seconds;
  s.ease = ease;
  s.done = std::move(done);
  return tweens().start(std::move(s));
}

void transitionIn(DisplayObject& e, TransitionKind kind, double seconds, Ease ease, int startPoint,
                  std::function<void()> done) {
  // Taken before the cases below overwrite scale, place or alpha; otherwise a first zoom would
  // remember a scale of 0 as normal.
  NormalLook n = normal(e);
  e.visible = true;
  switch (kind) {
    case TransitionKind::Zoom: {
      e.scaleX = e.scaleY = 0;
      auto d = onceAll(2, std::move(done));
      tweenTo(e, "scaleX", n.scaleX, seconds, ease, d);
      tweenTo(e, "scaleY", n.scaleY, seconds, ease, d);
      break;
    }
    case TransitionKind::Fly: {
      double dx, dy;
      flyOffset(startPoint, dx, dy);
      e.x = n.x + dx;
      e.y = n.y + dy;
      auto d = onceAll(2, std::move(done));
      tweenTo(e, "x", n.x, seconds, ease, d);
      tweenTo(e, "y", n.y, seconds, ease, d);
      break;
    }
    case TransitionKind::Photo: {
      // An over-bright flash settling to the normal look, with a quick fade in.
      e.flash = 1;
      e.alpha = 0;
      auto d = onceAll(2, std::move(done));
      tweenTo(e, "flash", 0, seconds, ease, d);
      // With seconds = 1 the alpha arrives after 0.3 s and the flash after 1 s, so done runs with
      // the flash.
      tweenTo(e, "alpha", n.alpha, seconds * 0.3, Ease::Linear, d);
      break;
    }
    case TransitionKind::Fade:
      e.alpha = 0;
      tweenTo(e, "alpha", n.alpha, seconds, ease, std::move(done));
      break;
  }
}

void transitionOut(DisplayObject& e, TransitionKind kind, double seconds, Ease ease, int startPoint,
                   std::function<void()> done) {
  NormalLook n = normal(e);
  auto weak = e.weak();
  // Hiding and restoring happen in one call, so the element is not drawn jumping back. The
  // caller's done comes last and may start a new transition from the normal look. The weak
  // reference keeps a waiting completion from holding the element alive.
  auto finish = [weak, done] {
    if (auto el = weak.lock()) {
      el->visible = false;
      restore(*el);
    }
    if (done) done();
  };
  switch (kind) {
    case TransitionKind::Zoom: {
      auto d = onceAll(2, finish);
      tweenTo(e, "scaleX", 0, seconds, ease, d);
      tweenTo(e, "scaleY", 0, seconds, ease, d);
      break;
    }
    case TransitionKind::Fly: {
      double dx, dy;
      flyOffset(startPoint, dx, dy);
      auto d = onceAll(2, finish);
      tweenTo(e, "x", n.x + dx, seconds, ease, d);
      tweenTo(e, "y", n.y + dy, seconds, ease, d);
      break;
    }
    case TransitionKind::Photo:
    case TransitionKind::Fade:
      tweenTo(e, "alpha", 0, seconds, ease, finish);
      break;
  }
}

}  // namespace platform
