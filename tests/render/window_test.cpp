// The window loop on SDL's dummy video driver: real time advances the clock, mouse and touch
// reach the stage in design units (the window is half the design size), the device keys and
// background/foreground reach the lifecycle, and lifecycle().quit() ends the loop.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/stage.h"
#include "platform/renderer.h"
#include "platform/symbols.h"
#include "platform/window.h"

using namespace platform;

namespace {

// SDL copies the event into its queue, so pushing the address of this parameter is fine.
void push(SDL_Event e) { SDL_PushEvent(&e); }

// Fills the union member that matches the type, with x and y in window pixels. Anything but motion
// is taken as a left button event.
SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Touch positions are fractions of the window, not pixels as for the mouse: x 0.25 is pixel 128 of
// 512, which is 256 in design units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Ends a loop that never quits by itself. SDL runs timer callbacks on another thread, so this only
// pushes an event; returning 0 stops the timer from repeating.
Uint32 failSafe(Uint32, void*) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  return 0;
}

TEST(WindowLoop, DrivesTheGameFromWindowEventsUntilQuit) {
  if (!displayProblem().empty()) GTEST_SKIP() << displayProblem();
  initEngine({false, GAME_ROOT});
  std::vector<std::string> seen;
  // Cuts the coordinates to whole units so that events can be compared as text.
  auto at = [](PointerEvent& e) { return std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)); };
  stage().root().on(PointerKind::Down, "t", [&](PointerEvent& e) { seen.push_back("down " + at(e)); });
  stage().root().on(PointerKind::Up, "t", [&](PointerEvent& e) { seen.push_back("up " + at(e)); });
  lifecycle().onKey([&](KeyEvent& k) {
    seen.push_back(k.key == DeviceKey::Back ? "back" : k.key == DeviceKey::Menu ? "menu" : "other");
    k.preventDefault();  // the game keeps the app open on back
  });
  lifecycle().onDeactivate([&] { seen.push_back("deactivate"); });
  lifecycle().onActivate([&] { seen.push_back("activate"); });
  // The clock advances only once runWindow is going, so these events are pushed from inside the
  // running loop, after every handler is in place.
  platform::clock().setTimeout(100, [] {
    push(mouse(SDL_MOUSEBUTTONDOWN, 50, 30));  // window 512 x 300: design (100, 60)
    push(mouse(SDL_MOUSEBUTTONUP, 256, 150));
    push(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));  // design (256, 300)
    push(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));   // a second finger is ignored
    push(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    // Finger 7 lifts after finger 8 has come and gone, which shows that the ignored finger did not
    // end the first press. The point is 0.5 x 1024 and 0.25 x 600, so "up 512,150".
    push(finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    push(key(SDLK_ESCAPE));
    push(key(SDLK_MENU));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already in the background: no second event
    // Restoring and regaining focus must together give a single "activate", just as the two events
    // before them give one "deactivate".
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  });
  // Leaves 300 ms of clock time after the events are pushed for the loop to handle them.
  platform::clock().setTimeout(400, [] { lifecycle().quit(); });
  SDL_InitSubSystem(SDL_INIT_TIMER);
  // Armed before runWindow, which does not return until the loop ends.
  SDL_TimerID guard = SDL_AddTimer(10000, failSafe, nullptr);
  WindowOptions options;
  options.width = 512;
  options.height = 300;
  EXPECT_EQ(runWindow(options), 0);
  SDL_RemoveTimer(guard);
  EXPECT_TRUE(lifecycle().quitRequested());
  EXPECT_GE(platform::clock().now(), 400);
  // Well under the guard's 10 seconds, so a loop that ran on until the guard stopped it does not
  // pass.
  EXPECT_LT(platform::clock().now(), 5000);
  std::vector<std::string> want = {"down 100,60", "up 512,300",  "down 256,300", "up 512,150",
                                   "back",        "menu",        "deactivate",   "activate"};
  EXPECT_EQ(seen, want);
  resetEngine();
}

}  // namespace

namespace {

TEST(WindowRenderer, ReRasterizesTheArtAtTheNewScaleOnceAResizeSettles) {
  if (!displayProblem().empty()) GTEST_SKIP() << displayProblem();
  initEngine({false, GAME_ROOT});
  symbols().load("window_square", std::string(TEST_SOURCE_DIR) + "/fixtures/red_square.svg", 4243);
  stage().root().addChild(create<Graphic>("window_square"));
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("resize", 0, 0, 512, 300, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  ASSERT_TRUE(window);
  {
    // The inner block ends the renderer's scope before the window it draws to is destroyed.
    auto renderer = makeWindowRenderer(window);
    ASSERT_TRUE(renderer);
    renderer->render(stage().root());
    EXPECT_EQ(renderer->width(), 512);
    // 512 of 1024 design units across and 300 of 600 down are both 0.5.
    EXPECT_EQ(symbols().rasterScale(), PixelScale(0.5));
    SDL_SetWindowSize(window, 1536, 600);  // wider: rasterized at 1.5 across and 1 down
    SDL_PumpEvents();
    // The output size follows the window at once, but the art keeps its old scale while the size
    // may still be changing.
    renderer->render(stage().root());
    EXPECT_EQ(renderer->width(), 1536);
    EXPECT_EQ(symbols().rasterScale(), PixelScale(0.5)) << "still resizing";
    // A real wait, long enough for the resize to count as settled. The scale changes in the render
    // that follows, not during the wait.
    SDL_Delay(200);
    renderer->render(stage().root());
    EXPECT_EQ(symbols().rasterScale(), PixelScale(1.5, 1.0));
    std::string png = std::string(GAME_ROOT) + "/test-window-shot.png";
    ASSERT_TRUE(renderer->screenshot(png));
    SDL_Surface* shot = IMG_Load(png.c_str());
    ASSERT_TRUE(shot);
    // In RGBA32 the first byte of each pixel is red on any byte order, which the lambda below
    // relies on. It steps rows by pitch because they may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto red = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4]; };
    EXPECT_EQ(rgba->w, 1536);
    // One point inside and two just outside: 140 and 160 lie either side of the right edge at 150,
    // 90 and 110 either side of the bottom edge at 100. A uniform scale would fail one of them.
    EXPECT_GT(red(140, 90), 240) << "the square spans 150 x 100 pixels";
    EXPECT_LT(red(160, 90), 10);
    EXPECT_LT(red(140, 110), 10);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::remove(png.c_str());
  }
  symbols().unloadOwner(4243);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  resetEngine();
}

}  // namespace
