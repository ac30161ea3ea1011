#pragma once
// The app shell: the main clip whose timeline is the app's screen flow (start section with the
// splash and the consent dialog, the intro, the home menu and the loading frame), and the
// app-wide services: sound, the overlay buttons and the exit dialog, the consent dialog and the
// more-games panel, adverts, the local store, and the hosting of one recipe module at a time.
//
// Modules reach the shell only through module::HostContract; every contract call runs under the
// app's owner, so what it registers (tweens, timers, sound-end callbacks) outlives the module.
#include <array>
#include <map>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "module/host_contract.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/clip_library.h"
#include "platform/display.h"
#include "platform/lifecycle.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/recipes.h"

namespace shell {

// The load queue of the current module ("mainQueue"): one loader, whose clip is named "game".
struct LoadQueue {
  std::string name;
  platform::LoadHandle loader;
  void empty();  // disposes the loader and unloads the module
};

class AppShell : public platform::Clip, public module::HostContract {
 public:
  // Loads the shell's clip library, binds the shell's classes, puts the shell on the stage and
  // runs its frame 1. `ads` is the advertising service (nullptr: none at all).
  static std::shared_ptr<AppShell> launch(std::unique_ptr<platform::AdService> ads);
  // The shell's clip library file and the shell's sound folder under the game root.
  static const char* const kLibrary;
  static const char* const kSounds;

  AppShell(const platform::ClipClass* cls, std::unique_ptr<platform::AdService> ads);
  ~AppShell() override;

  // ---- state --------------------------------------------------------------------------------
  std::string gameId, link;
  int frm = 0;
  std::string screen = "home";
  bool nosound_ = false;
  bool firstTimePlay = true, fromIntro = true;
  platform::LocalStore so_PPG_;
  platform::ChannelRef sndChannel, effectChannel_, voiceChannel;
  platform::ClipRef container;
  std::string appId, bannerCode, interCode;
  bool bannerLoaded = false, bannerRunning = false, bannerMenu = false;
  bool showInter = false;
  LoadQueue queue;
  platform::Clip* gameLoader = nullptr;

  // Sets `screen` and writes the event-log line "screen VALUE".
  void assignScreen(const std::string& value);
  // Screen -> module to load for it instead of the screen's own: the C++ tests stand a test
  // module in for a recipe this way. Empty in the game and in scripted runs.
  std::map<std::string, std::string> moduleOverride;
  // The root clip of the loaded module, or nullptr.
  platform::Clip* moduleRoot() const;
  // The current label of the module's root clip as it shows in the shell's view ("" while none
  // shows): the page the player is on.
  std::string pageLabel() const;

  // ---- start-up, screen flow and hosting (app_shell.cpp) -------------------------------------
  void loadPage(const std::string& url);
  void pressRecipe(const platform::RecipeEntry& recipe);
  void goGame();
  void goGame2();
  void gooo();
  void completeHandler();
  void progressHandler(double fraction);
  void loadFailed();  // the load queue's error callback
  void setbtns(bool show = true, double menuX = 359, double menuY = 495, double muteX = 436,
               double muteY = 495) override;
  void gameCompleted() override;
  void goHomeGame(platform::PointerEvent* e = nullptr);
  void rc();

  // ---- sound service (sound_service.cpp) ----------------------------------------------------
  void playsound(const std::string& id) override { playsound(id, 0, 0); }
  void playsound(const std::string& id, double, double);
  void playsoundScene(const std::string& id, int loops, bool fade);
  void playsoundvoice(const std::string& id) override;
  void audioComplete();
  void playSceneSound();
  void mutef(platform::PointerEvent* e = nullptr);
  void handleDeactivate();
  void handleActivate();
  bool nosound() const override { return nosound_; }
  platform::SoundChannel& effectChannel() override { return *effectChannel_; }
  // The music id of a screen, or "" for a screen without music.
  static std::string musicFor(const std::string& screenValue);
  static constexpr double kSceneFadeSeconds = 1.5, kDuckSeconds = 0.5, kDuckedVolume = 0.2;
  // True while a voice started by playsoundvoice still plays.
  bool voiceSpeaking();

  // ---- overlay buttons and exit dialog (exit_dialog.cpp) ------------------------------------
  void openExit(platform::PointerEvent* e = nullptr);
  void checkKeypress(platform::KeyEvent& e);
  void loadMenu();
  void closeExit();
  void mic();
  void exitGame(platform::PointerEvent* e = nullptr);
  void addEventsMenu();
  void goCancel(platform::PointerEvent* e = nullptr);
  // The live exit dialog and its backdrop (in `container` while open, else the laid-out ones).
  platform::Clip* exitDialog();
  platform::Clip* blackBackdrop();
  bool exitDialogOpen();  // opening, open or closing

