// The pantry page "level1", played by pointer actions.
#include <utility>

#include "platform/idle_hint.h"
#include "shopping_fixture.h"

namespace {

using Praise = std::pair<int, std::string>;  // (ingredients in the basket, voice heard)

class Pantry : public ShoppingTest {
 protected:
  static std::string food(int k) { return "foodClip" + std::to_string(k); }
  static std::string waste(int w) { return "wasteMc" + std::to_string(w); }
  double stripX() const { return kit().need("pannelClip.clip").x; }

  void put(const std::string& thing) { kit().drag(thing, "bucketMc"); }
  void turnToPage2() {
    kit().tap("arrowMc1");
    kit().wait(1100);
    ASSERT_EQ(stripX(), -605);
  }
  // The effects heard, without the hover and click cues of the pointer moving about.
  std::vector<std::string> answers() const {
    std::vector<std::string> out;
    for (auto& e : effects())
      if (e != "btn" && e != "btns") out.push_back(e);
    return out;
  }
  int ticked() const {
    int n = 0;
    for (int k = 1; k <= 11; ++k) n += frame("pannelClip.clip.foodMc" + std::to_string(k)) == 2;
    return n;
  }
  // What a shown praise bubble covers of the goods on the shelves, the list and the basket.
  void noteCovered() {
    platform::DisplayObject& bubble = kit().need("voices");
    if (!bubble.visible) return;
    auto over = bubble.stageBounds();
    if (!over) return;
    std::vector<std::string> things = {"bucketMc", "pannelClip"};
    for (int k = 1; k <= 11; ++k) things.push_back(food(k));
    for (int w = 1; w <= 7; ++w) things.push_back(waste(w));
    for (auto& t : things)
      if (auto b = kit().need(t).stageBounds(); b && b->intersects(*over)) covered.push_back(t);
  }
  std::vector<std::string> covered;

