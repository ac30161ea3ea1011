// Idle hints: after six quiet seconds the offered thing is drawn pulsing until the next press;
// only the drawing moves (its hit tests, bounds, properties and the log stay as they were).
#include "platform/clock.h"
#include "platform/event_log.h"
#include "platform/idle_hint.h"
#include "render_support.h"

using namespace platform;
using namespace render_test;

namespace {

class IdleHints : public RenderTest {
 protected:
  std::shared_ptr<Graphic> offered(double x, double y) {
    auto g = add("red_square", x, y);
    g->handCursor = true;
    idleHint().offered(*g);
    return g;
  }
};

bool red(const Frame& f, int x, int y) { return f.at(x, y).r > 128 && f.at(x, y).g < 64; }

TEST_F(IdleHints, PulsesAfterTheQuietTimeUntilThePress) {
  auto sq = offered(400, 200);  // 400..500 x 200..300, its middle at 450, 250
  int lines = 0;
  eventLog().setSink([&](double, const std::string&, const std::string&) { ++lines; });
  // Just outside the square's right edge: red only while it swells.
  auto edge = [&] { return red(*shoot(), 503, 250); };

  platform::clock().advance(IdleHint::kIdleMs - 100);
  EXPECT_FALSE(idleHint().pulse());
  EXPECT_FALSE(edge()) << "no hint before six quiet seconds";
  // A quarter cycle in: the swell at its height (8 % larger about the middle).
  platform::clock().advance(100 + IdleHint::kCycleMs / 4);
  auto p = idleHint().pulse();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->element, sq.get());
  EXPECT_TRUE(edge()) << "the square is drawn larger";
  EXPECT_DOUBLE_EQ(sq->scaleX, 1);
  EXPECT_DOUBLE_EQ(sq->rotation, 0);
  auto b = sq->stageBounds();
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->x + b->w, 500) << "the bounds drop rules see are the square's own";
  EXPECT_FALSE(sq->hitsAt(503, 250)) << "hit tests see the square where it is";
  EXPECT_TRUE(sq->hitsAt(495, 250));
  // The rest half of the cycle: drawn as it is.
  platform::clock().advance(IdleHint::kCycleMs / 2);
  EXPECT_FALSE(edge());
  platform::clock().advance(IdleHint::kCycleMs / 2);
  EXPECT_TRUE(edge()) << "the next cycle swells again";

  stage().pointerDown(50, 50);
  stage().pointerUp(50, 50);
  EXPECT_FALSE(idleHint().pulse()) << "a press stops it";
  EXPECT_FALSE(edge());
  platform::clock().advance(IdleHint::kIdleMs + IdleHint::kCycleMs / 4);
  EXPECT_TRUE(edge()) << "and six quiet seconds after the press it comes back";
  EXPECT_EQ(lines, 0) << "nothing is logged";
  eventLog().setSink(nullptr);
}

TEST_F(IdleHints, WhatPulsesIsTheFirstOfTheLatestOffersThatCanBePressed) {
  auto a = offered(100, 100), b = offered(300, 100);  // one batch
  platform::clock().advance(500);
  auto later = offered(500, 100);  // a later batch
  later->pointerEnabled = false;   // offered before it may be pressed
  EXPECT_EQ(idleHint().target(), a.get()) << "the later batch has nothing to press yet";
  later->pointerEnabled = true;
  EXPECT_EQ(idleHint().target(), later.get());
  later->visible = false;
  a->alpha = 0;
  EXPECT_EQ(idleHint().target(), b.get()) << "hidden and faded-out offers are passed over";
  a->alpha = 1;
  b->handCursor = false;
  EXPECT_EQ(idleHint().target(), a.get());

  idleHint().choose([&] { return b.get(); });
  EXPECT_EQ(idleHint().target(), nullptr) << "a chosen element that cannot be pressed: no hint";
  b->handCursor = true;
  EXPECT_EQ(idleHint().target(), b.get()) << "a page's own choice comes first";

  idleHint().clearOffers();
  EXPECT_EQ(idleHint().target(), nullptr) << "a new page starts with nothing offered";
  platform::clock().advance(IdleHint::kIdleMs * 2);
  EXPECT_FALSE(idleHint().pulse());
}

}  // namespace
