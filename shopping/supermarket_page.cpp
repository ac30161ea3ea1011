#include "shopping/supermarket_page.h"

#include "platform/clip_library.h"
#include "platform/stage.h"

namespace shopping {

using namespace module::moves;

using module::Clip;
using module::DisplayObject;
using module::PointerEvent;
using module::PointerKind;
using platform::numbered;

namespace {
const char* const kLabel = "level2";
// Guide arrow looks: where the bill, the card and the card on its way back are offered and taken.
constexpr int kArrowNone = 1, kArrowBill = 17, kArrowBillDrop = 18, kArrowCard = 19, kArrowCardDrop = 20,
              kArrowCardBack = 21, kArrowCardBackDrop = 22;

// The number k of a label "b" + k (0 for "b0"), or -1 if the label is not of that form.
int restingItem(const std::string& label) {
  if (label.size() < 2 || label[0] != 'b') return -1;
  int k = 0;
  for (std::size_t i = 1; i < label.size(); ++i) {
    if (label[i] < '0' || label[i] > '9') return -1;
    k = k * 10 + (label[i] - '0');
  }
  return k;
}
}  // namespace

SupermarketPage::SupermarketPage(module::RecipeModule& m)
    : Page(m, kLabel), guide(*this, "arrowMc1", {"rollsound1", "rollsound1", {}, true}) {
  guide.handOffs(payment());
  auto& reg = platform::classes();
  if (!reg.find("page_level2")) return;  // a module without this page's library
  std::vector<std::string> names = {"trolleyMc", "bucketMc", "itemAnim", "starmc1", "lightMc", "amountMc",
                                    "bagAnim", "bag", "billAnim", "arrowMc1", "model1", "modelclip", "cardMc",
                                    "billMc", "machieAnim", "zoomMc1", "txtmc", "dreamMc1", "nextBut"};
  for (int k = 1; k <= kItems.count; ++k) names.push_back(numbered("item", k));
  for (int i = 1; i <= 4; ++i) names.push_back(numbered("mc", i));
  reg.need("page_level2").requireNames(names);
  std::vector<std::string> itemLabels, bagLabels = {"b0"};
  for (int k = 1; k <= kItems.count; ++k) {
    for (const char* p : {"a", "b"}) {
      itemLabels.push_back(numbered(p, k));
      bagLabels.push_back(numbered(p, k));
    }
  }
  reg.need("l2_itemAnim").requireLabels(itemLabels);
  reg.need("l2_bagAnim").requireLabels(bagLabels);
  reg.need("l2_dream").requireLabels({"end"});
  reg.need("l2_guide").requireFrames(kArrowCardBackDrop);
  reg.need("l2_machine").requireFrames(38);
  reg.need("l2_printer").requireFrames(16);
  reg.need("l2_scanner").requireFrames(21);
  reg.need("l2_amount").requireFrames(13);
  reg.need("l2_customer").requireFrames(5);
}

// The payment: the bill to the customer, her card to the machine and back to her. Each is taken
// at the guide's tap area on one arrow look and handed over at the tap area of the next look; a
// release anywhere else keeps it in hand.
std::vector<module::HandOff> SupermarketPage::payment() {
  using module::HandOff;
  using module::Miss;
  HandOff bill, card, back;
  bill.offerFrame = kArrowBill;
  bill.tapArea = "hitClip";
  bill.code = kBill;
  bill.pickLooks = {{"model1", 2}};
  bill.onPick = [this] { el("billAnim").stepForward(); };
  bill.carriedFrame = kArrowBillDrop;
  bill.target = "arrowMc1.hitClip";
  bill.onDrop = [this] {
    el("model1.modelclip.billMc").visible = true;
    after(1900, [this] { stepfour5(); });
  };
  bill.miss = Miss::StaysCarried;

  card.offerFrame = kArrowCard;
  card.tapArea = "hitClip";
  card.code = kCardToMachine;
  card.onPick = [this] {
    el("model1.modelclip.cardMc").visible = false;
    el("model1").stopAt(1);
  };
  card.carriedFrame = kArrowCardDrop;
  card.target = "arrowMc1.hitClip";
  card.onDrop = [this] { el("machieAnim").playFrom(2); };
  card.miss = Miss::StaysCarried;

  back.offerFrame = kArrowCardBack;
  back.tapArea = "hitClip";
  back.code = kCardBack;
  back.pickLooks = {{"machieAnim", 1}, {"model1", 4}};
  back.carriedFrame = kArrowCardBackDrop;
  back.target = "arrowMc1.hitClip";
  back.dropLooks = {{"model1", 5}};
  back.onDrop = [this] {
    Clip& dream = el("dreamMc1");
    dream.stopAt(2);
    play(zoomIn(0.7), dream);
    after(1900, [this] { stepfour8(); });
  };
  back.miss = Miss::StaysCarried;
  return {bill, card, back};
}

void SupermarketPage::enter() {
  if (m.incarca) {
    m.incarca->setShowInter(true);
    m.incarca->goAds();
  }
  std::map<int, std::string> looks;
  module::addCarryLooks(looks, kItems, "l2_held");
  looks[kBill] = "l2_heldBill";
  looks[kCardToMachine] = looks[kCardBack] = "l2_heldCard";
  m.setCarryLooks(std::move(looks));
  bindFrameActions();

  Clip& item = el("itemAnim");
  item.visible = false;
  m.offer(item);
  priceBool = true;
  itemCount = 1;
  el("zoomMc1").visible = false;
  el("dreamMc1").stopAt("end");
  play(flyIn(6, 1), el("trolleyMc"));
  play(flyIn(6, 0.7), el("model1"));
  after(1200, [this] { startFun5(); });
  on(PointerKind::Down, "downfun04", [this](PointerEvent& e) { downfun04(e); });
  on(PointerKind::Up, "upFun04", [this](PointerEvent& e) { upFun04(e); });
  on(PointerKind::Move, "moveFun04", [this](PointerEvent& e) { moveFun04(e); });
}

// The frame actions of this visit's clips: sound cues and the callbacks into the page.
void SupermarketPage::bindFrameActions() {
  script(el("lightMc")).cues("beepsound", {2}).at(21, [this] {
    if (m.incarca) m.incarca->effectChannel().stop();
  });

  auto bag = script(el("bagAnim"));
  for (int k = 1; k <= kItems.count; ++k)
    bag.at(numbered("b", k), [this, k] {
      if (k < kItems.count) stepfour1(); else stepfour2();
    });

  script(el("billAnim")).cues("dressupsound", {4}).at(15, [this] { stepfour4(); });
  script(el("machieAnim")).cues("dressupsound", {2, 14, 25}).at(17, [this] { stepfour10(); }).at(38, [this] {
    stepfour7();
  });

  // The customer's looks: what she holds in her hand.
  auto holds = [this](bool card, bool bill) {
    el("model1.modelclip.cardMc").visible = card;
    el("model1.modelclip.billMc").visible = bill;
  };
  script(el("model1"))
      .at(2, [holds] { holds(false, false); })
      .at(3, [holds] { holds(true, false); })
      .at(4, [holds] { holds(false, false); })
      .at(5, [holds] { holds(true, true); });

  script(el("dreamMc1")).at(2, [this] { m.speak("thankyou"); }).at(3, [this] { m.speak("welldone"); });
}

void SupermarketPage::startFun5() {
  m.cue("introsound");
  el("trolleyMc.bucketMc.item1").visible = false;
  Clip& item = el("itemAnim");
  item.visible = true;
  item.playFrom(2);
}

// ---- pointer handlers ------------------------------------------------------------------------

void SupermarketPage::downfun04(PointerEvent& e) {
  DisplayObject* t = e.target;
  if (!t || !t->handCursor) return;
  const std::string& name = t->name;

  if (name == "itemAnim") {
    Clip& item = *t->asClip();
    m.cue("rollsound1");
    el("starmc1").stopAt(2);
    // Only the item now on the counter can be taken, once it rests there: taps that step the
    // clip on into the next item's arrival carry nothing.
    if (restingItem(item.currentLabel()) == itemCount) m.carry(kItems.code(itemCount));
    item.stepForward();
    platform::stage().setSystemPointerVisible(false);
  }

  guide.pick(t);

  // The PIN pad: only the lit key can be pressed; each press lights the next one.
  int key = platform::familyNumber(name, "mc");
  if (key >= 1 && key <= 3) {
    m.cue("rollsound1");
    Clip& pressed = *t->asClip();
    pressed.stopAt(1);
    pressed.pointerEnabled = false;
    el("zoomMc1.txtmc").stepForward();
    Clip& next = el("zoomMc1." + numbered("mc", key + 1));
    next.stopAt(2);
    next.pointerEnabled = true;
  } else if (key == 4) {
    m.cue("rollsound1");
    // The last key goes dark like the others, so a second tap while the pad zooms out cannot
    // start the payment again.
    t->asClip()->stopAt(1);
    t->pointerEnabled = false;
    play(zoomOut(0.7), el("zoomMc1"));
    el("machieAnim").visible = true;
    after(1100, [this] { stepfour12(); });
  }

  if (name == "nextBut") {
    m.cue("rollsound1");
    m.selectNo1 = 1;
    leaveTo("selectPage");
  }
}

void SupermarketPage::moveFun04(PointerEvent&) {
  int code = m.carried();
  if (!kItems.contains(code)) return;
  Clip& scanner = el("lightMc");
  if (!m.carriedOver(scanner) || !priceBool || scanner.currentFrame() != 1) return;
  scanner.playFrom(2);
  priceBool = false;
  el("bagAnim.bag").stopAt(2);
  el("amountMc").stepForward();
  el("starmc1").stopAt(1);
}

// A release that meets no rule leaves the thing carried, the system pointer still hidden.
void SupermarketPage::upFun04(PointerEvent&) {
  int code = m.carried();
  if (kItems.contains(code)) {
    Clip& bag = el("bagAnim");
    if (!m.carriedOver(bag) || priceBool) return;
    m.dropCarry();
    el("bagAnim.bag").stopAt(1);
    int filled = restingItem(bag.currentLabel());
    if (filled >= 0 && filled < kItems.count) bag.playFrom(numbered("a", filled + 1));
    priceBool = true;
    el("lightMc").stopAt(1);
    m.cue("iconsound");
    m.cue("wasteputsound");
    return;
  }
  guide.drop();
}

// ---- steps -----------------------------------------------------------------------------------

// End of bag segments 1..10: the next item comes out of the trolley onto the counter.
void SupermarketPage::stepfour1() {
  itemCount += 1;
  el("itemAnim").playFrom(numbered("a", itemCount));
  el("trolleyMc.bucketMc." + numbered("item", itemCount)).visible = false;
}

// End of the last bag segment: the total, then the bill prints.
void SupermarketPage::stepfour2() {
  el("amountMc").stepForward();
  after(1200, [this] { stepfour3(); });
}

void SupermarketPage::stepfour3() { el("billAnim").playFrom(2); }

// The printer has stopped with the bill out.
void SupermarketPage::stepfour4() {
  guide.offer("hitClip", kArrowBill);
}

void SupermarketPage::stepfour5() {
  el("model1").stopAt(1);
  play(zoomOut(0.7), el("dreamMc1"));
  after(1200, [this] { stepfour6(); });
}

void SupermarketPage::stepfour6() {
  el("model1").stopAt(3);
  guide.offer("hitClip", kArrowCard);
}

// The card machine has taken the card: the PIN pad comes up with its first key lit a moment later.
void SupermarketPage::stepfour10() {
  Clip& pad = el("zoomMc1");
  pad.visible = true;
  el("machieAnim").visible = false;
  play(zoomIn(1), pad);
  for (int i = 1; i <= 4; ++i) m.offer(pad.need(numbered("mc", i)), false);
  after(1200, [this] { stepfour11(); });
}

void SupermarketPage::stepfour11() {
  Clip& first = el("zoomMc1.mc1");
  first.stopAt(2);
  first.pointerEnabled = true;
}

void SupermarketPage::stepfour12() { el("machieAnim").playFrom(25); }

// The payment is done: the card can be taken back out of the machine.
void SupermarketPage::stepfour7() {
  guide.offer("hitClip", kArrowCardBack);
}

void SupermarketPage::stepfour8() {
  el("model1").stopAt(1);
  play(zoomOut(0.7), el("dreamMc1"));
  after(1200, [this] { stepfour9(); });
}

void SupermarketPage::stepfour9() {
  Clip& dream = el("dreamMc1");
  dream.stopAt(3);
  play(zoomIn(0.7), dream);
  m.cue("giftsound");
  m.offer(dream.need("nextBut"));
}

std::unique_ptr<module::Page> makeSupermarketPage(module::RecipeModule& m) { return std::make_unique<SupermarketPage>(m); }

}  // namespace shopping
