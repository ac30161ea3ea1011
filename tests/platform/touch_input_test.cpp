// The device's input as the one pointer: SDL's mouse and finger events through PointerInput onto
// the surface, in a 2048 x 1200 view (twice the design area).
#include <cmath>

#include "engine_fixture.h"
#include "platform/display.h"
#include "platform/pointer_input.h"

using namespace platform;

namespace {

constexpr int kViewW = 2048, kViewH = 1200;

SDL_Event mouse(Uint32 type, int x, int y, Uint32 ms, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    e.motion.timestamp = ms;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.timestamp = ms;
  }
  return e;
}

// A finger at design coordinates (x, y), given to SDL as fractions of the view.
SDL_Event finger(Uint32 type, SDL_FingerID id, double x, double y, Uint32 ms) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = static_cast<float>(x / Stage::kWidth);
  e.tfinger.y = static_cast<float>(y / Stage::kHeight);
  e.tfinger.timestamp = ms;
  return e;
}

}  // namespace

class TouchInputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input.reset();
    item = create<Clip>();
    item->name = "item";
    auto box = create<TextField>();
    box->width = box->height = 100;
    item->addChild(box);
    item->x = item->y = 300;  // covers (300, 300) to (400, 400)
    stage().root().addChild(item);
    // The surface records every event as "kind target x,y".
    for (auto [kind, name] : {std::pair{PointerKind::Down, "down"}, {PointerKind::Move, "move"}, {PointerKind::Up, "up"}})
      stage().root().on(kind, "record", [this, name = std::string(name)](PointerEvent& e) {
        events.push_back(name + " " + e.target->name + " " + std::to_string(std::lround(e.stageX)) + "," +
                         std::to_string(std::lround(e.stageY)));
      });
    item->on(PointerKind::Over, "over", [this](PointerEvent&) { hover.push_back("over"); });
    item->on(PointerKind::Out, "out", [this](PointerEvent&) { hover.push_back("out"); });
  }
  void send(const SDL_Event& e) { EXPECT_TRUE(input.handle(e, kViewW, kViewH)); }

  PointerInput input;
  ClipRef item;
  std::vector<std::string> events, hover;
};

TEST_F(TouchInputTest, TheFirstFingerIsThePointerAndNothingElseIsUntilItLifts) {
  send(finger(SDL_FINGERDOWN, 7, 350, 350, 1000));
  send(finger(SDL_FINGERDOWN, 8, 100, 100, 1010));          // a second finger: ignored
  send(mouse(SDL_MOUSEBUTTONDOWN, 20, 20, 1020));            // the mouse meanwhile: ignored
  send(finger(SDL_FINGERMOTION, 8, 120, 120, 1030));
  send(finger(SDL_FINGERMOTION, 7, 500, 200, 1040));
  send(finger(SDL_FINGERUP, 8, 120, 120, 1050));
  send(finger(SDL_FINGERUP, 7, 500, 200, 1060));
  send(finger(SDL_FINGERDOWN, 8, 360, 310, 1070));          // after the lift the next finger counts
  send(finger(SDL_FINGERUP, 8, 360, 310, 1080));
  std::vector<std::string> want = {"down item 350,350", "move stage 500,200", "up stage 500,200", "down item 360,310",
                                   "up item 360,310"};
  EXPECT_EQ(events, want);
  EXPECT_FALSE(input.pressed());
}

