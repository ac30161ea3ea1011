// The shell's start-up, its screen flow over the main timeline, and the hosting of one recipe
// module at a time behind the curtain.
#include "shell/app_shell.h"

#include <stdexcept>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/launch_request.h"
#include "platform/recipes.h"
#include "platform/settings.h"
#include "platform/symbols.h"
#include "platform/stage.h"
#include "platform/transitions.h"

namespace shell {

using platform::Clip;
using platform::Ease;
using platform::PointerEvent;
using platform::PointerKind;

const char* const AppShell::kLibrary = "assets/shell.json";
const char* const AppShell::kSounds = "assets/sounds";

namespace {
// Frames of the intro with the cue each one plays.
const std::pair<int, const char*> kIntroCues[] = {{31, "intro"}, {40, "in"},    {74, "a"},     {78, "b"},
                                                   {83, "c"},     {92, "boing"}, {117, "boing"}, {140, "boing"},
                                                   {175, "a"},    {181, "b"},    {186, "c"}};
constexpr int kEndOfIntro = 247;
constexpr double kCurtainX = 512, kCurtainClosedY = 300, kCurtainOpenY = -370;

bool namesRecipe(const std::string& s) { return platform::recipeNamed(s) != nullptr; }
}  // namespace

void LoadQueue::empty() {
  if (loader) loader->unload();
  loader.reset();
}

void checkShellLibrary() {
  auto& reg = platform::classes();
  const auto& shell = reg.need("AppShell");
  shell.requireFrames(249);
  shell.requireLabels({"startGame", "intro", "menu", "loadRecipe"});
  shell.requireNames({"splash", "mv_terms", "btn_plus", "pls", "col", "newmenu", "mute_mc", "mv_exit", "black",
                      "banda"});
  if (shell.frameOf("startGame") != 3 || shell.frameOf("intro") != 5 || shell.frameOf("menu") != 248 ||
      shell.frameOf("loadRecipe") != 249)
    throw platform::LoadError(shell.describe() + ": sections must start at 3, 5, 248 and 249");
  // Each recipe's home button, its done mark and its press animation's action frame.
  for (const platform::RecipeEntry& r : platform::recipes()) {
    shell.requireNames({r.homeButton});
    reg.need(r.buttonClass).requireNames({"doneMark"});
    auto& press = reg.need(r.pressClass);
    press.requireLabels({"anim"});
    press.requireFrames(r.pressAction);
  }
  reg.need("ShellSplash").requireFrames(92);
  reg.need("ShellCurtain").requireFrames(94);
  reg.need("ShellMuteButton").requireFrames(2);
  reg.need("ShellStartScreen").requireNames({"btnStart"});
  reg.need("ShellPlayAgainScreen").requireNames({"btnAgain"});
  auto& exitDlg = reg.need("ShellExitDialog");
  exitDlg.requireFrames(3);
  exitDlg.requireNames({"btn1", "btn2", "btn3", "btn4"});
  auto& terms = reg.need("ShellTermsDialog");
  terms.requireFrames(6);
  terms.requireNames({"btnAgree", "btn_openterms", "btnAgree1", "btnAgree2", "btnAgree3", "btnAgree4", "btnNext1",
                      "btnNext2", "btnNext3", "btnPrev1", "btnPrev2", "btnPrev3"});
  auto& more = reg.need("ShellMorePanel");
  more.requireLabels({"plus", "gate"});
  more.requireNames({"btn_back", "l1", "l2", "l3", "l4", "l5", "question", "gateClose", "key1", "key2", "key3", "key4",
                     "key5", "key6", "key7", "key8", "key9"});
}

std::shared_ptr<AppShell> AppShell::launch(std::unique_ptr<platform::AdService> ads) {
  platform::OwnerScope app(platform::kAppOwner);
  auto& reg = platform::classes();
  // The sounds are decoded on a decoding thread while the art is decoded (a failed load waits
  // for it as the job goes).
  platform::PreparedFolder sounds;
  {
    platform::BackgroundJob readSounds(
        [&sounds, read = platform::audio().folderReader(platform::gamePath(kSounds))] { sounds = read(); });
    reg.load(platform::gamePath(kLibrary));
    checkShellLibrary();
  }
  platform::audio().addPrepared(std::move(sounds), platform::kAppOwner);
  auto held = std::make_shared<std::unique_ptr<platform::AdService>>(std::move(ads));
  reg.bind("AppShell", [held](const platform::ClipClass* c) -> Clip* { return new AppShell(c, std::move(*held)); });
  auto shell = std::static_pointer_cast<AppShell>(reg.instantiate("AppShell"));
  shell->name = "shell";
  platform::stage().root().addChild(shell);
  shell->runPendingFirstFrame();
  return shell;
}

AppShell::AppShell(const platform::ClipClass* cls, std::unique_ptr<platform::AdService> ads)
    : Clip(cls), ads_(std::move(ads)) {
  if (!platform::engineOptions().headless) gateNumbers_.seed(std::random_device{}());
  bindActions();
}

AppShell::~AppShell() = default;

void AppShell::assignScreen(const std::string& value) {
  screen = value;
  platform::eventLog().write("screen", value);
}

Clip* AppShell::el(const std::string& childName) const {
  auto* d = child(childName);
  return d ? d->asClip() : nullptr;
}

Clip* AppShell::moduleRoot() const {
  if (!queue.loader || queue.loader->state() != platform::ModuleLoad::State::Loaded) return nullptr;
  return queue.loader->root();
}

void AppShell::bindActions() {
  onFrame(1, [this] { startUp(); });
  onFrame(2, [this] {
    loadPage(link);
    stop();
  });
  onFrame(4, [this] {
    playFrom("intro");
    firstTimePlay = false;
  });
  for (auto& [frame, cue] : kIntroCues) {
    std::string id = cue;
    onFrame(frame, [this, id] { playsound(id); });
  }
  onFrame(kEndOfIntro, [this] { endOfIntro(); });
  onFrame("menu", [this] { homeMenu(); });
  onFrame("loadRecipe", [this] { moduleLoad(); });

  auto& reg = platform::classes();
  // The splash's last frame hands over to the intro.
  reg.onFrame("ShellSplash", 92, [this](Clip&) { playFrom("startGame"); });
  // The recipe buttons' press animations start the recipe on their action frame.
  for (const platform::RecipeEntry& r : platform::recipes())
    reg.onFrame(r.pressClass, r.pressAction, [this](Clip&) {
      if (namesRecipe(screen)) goGame();
    });
  bindCurtainActions();
  bindSoundActions();
  bindOverlayActions();
  bindConsentActions();
  bindMoreGamesActions();
}

void AppShell::bindCurtainActions() {
  auto& reg = platform::classes();
  reg.onFrame("ShellCurtain", 2, [this](Clip& col) {
    ++curtainRuns_;
    // The curtain wears the cupcake of the recipe it closes over or opens on (the first
    // recipe's on the home menu).
    if (auto* cupcake = col.child("cupcakeMc"); cupcake && cupcake->asClip()) {
      const auto& recipes = platform::recipes();
      int frame = 1;
      for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].module == screen) frame = static_cast<int>(i) + 1;
      cupcake->asClip()->stopAt(frame);
    }
    playsound("s_bounce");
    if (!fromIntro) showBanner(0);
  });
  // The banner comes back after the curtain has opened. The step does nothing if the curtain has
  // started moving again since (that run brings the banner back itself) or if rc() has removed
  // it (the home menu after a recipe has no banner).
  reg.onFrame("ShellCurtain", 94, [this](Clip& col) {
    std::weak_ptr<platform::DisplayObject> started = col.weak();
    int run = curtainRuns_;
    platform::clock().setTimeout(1200, [this, started, run] {
      auto c = started.lock();
      if (!fromIntro && c && c->parent() == this && run == curtainRuns_) showBanner(1);
    });
  });
}

