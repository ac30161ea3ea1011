/*
 * Keeps a tree of drawable elements, plays timeline clips in it, maps between local and stage
 * units, and runs keyed pointer handlers. Parents own their children through shared pointers and
 * children point back with plain ones, so the tree methods change both sides together. A clip
 * changes frame through goTo, which lays out the children, runs the frame's actions and then
 * starts newly arrived child clips. Tick marks and the values saved for drawing between ticks are
 * process-wide state.
 */
#include "display.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "clip_library.h"
#include "event_log.h"
#include "stage.h"
#include "symbols.h"

namespace platform {

namespace {
std::map<OwnerId, int>& liveCounts() {
  static std::map<OwnerId, int> counts;
  return counts;
}
constexpr double kDegToRad = M_PI / 180.0;
}  // namespace

int liveElements(OwnerId owner) {
  auto it = liveCounts().find(owner);
  return it == liveCounts().end() ? 0 : it->second;
}

DisplayRef adoptDisplay(DisplayObject* raw) { return DisplayRef(raw); }

// ---- colour matrices -------------------------------------------------------------------------

ColorMatrix ColorMatrix::then(const ColorMatrix& n) const {
  // Both are affine maps on (r, g, b, a, 1); result = n o this.
  ColorMatrix r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      double v = 0;
      for (int k = 0; k < 4; ++k) v += n.m[row * 5 + k] * m[k * 5 + col];
      // The fifth row is implied as 0 0 0 0 1, so only this column adds n's offset: offset 10,
      // then doubling with offset 5, gives 2 * 10 + 5 = 25.
      if (col == 4) v += n.m[row * 5 + 4];
      r.m[row * 5 + col] = static_cast<float>(v);
    }
  }
  return r;
}

bool ColorMatrix::isIdentity() const { return *this == ColorMatrix{}; }

ColorMatrix ColorMatrix::brightness(double v) {
  ColorMatrix c;
  // Offsets are in 0..255 units, so v = 50 adds 127.5 to red, green and blue.
  double off = std::clamp(v, -100.0, 100.0) * 255.0 / 100.0;
  c.m[4] = c.m[9] = c.m[14] = static_cast<float>(off);
  return c;
}

ColorMatrix ColorMatrix::contrast(double v) {
  // -100 flattens every colour to mid grey, 100 doubles the distance from it.
  double s = 1.0 + std::clamp(v, -100.0, 100.0) / 100.0;
  // Keeps 128 fixed: v = 100 gives s = 2 and off = -128, so 128 stays 128 while 160 becomes 192.
  double off = 128.0 * (1.0 - s);
  ColorMatrix c;
  c.m = {static_cast<float>(s), 0, 0, 0, static_cast<float>(off), 0, static_cast<float>(s), 0, 0,
         static_cast<float>(off), 0, 0, static_cast<float>(s), 0, static_cast<float>(off), 0, 0, 0, 1, 0};
  return c;
}

ColorMatrix ColorMatrix::saturation(double v) {
  // -100 is fully grey (luminance weights), 100 doubles the saturation.
  double s = 1.0 + std::clamp(v, -100.0, 100.0) / 100.0;
  // The weights sum to 1, so each colour row does too, whatever s is, and greys come through
  // unchanged.
  const double lr = 0.3086, lg = 0.6094, lb = 0.0820;
  double ir = (1 - s) * lr, ig = (1 - s) * lg, ib = (1 - s) * lb;
  ColorMatrix c;
  c.m = {static_cast<float>(ir + s), static_cast<float>(ig), static_cast<float>(ib), 0, 0,
         static_cast<float>(ir), static_cast<float>(ig + s), static_cast<float>(ib), 0, 0,
         static_cast<float>(ir), static_cast<float>(ig), static_cast<float>(ib + s), 0, 0,
         0, 0, 0, 1, 0};
  return c;
}

