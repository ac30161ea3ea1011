// Recipe 2's shopping list "purpage": a shopper with a trolley before a long shelf of eighteen
// goods. Her thought bubble shows one wanted good at a time; the player scrolls the shelf with two
// arrows and drags that good onto her. Eight goods are wanted in a fixed order, with a spoken
// praise after the second and the fifth; after the eighth the bubble offers the next button to
// the checkout.
#include <vector>

#include "module/code_range.h"
#include "platform/clip_library.h"
#include "module/motion.h"
#include "shopping/recipe2_list_page.h"
#include "shopping/shop_shelf.h"

namespace shopping {

using namespace module::moves;
using platform::Ease;

namespace {

using module::Clip;
using module::PointerEvent;
using module::PointerKind;
using platform::numbered;

const char* const kLabel = "purpage";
const char* const kClass = "r2shop_";
constexpr int kGoods = 18, kWanted = 8;
constexpr module::CodeRange kGoodCodes{32, kGoods};  // good n is carried as n + 31
constexpr int kPraiseFrame = 10, kNextFrame = 11;
constexpr double kShelfOnEntry = 1187;

// The shelf arrows: the first row whose arrow is tapped while the shelf stands exactly at `at`
// acts. The shelf slides to `to`; the shopper flies in again from `shopperFrom`.
struct ShelfRule {
  const char* arrow = "";
  double at = 0, to = 0;
  const char* shows = "";  // an arrow shown ("" none)
  const char* hides = "";  // an arrow hidden ("" none)
  int backArrowFrame = 0;  // bgArrow1 stops there (0: unchanged)
  int shopperFrom = 5;
};
const ShelfRule kShelfRules[] = {
    {.arrow = "bgArrow", .at = kShelfOnEntry, .to = 427, .shows = "bgArrow1", .shopperFrom = 4},
    {.arrow = "bgArrow", .at = 427, .to = -393, .hides = "bgArrow", .shopperFrom = 4},
    {.arrow = "bgArrow1", .at = -393, .to = 427, .shows = "bgArrow", .backArrowFrame = 2, .shopperFrom = 6},
    {.arrow = "bgArrow1", .at = 427, .to = kShelfOnEntry, .hides = "bgArrow1", .backArrowFrame = 1, .shopperFrom = 6},
};

// What follows an accepted good, by the count of goods in the trolley: the bubble shows
// `bubbleFrame`; a praise bubble (frame 10) holds for 3000 ms, zooms out, and 600 ms later the
// bubble shows `afterPraise`. The eighth good ends the page instead.
struct NextWanted {
  int count = 0;
  int bubbleFrame = 0;
  int afterPraise = 0;  // 0: no praise pause
};
const NextWanted kNextWanted[] = {
    {.count = 1, .bubbleFrame = 2},
    {.count = 2, .bubbleFrame = kPraiseFrame, .afterPraise = 3},
    {.count = 3, .bubbleFrame = 4},
    {.count = 4, .bubbleFrame = 5},
    {.count = 5, .bubbleFrame = kPraiseFrame, .afterPraise = 6},
    {.count = 6, .bubbleFrame = 7},
    {.count = 7, .bubbleFrame = 8},
};
constexpr double kPraiseHoldMs = 3000, kPraiseGapMs = 600, kNextWantedMs = 600;

class Recipe2ListPage : public module::Page {
 public:
  explicit Recipe2ListPage(module::RecipeModule& m) : Page(m, kLabel) {
    auto& reg = platform::classes();
    if (!reg.find("page_purpage")) return;
    std::vector<std::string> names = {"purchaseBg", "bgArrow", "bgArrow1", "modelMc1", "drmMc", "hit",
                                      "trollyMc", "starEff", "starMc", "nextBtn01"};
    for (int n = 1; n <= kGoods; ++n) names.push_back(numbered("hitAc", n));
    for (int n = 1; n <= kWanted; ++n) names.push_back(numbered("things", n));
    reg.need("page_purpage").requireNames(names);
    reg.need(std::string(kClass) + "bubble").requireLabels({"end"});
    reg.need(std::string(kClass) + "bubble").requireFrames(kNextFrame);
    reg.need(std::string(kClass) + "arrowBack").requireFrames(2);
    module::bindVoiceFrames(std::string(kClass) + "bubble", {{kPraiseFrame, "fantastic"}});
  }