// ---- start-up --------------------------------------------------------------------------------

void AppShell::startUp() {
  const auto& s = platform::settings();
  gameId = s.gameId;
  link = s.launchUrl();
  frm = platform::clock().frameRate();
  // The renderer stretches the design area over the whole screen on both axes.
  assignScreen("home");
  nosound_ = false;
  firstTimePlay = true;
  fromIntro = true;

  so_PPG_.open("pennyplay");
  for (const platform::RecipeEntry& r : platform::recipes())
    if (so_PPG_.getOr(r.storeKey, 0) == 0) so_PPG_.set(r.storeKey, 0);

  // Lifecycle handlers hold the shell weakly: they do nothing once it is gone.
  std::weak_ptr<platform::DisplayObject> self = weak();
  auto& life = platform::lifecycle();
  life.onDeactivate([self] {
    if (auto s = self.lock()) static_cast<AppShell*>(s.get())->handleDeactivate();
  });
  life.onActivate([self] {
    if (auto s = self.lock()) static_cast<AppShell*>(s.get())->handleActivate();
  });
  life.onQuit([self] {
    if (auto s = self.lock()) static_cast<AppShell*>(s.get())->so_PPG_.flush();
  });

  auto& a = platform::audio();
  sndChannel = a.emptyChannel();
  effectChannel_ = a.emptyChannel();
  voiceChannel = a.emptyChannel();
  container = platform::create<Clip>();
  container->name = "container";

  life.onKey([self](platform::KeyEvent& e) {
    if (auto s = self.lock()) static_cast<AppShell*>(s.get())->checkKeypress(e);
  });
  // Rendering quality is the renderer's (medium: smooth scaling, no multisampling).
  initAds();
  if (startButtonWanted()) showStartButton();
}