ColorMatrix ColorMatrix::hue(double degrees) {
  double a = degrees * kDegToRad, cs = std::cos(a), sn = std::sin(a);
  const double lr = 0.213, lg = 0.715, lb = 0.072;
  ColorMatrix c;
  // In each colour row the cosine factors sum to 0, and so do the sine factors, so greys keep
  // their value at any angle. Zero degrees gives the identity.
  c.m = {static_cast<float>(lr + cs * (1 - lr) + sn * (-lr)),
         static_cast<float>(lg + cs * (-lg) + sn * (-lg)),
         static_cast<float>(lb + cs * (-lb) + sn * (1 - lb)), 0, 0,
         static_cast<float>(lr + cs * (-lr) + sn * 0.143),
         static_cast<float>(lg + cs * (1 - lg) + sn * 0.140),
         static_cast<float>(lb + cs * (-lb) + sn * (-0.283)), 0, 0,
         static_cast<float>(lr + cs * (-lr) + sn * (-(1 - lr))),
         static_cast<float>(lg + cs * (-lg) + sn * lg),
         static_cast<float>(lb + cs * (1 - lb) + sn * lb), 0, 0,
         0, 0, 0, 1, 0};
  return c;
}

// ---- geometry --------------------------------------------------------------------------------

Affine Affine::operator*(const Affine& l) const {
  return {a * l.a + c * l.b, b * l.a + d * l.b, a * l.c + c * l.d, b * l.c + d * l.d, a * l.tx + c * l.ty + tx,
          b * l.tx + d * l.ty + ty};
}

void Affine::apply(double x, double y, double& ox, double& oy) const {
  ox = a * x + c * y + tx;
  oy = b * x + d * y + ty;
}

