// Pointer targeting and events: innermost target, pointerChildren false, disabled and invisible
// elements passed through, alpha 0 still hit, bubbling, keyed handlers, following, overlap.
#include "engine_fixture.h"
#include "platform/display.h"

using namespace platform;

namespace {
// Adds a rectangle in the parent's own coordinates. The field is left unnamed because a hit on it
// is expected to be reported as the clip that holds it.
std::shared_ptr<TextField> box(DisplayObject& parent, double x, double y, double w, double h) {
  auto t = create<TextField>();
  t->x = x;
  t->y = y;
  t->width = w;
  t->height = h;
  parent.addChild(t);
  return t;
}
// Starts out with nothing drawn, so it can only be hit through boxes added later. The name is what
// the target checks compare.
ClipRef group(DisplayObject& parent, const std::string& name) {
  auto c = create<Clip>();
  c->name = name;
  parent.addChild(c);
  return c;
}
}  // namespace

class PointerTest : public EngineTest {
 protected:
  // The base set-up has to come first, since it starts the engine whose stage is filled here.
  // Later siblings lie on top: back fills 1024 by 600, inner covers 100..200 both ways and front's
  // own box 150..250. So (120, 120) meets only inner and back, and (240, 240) only front's own box
  // and back.
  void SetUp() override {
    EngineTest::SetUp();
    back = group(stage().root(), "back");
    box(*back, 0, 0, 1024, 600);
    front = group(stage().root(), "front");
    inner = group(*front, "inner");
    box(*inner, 100, 100, 100, 100);
    box(*front, 150, 150, 100, 100);
  }
  ClipRef back, front, inner;
};

TEST_F(PointerTest, TargetIsTheInnermostEnabledElementDrawnThere) {
  struct Case { const char* what; std::function<void()> setup; double x, y; const char* target; };
  std::vector<Case> cases = {
      {"inner drawn on top", [] {}, 120, 120, "inner"},
      {"front's own drawing", [] {}, 240, 240, "front"},
      {"nothing but the back", [] {}, 500, 500, "back"},
      {"pointerChildren false takes every hit inside", [&] { front->pointerChildren = false; }, 120, 120, "front"},
      {"a disabled element is see-through", [&] { inner->pointerEnabled = false; }, 120, 120, "back"},
      {"disabled with pointerChildren false hides its children too",
       [&] { front->pointerChildren = false; front->pointerEnabled = false; }, 240, 240, "back"},
      {"an invisible element is never a target", [&] { front->visible = false; }, 120, 120, "back"},
      // A hit pad around small art is drawn at alpha 0 and still takes the press.
      {"an element drawn at alpha 0 is still a target", [&] { inner->alpha = 0; }, 120, 120, "inner"},
  };
  for (auto& c : cases) {
    // The cases share one scene, so every property a setup may change is put back first; otherwise
    // a hidden front would leak into the next case.
    front->pointerChildren = true;
    front->pointerEnabled = inner->pointerEnabled = true;
    front->visible = true;
    inner->alpha = 1;
    c.setup();
    DisplayObject* t = stage().targetAt(c.x, c.y);
    ASSERT_NE(t, nullptr) << c.what;
    EXPECT_EQ(t->name, c.target) << c.what;
  }
  // Neither front nor inner reaches (900, 500), so with back hidden the root itself is the answer,
  // not null.
  back->visible = false;
  EXPECT_EQ(stage().targetAt(900, 500), &stage().root());
}