  // ---- where sound needs a tap and where the app cannot quit (start_and_end.cpp) -------------
  // Where sound starts only after the player's press (platform::audioUnlocked() false) and the
  // consent will not ask for one (a later run), the shell waits on frame 1 behind a large play
  // button "mv_start" (its button "btnStart"); its tap starts the splash, so music and voices
  // are heard from the first cue.
  bool startButtonWanted();
  void showStartButton();
  void startTapped(platform::PointerEvent* e = nullptr);
  // Where the app cannot quit (platform::deviceTraits().canQuit false), the exit dialog's quit
  // ends the game in place: store saved, every sound stopped, the module unloaded, and a plain
  // screen "mv_again" whose button "btnAgain" starts the game again (platform::restartApp).
  void endInPlace();
  bool ended() const { return ended_; }
  // While sound still waits for a press, the consent dialog keeps the app halted after a return
  // from the background too, so no cue plays unheard behind it.
  bool holdsForSound();

  // ---- consent (consent.cpp) and more-games panel (more_games.cpp) ---------------------------
  void btnAgree_(platform::PointerEvent* e = nullptr);
  void btnAgree_1(platform::PointerEvent* e = nullptr);
  void btnAgree_2(platform::PointerEvent* e = nullptr);
  void btnAgree_3(platform::PointerEvent* e = nullptr);
  void btnAgree_4(platform::PointerEvent* e = nullptr);
  void btn_openterms_(platform::PointerEvent* e = nullptr);
  void _btnNext1(platform::PointerEvent* e = nullptr);
  void _btnNext2(platform::PointerEvent* e = nullptr);
  void _btnNext3(platform::PointerEvent* e = nullptr);
  void _btnPrev1(platform::PointerEvent* e = nullptr);
  void _btnPrev2(platform::PointerEvent* e = nullptr);
  void _btnPrev3(platform::PointerEvent* e = nullptr);
  void btn_plus_(platform::PointerEvent* e = nullptr);
  void btn_back___(platform::PointerEvent* e = nullptr);
  void l1_(platform::PointerEvent* e = nullptr);
  void l2_(platform::PointerEvent* e = nullptr);
  void l3_(platform::PointerEvent* e = nullptr);
  void l4_(platform::PointerEvent* e = nullptr);
  void l5_(platform::PointerEvent* e = nullptr);
  // The parental gate (setting parentalGate): a store link waits on the panel's frame "gate"
  // for three numeral keys tapped in the order the question names them in words.
  int gateLink = 0;                    // the link waiting on the gate, 0: the gate is not asking
  std::array<int, 3> gateAnswer{};     // the numbers asked for, in order
  int gateTapped = 0;                  // how many of them are tapped so far
  void gateKey(int k);
  void closeGate();

  // ---- adverts (advertising.cpp) ------------------------------------------------------------
  void initAds();
  void showBanner(int which) override;
  void banHide();
  void banShow();
  void goAds() override;
  void adsWait();
  void goAdsTime();
  void gotoGame();
  void showAd();
  void loadedHandler();
  void errorHandler(const std::string& reason);
  void closedHandler();
  void setShowInter(bool value) override;
  platform::AdService* adService() const { return ads_.get(); }
  platform::BannerView* bannerView() const { return banner_.get(); }
  platform::InterstitialAd* interstitial() const { return inter_.get(); }

  platform::LocalStore& so_PPG() override { return so_PPG_; }

 private:
  // Frame actions of the shell's timeline and of the shell's child classes.
  void bindActions();
  void bindSoundActions();
  void bindOverlayActions();
  void bindConsentActions();
  void bindMoreGamesActions();
  void bindCurtainActions();
  void startUp();      // frame 1
  void endOfIntro();   // frame 247
  void homeMenu();     // frame 248
  void moduleLoad();   // frame 249
  void accept();  // any of the consent dialog's accept buttons
  void termsPage(const char* button, const char* key, int frame);
  void openStoreLink(int n);
  void askGrownUp(int n);
  platform::Clip* el(const std::string& name) const;  // the shell's child clip of that name
  void raiseBand(platform::DisplayObject* band);
  void curtainTo(double y, double seconds, platform::Ease ease, std::function<void()> done);

  std::unique_ptr<platform::AdService> ads_;
  std::shared_ptr<platform::BannerView> banner_;
  std::shared_ptr<platform::InterstitialAd> inter_;
  platform::ClipRef exitRef_, blackRef_;
  int sceneChanges_ = 0;              // counts playSceneSound calls; the latest one's step starts music
  bool sceneChangePending_ = false;  // between playSceneSound and the start of the new track
  std::vector<platform::ChannelRef> voices_;  // voices that may still play
  std::mt19937 gateNumbers_;  // the gate's questions: fixed in headless runs, random in a window
  int curtainRuns_ = 0;                          // how often the curtain has started on its frame 2
  bool ended_ = false;                           // the game ended in place (endInPlace)
  bool silentEffects_ = false;  // effects play nothing (the press the exit dialog ends)
};

// Throws std::runtime_error unless the shell's library has every frame, label and name the
// shell's code uses.
void checkShellLibrary();

}  // namespace shell
