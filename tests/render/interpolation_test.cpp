// Drawing between ticks: a window draws more often than the game ticks, and shows what the last
// tick's tweens moved part way between that tick's values before and after, while the elements
// keep their tick values for everything else.
#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/transitions.h"
#include "render_support.h"

using namespace platform;
using namespace render_test;

namespace {

class DrawnBetweenTicks : public RenderTest {};

// The left edge of the red drawing on row y (-1 if none).
int redLeft(const Frame& f, int y) {
  for (int x = 0; x < f.width(); ++x)
    if (f.at(x, y).r > 128 && f.at(x, y).g < 64) return x;
  return -1;
}

TEST_F(DrawnBetweenTicks, ATweenHalfWayBetweenTwoTicksIsDrawnHalfWay) {
  auto sq = add("red_square", 0, 200);
  // 240 units in one second at 24 ticks a second: 10 units a tick.
  tweenTo(*sq, "x", 240, 1.0, Ease::Linear);
  for (int i = 0; i < 3; ++i) platform::clock().advanceFrame();
  ASSERT_DOUBLE_EQ(sq->x, 30);
  platform::clock().advance(platform::clock().frameMs() / 2);
  EXPECT_NEAR(platform::clock().tickFraction(), 0.5, 1e-9);

  auto half = shoot(1024, 600, platform::clock().tickFraction());
  EXPECT_EQ(redLeft(*half, 250), 25) << "half way from tick 2's x 20 to tick 3's x 30";
  EXPECT_DOUBLE_EQ(sq->x, 30) << "the element keeps its tick value";
  EXPECT_EQ(redLeft(*shoot(), 250), 30) << "a frame drawn on the tick (headless) shows the tick value";

  auto start = shoot(1024, 600, 0.0);
  EXPECT_EQ(redLeft(*start, 250), 20) << "just after the tick: the value before it";
}

TEST_F(DrawnBetweenTicks, AlphaAndScaleToo) {
  auto sq = add("red_square", 100, 100);
  tweenTo(*sq, "alpha", 0, 2.0 / 24, Ease::Linear);  // two ticks: 1, 0.5, 0
  tweenTo(*sq, "scaleX", 3, 2.0 / 24, Ease::Linear);  // 1, 2, 3
  platform::clock().advanceFrame();
  ASSERT_DOUBLE_EQ(sq->alpha, 0.5);
  auto f = shoot(1024, 600, 0.5);
  EXPECT_TRUE(near(f->at(150, 150).r, 191)) << "alpha 0.75: " << f->at(150, 150).r;
  EXPECT_GT(f->at(240, 150).r, 128) << "width 150 units";
  EXPECT_EQ(f->at(260, 150).r, 0);
}

TEST_F(DrawnBetweenTicks, AValueSetSinceTheTickOrAHaltedClockIsDrawnAsItIs) {
  auto sq = add("red_square", 0, 200);
  tweenTo(*sq, "x", 240, 1.0, Ease::Linear);
  platform::clock().advanceFrame();
  platform::clock().advanceFrame();
  platform::clock().advance(platform::clock().frameMs() / 2);
  sq->x = 500;  // a handler moved it between ticks
  EXPECT_EQ(redLeft(*shoot(1024, 600, platform::clock().tickFraction()), 250), 500);
  EXPECT_DOUBLE_EQ(sq->x, 500);

  sq->x = 20;
  platform::clock().setFrameRate(0);
  EXPECT_DOUBLE_EQ(platform::clock().tickFraction(), 1);
  EXPECT_EQ(redLeft(*shoot(1024, 600, platform::clock().tickFraction()), 250), 20);
  platform::clock().setFrameRate(Clock::kDesignFrameRate);
}

// A timeline clip whose red square is keyframed from x 0 on frame 1 to x 400 on frame 5 (strong
// out, then held to frame 7), on a 7-frame timeline.
class KeyedClip : public DrawnBetweenTicks {
 protected:
  void SetUp() override {
    DrawnBetweenTicks::SetUp();
    cls_.name = "Slide";
    cls_.frames = 7;
    Layer square;
    square.symbol = "red_square";
    square.first = 1;
    square.last = 7;
    square.y = 200;
    Keyframe from, to;
    from.frame = 1;
    from.x = 0;
    from.ease = Ease::StrongOut;
    to.frame = 5;
    to.x = 400;
    square.keys = {from, to};
    cls_.layers.push_back(square);
    clip_ = create<Clip>(&cls_);
    stage().root().addChild(clip_);
  }
  void TearDown() override {
    stage().reset();
    clip_.reset();
    DrawnBetweenTicks::TearDown();
  }
  // Where the key puts the square at frame f (fractional between frames).
  static int keyedX(double f) { return static_cast<int>(std::lround(400 * applyEase(Ease::StrongOut, (f - 1) / 4))); }
  DisplayObject& square() { return *clip_->children().front(); }

  ClipClass cls_;
  ClipRef clip_;
};

TEST_F(KeyedClip, APlayingClipsKeyframedChildIsDrawnBetweenTheFrameShownAndTheNext) {
  clip_->playFrom(1);
  for (int i = 0; i < 3 && clip_->currentFrame() < 2; ++i) platform::clock().advanceFrame();
  ASSERT_EQ(clip_->currentFrame(), 2);
  const double tickX = 400 * applyEase(Ease::StrongOut, 0.25);
  ASSERT_DOUBLE_EQ(square().x, tickX);
  for (double part : {0.25, 0.5, 0.75}) {
    EXPECT_NEAR(redLeft(*shoot(1024, 600, part), 250), keyedX(2 + part), 1) << "the eased key at frame 2 + " << part;
    EXPECT_DOUBLE_EQ(square().x, tickX) << "the child keeps its tick value";
    DisplayObject* hit = stage().targetAt(keyedX(2) + 2, 250);
    EXPECT_TRUE(hit == &square() || hit == clip_.get()) << "hit tests stay on the tick: " << (hit ? hit->name : "none");
  }
  EXPECT_EQ(redLeft(*shoot(), 250), keyedX(2)) << "a frame drawn on the tick (headless) shows the frame";
}

TEST_F(KeyedClip, ARestingOrWrappingClipAChildMovedByCodeOrAHaltedClockIsDrawnAsItIs) {
  clip_->stopAt(3);
  EXPECT_EQ(redLeft(*shoot(1024, 600, 0.5), 250), keyedX(3)) << "a clip that rests";

  clip_->playFrom(7);  // the next tick wraps to frame 1
  EXPECT_EQ(redLeft(*shoot(1024, 600, 0.5), 250), 400) << "no drawing across the wrap";

  clip_->playFrom(2);
  square().x = 700;  // code moved it since the tick
  EXPECT_EQ(redLeft(*shoot(1024, 600, 0.5), 250), 700);
  EXPECT_DOUBLE_EQ(square().x, 700);

  clip_->playFrom(3);
  platform::clock().setFrameRate(0);
  EXPECT_EQ(redLeft(*shoot(1024, 600, platform::clock().tickFraction()), 250), keyedX(3)) << "halted";
  platform::clock().setFrameRate(Clock::kDesignFrameRate);
}

}  // namespace
