#pragma once
// Recipe 2's baking page "gamePage": one work table `mainMc` whose six frames are the page's
// phases (a first bowl; eggs, packets and a second bowl; scissors and a third bowl; filling three
// cups; the oven; the cupcake on its stand). Every accepted action starts a run of an animation
// clip; the run's last frame calls the step that offers the next action. Every sixth counted
// action brings up the praise bubble.
//
// The page is written as its tables: the picks (which item, in which phase, gives which code and
// look), the drops (which code, in which phase, lands where and starts what) and the swipe paths
// (which path look completes into which effect), all rows of the page executor (module/guide.h);
// the runs (cue frames and stop frames of each bowl's labelled stretches) and the conductors
// (which item comes and goes on which frame). Phases 4 to 6 live in recipe2_baking_oven.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "module/guide.h"
#include "module/page.h"

namespace baking {

using module::Clip;
using module::DisplayObject;
using module::PointerEvent;

class Recipe2BakingPage : public module::Page {
 public:
  explicit Recipe2BakingPage(module::RecipeModule& m);
  void enter() override;

  // Page state (all set on entry).
  int eggCount = 0;       // eggs taken so far
  int creamCount = 0;     // cup runs finished
  int txtCount = 0;       // the praise counter

  // Surface handlers.
  void downfun01(PointerEvent& e);
  void upfun01(PointerEvent& e);
  void moveFun01(PointerEvent& e);

  // The praise counter: once for every counted action.
  void txtCountfun();
  void txtCountfun1();

  // Steps of phases 1 to 3.
  void startFunc1();
  void startFunc2();
  void startFunc3();
  void startFunc4();
  void startFunc5();
  void startFunc6();
  void startFunc7();
  void stepone1();
  void stepone2();
  void stepone3();
  void stepone4();
  void stepone5();
  void stepone6();
  void stepone7();
  void stepone8();
  void steptwo1();
  void steptwo2();
  void steptwo3();
  void steptwo4();
  void steptwo5();
  void steptwo6();
  void steptwo7();
  void steptwo8();
  void steptwo9();
  void steptwo10();
  // Phases 4 to 6.
  void steptwo11();
  void steptwo12();
  void steptwo13();
  void steptwo14();
  void steptwo15();
  void steptwo16();
  void steptwo17();

 private:
  Clip& table() const { return el("mainMc"); }
  Clip& item(const std::string& name) const { return el("mainMc." + name); }
  int phase() const { return table().currentFrame(); }
  void cue(const char* name) { m.cue(name); }

  // The shared parts of picks, drops and hints.
  void star(int look) { el("starClip").stopAt(look); }
  void giveTool(int code);                  // a swipe tool in the proxy; the system pointer stays shown
  void offerItem(const std::string& name, int look);                  // look and pointer-enabled
  void useItem(const std::string& name, int look);                    // look and pointer-disabled
  void passTurn(const char* used, int usedLook, const char* next, int nextLook);
  void hideOffered(const std::string& name);  // hand cursor, hover grow, disabled and hidden

  // Frame actions of each phase's clips, attached when the work table shows the phase.
  void wirePage();
  void setCarryPictures(bool doorFinger);  // the door's finger replaces the cutting scissors from phase 5
  void wirePhase1();
  void wirePhase2();
  void wirePhase3();
  void wirePacketOpener(const char* packet, void (Recipe2BakingPage::*onOpened)());
  void wirePhase4();
  void wireOvenClips();

  // The rows of the page executor (the items, the oven switch, the finish button, the swipes).
  void wireHands();
  std::function<bool()> picksIn(int phase);
  std::function<bool()> inPhase(int phase);
  void ingredient(int code, int phase, const std::string& item, int taken, const std::string& bowl,
                  std::function<void()> effect, int missLook);
  void pickScissors();
  void tapSwitch();
  void eggIntoBowl();
  void vanillaIntoBowl();
  void creamIntoBowl();
  void openDoor();
  void closeDoor();
  void openDoorAgain();
  // Phases 4 to 6 (recipe2_baking_oven.cpp).
  void scoopIntoBowl();
  void scoopIntoCups();
  void trayIntoOven();
  void bakedTrayOut();
  void cupcakeOnStand();
  void finish();

  module::Guide hands;                    // the items' picks and drops, the swipes
  std::unique_ptr<module::Guide> guide_;  // the guide arrow's hand-offs (the oven, the stand)
};

std::unique_ptr<module::Page> makeRecipe2BakingPage(module::RecipeModule& m);

}  // namespace baking
