/*
 * Turns pointer positions into events on the display tree. An input call stores the position,
 * moves the follower there, hit-tests with the follower left out, and sends the event from the
 * target up through its ancestors. Hover, press, follower and modal layer are held as weak
 * references, because handlers may remove elements between or during calls; each is locked again
 * before use.
 */
#include "stage.h"

#include "device.h"
#include "event_log.h"
#include "idle_hint.h"

namespace platform {

Stage::Stage() { reset(); }

void Stage::reset() {
  root_ = create<Clip>();
  root_->name = "stage";
  follower_.reset();
  over_.reset();
  pressed_.reset();
  modal_.reset();
  down_ = false;
  // Set directly, not through showPointerAsAsked(), so a reset logs no pointer change.
  pointerAsked_ = pointerShown_ = true;
  idleHint().reset();
}

namespace {
// Innermost pointer-enabled element drawn at the point; `lock` is the outermost ancestor whose
// pointerChildren is false (it takes every hit inside it). A disabled element is see-through.
DisplayObject* search(DisplayObject* n, double x, double y, DisplayObject* lock, const DisplayObject* skip) {
  if (!n->visible || n == skip) return nullptr;
  DisplayObject* lockHere = lock ? lock : (n->pointerChildren ? nullptr : n);
  const auto& kids = n->children();
  // Children are tried last to first, so the one drawn on top wins, and before the element's own
  // drawing, which lies beneath them.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* t = search(it->get(), x, y, lockHere, skip)) return t;
  if (n->ownBounds() && n->hitsAt(x, y)) {
    // A hit on something that is not a clip counts for its parent, unless a lock takes it. If the
    // candidate is disabled, the null result lets the caller go on to the siblings underneath.
    DisplayObject* candidate = lock ? lock : (n->asClip() ? n : n->parent());
    if (candidate && candidate->pointerEnabled) return candidate;
  }
  return nullptr;
}
}  // namespace

DisplayObject* Stage::targetAt(double x, double y) { return targetAt(x, y, nullptr); }

DisplayObject* Stage::targetAt(double x, double y, const DisplayObject* skip) {
  const auto& kids = root_->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* t = search(it->get(), x, y, nullptr, skip)) return t;
  // The root is the fallback whatever its own flags, so the result is not null and pointerDown and
  // pointerUp use it unchecked.
  return root_.get();
}

void Stage::dispatchBubbling(PointerKind kind, DisplayObject* target, double x, double y) {
  if (!target) return;
  // Over a modal layer only its own elements hear the pointer (a pointer leaving an element is
  // still told, so that a hover ends).
  DisplayObject* last = nullptr;
  if (DisplayObject* modal = activeModal(); modal && kind != PointerKind::Out) {
    if (!modal->contains(target)) return;
    last = modal;
  }
  // The whole chain is collected with owning references before the first handler runs, so a
  // handler that detaches or drops an element neither breaks the walk nor cuts the bubbling short.
  std::vector<DisplayRef> chain;
  for (DisplayObject* p = target; p; p = p->parent()) {
    chain.push_back(p->shared_from_this());
    if (p == last) break;
  }
  PointerEvent e;
  e.kind = kind;
  e.target = target;
  e.stageX = x;
  e.stageY = y;
  for (auto& d : chain) d->dispatch(e);
}

void Stage::placeFollower() {
  auto f = follower_.lock();
  if (!f) return;
  if (!f->parent()) return;
  double lx, ly;
  // Converts from stage to parent coordinates: under a parent at x = 100 scaled by 2, a pointer at
  // 300 gives a local x of 100.
  f->parent()->worldTransform().inverse().apply(px_, py_, lx, ly);
  f->x = lx;
  f->y = ly;
}

void Stage::updateOver(double x, double y) {
  DisplayObject* t = targetAt(x, y, follower());
  auto old = over_.lock();
  if (old.get() == t) return;
  over_ = t ? t->weak() : WeakDisplay{};
  // An element that left the tree since still tells the surface the pointer went out of it.
  if (old) dispatchBubbling(PointerKind::Out, old->shownOnStage() ? old.get() : root_.get(), x, y);
  // Locked afresh because the Out handlers may have destroyed the new element or moved the hover
  // on.
  if (auto now = over_.lock()) dispatchBubbling(PointerKind::Over, now.get(), x, y);
}

