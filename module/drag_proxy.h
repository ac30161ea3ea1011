#pragma once
// The drag proxy dragMc: a clip laid out over every frame of the module's main clip, topmost,
// following the pointer. Its frame is the carried-item code; frame 1 shows nothing. On each
// other frame it shows a picture of the class the current page gave for that code. Its child
// hitMc is the part that must overlap a drop target.
#include "module/recipe_module.h"

namespace module {

class DragProxy : public Clip {
 public:
  explicit DragProxy(const platform::ClipClass* cls);
  DisplayObject& hitMc() const { return need("hitMc"); }
  // Recipe 3: arriving at frame 1 (and the first showing at module start) stops the shell's
  // effect channel, cutting the effect started last.
  bool cutsEffectOnRest = false;

 private:
  void showFrame(int frame);
};

}  // namespace module
