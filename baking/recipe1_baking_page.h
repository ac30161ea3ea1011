#pragma once
// Recipe 1's baking page "level3": one work table `mainMc` whose eight frames are the page's
// phases (two packs, four bowls of batter, filling the cups, the oven, the topping). Every
// accepted action starts a run of an animation clip; the run's last frame calls the step that
// offers the next action. Phases 6 to 8 live in recipe1_baking_oven.cpp.
#include <string>

#include "module/page.h"

namespace baking {

using module::Clip;
using module::DisplayObject;
using module::PointerEvent;

class Recipe1BakingPage : public module::Page {
 public:
  explicit Recipe1BakingPage(module::RecipeModule& m);
  void enter() override;

  // Page state.
  int starthit3 = 0;      // swipe progress: 0 none, 1 armed, 2 start mark passed, 3 complete
  bool drawing3 = false;  // a press has begun with a swipe tool in the proxy
  int rand = 1;           // the praise-bubble look stepone39 shows next

  // Surface handlers.
  void downfun03(PointerEvent& e);
  void upfun03(PointerEvent& e);
  void moveFun03(PointerEvent& e);

  // Steps of phases 1 to 5 (called by conductors, run ends and handlers).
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
  bool shown() const { return m.onPage(label); }  // the page guard
  Clip& at(const std::string& path) const { return content().needClip(path); }
  Clip& table() const { return at("mainMc"); }
  int phase() const { return table().currentFrame(); }
  void cue(const char* name) { m.cue(name); }

  // Drag proxy helpers: an item is picked (click cue, code, hidden pointer), an accepted drop
  // (accept cue, empty hand, no hint), a returned item (empty hand, no hint).
  void pick(int code);
  void acceptDrop();
  void returnDrop();
  void giveSwipeTool();   // code 56; the system pointer stays visible
  void star(int look);
  void arrow(int look, bool offerTapArea = false);
  void endRun(Clip& run, int frame, void (Recipe1BakingPage::*step)());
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

  // Handler parts.
  bool pickBatter(DisplayObject& t, const std::string& n, int look, int ph);  // phases 1..5
  bool pickOven(DisplayObject& t, const std::string& n, int look, int ph);    // phases 6..8
  void dropBatter(int code, int ph);
  void dropOven(int code, int ph);
  void tapArrow();
  void mixerSwitch(int arrowLook);
  void tapOven(int arrowLook);
  void swipeDone();
  void rub();
  void finish();
};

}  // namespace baking
