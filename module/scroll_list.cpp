/*
 * Moves a list between two resting heights and swaps which of its two arrows can be used. forward
 * and back check where the list stands, switch the arrows at once, then hand the tween to the
 * page; showFirstHalf puts the list in place without waiting. No scroll state is stored here: the
 * list's own y is the only record.
 */
#include "module/scroll_list.h"

#include "module/page.h"

namespace module {

using namespace moves;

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
  // An arrow that is not a clip has no frames to stop on; its offer or hand cursor still changes.
  if (Clip* c = arrow.asClip()) c->stopAt(usable ? 1 : 2);
  if (usable)
    m.offer(arrow);
  else
    arrow.handCursor = false;
}

void ScrollList::showFirstHalf(const Halves& y) const {
  Clip& l = list();
  page_.play(tween("y", y.first, 0, Ease::Linear), l);  // ends a scroll in progress
  l.y = y.first;
  setUsable(backArrow(), false);
  setUsable(forwardArrow(), true);
}

bool ScrollList::forward(const Halves& y, double seconds) const {
  Clip& l = list();
  // With first 100 and second -200, a tap while y is 40 returns here, before either arrow changes.
  if (l.y != y.first) return false;
  setUsable(backArrow(), true);
  setUsable(forwardArrow(), false);
  page_.play(tween("y", y.second, seconds), l);
  return true;
}

bool ScrollList::back(const Halves& y, double seconds) const {
  Clip& l = list();
  if (l.y != y.second) return false;
  setUsable(forwardArrow(), true);
  setUsable(backArrow(), false);
  page_.play(tween("y", y.first, seconds), l);
  return true;
}

}  // namespace module
