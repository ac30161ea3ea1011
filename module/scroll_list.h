#pragma once
// A scrolling list with two arrows: the forward arrow shows the list's second half, the back
// arrow the first half again. A scroll starts only from the exact resting y of the half it leaves,
// so a tap while the list moves (or on the direction already shown) changes nothing; the arrow
// that leads nowhere is made unusable.
//
// How an arrow is made usable differs by recipe: recipe 1 tints it locked and takes its pointer
// (ArrowStyle::Tint); recipes 2 and 3 stop it on frame 1 (usable) or 2 (unusable), with the hand
// cursor and the hover grow (ArrowStyle::Frames).
#include <string>

#include "platform/display.h"

namespace module {

class Page;
using platform::Clip;
using platform::DisplayObject;

class ScrollList {
 public:
  enum class ArrowStyle { Tint, Frames };
  struct Halves {
    double first = 0;   // the list's y with its first half in view
    double second = 0;  // with its second half in view
  };

  // Paths in the page's content of the list and of its forward and back arrows.
  ScrollList(Page& page, std::string listPath, std::string forwardPath, std::string backPath,
             ArrowStyle style = ArrowStyle::Tint);

  // The list stands on its first half now (ending a scroll in progress); back unusable.
  void showFirstHalf(const Halves& y) const;
  // Forward / back: scrolls (tween of y over `seconds`, strong ease-out) when the list stands
  // exactly on the half it leaves; true when it scrolled.
  bool forward(const Halves& y, double seconds = 1) const;
  bool back(const Halves& y, double seconds = 1) const;
  // The arrows' usability (also for a page's own frame actions).
  void setUsable(DisplayObject& arrow, bool usable) const;

  Clip& list() const;
  DisplayObject& forwardArrow() const;
  DisplayObject& backArrow() const;

 private:
  Page& page_;
  std::string list_, forward_, back_;
  ArrowStyle style_;
};

}  // namespace module
