// The decorating page "decoPage" of recipes 2 and 3. A menu bar of five buttons opens a sub-panel
// that flies in from the right; each menu's sub-panel frame shows a scrolling list of six choices
// with back and forward scroll buttons and a clear button. A choice dragged onto its own layer of
// the cupcake dresses that layer; dropped anywhere else it goes back with the "wrong" cue. In
// recipe 3 the fourth menu holds sticker kinds instead, placed and edited by the sticker rules
// of recipe 1's decorating page. A finish button marks decorating done and leads to the final
// page, which shows the child's cake.
//
// Everything in which the two recipes differ is a row of their DecoRecipe tables
// (recipes23_deco_tables.cpp).
#include "decorating/recipes23_deco_page.h"

#include <array>
#include <map>
#include <string>

#include "module/scroll_list.h"
#include "module/stickers.h"
#include "platform/clip_library.h"
#include "platform/stage.h"

namespace decorating {

using namespace module::moves;
namespace {

using module::Clip;
using module::DisplayObject;
using module::PointerEvent;
using module::PointerKind;

constexpr const char* kLabel = "decoPage";
constexpr int kChoices = 6;
constexpr double kIntroStepMs = 400;

constexpr std::array<const char*, 4> kStickerTools{"inc1_mc", "dec1_mc", "leftrot1_mc", "del1_mc"};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
std::string choiceName(const MenuRow& row, int k) { return std::string(1, row.letter) + std::to_string(k); }
std::string stickerKindName(int k) { return "drag" + std::to_string(k) + "_mc"; }

class Recipes23DecoPage : public module::Page {
 public:
  Recipes23DecoPage(module::RecipeModule& m, const DecoRecipe& recipe)
      : Page(m, kLabel), r(recipe), stickers(m, "rollsound1") {
    auto& reg = platform::classes();
    reg.need("page_decoPage").requireNames({"mainMc", "subiconMc", "showBut"});
    if (r.stickers) reg.need("page_decoPage").requireNames({"drm"});
    reg.need("deco_menuBar").requireNames({"menu1", "menu2", "menu3", "menu4", "menu5"});
    const auto& sub = reg.need("deco_subPanel");
    sub.requireFrames(kMenus);
    for (const MenuRow& row : r.menus) {
      sub.requireNames({row.list, numbered("boo", row.buttons), numbered("Noo", row.buttons)});
      if (row.letter) sub.requireNames({numbered("clrM", row.buttons)});
    }
    if (r.closeButton) sub.requireNames({"clsbtn"});
    if (r.stickers)
      for (const char* tool : kStickerTools) sub.requireNames({tool});
    for (int f = 1; f <= kMenus; ++f) {
      const MenuRow& row = menu(f);
      const auto& list = reg.need(listClass(f));
      for (int k = 1; k <= kChoices; ++k) list.requireNames({row.letter ? choiceName(row, k) : stickerKindName(k)});
    }
    reg.need("deco_bg").requireNames({"mainClip"});
    if (r.stickers) reg.need("deco_bg").requireNames({"cont", "hitMc1"});
    reg.need("deco_cake").requireNames({"item1", "item2", "item3", "item4", "item5"});
    for (int n = 1; n <= kMenus; ++n) reg.need(numbered("deco_item", n)).requireFrames(kNoChoiceFrame + kChoices);
    for (const auto& [code, cls] : carryLooks()) reg.need(cls);
    reg.need("deco_back").requireFrames(2);
    reg.need("deco_forward").requireFrames(2);
    if (r.stickers) reg.need("deco_bubble").requireFrames(2);

    // Frame actions, bound per class so that they hold for the clips each visit builds.
    classFrame("deco_menuBar", 1, [this](Clip& bar) { menuBarFrame(bar); });
    for (int f = 1; f <= kMenus; ++f) classFrame("deco_subPanel", f, [this, f](Clip& p) { subPanelFrame(p, f); });
    if (r.choicesOffered)
      for (int f = 1; f <= kMenus; ++f)
        classFrame(listClass(f), 1, [this, f](Clip& list) {
          for (int k = 1; k <= kChoices; ++k) this->m.offer(list.need(choiceName(menu(f), k)));
        });
    if (r.stickers)
      for (int k = 1; k <= kChoices; ++k)
        reg.onFrame(numbered("drag", k), 1, [](Clip& sticker) { sticker.pointerChildren = false; });
  }

