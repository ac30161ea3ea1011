#pragma once
// Recipe 3's baking page "gamepage": 44 guided actions on one work table `thingsMc` whose nine
// frames are the page's stages. The page is written as its tables (recipe3_baking_tables.cpp):
// the chain of steps funA1..funA69, the pick rows of the guide's 33 tap areas, the drop rows of
// the carried codes 54..84, the stages' frame actions and the animation clips' cue and end
// frames. This file's code only runs those rows; every element is found by its path when a row
// acts, since the items of a stage come and go with the table's frames.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/guide.h"
#include "module/page.h"

namespace baking {

using module::Clip;
using module::DisplayObject;
using module::PointerEvent;

class Recipe3BakingPage;

// One thing a step, a pick, a drop or a stage does. Paths are inside the page's content.
struct Act {
  enum Op {
    Arrive,      // the arrival cue
    Stop,        // path stops at frame (or label)
    Play,        // path plays from frame (or label)
    SetX,        // path's x = x, at once
    Move,        // path makes the move `move` (module/motion.h)
    Hide,        // path hidden
    Show,        // path shown
    Offer,       // the guide at frame, the tap area `path` offered
    Guide,       // the guide at frame
    Carry,       // the drag proxy on code `frame`, the system pointer hidden (`pointerShown`: shown)
    Cue,         // the module's cue `path`
    StopEffect,  // the shell's effect channel stops
    Later,       // funA`frame` after `ms`
    CountG,      // countG = frame
    Finish,      // the finish: star burst, finish panel, "welldone"
  };
  Op op = Arrive;
  std::string path;
  int frame = 0;
  std::string label;
  double x = 0;
  double ms = 0;
  bool pointerShown = false;
  module::Move move;
};
using Acts = std::vector<Act>;

// A step of the chain: funA<step> does acts, then funA<next> follows after delay ms (next 0: the
// player's action or an animation brings the next step).
struct StepRow {
  int step = 0;
  Acts acts;
  int next = 0;
  double delay = 0;
};

// A frame action of a clip of the table: runs when the clip arrives at the frame.
struct FrameRow {
  std::string path;
  int frame = 0;
  Acts acts;
};

// An animation clip's frames: cues, effect stops and run ends (the clip stops there and the step
// runs; kByCountG: the step the last filled cup decides).
constexpr int kByCountG = -1;
struct RunEnd {
  int frame = 0;
  int step = 0;
};
struct AnimRow {
  std::string path;
  std::vector<std::pair<std::string, std::vector<int>>> cues;  // cue name, its frames
  std::vector<int> effectStops;
  std::vector<RunEnd> ends;
};

// The page's tables (recipe3_baking_tables.cpp): the chain, the stages, the animation clips, and
// the guide's rows (picks by tap area, drops by carried code, the swipe path's frames), whose
// effects are acts the page runs.
const std::vector<StepRow>& stepTable();
const std::vector<FrameRow>& frameTable();
const std::vector<AnimRow>& animTable();
std::vector<module::PickRow> pickRows(Recipe3BakingPage& page);
std::vector<module::DropRow> dropRows(Recipe3BakingPage& page);
std::vector<module::SwipeRow> swipeRows(Recipe3BakingPage& page);
// The class the drag proxy shows for each code of the page.
std::map<int, std::string> carryTable();

class Recipe3BakingPage : public module::Page {
 public:
  explicit Recipe3BakingPage(module::RecipeModule& m);
  void enter() override;

  // Page state.
  int countG1 = 0;        // counted actions since the last praise bubble
  int bubbleShowing = 0;  // the praise bubble's showings so far (each hide step names its own)
  int countG = 0;         // the cup the spoon filled last

  // The steps of the chain (funA1..funA69) and the praise counter.
  void funA(int n);
  void CountFun();
  void CountFun1(int showing);

  // Surface handlers.
  void downfun1(PointerEvent& e);
  void upfun11(PointerEvent& e);
  void moveFun1(PointerEvent& e);

  // The page's executor of its picks, drops and swipes (while the page is shown).
  const module::Guide& guide() const { return *guide_; }

  // For the tables' rows: the acts run as one effect (none for no acts), and a step of the chain.
  std::function<void()> runs(Acts acts);
  std::function<void()> step(int n);

 private:
  void run(const Acts& acts);
  void run(const Act& a);
  void wireNew();  // attaches the frame and animation rows to the clips built since
  bool wired(DisplayObject& d, const std::string& what);
  void stopEffect();
  std::unique_ptr<module::Guide> guide_;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, std::string>> wired_;
};

std::unique_ptr<module::Page> makeRecipe3BakingPage(module::RecipeModule& m);

}  // namespace baking
