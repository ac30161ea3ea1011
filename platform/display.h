#pragma once
// The display tree: elements with a transform, alpha, visibility, filters and pointer flags;
// graphics (SVG symbols), text fields and timeline clips.
//
// Elements are shared objects. Always create them with create<T>(...): the shared state is made
// inside the engine library, so a recipe module's elements never leave code behind in the
// module after it has been unloaded.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "owner.h"

namespace platform {

class DisplayObject;
class Clip;
class ClipClass;
using DisplayRef = std::shared_ptr<DisplayObject>;
using ClipRef = std::shared_ptr<Clip>;
using WeakDisplay = std::weak_ptr<DisplayObject>;

// 4 x 5 colour matrix over RGBA in 0..255, as rows: r' = m[0]r + m[1]g + m[2]b + m[3]a + m[4].
struct ColorMatrix {
  std::array<float, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  static ColorMatrix identity() { return {}; }
  // Adjustments on the scale -100..100 (hue in degrees), composed like a colour-adjust panel.
  static ColorMatrix brightness(double v);
  static ColorMatrix contrast(double v);
  static ColorMatrix saturation(double v);
  static ColorMatrix hue(double degrees);
  ColorMatrix then(const ColorMatrix& next) const;  // apply this, then next
  bool isIdentity() const;
  bool operator==(const ColorMatrix& o) const { return m == o.m; }
};

// 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Affine operator*(const Affine& local) const;  // this (parent) applied after local
  void apply(double x, double y, double& ox, double& oy) const;
  Affine inverse() const;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool intersects(const Rect& o) const;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  Rect unite(const Rect& o) const;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

enum class PointerKind { Down, Up, Move, Over, Out, Click };

struct PointerEvent {
  PointerKind kind;
  DisplayObject* target = nullptr;         // innermost pointer-enabled element (or the stage)
  DisplayObject* currentTarget = nullptr;  // the element whose handler runs
  double stageX = 0, stageY = 0;           // design units
};
using PointerHandler = std::function<void(PointerEvent&)>;

// Transition state kept on an element: its normal look, remembered at its first transition.
struct NormalLook {
  double x, y, scaleX, scaleY, alpha;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool handCursor = false;
  bool pointerEnabled = true;
  bool pointerChildren = true;
  std::vector<ColorMatrix> filters;
  double flash = 0;  // extra brightness 0..1 of the photo transition
  std::optional<NormalLook> normalLook;

  OwnerId owner() const { return owner_; }

  // Tree.
  DisplayObject* parent() const { return parent_; }
  const std::vector<DisplayRef>& children() const { return children_; }
  void addChild(const DisplayRef& child);                 // on top (moves it if it has a parent)
  void addChildAt(const DisplayRef& child, std::size_t index);
  void removeChild(DisplayObject* child);
  void removeFromParent();
  void removeAllChildren();                               // first to last
  void bringToFront(DisplayObject* child);                // make it the topmost child
  int childIndex(const DisplayObject* child) const;       // -1 if not a child
  bool contains(const DisplayObject* other) const;        // itself or a descendant
  DisplayObject* child(const std::string& childName) const;  // direct child by name
  DisplayObject* find(const std::string& descendantName);    // depth first, topmost first
  // Dotted path of names: "bgMc1.bgMc2.foodClip3" (each name among the children of the one before).
  DisplayObject* path(const std::string& dotted) const;
  Clip* clip(const std::string& dotted) const;  // path(), as a clip (nullptr if none or not a clip)
  // Like clip()/path() but throws std::runtime_error naming the path when absent.
  Clip& needClip(const std::string& dotted) const;
  DisplayObject& need(const std::string& dotted) const;

  // Geometry.
  Affine localTransform() const;
  Affine worldTransform() const;                      // to stage (design) units
  virtual std::optional<Rect> ownBounds() const { return std::nullopt; }  // local, drawn area
  std::optional<Rect> stageBounds() const;            // drawn bounds of the subtree on the stage
  bool overlaps(const DisplayObject& other) const;    // bounding boxes in stage units intersect
  bool shownOnStage() const;                          // it and all its ancestors are visible
  // True when this element's own drawing is opaque at the stage point.
  virtual bool hitsAt(double stageX, double stageY) const { return false; }

  // Pointer handlers keyed by name, so registering the same handler again changes nothing and
  // a handler can remove itself by name. Handlers hear events whose target lies inside.
  void on(PointerKind kind, const std::string& key, PointerHandler handler);
  void off(PointerKind kind, const std::string& key);
  bool hasHandler(PointerKind kind, const std::string& key) const;
  void dispatch(PointerEvent& event);  // runs this element's handlers for event.kind
  void removeOwnerHandlers(OwnerId owner);

  virtual Clip* asClip() { return nullptr; }
  std::weak_ptr<DisplayObject> weak() { return weak_from_this(); }

 protected:
  virtual void onAddedTo(DisplayObject* parent) {}

