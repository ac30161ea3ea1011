// The SDL window and the game loop.
#include "window.h"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

#include "app_icon.h"
#include "audio.h"
#include "clock.h"
#include "display.h"
#include "engine.h"
#include "event_log.h"
#include "lifecycle.h"
#include "pointer_input.h"
#include "web_page.h"
#include "renderer.h"
#include "stage.h"
#include "symbols.h"
#include "termination.h"
#include "tween.h"

namespace platform {

namespace {

#ifndef __EMSCRIPTEN__
// The window's icon in pixels; the window manager scales it to what it shows.
constexpr int kWindowIconSize = 128;
#endif
// Longest stretch of real time one pass may advance the game (after a stall or a breakpoint).
constexpr double kMaxStepMs = 100;
// An unchanged scene is not drawn again, except on every pass for a while after the window
// changed (an uncovered window, and the renderer re-rasterizes once a resize settles).
constexpr Uint32 kRedrawAfterWindowChangeMs = 400;
// A browser page must not block: a hidden page gets no animation frames anyway.
#ifdef __EMSCRIPTEN__
constexpr bool kCanWait = false;
#else
constexpr bool kCanWait = true;
#endif

#ifdef __EMSCRIPTEN__
constexpr bool kFocusIsForeground = false;
#else
constexpr bool kFocusIsForeground = true;
#endif

WindowStats g_stats;

#ifndef __EMSCRIPTEN__
// With CUPCAKE_FIRST_FRAME_MARK set, the first frame shown writes the monotonic clock's time to
// standard error ("cupcake: first frame at <ms>"), so a benchmark that starts the game as a
// process (bench/web_bench.mjs) times its start as a player sees it. Nothing else changes.
void markFirstFrame() {
  static const bool wanted = std::getenv("CUPCAKE_FIRST_FRAME_MARK") != nullptr;
  if (!wanted) return;
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "cupcake: first frame at %.3f\n", std::chrono::duration<double, std::milli>(now).count());
  std::fflush(stderr);
}
#endif

// A fingerprint of everything the renderer draws, so a still screen costs no drawing.
class SceneSignature {
 public:
  std::uint64_t of(DisplayObject& root) {
    // Restarting from a fixed seed makes an unchanged scene give the same value on each call.
    h_ = 1469598103934665603ull;
    visit(root);
    return h_;
  }

 private:
  void mix(std::uint64_t v) {
    // The shifted copies of h_ make the result depend on order, so two siblings that swap places
    // change the signature.
    h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
  }
  void mix(double d) {
    // The exact bit pattern is mixed, so even the smallest change of a value counts. 0.0 and -0.0
    // differ too, which costs at most one extra drawing.
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    mix(bits);
  }
  void mix(const std::string& s) { mix(static_cast<std::uint64_t>(std::hash<std::string>{}(s))); }

  void visit(DisplayObject& d) {
    // The address stands for identity: an object replaced by an equal one elsewhere in memory
    // still causes a redraw.
    mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&d)));
    mix(static_cast<std::uint64_t>(d.visible));
    // A hidden object adds only its address and flag. Changes below it do not cause drawing until
    // it is shown, when the whole subtree is mixed in again.
    if (!d.visible) return;
    for (double v : {d.x, d.y, d.scaleX, d.scaleY, d.rotation, d.alpha, d.flash}) mix(v);
    for (const ColorMatrix& f : d.filters)
      for (float v : f.m) mix(static_cast<double>(v));
    if (auto* g = dynamic_cast<Graphic*>(&d)) {
      mix(g->symbol);
    } else if (auto* t = dynamic_cast<TextField*>(&d)) {
      mix(t->text);
      mix(t->font);
      for (double v : {t->size, t->width, t->height}) mix(v);
      // The shift leaves the low eight bits to the alignment: colour 0xFF0000 with alignment 1
      // gives 0xFF000001.
      mix(static_cast<std::uint64_t>(t->colour) << 8 | static_cast<std::uint64_t>(t->align));
    }
    // The count records the nesting. Without it, A holding B and C would mix the same sequence as
    // A holding B, which holds C; with it the counts read 2, 0, 0 against 1, 1, 0.
    mix(static_cast<std::uint64_t>(d.children().size()));
    for (const DisplayRef& c : d.children()) visit(*c);
  }

  std::uint64_t h_ = 0;
};

