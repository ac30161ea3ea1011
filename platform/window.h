#pragma once
// The game window and its loop: a resizable window showing the 1024 x 600 design area stretched
// to it, mouse and touch as the one pointer, the device keys, background and return, and the
// game clock advanced by real time.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// "" when a window can be opened here; otherwise a short reason (no DISPLAY or
// WAYLAND_DISPLAY, or the video subsystem does not start).
std::string displayProblem();

struct WindowOptions {
  std::string title = "Cupcake Bakery";
  // The desktop entry's name (cupcake-bakery.desktop): the window's class and app id, so the
  // desktop matches the window with its entry. The window's icon is the game's icon (app_icon.h).
  std::string appId = "cupcake-bakery";
  int width = 1024, height = 600;  // initial window size in screen pixels
  bool fullscreen = false;         // F11 toggles it while running
};

// Opens the window and runs until the window is closed or lifecycle().quit() is called. In the
// browser it returns at once and the loop runs a pass at each of the page's animation frames.
// Each pass: events (pointer, keys, window state), clock().advance(real ms, at most 100 per
// pass), `everyFrame` (may be empty), then, if the picture changed, render and present with
// vsync, capped at the display's refresh rate. Between two ticks the tweened properties are
// drawn part way between their values at those ticks and keyframed children of playing clips
// part way to their next frame (TweenedDrawing), so motion is smooth at any refresh rate while
// the game's logic stays on its ticks. Returns 0, or 1 when no window or renderer could be made (an error line says why).
int runWindow(const WindowOptions& options, const std::function<void()>& everyFrame = {});

// What the window loop did since it last started: its passes and the frames it drew.
struct WindowStats {
  std::uint64_t passes = 0, drawn = 0;
};
const WindowStats& windowStats();

}  // namespace platform
