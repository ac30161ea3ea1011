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

#include "decorating/recipe1_deco_page.h"

#include "module/code_range.h"
#include "module/page.h"
#include "module/scroll_list.h"
#include "module/stickers.h"
#include "platform/clip_library.h"
#include "platform/stage.h"

namespace decorating {

using namespace module::moves;
namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Ease;
using platform::PointerEvent;
using platform::PointerKind;

constexpr const char* kLabel = "decoPage";
constexpr int kMenus = 5;
constexpr int kChoices = 6;
constexpr int kStickerMenu = 4;

// Vertical position of the sub-panel's list, per sub-panel frame, with its first or its second
// half in view.
constexpr std::array<double, kMenus> kFirstHalfY{-285, -298, -270, -293, -277};
constexpr std::array<double, kMenus> kSecondHalfY{-660, -678, -616, -623, -637};

// Carried-item codes of the six choices per sub-panel frame; none for the sticker menu. The dress
// layer a code sets is the sub-panel frame's number.
constexpr std::array<module::CodeRange, kMenus> kChoiceCodes{{{2, kChoices}, {8, kChoices}, {14, kChoices}, {}, {20, kChoices}}};
const module::CodeRange& choiceCodes(int frame) { return kChoiceCodes[static_cast<std::size_t>(frame - 1)]; }

// Intro clip: the frame on which each menu button zooms in.
constexpr std::array<int, kMenus> kMenuIntroFrame{7, 11, 15, 19, 22};
constexpr int kSidePanelIntroFrame = 4;
constexpr int kSubPanelIntroFrame = 25;

std::string stickerKindName(int k) { return "drag" + std::to_string(k) + "_mc"; }

class Recipe1DecoPage : public module::Page {
 public:
  explicit Recipe1DecoPage(module::RecipeModule& m)
      : Page(m, kLabel), stickers(m, "rollsound1"), scroll(*this, "pannelClip.clip", "pannelClip.arrowMc1", "pannelClip.arrowMc2") {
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
    for (int f = 1; f <= kMenus; ++f) classFrame("deco_subPanel", f, [this, f](Clip& panel) { subPanelFrame(panel, f); });
    classFrame("deco_intro", kSidePanelIntroFrame, [this](Clip&) {
      play(flyIn(4, 1), content().need("sidePanel"));
    });
    for (int n = 1; n <= kMenus; ++n)
      classFrame("deco_intro", kMenuIntroFrame[n - 1], [this, n](Clip&) {
        play(zoomIn(1), menu(n));
      });
    classFrame("deco_intro", kSubPanelIntroFrame, [this](Clip& intro) {
      play(flyIn(6, 1), panel());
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
    on(PointerKind::Down, "downfun01", [this](PointerEvent& e) { downfun01(e); });
    m.voiceNr = 1;
    on(PointerKind::Up, "upfun01", [this](PointerEvent& e) { upfun01(e); });
    m.speak("timetodecorate");
  }

 private:
  module::StickerRules stickers;
  module::ScrollList scroll;

  static module::ScrollList::Halves halves(int frame) {
    return {kFirstHalfY[static_cast<std::size_t>(frame - 1)], kSecondHalfY[static_cast<std::size_t>(frame - 1)]};
  }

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
    for (int f = 1; f <= kMenus; ++f) module::addCarryLooks(looks, choiceCodes(f), kCarryClass[static_cast<std::size_t>(f - 1)]);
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
    scroll.setUsable(scroll.backArrow(), false);
    scroll.setUsable(scroll.forwardArrow(), true);
  }

  void decoFun3() {
    Clip& p = panel();
    p.need("clearBut").visible = false;
    for (const char* tool : {"inc1_mc", "dec1_mc", "leftrot1_mc", "del1_mc"}) m.offer(p.need(tool));
    p.need("arrowMc1").visible = true;
    p.need("arrowMc2").visible = true;
    scroll.setUsable(scroll.backArrow(), false);
    scroll.setUsable(scroll.forwardArrow(), true);
  }

  // The element under the pointer. The engine leaves the element that follows the pointer out of
  // targeting; here a following sticker, or the drag proxy while it shows a carried choice, is
  // what lies under the pointer.
  DisplayObject* underPointer(const PointerEvent& e) const {
    DisplayObject* f = platform::stage().follower();
    if (f && (f != &m.dragMc() || m.carried() != 1)) return f;
    return e.target;
  }

  void downfun01(PointerEvent& e) {
    DisplayObject* t = underPointer(e);
    if (!t) return;
    const std::string& name = t->name;
    const int frame = panel().currentFrame();

    // Layer choice: carry it.
    if (int k = platform::familyNumber(name, "dragClip"); k >= 1 && k <= kChoices && t->handCursor) {
      m.cue("rollsound1");
      if (choiceCodes(frame).count) m.dragMc().stopAt(choiceCodes(frame).code(k));
      platform::stage().setSystemPointerVisible(false);
    }
    // Menu: open its sub-panel frame.
    if (int k = platform::familyNumber(name, "menu"); k >= 1 && k <= kMenus && t->handCursor) {
      m.cue("rollsound1");
      const bool sameFrame = panel().currentFrame() == k;
      panel().stopAt(k);
      // The frame's action does not run again for the frame already shown, so the list (even one
      // still scrolling) is put back on its first half here, with the arrows to match.
      if (sameFrame) scroll.showFirstHalf(halves(k));
      play(flyIn(6, 1), panel());
    }
    // Sticker kind: a new sticker follows the pointer. It is not selected.
    for (int k = 1; k <= kChoices; ++k)
      if (name == stickerKindName(k)) stickers.create("drag" + std::to_string(k), bg().needClip("cont"));
    // A placed sticker: pick it up again; it becomes the selected one.
    stickers.pickUp(*t);
    // Sticker tools act on the selected sticker only.
    stickers.useTool(name);
    // Clear: the dress layer of the open menu goes back to undressed.
    if (name == "clearBut" && t->handCursor) {
      m.cue("rollsound1");
      dressLayer(frame).stopAt("end");
    }
    // List arrows: scroll only from a resting position, so a tap during a scroll just clicks.
    if (name == "arrowMc1" && t->handCursor) {
      m.cue("rollsound1");
      scroll.forward(halves(frame));
    }
    if (name == "arrowMc2" && t->handCursor) {
      m.cue("rollsound1");
      scroll.back(halves(frame));
    }
    if (name == "finishBut" && t->handCursor) {
      m.cue("rollsound1");
      leaveTo("finalPage");
    }
  }

  void upfun01(PointerEvent&) {
    DisplayObject& dropArea = bg().need("hitMc1");
    // Sticker drop: a sticker that follows the pointer and lies over the drop area stays where it
    // is, and the proxy follows again. Nothing else is a sticker drop: not the scenery under a
    // tap, and not the proxy's carried choice, which has its own drop below.
    if (DisplayObject* s = stickers.following(bg().needClip("cont")); s && s->overlaps(dropArea)) {
      stickers.put();
    }
    // Layer drop, by the carried code.
    const int code = m.carried();
    for (int menuFrame = 1; menuFrame <= kMenus; ++menuFrame) {
      const module::CodeRange& codes = choiceCodes(menuFrame);
      if (!codes.contains(code)) continue;
      if (!m.carriedOver(dropArea)) {
        m.dropCarry();
        return;
      }
      m.playVoi();
      m.cue("dressupsound");
      m.dropCarry();
      Clip& layer = dressLayer(menuFrame);
      layer.stopAt(codes.index(code));
      layer.needClip("star1").playFrom(2);
      if (menuFrame != 1) play(zoomIn(1, Ease::ElasticOut), layer);
      return;
    }
  }
};

}  // namespace

std::unique_ptr<module::Page> makeRecipe1DecoPage(module::RecipeModule& m) { return std::make_unique<Recipe1DecoPage>(m); }

}  // namespace decorating