class Window {
 public:
  Window(SDL_Window* window, std::unique_ptr<Renderer> renderer) : window_(window), renderer_(std::move(renderer)) {
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_DisplayMode mode;
    int refresh = 60;
    // A window without a known display gives a negative index, which is raised to display 0. If
    // the mode or its rate is unknown, 60 Hz stays: 1000 / 60 is about 16.67 ms a frame.
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0 && mode.refresh_rate > 0)
      refresh = mode.refresh_rate;
    minFrameMs_ = 1000.0 / refresh;
  }

  ~Window() {
    // The renderer must go before the window it draws into. Left to member destruction it would go
    // after this body, when the window is already destroyed.
    renderer_.reset();
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    SDL_DestroyWindow(window_);
  }

  void run(const std::function<void()>& everyFrame) {
    everyFrame_ = everyFrame;
    last_ = SDL_GetPerformanceCounter();
    while (!lifecycle().quitRequested()) {
      // SIGTERM or SIGINT: the game quits as when its window is closed (the store is saved).
      if (terminationSignal()) {
        lifecycle().quit();
        break;
      }
      Uint64 start = SDL_GetPerformanceCounter();
      if (!pass()) break;
      // Vsync normally paces the loop; where it is not honoured, cap at the refresh rate.
      double took = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / freq_;
      if (!hidden_ && took < minFrameMs_ - 1) SDL_Delay(static_cast<Uint32>(minFrameMs_ - took));
    }
  }

#ifdef __EMSCRIPTEN__
  // In the browser the loop is the page's animation frames: one pass each, no waiting.
  void runFromAnimationFrames(const std::function<void()>& everyFrame) {
    everyFrame_ = everyFrame;
    last_ = SDL_GetPerformanceCounter();
    emscripten_set_main_loop_arg([](void* w) { static_cast<Window*>(w)->pass(); }, this, 0, 0);
  }
#endif

  // One pass: events, the clock, and a frame if the picture changed. False once the game quits.
  bool pass() {
    SDL_Event e;
    // Minimised: nothing is drawn, so wait for events instead of spinning.
    if (hidden_ && kCanWait && SDL_WaitEventTimeout(&e, 100)) guarded([&] { handle(e); });
    while (SDL_PollEvent(&e)) guarded([&] { handle(e); });
    if (lifecycle().quitRequested()) return false;
    Uint64 now = SDL_GetPerformanceCounter();
    double ms = std::min(kMaxStepMs, static_cast<double>(now - last_) * 1000.0 / freq_);
    last_ = now;
    guarded([&] {
      clock().advance(ms);
      if (everyFrame_) everyFrame_();
    });
    updateCursor();
    ++g_stats.passes;
    Uint32 ticks = SDL_GetTicks();
    bool drawn = false;
#ifdef __EMSCRIPTEN__
    double drawStart = emscripten_get_now();
#endif
    {
      TweenedDrawing between(clock().tickFraction());
      std::uint64_t sig = signature_.of(stage().root());
      bool due = sig != lastSignature_ || ticks - windowChanged_ < kRedrawAfterWindowChangeMs;
      if (!hidden_ && due) {
        guarded([&] { renderer_->render(stage().root()); });
        lastSignature_ = sig;
        drawn = true;
      }
    }
    if (drawn) {
      renderer_->present();
      ++g_stats.drawn;
#ifndef __EMSCRIPTEN__
      if (g_stats.drawn == 1) markFirstFrame();
#endif
#ifdef __EMSCRIPTEN__
      // The page's frame hook (web/shell.js): timings, and a first frame to wait for.
      EM_ASM({ if (Module.cupcakeFrame) Module.cupcakeFrame($0); }, drawStart);
#endif
    }
#ifdef __EMSCRIPTEN__
    // Rasters and sounds a load left for later, made in what is left of this animation frame (a
    // frame just drawn gets its picture on screen first): at least one raster, then sounds, at
    // least one once no raster is left.
    // Once a load's rasters are all made they are written through to IndexedDB with the store
    // (the raster cache's folder lies in it), so that the next visit reads them back.
    guarded([&] {
      auto left = [&] { return 8.0 - (emscripten_get_now() - drawStart); };
      rastersUnsaved_ = rastersUnsaved_ || pendingRastersWaiting();
      bool rastersLeft = makeSomePendingRasters(std::max(2.0, left()));
      decodeSomePendingSounds(rastersLeft ? left() : std::max(2.0, left()));
      if (rastersUnsaved_ && !rastersLeft) {
        rastersUnsaved_ = false;
        EM_ASM({ if (Module.cupcakeSyncStore) Module.cupcakeSyncStore(); });
      }
    });
#endif
    return true;
  }

 private:
  // Each event and each game step is wrapped on its own, so an exception costs the rest of that
  // one call and not the loop.
  template <class F>
  static void guarded(F&& f) {
    try {
      f();
    } catch (const std::exception& ex) {
      eventLog().error(std::string("uncaught in the game loop: ") + ex.what());
    }
  }

  void handle(const SDL_Event& e) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    if (pointerInput().handle(e, w, h)) return;
    switch (e.type) {
      case SDL_QUIT:
        lifecycle().quit();
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            // The back key leaves the app unless the game suppresses it.
            if (lifecycle().key(DeviceKey::Back)) lifecycle().quit();
            break;
          case SDLK_MENU:
          case SDLK_APPLICATION:
            lifecycle().key(DeviceKey::Menu);
            break;
          case SDLK_F11: {
            bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
          }
          default:
            break;
        }
        break;
      case SDL_WINDOWEVENT:
        windowChanged_ = SDL_GetTicks();
        renderer_->redrawAll();
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            background();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A page losing the keyboard focus (the address bar, another frame) is still shown:
            // in the browser the page's visibility is the app's background (web_page.h).
            if (!kFocusIsForeground) break;
            background();
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!kFocusIsForeground) break;
            hidden_ = false;
            foreground();
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:  // the canvas texture lost its pixels
      case SDL_RENDER_DEVICE_RESET:
        renderer_->redrawAll();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        background();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        foreground();
        break;
      default:
        break;
    }
  }

  static void background() {
    pointerInput().cancel();  // a press under way ends: the player is no longer there
    if (lifecycle().active()) lifecycle().deactivate();
  }
  static void foreground() {
    if (!lifecycle().active()) lifecycle().activate();
  }

  void updateCursor() {
    bool shown = stage().systemPointerVisible();
    if (shown != cursorShown_) {
      SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
      cursorShown_ = shown;
    }
    SDL_Cursor* want = stage().handCursorWanted() ? hand_ : arrow_;
    // A cursor that could not be created is null, and the one in use then stays. current_ starts
    // as null, so the first pass sets a cursor.
    if (want && want != current_) {
      SDL_SetCursor(want);
      current_ = want;
    }
  }

  SDL_Window* window_;
  std::unique_ptr<Renderer> renderer_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* current_ = nullptr;
  bool cursorShown_ = true;
  bool hidden_ = false;
  double minFrameMs_ = 1000.0 / 60;
  SceneSignature signature_;
  std::function<void()> everyFrame_;
  bool rastersUnsaved_ = false;  // the browser: rasters made since they were last written to IndexedDB
  double freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last_ = 0;
  std::uint64_t lastSignature_ = 0;
  Uint32 windowChanged_ = 0;
};

}  // namespace

