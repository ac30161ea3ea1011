// The shell on a device that answers as a browser does: sound waits for the player's first press
// (the consent's tap on a first run, a large start button on later runs), the app cannot quit
// (the exit dialog's quit ends on the "play again" screen), and the background saves the store.
#include "platform/device.h"
#include "platform/web_page.h"
#include "shell_fixture.h"

namespace {

using platform::clock;
using platform::DeviceKey;
using platform::lifecycle;

constexpr double kFrame = 1000.0 / platform::Clock::kDesignFrameRate;

// The shell's own effects heard from `from` on, with their times relative to it.
struct Heard {
  std::string id;
  double at;
};

class BrowserShell : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    platform::deviceTraits() = {false, true};
    platform::setRestartHandler([this] { ++restarts; });
  }
  void TearDown() override {
    platform::deviceTraits() = {};
    platform::setRestartHandler({});
    ShellTest::TearDown();
  }
  // A fresh engine and store folder as they are, for a second start in one test.
  void relaunch(platform::DeviceTraits traits) {
    if (shell) shell->queue.empty();
    shell.reset();
    platform::settleModuleLoads();
    platform::resetEngine();
    platform::deviceTraits() = traits;
    log.clear();
    launch();
  }
  std::vector<Heard> soundsFrom(double from, double until) const {
    std::vector<Heard> out;
    for (auto& l : log)
      if (l.ms >= from && l.ms <= until && l.text.rfind("sound ", 0) == 0) out.push_back({l.text.substr(6), l.ms - from});
    return out;
  }
  int restarts = 0;
};

TEST_F(BrowserShell, ALaterRunWaitsSilentlyBehindTheStartButtonAndThenHearsTheIntroAsTheDesktopDoes) {
  // The desktop's start: the intro's cues from the launch to the home frame.
  storeBefore({{"agree_privacy", 1}});
  relaunch({});
  EXPECT_EQ(shell->child("mv_start"), nullptr) << "the desktop plays sound at once";
  kit.waitUntil([&] { return shell->currentFrame() == 248; }, 30000, "the home frame");
  std::vector<Heard> desktop = soundsFrom(0, now());
  ASSERT_GE(desktop.size(), 11u);

  relaunch({false, true});
  ASSERT_NE(shell->child("mv_start"), nullptr);
  kit.wait(10000);
  EXPECT_EQ(shell->currentFrame(), 1) << "the splash waits for the tap";
  EXPECT_EQ(clock().frameRate(), platform::Clock::kDesignFrameRate) << "the button itself pulses";
  EXPECT_EQ(count("sound"), 0);
  EXPECT_EQ(count("http POST"), 0) << "the launch request goes with the splash";
  EXPECT_TRUE(platform::audio().records().empty()) << "nothing played into the locked audio";
  // A return from the background does not start the splash either.
  lifecycle().deactivate();
  lifecycle().activate();
  kit.wait(2000);
  EXPECT_EQ(shell->currentFrame(), 1);
  EXPECT_TRUE(kit.hittable("btnStart"));
  double tap = now();
  kit.tap("btnStart");
  EXPECT_TRUE(platform::audioUnlocked());
  EXPECT_EQ(shell->child("mv_start"), nullptr);
  kit.waitUntil([&] { return shell->currentFrame() == 248; }, 30000, "the home frame");
  std::vector<Heard> browser = soundsFrom(tap, now());
  EXPECT_EQ(count("http POST"), 1);
  // Every cue once, in the desktop's order, at the desktop's time from the start (within the
  // frame the tap waited for the next tick).
  ASSERT_EQ(browser.size(), desktop.size());
  for (std::size_t i = 0; i < desktop.size(); ++i) {
    EXPECT_EQ(browser[i].id, desktop[i].id) << i;
    EXPECT_NEAR(browser[i].at, desktop[i].at, kFrame + 0.5) << browser[i].id;
  }
  kit.wait(1500 + kFrame);
  EXPECT_GT(timeOf("music snd_home", tap), 0);
}

TEST_F(BrowserShell, AFirstRunsConsentTapUnlocksTheSoundAndNoStartButtonFollows) {
  launch();
  kit.wait(100);
  ASSERT_EQ(kit.clip("mv_terms").currentFrame(), 2);
  EXPECT_EQ(shell->child("mv_start"), nullptr);
  // Before any press a return from the background keeps the app halted behind the dialog, so no
  // cue of the splash or the intro plays unheard.
  lifecycle().deactivate();
  lifecycle().activate();
  EXPECT_EQ(clock().frameRate(), 0);
  int splash = kit.clip("splash").currentFrame();
  kit.wait(3000);
  EXPECT_EQ(kit.clip("splash").currentFrame(), splash);
  // A press on a terms page unlocks the sound; from then on a return plays on as on the desktop.
  kit.tap("btn_openterms");
  EXPECT_TRUE(platform::audioUnlocked());
  EXPECT_EQ(count("audio unlocked"), 1);
  lifecycle().deactivate();
  lifecycle().activate();
  EXPECT_EQ(clock().frameRate(), platform::Clock::kDesignFrameRate);
  kit.tap("btnAgree1");
  kit.waitUntil([&] { return shell->currentFrame() == 248; }, 30000, "the home frame");
  EXPECT_EQ(shell->child("mv_start"), nullptr);
  EXPECT_EQ(count("sound intro"), 1);
}

