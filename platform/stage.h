#pragma once
// The surface: the root of the display tree, 1024 x 600 design units, and the one pointer.
// Mouse and touch both arrive here as down, move and up at design coordinates.
#include <memory>

#include "display.h"

namespace platform {

class Stage {
 public:
  static constexpr double kWidth = 1024, kHeight = 600;

  Stage();
  Clip& root() { return *root_; }  // surface handlers are the root's handlers
  const ClipRef& rootRef() const { return root_; }

  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  // A release; `hoverStays` false (touch: nothing is under a lifted finger) ends the hover
  // there instead of looking for what is under the pointer now.
  void pointerUp(double x, double y, bool hoverStays = true);
  // Ends a press as a release outside every target (a touch the system took away, a finger that
  // left the view): the release off the surface, where nothing is hit and nothing that follows
  // the pointer overlaps anything laid out, then the end of the hover.
  void pointerCancel();
  // The pointer is over nothing any more: the element it was over gets its pointer-out.
  void pointerLeave();
  // Where pointerCancel releases, in design units: further off the surface than any element
  // that follows the pointer is large.
  static constexpr double kOffSurface = -4096;
  double pointerX() const { return px_; }
  double pointerY() const { return py_; }

  // The innermost pointer-enabled element drawn at the point (the root when nothing is).
  DisplayObject* targetAt(double x, double y);
  // The same, leaving out one subtree (the element that follows the pointer sits under it always).
  DisplayObject* targetAt(double x, double y, const DisplayObject* skip);

  // One element at a time follows the pointer, its origin on the pointer.
  void follow(const DisplayRef& element);
  void stopFollowing();
  DisplayObject* follower() const { return follower_.lock().get(); }

  void setSystemPointerVisible(bool shown);  // logs "pointer hidden|shown" on change
  bool systemPointerVisible() const { return pointerShown_; }  // as shown: always over a modal layer

  // A modal layer (the exit dialog's group) while it is set: presses, moves, releases and clicks
  // reach only elements inside it and bubble no further than it, so the surface's handlers (the
  // pages') hear none of them; the system pointer is shown whatever was asked, and the asked
  // state comes back when the layer is cleared.
  void setModal(const DisplayRef& layer);
  void clearModal();
  // Ends the press in progress, if any, as a release far outside the view, so that whatever it
  // carries is judged dropped on nothing; the pointer stays where it is.
  void cancelPress();
  bool handCursorWanted() const;  // the element under the pointer (or an ancestor) has handCursor

  void reset();  // a fresh empty surface (tests)

 private:
  void dispatchBubbling(PointerKind kind, DisplayObject* target, double x, double y);
  void updateOver(double x, double y);
  void placeFollower();
  ClipRef root_;
  void showPointerAsAsked();
  DisplayObject* activeModal() const;
  WeakDisplay follower_, over_, pressed_, modal_;
  double px_ = 0, py_ = 0;
  bool down_ = false;         // a press is in progress
  bool pointerAsked_ = true;  // what the game asked for
  bool pointerShown_ = true;  // what is shown
};

Stage& stage();

}  // namespace platform
