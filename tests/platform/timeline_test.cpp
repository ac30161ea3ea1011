// Timeline rules: frame actions and their order, same-frame no-op, re-entrant gotos, children
// built on arrival in their span and kept within it, labels, stops and playing.
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/display.h"
#include "platform/event_log.h"

using namespace platform;

namespace {
// The numbers here carry the tests. "kid" spans frames 2 to 4 and "late" has frame 5 alone, so a
// goto can enter, cross or leave a span. "moving" goes from x 0 to x 50 over five frame steps,
// which is 10 per frame. "Player" starts by itself and has its stop on its last frame. Changing a
// span, label or key means working out the expected values below again.
const char* kLibrary = R"({
  "classes": {
    "Child": { "frames": 3 },
    "Player": { "frames": 4, "play": true, "stops": [4] },
    "Main": {
      "frames": 6,
      "labels": { "start": 1, "middle": 3, "end": 6 },
      "layers": [
        { "class": "Child", "name": "kid", "frames": [2, 4], "x": 10 },
        { "class": "Child", "name": "late", "frames": 5 },
        { "text": "hi", "name": "moving", "frames": [1, 6], "keys": [ { "frame": 1, "x": 0 }, { "frame": 6, "x": 50 } ] }
      ]
    }
  }
})";
}  // namespace

class TimelineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loadLibrary(kLibrary);
  }
};

TEST_F(TimelineTest, ActionRunsInsideTheGotoAndNotForTheFrameAlreadyShown) {
  auto main = onStage("Main");
  std::vector<std::string> log;
  main->onFrame(3, [&] { log.push_back("action3"); });
  main->stopAt(3);
  // This entry marks when the goto came back. With "action3" before it, the action must have run
  // during stopAt and not on a later tick.
  log.push_back("returned");
  main->stopAt(3);  // already there: nothing runs
  main->stopAt("middle");
  EXPECT_EQ(log, (std::vector<std::string>{"action3", "returned"}));
}

TEST_F(TimelineTest, ReentrantGotoFromAnActionEndsTheOldFramesWork) {
  auto main = onStage("Main");
  std::vector<int> log;
  // The -2 is pushed after the nested goto. The expected order 2, 5, -2 shows that frame 5's
  // action runs inside the inner stopAt, and that the interrupted action still finishes its own
  // code.
  main->onFrame(2, [&] { log.push_back(2); main->stopAt(5); log.push_back(-2); });
  main->onFrame(5, [&] { log.push_back(5); });
  main->stopAt(2);
  EXPECT_EQ(main->currentFrame(), 5);
  EXPECT_EQ(log, (std::vector<int>{2, 5, -2}));
  EXPECT_EQ(main->child("kid"), nullptr);  // frame 5 lies outside kid's span
  EXPECT_NE(main->child("late"), nullptr);
}