Affine Affine::inverse() const {
  double det = a * d - b * c;
  // A flattened transform has no inverse. The zero result sends every point to (0, 0), which could
  // lie inside a box, so the hit tests check the determinant first.
  if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

bool Rect::intersects(const Rect& o) const {
  if (empty() || o.empty()) return false;
  return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

Rect Rect::unite(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// ---- elements --------------------------------------------------------------------------------

DisplayObject::DisplayObject() : owner_(currentOwner()) { ++liveCounts()[owner_]; }

DisplayObject::~DisplayObject() {
  // A child may outlive its parent when something else holds a reference, so its back pointer must
  // be cleared.
  for (auto& c : children_) c->parent_ = nullptr;
  // An owner with no elements left leaves no entry (each module load is a new owner).
  auto it = liveCounts().find(owner_);
  if (it != liveCounts().end() && --it->second == 0) liveCounts().erase(it);
}

void DisplayObject::addChild(const DisplayRef& child) { addChildAt(child, children_.size()); }

void DisplayObject::addChildAt(const DisplayRef& child, std::size_t index) {
  // Ignores null, the element itself and its own ancestors; the last two would close a loop that
  // worldTransform would climb for ever.
  if (!child || child.get() == this || child->contains(this)) return;
  // The argument may refer to an entry of the list erased from below, so this copy keeps the
  // pointer and the element valid.
  DisplayRef keep = child;
  if (child->parent_) {
    if (child->parent_ == this) {
      int cur = childIndex(child.get());
      children_.erase(children_.begin() + cur);
      // index counts positions before the removal. Moving A to 2 in A, B, C erases A, lowers index
      // to 1 and gives B, A, C.
      if (index > static_cast<std::size_t>(cur)) --index;
    } else {
      child->parent_->removeChild(child.get());
    }
  }
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), keep);
  keep->parent_ = this;
  keep->onAddedTo(this);
}

void DisplayObject::removeChild(DisplayObject* child) {
  int i = childIndex(child);
  if (i < 0) return;
  // The list may hold the last reference, and parent_ still has to be cleared after the erase.
  DisplayRef keep = children_[static_cast<std::size_t>(i)];
  children_.erase(children_.begin() + i);
  keep->parent_ = nullptr;
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void DisplayObject::removeAllChildren() {
  while (!children_.empty()) removeChild(children_.front().get());
}

void DisplayObject::bringToFront(DisplayObject* child) {
  int i = childIndex(child);
  if (i < 0) return;
  DisplayRef keep = children_[static_cast<std::size_t>(i)];
  children_.erase(children_.begin() + i);
  children_.push_back(keep);
}

int DisplayObject::childIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

bool DisplayObject::contains(const DisplayObject* other) const {
  for (const DisplayObject* p = other; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

DisplayObject* DisplayObject::child(const std::string& childName) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->name == childName) return it->get();
  return nullptr;
}

// Finishes an upper child's whole subtree before looking at the sibling below it, so a deep match
// there wins over a lower direct child, unlike in child().
DisplayObject* DisplayObject::find(const std::string& n) {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if ((*it)->name == n) return it->get();
    if (DisplayObject* f = (*it)->find(n)) return f;
  }
  return nullptr;
}

DisplayObject* DisplayObject::path(const std::string& dotted) const {
  std::size_t start = 0;
  const DisplayObject* cur = this;
  bool first = true;
  while (cur) {
    std::size_t dot = dotted.find('.', start);
    std::string part = dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    DisplayObject* next = cur->child(part);
    // Only the first name may lie deeper: in "a.b", a is sought among the children, then among all
    // descendants, but b must be a direct child of the a found.
    if (!next && first) next = const_cast<DisplayObject*>(cur)->find(part);
    first = false;
    if (!next) return nullptr;
    if (dot == std::string::npos) return next;
    cur = next;
    start = dot + 1;
  }
  return nullptr;
}

Clip* DisplayObject::clip(const std::string& dotted) const {
  DisplayObject* d = path(dotted);
  return d ? d->asClip() : nullptr;
}

DisplayObject& DisplayObject::need(const std::string& dotted) const {
  DisplayObject* d = path(dotted);
  if (!d) throw std::runtime_error("no element '" + dotted + "' in '" + (name.empty() ? "(unnamed)" : name) + "'");
  return *d;
}

Clip& DisplayObject::needClip(const std::string& dotted) const {
  Clip* c = need(dotted).asClip();
  if (!c) throw std::runtime_error("element '" + dotted + "' is not a clip");
  return *c;
}

// Scales, then rotates, then moves. With rotation 90 and scale 1, the local point (10, 0) lands at
// about (x, y + 10).
Affine DisplayObject::localTransform() const {
  double r = rotation * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

namespace {
void accumulateBounds(const DisplayObject& d, const Affine& m, Rect& out, bool& any) {
  if (auto b = d.ownBounds()) {
    // A rotated box is no longer upright, so all four corners are mapped and the upright box
    // around them is taken.
    double xs[4], ys[4];
    m.apply(b->x, b->y, xs[0], ys[0]);
    m.apply(b->x + b->w, b->y, xs[1], ys[1]);
    m.apply(b->x, b->y + b->h, xs[2], ys[2]);
    m.apply(b->x + b->w, b->y + b->h, xs[3], ys[3]);
    double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    Rect r{x0, y0, x1 - x0, y1 - y0};
    out = any ? out.unite(r) : r;
    any = true;
  }
  for (auto& c : d.children()) {
    // A hidden child drops out with its subtree. The starting element is not tested, so a hidden
    // element can still have bounds.
    if (!c->visible) continue;
    accumulateBounds(*c, m * c->localTransform(), out, any);
  }
}
}  // namespace

std::optional<Rect> DisplayObject::stageBounds() const {
  Rect r;
  bool any = false;
  accumulateBounds(*this, worldTransform(), r, any);
  if (!any) return std::nullopt;
  return r;
}

bool DisplayObject::overlaps(const DisplayObject& other) const {
  auto a = stageBounds(), b = other.stageBounds();
  return a && b && a->intersects(*b);
}

bool DisplayObject::shownOnStage() const {
  const DisplayObject* p = this;
  while (true) {
    if (!p->visible) return false;
    if (!p->parent_) break;
    p = p->parent_;
  }
  // A detached tree can be visible all the way up, so the topmost element must also be the stage's
  // root.
  return p == stage().rootRef().get();
}

void DisplayObject::on(PointerKind kind, const std::string& key, PointerHandler handler) {
  auto& list = handlers_[kind];
  // The first registration wins: even a different function under the same key is dropped until
  // off() removes the old one.
  for (auto& h : list)
    if (h.key == key) return;  // registering the same handler again changes nothing
  list.push_back({key, currentOwner(), std::move(handler)});
}

void DisplayObject::off(PointerKind kind, const std::string& key) {
  auto it = handlers_.find(kind);
  if (it == handlers_.end()) return;
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.key == key; }), list.end());
}

