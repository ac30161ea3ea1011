#pragma once
// The base of every recipe module's main clip: the module's fields, the start frame, the task
// select page, the final page, and the interaction conventions every page is built from (drag
// proxy and carried-item codes, hover grow, page-guarded delayed steps, sound cues, voice
// prompts and praise, the locked tint).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/host_contract.h"
#include "platform/display.h"
#include "platform/transitions.h"

namespace module {

using platform::Clip;
using platform::DisplayObject;
using platform::PointerEvent;
using platform::PointerKind;

// What differs between the three recipes in the shared frame.
struct RecipeTraits {
  int number = 1;                       // 1, 2 or 3
  std::string selectLabel;              // "selectPage" or "menupage1"
  double hoverStep = 0.03;              // added to both scale factors on hover
  std::map<std::string, std::string> cues;  // cue name ("rollsound1") -> sound id; absent = silent
  std::map<std::string, std::string> taskPages;  // "cakeSelect1" -> first page label of that task
};

class RecipeModule;

// One task page. The module's frame action for the page's label calls enter().
class Page {
 public:
  Page(RecipeModule& m, std::string label) : m(m), label(std::move(label)) {}
  virtual ~Page() = default;
  virtual void enter() = 0;
  // The page's content clip (the child "page" on the page's frame).
  Clip& content() const;

 protected:
  RecipeModule& m;

 public:
  const std::string label;
};

class RecipeModule : public Clip {
 public:
  RecipeModule(const platform::ClipClass* cls, RecipeTraits traits);
  ~RecipeModule() override;

  // Module fields.
  HostContract* incarca = nullptr;
  int addnr = 0, selectNo1 = 0, selectNo2 = 0, selectNo3 = 0;
  int voiceNr = 0;
  platform::WeakDisplay overMc;
  platform::ColorMatrix mColourMatrix;
  int i = 0;
  double d1val = 0;
  std::vector<platform::WeakDisplay> myArray;
  const RecipeTraits traits;

  // Pages register themselves for their label.
  void addPage(std::unique_ptr<Page> page);
  void goPage(const std::string& label);  // stopAt(label)
  bool onPage(const std::string& label) const { return currentLabel() == label; }

  // Drag proxy: its frame is the carried-item code (1 = nothing). A page says which clip class
  // shows each of its codes; the proxy builds that picture when it goes to the code's frame.
  Clip& dragMc() const;
  void setCarryLooks(std::map<int, std::string> codeToClass);
  void carry(int code);  // dragMc stopAt(code); hide the system pointer
  void dropCarry();      // dragMc stopAt(1); show the system pointer
  int carried() const;
  bool carriedOver(const DisplayObject& target) const;  // dragMc.hitMc overlaps target

  // Sound cues by name ("rollsound1", "wrongsound", ...): the recipe's id unless muted.
  void cue(const std::string& cueName);

  // Offers an element: handCursor, pointerChildren false, hover grow on pointer-over.
  void offer(DisplayObject& element, bool enabled = true);
  void itemOverFun(PointerEvent& e);
  void outFun(PointerEvent& e);

  // A delayed step guarded by the page label: runs fn after ms only if the module still shows
  // that page's label.
  void after(double ms, const std::string& pageLabel, std::function<void()> fn);

  // Surface handlers of pages.
  void onSurface(PointerKind kind, const std::string& key, platform::PointerHandler fn);
  void offSurface(PointerKind kind, const std::string& key);

  // Voices: recipe 1's voice prompt, and the praise rotation of recipes 2 and 3.
  void playVoice(int n);
  void stopVoice();
  void playVoi();
  void speak(const std::string& voiceId);  // the shell's playsoundvoice

  // Locked tint.
  void lock(DisplayObject& control);
  void unlock(DisplayObject& control);
  static platform::ColorMatrix lockedTint();

  // Overlay button places for a page frame (task pages call this on entry).
  void placeOverlay(int frame);

 protected:
  virtual void startFrame();   // frame 1
  virtual void selectPage();   // frame 2
  virtual void finalPage();    // frame 7

 private:
  std::vector<std::unique_ptr<Page>> pages_;
  std::map<int, std::string> carryLooks_;
};

}  // namespace module
