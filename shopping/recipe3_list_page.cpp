// Recipe 3's shopping list "purpage": a shopper with a trolley before a shelf of twenty-one
// goods, and a list panel of the ten goods the recipe needs. The list is longer than its window;
// two list arrows scroll it through four positions, and a good is accepted only while its own
// entry is in the window. Each accepted good is ticked on the list and shown in the trolley; after
// the tenth the list slides away and the bubble offers the next button to the checkout.
#include <vector>

#include "module/code_range.h"
#include "platform/clip_library.h"
#include "module/motion.h"
#include "shopping/recipe3_list_page.h"
#include "shopping/shop_shelf.h"

namespace shopping {

using namespace module::moves;

namespace {

using module::Clip;
using module::PointerEvent;
using module::PointerKind;
using platform::numbered;

const char* const kLabel = "purpage";
constexpr int kGoods = 21, kEntries = 10;
constexpr module::CodeRange kGoodCodes{32, kGoods};  // good n is carried as n + 31
constexpr double kShelfOn = -110, kShelfBack = 656;
// Where the list panel stands while the child shops (its right border clear of the overlay
// buttons), and where it waits out of view.
constexpr double kPanelIn = 707, kPanelOut = 1000;
constexpr int kInstructionFrame = 1, kPraiseFrame = 2, kNextFrame = 3;

// The list strip's positions (y of panelMc.Mk1).
constexpr double kListTop = 87, kListSecond = -283, kListThird = -628, kListLast = -739;

// The ten list entries: the good each names, and the list positions at which that entry shows in
// the window, so that its good is accepted there. Entry i's trolley picture is things + i.
struct ListEntry {
  int good;
  std::vector<double> acceptedAt;
};
const ListEntry kList[kEntries] = {
    {.good = 9, .acceptedAt = {kListTop}},
    {.good = 1, .acceptedAt = {kListTop}},
    {.good = 2, .acceptedAt = {kListTop}},
    {.good = 6, .acceptedAt = {kListSecond}},
    {.good = 19, .acceptedAt = {kListSecond}},
    {.good = 7, .acceptedAt = {kListSecond}},
    {.good = 16, .acceptedAt = {kListThird}},
    {.good = 21, .acceptedAt = {kListThird, kListLast}},
    {.good = 20, .acceptedAt = {kListThird, kListLast}},
    {.good = 17, .acceptedAt = {kListLast}},
};

// The list arrows: each row acts when its arrow (with the hand cursor) is tapped while the strip
// stands exactly at `at`; the strip slides to `to`. Then the arrows' looks change as the row says.
enum class ListLook { None, BackActive, OnDimmed, OnActive, BackDimmed };
struct ListRule {
  const char* arrow;
  double at, to;
  ListLook also;
};
const ListRule kListRules[] = {
    {.arrow = "No1", .at = kListTop, .to = kListSecond, .also = ListLook::BackActive},
    {.arrow = "No1", .at = kListSecond, .to = kListThird, .also = ListLook::None},
    {.arrow = "No1", .at = kListThird, .to = kListLast, .also = ListLook::OnDimmed},
    {.arrow = "bo1", .at = kListLast, .to = kListThird, .also = ListLook::OnActive},
    {.arrow = "bo1", .at = kListThird, .to = kListSecond, .also = ListLook::None},
    {.arrow = "bo1", .at = kListSecond, .to = kListTop, .also = ListLook::BackDimmed},
};

// The counts after which the praise bubble shows, and the count that ends the page.
constexpr int kPraiseAt[] = {2, 5, 8};
constexpr double kPraiseHoldMs = 2500;

class Recipe3ListPage : public module::Page {
 public:
  explicit Recipe3ListPage(module::RecipeModule& m) : Page(m, kLabel) {
    auto& reg = platform::classes();
    if (!reg.find("page_purpage")) return;
    std::vector<std::string> names = {"purchaseBg", "bgArrow", "panelMc", "Mk1", "No1", "bo1", "modelMc1", "drmMc",
                                      "hit", "trollyMc", "wrongAnim", "starEff", "starMc", "nextBtn01"};
    for (int n = 1; n <= kGoods; ++n) names.push_back(numbered("hitAc", n));
    for (int i = 1; i <= kEntries; ++i) {
      names.push_back(numbered("Ms", i));
      names.push_back(numbered("things", i));
    }
    reg.need("page_purpage").requireNames(names);
    reg.need("r3shop_bubble").requireLabels({"end"});
    reg.need("r3shop_bubble").requireFrames(kNextFrame);
  }

