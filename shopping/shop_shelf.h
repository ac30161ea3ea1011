#pragma once
// The shelf goods of the shopping lists of recipes 2 and 3: purchaseBg.hitAc1..N, carried as the
// codes of one range. Both lists offer them, pick them up and put them back alike.
#include <map>
#include <string>

#include "module/code_range.h"
#include "module/page.h"
#include "module/recipe_module.h"
#include "platform/display.h"
#include "platform/stage.h"

namespace shopping {

inline module::Clip& shelfGood(module::Page& page, int n) {
  return page.el("purchaseBg." + platform::numbered("hitAc", n));
}

// On entry: the carried goods look like the classes heldClass + n, and every good is offered.
inline void offerShelfGoods(module::Page& page, module::CodeRange goods, const std::string& heldClass) {
  std::map<int, std::string> looks;
  module::addCarryLooks(looks, goods, heldClass);
  page.module().setCarryLooks(std::move(looks));
  for (int n = 1; n <= goods.count; ++n) page.module().offer(shelfGood(page, n));
}

// A press both lists answer alike: a good still on the shelf (frame 1) is picked up and its place
// shows it taken (frame 2); the next button leads to the checkout.
inline void pressGoodOrNext(module::Page& page, module::DisplayObject& t, module::CodeRange goods) {
  module::RecipeModule& m = page.module();
  int n = platform::familyNumber(t.name, "hitAc");
  if (n >= 1 && n <= goods.count && t.asClip() && t.asClip()->currentFrame() == 1) {
    m.cue("rollsound1");
    m.carry(goods.code(n));
    t.asClip()->stopAt(2);
  }
  if (t.name == "nextBtn01") {
    m.cue("clicksound");
    page.leaveTo("purpage1");
  }
}

// The good (1..N) being carried, or 0 when the carried thing is none of them.
inline int carriedGood(const module::Page& page, module::CodeRange goods) {
  int code = page.module().carried();
  return goods.contains(code) ? goods.index(code) : 0;
}

// Where a good stands: -1 left of the view, 0 in it, 1 right of it (by its drawn centre).
inline int sideOfView(const module::DisplayObject& d) {
  auto b = d.stageBounds();
  if (!b) return 0;
  double cx = b->x + b->w / 2;
  return cx < 0 ? -1 : cx >= platform::Stage::kWidth ? 1 : 0;
}

// The idle hint's pick on a shelf: the wanted good when it is in view, else the shown arrow that
// brings it nearer (forward for a good to the right, back for one to the left).
inline module::DisplayObject* goodOrArrowToward(module::Page& page, int n, const char* forward, const char* back) {
  module::Clip* good = page.findClip("purchaseBg." + platform::numbered("hitAc", n));
  if (!good || !good->pointerEnabled || good->currentFrame() != 1) return nullptr;
  int side = sideOfView(*good);
  if (side == 0) return good;
  module::Clip* arrow = page.findClip(side > 0 ? forward : back);
  return arrow && arrow->visible && arrow->handCursor ? arrow : nullptr;
}

// A good not taken: the "wrong" cue, and it goes back onto the shelf.
inline void putBackGood(module::Page& page, int n) {
  module::RecipeModule& m = page.module();
  m.dropCarry();  // the proxy's rest comes before the cue, so that it cannot cut it
  m.cue("wrongsound");
  shelfGood(page, n).stopAt(1);
}

}  // namespace shopping