bool DisplayObject::hasHandler(PointerKind kind, const std::string& key) const {
  auto it = handlers_.find(kind);
  if (it == handlers_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const Handler& h) { return h.key == key; });
}

void DisplayObject::dispatch(PointerEvent& event) {
  auto it = handlers_.find(event.kind);
  if (it == handlers_.end() || it->second.empty()) return;
  // Handlers may add or remove others, so the loop walks a copy of the keys and looks each up
  // again. A new key waits for the next event.
  std::vector<std::string> keys;
  for (auto& h : it->second) keys.push_back(h.key);
  for (auto& key : keys) {
    auto found = handlers_.find(event.kind);
    if (found == handlers_.end()) return;
    auto h = std::find_if(found->second.begin(), found->second.end(), [&](const Handler& x) { return x.key == key; });
    if (h == found->second.end()) continue;  // removed by an earlier handler
    // Copied because a handler that removes itself by key destroys the stored function while it is
    // running.
    PointerHandler fn = h->fn;
    event.currentTarget = this;
    runGuarded(h->owner, "pointer handler", [&] { fn(event); });
  }
}

void DisplayObject::removeOwnerHandlers(OwnerId owner) {
  for (auto& [kind, list] : handlers_)
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.owner == owner; }),
               list.end());
  for (auto& c : children_) c->removeOwnerHandlers(owner);
}

// ---- graphics and text -----------------------------------------------------------------------

std::optional<Rect> Graphic::ownBounds() const {
  const SymbolInfo* s = symbols().info(symbol);
  if (!s) return std::nullopt;
  return s->viewBox;
}

bool Graphic::hitsAt(double sx, double sy) const {
  double lx, ly;
  Affine w = worldTransform();
  if (std::fabs(w.a * w.d - w.b * w.c) < 1e-12) return false;  // scaled to nothing: draws nothing
  // Takes the stage point back into the symbol's own units, so rotation and scale need no special
  // care below.
  w.inverse().apply(sx, sy, lx, ly);
  const SymbolInfo* s = symbols().info(symbol);
  if (!s || !s->viewBox.contains(lx, ly)) return false;
  return symbols().opaqueAt(symbol, lx, ly);
}

// The whole box takes the hit, gaps between letters included.
bool TextField::hitsAt(double sx, double sy) const {
  double lx, ly;
  Affine w = worldTransform();
  if (std::fabs(w.a * w.d - w.b * w.c) < 1e-12) return false;
  w.inverse().apply(sx, sy, lx, ly);
  return Rect{0, 0, width, height}.contains(lx, ly);
}

int familyNumber(const std::string& n, const std::string& prefix) {
  if (n.size() <= prefix.size() || n.compare(0, prefix.size(), prefix) != 0) return 0;
  int v = 0;
  for (std::size_t i = prefix.size(); i < n.size(); ++i) {
    if (n[i] < '0' || n[i] > '9') return 0;
    v = v * 10 + (n[i] - '0');
    // Checked after each digit, so v cannot overflow; 1000000 itself is still accepted.
    if (v > 1000000) return 0;
  }
  // Refuses a leading zero, so an accepted name is what numbered() would build: "foodClip12" gives
  // 12, "foodClip03" gives 0.
  if (n[prefix.size()] == '0') return 0;
  return v;
}