TEST_F(TimelineTest, ChildrenAreBuiltOnArrivalKeptInTheirSpanAndRebuiltAfterRemoval) {
  auto main = onStage("Main");
  EXPECT_EQ(main->child("kid"), nullptr);
  main->stopAt(2);
  DisplayObject* kid = main->child("kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_DOUBLE_EQ(kid->x, 10);
  kid->x = 99;
  main->stopAt(4);
  EXPECT_EQ(main->child("kid"), kid);  // kept while inside the span
  EXPECT_DOUBLE_EQ(kid->x, 99);
  DisplayRef removed = kid->shared_from_this();  // held, so the new kid cannot reuse its address
  main->removeAllChildren();
  main->stopAt(3);  // removed by code: built fresh in its initial state
  ASSERT_NE(main->child("kid"), nullptr);
  EXPECT_NE(main->child("kid"), kid);
  EXPECT_DOUBLE_EQ(main->child("kid")->x, 10);
  main->stopAt(6);
  main->stopAt(2);  // back into the span from outside it
  EXPECT_DOUBLE_EQ(main->child("kid")->x, 10);
}

TEST_F(TimelineTest, ArrivalOrderIsChildrenBuiltThenOwnActionThenNewChildrensFirstFrame) {
  std::vector<std::string> log;
  classes().onFrame("Child", 1, [&](Clip& c) { log.push_back("child1:" + c.name); });
  auto main = onStage("Main");
  main->onFrame(2, [&] {
    log.push_back(main->child("kid") ? "main2 sees kid" : "main2 without kid");
  });
  main->stopAt(2);
  EXPECT_EQ(log, (std::vector<std::string>{"main2 sees kid", "child1:kid"}));
  log.clear();
  main->stopAt(6);
  main->onFrame(2, [&] { main->needClip("kid").stopAt(2); });  // a goto moves the new child first
  main->stopAt(2);
  EXPECT_EQ(log, (std::vector<std::string>{"main2 sees kid"}));
}

// A frame's actions compose: the class's first, in the order bound, then the clip's own in the
// order attached; an action that moves the clip ends the frame's run.
TEST_F(TimelineTest, FrameActionsAddUpClassFirstThenOwnInOrderUntilOneMovesTheClip) {
  std::vector<std::string> log;
  classes().onFrame("Main", 3, [&](Clip&) { log.push_back("class a"); });
  classes().onFrame("Main", 3, [&](Clip&) { log.push_back("class b"); });
  auto main = onStage("Main");
  main->onFrame(3, [&] { log.push_back("own a"); });
  main->onFrame("middle", [&] { log.push_back("own b"); });
  main->stopAt(3);
  EXPECT_EQ(log, (std::vector<std::string>{"class a", "class b", "own a", "own b"}));
  log.clear();
  main->onFrame(5, [&] { log.push_back("own 5a"); main->stopAt(1); });
  main->onFrame(5, [&] { log.push_back("own 5b"); });
  main->stopAt(5);
  EXPECT_EQ(log, (std::vector<std::string>{"own 5a"}));
  EXPECT_EQ(main->currentFrame(), 1);
}

// A goto outside the timeline is the caller's fault: logged as an error, the nearest frame shown.
TEST_F(TimelineTest, GotoOutsideTheFramesIsALoggedErrorAndGoesToTheNearestFrame) {
  std::vector<std::string> errors;
  eventLog().setSink([&](double, const std::string& kind, const std::string& details) {
    if (kind == "error") errors.push_back(details);
  });
  auto main = onStage("Main");
  struct Case { int frame; int shown; };
  for (Case c : {Case{7, 6}, Case{0, 1}, Case{-3, 1}}) {
    main->stopAt(3);
    errors.clear();
    main->stopAt(c.frame);
    EXPECT_EQ(main->currentFrame(), c.shown) << c.frame;
    ASSERT_EQ(errors.size(), 1u) << c.frame;
    EXPECT_NE(errors[0].find("no frame " + std::to_string(c.frame) + " of 6"), std::string::npos) << errors[0];
  }
  errors.clear();
  main->stopAt(6);
  main->stepForward();  // the last frame's step forward stays, as a step does
  main->playFrom(1);
  EXPECT_TRUE(errors.empty());
  eventLog().setSink({});
}

TEST_F(TimelineTest, CurrentLabelIsTheNearestLabelAtOrBefore) {
  auto main = onStage("Main");
  struct Case { int frame; const char* current; const char* exact; };
  // Frame 2 has no label of its own, so currentLabel falls back to "start" on frame 1 while
  // frameLabel is empty. Frame 5 falls back to "middle" on frame 3 in the same way.
  for (Case c : {Case{1, "start", "start"}, Case{2, "start", ""}, Case{3, "middle", "middle"}, Case{5, "middle", ""},
                 Case{6, "end", "end"}}) {
    main->stopAt(c.frame);
    EXPECT_EQ(main->currentLabel(), c.current) << c.frame;
    EXPECT_EQ(main->frameLabel(), c.exact) << c.frame;
  }
  EXPECT_THROW(main->stopAt("nowhere"), LoadError);
}

TEST_F(TimelineTest, PlayingClipsAdvanceOnFrameTicksRunActionsAndStopWhereTheClassSays) {
  auto p = onStage("Player");
  std::vector<int> seen;
  // The clip already shows frame 1 when these actions are added, so 1 is missing from the expected
  // list. f is captured by value because each action needs its own number after the loop has
  // ended.
  for (int f = 1; f <= 4; ++f) p->onFrame(f, [&, f] { seen.push_back(f); });
  EXPECT_TRUE(p->playing());
  // Three ticks take the clip from 1 to 4. The other three check that it stays there.
  for (int i = 0; i < 6; ++i) platform::clock().advanceFrame();
  EXPECT_EQ(p->currentFrame(), 4);
  EXPECT_FALSE(p->playing());
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
  p->playFrom(2);
  p->stepBack();
  EXPECT_EQ(p->currentFrame(), 1);
  EXPECT_FALSE(p->playing());
}

TEST_F(TimelineTest, AClipStartedByAnotherClipsFrameActionAdvancesFromTheNextTickWhereverItSits) {
  auto before = onStage("Child");  // earlier in the tree than the clip whose action starts it
  auto player = onStage("Player");
  auto after = onStage("Child");  // later: reached in the same tick's pass
  player->onFrame(2, [&] {
    before->playFrom(1);
    after->playFrom(1);
  });
  platform::clock().advanceFrame();
  EXPECT_EQ(player->currentFrame(), 2);
  EXPECT_EQ(before->currentFrame(), 1);
  EXPECT_EQ(after->currentFrame(), 1);
  platform::clock().advanceFrame();
  EXPECT_EQ(before->currentFrame(), 2);
  EXPECT_EQ(after->currentFrame(), 2);
}

TEST_F(TimelineTest, KeyframedLayersAreInterpolatedOnEveryFrame) {
  auto main = onStage("Main");
  main->stopAt(3);
  // Two of the five steps between the keys are done at frame 3: 50 * 2 / 5 = 20.
  EXPECT_DOUBLE_EQ(main->child("moving")->x, 20);
  main->stopAt(6);
  EXPECT_DOUBLE_EQ(main->child("moving")->x, 50);
}

TEST_F(TimelineTest, FrameRateZeroHaltsTimelinesTweensAndTimersUntilRestored) {
  auto p = onStage("Player");
  int fired = 0;
  platform::clock().setTimeout(100, [&] { ++fired; });
  platform::clock().setFrameRate(0);
  // Five seconds is far beyond the 100 ms timer, so a clock that was merely slow would be noticed.
  platform::clock().advance(5000);
  EXPECT_EQ(p->currentFrame(), 1);
  EXPECT_EQ(fired, 0);
  platform::clock().setFrameRate(Clock::kDesignFrameRate);
  platform::clock().advance(150);
  EXPECT_EQ(fired, 1);
  EXPECT_GT(p->currentFrame(), 1);
}

TEST_F(TimelineTest, NumberedFamiliesAndDottedPaths) {
  EXPECT_EQ(familyNumber("foodClip11", "foodClip"), 11);
  // 0 means "no number", and a suffix of 0 gives the same result, so usable family numbers start
  // at 1.
  EXPECT_EQ(familyNumber("foodClip", "foodClip"), 0);
  EXPECT_EQ(familyNumber("foodClip0", "foodClip"), 0);
  EXPECT_EQ(familyNumber("foodClipX", "foodClip"), 0);
  auto main = onStage("Main");
  main->name = "main";
  main->stopAt(2);
  EXPECT_EQ(stage().root().path("main.kid"), main->child("kid"));
  EXPECT_EQ(stage().root().path("kid"), main->child("kid"));  // the first name is found anywhere
  // path answers an unknown name with null, while need throws for it.
  EXPECT_EQ(stage().root().path("main.nobody"), nullptr);
  EXPECT_THROW(main->need("nobody"), std::runtime_error);
}
