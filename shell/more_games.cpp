// The more-games panel of the home menu: five buttons that open store pages of other games, and
// the parental gate that may stand before them.
#include <algorithm>

#include "platform/links.h"
#include "platform/settings.h"
#include "shell/app_shell.h"

namespace shell {

using platform::Clip;
using platform::PointerEvent;
using platform::PointerKind;

void AppShell::bindMoreGamesActions() {
  platform::classes().onFrame("ShellMorePanel", "plus", [this](Clip& p) {
    p.stop();
    auto& back = p.need("btn_back");
    back.handCursor = true;
    back.on(PointerKind::Up, "btn_back___", [this](PointerEvent& e) { btn_back___(&e); });
    void (AppShell::*links[])(PointerEvent*) = {&AppShell::l1_, &AppShell::l2_, &AppShell::l3_, &AppShell::l4_,
                                                &AppShell::l5_};
    for (int i = 0; i < 5; ++i) {
      auto fn = links[i];
      auto& link = p.need(platform::numbered("l", i + 1));
      link.handCursor = true;
      link.on(PointerKind::Up, "l" + std::to_string(i + 1) + "_", [this, fn](PointerEvent& e) { (this->*fn)(&e); });
    }
  });
  platform::classes().onFrame("ShellMorePanel", "gate", [this](Clip& p) {
    p.stop();
    static const char* const kWords[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    if (auto* q = dynamic_cast<platform::TextField*>(p.child("question")))
      q->text = std::string("Tap the numbers ") + kWords[gateAnswer[0]] + ", " + kWords[gateAnswer[1]] + ", " +
                kWords[gateAnswer[2]] + " in order.";
    for (int k = 1; k <= 9; ++k) {
      auto& key = p.need(platform::numbered("key", k));
      key.handCursor = true;
      key.on(PointerKind::Up, "gateKey", [this, k](PointerEvent&) { gateKey(k); });
    }
    auto& close = p.need("gateClose");
    close.handCursor = true;
    close.on(PointerKind::Up, "closeGate", [this](PointerEvent&) { closeGate(); });
  });
}

void AppShell::btn_plus_(PointerEvent*) {
  if (Clip* p = el("pls")) p->stopAt("plus");
}

void AppShell::btn_back___(PointerEvent*) {
  Clip* p = el("pls");
  if (!p) return;
  gateLink = 0;
  if (auto* b = p->child("btn_back")) b->off(PointerKind::Up, "btn_back___");
  p->stopAt(1);
}

void AppShell::openStoreLink(int n) {
  auto links = platform::settings().storeLinkUrls();
  if (n < 1 || n > static_cast<int>(links.size())) return;
  if (platform::settings().parentalGate && gateLink != n) return askGrownUp(n);
  platform::openLink(links[n - 1]);
}

// ---- parental gate --------------------------------------------------------------------------
// A link leaves the app only after a grown-up taps three numeral keys in the order the question
// names them in words, which a child who cannot read yet cannot follow. A wrong key closes the
// question without opening anything; the next link tap asks a new one.

void AppShell::askGrownUp(int n) {
  Clip* p = el("pls");
  if (!p) return;
  std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(digits.begin(), digits.end(), gateNumbers_);
  std::copy_n(digits.begin(), gateAnswer.size(), gateAnswer.begin());
  gateLink = n;
  gateTapped = 0;
  p->stopAt("gate");
}

void AppShell::gateKey(int k) {
  if (!gateLink) return;
  if (k != gateAnswer[gateTapped]) return closeGate();
  if (++gateTapped < static_cast<int>(gateAnswer.size())) return;
  int n = gateLink;
  openStoreLink(n);  // gateLink == n: passes the gate
  closeGate();
}

void AppShell::closeGate() {
  gateLink = 0;
  gateTapped = 0;
  if (Clip* p = el("pls"); p && p->currentLabel() == "gate") p->stopAt("plus");
}

void AppShell::l1_(PointerEvent*) { openStoreLink(1); }
void AppShell::l2_(PointerEvent*) { openStoreLink(2); }
void AppShell::l3_(PointerEvent*) { openStoreLink(3); }
void AppShell::l4_(PointerEvent*) { openStoreLink(4); }
void AppShell::l5_(PointerEvent*) { openStoreLink(5); }

}  // namespace shell
