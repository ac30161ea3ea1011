/*
 * Keeps the drag proxy's picture in step with its frame: each arrival drops the old picture and,
 * past frame 1, builds one from the class the owning module names.
 */
#include "module/drag_proxy.h"

#include "platform/clip_library.h"

namespace module {

DragProxy::DragProxy(const platform::ClipClass* cls) : Clip(cls) {
  pointerEnabled = false;  // never takes a press away from the element under it
  for (int f = 1; f <= totalFrames(); ++f) onFrame(f, [this, f] { showFrame(f); });
}

void DragProxy::showFrame(int frame) {
  if (DisplayObject* old = child("picture")) removeChild(old);
  RecipeModule* m = RecipeModule::of(*this);
  if (frame == 1) {
    if (cutsEffectOnRest && m && m->incarca) m->incarca->effectChannel().stop();
    return;
  }
  if (!m) return;
  std::string cls = m->carryLook(frame);
  // A code without a look leaves the proxy on its frame with no picture.
  if (cls.empty()) return;
  auto picture = platform::classes().instantiate(cls);
  picture->name = "picture";
  picture->pointerEnabled = false;
  addChildAt(picture, 0);  // below hitMc
  picture->runPendingFirstFrame();
}

}  // namespace module
