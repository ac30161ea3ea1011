// The overlay buttons (menu and mute), the device's back and menu keys, and the exit dialog with
// its two variants: home and inside a recipe.
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/lifecycle.h"
#include "platform/stage.h"
#include "platform/transitions.h"
#include "shell/app_shell.h"

namespace shell {

using platform::Clip;
using platform::PointerEvent;
using platform::PointerKind;

namespace {
const char* const kDialogButtons[] = {"btn1", "btn2", "btn3", "btn4"};

// The live element: the one in `container` while the dialog is open, else the one laid out on
// the shell's frame; `held` remembers it while it sits nowhere (after the dialog was removed).
Clip* live(AppShell& s, const std::string& name, platform::ClipRef& held) {
  if (auto* d = s.container ? s.container->child(name) : nullptr) return d->asClip();
  if (auto* d = s.child(name)) {
    if (Clip* c = d->asClip()) {
      held = std::static_pointer_cast<Clip>(c->shared_from_this());
      return c;
    }
  }
  return held.get();
}
}  // namespace

Clip* AppShell::exitDialog() { return live(*this, "mv_exit", exitRef_); }
Clip* AppShell::blackBackdrop() { return live(*this, "black", blackRef_); }

bool AppShell::exitDialogOpen() {
  Clip* dlg = exitDialog();
  return dlg && container && dlg->parent() == container.get() && dlg->currentFrame() > 1;
}

void AppShell::bindOverlayActions() {
  auto& reg = platform::classes();
  reg.onFrame("ShellMenuButton", 1, [this](Clip& m) {
    m.stop();
    m.on(PointerKind::Down, "openExit", [this](PointerEvent& e) { openExit(&e); });
    m.handCursor = true;
  });
  reg.onFrame("ShellExitDialog", 1, [this](Clip& d) {
    d.stop();
    if (bannerMenu) {
      bannerMenu = false;
      banShow();
    }
  });
  for (int f : {2, 3})
    reg.onFrame("ShellExitDialog", f, [this](Clip& d) {
      d.stop();
      if (bannerRunning) {
        bannerMenu = true;
        banHide();
      }
    });
}

void AppShell::openExit(PointerEvent*) { loadMenu(); }

void AppShell::checkKeypress(platform::KeyEvent& e) {
  if (ended_) {
    // The game has ended in place: the back key no longer leaves, nor opens a dialog.
    if (e.key == platform::DeviceKey::Back) e.preventDefault();
    return;
  }
  switch (e.key) {
    case platform::DeviceKey::Back:
      e.preventDefault();
      loadMenu();
      break;
    case platform::DeviceKey::Menu:
      loadMenu();
      break;
    default:
      break;
  }
}

void AppShell::loadMenu() {
  Clip* black = blackBackdrop();
  Clip* dlg = exitDialog();
  if (!black || !dlg) return;
  // A press in progress ends as a release on nothing, heard by nobody: what it carried goes
  // back without its miss cue. From here until the dialog is removed, no pointer event reaches
  // the page under it, and the system pointer is shown.
  silentEffects_ = true;
  platform::stage().cancelPress();
  silentEffects_ = false;
  // Hold both: moving them into the container takes them out of the shell's children.
  exitRef_ = std::static_pointer_cast<Clip>(dlg->shared_from_this());
  blackRef_ = std::static_pointer_cast<Clip>(black->shared_from_this());
  black->visible = true;
  container->addChild(blackRef_);
  container->addChild(exitRef_);
  playsound("s_bounce");
  dlg->stopAt(screen == "home" ? 2 : 3);
  dlg->scaleX = 0;
  dlg->scaleY = 0;
  platform::stage().setModal(container);
  platform::tweenTo(*dlg, "scaleX", 1, 0.7, platform::Ease::BounceOut, [this] { addEventsMenu(); });
  platform::tweenTo(*dlg, "scaleY", 1, 0.7, platform::Ease::BounceOut);
}

void AppShell::addEventsMenu() {
  Clip* dlg = exitDialog();
  if (!dlg) return;
  auto wire = [dlg](const char* btn, const char* key, std::function<void(PointerEvent&)> fn) {
    if (auto* b = dlg->child(btn)) {
      b->handCursor = true;
      b->on(PointerKind::Up, key, std::move(fn));
    }
  };
  wire("btn1", "goCancel", [this](PointerEvent& e) { goCancel(&e); });
  wire("btn2", "goCancel", [this](PointerEvent& e) { goCancel(&e); });
  wire("btn3", "exitGame", [this](PointerEvent& e) { exitGame(&e); });
  wire("btn4", "goHomeGame", [this](PointerEvent& e) { goHomeGame(&e); });
}

void AppShell::goCancel(PointerEvent*) {
  if (Clip* dlg = exitDialog()) {
    const char* keys[] = {"goCancel", "goCancel", "exitGame", "goHomeGame"};
    for (int i = 0; i < 4; ++i)
      if (auto* b = dlg->child(kDialogButtons[i])) b->off(PointerKind::Up, keys[i]);
  }
  closeExit();
}

void AppShell::closeExit() {
  playsound("s_bounce");
  Clip* dlg = exitDialog();
  if (!dlg) return;
  platform::tweenTo(*dlg, "scaleX", 0, 0.7, platform::Ease::StrongIn, [this] { mic(); });
  platform::tweenTo(*dlg, "scaleY", 0, 0.7, platform::Ease::StrongIn);
}

void AppShell::mic() {
  Clip* dlg = exitDialog();
  Clip* black = blackBackdrop();
  if (dlg) dlg->stopAt(1);
  if (black) black->visible = false;
  if (black && black->parent() == container.get()) container->removeChild(black);
  if (dlg && dlg->parent() == container.get()) container->removeChild(dlg);
  platform::stage().clearModal();
}

// Quitting saves the store through the lifecycle's quit handler. Where the app cannot quit (a
// browser page), the game ends in place on the "play again" screen instead of a blank page.
void AppShell::exitGame(PointerEvent*) {
  if (platform::deviceTraits().canQuit)
    platform::lifecycle().quit();
  else
    endInPlace();
}

}  // namespace shell
