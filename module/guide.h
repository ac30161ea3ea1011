#pragma once
// The one executor of a page's picks, drops, misses and swipes. A page writes what its player can
// pick up (pick rows), what each carried code does when let go (drop rows, with the miss rule) and
// what a finished swipe of a swipe tool does (swipe rows), and calls press() from its pointer-down
// handler, move() from its pointer-move handler and release() from its pointer-up handler. The
// guide arrow, where a page has one, has frames that each point at one thing and hold that step's
// tap area.
//
//   Guide guide{*this, "arrMc"};
//   guide.picks({{"hitMc3", 4, 54, {{"thingsMc.itemMz2", 3}}, 3}})
//        .drops({{54, "arrMc.hitMc2", {{"thingsMc.itemMz2", 3}}, [this] { stir(); }}});
//   guide.offer("hitMc3");                       // guide frame 4, hitMc3 gets the hand cursor
//   void down(PointerEvent& e) { guide.pick(e.target); }
//   void up(PointerEvent&) { guide.drop(); }
//
// A pick acts for the first row, in the table's order, whose element is the target: an item row
// names the element by its path in the content (`item`) and may ask for the target's look (`look`)
// and a condition (`when`, the page's phase); a tap-area row names a child of the guide, which
// must have the hand cursor (where several rows share a tap area's name, the row offered on the
// guide's current frame). The target must have the hand cursor. Then: the pick cue, (for a
// carried code) the system pointer hidden and the drag proxy on the code, the row's looks, the
// guide's frame while carried, the row's effects. A row with code 0 is a tap: the cue, the guide's
// frame, the effects; the pointer stays.
//
// A drop acts for the carried code's row. Over its zone (dragMc.hitMc overlapping the element at
// the zone's path, looked up when the drop comes): the drop cue, the proxy back to 1 and the system
// pointer shown, the guide on its frame after the drop, the looks, the effects, the guide's
// good-drop hook, and the row's next step after its delay (page-guarded). Elsewhere, by the row's
// miss: RestoresOffer (proxy 1, pointer shown, the miss looks and effects, then the pick row of
// the code offered again on its offer frame), Drops (the same without the offer) or StaysCarried
// (nothing at all: the code stays on the pointer). A drop row applies only while its `when` holds;
// a row without a zone leaves the drop to its effects (the cups a full scoop fills).
//
// A swipe (Swipe): a tool code carried with the system pointer shown, and a path clip whose frame
// shows which swipe is asked for and whose marks must be passed over in order during one press.
// A press with the tool arms it (after the press's pick, or before it with armsBeforePick), each
// move over the next mark passes it, and the last mark finishes the swipe: the swipe's cues, the
// proxy back to 1, the path back to its frame 1, then the effects of the path's frame and the
// swipe's hook (a praise counter). Letting go starts the swipe over; the tool stays carried.
//
// Paths (looks, zones, items, swipe paths) are inside the page's content; tap areas are children
// of the guide.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"

