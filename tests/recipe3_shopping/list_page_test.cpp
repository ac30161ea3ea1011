// Recipe 3's shopping list "purpage", played by pointer actions in the loaded module.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/harness/cue_times.h"
#include "platform/idle_hint.h"
#include "tests/harness/page_fixture.h"

namespace {

using harness::TimedCue;

// The page's delays (ms), as the page rules give them.
constexpr double kStep = 400, kInstructionShown = 3200, kPraiseShown = 2500, kSlide = 1000;
constexpr double kListAt[] = {87, -283, -628, -739};
constexpr double kShelfOn = -110, kShelfBack = 656;
// The list: entry i's good and the list positions (index into kListAt) at which it is accepted.
struct Entry {
  int good;
  std::vector<int> positions;
};
const Entry kList[] = {{9, {0}}, {1, {0}}, {2, {0}}, {6, {1}}, {19, {1}}, {7, {1}},
                       {16, {2}}, {21, {2, 3}}, {20, {2, 3}}, {17, {3}}};
const int kNotListed[] = {3, 4, 5, 8, 10, 11, 12, 13, 14, 15, 18};

std::string good(int n) { return "hitAc" + std::to_string(n); }

class Recipe3List : public harness::PageTest {
 protected:
  void SetUp() override {
    load("recipe3");
    enter("purpage");
  }
  double listY() const { return kit().need("panelMc.Mk1").y; }
  double shelfX() const { return kit().need("purchaseBg").x; }
  int bubble() const { return frame("modelMc1.drmMc"); }
  bool visible(const std::string& path) const { return kit().need(path).visible; }
  void pastOpening() { kit().wait(4 * kStep + kInstructionShown + 600); }
  // A good dragged from low on its picture (where every good is solid) onto the trolley.
  void dropOnShopper(int n) {
    auto from = kit().need("purchaseBg." + good(n)).stageBounds();
    double tx, ty;
    kit().centreOf("modelMc1.trollyMc", tx, ty);
    const double x = from->cx(), y = from->y + from->h * 0.75;
    kit().downAt(x, y);
    for (int s = 1; s <= 8; ++s) kit().moveAt(x + (tx - x) * s / 8, y + (ty - y) * s / 8);
    kit().upAt(tx, ty);
  }
  // The effects a tap plays, leaving out the hover grow's cue of the pointer coming over it.
  std::vector<std::string> tapHeard(const std::string& path) {
    kit().move(path);
    listen();
    kit().tap(path);
    return effects();
  }
  // The shelf shows goods 1..11 at its place on entry and the others once moved on.
  void showShelfFor(int n) {
    const bool second = n >= 12;
    if ((second && shelfX() == kShelfOn) || (!second && shelfX() == kShelfBack)) return;
    kit().tap("bgArrow");
    kit().wait(kSlide + 50);
  }
  void moveListTo(int position) {
    for (int guard = 0; guard < 4 && listY() != kListAt[position]; ++guard) {
      int now = 0;
      while (kListAt[now] != listY()) ++now;
      kit().tap(position > now ? "panelMc.No1" : "panelMc.bo1");
      kit().wait(kSlide + 50);
    }
    ASSERT_EQ(listY(), kListAt[position]);
  }
  void buy(int n) {
    showShelfFor(n);
    dropOnShopper(n);
  }
  int entryOf(int n) const {
    for (int i = 0; i < 10; ++i)
      if (kList[i].good == n) return i + 1;
    return 0;
  }
};

// One whole play: the opening chain, the ten list goods with the list and the shelf moved, the
// praise after the 2nd, 5th and 8th, the end after the 10th; every cue but the pick and hover
// "btn" is checked with the time its delay gives.
TEST_F(Recipe3List, PlayHasItsCuesAtTheirTimes) {
  harness::CueLog log(host());
  const double t0 = now();
  std::vector<TimedCue> want = {{"playsound effect2", t0 + kStep},
                                {"playsound effect2", t0 + 2 * kStep},
                                {"playsound panel2", t0 + 3 * kStep},
                                {"playsound bubble", t0 + 4 * kStep},
                                {"playsound bubble", t0 + 4 * kStep + kInstructionShown}};
  pastOpening();
  int count = 0;
  // In list order, each at a list position where its entry shows.
  for (int i = 0; i < 10; ++i) {
    const int n = kList[i].good, position = kList[i].positions.front();
    if (listY() != kListAt[position]) {
      want.push_back({"playsound panel2", now()});
      moveListTo(position);
    }
    if ((n >= 12) != (shelfX() == kShelfOn)) {
      want.push_back({"playsound panel2", now()});
      showShelfFor(n);
    }
    const double t = now();
    dropOnShopper(n);
    ++count;
    want.push_back({"playsound points1", t});
    if (count == 2 || count == 5 || count == 8) {
      want.push_back({"playsound bubble", t});
      want.push_back({"playsound bubble", t + kPraiseShown});
      kit().wait(kPraiseShown + 100);
    }
    if (count == 10) want.push_back({"playsound panel2", t});
    EXPECT_EQ(frame("panelMc.Mk1.Ms" + std::to_string(i + 1)), 2) << "entry " << i + 1 << " ticked";
    EXPECT_TRUE(visible("trollyMc.things" + std::to_string(i + 1)));
  }
  kit().wait(1200);
  EXPECT_EQ(bubble(), 3);
  EXPECT_TRUE(visible("modelMc1.drmMc"));
  EXPECT_EQ(kit().need("panelMc").x, 1000);
  EXPECT_EQ(kit().need("modelMc1").x, 250);
  EXPECT_FALSE(visible("bgArrow"));
  std::vector<TimedCue> heard;
  for (auto& c : log.cues())
    if (c.call != "playsound btn") heard.push_back(c);
  harness::expectCues(heard, want);
  kit().move("nextBtn01");
  listen();
  kit().tap("nextBtn01");
  EXPECT_EQ(effects().front(), "btns");
  EXPECT_EQ(recipe().currentLabel(), "purpage1");
}

// Each list good at each list position: accepted exactly where its entry shows in the window.
// What the child presses is easy to reach: the list panel at rest lies clear of the overlay
// buttons the page places, and the egg box (wide and low) is a target at least 60 units both ways.
TEST_F(Recipe3List, TheListPanelClearsTheOverlayButtonsAndTheEggBoxIsLargeEnough) {
  constexpr double kButtonRadius = 46;  // the overlay buttons' drawn disc and outline
  pastOpening();
  kit().wait(kSlide);
  auto panel = kit().need("panelMc").stageBounds();
  ASSERT_TRUE(panel);
  const auto& place = recipe().traits.overlayPlaces.at(recipe().currentFrame());
  for (int b : {0, 2}) {
    const double cx = place[b], cy = place[b + 1];
    const double nx = std::clamp(cx, panel->x, panel->x + panel->w), ny = std::clamp(cy, panel->y, panel->y + panel->h);
    EXPECT_GT(std::hypot(cx - nx, cy - ny), kButtonRadius)
        << "the list panel (right edge " << panel->x + panel->w << ") lies under the button at " << cx << ", " << cy;
  }
  auto eggs = kit().need("purchaseBg." + good(kList[1].good)).stageBounds();
  ASSERT_TRUE(eggs);
  EXPECT_GE(eggs->w, 60);
  EXPECT_GE(eggs->h, 60);
}

TEST_F(Recipe3List, ListPositionsDecideWhatIsAccepted) {
  for (const Entry& e : kList) {
    for (int p = 0; p < 4; ++p) {
      SCOPED_TRACE("good " + std::to_string(e.good) + " with the list at " + std::to_string(kListAt[p]));
      SetUp();
      pastOpening();
      moveListTo(p);
      showShelfFor(e.good);
      listen();
      dropOnShopper(e.good);
      bool accepted = false;
      for (int q : e.positions) accepted = accepted || q == p;
      const int entry = entryOf(e.good);
      EXPECT_EQ(heard("points1"), accepted ? 1 : 0);
      EXPECT_EQ(heard("wrong"), accepted ? 0 : 1);
      EXPECT_EQ(frame("panelMc.Mk1.Ms" + std::to_string(entry)), accepted ? 2 : 1);
      EXPECT_EQ(visible("trollyMc.things" + std::to_string(entry)), accepted);
      EXPECT_EQ(frame("purchaseBg." + good(e.good)), accepted ? 2 : 1);
      EXPECT_EQ(clip("modelMc1.wrongAnim").playing(), !accepted);
      EXPECT_EQ(carried(), 1);
      EXPECT_TRUE(pointerShown());
    }
  }
}

// The goods that are not on the list are refused wherever the list stands, with the refusal.
TEST_F(Recipe3List, GoodsNotOnTheListAreAlwaysRefused) {
  pastOpening();
  for (int p = 0; p < 4; ++p) {
    moveListTo(p);
    for (int n : kNotListed) {
      SCOPED_TRACE("good " + std::to_string(n) + " at list position " + std::to_string(p));
      showShelfFor(n);
      listen();
      dropOnShopper(n);
      EXPECT_EQ(heard("wrong"), 1);
      EXPECT_EQ(heard("points1"), 0);
      EXPECT_EQ(frame("purchaseBg." + good(n)), 1);
      EXPECT_EQ(clip("modelMc1.wrongAnim").currentFrame() > 1, true);
    }
  }
  // A tap on a list good is refused too.
  moveListTo(0);
  showShelfFor(9);
  listen();
  kit().tap(good(9));
  EXPECT_EQ(heard("wrong"), 1);
  EXPECT_EQ(frame("panelMc.Mk1.Ms1"), 1);
}

// The list arrows: three taps on No1 reach the end and dim it; bo1 is active from the first tap;
// bo1 brings No1 back; taps while the list slides do nothing, not even a sound.
TEST_F(Recipe3List, ListArrows) {
  pastOpening();
  auto on = [&] { return &kit().need("panelMc.No1"); };
  auto back = [&] { return &kit().need("panelMc.bo1"); };
  EXPECT_EQ(frame("panelMc.bo1"), 2);
  EXPECT_FALSE(back()->handCursor);
  EXPECT_EQ(frame("panelMc.No1"), 1);
  EXPECT_TRUE(on()->handCursor);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(tapHeard("panelMc.No1"), (std::vector<std::string>{"panel2"}));
    EXPECT_EQ(frame("panelMc.bo1"), 1);
    EXPECT_TRUE(back()->handCursor);
    kit().wait(300);
    // 1 s with strong (quintic) ease-out: about 83 % of the way after 0.3 s (linear: 30 %).
    const double done = (listY() - kListAt[p - 1]) / (kListAt[p] - kListAt[p - 1]);
    EXPECT_GT(done, 0.75);
    EXPECT_LT(done, 0.9);
    EXPECT_TRUE(tapHeard("panelMc.No1").empty()) << "a tap while the list slides";
    EXPECT_TRUE(tapHeard("panelMc.bo1").empty()) << "a tap while the list slides";
    kit().wait(kSlide);
    EXPECT_EQ(listY(), kListAt[p]);
  }
  EXPECT_EQ(frame("panelMc.No1"), 2);
  EXPECT_FALSE(on()->handCursor);
  EXPECT_TRUE(tapHeard("panelMc.No1").empty());
  kit().wait(kSlide);
  EXPECT_EQ(listY(), kListAt[3]);
  kit().tap("panelMc.bo1");
  EXPECT_EQ(frame("panelMc.No1"), 1);
  EXPECT_TRUE(on()->handCursor);
  kit().wait(kSlide + 50);
  EXPECT_EQ(listY(), kListAt[2]);
  moveListTo(0);
  EXPECT_EQ(frame("panelMc.bo1"), 2);
  EXPECT_FALSE(back()->handCursor);
}

