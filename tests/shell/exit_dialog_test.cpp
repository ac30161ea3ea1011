// The overlay buttons, the device keys and the exit dialog.
#include "shell_fixture.h"

namespace {

using platform::DeviceKey;
using platform::lifecycle;

struct Where {
  const char* name;
  bool inRecipe;
  int variant;  // the dialog's frame
};

// Runs each test below twice, once from the home menu and once inside recipe 1, because the dialog
// has a frame of its own for each place.
class ExitDialogAt : public ShellTest, public ::testing::WithParamInterface<Where> {
 protected:
  // The base set-up comes first, then the store is filled before toHome, so that the saved value
  // is already there when the shell reads it. By the time a test body runs, the shell stands on
  // the screen the parameter asks for.
  void SetUp() override {
    ShellTest::SetUp();
    storeBefore({{"agree_privacy", 1}});
    toHome();
    if (GetParam().inRecipe) enterRecipe(1);
  }
  platform::Clip& dialog() { return *shell->exitDialog(); }
  // Needs both signs: the clip hangs in the shell's container, and it has left frame 1, which is
  // where a closed dialog rests.
  bool open() { return dialog().parent() == shell->container.get() && dialog().currentFrame() > 1; }
};

TEST_P(ExitDialogAt, BackKeyOpensTheVariantWithABounceAndTheButtonsAnswerOnlyAfterIt) {
  EXPECT_FALSE(lifecycle().key(DeviceKey::Back)) << "the back key never leaves the app by itself";
  // Checked with no wait after the key, so the variant frame, the zero scale and the backdrop must
  // all be set within the key call itself.
  EXPECT_EQ(dialog().currentFrame(), GetParam().variant);
  EXPECT_EQ(dialog().scaleX, 0);
  EXPECT_TRUE(kit.need("black").visible);
  kit.wait(300);
  EXPECT_GT(dialog().scaleX, 0);
  kit.tap("mv_exit.btn2");  // too early: nothing happens
  // Lets the rest of the bounce play. Had the early tap counted, the dialog would have closed by
  // now and open() would fail.
  kit.wait(1500);
  EXPECT_TRUE(open());
  EXPECT_DOUBLE_EQ(dialog().scaleX, 1);
  kit.tap("mv_exit.btn2");
  kit.wait(800);
  EXPECT_FALSE(open());
  EXPECT_EQ(dialog().currentFrame(), 1);
  // The backdrop must be both hidden and taken off its parent; one left in place could go on
  // covering the buttons beneath.
  EXPECT_FALSE(shell->blackBackdrop()->visible);
  EXPECT_EQ(shell->blackBackdrop()->parent(), nullptr);
  EXPECT_EQ(shell->screen, GetParam().inRecipe ? "recipe1" : "home");
}

TEST_P(ExitDialogAt, PressingBackTwiceReplaysTheBounceAndLeavesItOpen) {
  lifecycle().key(DeviceKey::Back);
  kit.wait(400);
  // A scale above 0 here proves that the first bounce is under way, so the 0 after the second key
  // is a real restart and not a bounce that never began.
  double mid = dialog().scaleX;
  EXPECT_GT(mid, 0);
  // The second press uses the Menu key, so the test also shows that both device keys lead to the
  // same opening.
  lifecycle().key(DeviceKey::Menu);
  EXPECT_EQ(dialog().scaleX, 0) << "the bounce starts again from 0";
  kit.wait(1000);
  EXPECT_TRUE(open());
  EXPECT_DOUBLE_EQ(dialog().scaleY, 1);
  // The presses lie 400 + 1000 = 1400 ms and 1000 ms back, so a window of 1500 ms takes in both
  // cues.
  EXPECT_EQ(count("sound s_bounce", now() - 1500), 2);
  kit.tap("mv_exit.btn1");
  kit.wait(800);
  EXPECT_FALSE(open());
}

TEST_P(ExitDialogAt, TheBannerHidesWhileItIsOpenOnlyIfItWasShowing) {
  bool shown = GetParam().inRecipe;
  // The starting state the rest relies on: the recipe has the banner showing, the home menu has it
  // hidden.
  ASSERT_EQ(lastBannerCall(), shown ? "banner.show" : "banner.hide");
  // Entering the screen has already made banner calls, so the checks below compare against these
  // counts. In the recipe one hide and later one show are added; on the home menu neither count
  // moves.
  int shows = adCalls("banner.show"), hides = adCalls("banner.hide");
  kit.tap("newmenu");
  kit.wait(800);
  // bannerMenu remembers that the dialog took the banner away. Closing brings the banner back only
  // when it is set, and then clears it.
  EXPECT_EQ(shell->bannerMenu, shown);
  EXPECT_EQ(adCalls("banner.hide"), hides + (shown ? 1 : 0));
  kit.tap("mv_exit.btn1");
  kit.wait(800);
  EXPECT_FALSE(shell->bannerMenu);
  EXPECT_EQ(adCalls("banner.show"), shows + (shown ? 1 : 0));
  EXPECT_EQ(shell->bannerRunning, shown);
}

TEST_P(ExitDialogAt, QuitSavesTheStore) {
  lifecycle().key(DeviceKey::Back);
  kit.wait(800);
  // timeOf gives a negative value when no such event was logged since t, so a result of at least t
  // proves that the event came after the tap.
  double t = now();
  kit.tap("mv_exit.btn3");
  EXPECT_TRUE(lifecycle().quitRequested());
  EXPECT_GE(timeOf("quit", t), t);
  EXPECT_GE(timeOf("flush", t), t);
}

// A press under way when the dialog opens ends there as a release far off the view (what it
// carried is dropped on nothing), without a sound; while the dialog is open no pointer event
// reaches the surface's handlers (the pages'), whose pointer is shown over the dialog and hidden
// again after it if a page still asks so.
TEST_P(ExitDialogAt, APressUnderWayEndsAsAMissAndThePageHearsNothingWhileItIsOpen) {
  struct Heard {
    platform::PointerKind kind;
    double x, y;
  };
  std::vector<Heard> heard;
  auto& surface = platform::stage().root();
  // One handler per pointer kind, all under the name "probe" so they can be taken off again. The
  // kind is captured by value because the loop variable changes; the list is captured by
  // reference.
  for (auto kind : {platform::PointerKind::Down, platform::PointerKind::Move, platform::PointerKind::Up,
                    platform::PointerKind::Click})
    surface.on(kind, "probe", [&, kind](platform::PointerEvent& e) {
      heard.push_back({kind, e.stageX, e.stageY});
      // The release that the opening dialog sends reaches this handler too. If its sound were let
      // through, the count of s_bounce below would be 2 instead of 1.
      if (kind == platform::PointerKind::Up) shell->playsound("s_bounce");  // a miss cue
    });
  kit.downAt(300, 300);
  kit.moveAt(320, 310);
  platform::stage().setSystemPointerVisible(false);  // something carried
  ASSERT_EQ(heard.size(), 2u);
  const double opened = now();
  lifecycle().key(DeviceKey::Back);
  // The third event arrives inside the key call, with no wait between, so the press has ended
  // before the dialog can take any input.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].kind, platform::PointerKind::Up);
  EXPECT_LT(heard[2].x, -1000) << "the release lies off the view, over nothing";
  EXPECT_EQ(platform::stage().pointerX(), 320) << "the pointer stays where it is";
  EXPECT_EQ(count("sound s_bounce", opened), 1) << "only the dialog's own cue";
  EXPECT_TRUE(platform::stage().systemPointerVisible()) << "the pointer is shown over the dialog";
  // The page was already told of a release, so this real one must not reach it as a second Up.
  kit.upAt(320, 310);  // the finger that held the press lets go
  kit.downAt(100, 100);
  kit.moveAt(110, 110);
  kit.upAt(110, 110);
  kit.wait(800);
  // This tap works the dialog's own button and still leaves the page's count at 3: input for the
  // dialog does not leak to the surface's handlers.
  kit.tap("mv_exit.btn2");
  EXPECT_EQ(heard.size(), 3u) << "the page hears nothing while the dialog is open";
  kit.wait(800);
  EXPECT_FALSE(open());
  EXPECT_FALSE(platform::stage().systemPointerVisible()) << "the page's own state again";
  kit.downAt(300, 300);
  EXPECT_EQ(heard.size(), 4u) << "presses reach the page again";
  // The handlers refer to the local list, so they come off the shared stage before it goes out of
  // scope.
  for (auto kind : {platform::PointerKind::Down, platform::PointerKind::Move, platform::PointerKind::Up,
                    platform::PointerKind::Click})
    surface.off(kind, "probe");
}

INSTANTIATE_TEST_SUITE_P(Where, ExitDialogAt,
                         ::testing::Values(Where{"Home", false, 2}, Where{"Recipe", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// After an ad pause the banner step raises the band; the open dialog's container and the curtain
// must stay above it, whether the dialog opened before or after that step.
TEST_F(ShellTest, TheOpenDialogCoversTheBannerBandWhicheverCameFirst) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  enterRecipe(1);
  // Both orders run in the same shell, so each round takes a new start time and has to close the
  // dialog before the next begins.
  for (bool dialogFirst : {false, true}) {
    SCOPED_TRACE(dialogFirst ? "dialog during the pause" : "dialog after the pause");
    double t = now();
    shell->goAds();
    if (dialogFirst) {
      kit.wait(1000);
      platform::lifecycle().key(platform::DeviceKey::Back);
    }
    // With the dialog already open the banner must stay off, otherwise it must be running. That
    // flag may hold before the banner step has come, so the time bound is what carries the wait
    // past it: 92 * 1000 / 24 + 1300 is about 5133 ms after the pause began. A new "screen" line
    // in the log would keep the condition false until it times out.
    kit.waitUntil([&] { return timeOf("screen", t) < 0 && shell->bannerRunning == !dialogFirst &&
                               now() > t + 92 * 1000.0 / 24 + 1300; }, 10000, "the banner step");
    if (!dialogFirst) platform::lifecycle().key(platform::DeviceKey::Back);
    kit.wait(1000);
    ASSERT_TRUE(shell->exitDialogOpen());
    auto* band = shell->child("banda");
    EXPECT_TRUE(band->visible);
    // A higher child index is drawn in front, so the order from back to front has to be band,
    // container, curtain.
    EXPECT_LT(shell->childIndex(band), shell->childIndex(shell->container.get())) << "the backdrop covers the band";
    EXPECT_LT(shell->childIndex(shell->container.get()), shell->childIndex(curtain()));
    kit.tap("mv_exit.btn1");
    kit.wait(1000);
    ASSERT_FALSE(shell->exitDialogOpen());
  }
}

TEST_F(ShellTest, TheHomeButtonOnTheHomeMenuOnlyClosesTheDialog) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  kit.tap("newmenu");
  kit.wait(800);
  double t = now();
  kit.tap("mv_exit.btn4");
  // Checked right after the tap: the shell was on frame 248 already, so only the absence of a new
  // "screen" line tells staying there from entering it again.
  EXPECT_EQ(shell->currentFrame(), 248);
  EXPECT_EQ(count("screen", t), 0) << "the home frame did not run again";
  kit.wait(800);
  EXPECT_EQ(shell->exitDialog()->currentFrame(), 1);
  EXPECT_EQ(shell->container->children().size(), 0u);
  EXPECT_TRUE(kit.hittable("b1"));
}

TEST_F(ShellTest, OverlayButtonsStayUsableAboveARunningModule) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  enterRecipe(2);
  kit.wait(2000);
  kit.tap("mute_mc");
  EXPECT_TRUE(shell->nosound());
  // The second tap proves that the button toggles, and leaves the sound on.
  kit.tap("mute_mc");
  EXPECT_FALSE(shell->nosound());
  kit.tap("newmenu");
  EXPECT_EQ(shell->exitDialog()->currentFrame(), 3);
  kit.wait(800);
  EXPECT_TRUE(kit.hittable("mv_exit.btn4"));
  EXPECT_FALSE(kit.hittable("doneBtn")) << "the backdrop covers the module";
}

}  // namespace
