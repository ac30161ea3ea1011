// The start button where sound needs the player's tap, and the end of the game in place where the
// app cannot quit itself (a browser page): the two screens the device's traits call for.
#include "platform/audio.h"
#include "platform/clip_library.h"
#include "platform/device.h"
#include "platform/event_log.h"
#include "shell/app_shell.h"

namespace shell {

using platform::Clip;
using platform::PointerEvent;
using platform::PointerKind;

namespace {
// A screen of the shell's library, topmost, its button answering a release.
Clip* showScreen(AppShell& s, const char* cls, const char* name, const char* button, std::function<void()> fn) {
  auto screen = platform::classes().instantiate(cls);
  screen->name = name;
  s.addChild(screen);
  screen->runPendingFirstFrame();
  auto& b = screen->need(button);
  b.handCursor = true;
  b.on(PointerKind::Up, button, [fn = std::move(fn)](PointerEvent&) { fn(); });
  return screen.get();
}
}  // namespace

bool AppShell::startButtonWanted() { return !platform::audioUnlocked() && so_PPG_.getOr("agree_privacy", 0) == 1; }

void AppShell::showStartButton() {
  stop();
  showScreen(*this, "ShellStartScreen", "mv_start", "btnStart", [this] { startTapped(); });
}

void AppShell::startTapped(PointerEvent*) {
  if (auto* screen = child("mv_start")) removeChild(screen);
  play();  // frame 2 at the next tick: the launch request and the splash
}

bool AppShell::holdsForSound() {
  if (platform::audioUnlocked()) return false;
  Clip* terms = el("mv_terms");
  return terms && terms->currentFrame() >= 2;
}

void AppShell::endInPlace() {
  if (ended_) return;
  ended_ = true;
  platform::eventLog().write("ended");
  so_PPG_.flush();
  bannerMenu = false;  // the dialog closes without bringing the banner back
  mic();
  showBanner(0);
  platform::eventLog().write("stopall");
  platform::audio().stopAll();
  gameLoader = nullptr;
  queue.empty();
  rc();
  stop();
  showScreen(*this, "ShellPlayAgainScreen", "mv_again", "btnAgain", [] { platform::restartApp(); });
}

}  // namespace shell
