// The supermarket checkout "level2", played by pointer actions.
#include "shopping_fixture.h"

namespace {

class Supermarket : public ShoppingTest {
 protected:
  void SetUp() override {
    ShoppingTest::SetUp();
    if (HasFatalFailure()) return;
    listen();
    openSupermarket();
  }
  static std::string n(const char* prefix, int k) { return prefix + std::to_string(k); }
  std::string itemLabel() const { return clip("itemAnim").currentLabel(); }
  bool resting(const std::string& path, const std::string& lbl) const {
    return clip(path).currentLabel() == lbl && !clip(path).playing();
  }
  void waitFor(const std::function<bool()>& what, const std::string& text, double limit = 10000) {
    kit().waitUntil(what, limit, text);
  }
  void waitForItem(int k) {
    waitFor([&] { return resting("itemAnim", n("b", k)); }, "item " + std::to_string(k) + " on the counter");
  }
  void waitForBag(int k) {
    waitFor([&] { return resting("bagAnim", n("b", k)); }, "bag segment " + std::to_string(k));
  }
  // A press and release at an element's centre, whatever lies on top there.
  void pressAt(const std::string& path) {
    auto b = kit().need(path).stageBounds();
    ASSERT_TRUE(b.has_value()) << path;
    kit().downAt(b->cx(), b->cy());
    kit().upAt(b->cx(), b->cy());
  }
  void moveOver(const std::string& path) {
    auto b = kit().need(path).stageBounds();
    ASSERT_TRUE(b.has_value()) << path;
    kit().moveAt(b->cx(), b->cy());
  }
  void releaseOver(const std::string& path) {
    moveOver(path);
    auto b = kit().need(path).stageBounds();
    kit().upAt(b->cx(), b->cy());
  }
  // Item k from the counter over the scanner into the bag.
  void scanAndBag(int k) {
    waitForItem(k);
    kit().down("itemAnim");
    ASSERT_EQ(carried(), 25 + k);
    moveOver("lightMc");
    releaseOver("bagAnim");
    waitForBag(k);
  }
  // The guide arrow's tap area: take what it offers and drop it on the next one.
  void handOver() {
    kit().down("arrowMc1.hitClip");
    kit().move("arrowMc1.hitClip");
    kit().up("arrowMc1.hitClip");
  }
  void bagAll() {
    for (int k = 1; k <= 11; ++k) scanAndBag(k);
  }
  void payUpToThePad() {
    bagAll();
    waitFor([&] { return frame("arrowMc1") == 17; }, "the bill");
    handOver();
    waitFor([&] { return frame("arrowMc1") == 19; }, "the card");
    handOver();
    waitFor([&] { return frame("zoomMc1.mc1") == 2; }, "the first PIN key lit");
  }
};

TEST_F(Supermarket, EntryAsksForAnAdAndBringsTheTrolleyAndCustomer) {
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"setbtns 1 978 479 978 558", "showInter 1", "goAds"}));
  EXPECT_FALSE(kit().need("itemAnim").visible);
  EXPECT_FALSE(kit().need("zoomMc1").visible);
  EXPECT_EQ(clip("dreamMc1").currentLabel(), "end");
  kit().wait(1100);
  EXPECT_FALSE(kit().need("itemAnim").visible);
  kit().wait(200);
  EXPECT_EQ(heard("introsud"), 1);
  EXPECT_TRUE(kit().need("itemAnim").visible);
  EXPECT_FALSE(kit().need("trolleyMc.bucketMc.item1").visible);
  EXPECT_TRUE(kit().need("trolleyMc.bucketMc.item2").visible);
  EXPECT_EQ(kit().need("trolleyMc").x, 885);  // flown in
}

TEST_F(Supermarket, FullPlayEndsOnTheTaskSelectPageWithBakingOpen) {
  // The amount display steps once per scan and once more after the last bag: twelve steps.
  for (int k = 1; k <= 11; ++k) {
    waitForItem(k);
    EXPECT_FALSE(kit().need(n("trolleyMc.bucketMc.item", k)).visible);
    kit().down("itemAnim");
    moveOver("lightMc");
    EXPECT_EQ(frame("amountMc"), k + 1) << k;
    releaseOver("bagAnim");
    waitForBag(k);
  }
  EXPECT_EQ(heard("beep"), 11);
  EXPECT_EQ(heard("wasteput"), 11);
  EXPECT_EQ(frame("amountMc"), 13);  // eleven scans and the total
  // The bill prints, then its tap area is offered.
  EXPECT_EQ(frame("arrowMc1"), 1);
  waitFor([&] { return frame("billAnim") == 15; }, "the bill printed");
  EXPECT_EQ(frame("arrowMc1"), 17);
  EXPECT_TRUE(kit().need("arrowMc1.hitClip").handCursor);
  EXPECT_GE(heard("dreeupsud1"), 1);
  // Bill to the customer.
  kit().down("arrowMc1.hitClip");
  EXPECT_EQ(carried(), 72);
  EXPECT_EQ(frame("billAnim"), 16);
  EXPECT_EQ(frame("arrowMc1"), 18);
  kit().move("arrowMc1.hitClip");
  kit().up("arrowMc1.hitClip");
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_TRUE(kit().need("model1.modelclip.billMc").visible);
  kit().wait(3050);
  EXPECT_EQ(frame("arrowMc1"), 1);
  kit().wait(100);
  EXPECT_EQ(frame("arrowMc1"), 19);
  EXPECT_TRUE(kit().need("model1.modelclip.cardMc").visible);
  // Card to the machine, the PIN, the card back.
  handOver();
  EXPECT_FALSE(kit().need("model1.modelclip.cardMc").visible);
  waitFor([&] { return frame("zoomMc1.mc1") == 2; }, "the first PIN key lit");
  EXPECT_FALSE(kit().need("machieAnim").visible);
  listen();
  for (int i = 1; i <= 4; ++i) kit().tap(n("mc", i));
  EXPECT_EQ(frame("zoomMc1.txtmc"), 4);
  pressAt("zoomMc1.mc4");  // a second tap while the pad zooms out changes nothing
  EXPECT_EQ(heard("btn"), 4);
  waitFor([&] { return frame("arrowMc1") == 21; }, "the card back offered");
  EXPECT_EQ(frame("machieAnim"), 38);
  listen();
  handOver();
  EXPECT_EQ(frame("model1"), 5);
  EXPECT_EQ(voices(), std::vector<std::string>{"thankyou"});
  waitFor([&] {
    auto* next = kit().find("dreamMc1.nextBut");
    return next && next->handCursor;
  }, "the next button");
  EXPECT_EQ(voices(), (std::vector<std::string>{"thankyou", "welldone"}));
  EXPECT_EQ(heard("gift"), 1);
  kit().wait(800);  // the bubble zooms in
  kit().tap("nextBut");
  EXPECT_EQ(label(), "selectPage");
  EXPECT_EQ(recipe().selectNo1, 1);
  EXPECT_EQ(frame("cakeSelect1"), 3);
  EXPECT_EQ(frame("cakeSelect2"), 1);
  EXPECT_TRUE(kit().need("cakeSelect2").pointerEnabled);
}

