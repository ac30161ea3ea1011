#pragma once
// Recipe 1's baking page "level3": one work table `mainMc` whose eight frames are the page's
// phases (two packs, four bowls of batter, filling the cups, the oven, the topping). Every
// accepted action starts a run of an animation clip; the run's last frame calls the step that
// offers the next action. Phases 6 to 8 live in recipe1_baking_oven.cpp.
#include <memory>
#include <string>

#include <functional>
#include <vector>

#include "module/code_range.h"
#include "module/guide.h"
#include "module/page.h"

namespace baking {

using module::Clip;
using module::DisplayObject;
using module::PointerEvent;

class Recipe1BakingPage : public module::Page {
 public:
  explicit Recipe1BakingPage(module::RecipeModule& m);
  void enter() override;

  // Carried-item codes: phases 1 to 5 (the packs, the bowls' ingredients, the milk) and phases
  // 6 to 8 (scoop, trays, cupcake, cream tool).
  static constexpr module::CodeRange kBatter{44, 22}, kOven{66, 6};
  static constexpr module::CodeRange kPacks{44, 2};       // closed packs from the cupboard
  static constexpr module::CodeRange kOpenPacks{46, 2};   // the same, cut open
  static constexpr module::CodeRange kFirstBowl{49, 3};   // foodMc_1..3
  static constexpr module::CodeRange kSecondBowl{52, 3};  // foodMc01..03
  static constexpr module::CodeRange kBottles{57, 3};     // itemMc02..04
  static constexpr module::CodeRange kMilk{60, 2};        // milkMc2, milkMc3
  static constexpr module::CodeRange kFourthBowl{62, 4};  // itemClip1..4
  static constexpr int kKnife = 48, kEgg = 55, kSwipeTool = 56;
  static constexpr int kScoop = 66, kFullScoop = 67, kTray = 68, kBakedTray = 69, kCupcake = 70, kCreamTool = 71;
  // A family of bowl ingredients, written out as pick and drop rows.
  struct BowlFamily {
    module::CodeRange codes;
    const char* item;       // items item1..itemN
    int phase;              // the work table's frame
    bool offeredLookOnly;   // picked only on the offered look 3
    const char* bowl;
    const char* run;        // the bowl's run label for item k: run + k
    int star;               // the hint star while carried
  };
  static const BowlFamily kBowlFamilies[3];

  // Page state.
  int rand = 1;           // the praise-bubble look stepone39 shows next
  // The page's picks, drops and swipes (recipe1_baking_page.cpp, recipe1_baking_oven.cpp).
  module::Guide hands;

  // Surface handlers.
  void downfun03(PointerEvent& e);
  void upfun03(PointerEvent& e);
  void moveFun03(PointerEvent& e);

  // Steps of phases 1 to 5, called by conductors, run ends, delayed steps and handlers: all of them
  // page-guarded by the page tools, so a step never acts on a page left.
  void startFunc1();
  void startFunc2();
  void startFunc3();
  void stepone1();
  void stepone2();
  void stepone3();
  void stepone4();
  void stepone5();
  void stepone6();
  void stepone7();
  void stepone8();
  void stepone9();
  void stepone10();
  void stepone11();
  void stepone12();
  void stepone13();
  void stepone14();
  void stepone15();
  void stepone16();
  void stepone17();
  void stepone18();
  void stepone19();
  void stepone20();
  void stepone21();
  void stepone22();
  void stepone23();
  void stepone24();
  void stepone25();
  void stepone26();
  void stepone27();
  void stepone28();
  void stepone29();
  void stepone30();
  void stepone31();
  void stepone32();
  // Phases 6 to 8 and the end.
  void stepone33();
  void stepone34();
  void stepone35();
  void stepone36();
  void stepone37();
  void stepone38();
  void stepone41();
  // The praise bubble.
  void stepone39();
  void stepone40();

 private:
  Clip& table() const { return el("mainMc"); }
  int phase() const { return table().currentFrame(); }
  void cue(const char* name) { m.cue(name); }
  void stopEffect() { if (m.incarca) m.incarca->effectChannel().stop(); }
  void praise(int look);  // the bubble's look for the next praise, then stepone39

  void giveSwipeTool();   // code 56; the system pointer stays visible
  void star(int look);
  void arrow(int look, bool offerTapArea = false);
  void passTurn(const char* used, int usedLook, const char* next);

  // Frame actions of the clips of each phase, attached when the work table arrives there.
  void wirePage();
  void wirePhase1();
  void wirePackOpener(int pack);
  void wirePhase2();
  void wirePhase3();
  void wirePhase4();
  void wireBottleOpener();
  void wirePhase5();
  void wirePhase6();
  void wirePhase7();
  void wirePhase8();

  // The rows of the page's picks, drops and swipes, and their parts.
  void wireHands();
  std::vector<module::PickRow> ovenPicks();
  std::vector<module::DropRow> ovenDrops();
  std::function<bool()> inPhase(int phase);
  static module::DropRow dropRow(module::DropRow row);
  static module::DropRow returns(module::DropRow row, std::vector<module::Look> looks);
  void packPlaced(int pack);
  void fillCups();
  struct MixerBowl {
    const char* name;
    const char* on;
    const char* off;
  };
  static const MixerBowl kMixerBowls[4];
  void cutMixerBeforeClick();
  void tapArrow();
  void mixerSwitch(int arrowLook);
  void tapOven(int arrowLook);
  void rub();
  void finish();
};

std::unique_ptr<module::Page> makeRecipe1BakingPage(module::RecipeModule& m);

}  // namespace baking