// The shelf arrow goes by its look: a tap while the shelf slides turns it back from where it is.
TEST_F(Recipe3List, ShelfArrowTurnsTheShelfBackMidMove) {
  pastOpening();
  ASSERT_EQ(shelfX(), kShelfBack);
  EXPECT_EQ(tapHeard("bgArrow"), (std::vector<std::string>{"panel2"}));
  EXPECT_EQ(frame("bgArrow"), 2);
  EXPECT_LT(kit().need("modelMc1").x, 0) << "the shopper flies in from the left";
  kit().wait(300);
  const double mid = shelfX();
  EXPECT_LT(mid, kShelfBack);
  EXPECT_GT(mid, kShelfOn);
  kit().tap("bgArrow");
  EXPECT_EQ(frame("bgArrow"), 1);
  EXPECT_GT(kit().need("modelMc1").x, 1024) << "the shopper flies in from the right";
  kit().frames(1);
  EXPECT_GT(shelfX(), mid) << "turned back from where it stood";
  kit().wait(kSlide);
  EXPECT_EQ(shelfX(), kShelfBack);
}

// Each praise bubble holds for 2500 ms, also when the next one comes before the earlier one's
// time is over; after the tenth good, the goods left can still be picked but every drop is
// refused.
TEST_F(Recipe3List, PraiseAndTheEnd) {
  pastOpening();
  buy(9);
  harness::CueLog log(host());
  buy(1);
  const double second = now();
  EXPECT_EQ(bubble(), 2);
  // The fifth good within the second's praise: its praise keeps its own time.
  buy(2);
  moveListTo(1);
  buy(6);
  buy(7);
  const double fifth = now();
  ASSERT_LT(fifth - second, kPraiseShown);
  kit().wait(second + kPraiseShown + 100 - now());
  EXPECT_TRUE(visible("modelMc1.drmMc"));
  EXPECT_GT(kit().need("modelMc1.drmMc").scaleX, 0.9) << "the second good's step leaves the fifth's praise";
  kit().wait(fifth + kPraiseShown - 1 - now());
  EXPECT_GT(kit().need("modelMc1.drmMc").scaleX, 0.9);
  kit().wait(600);
  EXPECT_FALSE(visible("modelMc1.drmMc"));
  harness::expectCues(log.cues({"playsound btn", "playsound points1", "playsound panel2"}),
                      {{"playsound bubble", second}, {"playsound bubble", fifth},
                       {"playsound bubble", fifth + kPraiseShown}});
  // The rest, quickly: the tenth before the eighth's praise has gone.
  buy(19);
  moveListTo(2);
  for (int n : {16, 21}) buy(n);
  moveListTo(3);
  for (int n : {20, 17}) buy(n);
  kit().wait(kPraiseShown + 600);
  EXPECT_EQ(bubble(), 3);
  EXPECT_TRUE(visible("modelMc1.drmMc")) << "the next button stays";
  EXPECT_GT(kit().need("modelMc1.drmMc").scaleX, 0.9);
  listen();
  dropOnShopper(15);
  EXPECT_EQ(heard("wrong"), 1);
}

