// Drawing between ticks: a window draws more often than the game ticks, and shows what the last
// tick's tweens moved part way between that tick's values before and after, while the elements
// keep their tick values for everything else.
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

}  // namespace