void Stage::pointerDown(double x, double y) {
  px_ = x;
  py_ = y;
  placeFollower();
  updateOver(x, y);
  // Looked up again, since the hover handlers just run may have changed the tree.
  DisplayObject* t = targetAt(x, y, follower());
  pressed_ = t->weak();
  down_ = true;
  idleHint().pressed();
  noteGesture();
  dispatchBubbling(PointerKind::Down, t, x, y);
}

void Stage::pointerMove(double x, double y) {
  px_ = x;
  py_ = y;
  placeFollower();
  updateOver(x, y);
  dispatchBubbling(PointerKind::Move, targetAt(x, y, follower()), x, y);
}

void Stage::pointerUp(double x, double y, bool hoverStays) {
  noteGesture();
  px_ = x;
  py_ = y;
  placeFollower();
  DisplayObject* t = targetAt(x, y, follower());
  // Keeps the target alive through the Up handlers, so that the click test below can still look at
  // it.
  auto keep = t->shared_from_this();
  dispatchBubbling(PointerKind::Up, t, x, y);
  auto pressed = pressed_.lock();
  pressed_.reset();
  down_ = false;
  // A click needs the press and the release on the same element, still on the stage after the Up
  // handlers ran.
  if (pressed && pressed.get() == t && t->shownOnStage()) dispatchBubbling(PointerKind::Click, t, x, y);
  if (hoverStays)
    updateOver(x, y);
  else
    pointerLeave();
}

void Stage::pointerCancel() {
  // Off the surface the target is the root, so a press that began on the root would otherwise
  // match it and click.
  pressed_.reset();  // not a click, wherever the press began
  pointerUp(kOffSurface, kOffSurface, false);
}

void Stage::pointerLeave() {
  auto old = over_.lock();
  over_.reset();
  if (old) dispatchBubbling(PointerKind::Out, old->shownOnStage() ? old.get() : root_.get(), px_, py_);
}

void Stage::follow(const DisplayRef& element) {
  follower_ = element;
  placeFollower();
}

void Stage::stopFollowing() { follower_.reset(); }

void Stage::setSystemPointerVisible(bool shown) {
  pointerAsked_ = shown;
  showPointerAsAsked();
}

void Stage::showPointerAsAsked() {
  const bool shown = pointerAsked_ || activeModal();
  if (shown == pointerShown_) return;
  pointerShown_ = shown;
  eventLog().write("pointer", shown ? "shown" : "hidden");
}

// A modal layer that has left the stage holds nothing back.
DisplayObject* Stage::activeModal() const {
  // The pointer returned carries no ownership; dispatchBubbling finishes with it before handlers
  // run.
  auto modal = modal_.lock();
  return modal && modal->shownOnStage() ? modal.get() : nullptr;
}

void Stage::setModal(const DisplayRef& layer) {
  modal_ = layer ? layer->weak() : WeakDisplay{};
  showPointerAsAsked();
}

void Stage::clearModal() {
  modal_.reset();
  showPointerAsAsked();
}

void Stage::cancelPress() {
  if (!down_) return;
  // pointerUp overwrites px_ and py_ and drags the follower to (-10240, -6000); both are put back
  // afterwards.
  const double x = px_, y = py_;
  pointerUp(-10 * kWidth, -10 * kHeight);
  px_ = x;
  py_ = y;
  placeFollower();
}

bool Stage::handCursorWanted() const {
  for (DisplayObject* p = over_.lock().get(); p; p = p->parent())
    if (p->handCursor) return true;
  return false;
}

Stage& stage() {
  // The constructor runs reset(), which calls idleHint(), so idleHint()'s own construction must
  // not call stage().
  static Stage s;
  return s;
}

}  // namespace platform
