// Tweens and transitions: start value, value changing from the next step, replacement without
// the old completion, easing end points, transitions returning the normal look.
#include <cmath>

#include "engine_fixture.h"
#include "platform/transitions.h"

using namespace platform;

using TweenTest = EngineTest;

TEST_F(TweenTest, StartsFromTheCurrentValueAndChangesFromTheNextStep) {
  auto c = create<Clip>();
  stage().root().addChild(c);
  c->x = 10;
  bool done = false;
  tweenTo(*c, "x", 110, 1.0, Ease::Linear, [&] { done = true; });
  EXPECT_DOUBLE_EQ(c->x, 10);
  platform::clock().advance(500);
  // Halfway through the second the value is 10 + 100 * 0.5 = 60. At 100 units a second, the slack
  // of 3 allows the clock's steps to be 30 ms off.
  EXPECT_NEAR(c->x, 60, 3);
  // 500 + 600 = 1100 ms runs past the end, so the value has to land exactly on the target and not
  // overshoot it.
  platform::clock().advance(600);
  EXPECT_DOUBLE_EQ(c->x, 110);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOldWhoseCompletionNeverRuns) {
  auto c = create<Clip>();
  int first = 0, second = 0, other = 0;
  tweenTo(*c, "x", 100, 1.0, Ease::Linear, [&] { ++first; });
  tweenTo(*c, "y", 100, 1.0, Ease::Linear, [&] { ++other; });
  platform::clock().advance(300);
  double mid = c->x;
  EXPECT_EQ(tweens().goingTo(c.get(), "x"), 100);
  tweenTo(*c, "x", 0, 0.5, Ease::Linear, [&] { ++second; });
  EXPECT_EQ(tweens().goingTo(c.get(), "x"), 0);  // where the replacing tween goes
  // Longer than both the new tween's 500 ms and the 700 ms the old one had left, so a surviving
  // old completion would show up in first.
  platform::clock().advance(2000);
  // Empty rather than 0: this tween's target was 0, so only nullopt tells a finished tween from a
  // running one.
  EXPECT_EQ(tweens().goingTo(c.get(), "x"), std::nullopt);
  EXPECT_GT(mid, 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(other, 1);  // another property is left alone
  EXPECT_DOUBLE_EQ(c->x, 0);
}

TEST_F(TweenTest, EveryEasingMapsItsEndPoints) {
  for (Ease e : {Ease::Linear, Ease::StrongIn, Ease::StrongOut, Ease::StrongInOut, Ease::ElasticOut, Ease::BounceOut,
                 Ease::CircIn, Ease::CircOut, Ease::CircInOut}) {
    EXPECT_NEAR(applyEase(e, 0), 0, 1e-9);
    EXPECT_NEAR(applyEase(e, 1), 1, 1e-9);
  }
  // The end points are the same for every curve, so only values in between can tell an "in" curve
  // from an "out" curve.
  EXPECT_LT(applyEase(Ease::StrongIn, 0.5), 0.1);
  EXPECT_GT(applyEase(Ease::StrongOut, 0.5), 0.9);
  EXPECT_GT(applyEase(Ease::ElasticOut, 0.2), 1.0);  // overshoots
}

TEST_F(TweenTest, ATweenOfARemovedElementEndsQuietly) {
  bool done = false;
  {
    // The clip is never put on the stage, so this block holds the test's only reference to it.
    // done lives outside the block because the callback captures it by reference.
    auto c = create<Clip>();
    tweenTo(*c, "x", 100, 1.0, Ease::Linear, [&] { done = true; });
  }
  platform::clock().advance(2000);
  EXPECT_FALSE(done);
  EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, TransitionsReturnTheNormalLook) {
  struct Case { TransitionKind kind; int point; };
  for (Case k : {Case{TransitionKind::Zoom, 5}, Case{TransitionKind::Fly, 4}, Case{TransitionKind::Fly, 6},
                 Case{TransitionKind::Fade, 5}, Case{TransitionKind::Fly, 2}, Case{TransitionKind::Fly, 8}}) {
    auto c = create<Clip>();
    c->x = 300;
    c->y = 200;
    // Values other than the default 1 catch a transition that resets the look instead of restoring
    // it.
    c->scaleX = c->scaleY = 0.8;
    c->alpha = 0.9;
    transitionOut(*c, k.kind, 0.5, Ease::StrongOut, k.point);
    platform::clock().advance(600);
    EXPECT_FALSE(c->visible);
    transitionIn(*c, k.kind, 1.0, Ease::StrongOut, k.point);
    EXPECT_TRUE(c->visible);
    platform::clock().advance(100);
    // Each kind changes different properties, so one of them being off its normal value 100 ms
    // into the second is enough.
    bool away = std::fabs(c->x - 300) > 1 || std::fabs(c->y - 200) > 1 || c->scaleX < 0.79 || c->alpha < 0.89;
    EXPECT_TRUE(away) << int(k.kind);
    platform::clock().advance(1000);
    EXPECT_DOUBLE_EQ(c->x, 300);
    EXPECT_DOUBLE_EQ(c->y, 200);
    EXPECT_DOUBLE_EQ(c->scaleX, 0.8);
    EXPECT_DOUBLE_EQ(c->alpha, 0.9);
  }
}

TEST_F(TweenTest, FlyAndPhotoRunTogetherOnOneElement) {
  auto c = create<Clip>();
  c->x = 500;
  c->visible = false;
  transitionIn(*c, TransitionKind::Fly, 1.0, Ease::StrongOut, 4);
  transitionIn(*c, TransitionKind::Photo, 1.0, Ease::Linear);
  // Fly sets its starting position at once, before the clock moves.
  EXPECT_LT(c->x, 0);
  platform::clock().advance(500);
  EXPECT_GT(c->flash, 0);
  platform::clock().advance(600);
  EXPECT_DOUBLE_EQ(c->x, 500);
  EXPECT_DOUBLE_EQ(c->flash, 0);
  EXPECT_DOUBLE_EQ(c->alpha, 1);
}

TEST_F(TweenTest, TimersFireInOrderAndCanBeCancelled) {
  std::vector<int> order;
  platform::clock().setTimeout(300, [&] { order.push_back(3); });
  // The inner timer is set at 100 ms and due at 150, so it must fire before the one at 300
  // although all of them fall within a single advance.
  platform::clock().setTimeout(100, [&] { order.push_back(1); platform::clock().setTimeout(50, [&] { order.push_back(2); }); });
  TimerId gone = platform::clock().setTimeout(200, [&] { order.push_back(99); });
  platform::clock().cancel(gone);
  platform::clock().advance(1000);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
