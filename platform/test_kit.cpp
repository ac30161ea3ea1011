/*
 * Finds elements by path, checks that a pointer could land on them, and passes presses, moves and
 * releases to the stage at their centres. The gestures that take paths get their points from
 * centreOf(), which throws TestKitError, while the variants that take coordinates pass them on
 * unchecked. Gestures do not advance the clock here; wait(), frames() and waitUntil() do.
 * Screenshots render the same stage tree, and galleryShot() compares each picture's hash with the
 * one it kept before.
 */
#include "test_kit.h"

#include <cmath>

#include "clock.h"
#include "stage.h"

namespace platform {

TestKit::TestKit(bool withRenderer) {
  if (withRenderer) renderer_ = makeHeadlessRenderer(1024, 600);
}

TestKit::~TestKit() = default;

DisplayObject* TestKit::find(const std::string& path) const { return stage().root().path(path); }

DisplayObject& TestKit::need(const std::string& path) const {
  DisplayObject* d = find(path);
  if (!d) throw TestKitError("no element '" + path + "'");
  return *d;
}

Clip& TestKit::clip(const std::string& path) const {
  Clip* c = need(path).asClip();
  if (!c) throw TestKitError("'" + path + "' is not a clip");
  return *c;
}

namespace {
// False when the element has no bounds; x and y are then left unset, so callers must test the
// result before reading them.
bool centre(DisplayObject& d, double& x, double& y) {
  auto b = d.stageBounds();
  if (!b) return false;
  x = b->cx();
  y = b->cy();
  return true;
}
// A player can reach only what lies on the screen.
bool inView(double x, double y) { return x >= 0 && y >= 0 && x < Stage::kWidth && y < Stage::kHeight; }
// The stage names the target at the point, and d must contain it: an element of another branch
// covering the centre makes this false.
bool hitThere(DisplayObject& d, double x, double y) {
  DisplayObject* t = stage().targetAt(x, y, stage().follower());
  return t && d.contains(t);
}
}  // namespace

void TestKit::centreOf(const std::string& path, double& x, double& y) const {
  DisplayObject& d = need(path);
  if (!d.shownOnStage()) throw TestKitError("'" + path + "' is hidden");
  if (!centre(d, x, y)) throw TestKitError("'" + path + "' draws nothing");
  if (!inView(x, y)) throw TestKitError("'" + path + "' lies outside the view");
  if (!hitThere(d, x, y)) {
    DisplayObject* t = stage().targetAt(x, y, stage().follower());
    throw TestKitError("'" + path + "' is not hit at its centre (the target there is '" +
                       (t && !t->name.empty() ? t->name : std::string("(unnamed)")) + "')");
  }
}

// The same tests as centreOf(), without throwing. The order matters: d is tested before it is
// used, and x and y are read only once centre() has set them.
bool TestKit::hittable(const std::string& path) const {
  DisplayObject* d = find(path);
  double x, y;
  return d && d->shownOnStage() && centre(*d, x, y) && inView(x, y) && hitThere(*d, x, y);
}

void TestKit::down(const std::string& path) {
  double x, y;
  centreOf(path, x, y);
  stage().pointerDown(x, y);
}

void TestKit::move(const std::string& path) {
  double x, y;
  centreOf(path, x, y);
  stage().pointerMove(x, y);
}

// The element must be reachable at the release too: if it was hidden since the press, this throws
// and no release is sent.
void TestKit::up(const std::string& path) {
  double x, y;
  centreOf(path, x, y);
  stage().pointerUp(x, y);
}

// The centre is taken once, so the release goes to the point of the press even if the press moved
// or hid the element.
void TestKit::tap(const std::string& path) {
  double x, y;
  centreOf(path, x, y);
  stage().pointerDown(x, y);
  stage().pointerUp(x, y);
}

void TestKit::drag(const std::string& from, const std::string& to, int steps) { swipe({from, to}, steps); }

void TestKit::swipe(const std::vector<std::string>& paths, int stepsPerLeg) {
  if (paths.empty()) return;
  double x, y;
  centreOf(paths[0], x, y);
  stage().pointerDown(x, y);
  for (std::size_t i = 1; i < paths.size(); ++i) {
    double tx, ty;
    // Looked up only when its leg begins, so an element that moved during the earlier legs is met
    // at its present place. If this throws, the pointer has been pressed and not released.
    centreOf(paths[i], tx, ty);
    for (int s = 1; s <= stepsPerLeg; ++s) {
      // With 8 steps from x = 100 to x = 180 the moves go to 110, 120 and so on up to 180. With 0
      // steps no move is sent, but the release still lands on the last element.
      double k = double(s) / stepsPerLeg;
      stage().pointerMove(x + (tx - x) * k, y + (ty - y) * k);
    }
    x = tx;
    y = ty;
  }
  stage().pointerUp(x, y);
}

void TestKit::downAt(double x, double y) { stage().pointerDown(x, y); }
void TestKit::moveAt(double x, double y) { stage().pointerMove(x, y); }
void TestKit::upAt(double x, double y) { stage().pointerUp(x, y); }

void TestKit::wait(double ms) { clock().advance(ms); }

void TestKit::frames(int n) {
  for (int i = 0; i < n; ++i) clock().advanceFrame();
}

// A condition that already holds costs no time. The limit is tested between steps of 10 ms, so
// with limitMs = 25 the clock advances 30 ms before this throws.
void TestKit::waitUntil(const std::function<bool()>& pred, double limitMs, const std::string& what) {
  double waited = 0;
  while (!pred()) {
    if (waited >= limitMs) throw TestKitError("timed out after " + std::to_string(int(limitMs)) + " ms waiting for " + what);
    clock().advance(10);
    waited += 10;
  }
}

bool TestKit::screenshot(const std::string& pngPath) {
  if (!renderer_) renderer_ = makeHeadlessRenderer(1024, 600);
  renderer_->render(stage().root());
  return renderer_->screenshot(pngPath);
}

const ShotSummary& TestKit::lastShot() const {
  static const ShotSummary none;
  return renderer_ ? renderer_->lastShot() : none;
}

std::string TestKit::galleryShot(const std::string& pngPath, bool mustDiffer) {
  constexpr int kMinColours = 16;
  if (!screenshot(pngPath)) return "cannot write " + pngPath;
  const ShotSummary& shot = lastShot();
  // Compared before the stored hash is overwritten. A blank shot is stored as well, so the next
  // one is compared with it; a failed write returns earlier and keeps the old hash.
  const bool same = hasPrevious_ && shot.hash == previousHash_;
  previousHash_ = shot.hash;
  hasPrevious_ = true;
  if (shot.colours < kMinColours)
    return pngPath + " is blank (" + std::to_string(shot.colours) + " colours)";
  if (mustDiffer && same) return pngPath + " shows the same picture as the shot before it";
  return "";
}

}  // namespace platform