// A child who waits is shown the first good still to buy that the list window shows, the shelf
// arrow while that good is off the view, the list arrow when the window shows nothing left to
// buy, and at the end the next button.
TEST_F(Recipe3List, AWaitingChildIsShownWhatTheListWantsNext) {
  using platform::idleHint;
  auto hinted = [&] {
    kit().wait(platform::IdleHint::kIdleMs + 200);
    auto p = idleHint().pulse();
    return p ? p->element->name : std::string("none");
  };
  pastOpening();
  EXPECT_EQ(hinted(), good(9));
  for (int n : {9, 1, 2}) buy(n);
  kit().wait(kPraiseShown + 600);
  EXPECT_EQ(hinted(), "No1") << "the window's entries are all bought";
  moveListTo(1);
  EXPECT_EQ(hinted(), good(6));
  kit().tap("bgArrow");
  kit().wait(kSlide + 50);
  EXPECT_EQ(hinted(), "bgArrow") << "the sixth good is on the other part of the shelf";
  for (int n : {6, 7, 19}) buy(n);
  kit().wait(kPraiseShown + 600);
  moveListTo(3);
  EXPECT_EQ(hinted(), good(21)) << "entries 8 and 9 show at the last place too";
  for (int n : {21, 20, 17}) buy(n);
  EXPECT_EQ(hinted(), "bo1") << "the seventh entry is further back";
  moveListTo(2);
  buy(16);
  kit().wait(kPraiseShown + 600);
  EXPECT_EQ(hinted(), "nextBtn01");
}

}  // namespace