  // Accepts the ingredients in order, turning the list as needed; returns the praise heard.
  std::vector<Praise> acceptAll(const std::vector<int>& order) {
    std::vector<Praise> praise;
    int done = 0;
    for (int k : order) {
      if (k >= 7 && stripX() != -605) turnToPage2();
      if (k <= 6 && stripX() != 37) {
        kit().tap("arrowMc2");
        kit().wait(1100);
      }
      std::size_t before = voices().size();
      put(food(k));
      ++done;
      kit().wait(800);  // a voice prompt shows for 2 s, then zooms out
      noteCovered();
      kit().wait(2000);
      for (std::size_t i = before; i < voices().size(); ++i) praise.push_back({done, voices()[i]});
    }
    return praise;
  }
};

TEST_F(Pantry, EntrySpeaksTheOpeningBubbleThenItGoes) {
  listen();
  openPantry(false);
  EXPECT_EQ(voices(), std::vector<std::string>{"goshop"});
  EXPECT_TRUE(host().called("setbtns 1 978 479 978 558"));
  EXPECT_EQ(frame("starmc"), 3);
  EXPECT_EQ(frame("pannelClip.arrowMc2"), 1);
  EXPECT_FALSE(kit().need("pannelClip.arrowMc2").pointerEnabled);
  EXPECT_FALSE(kit().need("pannelClip.arrowMc2").filters.empty());
  for (int k = 1; k <= 11; ++k) EXPECT_FALSE(kit().need("bucketMc.item" + std::to_string(k)).visible);
  // Picking works while the opening bubble is up.
  kit().down(food(1));
  EXPECT_EQ(carried(), 26);
  EXPECT_FALSE(pointerShown());
  kit().up(food(1));
  kit().wait(3800);
  EXPECT_FALSE(kit().need("dreamClip").visible);
  EXPECT_EQ(frame("starmc"), 1);
}

TEST_F(Pantry, FullPlayPraisesAfterTheSecondFourthNinthAndEleventh) {
  openPantry();
  listen();
  auto praise = acceptAll({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  EXPECT_EQ(praise, (std::vector<Praise>{{2, "amaizing"}, {4, "fantastic"}, {9, "excellent"}, {11, "amaizing"}}));
  EXPECT_EQ(covered, std::vector<std::string>{}) << "a praise bubble hid a good, the list or the basket";
  EXPECT_EQ(ticked(), 11);
  for (int k = 1; k <= 11; ++k) {
    EXPECT_TRUE(kit().need("bucketMc.item" + std::to_string(k)).visible) << k;
    EXPECT_EQ(frame(food(k)), 2) << k;
    EXPECT_FALSE(kit().need(food(k)).pointerEnabled) << k;
  }
  EXPECT_EQ(recipe().voiceNr, 11);
  EXPECT_FALSE(kit().need("pannelClip").visible);  // the list flew out
  EXPECT_EQ(frame("dreamClip"), 2);
  EXPECT_EQ(heard("gift"), 1);
  kit().tap("nextBut1");
  EXPECT_EQ(label(), "level2");
  EXPECT_EQ(recipe().selectNo1, 0);
}

TEST_F(Pantry, TheNextButtonComes1300msAfterTheEleventhWithTheGiftCue) {
  openPantry();
  for (int k = 1; k <= 10; ++k) acceptAll({k});
  listen();
  put(food(11));
  kit().wait(1250);
  EXPECT_EQ(heard("gift"), 0);
  EXPECT_FALSE(kit().need("dreamClip").visible);
  kit().wait(100);
  EXPECT_EQ(heard("gift"), 1);
  EXPECT_EQ(frame("dreamClip"), 2);
  EXPECT_TRUE(kit().need("dreamClip.nextBut1").handCursor);
  // After the end, waste is still refused.
  listen();
  put(waste(2));
  EXPECT_EQ(answers(), std::vector<std::string>{"wrong"});
}

// A refused ingredient: "wasteput" then "wrong", back on its shelf, nothing counted.
struct Refusal {
  const char* what;
  int ingredient;
  bool turnFirst;      // tap the list's arrow before the drop
  double turnWaitMs;   // how long the strip has moved when the drop happens
};

class PantryRefusal : public Pantry, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PantryRefusal, RefusesAndOffersAgain) {
  const Refusal& r = GetParam();
  openPantry();
  if (r.turnFirst) {
    kit().tap("arrowMc1");
    kit().wait(r.turnWaitMs);
  }
  listen();
  put(food(r.ingredient));
  EXPECT_EQ(answers(), (std::vector<std::string>{"wasteput", "wrong"})) << r.what;
  EXPECT_EQ(frame(food(r.ingredient)), 1) << r.what;
  EXPECT_EQ(frame("pannelClip.clip.foodMc" + std::to_string(r.ingredient)), 1) << r.what;
  EXPECT_FALSE(kit().need("bucketMc.item" + std::to_string(r.ingredient)).visible) << r.what;
  EXPECT_EQ(frame("starmc"), 1) << r.what;
  EXPECT_EQ(carried(), 1) << r.what;
  EXPECT_TRUE(pointerShown()) << r.what;
  EXPECT_EQ(ticked(), 0) << r.what;
  // Offered again: accepted once its list page shows.
  kit().wait(1200);
  if (r.ingredient <= 6 && stripX() != 37) {
    kit().tap("arrowMc2");
    kit().wait(1100);
  }
  if (r.ingredient >= 7 && stripX() != -605) turnToPage2();
  put(food(r.ingredient));
  EXPECT_EQ(ticked(), 1) << r.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PantryRefusal,
                         ::testing::Values(Refusal{"page-1 ingredient while page 2 shows", 3, true, 1100},
                                           Refusal{"page-2 ingredient while page 1 shows", 8, false, 0},
                                           Refusal{"page-2 ingredient while the strip moves", 8, true, 300},
                                           Refusal{"page-1 ingredient while the strip moves", 2, true, 300}));

TEST_F(Pantry, WasteAndMissesCostNothing) {
  openPantry();
  // A waste item in the basket: only "wrong"; it goes back to its shelf.
  listen();
  put(waste(3));
  EXPECT_EQ(answers(), std::vector<std::string>{"wrong"});
  EXPECT_EQ(frame(waste(3)), 1);
  EXPECT_EQ(frame("starmc"), 1);
  EXPECT_TRUE(pointerShown());
  // A waste item released away from the basket: silent.
  listen();
  kit().drag(waste(5), "doorMc");
  EXPECT_TRUE(answers().empty());
  EXPECT_EQ(frame(waste(5)), 1);
  // An ingredient released away: silent, back on the shelf, the hint star still on the basket.
  listen();
  kit().drag(food(4), "doorMc");
  EXPECT_TRUE(answers().empty());
  EXPECT_EQ(frame(food(4)), 1);
  EXPECT_EQ(frame("starmc"), 2);
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(pointerShown());
  put(food(4));
  EXPECT_EQ(frame("starmc"), 1);
  EXPECT_EQ(ticked(), 1);
}

// A later visit: the praise counter carries over, so only a page-2 ingredient accepted second is
// praised ("fantastic" at 12).
struct SecondVisit {
  int first, second;
  std::vector<std::string> praise;
};

class PantrySecondVisit : public Pantry, public ::testing::WithParamInterface<SecondVisit> {};

TEST_P(PantrySecondVisit, PraiseFollowsTheCarriedCounter) {
  const SecondVisit& v = GetParam();
  recipe().voiceNr = 11;
  openPantry();
  listen();
  auto praise = acceptAll({v.first, v.second});
  std::vector<std::string> spoken;
  for (auto& p : praise) spoken.push_back(p.second);
  EXPECT_EQ(spoken, v.praise) << v.first << " then " << v.second;
  EXPECT_EQ(recipe().voiceNr, 13);
}

INSTANTIATE_TEST_SUITE_P(Cases, PantrySecondVisit,
                         ::testing::Values(SecondVisit{1, 7, {"fantastic"}}, SecondVisit{8, 9, {"fantastic"}},
                                           SecondVisit{8, 2, {}}, SecondVisit{1, 2, {}}));

TEST_F(Pantry, ArrowsTurnTheListOnlyFromTheirEnd) {
  openPantry();
  listen();
  kit().tap("arrowMc1");
  EXPECT_FALSE(kit().need("pannelClip.arrowMc1").pointerEnabled);
  EXPECT_TRUE(kit().need("pannelClip.arrowMc2").pointerEnabled);
  EXPECT_TRUE(kit().need("pannelClip.arrowMc2").filters.empty());
  kit().wait(300);
  double moving = stripX();
  EXPECT_LT(moving, 37);
  EXPECT_GT(moving, -605);
  kit().tap("arrowMc2");  // while the strip moves: the click and nothing else
  EXPECT_EQ(heard("btn"), 2);
  kit().wait(800);
  EXPECT_EQ(stripX(), -605);
  EXPECT_TRUE(kit().need("pannelClip.arrowMc2").pointerEnabled);
  // Page 2 shows ingredients 7..11 only.
  EXPECT_TRUE(kit().hittable("foodMc7"));
  EXPECT_FALSE(kit().need("pannelClip.clip.foodMc1").visible);
  kit().tap("arrowMc2");
  kit().wait(1100);
  EXPECT_EQ(stripX(), 37);
  EXPECT_FALSE(kit().need("pannelClip.clip.foodMc7").visible);
  EXPECT_FALSE(kit().need("pannelClip.arrowMc2").pointerEnabled);
}

TEST_F(Pantry, TheDoorOpensAndClosesAndIgnoresTapsWhileMoving) {
  openPantry();
  listen();
  kit().tap("doorMc");
  kit().frames(3);
  int swinging = frame("doorMc");
  EXPECT_GT(swinging, 1);
  EXPECT_LT(swinging, 10);
  kit().tap("doorMc");  // while it moves: the click only
  EXPECT_EQ(heard("btn"), 2);
  kit().wait(1000);
  EXPECT_EQ(frame("doorMc"), 10);
  kit().tap("doorMc");
  kit().wait(1000);
  EXPECT_EQ(frame("doorMc"), 1);
}

}  // namespace

// A child who waits six seconds is shown the next good the shown list page wants, then the arrow
// to the other page, then the next button; a press stops the hint; nothing is heard or logged.
TEST_F(Pantry, AWaitingChildIsShownWhatTheListWantsNext) {
  using platform::idleHint;
  auto hinted = [&] {
    auto p = idleHint().pulse();
    return p ? p->element->name : std::string("none");
  };
  openPantry();
  listen();
  kit().wait(platform::IdleHint::kIdleMs - 3800 - 200);
  EXPECT_EQ(hinted(), "none") << "six seconds from the page's first offers";
  kit().wait(400);
  EXPECT_EQ(hinted(), food(1));
  EXPECT_EQ(effects(), std::vector<std::string>{}) << "the hint makes no sound";
  put(food(1));
  EXPECT_EQ(hinted(), "none") << "the press stops it";
  kit().wait(platform::IdleHint::kIdleMs + 200);
  EXPECT_EQ(hinted(), food(2));
  acceptAll({2, 3, 4, 5, 6});
  kit().wait(platform::IdleHint::kIdleMs);
  EXPECT_EQ(hinted(), "arrowMc1") << "the rest is on the list's other page";
  turnToPage2();
  put(food(8));  // out of order: the first still wanted is the seventh
  kit().wait(platform::IdleHint::kIdleMs + 200);
  EXPECT_EQ(hinted(), food(7));
  acceptAll({7, 9, 10, 11});
  kit().wait(platform::IdleHint::kIdleMs);
  EXPECT_EQ(hinted(), "nextBut1");
}
