// Recipe 1's decorating page, "decoPage". Five menus on a side panel open a sub-panel of six
// choices. Menus 1, 2, 3 and 5 hold layer choices: dragged onto the cupcake they set the picture
// of one of its dress layers. Menu 4 holds sticker kinds: dragging one out makes a free sticker
// on the cake, which can be picked up again and grown, shrunk, turned or deleted with the
// sub-panel's tools. The finish button leads to the final page.
//
// The cake (`bgMc`, with the dress layers, the sticker layer and the drop area) is put on the
// module root, not in the page's content, so that the final page shows the same cake.
#include <array>
#include <map>
#include <string>

#include "module/pages.h"
#include "module/page.h"
#include "platform/clip_library.h"
#include "platform/stage.h"
#include "platform/transitions.h"

namespace decorating {
namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Ease;
using platform::PointerEvent;
using platform::PointerKind;
using platform::TransitionKind;

constexpr const char* kLabel = "decoPage";
constexpr int kMenus = 5;
constexpr int kChoices = 6;
constexpr int kStickerMenu = 4;

// Vertical position of the sub-panel's list, per sub-panel frame, with its first or its second
// half in view.
constexpr std::array<double, kMenus> kFirstHalfY{-285, -298, -270, -293, -277};
constexpr std::array<double, kMenus> kSecondHalfY{-660, -678, -616, -623, -637};

// Carried-item code of choice 1 per sub-panel frame (choice k carries code + k - 1); 0 for the
// sticker menu, which has no codes. The dress layer a code sets is the sub-panel frame's number.
constexpr std::array<int, kMenus> kFirstCode{2, 8, 14, 0, 20};

// Stickers above this number can no longer be picked up.
constexpr int kLastPickableSticker = 1000;
// A tool tap works in many small steps, testing the limit before each one.
constexpr int kToolSteps = 1000;
constexpr double kScaleStep = 0.00009;
constexpr double kLargestScale = 1.6;
constexpr double kSmallestScale = 0.5;
constexpr double kTurnStep = -0.005;  // degrees; negative turns anticlockwise

// Intro clip: the frame on which each menu button zooms in.
constexpr std::array<int, kMenus> kMenuIntroFrame{7, 11, 15, 19, 22};
constexpr int kSidePanelIntroFrame = 4;
constexpr int kSubPanelIntroFrame = 25;

std::string stickerKindName(int k) { return "drag" + std::to_string(k) + "_mc"; }

class Recipe1DecoPage : public module::Page {
 public:
  explicit Recipe1DecoPage(module::RecipeModule& m) : Page(m, kLabel) {
    auto& reg = platform::classes();
    reg.need("page_decoPage").requireNames({"sidePanel", "pannelClip", "finishBut", "introMc", "bgClip"});
    reg.need("deco_sidePanel").requireNames({"menu1", "menu2", "menu3", "menu4", "menu5"});
    const auto& subPanel = reg.need("deco_subPanel");
    subPanel.requireFrames(kMenus);
    subPanel.requireNames({"clip", "arrowMc1", "arrowMc2", "clearBut", "inc1_mc", "dec1_mc", "leftrot1_mc", "del1_mc"});
    for (int f = 1; f <= kMenus; ++f) {
      const auto& list = reg.need("deco_list" + std::to_string(f));
      for (int k = 1; k <= kChoices; ++k)
        list.requireNames({f == kStickerMenu ? stickerKindName(k) : platform::numbered("dragClip", k)});
    }
    reg.need("deco_intro").requireFrames(kSubPanelIntroFrame);
    reg.need("deco_bg").requireNames({"cakeMc", "cont", "hitMc1"});
    const auto& cake = reg.need("deco_cake");
    for (int n = 1; n <= kMenus; ++n) {
      cake.requireNames({platform::numbered("dressMc", n)});
      const auto& layer = reg.need("deco_dress" + std::to_string(n));
      layer.requireLabels({"end"});
      layer.requireFrames(kChoices);
      layer.requireNames({"star1"});
    }
    reg.need("deco_sparkle").requireFrames(2);
    for (const auto& [code, cls] : carryLooks()) reg.need(cls);

    // Frame actions, bound per class so that they also hold for clips a timeline rebuilds.
    for (int f = 1; f <= kMenus; ++f)
      reg.onFrame("deco_subPanel", f, [this, f](Clip& panel) { subPanelFrame(panel, f); });
    reg.onFrame("deco_intro", kSidePanelIntroFrame, [this](Clip&) {
      platform::transitionIn(content().need("sidePanel"), TransitionKind::Fly, 1, Ease::StrongOut, 4);
    });
    for (int n = 1; n <= kMenus; ++n)
      reg.onFrame("deco_intro", kMenuIntroFrame[n - 1], [this, n](Clip&) {
        platform::transitionIn(menu(n), TransitionKind::Zoom, 1, Ease::StrongOut);
      });
    reg.onFrame("deco_intro", kSubPanelIntroFrame, [this](Clip& intro) {
      platform::transitionIn(panel(), TransitionKind::Fly, 1, Ease::StrongOut, 6);
      intro.stop();
    });
    for (int k = 1; k <= kChoices; ++k)
      reg.onFrame("drag" + std::to_string(k), 1, [](Clip& sticker) { sticker.pointerChildren = false; });
  }