  void enter() override {
    offerShelfGoods(*this, kGoodCodes, "r3shop_held");
    for (int i = 1; i <= kEntries; ++i) el("modelMc1.trollyMc." + numbered("things", i)).visible = false;
    Clip& back = el("panelMc.bo1");
    back.stopAt(2);
    back.pointerChildren = false;
    m.offer(el("panelMc.No1"));
    Clip& bubble = el("modelMc1.drmMc");
    script(bubble).at(kNextFrame, [this] { m.offer(el("modelMc1.drmMc.nextBtn01")); });

    el("panelMc").x = kPanelOut;
    el("starMc").pointerEnabled = false;  // the burst never takes a press from what lies under it
    el("modelMc1").x = -500;
    Clip& arrow = el("bgArrow");
    arrow.visible = false;
    count1 = 0;
    m.offer(arrow);
    bubble.stopAt("end");
    chain({{400, [this] {  // funN2
              m.cue("effectsound");
              Clip& shopper = el("modelMc1");
              shopper.x = 131;
              play(together({flyIn(4, 0.7), photoIn(1.2)}), shopper);
            }},
           {400, [this] {  // funN1
              m.cue("effectsound");
              Clip& panel = el("panelMc");
              play(together({tween("x", kPanelIn, 1), photoIn(1.2)}), panel);
            }},
           {400, [this] {  // funN3
              m.cue("panel2sound");
              play(together({zoomIn(0.5), photoIn(1.2)}), el("bgArrow"));
            }},
           {400, [this] { instructionShowing = showBubble(kInstructionFrame); }},  // funN4
           {3200, [this] { hideBubble(instructionShowing); }}});  // funN5
    m.hintNext([this] { return hinted(); });
    on(PointerKind::Down, "purchaesdownFunc", [this](PointerEvent& e) { purchaesdownFunc(e); });
    on(PointerKind::Up, "upfun2", [this](PointerEvent& e) { upfun2(e); });
  }

 private:
  // What an idle child is shown: the next button once it is offered; else the first list entry
  // still to buy that the list window shows (its good, or the shelf arrow toward it); else the
  // list arrow that brings such an entry into the window.
  module::DisplayObject* hinted() {
    Clip* bubble = findClip("modelMc1.drmMc");
    if (bubble && bubble->visible && bubble->currentFrame() == kNextFrame) return find("modelMc1.drmMc.nextBtn01");
    Clip* strip = findClip("panelMc.Mk1");
    if (!strip) return nullptr;
    const ListEntry* firstLeft = nullptr;
    for (int i = 1; i <= kEntries; ++i) {
      Clip* entry = findClip("panelMc.Mk1." + numbered("Ms", i));
      if (!entry || entry->currentFrame() != 1) continue;
      if (!firstLeft) firstLeft = &kList[i - 1];
      for (double at : kList[i - 1].acceptedAt)
        if (strip->y == at) return goodOrArrowToward(*this, kList[i - 1].good, "bgArrow", "bgArrow");
    }
    if (!firstLeft) return nullptr;
    // The strip moves up (smaller y) with No1 and back down with bo1.
    return find(firstLeft->acceptedAt.front() < strip->y ? "panelMc.No1" : "panelMc.bo1");
  }