  void enter() override {
    buildCake();
    m.setCarryLooks(carryLooks());
    count = countQ = 0;
    carriedChoice.reset();
    if (r.menuBarEntryX) el("mainMc").x = r.menuBarEntryX;
    if (r.stickers) {
      Clip& bubble = el("drm");
      bubble.stopAt(2);
      bubble.pointerEnabled = false;  // praise lies over the page; presses go through it
    }
    if (*r.entryVoice) m.speak(r.entryVoice);
    platform::stage().follow(m.dragMc().shared_from_this());
    m.dragMc().visible = true;
    panel().x = r.panelEntryX;
    el("showBut").visible = false;
    for (int n = 1; n <= kMenus; ++n) layer(n).stopAt(r.layerOnEntry[static_cast<std::size_t>(n - 1)]);
    intro();
    if (!r.menusZoomIn) on(PointerKind::Down, "downfunD1", [this](PointerEvent& e) { downfunD1(e); });
    on(PointerKind::Up, "upfun1", [this](PointerEvent& e) { upfun1(e); });
    Clip& finish = el("showBut");
    finish.on(PointerKind::Click, "showButfunc", [this](PointerEvent&) { showButfunc(); });
    m.offer(finish);
  }

 private:
  const DecoRecipe& r;
  module::StickerRules stickers;  // recipe 3's, as on recipe 1's decorating page
  int count = 0;    // accepted choices on this visit (recipe 3)
  int countQ = 0;   // accepted choices since the last praise (recipe 3)
  platform::WeakDisplay carriedChoice;  // the choice hidden in its list while it is carried

  static std::string listClass(int f) { return numbered("deco_list", f); }
  const MenuRow& menu(int f) const { return r.menus[static_cast<std::size_t>(f - 1)]; }
  Clip& panel() const { return el("subiconMc"); }
  Clip& bg() const { return el("bgMc"); }
  Clip& layer(int n) const { return bg().needClip("mainClip." + numbered("item", n)); }
  Clip& list(const MenuRow& row) const { return panel().needClip(row.list); }

  // A fresh cupcake in the page, over the room, the menus and the sub-panel but under the finish
  // button, so that nothing put on the cake can cover the button. A cake left on the module root
  // from an earlier visit's final page goes first.
  void buildCake() {
    if (DisplayObject* old = m.child("bgMc")) m.removeChild(old);
    platform::ClipRef cake = platform::classes().instantiate("deco_bg");
    cake->name = "bgMc";
    content().addChildAt(cake, static_cast<std::size_t>(content().childIndex(&el("showBut"))));
    if (r.stickers) cake->need("hitMc1").pointerEnabled = false;
  }

  // The cake goes onto the module root, just above the page's content (and so below the drag
  // proxy), so that the final page still shows it once the content has gone.
  void keepCake() {
    Clip& cake = bg();
    platform::DisplayRef keep = cake.shared_from_this();
    content().removeChild(&cake);
    m.addChildAt(keep, static_cast<std::size_t>(m.childIndex(&content()) + 1));
  }

  std::map<int, std::string> carryLooks() const {
    std::map<int, std::string> looks;
    for (const MenuRow& row : r.menus)
      if (row.letter)
        for (int k = 1; k <= kChoices; ++k) looks[row.firstCode + k - 1] = "deco_carry_" + choiceName(row, k);
    return looks;
  }

  // ---- intro -------------------------------------------------------------------------------

  void intro() {
    std::vector<module::ChainRow> steps{{kIntroStepMs, [this] { funM1(); }}};
    if (r.menusZoomIn) {
      for (int k = 1; k <= kMenus; ++k) steps.push_back({kIntroStepMs, [this, k] { menuComesIn(k); }});  // funM2..funM6
      steps.push_back({kIntroStepMs, [this] { finishComesIn(); }});                                   // funM7
    } else {
      steps.push_back({kIntroStepMs, [this] { funM2(); }});
      steps.push_back({kIntroStepMs, [this] { m.cue("bubblesound"); }});  // funM22
    }
    chain(std::move(steps));
  }

  void funM1() {
    m.cue("dressupsound");
    play(photoIn(1.4), bg().need("mainClip"));
  }

  // Recipe 3: the menu bar comes in from the left.
  void funM2() {
    m.cue("iconsound");
    Clip& bar = el("mainMc");
    bar.x = 62;
    play(together({flyIn(4, 1), photoIn(1.2)}), bar);
  }