  void enter() override {
    buildCake();
    m.setCarryLooks(carryLooks());
    // The room is scenery: a press on it reaches the surface.
    content().need("bgClip").pointerEnabled = false;
    panel().visible = false;
    for (int n = 1; n <= kMenus; ++n) {
      dressLayer(n).stopAt("end");
      DisplayObject& button = menu(n);
      m.offer(button);
      button.visible = false;
    }
    m.offer(content().need("finishBut"));
    m.offer(panel().need("clearBut"));
    for (const char* arrow : {"arrowMc1", "arrowMc2"}) {
      DisplayObject& a = panel().need(arrow);
      a.handCursor = true;
      a.pointerChildren = false;
    }
    m.onSurface(PointerKind::Down, "downfun01", [this](PointerEvent& e) { downfun01(e); });
    m.voiceNr = 1;
    m.onSurface(PointerKind::Up, "upfun01", [this](PointerEvent& e) { upfun01(e); });
    m.speak("timetodecorate");
  }

 private:
  Clip& panel() const { return content().needClip("pannelClip"); }
  Clip& list() const { return panel().needClip("clip"); }
  DisplayObject& menu(int n) const { return content().need("sidePanel." + platform::numbered("menu", n)); }
  Clip& bg() const { return m.needClip("bgMc"); }
  Clip& dressLayer(int n) const { return bg().needClip("cakeMc." + platform::numbered("dressMc", n)); }

  // A fresh cake on the module root, just above the page's content (and so below the drag proxy
  // and the voice prompt). A cake left from an earlier visit goes first.
  void buildCake() {
    if (DisplayObject* old = m.child("bgMc")) m.removeChild(old);
    platform::ClipRef cake = platform::classes().instantiate("deco_bg");
    cake->name = "bgMc";
    m.addChildAt(cake, static_cast<std::size_t>(m.childIndex(&content()) + 1));
    cake->need("hitMc1").pointerEnabled = false;
  }

  // The drag proxy shows each layer choice as its own picture, a little larger than in the list.
  static std::map<int, std::string> carryLooks() {
    static const std::array<const char*, kMenus> kCarryClass{"deco_carryWrap", "deco_carryFrost", "deco_carrySprink", "",
                                                             "deco_carryTop"};
    std::map<int, std::string> looks;
    for (int f = 1; f <= kMenus; ++f)
      if (int first = kFirstCode[static_cast<std::size_t>(f - 1)])
        for (int k = 1; k <= kChoices; ++k)
          looks[first + k - 1] = kCarryClass[static_cast<std::size_t>(f - 1)] + std::to_string(k);
    return looks;
  }

  // Sub-panel frames: 1, 2, 3 and 5 show layer choices, 4 the sticker kinds and tools.
  void subPanelFrame(Clip& p, int frame) {
    if (frame == kStickerMenu) {
      decoFun3();
      Clip& stickers = p.needClip("clip");
      for (int k = 1; k <= kChoices; ++k) {
        DisplayObject& kind = stickers.need(stickerKindName(k));
        kind.handCursor = true;
        kind.pointerChildren = false;
      }
      p.need("clearBut").visible = false;
      return;
    }
    decoFun1();
    if (frame == 1) p.stop();
  }