TEST_F(PointerTest, EventsBubbleToAncestorsAndTheSurfaceAndKeyedHandlersRegisterOnce) {
  int onInner = 0, onFront = 0, onSurface = 0;
  // While the press bubbles, target stays the element that was hit and currentTarget is the one
  // whose handler is running.
  inner->on(PointerKind::Down, "h", [&](PointerEvent& e) { ++onInner; EXPECT_EQ(e.target, inner.get()); });
  front->on(PointerKind::Down, "h", [&](PointerEvent& e) { ++onFront; EXPECT_EQ(e.currentTarget, front.get()); });
  // Had this replaced the first handler or been added to it, onFront would end at 100 or 101
  // instead of 1.
  front->on(PointerKind::Down, "h", [&](PointerEvent&) { onFront += 100; });  // same key: ignored
  stage().root().on(PointerKind::Down, "s", [&](PointerEvent&) { ++onSurface; });
  stage().pointerDown(120, 120);
  stage().pointerUp(120, 120);
  EXPECT_EQ(onInner, 1);
  EXPECT_EQ(onFront, 1);
  EXPECT_EQ(onSurface, 1);
  front->off(PointerKind::Down, "h");
  stage().pointerDown(120, 120);
  EXPECT_EQ(onFront, 1);
}

TEST_F(PointerTest, AHandlerCanRemoveItselfAndOverOutAndClickFollowThePointer) {
  std::vector<std::string> log;
  // Removes itself while its own event is being delivered; the second release below would log
  // another "up" if it were still registered.
  stage().root().on(PointerKind::Up, "once", [&](PointerEvent&) {
    log.push_back("up");
    stage().root().off(PointerKind::Up, "once");
  });
  inner->on(PointerKind::Over, "o", [&](PointerEvent&) { log.push_back("over"); });
  // Listens on the root, so the event must bubble there and its target must still name the element
  // the pointer left.
  stage().root().on(PointerKind::Out, "out", [&](PointerEvent& e) { log.push_back("out:" + e.target->name); });
  inner->on(PointerKind::Click, "c", [&](PointerEvent&) { log.push_back("click"); });
  stage().pointerMove(120, 120);
  stage().pointerDown(120, 120);
  stage().pointerUp(120, 120);
  stage().pointerMove(500, 500);
  stage().pointerUp(500, 500);
  EXPECT_EQ(log, (std::vector<std::string>{"over", "up", "click", "out:inner"}));
}

TEST_F(PointerTest, OneElementFollowsThePointerAndOverlapUsesStageBounds) {
  auto a = group(stage().root(), "a");
  auto b = group(stage().root(), "b");
  box(*a, -10, -10, 20, 20);
  box(*b, -10, -10, 20, 20);
  stage().follow(a);
  stage().pointerMove(300, 300);
  EXPECT_DOUBLE_EQ(a->x, 300);
  // Following b releases a, which therefore stays at 300 during the next move.
  stage().follow(b);
  stage().pointerMove(400, 410);
  EXPECT_DOUBLE_EQ(a->x, 300);
  EXPECT_DOUBLE_EQ(b->y, 410);
  EXPECT_FALSE(a->overlaps(*b));
  // a now spans 385..405 by 395..415 and b 390..410 by 400..420, so they share an area although
  // their parents' children never moved.
  a->x = 395;
  a->y = 405;
  EXPECT_TRUE(a->overlaps(*b));
  a->scaleX = 0.1;
  a->x = 380;  // shrunk: its box now ends at 381
  EXPECT_FALSE(a->overlaps(*b));
}

// Scaling applies before rotation, so a leaf point (x, y) lands at (600 - y, 300 + 2x). The
// pointer at (595, 320) maps back to (10, 5), inside the box, while (595, 345) maps to x 22.5,
// past its width of 20.
TEST_F(PointerTest, RotatedAndScaledParentsMapThePointer) {
  auto g = group(stage().root(), "rot");
  g->x = 600;
  g->y = 300;
  g->rotation = 90;
  g->scaleX = 2;
  auto c = group(*g, "leaf");
  box(*c, 0, 0, 20, 10);  // after the transform: x 590..600, y 300..340
  EXPECT_EQ(stage().targetAt(595, 320)->name, "leaf");
  EXPECT_EQ(stage().targetAt(605, 320)->name, "back");
  EXPECT_EQ(stage().targetAt(595, 345)->name, "back");
  auto bounds = c->stageBounds();
  ASSERT_TRUE(bounds);
  // Compared with a tolerance because the rotation goes through floating-point arithmetic.
  EXPECT_NEAR(bounds->x, 590, 1e-6);
  EXPECT_NEAR(bounds->h, 40, 1e-6);
}
