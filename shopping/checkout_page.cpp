#include "shopping/checkout_page.h"

#include "platform/clip_library.h"
#include "platform/stage.h"
#include "module/motion.h"

namespace shopping {

using namespace module::moves;
using platform::Ease;
using platform::TransitionKind;

using module::Clip;
using module::HandOff;
using module::Miss;
using module::PointerEvent;
using module::PointerKind;
using platform::numbered;

namespace {
const char* const kLabel = "purpage1";
const char* const kZero = "00 . 00";
// The goods arrow: 2 at the waiting good, 3 at the scanner, 4 at the bag.
constexpr int kArrowOff = 1, kArrowGood = 2, kArrowScanner = 3, kArrowBag = 4;
constexpr double kOutLeft = -500, kOutBelow = 900;
}  // namespace

const CheckoutRecipe kCheckoutRecipe2{
    {50, 8},
    {"02 . 20", "01 . 15", "03 . 75", "05 . 50", "02 . 30", "04 . 00", "06 . 25", "03 . 20"},
    "28 . 35",
    {11, 21, 31, 41, 51, 61, 71, 80},
    {2, 12, 22, 32, 42, 52, 62, 72},
    21,
    2,
    {11, 18},
    25,
    "effectsound",
    116,
    400,
    127,
    false,
    714,
    false,
    {},
    0, 58, 59, 60,
};

const CheckoutRecipe kCheckoutRecipe3{
    {85, 10},
    {"06 . 50", "04 . 15", "05 . 75", "06 . 85", "08 . 15", "03 . 00", "04 . 50", "05 . 20", "07 . 45", "08 . 35"},
    "59 . 90",
    {15, 29, 43, 57, 71, 85, 99, 113, 127, 141},
    {3, 17, 31, 45, 59, 73, 88, 101, 115, 129},
    24,
    3,
    {17},
    30,
    "dressupsound",
    156,
    600,
    85,
    true,
    646,
    true,
    {{3, "thankyou"}},
    95, 96, 97, 98,
};

CheckoutPage::CheckoutPage(module::RecipeModule& m, const CheckoutRecipe& recipe)
    : Page(m, kLabel), r(recipe), guide(*this, "arrDc", module::Guide::Options{"clicksound", "rollsound1", {}}) {
  guide.handOffs(r.printsBill ? paymentRecipe3() : paymentRecipe2());
  auto& reg = platform::classes();
  if (!reg.find("page_purpage1")) return;
  std::vector<std::string> names = {"modelDc", "packmc01", "oviArr", "lasermc", "hitmc01", "paymentmc1", "pricetxt",
                                    "bagmc", "hit", "cardMc", "arrDc", "drmMc1", "finaltxtMc", "nextBtn02", "starMc"};
  if (r.printsBill) names.push_back("billMc");
  reg.need("page_purpage1").requireNames(names);
  std::vector<std::string> bagLabels;
  for (int k = 1; k < r.goods.count; ++k) bagLabels.push_back(numbered("a", k));
  reg.need("till_bag").requireLabels(bagLabels);
  reg.need("till_bag").requireFrames(r.bagEnds.back());
  reg.need("till_waiting").requireLabels({"end"});
  reg.need("till_scanner").requireLabels({"end"});
  reg.need("till_machine").requireLabels({"end", "end1"});
  reg.need("till_machine").requireFrames(r.machineEnd);
  if (r.printsBill) reg.need("till_printer").requireLabels({"end", "end1"});
  // A tap area takes a press as a whole, ring and all.
  reg.onFrame("till_tapArea", 1, [](Clip& c) { c.pointerChildren = false; });
  if (!r.bubbleVoices.empty())
    module::bindVoiceFrames("till_bubble", std::map<int, std::string>(r.bubbleVoices.begin(), r.bubbleVoices.end()));
}

void CheckoutPage::enter() {
  if (m.incarca) {
    m.incarca->setShowInter(true);
    m.incarca->goAds();
  }
  std::map<int, std::string> looks;
  module::addCarryLooks(looks, r.goods, "till_held");
  if (r.billCode) looks[r.billCode] = "till_heldBill";
  looks[r.cardCode] = looks[r.cardBackCode] = "till_heldCard";
  looks[r.bagCode] = "till_heldBag";
  m.setCarryLooks(std::move(looks));
  bindFrameActions();
  goodNo = 0;

  el("modelDc").x = kOutLeft;
  el("starMc").pointerEnabled = false;  // the burst never takes a press from what lies under it
  el("packmc01").x = kOutLeft;
  // The bag waits below the view at its own x and rises into place at the first scan: coming in
  // from the right it passed under the overlay buttons.
  Clip& bag = el("bagmc");
  if (bag.y != kOutBelow) bagRestY = bag.y;
  bag.x = r.bagX;
  bag.y = kOutBelow;
  setPrice(kZero);
  el("drmMc1").stopAt(2);
  Clip& final = el("finaltxtMc");
  final.visible = false;
  m.offer(final.need("nextBtn02"));

  chain({{700, [this] {  // funX1
            m.cue(r.arrivalCue);
            Clip& customer = el("modelDc");
            play(tween("x", r.customerX, 0.7), customer);
            play(photoIn(1), customer);
            el("oviArr").stopAt(kArrowGood);
          }},
         {r.arrivalToPanelMs, [this] { m.cue("panel2sound"); }},  // funX22
         {1000, [this] {                                          // funX2
            arrive(1);
            el("oviArr").stopAt(kArrowGood);
          }}});
  on(PointerKind::Down, "purchaesdownFunc1", [this](PointerEvent& e) { purchaesdownFunc1(e); });
  on(PointerKind::Move, "purchaesmoveFunc1", [this](PointerEvent& e) { purchaesmoveFunc1(e); });
  on(PointerKind::Up, "purchaesupFunc1", [this](PointerEvent& e) { purchaesupFunc1(e); });
}

// The clips' frame actions for this visit: cues, and the steps their runs call at their ends.
void CheckoutPage::bindFrameActions() {
  script(el("lasermc")).cues("beepsound", {2}).at(r.scannerCutFrame, [this] {
    if (m.incarca) m.incarca->effectChannel().stop();
  });
  auto bag = script(el("bagmc"));
  bag.cues("eatsound", r.bagEatFrames);
  for (std::size_t k = 0; k < r.bagEnds.size(); ++k) {
    bool last = k + 1 == r.bagEnds.size();
    bag.end(r.bagEnds[k], [this, last] {
      if (last) showTotal(); else nextGood();
    });
  }
  script(el("cardMc"))
      .cues("eatsound", {r.machineEatFrame})
      .cues("cutsound", r.machineCutFrames)
      .end(r.machineEnd, [this] { guide.offer("billhit3"); });  // the card back offered: funX12 (R2), funX16 (R3)
  if (r.printsBill)
    script(el("paymentmc1.billMc")).cues("cutsound", {3, 9}).end(15, [this] { guide.offer("billhit"); });  // funX13
}

void CheckoutPage::setPrice(const std::string& text) {
  if (auto* t = dynamic_cast<platform::TextField*>(find("paymentmc1.pricetxt"))) t->text = text;
}

void CheckoutPage::showBubble(Clip& bubble) { play(together({zoomIn(0.6), photoIn(1)}), bubble); }

// ---- the goods loop --------------------------------------------------------------------------

void CheckoutPage::arrive(int k) {
  goodNo = k;
  m.cue("dressupsound");
  el("lasermc").stopAt(1);
  Clip& good = el("packmc01");
  good.stopAt(k);
  good.pointerChildren = false;
  good.handCursor = true;
  play(tween("x", r.goodX, 0.7), good);
  if (r.goodZoomsIn)
    play(zoomIn(1), good);
  else
    play(photoIn(1), good);
}

void CheckoutPage::nextGood() { arrive(goodNo + 1); }

void CheckoutPage::showTotal() {
  setPrice(r.total);
  if (r.printsBill) {
    el("paymentmc1.billMc").playFrom(2);  // funX12; its end offers the bill
    return;
  }
  el("modelDc").stopAt(3);                            // funX10
  after(500, [this] { guide.offer("billhit1"); });    // funX11
}

void CheckoutPage::purchaesdownFunc1(PointerEvent& e) {
  module::DisplayObject* t = e.target;
  if (!t) return;
  if (t->name == "packmc01" && t->handCursor && goodNo >= 1 && t->asClip()->currentFrame() == goodNo) {
    m.cue("clicksound");
    m.carry(r.goods.code(goodNo));
    Clip& good = *t->asClip();
    good.stopAt("end");
    good.x = kOutLeft;
    el("oviArr").stopAt(kArrowScanner);
    return;
  }
  if (guide.pick(t)) return;
  if (t->name == "nextBtn02") {
    m.cue("clicksound");
    m.selectNo1 = 1;
    leaveTo("menupage1");
  }
}

void CheckoutPage::purchaesmoveFunc1(PointerEvent&) {
  if (goodNo < 1 || m.carried() != r.goods.code(goodNo)) return;
  Clip& scanner = el("lasermc");
  if (scanner.currentFrame() != 1 || !m.carriedOver(scanner.need("hitmc01"))) return;
  m.cue("rollsound1");
  scanner.playFrom(2);
  el("oviArr").stopAt(kArrowBag);
  setPrice(r.prices[goodNo - 1]);
  play(tween("y", bagRestY, 0.7), el("bagmc"));
}

// A release that meets no rule leaves the thing carried and the system pointer hidden.
void CheckoutPage::purchaesupFunc1(PointerEvent&) {
  if (goodNo >= 1 && m.carried() == r.goods.code(goodNo)) {
    Clip& bag = el("bagmc");
    if (el("lasermc").currentLabel() != "end" || !m.carriedOver(bag.need("hit"))) return;
    m.dropCarry();  // before the cue: recipe 3's proxy rest would cut it
    m.cue("rollsound1");
    if (goodNo == 1) bag.playFrom(2); else bag.playFrom(numbered("a", goodNo - 1));
    el("oviArr").stopAt(kArrowOff);
    return;
  }
  guide.drop();
}

// ---- the payment -----------------------------------------------------------------------------

void CheckoutPage::finalBubble() {
  m.cue("bubblesound");
  el("starMc").playFrom(2);
  Clip& final = el("finaltxtMc");
  final.stopAt(1);
  final.visible = true;
  showBubble(final);
}

// Each row: offered on the arrow's frame, its tap area, the code picked, the looks and effects of
// the pick, the arrow's frame while carried, the drop target, the looks and effects of a good drop,
// and what a failed drop does. A good drop's timed steps are one sequence of moves.
std::vector<HandOff> CheckoutPage::paymentRecipe2() {
  return {
      {.offerFrame = 2, .tapArea = "billhit1", .code = 58, .pickLooks = {{"modelDc", 1}}, .carriedFrame = 3,
       .target = "arrDc.billhit2", .dropLooks = {{"modelDc", 1}}, .onDrop = [this] { el("cardMc").playFrom(2); },
       .miss = Miss::RestoresOffer, .missLooks = {{"modelDc", 3}}},
      {.offerFrame = 4, .tapArea = "billhit3", .code = 59, .pickLooks = {{"cardMc", "end1"}}, .carriedFrame = 5,
       .target = "arrDc.billhit4", .dropLooks = {{"modelDc", 4}, {"cardMc", "end1"}},
       .onDrop = [this] {
         setPrice(kZero);
         play(seq({delay(300), call([this] {  // funX13
                     m.speak("thankyou");
                     m.cue("bubblesound");
                     el("modelDc").stopAt(1);
                     Clip& bubble = el("drmMc1");
                     bubble.stopAt(1);
                     showBubble(bubble);
                   }),
                   delay(3300), start(at("drmMc1", zoomOut(0.6))), call([this] { guide.offer("billhit5"); })}));  // funX14
       },
       .miss = Miss::RestoresOffer, .missLooks = {{"cardMc", "end"}}},
      {.offerFrame = 6, .tapArea = "billhit5", .code = 60, .pickLooks = {{"modelDc", 5}},
       .onPick = [this] { el("bagmc").visible = false; }, .carriedFrame = 5, .target = "arrDc.billhit4",
       .dropLooks = {{"modelDc", 1}},
       .onDrop = [this] { play(seq({delay(300), call([this] { finalBubble(); })})); },  // funX15
       .miss = Miss::StaysCarried},
  };
}

std::vector<HandOff> CheckoutPage::paymentRecipe3() {
  return {
      {.offerFrame = 2, .tapArea = "billhit", .code = 95, .pickLooks = {{"paymentmc1.billMc", "end1"}},
       .carriedFrame = 3, .target = "arrDc.billhit1", .dropLooks = {{"modelDc", 4}, {"paymentmc1.billMc", "end1"}},
       .onDrop = [this] {
         setPrice(kZero);
         m.cue("correctsound");
         Clip& bubble = el("drmMc1");
         bubble.stopAt(3);
         showBubble(bubble);
         play(seq({delay(3000), call([this] { m.cue("correctsound"); }), start(at("drmMc1", zoomOut(0.6))),  // funX14
                   call([this] { el("modelDc").stopAt(1); }), delay(700), call([this] {  // funX15
                     el("modelDc").stopAt(3);
                     guide.offer("billhit1");
                   })}));
       },
       .miss = Miss::RestoresOffer, .missLooks = {{"paymentmc1.billMc", "end"}}},
      {.offerFrame = 4, .tapArea = "billhit1", .code = 96, .pickLooks = {{"modelDc", 1}}, .carriedFrame = 5,
       .target = "arrDc.billhit2", .dropLooks = {{"modelDc", 1}}, .onDrop = [this] { el("cardMc").playFrom(2); },
       .miss = Miss::RestoresOffer, .missLooks = {{"modelDc", 3}}},
      {.offerFrame = 6, .tapArea = "billhit3", .code = 97, .pickLooks = {{"cardMc", "end1"}}, .carriedFrame = 3,
       .target = "arrDc.billhit1", .dropLooks = {{"modelDc", 5}, {"cardMc", "end1"}},
       .onDrop = [this] {
         play(seq({delay(300), call([this] {  // funX17
                     m.cue("bubblesound");
                     el("modelDc").stopAt(1);
                     Clip& bubble = el("drmMc1");
                     bubble.stopAt(1);
                     showBubble(bubble);
                   }),
                   delay(3300), call([this] { m.cue("correctsound"); }), start(at("drmMc1", zoomOut(0.6))),  // funX18
                   call([this] { guide.offer("billhit5"); })}));
       },
       .miss = Miss::RestoresOffer, .missLooks = {{"cardMc", "end"}}},
      {.offerFrame = 7, .tapArea = "billhit5", .code = 98, .pickLooks = {{"modelDc", 6}},
       .onPick = [this] { el("bagmc").visible = false; }, .carriedFrame = 3, .target = "arrDc.billhit1",
       .dropLooks = {{"modelDc", 1}},
       .onDrop = [this] {
         play(seq({delay(300), call([this] {  // funX19
                     finalBubble();
                     m.speak("welldone");
                   })}));
       },
       .miss = Miss::StaysCarried},
  };
}

std::unique_ptr<module::Page> makeRecipe2Checkout(module::RecipeModule& m) {
  return std::make_unique<CheckoutPage>(m, kCheckoutRecipe2);
}
std::unique_ptr<module::Page> makeRecipe3Checkout(module::RecipeModule& m) {
  return std::make_unique<CheckoutPage>(m, kCheckoutRecipe3);
}

}  // namespace shopping
