// Recipe 2's shopping list "purpage", played by pointer actions in the loaded module.
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/cue_times.h"
#include "platform/idle_hint.h"
#include "tests/harness/page_fixture.h"

namespace {

using harness::TimedCue;

// The page's delays (ms) and transition lengths, as the page rules give them.
constexpr double kShopperIn = 600, kBubbleIn = 500, kArrowIn = 500;
constexpr double kNextWanted = 600, kPraiseHold = 3000, kPraiseGap = 600;
constexpr double kShelfMove = 1000;
constexpr double kShelfA = 1187, kShelfB = 427, kShelfC = -393;

std::string good(int n) { return "hitAc" + std::to_string(n); }

class Recipe2List : public harness::PageTest {
 protected:
  void SetUp() override {
    load("recipe2");
    enter("purpage");
  }
  double shelfX() const { return kit().need("purchaseBg").x; }
  int bubble() const { return frame("modelMc1.drmMc"); }
  bool visible(const std::string& path) const { return kit().need(path).visible; }
  void pastOpening() { kit().wait(kShopperIn + kBubbleIn + kArrowIn + 1000); }
  // A good dragged from the shelf onto the shopper's drop area.
  void dropOnShopper(int n) { kit().drag(good(n), "modelMc1.trollyMc"); }
  void moveShelfTo(double x) {
    // The shelf moves one place per tap, on by bgArrow and back by bgArrow1.
    for (int guard = 0; guard < 4 && shelfX() != x; ++guard) {
      kit().tap(x < shelfX() ? "bgArrow" : "bgArrow1");
      kit().wait(kShelfMove + 50);
    }
    ASSERT_EQ(shelfX(), x);
  }
  // Goods 1..3 stand in the first view of the shelf, 4..6 in the second, 7 and 8 in the last.
  static double viewOf(int n) { return n <= 3 ? kShelfA : n <= 6 ? kShelfB : kShelfC; }
  // Goods 1..n accepted in order, each once the bubble asks for it.
  void buy(int upTo) {
    for (int n = 1; n <= upTo; ++n) {
      kit().waitUntil([&] { return bubble() == n && visible("modelMc1.drmMc"); }, 8000, "the bubble asks for a good");
      moveShelfTo(viewOf(n));
      dropOnShopper(n);
    }
  }
};

// One whole play: the opening, eight goods with the shelf moved on twice, both praise pauses,
// the end, and the next button. Every cue but the pick and hover cue "btn" is checked with its
// time, computed from the delays.
TEST_F(Recipe2List, PlayHasItsCuesAtTheirTimes) {
  harness::CueLog log(host());
  const double t0 = now();
  std::vector<TimedCue> want = {{"playsound bubble", t0 + kShopperIn + kBubbleIn},
                                {"playsound panel2", t0 + kShopperIn + kBubbleIn + kArrowIn}};
  pastOpening();
  for (int n = 1; n <= 8; ++n) {
    kit().waitUntil([&] { return bubble() == n && visible("modelMc1.drmMc"); }, 8000, "the bubble asks for a good");
    if (shelfX() != viewOf(n)) {
      want.push_back({"playsound effect2", now()});
      moveShelfTo(viewOf(n));
    }
    const double t = now();
    dropOnShopper(n);
    want.push_back({"playsound correct", t});
    const double next = t + kNextWanted;
    want.push_back({"playsound bubble", next});
    if (n == 2 || n == 5) {
      want.push_back({"voice fantastic", next});
      want.push_back({"playsound bubble", next + kPraiseHold});
      want.push_back({"playsound bubble", next + kPraiseHold + kPraiseGap});
    }
    kit().wait(kNextWanted + 10);
  }
  kit().wait(5000);
  EXPECT_EQ(bubble(), 11);
  const double t = now();
  kit().tap("nextBtn01");
  want.push_back({"playsound btns", t});
  EXPECT_EQ(recipe().currentLabel(), "purpage1");
  std::vector<TimedCue> heard;
  for (auto& c : log.cues())
    if (c.call != "playsound btn" && c.at <= t) heard.push_back(c);
  harness::expectCues(heard, want);
}

}  // namespace

