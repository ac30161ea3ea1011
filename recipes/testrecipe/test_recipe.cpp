// A small stand-in recipe: a kitchen backdrop, a spinning star, a star that follows the pointer
// and a big "done" button. Its first frame links to the host and shows the banner; the button
// finishes the recipe. While it runs it keeps delayed steps, tweens, a surface handler, a
// lifecycle handler and sound-end callbacks pending, so unloading it at any moment exercises the
// loader's clean-up.
#include "module/host_contract.h"
#include "platform/audio.h"
#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/module_entry.h"
#include "platform/stage.h"
#include "platform/transitions.h"

namespace {

using namespace platform;

class TestRecipeRoot : public Clip {
 public:
  explicit TestRecipeRoot(const ClipClass* cls) : Clip(cls) {
    cls->requireLabels({"play", "done"});
    cls->requireNames({"doneBtn", "spinner", "cursorStar", "title"});
    onFrame(1, [this] { start(); });
    onFrame("play", [this] { playPage(); });
  }

  module::HostContract* incarca = nullptr;
  int steps = 0, presses = 0, soundEnds = 0;

 private:
  void start() {
    stop();
    // root -> loader -> holder -> the host's main clip
    DisplayObject* host = parent() && parent()->parent() ? parent()->parent()->parent() : nullptr;
    incarca = dynamic_cast<module::HostContract*>(host);
    if (incarca) incarca->showBanner(1);
    stopAt("play");
  }

  void playPage() {
    auto& done = need("doneBtn");
    done.handCursor = true;
    done.pointerChildren = false;
    done.on(PointerKind::Up, "doneUp", [this](PointerEvent&) {
      stopAt("done");
      if (incarca) incarca->gameCompleted();
    });
    stage().root().on(PointerKind::Down, "testrecipeDown", [this](PointerEvent&) { ++presses; });
    lifecycle().onDeactivate([this] { stop(); });
    DisplayObject& star = need("cursorStar");
    star.pointerEnabled = false;
    stage().follow(star.shared_from_this());
    platform::clock().setTimeout(400, [this] { step(); });
  }

  // Bobs the title and spins the star again every 400 ms, with a tick sound when there is one.
  void step() {
    ++steps;
    DisplayObject& title = need("title");
    tweenTo(title, "y", steps % 2 ? 90 : 70, 0.35, Ease::StrongInOut);
    tweenTo(need("spinner"), "scaleX", steps % 2 ? 1.2 : 1.0, 0.3, Ease::ElasticOut, [this] { ++steps; });
    if (audio().has("testrecipe_tick")) audio().play("testrecipe_tick")->onEnd([this] { ++soundEnds; });
    platform::clock().setTimeout(400, [this] { step(); });
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void cupcake_module_create(platform::ClipRef* root) {
  platform::classes().bind<TestRecipeRoot>("TestRecipeRoot");
  *root = platform::classes().instantiate("TestRecipeRoot");
}