  void decoFun1() {
    m.cue("effectsound");
    Clip& p = panel();
    p.need("clearBut").visible = true;
    p.need("arrowMc1").visible = true;
    p.need("arrowMc2").visible = true;
    for (int k = 1; k <= kChoices; ++k) m.offer(list().need(platform::numbered("dragClip", k)));
    m.lock(p.need("arrowMc2"));
    m.unlock(p.need("arrowMc1"));
  }

  void decoFun3() {
    Clip& p = panel();
    p.need("clearBut").visible = false;
    for (const char* tool : {"inc1_mc", "dec1_mc", "leftrot1_mc", "del1_mc"}) m.offer(p.need(tool));
    p.need("arrowMc1").visible = true;
    p.need("arrowMc2").visible = true;
    m.lock(p.need("arrowMc2"));
    m.unlock(p.need("arrowMc1"));
  }

  void showFirstHalf(int frame) {
    const double y = kFirstHalfY[static_cast<std::size_t>(frame - 1)];
    platform::tweenTo(list(), "y", y, 0, Ease::Linear);  // ends a scroll in progress
    list().y = y;
    m.lock(panel().need("arrowMc2"));
    m.unlock(panel().need("arrowMc1"));
  }

  // The element under the pointer. The engine leaves the element that follows the pointer out of
  // targeting; here a following sticker, or the drag proxy while it shows a carried choice, is
  // what lies under the pointer.
  DisplayObject* underPointer(const PointerEvent& e) const {
    DisplayObject* f = platform::stage().follower();
    if (f && (f != &m.dragMc() || m.carried() != 1)) return f;
    return e.target;
  }

  // The selected sticker (`d1val`, 1-based in `myArray`), or none.
  DisplayObject* selectedSticker() const {
    int n = static_cast<int>(m.d1val);
    if (n < 1 || n > static_cast<int>(m.myArray.size())) return nullptr;
    return m.myArray[static_cast<std::size_t>(n - 1)].lock().get();
  }