  // Recipe 2: menu k comes in; the last one brings the pointer-down handler with it.
  void menuComesIn(int k) {
    m.cue("bubblesound");
    DisplayObject& button = el("mainMc").need(numbered("menu", k));
    play(together({zoomIn(1), photoIn(1.2)}), button);
    if (k == kMenus) on(PointerKind::Down, "downfunD1", [this](PointerEvent& e) { downfunD1(e); });
  }

  void finishComesIn() {
    m.cue("bubblesound");
    DisplayObject& finish = el("showBut");
    play(together({zoomIn(1), photoIn(1.2)}), finish);
  }

  // ---- frame actions -------------------------------------------------------------------------

  void menuBarFrame(Clip& bar) {
    for (int k = 1; k <= kMenus; ++k) {
      DisplayObject& button = bar.need(numbered("menu", k));
      if (r.menusZoomIn) button.visible = false;
      m.offer(button);
    }
  }

  // Each frame sets up its own buttons: the back button starts unusable, the forward usable.
  void subPanelFrame(Clip& p, int f) {
    const MenuRow& row = menu(f);
    if (row.letter) m.offer(p.need(numbered("clrM", row.buttons)));
    Clip& back = p.needClip(numbered("boo", row.buttons));
    back.stopAt(2);
    back.pointerChildren = false;
    m.offer(p.need(numbered("Noo", row.buttons)));
    if (!row.letter) {
      for (const char* tool : kStickerTools) m.offer(p.need(tool));
      Clip& kinds = p.needClip(row.list);
      for (int k = 1; k <= kChoices; ++k) {
        DisplayObject& kind = kinds.need(stickerKindName(k));
        kind.handCursor = true;
        kind.pointerChildren = false;
      }
    }
    if (f == 1) {
      if (r.closeButton) m.offer(p.need("clsbtn"));
      p.stop();
    }
  }

  // The menu's list with its forward and back buttons.
  module::ScrollList scrollOf(const MenuRow& row) {
    return module::ScrollList(*this, std::string("subiconMc.") + row.list, "subiconMc." + numbered("Noo", row.buttons),
                              "subiconMc." + numbered("boo", row.buttons), module::ScrollList::ArrowStyle::Frames);
  }

  // ---- pointer -------------------------------------------------------------------------------

  // The sticker that follows the pointer (a new one or one picked up again), or none.
  DisplayObject* followingSticker() const { return r.stickers ? stickers.following(bg().needClip("cont")) : nullptr; }

  void downfunD1(PointerEvent& e) {
    DisplayObject* t = e.target;
    if (!t) return;
    const std::string name = t->name;
    Clip& p = panel();

    if (int k = platform::familyNumber(name, "menu"); k >= 1 && k <= kMenus) {
      m.cue(r.menuCue);
      p.x = r.panelOpenX;
      const bool sameFrame = p.currentFrame() == k;
      p.stopAt(k);
      // A menu opens on its list's first half. The frame's set-up does not run again for the
      // frame already shown, so the list (even one still scrolling) is put back here.
      if (sameFrame) scrollOf(menu(k)).showFirstHalf({menu(k).firstY, menu(k).secondY});
      play(flyIn(6, 1), p);
    }
    if (r.closeButton && name == "clsbtn") {
      m.cue("panel2sound");
      play(flyOut(6, 1), p);
    }

    const MenuRow& row = menu(p.currentFrame());
    Clip& choices = list(row);
    const module::ScrollList scroll = scrollOf(row);
    const module::ScrollList::Halves halves{row.firstY, row.secondY};
    // Scrolls only from a resting position: while the list moves both buttons do nothing.
    if (DisplayObject& forward = scroll.forwardArrow(); t == &forward && forward.handCursor && scroll.forward(halves))
      m.cue(r.scrollCue);
    if (DisplayObject& back = scroll.backArrow(); t == &back && back.handCursor && scroll.back(halves))
      m.cue(r.scrollCue);
    if (row.letter) {
      if (int k = platform::familyNumber(name, std::string(1, row.letter)); k >= 1 && k <= kChoices && t->parent() == &choices) {
        m.cue("rollsound1");
        m.carry(row.firstCode + k - 1);
        t->visible = false;
        carriedChoice = t->weak();
        Clip& dressed = layer(row.layer);
        if (row.preview && dressed.currentFrame() == kNoChoiceFrame) dressed.stopAt(k + kNoChoiceFrame);
      }
      if (name == numbered("clrM", row.buttons)) {
        m.cue("rollsound1");
        Clip& dressed = layer(row.layer);
        dressed.stopAt(row.clearFrame);
        play(row.onClear, dressed);
      }
    } else if (r.stickers) {
      // For the sticker rules a sticker that still follows the pointer is what lies under it.
      DisplayObject* following = followingSticker();
      stickerDown(following ? *following : *t, choices);
    }
  }

