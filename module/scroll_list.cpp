#include "module/scroll_list.h"

#include "module/page.h"
#include "platform/transitions.h"

namespace module {

ScrollList::ScrollList(Page& page, std::string listPath, std::string forwardPath, std::string backPath,
                       ArrowStyle style)
    : page_(page), list_(std::move(listPath)), forward_(std::move(forwardPath)), back_(std::move(backPath)), style_(style) {}

Clip& ScrollList::list() const { return page_.el(list_); }
DisplayObject& ScrollList::forwardArrow() const { return page_.content().need(forward_); }
DisplayObject& ScrollList::backArrow() const { return page_.content().need(back_); }

void ScrollList::setUsable(DisplayObject& arrow, bool usable) const {
  RecipeModule& m = page_.module();
  if (style_ == ArrowStyle::Tint) {
    if (usable)
      m.unlock(arrow);
    else
      m.lock(arrow);
    return;
  }
  if (Clip* c = arrow.asClip()) c->stopAt(usable ? 1 : 2);
  if (usable)
    m.offer(arrow);
  else
    arrow.handCursor = false;
}

void ScrollList::showFirstHalf(const Halves& y) const {
  Clip& l = list();
  platform::tweenTo(l, "y", y.first, 0, platform::Ease::Linear);  // ends a scroll in progress
  l.y = y.first;
  setUsable(backArrow(), false);
  setUsable(forwardArrow(), true);
}

bool ScrollList::forward(const Halves& y, double seconds) const {
  Clip& l = list();
  if (l.y != y.first) return false;
  setUsable(backArrow(), true);
  setUsable(forwardArrow(), false);
  platform::tweenTo(l, "y", y.second, seconds, platform::Ease::StrongOut);
  return true;
}

bool ScrollList::back(const Halves& y, double seconds) const {
  Clip& l = list();
  if (l.y != y.second) return false;
  setUsable(forwardArrow(), true);
  setUsable(backArrow(), false);
  platform::tweenTo(l, "y", y.first, seconds, platform::Ease::StrongOut);
  return true;
}

}  // namespace module