TEST_F(TouchInputTest, MouseEventsMadeUpFromTouchAreNotASecondPointer) {
  send(finger(SDL_FINGERDOWN, 1, 350, 350, 1000));
  send(mouse(SDL_MOUSEBUTTONDOWN, 700, 700, 1000, SDL_TOUCH_MOUSEID));  // SDL's own
  send(finger(SDL_FINGERUP, 1, 350, 350, 1100));
  send(mouse(SDL_MOUSEBUTTONUP, 700, 700, 1100, SDL_TOUCH_MOUSEID));
  // A browser's compatibility events just after the lift
  send(mouse(SDL_MOUSEMOTION, 700, 700, 1150));
  send(mouse(SDL_MOUSEBUTTONDOWN, 700, 700, 1150));
  send(mouse(SDL_MOUSEBUTTONUP, 700, 700, 1160));
  ASSERT_EQ(events, (std::vector<std::string>{"down item 350,350", "up item 350,350"}));
  // A real mouse once the touch has been quiet for a while: as before, in design units.
  Uint32 later = 1100 + PointerInput::kTouchMouseQuietMs;
  send(mouse(SDL_MOUSEMOTION, 100, 100, later));
  send(mouse(SDL_MOUSEBUTTONDOWN, 700, 700, later + 10));
  send(mouse(SDL_MOUSEBUTTONUP, 720, 720, later + 20));
  std::vector<std::string> want = {"down item 350,350", "up item 350,350", "move stage 50,50", "down item 350,350",
                                   "up item 360,360"};
  EXPECT_EQ(events, want);
  // Other input is not the pointer's.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(input.handle(key, kViewW, kViewH));
}

TEST_F(TouchInputTest, AFingerThatLeavesTheViewOrIsCancelledReleasesOutsideEveryTarget) {
  const std::string off = "up stage " + std::to_string(static_cast<int>(Stage::kOffSurface)) + "," +
                          std::to_string(static_cast<int>(Stage::kOffSurface));
  struct Case {
    const char* what;
    std::function<void()> end;  // ends the press of finger 1, which went down on the item
  };
  std::vector<Case> cases = {
      {"slides off the view", [&] {
         send(finger(SDL_FINGERMOTION, 1, 1000, 300, 20));
         send(finger(SDL_FINGERMOTION, 1, 1030, 300, 30));  // outside the view
         send(finger(SDL_FINGERMOTION, 1, 1000, 300, 40));  // back in: the press has ended
         send(finger(SDL_FINGERDOWN, 2, 350, 350, 50));     // still the first finger's until it lifts
         send(finger(SDL_FINGERUP, 1, 1000, 300, 60));
       }},
      {"cancelled by the system", [&] {
         input.touchCancelled(1);
         send(finger(SDL_FINGERUP, 1, 350, 350, 20));  // SDL's ordinary lift for the cancelled touch
       }},
      {"lifted outside the view", [&] { send(finger(SDL_FINGERUP, 1, 350, -10, 20)); }},
      {"the window went to the background", [&] {
         input.cancel();
         send(finger(SDL_FINGERUP, 1, 350, 350, 20));
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    hover.clear();
    send(finger(SDL_FINGERDOWN, 1, 350, 350, 10));
    c.end();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), "down item 350,350");
    EXPECT_EQ(std::count(events.begin(), events.end(), off), 1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& s) { return s.rfind("up", 0) == 0; }), 1)
        << "one release, and no click on the item";
    EXPECT_EQ(events.back(), off) << "nothing after the release";
    EXPECT_EQ(hover, (std::vector<std::string>{"over", "out"}));
    EXPECT_FALSE(input.pressed());
  }
  // The cancelled finger's id, used again by a later touch, is an ordinary touch.
  events.clear();
  send(finger(SDL_FINGERDOWN, 1, 350, 350, 100));
  send(finger(SDL_FINGERUP, 1, 350, 350, 110));
  EXPECT_EQ(events, (std::vector<std::string>{"down item 350,350", "up item 350,350"}));
}

TEST_F(TouchInputTest, AFingersLiftEndsTheHoverButTheMouseStaysOver) {
  send(finger(SDL_FINGERDOWN, 1, 350, 350, 10));
  send(finger(SDL_FINGERUP, 1, 350, 350, 20));
  EXPECT_EQ(hover, (std::vector<std::string>{"over", "out"}));
  EXPECT_FALSE(stage().handCursorWanted());
  hover.clear();
  Uint32 later = 20 + PointerInput::kTouchMouseQuietMs;
  send(mouse(SDL_MOUSEBUTTONDOWN, 700, 700, later));
  send(mouse(SDL_MOUSEBUTTONUP, 700, 700, later + 10));
  EXPECT_EQ(hover, (std::vector<std::string>{"over"})) << "the mouse is still there";
}