std::string AppShell::pageLabel() const {
  if (!gameLoader) return "";
  auto* loader = gameLoader->child("game");
  if (!loader || loader->children().empty()) return "";
  Clip* root = loader->children().front()->asClip();
  return root ? root->currentLabel() : "";
}

void AppShell::loadPage(const std::string& url) { platform::sendLaunchRequest(url); }

// ---- intro and home --------------------------------------------------------------------------

void AppShell::curtainTo(double y, double seconds, Ease ease, std::function<void()> done) {
  Clip* col = el("col");
  if (!col) return;
  platform::tweenTo(*col, "x", kCurtainX, seconds, ease);
  platform::tweenTo(*col, "y", y, seconds, ease, std::move(done));
}

void AppShell::endOfIntro() {
  stop();
  curtainTo(kCurtainClosedY, 2, Ease::CircOut, [this] { gooo(); });
  if (Clip* col = el("col")) col->stopAt(2);
}

void AppShell::gooo() { playFrom("menu"); }

void AppShell::homeMenu() {
  stop();
  addChild(container);
  assignScreen("home");
  playSceneSound();
  if (Clip* b = blackBackdrop()) b->visible = false;
  if (fromIntro) {
    fromIntro = false;
    if (Clip* col = el("col")) {
      col->x = kCurtainX;
      col->y = kCurtainClosedY;
      col->playFrom(2);
      curtainTo(kCurtainOpenY, 2, Ease::CircInOut, {});
    }
  }
  // Each recipe's button starts it; a recipe played to its end wears its rosette, from the store
  // as it is now.
  for (const platform::RecipeEntry& r : platform::recipes()) {
    auto* button = child(r.homeButton);
    if (!button) continue;
    button->handCursor = true;
    button->on(PointerKind::Up, "_" + r.homeButton, [this, &r](PointerEvent&) { pressRecipe(r); });
    if (auto* mark = button->child("doneMark")) mark->visible = so_PPG_.getOr(r.storeKey, 0) == 1;
  }
  if (auto* d = child("btn_plus")) {
    d->handCursor = true;
    d->on(PointerKind::Up, "btn_plus_", [this](PointerEvent& e) { btn_plus_(&e); });
  }
  if (Clip* m = el("mute_mc")) m->stopAt(nosound_ ? 2 : 1);
  showInter = false;
  showBanner(0);
}