TEST_F(BrowserShell, BackOpensTheDialogEachTimeAndQuitEndsOnThePlayAgainScreen) {
  storeBefore({{"agree_privacy", 1}});
  launch();
  kit.tap("btnStart");
  toHome();
  enterRecipe(1);
  platform::Clip& dialog = *shell->exitDialog();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(lifecycle().key(DeviceKey::Back)) << "press " << i;
    kit.wait(800);
    ASSERT_EQ(dialog.currentFrame(), 3) << "press " << i;
    if (i < 2) {
      kit.tap("mv_exit.btn1");
      kit.wait(800);
      ASSERT_EQ(dialog.currentFrame(), 1);
    }
  }
  shell->so_PPG().set("jucat1", 1);  // a write not yet saved
  double t = now();
  kit.tap("mv_exit.btn3");
  EXPECT_FALSE(lifecycle().quitRequested()) << "a page cannot close itself";
  EXPECT_EQ(stored("jucat1"), 1) << "the store is saved";
  EXPECT_GE(timeOf("stopall", t), t);
  EXPECT_EQ(shell->moduleRoot(), nullptr) << "the recipe is unloaded";
  EXPECT_EQ(lastBannerCall(), "banner.hide");
  EXPECT_TRUE(shell->ended());
  ASSERT_TRUE(kit.hittable("btnAgain"));
  EXPECT_EQ(shell->children().size(), 1u) << "nothing but the play-again screen";
  // It stays as it is: no dialog on back, no music after a return from the background.
  EXPECT_FALSE(lifecycle().key(DeviceKey::Back));
  lifecycle().deactivate();
  lifecycle().activate();
  kit.wait(6000);
  EXPECT_EQ(count("sound", t), 0);
  EXPECT_EQ(count("music", t), 0);
  EXPECT_TRUE(kit.hittable("btnAgain"));
  EXPECT_EQ(restarts, 0);
  kit.tap("btnAgain");
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(count("restart"), 1);
}

TEST_F(BrowserShell, TheDesktopStillQuitsAndEveryDeviceSavesTheStoreInTheBackground) {
  storeBefore({{"agree_privacy", 1}});
  relaunch({});
  toHome();
  shell->so_PPG().set("jucat2", 1);
  lifecycle().deactivate();
  EXPECT_EQ(stored("jucat2"), 1) << "the background saves what was written";
  lifecycle().activate();
  lifecycle().key(DeviceKey::Back);
  kit.wait(800);
  kit.tap("mv_exit.btn3");
  EXPECT_TRUE(lifecycle().quitRequested());
  EXPECT_FALSE(shell->ended());
  EXPECT_EQ(shell->child("mv_again"), nullptr);
}

// What the page tells the game outside the window's loop: hidden and shown, the back button, and
// where an element is drawn (for the browser tests).
TEST_F(BrowserShell, ThePagesEventsReachTheGameAtOnce) {
  storeBefore({{"agree_privacy", 1}});
  launch();
  kit.tap("btnStart");
  toHome();
  double box[4] = {};
  ASSERT_EQ(cupcake_locate("b1", box), 1);
  double x, y;
  kit.centreOf("b1", x, y);
  EXPECT_NEAR(box[0] + box[2] / 2, x, 0.01);
  EXPECT_NEAR(box[1] + box[3] / 2, y, 0.01);
  EXPECT_EQ(cupcake_locate("nothing_here", box), 0);
  EXPECT_EQ(cupcake_locate("mv_terms", box), 0) << "not shown";
  kit.wait(2000);
  double t = now();
  cupcake_page_hidden(1);
  EXPECT_FALSE(lifecycle().active());
  EXPECT_EQ(clock().frameRate(), 0);
  EXPECT_GE(timeOf("flush", t), t);
  cupcake_page_hidden(1);  // told twice: once is all
  EXPECT_EQ(count("stopall", t), 1);
  cupcake_page_hidden(0);
  EXPECT_TRUE(lifecycle().active());
  EXPECT_EQ(clock().frameRate(), platform::Clock::kDesignFrameRate);
  kit.wait(1500 + kFrame);
  EXPECT_EQ(count("music snd_home", t), 1) << "the music again on return";
  for (int i = 0; i < 2; ++i) {
    cupcake_back();
    kit.wait(800);
    ASSERT_EQ(shell->exitDialog()->currentFrame(), 2) << "press " << i;
    kit.tap("mv_exit.btn1");
    kit.wait(800);
  }
  EXPECT_FALSE(lifecycle().quitRequested());
}

}  // namespace
