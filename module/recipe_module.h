#pragma once
// The base of every recipe module's main clip: the module's fields, the start frame, the task
// select page, the final page, and the interaction conventions every page is built from (drag
// proxy and carried-item codes, hover grow, page-guarded delayed steps, sound cues, voice
// prompts and praise, the locked tint).
#include <functional>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/host_contract.h"
#include "module/motion.h"
#include "platform/display.h"

namespace module {

using platform::Clip;
using platform::DisplayObject;
using platform::PointerEvent;
using platform::PointerKind;

// What differs between the three recipes in the shared frame.
struct RecipeTraits {
  std::string name;                     // the module's name in the recipe registry ("recipe1")
  std::string selectLabel;              // "selectPage" or "menupage1"
  double hoverStep = 0.03;              // added to both scale factors on hover
  std::map<std::string, std::string> cues;  // cue name ("rollsound1") -> sound id; absent = silent
  std::map<std::string, std::string> taskPages;  // "cakeSelect1" -> first page label of that task
  std::string classPrefix;              // "r1_": the module's own clip classes
  // Overlay button places by page frame 2..7: menuX, menuY, muteX, muteY.
  std::map<int, std::array<double, 4>> overlayPlaces;
  // Recipes 2 and 3: the frame maskanim plays from on entry to each page frame (absent = none).
  std::map<int, int> maskFrames;
  // Display names of the final page's title (recipe 2 "txt", recipe 3 "text"; "" = none).
  std::string finalTitle;

  // The start frame: recipe 2 stops there and plays maskanim from this frame (0 = neither).
  int startMaskFrame = 0;
  // Recipe 3 plays on from the start frame into the task select page instead of going there.
  bool playsIntoSelect = false;
  // The start frame also clears the third task's done mark (recipes 2 and 3).
  bool resetsThirdTask = false;
  // The task buttons lie inside the select page's mainClip (recipe 1) or on the root.
  std::string taskButtonParent;
  // When the select page gives its cue "iconsound": never, before the buttons are offered
  // (recipe 2) or after (recipe 3).
  enum class SelectCue { None, BeforeButtons, AfterButtons } selectCue = SelectCue::None;
  // The task buttons come in by a fly (from 4 for the first, 6 for the others) and a photo.
  bool buttonsFlyIn = false;
  // The final page's cue ("" = none) and how its title comes in.
  std::string finalCue;
  enum class TitleEntry { None, FlyIn, ZoomAfterDelay } finalTitleEntry = TitleEntry::None;
  // The cake of the decorating page stays on the final page (recipe 1).
  bool keepsCakeOnFinal = false;
  // The drag proxy's rest (frame 1) stops the shell's effect channel (recipe 3).
  bool proxyRestCutsEffect = false;
  // The voice prompt class of the module ("voices", recipe 1) and its voice per frame.
  std::map<int, std::string> promptVoices;
  // The random praise bubble class ("praise", recipe 3; "" = none).
  std::string praiseClass;
};

class Page;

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

  // The module whose main clip holds the element (walking up its parents), or nullptr.
  static RecipeModule* of(DisplayObject& element);

  // Pages register themselves for their label (a later page for a label replaces the earlier).
  void addPage(std::unique_ptr<Page> page);
  Page* page(const std::string& label) const;
  // The task buttons cakeSelect1..3 (inside mainClip in recipe 1).
  Clip* taskButton(int k) const;
  void goPage(const std::string& label);  // stopAt(label)
  bool onPage(const std::string& label) const { return currentLabel() == label; }

  // Drag proxy: its frame is the carried-item code (1 = nothing). A page says which clip class
  // shows each of its codes; the proxy builds that picture when it goes to the code's frame.
  Clip& dragMc() const;
  void setCarryLooks(std::map<int, std::string> codeToClass);
  // dragMc stopAt(code); the system pointer hidden (or left shown, for a swipe tool).
  void carry(int code, bool pointerShown = false);
  void dropCarry();      // dragMc stopAt(1); show the system pointer
  int carried() const;
  std::string carryLook(int code) const;  // the class shown for a code ("" = none)
  bool carriedOver(const DisplayObject& target) const;  // dragMc.hitMc overlaps target

  // Sound cues by name ("rollsound1", "wrongsound", ...): the recipe's id unless muted.
  void cue(const std::string& cueName);
  // One effect id through the mute test (clips' own cues, e.g. the star burst's "levelup").
  void effect(const std::string& soundId);

  // Offers an element: handCursor, pointerChildren false, hover grow on pointer-over.
  void offer(DisplayObject& element, bool enabled = true);
  // What a child who waits is shown next, where the order of the offers cannot say (the page's
  // own choice, asked each time the idle hint is drawn; nullptr for nothing). Ends with the page.
  void hintNext(std::function<DisplayObject*()> next);
  void itemOverFun(PointerEvent& e);
  void outFun(PointerEvent& e);

  // A delayed step guarded by the page label: runs fn after ms only if the module still shows
  // that page's label. (Pages use Page::after, which also ends with the visit.)
  void after(double ms, const std::string& pageLabel, std::function<void()> fn);

  // Surface handlers (pages register theirs with Page::on).
  void onSurface(PointerKind kind, const std::string& key, platform::PointerHandler fn);
  void offSurface(PointerKind kind, const std::string& key);

  // Voices: recipe 1's voice prompt, and the praise rotation of recipes 2 and 3.
  void playVoice(int n);
  void stopVoice();
  // The praise rotation by voiceNr: "fancy" when it divides by 3, else "excellent" by 5, else
  // "amaizing" by 7; voiceNr then grows by one.
  void playVoi();
  void speak(const std::string& voiceId);  // the shell's playsoundvoice

  // Locked tint.
  void lock(DisplayObject& control);
  void unlock(DisplayObject& control);
  static platform::ColorMatrix lockedTint();

  // Overlay button places for a page frame (task pages call this on entry).
  void placeOverlay(int frame);
  // Recipes 2 and 3: maskanim plays from the page frame's entry frame; recipe 1: nothing.
  void playMask(int frame);

 protected:
  virtual void startFrame();   // frame 1
  virtual void selectPage();   // frame 2
  virtual void finalPage();    // frame 7
  void downfun10(PointerEvent& e);
  void game_menu1(PointerEvent& e);

 private:
  void arrive(int frame);  // every frame: swaps the page content, then the frame's own action
  void swapContent(const std::string& label);
  std::vector<std::unique_ptr<Page>> pages_;
  Page* shown_ = nullptr;
  std::map<int, std::string> carryLooks_;
  // The moves of the select and final pages last the frame's visit (a new arrival stops what is
  // still to come of them); the voice prompt's last the module. Paths are the module's own.
  MovePlayer frameMoves_{[this](const std::string& p) { return path(p); }};
  MovePlayer moves_{[this](const std::string& p) { return path(p); }};
};

// Binds the behaviour of the module's own clip classes (prefix + "dragProxy", "taskButton1".."3",
// "star", and recipe 1's "voices", recipe 3's "praise"). The recipe's entry point calls it.
void bindSharedClasses(const RecipeTraits& traits);

// Voice clips: each time a clip of the class shows one of the frames, it speaks that frame's
// voice through the shell (never gated by mute). Page units use it for their own voice clips.
void bindVoiceFrames(const std::string& className, std::map<int, std::string> voiceByFrame);

// The random praise bubble: on its frame 1 it picks r in 1..5 and rests there; r = 1 speaks
// "fantastic" itself, frames 2..5 speak "thankyou", "fabulous", "excellent", "amaizing".
void bindRandomPraise(const std::string& className);

}  // namespace module