// A recipe's home button: its press animation plays, and its action frame starts the recipe.
void AppShell::pressRecipe(const platform::RecipeEntry& r) {
  playsound("snd_btn");
  if (Clip* inner = clip(r.homeButton + "." + r.homeButton)) inner->playFrom("anim");
  assignScreen(r.module);
}

void AppShell::goGame() {
  Clip* col = el("col");
  if (!col) return;
  bringToFront(col);
  col->playFrom(2);
  curtainTo(kCurtainClosedY, 2, Ease::CircOut, [this] { goGame2(); });
}

void AppShell::goGame2() { stopAt("loadRecipe"); }

// ---- hosting ---------------------------------------------------------------------------------

void AppShell::moduleLoad() {
  stop();
  setbtns();
  if (Clip* m = el("mute_mc")) m->stopAt(nosound_ ? 2 : 1);
  container->removeFromParent();
  queue.empty();
  queue.name = "mainQueue";
  auto it = moduleOverride.find(screen);
  std::string name = it != moduleOverride.end() ? it->second : screen;
  platform::LoadCallbacks cb;
  cb.progress = [this](double f) { progressHandler(f); };
  cb.complete = [this] { completeHandler(); };
  cb.error = [this](const std::string&) { loadFailed(); };
  queue.loader = platform::loadModule(platform::moduleFile(name), *this, std::move(cb));
  // The module starts under the closed curtain.
  if (Clip* col = el("col")) bringToFront(col);
}

void AppShell::progressHandler(double) {}

// A recipe that cannot be loaded leads back to the home menu, with the curtain opening on it, so
// the player is never left behind the closed curtain; the recipe's button can be tried again.
// The loader has logged why.
void AppShell::loadFailed() {
  platform::OwnerScope app(platform::kAppOwner);
  gameLoader = nullptr;
  queue.empty();
  mic();
  rc();
  stopAt("menu");
  if (Clip* col = el("col")) {
    col->x = kCurtainX;
    col->y = kCurtainClosedY;
    bringToFront(col);
    curtainTo(kCurtainOpenY, 2, Ease::CircInOut, {});
  }
}

void AppShell::completeHandler() {
  if (!queue.loader) return;
  gameLoader = &queue.loader->holder();
  bringToFront(gameLoader);
  for (const char* n : {"newmenu", "mute_mc", "banda"})
    if (auto* d = child(n)) bringToFront(d);
  addChild(container);
  if (Clip* col = el("col")) bringToFront(col);
  curtainTo(kCurtainOpenY, 2, Ease::CircInOut, {});
  playSceneSound();
}

void AppShell::setbtns(bool show, double menuX, double menuY, double muteX, double muteY) {
  platform::OwnerScope app(platform::kAppOwner);
  Clip* menu = el("newmenu");
  Clip* mute = el("mute_mc");
  if (!menu || !mute) return;
  menu->visible = show;
  mute->visible = show;
  if (!show) return;
  menu->x = menuX;
  menu->y = menuY;
  mute->x = muteX;
  mute->y = muteY;
}

void AppShell::rc() {
  removeAllChildren();
  gameLoader = nullptr;
}

void AppShell::gameCompleted() {
  // The unload runs as the caller: called from the module's own code, the loader keeps the
  // module's elements and library alive until that code has returned.
  platform::OwnerId caller = platform::currentOwner();
  platform::OwnerScope app(platform::kAppOwner);
  rc();
  {
    platform::OwnerScope asCaller(caller);
    queue.empty();
  }
  assignScreen("home");
  playFrom("menu");
}

void AppShell::goHomeGame(PointerEvent*) {
  // Before the loading frame there is no module to leave: a recipe button may already have set
  // `screen`, but the shell still stands on the home frame, which going there again would not
  // lay out anew after rc(). The dialog only closes, and a launch under way goes on.
  if (screen == "home" || currentFrame() != frameOf("loadRecipe")) {
    closeExit();
    stopAt("menu");
    return;
  }
  gameLoader = nullptr;
  queue.empty();
  mic();
  rc();
  stopAt("menu");
}

}  // namespace shell
