/*
 * Plays a till scene: goods are scanned and bagged one at a time, then the payment is handed over
 * step by step. The recipe supplies positions, frames, prices and payment rows, so the same code
 * serves recipes with and without a printed bill. Presses, moves and releases drive the goods loop
 * through goodNo and the carried code, while frame actions at the ends of the bag's runs bring the
 * next good or the total. After the total, the guide takes over with the rows built by handOffs,
 * and each good drop plays timed beats that may offer the next thing. The constructor must hand
 * those rows over before enter starts the visit.
 */
#include "shopping/checkout_page.h"

#include "platform/clip_library.h"
#include "platform/stage.h"
#include "module/motion.h"

namespace shopping {

using namespace module::moves;

using module::Clip;
using module::HandOff;
using module::PointerEvent;
using module::PointerKind;
using platform::numbered;

namespace {
const char* const kLabel = "purpage1";
const char* const kZero = "00 . 00";
// The goods arrow: 2 at the waiting good, 3 at the scanner, 4 at the bag.
constexpr int kArrowOff = 1, kArrowGood = 2, kArrowScanner = 3, kArrowBag = 4;
// Parking places outside the view: an x for the customer and the good, a y for the bag.
constexpr double kOutLeft = -500, kOutBelow = 900;
}  // namespace

CheckoutPage::CheckoutPage(module::RecipeModule& m, const CheckoutRecipe& recipe)
    : Page(m, kLabel), r(recipe), guide(*this, "arrDc", module::Guide::Options{"clicksound", "rollsound1", {}}) {
  guide.handOffs(handOffs());
  auto& reg = platform::classes();
  // Without the page's class there is nothing to check, so the remaining setup is skipped; the
  // guide already has its rows by then.
  if (!reg.find("page_purpage1")) return;
  std::vector<std::string> names = {"modelDc", "packmc01", "oviArr", "lasermc", "hitmc01", "paymentmc1", "pricetxt",
                                    "bagmc", "hit", "cardMc", "arrDc", "drmMc1", "finaltxtMc", "nextBtn02", "starMc"};
  if (r.printsBill) names.push_back("billMc");
  reg.need("page_purpage1").requireNames(names);
  std::vector<std::string> bagLabels;
  for (int k = 1; k < r.goods.count; ++k) bagLabels.push_back(numbered("a", k));
  reg.need("till_bag").requireLabels(bagLabels);
  // bagEnds must not be empty, since back() is read here.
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
  // Payment looks are written after the goods' looks into the same map, so a payment code equal to
  // a good's code would replace that good's look.
  for (const PaymentRow& row : r.payment) looks[row.code] = row.carryLook;
  m.setCarryLooks(std::move(looks));
  bindFrameActions();
  goodNo = 0;

  el("modelDc").x = kOutLeft;
  el("starMc").pointerEnabled = false;  // the burst never takes a press from what lies under it
  el("packmc01").x = kOutLeft;
  // The bag waits below the view at its own x and rises into place at the first scan: coming in
  // from the right it passed under the overlay buttons.
  Clip& bag = el("bagmc");
  // On a later visit the bag may still be parked at 900; recording that as its rest height would
  // make the rise in purchaesmoveFunc1 go nowhere.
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
            play(together({tween("x", r.customerX, 0.7), photoIn(1)}), customer);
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
  // The bag needs one end frame per good. With three goods, the first two ends call nextGood and
  // the third calls showTotal; a shorter list would bring the total early.
  for (std::size_t k = 0; k < r.bagEnds.size(); ++k) {
    bool last = k + 1 == r.bagEnds.size();
    bag.end(r.bagEnds[k], [this, last] {
      if (last) showTotal(); else nextGood();
    });
  }
  script(el("cardMc"))
      .cues("eatsound", {r.machineEatFrame})
      .cues("cutsound", r.machineCutFrames)
      .end(r.machineEnd, [this] { guide.offer(cardBack_); });  // funX12 (recipe 2), funX16 (recipe 3)
  if (r.printsBill)
    script(el("paymentmc1.billMc")).cues("cutsound", {3, 9}).end(15, [this] {  // funX13
      guide.offer(r.payment.front().tapArea);
    });
}

// Does nothing when the price clip is absent or is not a text field.
void CheckoutPage::setPrice(const std::string& text) {
  if (auto* t = dynamic_cast<platform::TextField*>(find("paymentmc1.pricetxt"))) t->text = text;
}

void CheckoutPage::showBubble(Clip& bubble) { play(together({zoomIn(0.6), photoIn(1)}), bubble); }

// ---- the goods loop --------------------------------------------------------------------------

void CheckoutPage::arrive(int k) {
  // Moves, releases and price lookups all go by this number, which counts from 1; 0 means no good
  // has arrived yet.
  goodNo = k;
  m.cue("dressupsound");
  // Back on frame 1 the scanner is ready again; purchaesmoveFunc1 scans from no other frame.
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

// Has no upper check of its own: it relies on the last bag end being bound to showTotal instead.
void CheckoutPage::nextGood() { arrive(goodNo + 1); }

// Both ways end by offering the first payment row, so the recipe must have at least one: with a
// bill when the printer's run ends, otherwise 500 ms after the customer changes look.
void CheckoutPage::showTotal() {
  setPrice(r.total);
  if (r.printsBill) {
    el("paymentmc1.billMc").playFrom(2);  // funX12; its end offers the bill
    return;
  }
  el("modelDc").stopAt(3);                                           // funX10
  after(500, [this] { guide.offer(r.payment.front().tapArea); });    // funX11
}

void CheckoutPage::purchaesdownFunc1(PointerEvent& e) {
  module::DisplayObject* t = e.target;
  if (!t) return;
  // The waiting good shows the frame of its own number. A pick moves it to "end", so a second
  // press on the same good no longer matches.
  if (t->name == "packmc01" && t->handCursor && goodNo >= 1 && t->asClip()->currentFrame() == goodNo) {
    m.cue("clicksound");
    m.carry(r.goods.code(goodNo));
    Clip& good = *t->asClip();
    good.stopAt("end");
    // The clip is reused for the next good, which arrive slides in from this place.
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
  // The goodNo test comes first because the code lookup and the price index below need a good
  // number of at least 1.
  if (goodNo < 1 || m.carried() != r.goods.code(goodNo)) return;
  Clip& scanner = el("lasermc");
  if (scanner.currentFrame() != 1 || !m.carriedOver(scanner.need("hitmc01"))) return;
  m.cue("rollsound1");
  // Leaving frame 1 makes this a single scan per good, however long the pointer stays over the
  // scanner.
  scanner.playFrom(2);
  el("oviArr").stopAt(kArrowBag);
  setPrice(r.prices[goodNo - 1]);
  // Only the first scan really moves the bag; for later goods it is already at rest height.
  play(tween("y", bagRestY, 0.7), el("bagmc"));
}

// A release that meets no rule leaves the thing carried and the system pointer hidden.
void CheckoutPage::purchaesupFunc1(PointerEvent&) {
  // goodNo keeps the last good's number during the payment, so payment codes must differ from that
  // good's code for their drops to reach the guide.
  if (goodNo >= 1 && m.carried() == r.goods.code(goodNo)) {
    Clip& bag = el("bagmc");
    // The bag accepts a good only once the scanner's run has reached "end"; an earlier release
    // leaves it in hand.
    if (el("lasermc").currentLabel() != "end" || !m.carriedOver(bag.need("hit"))) return;
    m.dropCarry();  // before the cue: recipe 3's proxy rest would cut it
    m.cue("rollsound1");
    // Good 1 starts the bag at frame 2, good 2 at "a1" and good 3 at "a2", which is why the
    // constructor requires one label fewer than there are goods.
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

// The recipe's payment rows on the guide: a good drop starts the card machine, clears the till
// and plays the row's beats as one sequence of moves.
std::vector<HandOff> CheckoutPage::handOffs() {
  std::vector<HandOff> rows;
  for (std::size_t k = 0; k < r.payment.size(); ++k) {
    const PaymentRow& p = r.payment[k];
    // What the card machine's end offers is the following row's tap area: if row 1 of 3 starts the
    // machine, row 2 is offered. A last row that starts it leaves cardBack_ as it was.
    if (p.startsCardMachine && k + 1 < r.payment.size()) cardBack_ = r.payment[k + 1].tapArea;
    HandOff h{.offerFrame = p.offerFrame,
              .tapArea = p.tapArea,
              .code = p.code,
              .pickLooks = p.pickLooks,
              .carriedFrame = p.carriedFrame,
              .target = p.target,
              .dropLooks = p.dropLooks,
              .miss = p.miss,
              .missLooks = p.missLooks};
    if (p.hidesBag) h.onPick = [this] { el("bagmc").visible = false; };
    // The callback refers to the row inside r.payment, and the beats refer to its entries, so that
    // list must stay unchanged while the page lives.
    h.onDrop = [this, &p] {
      if (p.startsCardMachine) el("cardMc").playFrom(2);
      if (p.clearsTill) setPrice(kZero);
      std::vector<module::Move> beats;
      for (const PaymentBeat& b : p.beats) {
        // Each delay counts from the beat before, not from the drop: delays of 500 and 1000 ms run
        // the second beat 1500 ms after the drop.
        beats.push_back(delay(b.delayMs));
        beats.push_back(call([this, &b] { runBeat(b); }));
      }
      if (!beats.empty()) play(seq(std::move(beats)));
    };
    rows.push_back(std::move(h));
  }
  return rows;
}

// Each field is optional: an empty string or list, a false flag or a frame of 0 leaves that part
// of the scene as it is. Offers come last, after the beat's other changes have been made or
// started.
void CheckoutPage::runBeat(const PaymentBeat& b) {
  if (!b.voice.empty()) m.speak(b.voice);
  if (!b.cue.empty()) m.cue(b.cue);
  if (b.closesBubble) play(zoomOut(0.6), el("drmMc1"));
  if (b.customer) el("modelDc").stopAt(b.customer);
  if (b.bubble) {
    Clip& bubble = el("drmMc1");
    bubble.stopAt(b.bubble);
    showBubble(bubble);
  }
  if (b.finalBubble) finalBubble();
  if (!b.offers.empty()) guide.offer(b.offers);
}

std::unique_ptr<module::Page> makeCheckoutPage(module::RecipeModule& m, const CheckoutRecipe& recipe) {
  return std::make_unique<CheckoutPage>(m, recipe);
}

}  // namespace shopping