  void upfun1(PointerEvent&) {
    // Sticker drop, whatever menu is open: a following sticker over the cake stays there.
    if (DisplayObject* s = followingSticker(); s && s->overlaps(bg().need("hitMc1"))) stickers.put();
    const int code = m.carried();
    for (const MenuRow& row : r.menus) {
      if (!row.letter || code < row.firstCode || code >= row.firstCode + kChoices) continue;
      const int k = code - row.firstCode + 1;
      Clip& dressed = layer(row.layer);
      // The proxy rests before the cue: recipe 3's proxy stops the last effect when it rests.
      if (m.carriedOver(dressed)) {
        if (r.praiseByVoiceNr) m.playVoi();
        m.dropCarry();
        m.cue("dressupsound");
        dressed.stopAt(k);
        showCarriedChoice();
        play(row.onDrop, dressed);
        if (!r.praiseByVoiceNr) finalfun();
      } else {
        m.dropCarry();
        m.cue("wrongsound");
        showCarriedChoice();
        if (row.preview && dressed.currentFrame() > kNoChoiceFrame) dressed.stopAt(kNoChoiceFrame);
      }
      return;
    }
  }

  void showCarriedChoice() {
    if (auto c = carriedChoice.lock()) c->visible = true;
    carriedChoice.reset();
  }

  // ---- recipe 3: stickers, praise ----------------------------------------------------------

  // The sticker rules act on the sub-panel's sticker frame only.
  void stickerDown(DisplayObject& t, Clip& kinds) {
    for (int k = 1; k <= kChoices; ++k)
      if (t.name == stickerKindName(k) && t.parent() == &kinds) stickers.create(numbered("drag", k), bg().needClip("cont"));
    stickers.pickUp(t);
    stickers.useTool(t.name);
  }

  // After each accepted choice (recipe 3): the finish button with the first, the praise bubble
  // with every seventh.
  void finalfun() {
    if (!shown()) return;
    count += 1;
    countQ += 1;
    if (count == 1) {
      DisplayObject& finish = el("showBut");
      finish.visible = true;
      play(together({zoomIn(0.5), photoIn(1.2)}), finish);
    }
    if (countQ == 7) {
      countQ = 0;
      Clip& bubble = el("drm");
      bubble.stopAt(1);
      m.speak("fancy");
      play(together({zoomIn(0.5), photoIn(1.2)}), bubble);
      after(3000, [this] { Zoomout(); });
    }
  }

  void Zoomout() { play(zoomOut(0.5), el("drm")); }

  // ---- leaving -------------------------------------------------------------------------------

  void showButfunc() {
    m.cue("clicksound");
    m.selectNo3 = 1;
    el("showBut").off(PointerKind::Click, "showButfunc");
    keepCake();
    leaveTo("finalPage");
    showCakeOnFinalPage();
  }

  // The final page shows the child's own cake, stickers and all, in the middle of the view in
  // front of the star burst, in place of the final frame's stock cupcake.
  void showCakeOnFinalPage() {
    DisplayObject* cake = m.child("bgMc");
    DisplayObject* star = m.child("starMc");
    if (!cake || !star || !m.onPage("finalPage")) return;
    for (const char* name : r.finalHides)
      if (name)
        if (DisplayObject* stock = m.child(name)) stock->visible = false;
    platform::DisplayRef keep = cake->shared_from_this();
    m.removeChild(cake);
    m.addChildAt(keep, static_cast<std::size_t>(m.childIndex(star) + 1));
    const DisplayObject& middle = cake->asClip()->need("mainClip");
    keep->scaleX = keep->scaleY = r.finalScale;
    keep->x = 512 - middle.x * r.finalScale;
    keep->y = r.finalY - middle.y * r.finalScale;
  }
};

}  // namespace

std::unique_ptr<module::Page> makeRecipes23DecoPage(module::RecipeModule& m, const DecoRecipe& recipe) {
  return std::make_unique<Recipes23DecoPage>(m, recipe);
}

}  // namespace decorating