void collectClips(DisplayObject* root, std::vector<std::weak_ptr<DisplayObject>>& out) {
  // Weak references let the caller notice clips destroyed after the list was made.
  if (root->asClip()) out.push_back(root->weak());
  for (auto& c : root->children()) collectClips(c.get(), out);
}

// ---- clips -----------------------------------------------------------------------------------

namespace {
const std::string kNoClass = "";
}

Clip::Clip() = default;

Clip::Clip(const ClipClass* cls) : class_(cls) {
  if (!class_) return;
  slots_.resize(class_->layers.size());
  playing_ = class_->autoplay && class_->frames > 1;
  // The constructor lays out frame 1, but its actions wait, as no shared pointer owns the clip
  // yet. Moving to another frame before they run cancels them.
  pendingFirst_ = true;
  layoutFrame();
}

Clip::~Clip() = default;

const std::string& Clip::className() const { return class_ ? class_->name : kNoClass; }

int Clip::totalFrames() const { return class_ ? class_->frames : 1; }

std::string Clip::currentLabel() const {
  if (!class_) return "";
  int best = 0;
  std::string label;
  // Picks the greatest labelled frame not past the current one: with labels on 1 and 10, frame 7
  // gives the label on 1.
  for (auto& [n, f] : class_->labels) {
    if (f <= frame_ && f > best) {
      best = f;
      label = n;
    }
  }
  return label;
}

std::string Clip::frameLabel() const {
  if (!class_) return "";
  for (auto& [n, f] : class_->labels)
    if (f == frame_) return n;
  return "";
}

int Clip::frameOf(const std::string& label) const {
  if (!class_) throw LoadError("clip '" + name + "' has no label '" + label + "'");
  return class_->frameOf(label);
}

bool Clip::hasLabel(const std::string& label) const { return class_ && class_->hasLabel(label); }

void Clip::stopAt(int frame) { goTo(frame, false); }
void Clip::stopAt(const std::string& label) { goTo(frameOf(label), false); }
namespace {
// Counts frame ticks; 0 until the first, so a start outside any tick never matches one.
std::uint64_t g_frameTick = 0;
bool g_inFrameTick = false;
}  // namespace

void Clip::beginFrameTick() {
  ++g_frameTick;
  g_inFrameTick = true;
}

void Clip::endFrameTick() { g_inFrameTick = false; }

void Clip::play() {
  // Marks only a resting clip, so play() on one already playing does not cost it this tick's
  // advance.
  if (!playing_ && g_inFrameTick) playedInTick_ = g_frameTick;
  playing_ = true;
}
void Clip::playFrom(int frame) {
  // Marked even if already playing, so tick() cannot skip the requested frame in the same pass:
  // playFrom(3) during tick 5 leaves 3 shown, and tick 6 moves on.
  if (g_inFrameTick) playedInTick_ = g_frameTick;
  goTo(frame, true);
}
void Clip::playFrom(const std::string& label) { playFrom(frameOf(label)); }
void Clip::stepForward() { goTo(std::min(frame_ + 1, totalFrames()), false); }
void Clip::stepBack() { goTo(std::max(frame_ - 1, 1), false); }

void Clip::onFrame(int frame, std::function<void()> action) {
  if (frame < 1 || frame > totalFrames())
    throw LoadError((class_ ? class_->describe() : std::string("clip ") + name) + ": no frame " +
                    std::to_string(frame));
  actions_[frame].emplace_back(currentOwner(), std::move(action));
}

void Clip::onFrame(const std::string& label, std::function<void()> action) { onFrame(frameOf(label), std::move(action)); }

