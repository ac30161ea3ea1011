// The privacy consent dialog over the splash: on the first run it halts the app (frame rate 0)
// until the player accepts, on the notice or on any of the four terms pages.
#include "platform/clock.h"
#include "shell/app_shell.h"

namespace shell {

using platform::Clip;
using platform::PointerEvent;
using platform::PointerKind;

namespace {
// The buttons of each dialog frame (2 = the notice, 3..6 = the terms pages) with their handlers.
struct Wiring {
  const char* button;
  const char* key;
  void (AppShell::*fn)(PointerEvent*);
};
const std::vector<Wiring>& buttonsOf(int frame) {
  static const std::vector<Wiring> none;
  static const std::vector<Wiring> frames[] = {
      {{"btnAgree", "btnAgree_", &AppShell::btnAgree_}, {"btn_openterms", "btn_openterms_", &AppShell::btn_openterms_}},
      {{"btnAgree1", "btnAgree_1", &AppShell::btnAgree_1}, {"btnNext1", "_btnNext1", &AppShell::_btnNext1}},
      {{"btnAgree2", "btnAgree_2", &AppShell::btnAgree_2},
       {"btnNext2", "_btnNext2", &AppShell::_btnNext2},
       {"btnPrev1", "_btnPrev1", &AppShell::_btnPrev1}},
      {{"btnAgree3", "btnAgree_3", &AppShell::btnAgree_3},
       {"btnNext3", "_btnNext3", &AppShell::_btnNext3},
       {"btnPrev2", "_btnPrev2", &AppShell::_btnPrev2}},
      {{"btnAgree4", "btnAgree_4", &AppShell::btnAgree_4}, {"btnPrev3", "_btnPrev3", &AppShell::_btnPrev3}},
  };
  return frame >= 2 && frame <= 6 ? frames[frame - 2] : none;
}
}  // namespace

void AppShell::bindConsentActions() {
  auto& reg = platform::classes();
  reg.onFrame("ShellTermsDialog", 1, [this](Clip& d) {
    d.stop();
    platform::clock().setFrameRate(frm);
    if (so_PPG_.getOr("agree_privacy", 0) == 0) d.stopAt(2);
  });
  for (int frame = 2; frame <= 6; ++frame)
    reg.onFrame("ShellTermsDialog", frame, [this, frame](Clip& d) {
      d.stop();
      if (frame == 2) platform::clock().setFrameRate(0);
      for (const Wiring& w : buttonsOf(frame)) {
        auto fn = w.fn;
        auto& b = d.need(w.button);
        b.handCursor = true;
        b.on(PointerKind::Down, w.key, [this, fn](PointerEvent& e) { (this->*fn)(&e); });
      }
    });
}

void AppShell::accept() {
  Clip* d = el("mv_terms");
  if (!d) return;
  for (const Wiring& w : buttonsOf(d->currentFrame()))
    if (auto* b = d->child(w.button)) b->off(PointerKind::Down, w.key);
  so_PPG_.set("agree_privacy", 1);
  so_PPG_.flush();
  d->stopAt(1);
}

void AppShell::btnAgree_(PointerEvent*) { accept(); }
void AppShell::btnAgree_1(PointerEvent*) { accept(); }
void AppShell::btnAgree_2(PointerEvent*) { accept(); }
void AppShell::btnAgree_3(PointerEvent*) { accept(); }
void AppShell::btnAgree_4(PointerEvent*) { accept(); }

void AppShell::btn_openterms_(PointerEvent*) {
  if (Clip* d = el("mv_terms")) d->stopAt(3);
}

// A page button unregisters itself and jumps to its page (whose frame action stops at once).
void AppShell::termsPage(const char* button, const char* key, int frame) {
  Clip* d = el("mv_terms");
  if (!d) return;
  if (auto* b = d->child(button)) b->off(PointerKind::Down, key);
  d->playFrom(frame);
}

void AppShell::_btnNext1(PointerEvent*) { termsPage("btnNext1", "_btnNext1", 4); }
void AppShell::_btnNext2(PointerEvent*) { termsPage("btnNext2", "_btnNext2", 5); }
void AppShell::_btnNext3(PointerEvent*) { termsPage("btnNext3", "_btnNext3", 6); }
void AppShell::_btnPrev1(PointerEvent*) { termsPage("btnPrev1", "_btnPrev1", 3); }
void AppShell::_btnPrev2(PointerEvent*) { termsPage("btnPrev2", "_btnPrev2", 4); }
void AppShell::_btnPrev3(PointerEvent*) { termsPage("btnPrev3", "_btnPrev3", 5); }

}  // namespace shell