namespace {

// Every refused drop: "wrong", the good back on the shelf, nothing counted.
TEST_F(Recipe2List, RefusedDropsPutTheGoodBack) {
  struct Case {
    const char* what;
    int good;
    int goodsBefore;                  // goods bought first (2: the praise bubble shows next)
    enum { OnShopper, Tap, Away } how;
  };
  constexpr auto onShopper = Case::OnShopper, tap = Case::Tap, away = Case::Away;
  const Case cases[] = {
      {"another good while the bubble asks for good 1", 2, 0, onShopper},
      {"the wanted good, only tapped", 1, 0, tap},
      {"the wanted good, released away from the shopper", 1, 0, away},
      {"a good during the praise pause", 9, 2, onShopper},
      {"the next wanted good during the praise pause", 3, 2, onShopper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    pastOpening();
    buy(c.goodsBefore);
    if (c.goodsBefore == 2) {
      kit().wait(kNextWanted + 100);
      ASSERT_EQ(bubble(), 10);
    }
    moveShelfTo(viewOf(c.good <= 8 ? c.good : 1));
    kit().move(good(c.good));  // the hover grow's cue first
    listen();
    if (c.how == onShopper) dropOnShopper(c.good);
    if (c.how == tap) kit().tap(good(c.good));
    if (c.how == away) {
      kit().down(good(c.good));
      kit().moveAt(700, 120);
      kit().upAt(700, 120);
    }
    // The pick's "btn" (the drag may also pass over other goods, each with its hover "btn").
    ASSERT_FALSE(effects().empty());
    EXPECT_EQ(effects().front(), "btn");
    EXPECT_EQ(effects().back(), "wrong");
    EXPECT_EQ(heard("wrong"), 1);
    EXPECT_EQ(heard("correct"), 0);
    EXPECT_EQ(frame("purchaseBg." + good(c.good)), 1);
    EXPECT_EQ(carried(), 1);
    EXPECT_TRUE(pointerShown());
    for (int k = c.goodsBefore + 1; k <= 8; ++k) EXPECT_FALSE(visible("trollyMc.things" + std::to_string(k)));
  }
}

// A good dropped on the shopper before her bubble asks for anything is refused too.
TEST_F(Recipe2List, NothingIsWantedBeforeTheFirstBubble) {
  kit().wait(kShopperIn + 100);
  ASSERT_EQ(recipe().currentLabel(), "purpage");
  listen();
  dropOnShopper(1);
  EXPECT_EQ(heard("wrong"), 1);
  EXPECT_EQ(frame("purchaseBg.hitAc1"), 1);
}

// The accepted good: counted into the trolley with its sparkle, gone from the shelf for good,
// the bubble away and the next good asked 600 ms later.
TEST_F(Recipe2List, AcceptedGoodGoesIntoTheTrolley) {
  pastOpening();
  kit().move(good(1));
  listen();
  dropOnShopper(1);
  EXPECT_EQ(effects(), (std::vector<std::string>{"btn", "correct"}));
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  EXPECT_EQ(frame("purchaseBg.hitAc1"), 2);
  EXPECT_FALSE(kit().need("purchaseBg.hitAc1").pointerEnabled);
  EXPECT_TRUE(visible("trollyMc.things1"));
  EXPECT_TRUE(clip("trollyMc.starEff").playing());
  kit().wait(kNextWanted - 1);
  EXPECT_LT(kit().need("modelMc1.drmMc").scaleX, 0.02) << "the bubble has zoomed out";
  EXPECT_EQ(heard("bubble"), 0);
  kit().wait(1);
  EXPECT_EQ(bubble(), 2);
  EXPECT_EQ(heard("bubble"), 1);
}

// The four arrow rules, the shopper flying in from the side the shelf comes from, and taps while
// the shelf moves doing nothing at all.
TEST_F(Recipe2List, ShelfArrows) {
  pastOpening();
  EXPECT_TRUE(visible("bgArrow"));
  EXPECT_FALSE(visible("bgArrow1"));
  struct Step {
    const char* arrow;
    double from, to;
    bool onShown, backShown;
    int backFrame;
    bool shopperFromLeft;
  };
  const Step steps[] = {
      {"bgArrow", kShelfA, kShelfB, true, true, 1, true},
      {"bgArrow", kShelfB, kShelfC, false, true, 1, true},
      {"bgArrow1", kShelfC, kShelfB, true, true, 2, false},
      {"bgArrow1", kShelfB, kShelfA, true, false, 1, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.arrow) + " from " + std::to_string(s.from));
    ASSERT_EQ(shelfX(), s.from);
    listen();
    kit().tap(s.arrow);
    EXPECT_EQ(heard("effect2"), 1);
    const double shopperX = kit().need("modelMc1").x;
    EXPECT_TRUE(s.shopperFromLeft ? shopperX < 0 : shopperX > 1024) << shopperX;
    // Mid-move both arrows (where shown) do nothing, not even a sound.
    kit().wait(300);
    const double mid = shelfX();
    // 1 s with strong (quintic) ease-out: about 83 % of the way after 0.3 s (linear: 30 %).
    const double done = (mid - s.from) / (s.to - s.from);
    EXPECT_GT(done, 0.75);
    EXPECT_LT(done, 0.9);
    for (const char* a : {"bgArrow", "bgArrow1"}) {
      if (!visible(a)) continue;
      kit().move(a);  // the hover grow's own cue comes first
      listen();
      kit().tap(a);
      EXPECT_TRUE(effects().empty()) << a;
    }
    kit().frames(1);
    EXPECT_NE(shelfX(), mid);
    kit().wait(kShelfMove);
    EXPECT_EQ(shelfX(), s.to);
    EXPECT_EQ(visible("bgArrow"), s.onShown);
    EXPECT_EQ(visible("bgArrow1"), s.backShown);
    EXPECT_EQ(frame("bgArrow1"), s.backFrame);
  }
}

// After the eighth good: the shelf is closed, the arrows gone, and only the next button acts; it
// leads to the checkout. A later visit starts afresh.
TEST_F(Recipe2List, TheEndLeadsToTheCheckoutAndAVisitStartsAfresh) {
  pastOpening();
  buy(8);
  kit().wait(kNextWanted + 100);
  EXPECT_EQ(bubble(), 11);
  EXPECT_TRUE(clip("starMc").playing());
  EXPECT_FALSE(visible("bgArrow"));
  EXPECT_FALSE(visible("bgArrow1"));
  for (int n = 1; n <= 18; ++n) EXPECT_FALSE(kit().need("purchaseBg." + good(n)).pointerEnabled) << n;
  listen();
  kit().downAt(700, 300);
  kit().upAt(700, 300);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(carried(), 1);
  kit().wait(1000);
  kit().move("nextBtn01");
  listen();
  kit().tap("nextBtn01");
  EXPECT_EQ(effects(), (std::vector<std::string>{"btns"}));
  EXPECT_EQ(recipe().currentLabel(), "purpage1");
  EXPECT_EQ(recipe().selectNo1, 0) << "the list sets no flag";

  enter("purpage");
  EXPECT_EQ(shelfX(), kShelfA);
  EXPECT_FALSE(visible("trollyMc.things1"));
  EXPECT_EQ(frame("purchaseBg.hitAc1"), 1);
  EXPECT_EQ(clip("modelMc1.drmMc").currentLabel(), "end");
}

// A child who waits is shown the good the bubble asks for, the arrow toward it while it stands
// off the view, and at the end the next button; a press stops the hint.
TEST_F(Recipe2List, AWaitingChildIsShownTheWantedGoodOrTheArrowTowardIt) {
  using platform::idleHint;
  auto hinted = [&] {
    auto p = idleHint().pulse();
    return p ? p->element->name : std::string("none");
  };
  auto idle = [&] { kit().wait(platform::IdleHint::kIdleMs + 200); };
  pastOpening();
  idle();
  EXPECT_EQ(hinted(), good(1));
  kit().down(good(2));
  EXPECT_EQ(hinted(), "none") << "a press stops it";
  kit().up(good(2));
  buy(3);
  kit().waitUntil([&] { return bubble() == 4 && visible("modelMc1.drmMc"); }, 8000, "the bubble asks for the 4th");
  idle();
  EXPECT_EQ(hinted(), "bgArrow") << "the fourth good is further along the shelf";
  moveShelfTo(kShelfB);
  moveShelfTo(kShelfA);
  moveShelfTo(kShelfC);
  idle();
  EXPECT_EQ(hinted(), "bgArrow1") << "and now it is back along the shelf";
  moveShelfTo(kShelfB);
  idle();
  EXPECT_EQ(hinted(), good(4));
  for (int n = 4; n <= 8; ++n) {
    kit().waitUntil([&] { return bubble() == n && visible("modelMc1.drmMc"); }, 8000, "the bubble asks for a good");
    moveShelfTo(viewOf(n));
    dropOnShopper(n);
  }
  kit().wait(kNextWanted + 100);
  idle();
  EXPECT_EQ(hinted(), "nextBtn01");
}

}  // namespace
