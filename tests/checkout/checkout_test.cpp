// The checkout "purpage1" of recipes 2 and 3, played by pointer actions in each loaded module.
#include <string>
#include <vector>

#include "tests/harness/cue_times.h"
#include "tests/harness/page_fixture.h"

namespace {

using harness::TimedCue;

// What the page rules give for each recipe, written here as they are given.
struct Recipe {
  // Passed to load() in SetUp and also used as the suffix of the test's name, so it must hold
  // letters, digits or underscores only, as GoogleTest requires.
  const char* name;
  // Must equal the lengths of prices, bagEnds and eatFrames, which the timing test indexes with k
  // - 1 for k from 1 to goods.
  int goods;
  // What carried() gives while the first good is in hand; with nothing in hand it gives 1.
  int firstCode;
  std::vector<std::string> prices;
  std::string total;
  // Both lists hold absolute frames of one clip that plays a segment per good. Good 1 starts at
  // frame 2, a later good one frame after the previous end: in recipe 2 good 2 runs from 12 to 21.
  std::vector<int> bagEnds, eatFrames;
  const char* arrivalCue;
  // Three stage positions, and among them one delay in ms: arrivalToPanel runs from the arrival
  // cue to the panel's cue.
  double customerX, arrivalToPanel, goodX, bagX;
  // The card machine's cue frames and its end frame, counted from frame 2, which it shows at the
  // moment the card is dropped.
  int machineEat;
  std::vector<int> machineScissors;
  int machineEnd;
  // True adds the printed bill's hand-over before the card. That shifts the later offer frames and
  // changes the area the bag goes to.
  bool bill;
  std::string setbtns;
  int scannerCut;       // the scanner's frame that stops the effect channel (the beep)
  int customerOnBag;    // the customer's frame while the bag is carried to them
};
const Recipe kR2{"recipe2", 8, 50,
                 {"02 . 20", "01 . 15", "03 . 75", "05 . 50", "02 . 30", "04 . 00", "06 . 25", "03 . 20"}, "28 . 35",
                 {11, 21, 31, 41, 51, 61, 71, 80}, {2, 12, 22, 32, 42, 52, 62, 72},
                 "effect2", 116, 400, 127, 714, 2, {11, 18}, 25, false, "setbtns 1 978 479 978 558", 21, 5};
const Recipe kR3{"recipe3", 10, 85,
                 {"06 . 50", "04 . 15", "05 . 75", "06 . 85", "08 . 15", "03 . 00", "04 . 50", "05 . 20", "07 . 45",
                  "08 . 35"},
                 "59 . 90",
                 {15, 29, 43, 57, 71, 85, 99, 113, 127, 141}, {3, 17, 31, 45, 59, 73, 88, 101, 115, 129},
                 "dreeupsud1", 156, 600, 85, 646, 3, {17}, 30, true, "setbtns 1 945 192 945 294", 24, 6};
// Delays in ms from entering the page. In recipe 2 the arrival cue is due at 700, the panel at 700
// + 400 = 1100 and the first good at 2100.
constexpr double kArrival = 700, kGoodAfterPanel = 1000;
// Frames of the bill printer, which starts at frame 2 when the last bag segment ends: the first
// cut comes one tick later, the second six ticks after that.
constexpr int kPrinterCuts[] = {3, 9};
constexpr int kPrinterEnd = 15;

// Each test gets the page freshly entered in a loaded recipe and plays it through pointer moves at
// the centres of named clips. The waits run on game time and carry a limit and a label.
class Checkout : public harness::PageTest, public ::testing::WithParamInterface<const Recipe*> {
 protected:
  const Recipe& r() const { return *GetParam(); }
  void SetUp() override {
    load(r().name);
    enter("purpage1");
  }
  std::string price() const {
    auto* t = dynamic_cast<platform::TextField*>(kit().find("paymentmc1.pricetxt"));
    // A missing field, or one of another type, gives an empty string, so the caller's comparison
    // fails instead of a null pointer being read.
    return t ? t->text : "";
  }
  void centre(const std::string& path, double& x, double& y) const {
    auto b = kit().need(path).stageBounds();
    // Without bounds there is no point to aim at, so the test stops here with the path in the
    // message.
    if (!b) throw std::runtime_error(path + " draws nothing");
    x = b->cx();
    y = b->cy();
  }
  void moveOver(const std::string& path) {
    double x, y;
    centre(path, x, y);
    kit().moveAt(x, y);
  }
  void releaseOver(const std::string& path) {
    double x, y;
    centre(path, x, y);
    // The move comes first so that the page sees the pointer over the target before the button
    // goes up.
    kit().moveAt(x, y);
    kit().upAt(x, y);
  }
  void releaseAway() {
    // A spot with no drop target: what is carried stays in hand or goes back where it came from.
    kit().moveAt(600, 80);
    kit().upAt(600, 80);
  }
  bool waitingGood(int k) const {
    // The frame tells which good it is and x whether it has reached its resting place; the frame
    // alone would accept a good that stands elsewhere.
    return frame("packmc01") == k && kit().need("packmc01").x == r().goodX;
  }
  void waitForGood(int k) { kit().waitUntil([&] { return waitingGood(k); }, 15000, "good " + std::to_string(k)); }
  void waitForScan() { kit().waitUntil([&] { return clip("lasermc").currentLabel() == "end"; }, 3000, "scanned"); }
  // A press on the waiting good, low on its picture where every good is solid.
  void pickGood() {
    auto b = kit().need("packmc01").stageBounds();
    kit().downAt(b->cx(), b->y + b->h * 0.75);
  }
  // Good k from the belt over the scanner into the bag.
  void bag(int k) {
    waitForGood(k);
    pickGood();
    moveOver("lasermc.hitmc01");
    // The release has to wait for the scanner's end label; earlier, the good would stay in hand
    // and the next waitForGood would run into its limit.
    waitForScan();
    releaseOver("bagmc.hit");
  }
  void bagAll() {
    for (int k = 1; k <= r().goods; ++k) bag(k);
  }
  bool offered(const std::string& area, int arrowFrame) const {
    auto* a = kit().find("arrDc." + area);
    // The frame of arrDc tells the payment step and the hand cursor that the area can be taken.
    // Both are needed, since the same area serves in several steps.
    return frame("arrDc") == arrowFrame && a && a->handCursor;
  }
  void waitOffered(const std::string& area, int arrowFrame) {
    kit().waitUntil([&] { return offered(area, arrowFrame); }, 15000, area + " offered");
  }
  void handOver(const std::string& from, const std::string& to) {
    kit().down("arrDc." + from);
    releaseOver("arrDc." + to);
  }
  // The payment steps up to the bag (recipe 3: the bill first).
  void payUpToTheBag() {
    if (r().bill) {
      waitOffered("billhit", 2);
      handOver("billhit", "billhit1");
      waitOffered("billhit1", 4);
      handOver("billhit1", "billhit2");
      waitOffered("billhit3", 6);
      handOver("billhit3", "billhit1");
      waitOffered("billhit5", 7);
    } else {
      waitOffered("billhit1", 2);
      handOver("billhit1", "billhit2");
      waitOffered("billhit3", 4);
      handOver("billhit3", "billhit4");
      waitOffered("billhit5", 6);
    }
  }
  std::string bagTarget() const { return r().bill ? "billhit1" : "billhit4"; }
};

// A whole checkout: every cue and voice with the time its delay or clip frame gives, the till's
// strings in order, the next button setting the shopping task done.
TEST_P(Checkout, PlayHasItsCuesAtTheirTimes) {
  harness::CueLog log(host());
  // Log and start time are taken directly after SetUp's enter(), so the page's delays count from
  // here and the cues of loading are left out.
  const double t0 = now();
  // Entering the page must end with exactly these three calls in this order, which is why they are
  // read from the back before anything else plays.
  EXPECT_EQ(host().calls[host().calls.size() - 3], r().setbtns);
  EXPECT_EQ(host().calls[host().calls.size() - 2], "showInter 1");
  EXPECT_EQ(host().calls.back(), "goAds");
  std::vector<TimedCue> want = {{std::string("playsound ") + r().arrivalCue, t0 + kArrival},
                                {"playsound panel2", t0 + kArrival + r().arrivalToPanel},
                                {"playsound dreeupsud1", t0 + kArrival + r().arrivalToPanel + kGoodAfterPanel}};
  std::vector<std::string> till = {price()};
  double segmentEnd = 0;
  for (int k = 1; k <= r().goods; ++k) {
    waitForGood(k);
    if (k == 1) {
      EXPECT_EQ(kit().need("modelDc").x, r().customerX) << "the customer at the till";
    }
    // One time serves the press and the scan: the pointer goes straight from the belt to the
    // scanner, so all three cues are due at tp.
    const double tp = now();
    pickGood();
    want.push_back({"playsound btns", tp});
    moveOver("lasermc.hitmc01");
    want.push_back({"playsound btn", tp});
    want.push_back({"playsound beep", tp});
    // Taken at once, while the beep is the newest effect. The shared pointer keeps this channel in
    // view after later sounds are added.
    const auto beep = host().effects.back();
    till.push_back(price());
    waitForScan();
    // In recipe 2 frame 21 comes 18 ticks after the first tick that follows tp. A beep never
    // stopped leaves stoppedAt at -1 and fails here.
    EXPECT_NEAR(beep->stoppedAt, harness::frameTime(tp, 2, r().scannerCut), 0.01)
        << "the scanner's frame " << r().scannerCut << " stops the beep";
    if (k == 1) {
      EXPECT_EQ(kit().need("bagmc").x, r().bagX) << "the bag comes to the till with the first scan";
    }
    const double tb = now();
    releaseOver("bagmc.hit");
    want.push_back({"playsound btn", tb});
    // Recipe 2's good 2 starts at 12 and its eat frame is 12, so the cue is due at tb itself;
    // recipe 3's good 2 starts at 16 with eat frame 17, one tick later.
    const int start = k == 1 ? 2 : r().bagEnds[k - 2] + 1;
    want.push_back({"playsound eat", harness::frameTime(tb, start, r().eatFrames[k - 1])});
    segmentEnd = harness::frameTime(tb, start, r().bagEnds[k - 1]);
    // The next good sets off when the bag's segment ends; after the last good none follows, so no
    // cue is expected.
    if (k < r().goods) want.push_back({"playsound dreeupsud1", segmentEnd});
  }
  kit().waitUntil([&] { return now() >= segmentEnd; }, 5000, "the last segment");
  till.push_back(price());
  // Makes one hand-over and returns its time, from which the next cues are counted. A
  // customerOnPick of 0 skips the check of the customer's frame, which has to happen between press
  // and release.
  auto drop = [&](const std::string& from, const std::string& to, int customerOnPick = 0) {
    const double t = now();
    kit().down("arrDc." + from);
    if (customerOnPick) {
      EXPECT_EQ(frame("modelDc"), customerOnPick) << "the customer as the bag comes";
    }
    releaseOver("arrDc." + to);
    want.push_back({"playsound btns", t});
    want.push_back({"playsound btn", t});
    return t;
  };
  if (r().bill) {
    for (int f : kPrinterCuts) want.push_back({"playsound scissor", harness::frameTime(segmentEnd, 2, f)});
    waitOffered("billhit", 2);
    EXPECT_NEAR(now(), harness::frameTime(segmentEnd, 2, kPrinterEnd), harness::kFrameMs) << "offered as it stops";
    double t = drop("billhit", "billhit1");
    // With a bill the till is back to zero as soon as the bill is handed over; without one that
    // happens when the card is returned.
    till.push_back(price());
    want.push_back({"playsound correct", t});
    want.push_back({"voice thankyou", t});
    want.push_back({"playsound correct", t + 3000});
    waitOffered("billhit1", 4);
    EXPECT_NEAR(now(), t + 3000 + 700, harness::kFrameMs);
    t = drop("billhit1", "billhit2");
    want.push_back({"playsound eat", harness::frameTime(t, 2, r().machineEat)});
    for (int f : r().machineScissors) want.push_back({"playsound scissor", harness::frameTime(t, 2, f)});
    waitOffered("billhit3", 6);
    EXPECT_NEAR(now(), harness::frameTime(t, 2, r().machineEnd), harness::kFrameMs);
    t = drop("billhit3", "billhit1");
    want.push_back({"playsound bubble", t + 300});
    want.push_back({"playsound correct", t + 300 + 3300});
    waitOffered("billhit5", 7);
    t = drop("billhit5", "billhit1", r().customerOnBag);
    want.push_back({"playsound bubble", t + 300});
    // expectCues compares by position, so cues due at the same time must be listed in the order
    // they are played: here the bubble before the voice, but after the returned card in recipe 2
    // the voice before the bubble.
    want.push_back({"voice welldone", t + 300});
  } else {
    waitOffered("billhit1", 2);
    EXPECT_NEAR(now(), segmentEnd + 500, harness::kFrameMs) << "the card is offered 500 ms after the total";
    double t = drop("billhit1", "billhit2");
    want.push_back({"playsound eat", harness::frameTime(t, 2, r().machineEat)});
    for (int f : r().machineScissors) want.push_back({"playsound scissor", harness::frameTime(t, 2, f)});
    waitOffered("billhit3", 4);
    EXPECT_NEAR(now(), harness::frameTime(t, 2, r().machineEnd), harness::kFrameMs);
    t = drop("billhit3", "billhit4");
    till.push_back(price());
    want.push_back({"voice thankyou", t + 300});
    want.push_back({"playsound bubble", t + 300});
    waitOffered("billhit5", 6);
    EXPECT_NEAR(now(), t + 300 + 3300, harness::kFrameMs);
    t = drop("billhit5", "billhit4", r().customerOnBag);
    want.push_back({"playsound bubble", t + 300});
  }
  kit().waitUntil([&] { return kit().need("finaltxtMc").visible; }, 2000, "the final bubble");
  // Gives the star time to start and lets a stray late cue reach the log, where it would count as
  // an extra.
  kit().wait(1500);
  EXPECT_TRUE(clip("starMc").playing() || frame("starMc") > 1);
  harness::expectCues(log.cues(), want);

  // The till shows single prices, not a running sum; the total, which is their sum, comes after
  // the last good is bagged. Recipe 2 gives 1 + 8 + 1 + 1 = 11 strings.
  std::vector<std::string> wantTill = {"00 . 00"};
  for (auto& p : r().prices) wantTill.push_back(p);
  wantTill.push_back(r().total);
  wantTill.push_back("00 . 00");
  EXPECT_EQ(till, wantTill);

  // The pointer is on the button before listening starts, so the first effect heard comes from the
  // tap and not from reaching the button.
  kit().move("nextBtn02");
  listen();
  kit().tap("nextBtn02");
  ASSERT_FALSE(effects().empty());
  EXPECT_EQ(effects().front(), "btns");
  EXPECT_EQ(recipe().selectNo1, 1);
  EXPECT_EQ(recipe().currentLabel(), "menupage1");
}

// Also covers the TEST_P cases further down, because GoogleTest expands the parameters when it is
// initialised, not at this line.
INSTANTIATE_TEST_SUITE_P(Recipes, Checkout, ::testing::Values(&kR2, &kR3),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace

namespace {

// A good released before its scan, or over the bag before the scanner's end, stays in hand; a
// second pass over the scanner changes nothing; only the release over the bag after the scan
// bags it.
TEST_P(Checkout, AGoodIsBaggedOnlyAfterItsScan) {
  waitForGood(1);
  pickGood();
  const int code = r().firstCode;
  EXPECT_EQ(carried(), code);
  releaseOver("bagmc.hit");
  EXPECT_EQ(carried(), code) << "released over the bag before the scan";
  EXPECT_FALSE(pointerShown());
  releaseAway();
  EXPECT_EQ(carried(), code) << "released away";
  listen();
  moveOver("lasermc.hitmc01");
  EXPECT_EQ(effects(), (std::vector<std::string>{"btn", "beep"}));
  EXPECT_EQ(price(), r().prices[0]);
  EXPECT_EQ(frame("oviArr"), 4);
  // Three frames leave the scanner still short of its end label, which is the state the next
  // release is meant to hit.
  kit().frames(3);
  releaseOver("bagmc.hit");
  EXPECT_EQ(carried(), code) << "released over the bag before the scanner's end";
  waitForScan();
  listen();
  moveOver("bagmc.hit");
  moveOver("lasermc.hitmc01");
  EXPECT_TRUE(effects().empty()) << "a second pass over the scanner";
  EXPECT_EQ(clip("lasermc").currentLabel(), "end");
  releaseOver("bagmc.hit");
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_EQ(frame("oviArr"), 1);
  EXPECT_TRUE(clip("bagmc").playing());
  waitForGood(2);
  EXPECT_EQ(frame("lasermc"), 1) << "the scanner is ready again with the next good";
}

// Failed payment drops: the bill and the card go back where they came from and are offered
// again; the bag stays carried until it reaches the customer.
TEST_P(Checkout, FailedPaymentDropsAsTheTablesSay) {
  bagAll();
  // The bill step moves the card's offers on by two frames, from 2 and 4 to 4 and 6, but the bag's
  // only by one, from 6 to 7.
  const int cardOffer = r().bill ? 4 : 2, cardBackOffer = r().bill ? 6 : 4, bagOffer = r().bill ? 7 : 6;
  if (r().bill) {
    waitOffered("billhit", 2);
    kit().down("arrDc.billhit");
    EXPECT_EQ(clip("paymentmc1.billMc").currentLabel(), "end1");
    releaseAway();
    EXPECT_EQ(carried(), 1);
    EXPECT_TRUE(pointerShown());
    EXPECT_EQ(clip("paymentmc1.billMc").currentLabel(), "end") << "the bill back in the printer";
    EXPECT_TRUE(offered("billhit", 2));
    handOver("billhit", "billhit1");
  }
  waitOffered("billhit1", cardOffer);
  kit().down("arrDc.billhit1");
  // The customer's frame shows where the card is: 1 while it is carried, 3 while it is in her
  // hand.
  EXPECT_EQ(frame("modelDc"), 1);
  releaseAway();
  EXPECT_EQ(carried(), 1);
  EXPECT_EQ(frame("modelDc"), 3) << "the card back in her hand";
  EXPECT_TRUE(offered("billhit1", cardOffer));
  handOver("billhit1", "billhit2");
  waitOffered("billhit3", cardBackOffer);
  kit().down("arrDc.billhit3");
  EXPECT_EQ(clip("cardMc").currentLabel(), "end1");
  releaseAway();
  EXPECT_EQ(clip("cardMc").currentLabel(), "end") << "the card back in the machine";
  EXPECT_TRUE(offered("billhit3", cardBackOffer));
  handOver("billhit3", bagTarget());
  waitOffered("billhit5", bagOffer);
  kit().down("arrDc.billhit5");
  const int bagCode = r().bill ? 98 : 60;
  EXPECT_EQ(carried(), bagCode);
  EXPECT_FALSE(kit().need("bagmc").visible);
  listen();
  releaseAway();
  EXPECT_EQ(carried(), bagCode) << "the bag stays carried";
  EXPECT_FALSE(pointerShown());
  EXPECT_TRUE(effects().empty());
  // No new press is made: the bag is still in hand after the failed release, so a release over the
  // right area is enough.
  releaseOver("arrDc." + bagTarget());
  EXPECT_EQ(carried(), 1);
  EXPECT_EQ(frame("modelDc"), 1);
  kit().waitUntil([&] { return kit().need("finaltxtMc").visible; }, 1000, "the final bubble");
}

// The next button marks the shopping task done on every visit, and every visit asks for the ad.
TEST_P(Checkout, EveryVisitAsksForTheAdAndEndsWithTheTaskDone) {
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    if (visit == 2) {
      // Cleared so that the check at the end of the second visit cannot pass on the value the
      // first visit left.
      recipe().selectNo1 = 0;
      enter("purpage1");
      EXPECT_EQ(host().calls.back(), "goAds");
      EXPECT_EQ(price(), "00 . 00");
      // The customer must be back at the start position, not still at the till where the first
      // visit ended.
      EXPECT_EQ(kit().need("modelDc").x, -500);
    }
    bagAll();
    payUpToTheBag();
    handOver("billhit5", bagTarget());
    kit().waitUntil([&] { return kit().need("finaltxtMc").visible; }, 1000, "the final bubble");
    kit().wait(1500);
    kit().tap("nextBtn02");
    EXPECT_EQ(recipe().selectNo1, 1);
    EXPECT_EQ(recipe().currentLabel(), "menupage1");
  }
}

}  // namespace
