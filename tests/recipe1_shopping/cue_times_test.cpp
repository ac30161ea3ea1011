// One play of each recipe 1 shopping page, every cue and voice checked with its game time. The
// expected times come from the pages' frame numbers and delays (24 frames a second), written
// here as the page rules give them, and from the times of the player's own actions.
#include "shopping_fixture.h"
#include "tests/harness/cue_times.h"

namespace {

using harness::expectCues;
using harness::frameTime;
using harness::TimedCue;


class CueTimes : public ShoppingTest {
 protected:
  void waitFor(const std::function<bool()>& what, const std::string& text, double limit = 15000) {
    kit().waitUntil(what, limit, text);
  }
};

// The pantry: entry, the opening bubble's 3000 ms, eleven ingredients in an order that reaches
// every praise row a first visit can reach, the list turned both ways, the end 1300 ms after the
// eleventh, the next button.
TEST_F(CueTimes, PantryPlay) {
  constexpr double kOpening = 3000, kEnd = 1300, kPromptShown = 2000;
  kit().frames(1);
  harness::CueLog heard(host());
  std::vector<TimedCue> want;
  const double t0 = now();
  kit().tap("cakeSelect1");
  ASSERT_EQ(label(), "level1");
  want.push_back({"playsound btn", t0});
  want.push_back({"voice goshop", t0});
  kit().wait(kOpening - 1);
  EXPECT_EQ(frame("starmc"), 3) << "the opening lasts " << kOpening << " ms";
  kit().wait(1);
  EXPECT_EQ(frame("starmc"), 1);

  auto turn = [&](const char* arrow) {
    want.push_back({"playsound btn", now()});
    kit().tap(arrow);
    kit().wait(1100);
  };
  // Praise by the ingredient's list page and the count before it (first visit: from 0).
  struct Praise {
    int page, count;
    const char* voice;
  };
  const Praise rows[] = {{1, 1, "amaizing"}, {1, 3, "fantastic"}, {1, 6, "fabulous"},
                         {2, 8, "excellent"}, {2, 10, "amaizing"}, {2, 12, "fantastic"}};
  int count = 0;
  double lastDrop = 0;
  for (int k : {1, 2, 3, 4, 7, 8, 5, 6, 9, 10, 11}) {
    const int page = k <= 6 ? 1 : 2;
    if (page == 2 && kit().need("pannelClip.clip").x != -605) turn("arrowMc1");
    if (page == 1 && kit().need("pannelClip.clip").x != 37) turn("arrowMc2");
    const double t = lastDrop = now();
    kit().drag("foodClip" + std::to_string(k), "bucketMc");
    want.push_back({"playsound btn", t});
    want.push_back({"playsound wasteput", t});
    for (const Praise& p : rows)
      if (p.page == page && p.count == count) {
        want.push_back({"playsound iconsud", t});
        want.push_back({std::string("voice ") + p.voice, t});
        want.push_back({"playsound iconsud", t + kPromptShown});
      }
    ++count;
    if (count == 11) want.push_back({"playsound gift", t + kEnd});
    kit().wait(2500);
  }
  // The prompt's end and the gift cue of the last drop come in time order.
  std::stable_sort(want.end() - 2, want.end(), [](const TimedCue& a, const TimedCue& b) { return a.at < b.at; });
  EXPECT_GT(now(), lastDrop + kPromptShown);
  want.push_back({"playsound btn", now()});
  kit().tap("nextBut1");
  EXPECT_EQ(label(), "level2");
  expectCues(heard.cues({"playsound btns"}), want);
}

// The supermarket: the trolley's 1200 ms, eleven items scanned and bagged (each bag segment ends
// on its own frame), the bill 1200 ms after the last bag, the payment's steps and the card
// machine's cues, the thanks and the closing bubble.
TEST_F(CueTimes, SupermarketPlay) {
  const int kBagSegmentEnd[11] = {17, 33, 50, 67, 86, 103, 120, 137, 155, 172, 190};
  constexpr double kTrolley = 1200, kBill = 1200, kThanks = 1900, kBubbleBack = 1200, kPad = 1200, kAfterPin = 1100;
  kit().frames(1);
  harness::CueLog heard(host());
  std::vector<TimedCue> want;
  const double t0 = now();
  recipe().stopAt("level2");
  want.push_back({"playsound introsud", t0 + kTrolley});

  platform::Clip& bag = clip("bagAnim");
  double segmentEnd = 0;
  for (int k = 1; k <= 11; ++k) {
    const std::string rest = "b" + std::to_string(k);
    waitFor([&] { return clip("itemAnim").currentLabel() == rest && !clip("itemAnim").playing(); }, "item on the counter");
    if (k > 1) {
      EXPECT_GE(now(), segmentEnd) << "item " << k << " comes only after bag segment " << k - 1;
    }
    const double t = now();
    const int segmentStart = bag.frameOf("a" + std::to_string(k));
    kit().down("itemAnim");
    kit().move("lightMc");
    auto b = kit().need("bagAnim").stageBounds();
    kit().moveAt(b->cx(), b->cy());
    kit().upAt(b->cx(), b->cy());
    want.push_back({"playsound btn", t});
    want.push_back({"playsound beep", t});  // the scanner's frame 2, played as the item passes
    want.push_back({"playsound iconsud", t});
    want.push_back({"playsound wasteput", t});
    segmentEnd = frameTime(t, segmentStart, kBagSegmentEnd[k - 1]);
  }
  // The bill prints 1200 ms after the last segment's end; its frame 4 plays the dress-up cue.
  const double printing = segmentEnd + kBill;
  want.push_back({"playsound dreeupsud1", frameTime(printing, 2, 4)});
  waitFor([&] { return frame("arrowMc1") == 17; }, "the bill offered");
  EXPECT_NEAR(now(), frameTime(printing, 2, 15), 10.0 + 1) << "offered when the printer stops on 15";

  auto handOver = [&] {
    const double t = now();
    kit().down("arrowMc1.hitClip");
    kit().move("arrowMc1.hitClip");
    kit().up("arrowMc1.hitClip");
    want.push_back({"playsound btn", t});
    want.push_back({"playsound btn", t});
    return t;
  };
  const double billGiven = handOver();
  kit().wait(kThanks + kBubbleBack - 1);
  EXPECT_EQ(frame("arrowMc1"), 1);
  kit().wait(1);
  EXPECT_EQ(frame("arrowMc1"), 19) << "the card " << kThanks << " + " << kBubbleBack << " ms after the bill";
  EXPECT_NEAR(now(), billGiven + kThanks + kBubbleBack, 1.0);
  // The card into the machine: its frames 2 and 14 give the dress-up cue; on 17 the pad comes,
  // and its first key lights 1200 ms later.
  const double cardIn = handOver();
  want.push_back({"playsound dreeupsud1", cardIn});
  want.push_back({"playsound dreeupsud1", frameTime(cardIn, 2, 14)});
  const double padShown = frameTime(cardIn, 2, 17);
  waitFor([&] { return frame("zoomMc1.mc1") == 2; }, "the first key lit");
  EXPECT_NEAR(now(), padShown + kPad, 10.0 + 1);
  for (int i = 1; i <= 4; ++i) {
    want.push_back({"playsound btn", now()});
    kit().tap("mc" + std::to_string(i));
  }
  // 1100 ms after the last key the machine plays from 25 (a cue there) and stops on 38.
  const double payment = now() + kAfterPin;
  want.push_back({"playsound dreeupsud1", payment});
  waitFor([&] { return frame("arrowMc1") == 21; }, "the card back offered");
  EXPECT_NEAR(now(), frameTime(payment, 25, 38), 10.0 + 1);
  const double cardBack = handOver();
  want.push_back({"voice thankyou", cardBack});
  want.push_back({"voice welldone", cardBack + kThanks + kBubbleBack});
  want.push_back({"playsound gift", cardBack + kThanks + kBubbleBack});
  kit().wait(kThanks + kBubbleBack + 800);
  want.push_back({"playsound btn", now()});
  kit().tap("nextBut");
  EXPECT_EQ(label(), "selectPage");
  expectCues(heard.cues({"playsound btns"}), want);
}

}  // namespace