void Clip::goTo(int frame, bool play) {
  if (frame < 1 || frame > totalFrames()) {
    eventLog().error("clip '" + name + "'" + (class_ ? " (" + class_->name + ")" : std::string()) + ": no frame " +
                     std::to_string(frame) + " of " + std::to_string(totalFrames()));
    frame = std::clamp(frame, 1, totalFrames());
  }
  if (frame == frame_) {
    // pendingFirst_ is left alone, so stopAt(1) on a new clip does not lose its waiting
    // first-frame actions.
    playing_ = play && totalFrames() > 1;
    return;
  }
  frame_ = frame;
  playing_ = play;
  pendingFirst_ = false;
  ++gotoCount_;
  // Comes before the actions, so they can find the children belonging to the new frame.
  layoutFrame();
  // The class's stops apply before the actions, so an action on a stop frame can still call play()
  // and keep the clip going.
  if (class_ && std::find(class_->stops.begin(), class_->stops.end(), frame) != class_->stops.end()) playing_ = false;
  auto self = weak_from_this().lock();  // an action may remove this clip from the tree
  runActions(frame);
  // Comes last, so the clip's own actions run before the first-frame actions of children that
  // arrived with this frame.
  runPendingChildren();
}

void Clip::runActions(int frame) {
  // A count, not the frame number: an action on frame 3 that goes to 5 and back has already run
  // frame 3 anew, so the rest of this run must end.
  std::uint64_t gen = gotoCount_;
  if (!classes().runClassActions(*this, frame)) return;
  if (gen != gotoCount_) return;
  auto it = actions_.find(frame);
  if (it == actions_.end()) return;
  auto list = it->second;  // an action may attach more to this frame
  for (auto& [owner, fn] : list) {
    runGuarded(owner, "frame action", fn);
    if (gen != gotoCount_) return;
  }
}

void Clip::runPendingFirstFrame() {
  if (!pendingFirst_) return;
  // Cleared first, so a nested call cannot run the first frame twice.
  pendingFirst_ = false;
  auto self = weak_from_this().lock();
  if (frame_ == 1) runActions(1);
  runPendingChildren();
}

void Clip::runPendingChildren() {
  // Actions may remove or destroy children, so the loop walks weak copies and skips those gone or
  // moved to another parent.
  std::vector<std::weak_ptr<DisplayObject>> kids;
  for (auto& c : children()) kids.push_back(c);
  for (auto& w : kids) {
    auto c = w.lock();
    if (!c || c->parent() != this) continue;
    if (Clip* cl = c->asClip(); cl && cl->pendingFirst_) cl->runPendingFirstFrame();
  }
}

void Clip::tick() {
  if (!playing_ || (g_inFrameTick && playedInTick_ == g_frameTick)) return;
  int total = totalFrames();
  // play() can mark a one-frame clip as playing; it has nowhere to go, so it is put to rest.
  if (total <= 1) {
    playing_ = false;
    return;
  }
  int next = frame_ + 1 > total ? 1 : frame_ + 1;
  goTo(next, true);
}

namespace {
void applyValues(DisplayObject& d, const Layer& l, int f) {
  double x, y, sx, sy, rot, a;
  l.valuesAt(f, x, y, sx, sy, rot, a);
  d.x = x;
  d.y = y;
  d.scaleX = sx;
  d.scaleY = sy;
  d.rotation = rot;
  d.alpha = a;
}
}  // namespace

namespace {
// The tick values of the children beginBetweenTicks moved, to put back.
struct ShownBetween {
  std::weak_ptr<DisplayObject> child;
  double x, y, scaleX, scaleY, rotation, alpha;
};
std::vector<ShownBetween> g_shownBetween;
}  // namespace

void Clip::beginBetweenTicks(DisplayObject& root, double fraction) {
  // Puts back whatever is still moved, so a second begin starts from tick values, not in-between
  // ones.
  endBetweenTicks();
  if (fraction <= 0 || fraction >= 1) return;
  std::function<void(DisplayObject&)> visit = [&](DisplayObject& d) {
    if (!d.visible) return;
    if (Clip* c = d.asClip()) c->showKeysBetween(fraction);
    for (const DisplayRef& child : d.children()) visit(*child);
  };
  visit(root);
}

