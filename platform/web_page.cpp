#include "web_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define PAGE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define PAGE_EXPORT
#endif

#include "event_log.h"
#include "lifecycle.h"
#include "pointer_input.h"
#include "stage.h"
#include "window.h"

extern "C" {

PAGE_EXPORT void cupcake_page_hidden(int hidden) {
  auto& life = platform::lifecycle();
  if (hidden) {
    platform::pointerInput().cancel();  // a press under way ends: the player is no longer there
    if (life.active()) life.deactivate();
  } else if (!life.active()) {
    life.activate();
  }
}

// A page cannot leave itself the way an app does: a back key that no one handles does nothing.
PAGE_EXPORT void cupcake_back() { platform::lifecycle().key(platform::DeviceKey::Back); }

PAGE_EXPORT void cupcake_touch_cancelled(double fingerId) {
  platform::pointerInput().touchCancelled(static_cast<SDL_FingerID>(fingerId));
}

PAGE_EXPORT int cupcake_locate(const char* path, double* box) {
  platform::DisplayObject* d = path ? platform::stage().root().path(path) : nullptr;
  if (!d || !d->shownOnStage()) return 0;
  auto b = d->stageBounds();
  if (!b) return 0;
  box[0] = b->x;
  box[1] = b->y;
  box[2] = b->w;
  box[3] = b->h;
  return 1;
}

PAGE_EXPORT int cupcake_frame(const char* path) {
  platform::DisplayObject* d = path ? platform::stage().root().path(path) : nullptr;
  platform::Clip* c = d ? d->asClip() : nullptr;
  return c ? c->currentFrame() : 0;
}

PAGE_EXPORT void cupcake_window_frames(double* out) {
  out[0] = static_cast<double>(platform::windowStats().passes);
  out[1] = static_cast<double>(platform::windowStats().drawn);
}

}  // extern "C"

namespace platform {

void linkPageHooks() {
  // Taking the functions' addresses keeps them (and this file) in a statically linked program.
  static void (*const keep[])() = {reinterpret_cast<void (*)()>(&cupcake_page_hidden),
                                   reinterpret_cast<void (*)()>(&cupcake_back),
                                   reinterpret_cast<void (*)()>(&cupcake_touch_cancelled),
                                   reinterpret_cast<void (*)()>(&cupcake_locate),
                                   reinterpret_cast<void (*)()>(&cupcake_frame),
                                   reinterpret_cast<void (*)()>(&cupcake_window_frames)};
  (void)keep;
}

}  // namespace platform