  void enter() override {
    countV = 0;
    // The shelf offers every good; the trolley starts empty.
    offerShelfGoods(*this, kGoodCodes, std::string(kClass) + "held");
    for (int n = 1; n <= kWanted; ++n) el("modelMc1.trollyMc." + numbered("things", n)).visible = false;
    for (const char* arrow : {"bgArrow", "bgArrow1"}) {
      Clip& a = el(arrow);
      m.offer(a);
      a.visible = false;
    }
    Clip& bubble = el("modelMc1.drmMc");
    script(bubble).at(kNextFrame, [this] { m.offer(el("modelMc1.drmMc.nextBtn01")); });
    bubble.stopAt("end");
    el("modelMc1").visible = false;
    el("starMc").pointerEnabled = false;  // the burst never takes a press from what lies under it
    chain({{600, [this] { play(photoIn(1.2), el("modelMc1")); }},       // funT1
           {500, [this] { showBubble(1); }},                       // funT2
           {500, [this] {                                          // funT3
              m.cue("panel2sound");
              play(photoIn(1), el("bgArrow"));
            }}});
    m.hintNext([this] { return hinted(); });
    on(PointerKind::Down, "purchaesdownFunc", [this](PointerEvent& e) { purchaesdownFunc(e); });
    on(PointerKind::Up, "purchaesupFunc", [this](PointerEvent& e) { purchaesupFunc(e); });
  }

 private:
  // What an idle child is shown: the good the bubble asks for (or the arrow toward it), then the
  // next button.
  module::DisplayObject* hinted() {
    Clip* bubble = findClip("modelMc1.drmMc");
    if (!bubble || !bubble->visible) return nullptr;
    int f = bubble->currentFrame();
    if (f == kNextFrame) return find("modelMc1.drmMc.nextBtn01");
    if (f < 1 || f > kWanted) return nullptr;
    // bgArrow moves the shelf on to the goods further right; bgArrow1 back.
    return goodOrArrowToward(*this, f, "bgArrow", "bgArrow1");
  }

  void purchaesdownFunc(PointerEvent& e) {
    module::DisplayObject* t = e.target;
    if (!t) return;
    const std::string& name = t->name;
    // Shelf arrows: exact positions only, so a tap while the shelf slides does nothing at all.
    Clip& shelf = el("purchaseBg");
    for (const ShelfRule& r : kShelfRules) {
      if (name != r.arrow || !t->handCursor || shelf.x != r.at) continue;
      m.cue("effectsound");
      play(tween("x", r.to, 1), shelf);
      if (*r.shows) el(r.shows).visible = true;
      if (r.backArrowFrame) el("bgArrow1").stopAt(r.backArrowFrame);
      if (*r.hides) el(r.hides).visible = false;
      play(flyIn(r.shopperFrom, 0.7), el("modelMc1"));
      break;
    }
    pressGoodOrNext(*this, *t, kGoodCodes);
  }

  void purchaesupFunc(PointerEvent&) {
    int n = carriedGood(*this, kGoodCodes);
    if (!n) return;
    Clip& bubble = el("modelMc1.drmMc");
    if (n <= kWanted && bubble.currentFrame() == n && m.carriedOver(el("modelMc1.hit"))) {
      countV += 1;
      m.cue("correctsound");
      m.dropCarry();
      shelfGood(*this, n).pointerEnabled = false;
      Clip& thing = el("modelMc1.trollyMc." + numbered("things", n));
      thing.visible = true;
      play(together({zoomIn(0.6, Ease::BounceOut), photoIn(1)}), thing);
      el("modelMc1.trollyMc.starEff").playFrom(2);
      play(zoomOut(0.6), bubble);
      after(kNextWantedMs, [this] { funT4(); });
      return;
    }
    putBackGood(*this, n);
  }

  // The bubble on frame f: its cue, the frame, zoom and photo in.
  void showBubble(int f) {
    m.cue("bubblesound");
    Clip& bubble = el("modelMc1.drmMc");
    bubble.stopAt(f);
    play(together({zoomIn(0.6), photoIn(1)}), bubble);
  }

  void funT4() {
    if (countV >= kWanted) {
      finish();
      return;
    }
    for (const NextWanted& row : kNextWanted) {
      if (row.count != countV) continue;
      showBubble(row.bubbleFrame);
      if (row.afterPraise) {
        int next = row.afterPraise;
        chain({{kPraiseHoldMs, [this] {  // funT7 / funT8
                  m.cue("bubblesound");
                  play(zoomOut(0.6), el("modelMc1.drmMc"));
                }},
               {kPraiseGapMs, [this, next] { showBubble(next); }}});  // funT5 / funT6
      }
    }
  }

  void finish() {
    for (int n = 1; n <= kGoods; ++n) shelfGood(*this, n).pointerEnabled = false;
    el("starMc").playFrom(2);
    el("bgArrow").visible = false;
    el("bgArrow1").visible = false;
    showBubble(kNextFrame);
  }

  int countV = 0;
};

}  // namespace

std::unique_ptr<module::Page> makeRecipe2ListPage(module::RecipeModule& m) {
  return std::make_unique<Recipe2ListPage>(m);
}

}  // namespace shopping
