#pragma once
// Frame scripts: what a page attaches to the frames of its clips, written as lists.
//
//   script(bowl).cues("mixsound", {22, 26, 31})   // a sound cue on each of these frames
//               .at(134, [this] { praise(4); })   // an action on a frame (guarded)
//               .end(60, [this] { stepone5(); }); // the run's last frame: stop, then the step
//
//   script(ctrl).conduct("effectsound", {        // a conductor table
//       {4, "foodMc_1", zoomIn(1), true},        // frame, path, move (motion.h), arrival cue
//       {10, "foodMc_2", zoomIn(1)},
//   }).end(40, [this] { stepone10(); });
//
// Everything attached to a clip's frame during a visit runs there in the order it was attached,
// whichever script object attached it (a later visit starts afresh; a clip's own onFrame on the
// same frame adds its action after the list, as every frame action composes). Steps and actions run only during the visit of the page
// that attached them. Conductor targets are looked
// up by path (under the conductor's parent) when their frame comes: a target that is gone by then
// is skipped.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/motion.h"
#include "platform/display.h"

namespace module {

class Page;
using platform::Clip;
using platform::DisplayObject;

// One row of a conductor table: on its frame, the item at the path (under the conductor's parent)
// makes its move, with or without the conductor's arrival cue.
struct ConductorRow {
  int frame = 1;
  std::string path;
  Move move;
  bool cue = false;
};

// One row of a timed chain: a step that runs `delay` ms after the one before it.
struct ChainRow {
  double delay = 0;
  std::function<void()> step;
};

class ClipScript {
 public:
  ClipScript(Page& page, Clip& clip);

  // The module's cue on each of the frames (during the page's visit).
  ClipScript& cues(const std::string& cueName, std::vector<int> frames);
  // An action on a frame, run only during the page's visit.
  ClipScript& at(int frame, std::function<void()> fn);
  ClipScript& at(const std::string& label, std::function<void()> fn);
  // A run's end: the clip stops on the frame, then the (guarded) step runs.
  ClipScript& end(int frame, std::function<void()> step);
  ClipScript& end(const std::string& label, std::function<void()> step);
  // Conductor rows: items brought in and out by path, with or without the arrival cue.
  ClipScript& conduct(const std::string& arrivalCue, std::vector<ConductorRow> rows);

 private:
  void attach(int frame, std::function<void()> fn);
  Page& page_;
  std::weak_ptr<DisplayObject> clip_;
};

}  // namespace module