TEST_F(Supermarket, AnItemStaysInHandUntilScannedAndBagged) {
  waitForItem(1);
  kit().down("itemAnim");
  // Released over the bag before the scan: still carried, the pointer still hidden.
  releaseOver("bagAnim");
  EXPECT_EQ(carried(), 26);
  EXPECT_FALSE(pointerShown());
  EXPECT_EQ(clip("bagAnim").currentLabel(), "b0");
  EXPECT_EQ(frame("starmc1"), 2);
  // Over the scanner it is scanned once, however often it passes.
  moveOver("lightMc");
  EXPECT_EQ(frame("amountMc"), 2);
  EXPECT_EQ(frame("bagAnim.bag"), 2);
  EXPECT_EQ(frame("starmc1"), 1);
  releaseOver("trolleyMc");  // away from the bag: still carried
  EXPECT_EQ(carried(), 26);
  kit().wait(1500);
  // The sweep's end cut the beep, the effect started last.
  ASSERT_FALSE(host().effects.empty());
  EXPECT_EQ(host().effects.back()->soundId(), "beep");
  EXPECT_TRUE(host().effects.back()->stopped);
  moveOver("lightMc");
  EXPECT_EQ(frame("amountMc"), 2);
  EXPECT_EQ(frame("lightMc"), 1);
  EXPECT_EQ(heard("beep"), 1);
  // The next item waits for the bag.
  EXPECT_EQ(itemLabel(), "b1");
  releaseOver("bagAnim");
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_EQ(frame("bagAnim.bag"), 1);
  EXPECT_EQ(itemLabel(), "b1");
  waitForBag(1);
  kit().frames(1);
  EXPECT_EQ(itemLabel(), "a2");
}

TEST_F(Supermarket, TapsOnAMovingItemStepItButCarryNothing) {
  kit().wait(1250);
  ASSERT_TRUE(clip("itemAnim").playing());
  int before = frame("itemAnim");
  listen();
  kit().tap("itemAnim");
  EXPECT_EQ(heard("btn"), 1);
  EXPECT_EQ(frame("starmc1"), 2);
  EXPECT_EQ(frame("itemAnim"), before + 1);
  EXPECT_FALSE(clip("itemAnim").playing());
  EXPECT_FALSE(pointerShown());
  EXPECT_EQ(carried(), 1);
  kit().wait(500);
  EXPECT_EQ(frame("itemAnim"), before + 1);  // halted there
  while (itemLabel() != "b1") {
    int f = frame("itemAnim");
    kit().tap("itemAnim");
    EXPECT_EQ(frame("itemAnim"), f + 1);
    EXPECT_EQ(carried(), 1);
  }
  kit().tap("itemAnim");
  EXPECT_EQ(carried(), 26);
}

// PIN keys pressed out of order do nothing: only the lit key takes a press.
struct PinCase {
  std::vector<int> presses;
  int shown;  // the PIN display's frame afterwards
  int lit;    // the key lit afterwards
};

class SupermarketPin : public Supermarket, public ::testing::WithParamInterface<PinCase> {};

TEST_P(SupermarketPin, OnlyTheLitKeyCounts) {
  const PinCase& c = GetParam();
  payUpToThePad();
  for (int key : c.presses) pressAt(n("zoomMc1.mc", key));
  EXPECT_EQ(frame("zoomMc1.txtmc"), c.shown);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(frame(n("zoomMc1.mc", i)), i == c.lit ? 2 : 1) << i;
  EXPECT_TRUE(kit().need("zoomMc1").visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, SupermarketPin,
                         ::testing::Values(PinCase{{4, 3, 2}, 1, 1}, PinCase{{1, 3, 4}, 2, 2},
                                           PinCase{{1, 2, 1, 4}, 3, 3}, PinCase{{1, 2, 3}, 4, 4}));

TEST_F(Supermarket, AReleaseAwayFromATapAreaKeepsTheBill) {
  bagAll();
  waitFor([&] { return frame("arrowMc1") == 17; }, "the bill");
  kit().down("arrowMc1.hitClip");
  releaseOver("lightMc");
  EXPECT_EQ(carried(), 72);
  EXPECT_FALSE(pointerShown());
  EXPECT_EQ(frame("arrowMc1"), 18);
  releaseOver("arrowMc1.hitClip");
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(kit().need("model1.modelclip.billMc").visible);
}

}  // namespace
