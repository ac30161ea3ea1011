// The more-games panel of the home menu: five buttons that open store pages of other games.
#include "platform/links.h"
#include "platform/settings.h"
#include "shell/app_shell.h"

namespace shell {

using platform::Clip;
using platform::PointerEvent;
using platform::PointerKind;

// Wires the panel's buttons when its "plus" frame runs, and moves the panel between that frame and
// frame 1. btn_plus_ jumps to "plus", whose action registers the back button and the five links;
// btn_back___ removes its own handler before returning to frame 1. The link handlers share
// openStoreLink, which reads the URLs from the settings at each tap.
void AppShell::bindMoreGamesActions() {
  platform::classes().onFrame("ShellMorePanel", "plus", [this](Clip& p) {
    p.stop();
    auto& back = p.need("btn_back");
    back.handCursor = true;
    back.on(PointerKind::Up, "btn_back___", [this](PointerEvent& e) { btn_back___(&e); });
    void (AppShell::*links[])(PointerEvent*) = {&AppShell::l1_, &AppShell::l2_, &AppShell::l3_, &AppShell::l4_,
                                                &AppShell::l5_};
    for (int i = 0; i < 5; ++i) {
      // Copied for the lambda, because the links array is gone by the time a tap arrives.
      auto fn = links[i];
      auto& link = p.need(platform::numbered("l", i + 1));
      link.handCursor = true;
      link.on(PointerKind::Up, "l" + std::to_string(i + 1) + "_", [this, fn](PointerEvent& e) { (this->*fn)(&e); });
    }
  });
}

void AppShell::btn_plus_(PointerEvent*) {
  if (Clip* p = el("pls")) p->stopAt("plus");
}

void AppShell::btn_back___(PointerEvent*) {
  Clip* p = el("pls");
  if (!p) return;
  if (auto* b = p->child("btn_back")) b->off(PointerKind::Up, "btn_back___");
  p->stopAt(1);
}

void AppShell::openStoreLink(int n) {
  auto links = platform::settings().storeLinkUrls();
  // n counts from 1, so l3_ opens links[2]; with only two URLs configured it does nothing.
  if (n >= 1 && n <= static_cast<int>(links.size())) platform::openLink(links[n - 1]);
}

void AppShell::l1_(PointerEvent*) { openStoreLink(1); }
void AppShell::l2_(PointerEvent*) { openStoreLink(2); }
void AppShell::l3_(PointerEvent*) { openStoreLink(3); }
void AppShell::l4_(PointerEvent*) { openStoreLink(4); }
void AppShell::l5_(PointerEvent*) { openStoreLink(5); }

}  // namespace shell
