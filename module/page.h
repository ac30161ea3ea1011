#pragma once
// One task page of a recipe module, and the tools every page is written with.
//
// The module runs the entry every page shares before the page's own enter(): the overlay
// buttons go to the page's place (RecipeTraits::overlayPlaces), the main clip stops, and the
// entry mask plays from the page's frame (RecipeTraits::maskFrames, recipes 2 and 3). Each
// arrival at the page's frame is a new visit; steps and handlers of an earlier visit never act
// on a later one.
//
// A page finds its elements by path inside its content (el, find), guards its steps (shown,
// after, guarded, and chain for a timed chain of steps), registers its surface handlers by name
// (on) and leaves with leaveTo(label), which removes them. The frame-script tools
// (frame_script.h) attach cues, actions, run ends and conductor tables to its clips; the guide
// (guide.h) runs its pick and drop rows.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/frame_script.h"
#include "module/motion.h"
#include "module/recipe_module.h"

namespace module {

class Page {
 public:
  Page(RecipeModule& m, std::string label) : m(m), label(std::move(label)) {}
  virtual ~Page() = default;
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // The page's own entry, after the shared one.
  virtual void enter() = 0;

  RecipeModule& module() const { return m; }
  // The page's content clip (the module's child "page" while the page is shown).
  Clip& content() const;
  // The module shows this page, in the visit `visit` (default: whichever visit is current).
  bool shown() const;
  bool shown(int visit) const { return shown() && visit == visit_; }
  int visit() const { return visit_; }

  // The element at a dotted path in the content: el() throws naming the path when it is
  // absent; find() and findClip() give nullptr (also while the page is not shown).
  Clip& el(const std::string& path) const;
  DisplayObject* find(const std::string& path) const;
  Clip* findClip(const std::string& path) const;

  // fn wrapped so that it runs only during this visit of the page.
  std::function<void()> guarded(std::function<void()> fn) const;
  // A delayed step: fn after ms, only if this visit of the page is still shown then.
  void after(double ms, std::function<void()> fn);
  // A timed chain: each row's step runs its delay after the one before it (the first after
  // the chain starts), all guarded; a step that does not run ends the chain.
  void chain(std::vector<ChainRow> rows);

  // A move (module/motion.h) played now: its primitives on the elements at their paths, or on
  // `element`; the later parts of a sequence run only during this visit.
  void play(const Move& move);
  void play(const Move& move, DisplayObject& element);

  // A frame script for one of the page's clips (cues, actions, run ends, conductor rows).
  ClipScript script(Clip& clip) { return ClipScript(*this, clip); }
  // A frame action for every clip of a class (also the ones a timeline rebuilds), bound from the
  // page's constructor: it runs only while the page is shown, in whichever visit is current.
  void classFrame(const std::string& className, int frame, std::function<void(Clip&)> fn);

  // A surface handler of the page under its name ("downfun01"). The page keeps the names of its
  // handlers; all of them go when the page is left (leaveTo, or any change of page).
  void on(PointerKind kind, const std::string& name, platform::PointerHandler fn);
  void removeHandlers();
  // Removes the page's handlers and changes page.
  void leaveTo(const std::string& pageLabel);

  // Called by the module: a new visit begins (before the shared entry).
  void beginVisit() {
    ++visit_;
    moves_.stop();
  }

  // The list of actions a clip runs on a frame, for this visit (ClipScript attaches to it). The
  // clip's frame action is installed with the first one; a later visit starts the lists afresh.
  std::vector<std::function<void()>>& frameActions(Clip& clip, int frame);

 protected:
  RecipeModule& m;

 public:
  const std::string label;

 private:
  int visit_ = 0;
  // Paths are in the content (a path that is absent throws); the moves last the visit.
  MovePlayer moves_{[this](const std::string& path) -> DisplayObject* { return &el(path); },
                    [this] { return shown(); }};
  std::vector<std::pair<PointerKind, std::string>> handlers_;
  using ActionList = std::shared_ptr<std::vector<std::function<void()>>>;
  struct ClipFrames {
    std::weak_ptr<DisplayObject> clip;
    int visit = 0;
    std::map<int, ActionList> frames;
  };
  std::vector<ClipFrames> clipFrames_;
};

}  // namespace module