  void purchaesdownFunc(PointerEvent& e) {
    module::DisplayObject* t = e.target;
    if (!t) return;
    const std::string& name = t->name;
    // The shelf arrow goes by its own look, not by the shelf's place: a tap while the shelf
    // slides turns it back from where it stands.
    if (name == "bgArrow" && t->handCursor) {
      Clip& arrow = *t->asClip();
      bool on = arrow.currentFrame() == 1;
      m.cue("panel2sound");
      arrow.stopAt(on ? 2 : 1);
      play(tween("x", on ? kShelfOn : kShelfBack, 1), el("purchaseBg"));
      play(flyIn(on ? 4 : 6, 0.7), el("modelMc1"));
    }
    // The list arrows: the strip's y changes only after this handler, so one tap moves it by
    // at most one place, and a tap while it slides matches no row.
    Clip& strip = el("panelMc.Mk1");
    const double y = strip.y;
    for (const ListRule& rule : kListRules) {
      if (name != rule.arrow || !t->handCursor || y != rule.at) continue;
      m.cue("panel2sound");
      play(tween("y", rule.to, 1), strip);
      Clip& onArrow = el("panelMc.No1");
      Clip& backArrow = el("panelMc.bo1");
      switch (rule.also) {
        case ListLook::None: break;
        case ListLook::BackActive: backArrow.stopAt(1); m.offer(backArrow); break;
        case ListLook::OnDimmed: onArrow.stopAt(2); onArrow.handCursor = false; break;
        case ListLook::OnActive: onArrow.stopAt(1); m.offer(onArrow); break;
        case ListLook::BackDimmed: backArrow.stopAt(2); backArrow.handCursor = false; break;
      }
    }
    pressGoodOrNext(*this, *t, kGoodCodes);
  }

  // The list entry (1..10) of a good, or 0 when it is not on the list.
  static int entryOf(int good) {
    for (int i = 0; i < kEntries; ++i)
      if (kList[i].good == good) return i + 1;
    return 0;
  }

  void upfun2(PointerEvent&) {
    int n = carriedGood(*this, kGoodCodes);
    if (!n) return;
    int entry = entryOf(n);
    bool inWindow = false;
    if (entry) {
      const double y = el("panelMc.Mk1").y;
      for (double at : kList[entry - 1].acceptedAt) inWindow = inWindow || y == at;
    }
    if (inWindow && m.carriedOver(el("modelMc1.hit"))) {
      m.dropCarry();  // before the cue: the proxy's rest would cut it
      m.cue("pointsound");
      shelfGood(*this, n).pointerEnabled = false;
      el("panelMc.Mk1." + numbered("Ms", entry)).stopAt(2);
      el("modelMc1.trollyMc.starEff").playFrom(2);
      Clip& thing = el("modelMc1.trollyMc." + numbered("things", entry));
      thing.visible = true;
      play(zoomIn(1), thing);
      countGfun();
      return;
    }
    putBackGood(*this, n);
    el("modelMc1.wrongAnim").playFrom(2);
  }

  // Shows the bubble on frame f; returns the showing's number for its hide step.
  int showBubble(int f) {
    m.cue("bubblesound");
    Clip& bubble = el("modelMc1.drmMc");
    bubble.stopAt(f);
    play(together({zoomIn(0.5), photoIn(1.2)}), bubble);
    return ++bubbleShowing;
  }

  // The bubble zooms out if it still holds the given showing: a quick player may have brought
  // the next bubble (another praise, or the next button after the tenth good) before this step
  // comes; that bubble keeps its own time, and the next button never goes away.
  void hideBubble(int showing) {
    if (showing != bubbleShowing) return;
    m.cue("bubblesound");
    play(zoomOut(0.5), el("modelMc1.drmMc"));
  }

  void countGfun() {
    count1 += 1;
    for (int at : kPraiseAt) {
      if (count1 != at) continue;
      const int showing = showBubble(kPraiseFrame);  // funN6
      after(kPraiseHoldMs, [this, showing] { hideBubble(showing); });  // funN7
    }
    if (count1 < kEntries) return;
    m.cue("panel2sound");
    el("starMc").playFrom(2);
    Clip& arrow = el("bgArrow");
    arrow.visible = false;
    arrow.pointerEnabled = false;
    play(tween("x", 250, 1), el("modelMc1"));
    play(tween("x", kPanelOut, 1), el("panelMc"));
    Clip& bubble = el("modelMc1.drmMc");
    bubble.stopAt(kNextFrame);
    play(together({zoomIn(0.5), photoIn(1.2)}), bubble);
    ++bubbleShowing;  // no earlier hide step takes the next button away
  }

  int count1 = 0;
  int bubbleShowing = 0;       // the bubble's showings so far
  int instructionShowing = 0;  // the instruction's showing
};

}  // namespace

std::unique_ptr<module::Page> makeRecipe3ListPage(module::RecipeModule& m) {
  return std::make_unique<Recipe3ListPage>(m);
}

}  // namespace shopping
