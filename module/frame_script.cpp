/*
 * Turns the lists a page writes into callbacks queued on a clip's frames. The public methods all
 * go through attach(), which appends to the list the page keeps for that clip and frame, so
 * several calls can share one frame. The clip is held weakly: once it has gone, attaching does
 * nothing.
 */
#include "module/frame_script.h"

#include "module/page.h"

namespace module {

ClipScript::ClipScript(Page& page, Clip& clip) : page_(page), clip_(clip.weak()) {}

void ClipScript::attach(int frame, std::function<void()> fn) {
  auto c = clip_.lock();
  if (!c) return;
  page_.frameActions(static_cast<Clip&>(*c), frame).push_back(std::move(fn));
}

ClipScript& ClipScript::cues(const std::string& cueName, std::vector<int> frames) {
  RecipeModule* m = &page_.module();
  for (int f : frames) attach(f, page_.guarded([m, cueName] { m->cue(cueName); }));
  return *this;
}

ClipScript& ClipScript::at(int frame, std::function<void()> fn) {
  attach(frame, page_.guarded(std::move(fn)));
  return *this;
}

// The label becomes a frame number now, at attach time; the overload taking a number does the
// guarding, so the action is wrapped once.
ClipScript& ClipScript::at(const std::string& label, std::function<void()> fn) {
  auto c = clip_.lock();
  return c ? at(static_cast<Clip&>(*c).frameOf(label), std::move(fn)) : *this;
}

ClipScript& ClipScript::end(int frame, std::function<void()> step) {
  std::weak_ptr<DisplayObject> weak = clip_;
  auto guardedStep = page_.guarded(std::move(step));
  // The stop stays outside the guarded step, so the clip halts here even when the guard holds the
  // step back.
  attach(frame, [weak, guardedStep] {
    if (auto c = weak.lock()) static_cast<Clip&>(*c).stop();
    guardedStep();
  });
  return *this;
}

ClipScript& ClipScript::end(const std::string& label, std::function<void()> step) {
  auto c = clip_.lock();
  return c ? end(static_cast<Clip&>(*c).frameOf(label), std::move(step)) : *this;
}

ClipScript& ClipScript::conduct(const std::string& arrivalCue, std::vector<ConductorRow> rows) {
  RecipeModule* m = &page_.module();
  Page* page = &page_;
  std::weak_ptr<DisplayObject> weak = clip_;
  for (auto& row : rows) {
    // Each callback copies its row, since the rows vector is gone when the frame plays. A missing
    // target skips the arrival cue as well as the move.
    attach(row.frame, page_.guarded([m, page, weak, row, arrivalCue] {
      auto c = weak.lock();
      DisplayObject* parent = c ? c->parent() : nullptr;
      DisplayObject* target = parent ? parent->path(row.path) : nullptr;
      if (!target) return;  // the item has gone from the table
      page->play(row.move, *target);
      if (row.cue) m->cue(arrivalCue);
    }));
  }
  return *this;
}

}  // namespace module