namespace module {

class Page;
using platform::Clip;
using platform::DisplayObject;

// An element's look: the element at a path in the page's content stops at a frame or a label.
struct Look {
  std::string path;
  int frame = 0;
  std::string label;
  Look(std::string path, int frame) : path(std::move(path)), frame(frame) {}
  Look(std::string path, std::string label) : path(std::move(path)), label(std::move(label)) {}
  Look(std::string path, const char* label) : path(std::move(path)), label(label) {}
  void apply(const Page& page) const;
};

constexpr int kGuideUnchanged = 0;

struct PickRow {
  std::string tapArea;          // the guide's child (and the target's name)
  int offerFrame = 0;           // the guide frame that offers it
  int code = 0;                 // the carried code; 0 = a tap
  std::vector<Look> looks;      // set on pick
  int guideFrame = kGuideUnchanged;  // the guide's frame once picked (while carried)
  std::function<void()> effects;
  bool pointerShown = false;    // a swipe tool keeps the system pointer shown
  std::function<void()> beforeCue;  // runs before the pick cue (a stop of the effect channel)
  std::string item;             // an item row: the element at this path is the target (no tap area)
  int look = 0;                 // the target's frame the pick needs (0: any)
  std::function<bool()> when;   // the row applies only while this holds (none: always)
};

enum class Miss {
  RestoresOffer,  // proxy 1, pointer shown, miss looks and effects, the pick offered again
  Drops,          // proxy 1, pointer shown, miss looks and effects
  StaysCarried,   // nothing: the code stays carried, the pointer hidden
};

struct DropRow {
  int code = 0;
  std::string zone;             // what dragMc.hitMc must overlap (path in the content)
  std::vector<Look> looks;      // on a good drop
  std::function<void()> effects;  // on a good drop, after the looks
  double nextDelay = 0;         // the next step's delay (ms) after a good drop
  std::function<void()> next;   // the next step (page-guarded); none = the animation started brings it
  Miss miss = Miss::RestoresOffer;
  std::vector<Look> missLooks;
  std::function<void()> missEffects;
  int guideFrame = 1;           // the guide's frame after a good drop (kGuideUnchanged = leave it)
  std::function<bool()> when;   // the row applies only while this holds (none: always)
};

// What a finished swipe does on one frame of the swipe path.
struct SwipeRow {
  int frame = 0;
  std::function<void()> effects;
};

// A swipe: its tools, its path and marks, and its rows.
struct Swipe {
  std::vector<int> tools;            // the carried codes that swipe this path
  std::string path;                  // the path clip; its frame says which swipe (1: none)
  std::vector<std::string> marks;    // the path's children, passed over in this order
  std::vector<std::string> cues;     // on a finished swipe, before the proxy's rest
  bool armsBeforePick = false;       // the press that picks the tool does not arm it yet
  std::function<void()> onSwipe;     // after every finished swipe's row (a praise counter)
  std::vector<SwipeRow> rows;
};

// One row of a hand-off table: a pick and the drop of what it picked, as the checkout's payment
// steps are written.
struct HandOff {
  int offerFrame = 0;
  std::string tapArea;
  int code = 0;
  std::vector<Look> pickLooks;
  std::function<void()> onPick;
  int carriedFrame = kGuideUnchanged;  // the guide's frame while carried
  std::string target;                  // path of the drop zone in the content
  std::vector<Look> dropLooks;
  std::function<void()> onDrop;
  Miss miss = Miss::RestoresOffer;
  std::vector<Look> missLooks;
  std::function<void()> onMiss;
};

class Guide {
 public:
  struct Options {
    std::string pickCue = "clicksound";  // "btns" in recipes 2 and 3
    std::string dropCue = "rollsound";   // "btn"
    std::function<void()> onGoodDrop;    // after every good drop (a praise counter)
    bool pickTakesCursor = false;        // a pick takes the tap area's hand cursor away
    // The drop cue comes before the drag proxy's rest, not after it (where the rest cuts no effect).
    bool dropCueBeforeRest = false;
  };

  Guide(Page& page, std::string guidePath) : Guide(page, std::move(guidePath), Options{}) {}
  Guide(Page& page, std::string guidePath, Options options);

  Guide& picks(std::vector<PickRow> rows);
  Guide& drops(std::vector<DropRow> rows);
  Guide& handOffs(std::vector<HandOff> rows);
  Guide& swipe(Swipe s);

  // The guide clip (nullptr while the page is not shown or it is absent).
  Clip* guide() const;
  // The guide stops at a frame (1: no guide).
  void show(int frame) const;
  // The tap area's row offers it: the guide on its offer frame, the tap area's hand cursor on.
  // With a frame: that frame instead of the row's.
  void offer(const std::string& tapArea) const;
  void offer(const std::string& tapArea, int frame) const;

  // The pick executor: true when a pick row acted on the target.
  bool pick(const DisplayObject* target) const;
  // The drop executor: true when the carried code has a drop row (whatever the row then did).
  bool drop() const;

  // The pointer handlers' parts: a press (swipe arming around the pick; true when a pick row
  // acted), a move (true while a swipe tool is carried) and a release (a swipe tool's swipe starts
  // over; anything else is dropped: true when a row acted).
  bool press(const DisplayObject* target);
  bool move();
  bool release();
  // How many marks of the carried tool's swipe have been passed (0 when none is carried or armed),
  // and whether a press has armed it.
  int swipeProgress() const;
  bool swipeArmed() const;
  // Every swipe starts over (a page's entry).
  void resetSwipes();

  const PickRow* pickRowOf(const std::string& tapArea) const;
  const PickRow* pickRowFor(int code) const;
  const DropRow* dropRowFor(int code) const;

 private:
  void runPick(const PickRow& row) const;
  struct SwipeState {
    Swipe swipe;
    bool armed = false;
    std::size_t passed = 0;
  };
  SwipeState* swipeOf(int code);
  void arm(bool beforePick);
  void finish(SwipeState& s);
  Page& page_;
  std::string path_;
  Options options_;
  std::vector<PickRow> picks_;
  std::vector<DropRow> drops_;
  std::vector<SwipeState> swipes_;
};

}  // namespace module
