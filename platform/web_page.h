#pragma once
// The browser page's events that reach the game outside the window's loop (web/page.js calls
// them): a hidden page is the app's deactivate and a shown one its activate, at once, since a
// hidden page gets no animation frames to run the loop in; the back button or gesture is the
// back key; a touch the browser cancelled. And, for the browser tests, where an element is drawn.
// Plain C++ on every build; the browser build exports the functions to the page.
extern "C" {
void cupcake_page_hidden(int hidden);
void cupcake_back();
void cupcake_touch_cancelled(double fingerId);
// The element's drawn bounds in design units into box[0..3] (x, y, w, h); 1 if it is found and
// shown on the stage, else 0.
int cupcake_locate(const char* path, double* box);
// The frame a clip shows, 0 if there is no such clip.
int cupcake_frame(const char* path);
// The window loop's passes and the frames it drew so far into out[0..1].
void cupcake_window_frames(double* out);
}

namespace platform {
// Keeps the page's functions in the program (the window calls it when it opens).
void linkPageHooks();
}  // namespace platform