std::string displayProblem() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // An empty variable counts as unset. A named SDL driver skips this test, since it may need
  // neither display.
  if ((!driver || !*driver) && (!x11 || !*x11) && (!wayland || !*wayland))
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("the video system did not start: ") + SDL_GetError();
  // The start was only a probe. SDL counts the starts of a subsystem, so this undoes just that one
  // and leaves video running if it was already in use.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return "";
}

const WindowStats& windowStats() { return g_stats; }

int runWindow(const WindowOptions& options, const std::function<void()>& everyFrame) {
  g_stats = WindowStats{};
  pointerInput().reset();
  linkPageHooks();
  // Touch arrives as finger events only; the back key reaches the game instead of closing it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  // The video drivers read the window class from the environment; a class the user set stays.
  setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    eventLog().error(std::string("the video system did not start: ") + SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           std::max(64, options.width), std::max(64, options.height), flags);
  if (!sdlWindow) {
    eventLog().error(std::string("the window could not be opened: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
#ifndef __EMSCRIPTEN__
  // A page's icon is its own (web/index.html); SDL sets none in the browser, so none is drawn there.
  try {
    SDL_SetWindowIcon(sdlWindow, renderIcon(gamePath(kAppIconArt), kWindowIconSize).get());
  } catch (const std::exception& e) {
    eventLog().error(std::string("the window's icon: ") + e.what());
  }
#endif
  std::unique_ptr<Renderer> renderer = makeWindowRenderer(sdlWindow);
  if (!renderer) {
    SDL_DestroyWindow(sdlWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 1;
  }
#ifdef __EMSCRIPTEN__
  EM_ASM({ if (Module.cupcakeMark) Module.cupcakeMark('renderer'); });
  // The page keeps the window for as long as it is open.
  (new Window(sdlWindow, std::move(renderer)))->runFromAnimationFrames(everyFrame);
  return 0;
#else
  {
    Window window(sdlWindow, std::move(renderer));
    window.run(everyFrame);
  }
#endif
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace platform
