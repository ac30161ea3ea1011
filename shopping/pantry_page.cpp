/*
 * Lets the player sort shelf goods by drag and drop, accepting an ingredient only when its list
 * page stands still in view. A press in downfun02 turns a clip's name into a code to carry, and
 * the release in upfun02 turns the code back into the clip and decides its fate. Clip state is the
 * record both handlers and the idle hint share: frame 1 is on the shelf, frame 2 taken, and a
 * disabled pointer means bought. The strip's x tells which list page counts. The eleventh purchase
 * starts the closing steps, which end by offering the way to "level2".
 */
#include "shopping/pantry_page.h"

#include <algorithm>

#include "platform/clip_library.h"
#include "platform/tween.h"

namespace shopping {

using namespace module::moves;

using module::Clip;
using module::PointerEvent;
using module::PointerKind;
using platform::Ease;
using platform::numbered;

namespace {
const char* const kLabel = "level1";
// Ends in a dot because child names are appended directly; kBasket and kStrip have none, so their
// users add it.
const char* const kShelf = "bgMc1.bgMc2.";
const char* const kBasket = "bgMc1.bucketMc";
const char* const kStrip = "pannelClip.clip";
// The strip shows one page at a time through a window of one page's width; entries outside it
// fade out as they slide past its edges.
constexpr double kWindowLeft = PantryPage::kPage1X, kWindowRight = PantryPage::kPage1X + 642;
constexpr double kEntryHalfWidth = 46;
}  // namespace

// The frame counts demanded below are the highest frames this page sends those clips to: 11 for
// the door, 2 for the dream and 3 for the star.
PantryPage::PantryPage(module::RecipeModule& m) : Page(m, kLabel) {
  auto& reg = platform::classes();
  if (!reg.find("page_level1")) return;  // a module without this page's library
  std::vector<std::string> names = {"bgMc1", "doorMc", "bgMc2", "bucketMc", "pannelClip", "clip", "arrowMc1",
                                    "arrowMc2", "dreamClip", "nextBut1", "starmc"};
  for (int k = 1; k <= kIngredients.count; ++k)
    for (const char* p : {"foodClip", "item", "foodMc"}) names.push_back(numbered(p, k));
  for (int w = 1; w <= kWaste.count; ++w) names.push_back(numbered("wasteMc", w));
  reg.need("page_level1").requireNames(names);
  reg.need("l1_door").requireFrames(11);
  reg.need("l1_dream").requireFrames(2);
  reg.need("l1_star").requireFrames(3);
}

void PantryPage::enter() {
  std::map<int, std::string> looks;
  module::addCarryLooks(looks, kIngredients, "l1_held");
  module::addCarryLooks(looks, kWaste, "l1_heldw");
  m.setCarryLooks(std::move(looks));

  // The count starts again on each entry, since purchaseFunc compares it for equality with the
  // full number.
  purchaseCount = 0;
  m.offer(el("bgMc1.doorMc"));
  m.lock(el("pannelClip.arrowMc2"));
  Clip& dream = el("dreamClip");
  // Bound before the clip is put on frame 1, so that the action is in place when that frame shows.
  script(dream).at(1, [this] { m.speak("goshop"); });
  dream.stopAt(1);
  play(zoomIn(0.7), dream);
  el("starmc").stopAt(3);
  for (int k = 1; k <= kIngredients.count; ++k) {
    el(std::string(kBasket) + "." + numbered("item", k)).visible = false;
    m.offer(el(kShelf + numbered("foodClip", k)));
  }
  for (int w = 1; w <= kWaste.count; ++w) m.offer(el(kShelf + numbered("wasteMc", w)));
  for (const char* arrow : {"pannelClip.arrowMc1", "pannelClip.arrowMc2"}) {
    el(arrow).handCursor = true;
    // The arrow itself must be the event's target, because downfun02 goes by the target's name.
    el(arrow).pointerChildren = false;
  }
  showListWindow();
  m.hintNext([this] { return wanted(); });
  after(3000, [this] { start01(); });
  on(PointerKind::Down, "downfun02", [this](PointerEvent& e) { downfun02(e); });
  on(PointerKind::Up, "upfun02", [this](PointerEvent& e) { upfun02(e); });
}

void PantryPage::start01() {
  play(zoomOut(0.7), el("dreamClip"));
  el("starmc").stopAt(1);
}

void PantryPage::downfun02(PointerEvent& e) {
  module::DisplayObject* t = e.target;
  if (!t || !t->handCursor) return;
  const std::string& name = t->name;

  if (name == "doorMc") {
    m.cue("rollsound1");
    Clip& door = *t->asClip();
    if (door.currentFrame() == 1)
      door.playFrom(2);
    else if (door.currentFrame() == 10)
      door.playFrom(11);
  }

  int k = platform::familyNumber(name, "foodClip");
  int w = platform::familyNumber(name, "wasteMc");
  // For example, foodClip3 gives 28 and wasteMc2 gives 38; a name of neither family, or a number
  // out of range, gives 0 and nothing is picked up.
  int code = k >= 1 && k <= kIngredients.count ? kIngredients.code(k) : w >= 1 && w <= kWaste.count ? kWaste.code(w) : 0;
  // Only a good on frame 1 can be taken; moving it to frame 2 bars a second pick until upfun02
  // puts it back.
  if (code && t->asClip() && t->asClip()->currentFrame() == 1) {
    m.cue("rollsound1");
    m.carry(code);
    t->asClip()->stopAt(2);
    el("starmc").stopAt(2);
  }

  Clip& strip = el(kStrip);
  if (name == "arrowMc1") {
    m.cue("rollsound1");
    // An exact match, so a tap while the strip slides plays the cue but turns nothing.
    if (strip.x == kPage1X) {
      m.unlock(el("pannelClip.arrowMc2"));
      m.lock(el("pannelClip.arrowMc1"));
      turnList(kPage2X);
    }
  } else if (name == "arrowMc2") {
    m.cue("rollsound1");
    if (strip.x == kPage2X) {
      m.unlock(el("pannelClip.arrowMc1"));
      m.lock(el("pannelClip.arrowMc2"));
      turnList(kPage1X);
    }
  }

  if (name == "nextBut1") {
    m.cue("rollsound1");
    leaveTo("level2");
  }
}

void PantryPage::upfun02(PointerEvent&) {
  int code = m.carried();
  Clip& basket = el(kBasket);
  if (kIngredients.contains(code)) {
    int k = kIngredients.index(code);
    Clip& food = el(kShelf + numbered("foodClip", k));
    // The overlap is tested while the good is still carried, so dropCarry comes after it on every
    // path.
    if (!m.carriedOver(basket)) {
      m.dropCarry();
      food.stopAt(1);
      return;
    }
    m.cue("wasteputsound");
    m.dropCarry();
    if (!listShows(k)) {
      m.cue("wrongsound");
      food.stopAt(1);
      el("starmc").stopAt(1);
      return;
    }
    // Marks the good as bought for wanted(); it also stays on frame 2, so it cannot be picked
    // again.
    food.pointerEnabled = false;
    Clip& item = basket.needClip(numbered("item", k));
    item.visible = true;
    play(zoomIn(1, Ease::ElasticOut), item);
    el(std::string(kStrip) + "." + numbered("foodMc", k)).stopAt(2);
    purchaseFunc();
    el("starmc").stopAt(1);
    // Must come before voiceNr grows: with the counter at 3, an ingredient of page 1 plays voice
    // 4, while one of page 2 plays none.
    praise(k);
    m.voiceNr += 1;
  } else if (kWaste.contains(code)) {
    // Waste goes back to its shelf wherever it is dropped; the basket only adds the wrong sound.
    if (m.carriedOver(basket)) m.cue("wrongsound");
    m.dropCarry();
    el(kShelf + numbered("wasteMc", kWaste.index(code))).stopAt(1);
    el("starmc").stopAt(1);
  }
}

// What a child who waits is shown: the first good of the shown list page still on its shelf,
// else the arrow to the other list page, and at the end the next button.
module::DisplayObject* PantryPage::wanted() const {
  bool otherPageLeft = false;
  for (int k = 1; k <= kIngredients.count; ++k) {
    Clip* food = findClip(kShelf + numbered("foodClip", k));
    if (!food || !food->pointerEnabled) continue;
    if (!listShows(k)) {
      otherPageLeft = true;
    } else if (food->currentFrame() == 1) {
      return food;
    } else {
      return nullptr;  // carried just now
    }
  }
  if (otherPageLeft) {
    Clip* strip = findClip(kStrip);
    return strip ? find(strip->x == kPage1X ? "pannelClip.arrowMc1" : "pannelClip.arrowMc2") : nullptr;
  }
  return find("dreamClip.nextBut1");
}

bool PantryPage::listShows(int k) const {
  double x = el(kStrip).x;
  // While the strip slides neither position matches, so no ingredient is accepted. Both tests rely
  // on the strip resting exactly on these constants.
  return (k <= 6 && x == kPage1X) || (k >= 7 && x == kPage2X);
}

// Praise by the list page of the accepted ingredient and the praise counter before it grows.
void PantryPage::praise(int k) {
  static const std::map<int, int> page1 = {{1, 3}, {3, 4}, {6, 5}};
  static const std::map<int, int> page2 = {{8, 6}, {10, 3}, {12, 4}};
  const auto& table = k <= 6 ? page1 : page2;
  auto it = table.find(m.voiceNr);
  if (it != table.end()) m.playVoice(it->second);
}

void PantryPage::purchaseFunc() {
  purchaseCount += 1;
  if (purchaseCount == kIngredients.count) {
    play(flyOut(8, 0.7), el("pannelClip"));
    // The wait outlasts the list's 0.7 second flight, so the dream bubble returns after the list
    // has gone.
    after(1300, [this] { purchaseFunc01(); });
  }
}

void PantryPage::purchaseFunc01() {
  Clip& dream = el("dreamClip");
  dream.stopAt(2);
  play(zoomIn(0.7), dream);
  m.cue("giftsound");
  m.offer(dream.need("nextBut1"));
}

// Tweens the strip's x like any property tween (a later turn replaces a running one), keeping
// the list window up to date on every step.
void PantryPage::turnList(double toX) {
  Clip& strip = el(kStrip);
  platform::TweenSpec s;
  s.target = &strip;
  s.property = "x";
  // The tween holds the strip weakly, so its callbacks do not keep the clip alive or touch it once
  // it is gone.
  auto weak = strip.weak();
  s.get = [weak] { auto c = weak.lock(); return c ? c->x : 0.0; };
  s.set = [this, weak](double v) {
    if (auto c = weak.lock()) {
      c->x = v;
      showListWindow();
    }
  };
  s.alive = weak;
  s.watchAlive = true;
  s.to = toX;
  s.seconds = 1;
  s.ease = Ease::StrongOut;
  platform::tweens().start(std::move(s));
}

void PantryPage::showListWindow() {
  if (!shown()) return;
  Clip& strip = el(kStrip);
  for (int k = 1; k <= kIngredients.count; ++k) {
    Clip& entry = strip.needClip(numbered("foodMc", k));
    double centre = strip.x + entry.x;
    // The width of the entry within the window, negative when it is wholly outside. With the right
    // edge at 679, a centre at 679 leaves 46 of 92, so shown is 0.5 and alpha 0.25; a centre at
    // 760 gives -35, clamped to 0, and the entry is hidden.
    double inside = std::min(centre + kEntryHalfWidth, kWindowRight) - std::max(centre - kEntryHalfWidth, kWindowLeft);
    double shown = std::clamp(inside / (2 * kEntryHalfWidth), 0.0, 1.0);
    entry.alpha = shown * shown;
    entry.visible = shown > 0;
  }
}

std::unique_ptr<module::Page> makePantryPage(module::RecipeModule& m) { return std::make_unique<PantryPage>(m); }

}  // namespace shopping