void Clip::endBetweenTicks() {
  for (auto it = g_shownBetween.rbegin(); it != g_shownBetween.rend(); ++it)
    if (auto d = it->child.lock()) {
      d->x = it->x, d->y = it->y, d->scaleX = it->scaleX, d->scaleY = it->scaleY;
      d->rotation = it->rotation, d->alpha = it->alpha;
    }
  g_shownBetween.clear();
}

void Clip::showKeysBetween(double fraction) {
  // Only a clip whose next tick shows its next frame (not one that wraps to frame 1 or rests).
  if (!class_ || !playing_ || frame_ >= class_->frames) return;
  for (std::size_t li = 0; li < class_->layers.size(); ++li) {
    const Layer& L = class_->layers[li];
    // Without keys nothing moves, and a layer ending on this frame has no next position to head
    // for.
    if (L.keys.empty() || frame_ + 1 > L.last) continue;
    auto inst = slots_[li].instance.lock();
    if (!inst || inst->parent_ != this) continue;
    double x, y, sx, sy, rot, a;
    // Repeats the calculation layoutFrame used for this frame, so the exact comparison below finds
    // values changed by code.
    L.valuesAt(frame_, x, y, sx, sy, rot, a);
    DisplayObject& d = *inst;
    if (d.x != x || d.y != y || d.scaleX != sx || d.scaleY != sy || d.rotation != rot || d.alpha != a)
      continue;  // moved by code since the tick
    g_shownBetween.push_back({inst, x, y, sx, sy, rot, a});
    // Frame 4 with fraction 0.25 asks for the values at 4.25.
    L.valuesAt(frame_ + fraction, d.x, d.y, d.scaleX, d.scaleY, d.rotation, d.alpha);
  }
}

// Each layer drops its child outside the layer's span, updates the child it has, or makes one. A
// child normally stays the same object throughout its span, so state set on it survives frame
// changes.
void Clip::layoutFrame() {
  if (!class_) return;
  for (std::size_t li = 0; li < class_->layers.size(); ++li) {
    const Layer& L = class_->layers[li];
    Slot& slot = slots_[li];
    auto inst = slot.instance.lock();
    bool inSpan = frame_ >= L.first && frame_ <= L.last;
    if (!inSpan) {
      if (inst && inst->parent_ == this) removeChild(inst.get());
      slot.instance.reset();
      continue;
    }
    if (inst && inst->parent_ == this) {
      // Keyed values overwrite what code has set; without keys a position set by code holds.
      if (!L.keys.empty()) applyValues(*inst, L, frame_);
      continue;
    }
    // Also reached when code took the child away within its span, so the next layout makes a new
    // one.
    DisplayRef made;
    switch (L.kind) {
      case Layer::Kind::Graphic:
        made = create<Graphic>(L.symbol);
        break;
      case Layer::Kind::Text: {
        auto t = create<TextField>();
        t->text = L.text;
        t->font = L.font;
        t->size = L.size;
        t->width = L.width;
        t->height = L.height;
        t->colour = L.colour;
        t->align = L.align;
        made = t;
        break;
      }
      case Layer::Kind::Clip: {
        made = classes().instantiate(L.className);
        break;
      }
    }
    made->name = L.name;
    made->visible = L.visible;
    applyValues(*made, L, frame_);
    made->timelineParent_ = this;
    made->timelineLayer_ = static_cast<int>(li);
    // Depth: below the first timeline child of a higher layer, else above the last of a lower one.
    std::size_t pos = 0;
    // Children added by code are passed over. Placing layer 1 among layer 0, a code child and
    // layer 2 sets pos to 1, then to 2, directly below layer 2.
    for (std::size_t k = 0; k < children().size(); ++k) {
      auto& c = children()[k];
      if (c->timelineParent_ != this) continue;
      if (c->timelineLayer_ > static_cast<int>(li)) {
        pos = k;
        break;
      }
      pos = k + 1;
    }
    addChildAt(made, pos);
    // The slot's reference is weak, so the tree owns the child. Its first-frame actions, if any,
    // wait for runPendingChildren.
    slot.instance = made;
  }
}

}  // namespace platform