  void downfun01(PointerEvent& e) {
    DisplayObject* t = underPointer(e);
    if (!t) return;
    const std::string& name = t->name;
    const int frame = panel().currentFrame();

    // Layer choice: carry it.
    if (int k = platform::familyNumber(name, "dragClip"); k >= 1 && k <= kChoices && t->handCursor) {
      m.cue("rollsound1");
      if (int first = kFirstCode[static_cast<std::size_t>(frame - 1)]) m.dragMc().stopAt(first + k - 1);
      platform::stage().setSystemPointerVisible(false);
    }
    // Menu: open its sub-panel frame.
    if (int k = platform::familyNumber(name, "menu"); k >= 1 && k <= kMenus && t->handCursor) {
      m.cue("rollsound1");
      const bool sameFrame = panel().currentFrame() == k;
      panel().stopAt(k);
      // The frame's action does not run again for the frame already shown, so the list (even one
      // still scrolling) is put back on its first half here, with the arrows to match.
      if (sameFrame) showFirstHalf(k);
      platform::transitionIn(panel(), TransitionKind::Fly, 1, Ease::StrongOut, 6);
    }
    // Sticker kind: a new sticker follows the pointer. It is not selected.
    for (int k = 1; k <= kChoices; ++k) {
      if (name != stickerKindName(k)) continue;
      m.i += 1;
      platform::ClipRef sticker = platform::classes().instantiate("drag" + std::to_string(k));
      sticker->name = platform::numbered("snowflake", m.i);
      sticker->pointerChildren = false;
      platform::stage().stopFollowing();
      bg().need("cont").addChild(sticker);
      platform::stage().follow(sticker);
      m.myArray.push_back(sticker->weak());
      m.cue("rollsound1");
    }
    // A placed sticker: pick it up again; it becomes the selected one.
    if (int n = platform::familyNumber(name, "snowflake"); n >= 1 && n <= kLastPickableSticker) {
      m.d1val = n;
      platform::stage().setSystemPointerVisible(false);
      platform::stage().stopFollowing();
      platform::stage().follow(t->shared_from_this());
    }
    // Sticker tools act on the selected sticker only.
    if (DisplayObject* s = selectedSticker()) {
      if (name == "inc1_mc") {
        m.cue("rollsound1");
        for (int step = 0; step < kToolSteps; ++step)
          if (s->scaleX <= kLargestScale) {
            s->scaleX += kScaleStep;
            s->scaleY += kScaleStep;
          }
      } else if (name == "dec1_mc") {
        m.cue("rollsound1");
        for (int step = 0; step < kToolSteps; ++step)
          if (s->scaleX >= kSmallestScale) {
            s->scaleX -= kScaleStep;
            s->scaleY -= kScaleStep;
          }
      } else if (name == "leftrot1_mc") {
        m.cue("rollsound1");
        for (int step = 0; step < kToolSteps; ++step) s->rotation += kTurnStep;
      } else if (name == "del1_mc") {
        m.cue("rollsound1");
        s->removeFromParent();  // it keeps its place in myArray
        m.d1val = 0;
      }
    }
    // Clear: the dress layer of the open menu goes back to undressed.
    if (name == "clearBut" && t->handCursor) {
      m.cue("rollsound1");
      dressLayer(frame).stopAt("end");
    }
    // List arrows: scroll only from a resting position, so a tap during a scroll just clicks.
    if (name == "arrowMc1" && t->handCursor) {
      m.cue("rollsound1");
      if (list().y == kFirstHalfY[static_cast<std::size_t>(frame - 1)]) {
        m.unlock(panel().need("arrowMc2"));
        m.lock(panel().need("arrowMc1"));
        platform::tweenTo(list(), "y", kSecondHalfY[static_cast<std::size_t>(frame - 1)], 1, Ease::StrongOut);
      }
    }
    if (name == "arrowMc2" && t->handCursor) {
      m.cue("rollsound1");
      if (list().y == kSecondHalfY[static_cast<std::size_t>(frame - 1)]) {
        m.unlock(panel().need("arrowMc1"));
        m.lock(panel().need("arrowMc2"));
        platform::tweenTo(list(), "y", kFirstHalfY[static_cast<std::size_t>(frame - 1)], 1, Ease::StrongOut);
      }
    }
    if (name == "finishBut" && t->handCursor) {
      m.cue("rollsound1");
      m.offSurface(PointerKind::Down, "downfun01");
      m.offSurface(PointerKind::Up, "upfun01");
      m.goPage("finalPage");
    }
  }

  void upfun01(PointerEvent& e) {
    DisplayObject& dropArea = bg().need("hitMc1");
    // Sticker drop: whatever follows the pointer stays where it is, and the proxy follows again.
    // The surface and the elements holding the drop area do not count as lying over it.
    if (DisplayObject* t = underPointer(e); t && !t->contains(&dropArea) && t->overlaps(dropArea)) {
      m.cue("rollsound1");
      platform::stage().setSystemPointerVisible(true);
      platform::stage().stopFollowing();
      platform::stage().follow(m.dragMc().shared_from_this());
    }
    // Layer drop, by the carried code.
    const int code = m.carried();
    for (int menuFrame = 1; menuFrame <= kMenus; ++menuFrame) {
      const int first = kFirstCode[static_cast<std::size_t>(menuFrame - 1)];
      if (first == 0 || code < first || code >= first + kChoices) continue;
      if (!m.carriedOver(dropArea)) {
        m.dropCarry();
        return;
      }
      praise();
      m.voiceNr += 1;
      m.cue("dressupsound");
      m.dropCarry();
      Clip& layer = dressLayer(menuFrame);
      layer.stopAt(code - first + 1);
      layer.needClip("star1").playFrom(2);
      if (menuFrame != 1) platform::transitionIn(layer, TransitionKind::Zoom, 1, Ease::ElasticOut);
      return;
    }
  }

  // Praise by the count of accepted layer choices before this one.
  void praise() {
    const int n = m.voiceNr;
    if (n % 3 == 0)
      m.speak("fancy");
    else if (n % 5 == 0)
      m.speak("excellent");
    else if (n % 7 == 0)
      m.speak("amaizing");
  }
};

}  // namespace
}  // namespace decorating

namespace module {
std::unique_ptr<Page> makeRecipe1DecoPage(RecipeModule& m) { return std::make_unique<decorating::Recipe1DecoPage>(m); }
}  // namespace module
