/*
 * Runs the recipe as a set of screens, one for each frame of its main clip. The constructor hooks
 * arrive() to the frames, and goPage() only moves the clip to a label; arrive() then clears the
 * old screen, swaps the content and starts the new one. Frame 1 finds the shell and resets
 * progress, which the select page reads to open the task buttons. Sounds, ads and overlay buttons
 * go through the shell pointer, and are skipped when there is none.
 */
#include "module/recipe_module.h"

#include <algorithm>

#include "module/drag_proxy.h"
#include "module/page.h"
#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/idle_hint.h"
#include "platform/recipes.h"
#include "platform/stage.h"

namespace module {

using namespace moves;

namespace {
constexpr int kSelectFrame = 2, kFinalFrame = 7;
const char* const kContent = "page";
// Module layers that stay above every page's content.
const char* const kOverlayLayers[] = {"maskanim", "voices", "dragMc"};
}  // namespace

RecipeModule::RecipeModule(const platform::ClipClass* cls, RecipeTraits t) : Clip(cls), traits(std::move(t)) {
  for (int f = 1; f <= totalFrames(); ++f) onFrame(f, [this, f] { arrive(f); });
}

// Only a carry hides the system pointer. A module unloaded while something is carried (the exit
// dialog's home button while a page keeps an item on the proxy) must not leave it hidden.
RecipeModule::~RecipeModule() {
  platform::stage().setSystemPointerVisible(true);
  platform::idleHint().clearOffers();  // nothing of this module's code is kept past it
}

RecipeModule* RecipeModule::of(DisplayObject& element) {
  // Begins with the element itself, and ends in nullptr for one that is not inside a module, so
  // callers test the result.
  for (DisplayObject* p = &element; p; p = p->parent())
    if (auto* m = dynamic_cast<RecipeModule*>(p)) return m;
  return nullptr;
}

// ---- frames ----------------------------------------------------------------------------------

void RecipeModule::arrive(int frame) {
  std::string label = frameLabel();
  // The page left takes its surface handlers with it, however it was left.
  if (shown_) shown_->removeHandlers();
  // Drops the parts of the select or final page's moves still waiting, such as the delayed title,
  // before the next screen is set up.
  frameMoves_.stop();
  shown_ = nullptr;
  // Frames 3 to 6 are the task pages; on the others the empty label only removes the old content.
  swapContent(frame >= 3 && frame <= 6 ? label : "");
  if (frame == 1) {
    startFrame();
  } else if (frame == kSelectFrame) {
    selectPage();
  } else if (frame == kFinalFrame) {
    finalPage();
  } else if (Page* p = page(label)) {
    Clip* content = clip(kContent);
    shown_ = p;
    // Comes before enter() so that the steps set there carry the new visit's number, and the moves
    // left from the last visit are cancelled.
    p->beginVisit();
    // The entry every page shares, then the page's own.
    placeOverlay(frame);
    stop();
    playMask(frame);
    p->enter();
    // Then the content's own first frame, as for a child the timeline builds (unless the page
    // has already left again).
    if (content && clip(kContent) == content) content->runPendingFirstFrame();
  }
}

// Removes the previous page's content and, on a task page, puts the new page's content clip
// (class "page_" + label, or an empty clip) below the module's overlay layers.
void RecipeModule::swapContent(const std::string& label) {
  platform::idleHint().clearOffers();
  if (DisplayObject* old = child(kContent)) removeChild(old);
  if (label.empty()) return;
  std::string cls = "page_" + label;
  platform::ClipRef content = platform::classes().find(cls) ? platform::classes().instantiate(cls)
                                                              : platform::create<Clip>();
  // The name is what Page::content() and the next swap look it up by.
  content->name = kContent;
  // Starts at the top and falls to the lowest overlay layer present. With five children and the
  // layers at 2, 3 and 4, the content goes in at 2 and the layers move up; with no layer it goes
  // on top.
  std::size_t at = children().size();
  for (const char* n : kOverlayLayers)
    if (DisplayObject* o = child(n)) at = std::min(at, static_cast<std::size_t>(childIndex(o)));
  addChildAt(content, at);
}

void RecipeModule::startFrame() {
  // The shell is the third owner above the root: root -> loader -> holder -> shell.
  DisplayObject* owner = this;
  // Stops early with nullptr when there are fewer than three owners; the module then runs without
  // a shell.
  for (int k = 0; k < 3 && owner; ++k) owner = owner->parent();
  incarca = owner ? dynamic_cast<HostContract*>(owner) : nullptr;
  addnr = 0;
  if (incarca) incarca->showBanner(1);
  // The entry animation and the voice prompt lie over the pages; presses go through them.
  Clip* mask = clip("maskanim");
  if (mask) mask->pointerEnabled = false;
  if (Clip* v = clip("voices")) v->pointerEnabled = false;
  // A start frame of 0 means no entry mask here, and the clip is not stopped for one.
  if (traits.startMaskFrame) {
    stop();
    if (mask) mask->playFrom(traits.startMaskFrame);
  }
  selectNo1 = selectNo2 = 0;
  if (traits.resetsThirdTask) selectNo3 = 0;
  i = 0;
  d1val = 0;
  myArray.clear();
  if (DisplayObject* d = child("dragMc")) platform::stage().follow(d->shared_from_this());
  // Kept for the task buttons' locked look and for lock(), so it has to be ready before the select
  // page is reached.
  mColourMatrix = lockedTint();
  overMc.reset();
  // The jump comes after the task flags and the tint are set because the select page depends on
  // both. With playsIntoSelect the clip is left to reach that page by itself.
  if (!traits.playsIntoSelect) stopAt(traits.selectLabel);
  voiceNr = 0;
}

void RecipeModule::selectPage() {
  addnr += 1;
  // Counts arrivals since the start frame: the second and third bring an ad, the first and those
  // from the fourth on do not.
  if ((addnr == 2 || addnr == 3) && incarca) {
    incarca->setShowInter(true);
    incarca->goAds();
  }
  placeOverlay(kSelectFrame);
  stop();
  playMask(kSelectFrame);
  if (traits.selectCue == RecipeTraits::SelectCue::BeforeButtons) cue("iconsound");
  Clip* b1 = taskButton(1);
  Clip* b2 = taskButton(2);
  Clip* b3 = taskButton(3);
  for (Clip* b : {b2, b3}) {
    b->handCursor = true;
    offer(*b, false);
  }
  offer(*b1);
  if (traits.selectCue == RecipeTraits::SelectCue::AfterButtons) cue("iconsound");
  if (traits.buttonsFlyIn) {
    for (Clip* b : {b1, b2, b3}) frameMoves_.play(together({flyIn(b == b1 ? 4 : 6, 1), photoIn(1, Ease::Linear)}), *b);
  }
  // Button frames are 1 open, 2 locked and 3 done. The second and third begin locked, then the
  // flags open them in turn: with only the first task done the frames are 3, 1, 2, and with two
  // done 3, 3, 1. The second flag's block must follow the first's, as it turns button 2 from open
  // to done.
  b2->stopAt(2);
  b3->stopAt(2);
  if (selectNo1 == 1) {
    b1->stopAt(3);
    b2->stopAt(1);
    b2->pointerEnabled = true;
  }
  if (selectNo2 == 1) {
    b2->stopAt(3);
    b3->stopAt(1);
    b3->pointerEnabled = true;
  }
  if (traits.resetsThirdTask && selectNo3 == 1)
    for (Clip* b : {b1, b2, b3}) b->stopAt(3);
  onSurface(PointerKind::Down, "downfun10", [this](PointerEvent& e) { downfun10(e); });
}

void RecipeModule::downfun10(PointerEvent& e) {
  // The handler hears presses on the whole surface, so it sifts them by hand cursor and then by
  // name. A press that fits neither leaves it in place for the next one.
  if (!e.target || !e.target->handCursor) return;
  auto it = traits.taskPages.find(e.target->name);
  if (it == traits.taskPages.end()) return;
  cue("rollsound1");
  // Taken off before the page changes, so a further press cannot choose another task.
  offSurface(PointerKind::Down, "downfun10");
  goPage(it->second);
}

void RecipeModule::finalPage() {
  if (DisplayObject* menu = child("menubtn")) {
    menu->handCursor = true;
    menu->pointerChildren = false;
    menu->on(PointerKind::Up, "game_menu1", [this](PointerEvent& e) { game_menu1(e); });
  }
  // The recipe's store key marks it played to its end.
  if (const platform::RecipeEntry* r = platform::recipeNamed(traits.name); r && incarca) incarca->so_PPG().set(r->storeKey, 1);
  placeOverlay(kFinalFrame);
  if (traits.keepsCakeOnFinal) {
    if (DisplayObject* cake = path("bgMc.cakeMc")) cake->x = 438;
    if (DisplayObject* cont = path("bgMc.cont")) cont->x = 50;
    // The kept cake stands in front of the final page's background and star burst.
    DisplayObject* bg = child("bgMc");
    DisplayObject* star = child("starMc");
    if (bg && star) {
      // Holds the background while it has no parent, since removing it may drop the last other
      // reference.
      platform::DisplayRef keep = bg->shared_from_this();
      removeChild(bg);
      // The star's index is read after the removal, which may have shifted it. From background 0
      // and star 3, the star drops to 2 and the background goes in at 3, just in front.
      addChildAt(keep, childIndex(star) + 1);
    }
  }
  stop();
  playMask(kFinalFrame);
  if (!traits.finalCue.empty()) cue(traits.finalCue);
  if (Clip* star = clip("starMc")) star->playFrom(2);
  if (traits.finalTitleEntry == RecipeTraits::TitleEntry::FlyIn) {
    if (DisplayObject* t = child(traits.finalTitle)) frameMoves_.play(flyIn(2, 1), *t);
  } else if (traits.finalTitleEntry == RecipeTraits::TitleEntry::ZoomAfterDelay) {
    if (DisplayObject* t = child(traits.finalTitle)) {
      // Hidden through the 800 ms wait, then shown in the same step that starts its zoom. The
      // title is looked up afresh at that point, so no pointer is held across the wait.
      t->visible = false;
      frameMoves_.play(seq({delay(800), call([this] {
                              cue("panel2sound");
                              if (DisplayObject* title = child(traits.finalTitle)) title->visible = true;
                            }),
                            at(traits.finalTitle, together({zoomIn(0.5), photoIn(1.2)}))}));
    }
  }
}

void RecipeModule::game_menu1(PointerEvent&) {
  if (incarca) incarca->gameCompleted();
}

// ---- pages -----------------------------------------------------------------------------------

void RecipeModule::addPage(std::unique_ptr<Page> p) {
  // One page per label: a later page for a label replaces the earlier one.
  for (auto& old : pages_)
    if (old->label == p->label) {
      // The assignment below destroys the old page, so its handlers and the pointer to it must go
      // first. The new page is not entered until its frame is next reached.
      if (shown_ == old.get()) {
        old->removeHandlers();
        shown_ = nullptr;
      }
      old = std::move(p);
      return;
    }
  pages_.push_back(std::move(p));
}

Page* RecipeModule::page(const std::string& label) const {
  for (auto& p : pages_)
    if (p->label == label) return p.get();
  return nullptr;
}

void RecipeModule::goPage(const std::string& label) { stopAt(label); }

Clip* RecipeModule::taskButton(int k) const {
  std::string name = platform::numbered("cakeSelect", k);
  return clip(traits.taskButtonParent.empty() ? name : traits.taskButtonParent + "." + name);
}

// ---- drag proxy ------------------------------------------------------------------------------

Clip& RecipeModule::dragMc() const { return needClip("dragMc"); }

void RecipeModule::setCarryLooks(std::map<int, std::string> codeToClass) { carryLooks_ = std::move(codeToClass); }

std::string RecipeModule::carryLook(int code) const {
  // A code without a look gives an empty string.
  auto it = carryLooks_.find(code);
  return it == carryLooks_.end() ? std::string() : it->second;
}

void RecipeModule::carry(int code, bool pointerShown) {
  // The proxy's frame number is itself the carried code. Frame 1 is the rest frame set by
  // dropCarry(), so carried() gives 1 when nothing is held.
  dragMc().stopAt(code);
  platform::stage().setSystemPointerVisible(pointerShown);
}

void RecipeModule::dropCarry() {
  dragMc().stopAt(1);
  platform::stage().setSystemPointerVisible(true);
}

int RecipeModule::carried() const { return dragMc().currentFrame(); }

bool RecipeModule::carriedOver(const DisplayObject& target) const {
  // Only the proxy's "hitMc" part counts, not its whole picture.
  return dragMc().need("hitMc").overlaps(target);
}

// ---- cues and voices -------------------------------------------------------------------------

void RecipeModule::cue(const std::string& cueName) {
  // A cue the recipe does not map is silent, so shared code can name cues that only some recipes
  // have.
  auto it = traits.cues.find(cueName);
  if (it != traits.cues.end()) effect(it->second);
}

void RecipeModule::effect(const std::string& soundId) {
  if (incarca && !incarca->nosound()) incarca->playsound(soundId);
}

void RecipeModule::speak(const std::string& voiceId) {
  if (incarca) incarca->playsoundvoice(voiceId);
}

void RecipeModule::playVoice(int n) {
  Clip& v = needClip("voices");
  cue("iconsound");
  v.stopAt(n);
  // start() makes the zoom count as nothing, so the prompt closes 2000 ms after it began, not
  // 2700. It plays on moves_, which arrive() does not stop, unlike frameMoves_.
  moves_.play(seq({start(zoomIn(0.7)), delay(2000), call([this] { stopVoice(); })}), v);
}

void RecipeModule::stopVoice() {
  cue("iconsound");
  moves_.play(zoomOut(0.7), needClip("voices"));
}

void RecipeModule::playVoi() {
  const int n = voiceNr;
  // The first match wins, and 0 divides by 3, so the first call speaks. Counts 0 to 7 give fancy,
  // silence, silence, fancy, silence, excellent, fancy, amaizing; 15 is again fancy.
  if (n % 3 == 0)
    speak("fancy");
  else if (n % 5 == 0)
    speak("excellent");
  else if (n % 7 == 0)
    speak("amaizing");
  voiceNr += 1;
}

// ---- hover grow, surface handlers, delayed steps ---------------------------------------------

void RecipeModule::offer(DisplayObject& element, bool enabled) {
  platform::idleHint().offered(element);  // what an idle child is shown (once it can be pressed)
  element.handCursor = true;
  element.pointerChildren = false;
  // The hover handler is attached even when this is false, so a locked button later needs only its
  // pointerEnabled set.
  element.pointerEnabled = enabled;
  element.on(PointerKind::Over, "itemOverFun", [this](PointerEvent& e) { itemOverFun(e); });
}

void RecipeModule::hintNext(std::function<DisplayObject*()> next) { platform::idleHint().choose(std::move(next)); }

void RecipeModule::itemOverFun(PointerEvent& e) {
  cue("rollsound");
  if (!e.currentTarget) return;
  // Held weakly because the element may be removed while the pointer is still over it.
  overMc = e.currentTarget->weak();
  // The step is added to the current scale and outFun() subtracts the same amount, so an element
  // keeps whatever scale it had before.
  e.currentTarget->scaleX += traits.hoverStep;
  e.currentTarget->scaleY += traits.hoverStep;
  onSurface(PointerKind::Out, "outFun", [this](PointerEvent& ev) { outFun(ev); });
}

void RecipeModule::outFun(PointerEvent&) {
  if (auto o = overMc.lock()) {
    o->scaleX -= traits.hoverStep;
    o->scaleY -= traits.hoverStep;
    // Cleared so that a further out event cannot shrink the element twice.
    overMc.reset();
  }
  offSurface(PointerKind::Out, "outFun");
}

void RecipeModule::onSurface(PointerKind kind, const std::string& key, platform::PointerHandler fn) {
  platform::stage().root().on(kind, key, std::move(fn));
}

void RecipeModule::offSurface(PointerKind kind, const std::string& key) { platform::stage().root().off(kind, key); }

void RecipeModule::after(double ms, const std::string& pageLabel, std::function<void()> fn) {
  platform::clock().setTimeout(ms, [this, pageLabel, fn = std::move(fn)] {
    // Bound to the page's label, not to one visit as Page::after() is.
    if (onPage(pageLabel)) fn();
  });
}

// ---- locked tint, overlay, entry animation ---------------------------------------------------

platform::ColorMatrix RecipeModule::lockedTint() {
  using platform::ColorMatrix;
  // The order is part of the look: colour matrices give another result when composed in another
  // order.
  return ColorMatrix::brightness(0)
      .then(ColorMatrix::contrast(-60))
      .then(ColorMatrix::saturation(-80))
      .then(ColorMatrix::hue(-60));
}

void RecipeModule::lock(DisplayObject& control) {
  // Replaces the control's whole filter list, and unlock() empties it, so a filter of its own does
  // not survive the pair.
  control.filters = {mColourMatrix};
  control.pointerEnabled = false;
}

void RecipeModule::unlock(DisplayObject& control) {
  control.filters.clear();
  control.pointerEnabled = true;
}

void RecipeModule::placeOverlay(int frame) {
  auto it = traits.overlayPlaces.find(frame);
  // A frame without an entry leaves the overlay buttons where they were.
  if (it == traits.overlayPlaces.end() || !incarca) return;
  auto& p = it->second;
  // The four places are menu x, menu y, mute x and mute y.
  incarca->setbtns(true, p[0], p[1], p[2], p[3]);
}

void RecipeModule::playMask(int frame) {
  auto it = traits.maskFrames.find(frame);
  if (it == traits.maskFrames.end()) return;
  if (Clip* mask = clip("maskanim")) mask->playFrom(it->second);
}

// ---- the module's own clip classes -----------------------------------------------------------

void bindSharedClasses(const RecipeTraits& traits) {
  auto& reg = platform::classes();
  const std::string& p = traits.classPrefix;
  // Copied to a local because the factory below runs later, when the traits reference may be gone.
  bool cuts = traits.proxyRestCutsEffect;
  reg.bind(p + "dragProxy", [cuts](const platform::ClipClass* c) -> Clip* {
    auto* d = new DragProxy(c);
    d->cutsEffectOnRest = cuts;
    return d;
  });
  // A task button's locked look wears the locked tint; its open and done looks do not.
  for (int k = 1; k <= 3; ++k) {
    std::string cls = p + "taskButton" + std::to_string(k);
    for (int f = 1; f <= 3; ++f)
      reg.onFrame(cls, f, [f](Clip& b) {
        RecipeModule* m = RecipeModule::of(b);
        // Emptied first, so coming back to frame 2 does not stack a second tint.
        b.filters.clear();
        // A button outside a module gets the same tint, computed on the spot.
        if (f == 2) b.filters.push_back(m ? m->mColourMatrix : RecipeModule::lockedTint());
      });
  }
  // finalPage() plays the star from frame 2, so this sounds just after it starts. The sound id
  // goes straight to effect(), past the recipe's cue table.
  reg.onFrame(p + "star", 3, [](Clip& star) {
    if (RecipeModule* m = RecipeModule::of(star)) m->effect("levelup");
  });
  if (!traits.promptVoices.empty()) bindVoiceFrames(p + "voices", traits.promptVoices);
  if (!traits.praiseClass.empty()) bindRandomPraise(p + traits.praiseClass);
}

void bindVoiceFrames(const std::string& className, std::map<int, std::string> voiceByFrame) {
  // Each closure keeps its own copy of the voice, since the map ends with this call.
  for (auto& [frame, voice] : voiceByFrame)
    platform::classes().onFrame(className, frame, [voice = voice](Clip& c) {
      if (RecipeModule* m = RecipeModule::of(c)) m->speak(voice);
    });
}

void bindRandomPraise(const std::string& className) {
  platform::classes().onFrame(className, 1, [](Clip& c) {
    // Cuts the random number to 1 to 5: 0.5 gives 2.5, cut to 2, so frame 3.
    int r = 1 + static_cast<int>(platform::clock().random() * 5);
    c.stopAt(r);
    // The clip is already on frame 1 here, so that voice is spoken directly; frames 2 to 5 speak
    // through the actions bound below.
    if (r == 1)
      if (RecipeModule* m = RecipeModule::of(c)) m->speak("fantastic");
  });
  bindVoiceFrames(className, {{2, "thankyou"}, {3, "fabulous"}, {4, "excellent"}, {5, "amaizing"}});
}

}  // namespace module