 private:
  struct Handler {
    std::string key;
    OwnerId owner;
    PointerHandler fn;
  };
  friend class Stage;
  friend class Clip;
  DisplayObject* parent_ = nullptr;
  const Clip* timelineParent_ = nullptr;  // the clip whose timeline laid this element out
  int timelineLayer_ = -1;
  std::vector<DisplayRef> children_;
  std::map<PointerKind, std::vector<Handler>> handlers_;
  OwnerId owner_;
};

// Creates a shared element whose shared state lives in the engine library.
DisplayRef adoptDisplay(DisplayObject* raw);
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
  return std::static_pointer_cast<T>(adoptDisplay(new T(std::forward<Args>(args)...)));
}

// A drawn SVG symbol, positioned by its registration point (the symbol's viewBox origin).
class Graphic : public DisplayObject {
 public:
  explicit Graphic(std::string symbolId) : symbol(std::move(symbolId)) {}
  std::string symbol;
  std::optional<Rect> ownBounds() const override;
  bool hitsAt(double stageX, double stageY) const override;
};

enum class TextAlign { Left, Center, Right };

// A text field: one or more lines in the bundled rounded font. Its box starts at (0, 0).
class TextField : public DisplayObject {
 public:
  std::string text;
  std::string font = "rounded";  // "rounded" or "rounded-bold"
  double size = 24;
  std::uint32_t colour = 0x3b2a20;  // 0xRRGGBB
  TextAlign align = TextAlign::Left;
  double width = 300, height = 40;  // the box; lines wrap at width
  std::optional<Rect> ownBounds() const override { return Rect{0, 0, width, height}; }
  bool hitsAt(double stageX, double stageY) const override;
};

// A timeline clip. Frames are 1-based. A frame action runs each time the clip shows its frame:
// inside the stopAt or playFrom that brings it there, before that call returns, and when a
// playing clip reaches it. Going to the frame already shown runs nothing.
class Clip : public DisplayObject {
 public:
  Clip();  // an empty one-frame clip (a display group)
  explicit Clip(const ClipClass* cls);
  ~Clip() override;

  Clip* asClip() override { return this; }
  const ClipClass* clipClass() const { return class_; }
  const std::string& className() const;

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  std::string currentLabel() const;   // label of the nearest labelled frame at or before
  std::string frameLabel() const;     // label of exactly this frame, or ""
  int frameOf(const std::string& label) const;  // throws std::runtime_error if unknown
  bool hasLabel(const std::string& label) const;
  bool playing() const { return playing_; }

  // A frame outside 1..totalFrames() is a fault of the caller: it is logged as an error and the
  // clip goes to the nearest frame it has.
  void stopAt(int frame);
  void stopAt(const std::string& label);
  void playFrom(int frame);
  void playFrom(const std::string& label);
  void stepForward();  // next frame and stop
  void stepBack();     // previous frame and stop
  void stop() { playing_ = false; }
  void play();

  // Instance frame action. A frame runs its class's actions first (in the order they were bound),
  // then the clip's own, in the order they were attached: a second action on a frame adds to the
  // first. An action that moves the clip to another frame ends that frame's run. Throws if the
  // frame or label is outside the timeline.
  void onFrame(int frame, std::function<void()> action);
  void onFrame(const std::string& label, std::function<void()> action);

  // Advances a playing clip by one frame (wrapping after the last); called on frame ticks. A clip
  // set playing during the current frame tick (by an action of a clip ticked before it) first
  // advances at the next tick, as it would had it come earlier in the tree.
  void tick();
  // Called by the engine around each frame tick's pass over the clips.
  static void beginFrameTick();
  static void endFrameTick();

  // Drawing between ticks (TweenedDrawing): each playing clip under root that will show its next
  // frame at the next tick draws its keyframed children at `fraction` (0..1) of the way from the
  // frame shown to the next, with the layers' easing; a child whose values code has changed since
  // is drawn as it is. endBetweenTicks() puts the tick's values back; nothing else may run between.
  static void beginBetweenTicks(DisplayObject& root, double fraction);
  static void endBetweenTicks();

  // Used by the engine: runs the first-frame action of a clip built by a timeline or by code,
  // once it sits in the tree (the timeline runs it on arrival; the frame tick runs it for clips
  // code created).
  void runPendingFirstFrame();
  bool firstFramePending() const { return pendingFirst_; }

 private:
  struct Slot {
    std::weak_ptr<DisplayObject> instance;
  };
  void goTo(int frame, bool play);
  void layoutFrame();
  void showKeysBetween(double fraction);
  void runActions(int frame);
  void runPendingChildren();

  const ClipClass* class_ = nullptr;
  int frame_ = 1;
  bool playing_ = false;
  bool pendingFirst_ = false;
  std::uint64_t gotoCount_ = 0;
  std::uint64_t playedInTick_ = 0;  // the frame tick during which it was last set playing
  std::vector<Slot> slots_;
  std::map<int, std::vector<std::pair<OwnerId, std::function<void()>>>> actions_;
};

// Numbered families: "foodClip" + 3 -> "foodClip3".
inline std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }
// If name is prefix followed by a whole number from 1, returns it; otherwise 0.
int familyNumber(const std::string& name, const std::string& prefix);

// Every clip in the stage tree, parents before children, for frame ticks.
void collectClips(DisplayObject* root, std::vector<std::weak_ptr<DisplayObject>>& out);

// Live element count per owner; an unloading module must have none left.
int liveElements(OwnerId owner);

}  // namespace platform
