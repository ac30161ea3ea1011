// The screen flow: recipe buttons, loading a module behind the curtain, layering, and the way
// back home.
#include "shell_fixture.h"

namespace {

using platform::Clip;

TEST_F(ShellTest, TwoQuickRecipeTapsPlayBothAnimationsAndLoadTheLastOneTapped) {
  storeBefore({{"agree_privacy", 1}});
  // Started by hand before toHome, because the override needs a shell to be set on.
  launch();
  // A module name that cannot load works as a tripwire: any attempt to load recipe 1 would leave
  // an error with this name in the log.
  shell->moduleOverride["recipe1"] = "no_such_module";
  toHome();
  kit.tap("b1");
  // Short enough that the second tap lands while the first button's press animation is still
  // running, before that animation has started a load.
  kit.wait(150);
  kit.tap("b3");
  // The tap itself sets the screen, so the later one wins at once, although both animations play
  // on.
  EXPECT_EQ(shell->screen, "recipe3");
  EXPECT_GT(kit.clip("b1.b1").currentFrame(), 1);
  EXPECT_GT(kit.clip("b3.b3").currentFrame(), 1);
  EXPECT_EQ(count("sound snd_btn"), 2);
  kit.waitUntil([&] { return module() != nullptr; }, 10000, "the module");
  EXPECT_NE(shell->queue.loader->file().find("testrecipe"), std::string::npos);
  EXPECT_EQ(countContaining("error", "no_such_module"), 0) << "the first tap's module was never asked for";
  kit.wait(4000);
  EXPECT_GE(count("music snd_recipe3"), 1);
}

TEST_F(ShellTest, LoadCompletionLayersTheModuleUnderOverlayBandDialogAndCurtain) {
  toHome();
  kit.tap("b2");
  kit.waitUntil([&] { return module() != nullptr; }, 10000, "the module");
  EXPECT_EQ(shell->currentLabel(), "loadRecipe");
  EXPECT_EQ(module()->currentLabel(), "play") << "the module started under the curtain";
  EXPECT_EQ(lastBannerCall(), "banner.show") << "the module's first frame shows the banner";
  auto& kids = shell->children();
  // Stops the test when there are fewer than six children, since size() - 6 is unsigned and would
  // wrap round to a huge index.
  ASSERT_GE(kids.size(), 6u);
  std::vector<std::string> top;
  for (std::size_t i = kids.size() - 6; i < kids.size(); ++i) top.push_back(kids[i]->name);
  // Listed from back to front: the module lies lowest of the six and the curtain col covers the
  // rest.
  EXPECT_EQ(top, (std::vector<std::string>{"moduleHolder", "newmenu", "mute_mc", "banda", "container", "col"}));
  EXPECT_EQ(shell->gameLoader, kids[kids.size() - 6].get());
  auto& menu = kit.need("newmenu");
  EXPECT_TRUE(menu.visible);
  // The overlay buttons have other places in a recipe than on the home menu, where newmenu stands
  // at 852 and mute_mc at 956.
  EXPECT_EQ(menu.x, 359);
  EXPECT_EQ(kit.need("mute_mc").x, 436);
  // The curtain still covers the button when loading completes, so it can be hit only once the
  // curtain has moved away.
  kit.waitUntil([&] { return kit.hittable("newmenu"); }, 5000, "the menu button above the module");
}

TEST_F(ShellTest, AModuleThatFailsToLoadLeadsBackHomeAndCanBeTriedAgain) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  shell->moduleOverride["recipe1"] = "no_such_module";
  kit.tap("b1");
  kit.waitUntil([&] { return countContaining("error", "no_such_module") > 0; }, 10000, "the failed load");
  // Checked as soon as the error is logged: the return home belongs to the handling of the failure
  // and needs no further time.
  EXPECT_EQ(shell->currentFrame(), 248);
  EXPECT_EQ(shell->screen, "home");
  EXPECT_EQ(module(), nullptr);
  // The open curtain rests at y = -370; the limit of -369.99 leaves room for rounding at the end
  // of its movement.
  kit.waitUntil([&] { return curtain()->y <= -369.99; }, 2100, "the curtain opening on the home menu");
  // Time for anything late to show itself, such as a second error, the band or the recipe's music.
  kit.wait(3000);
  EXPECT_EQ(countContaining("error", "no_such_module"), 1) << "logged once";
  EXPECT_FALSE(shell->child("banda")->visible) << "no band over the home menu";
  EXPECT_EQ(count("music snd_recipe1"), 0);
  EXPECT_TRUE(kit.hittable("b1"));
  EXPECT_TRUE(kit.hittable("newmenu"));
  platform::lifecycle().key(platform::DeviceKey::Back);
  kit.wait(1000);
  // The dialog picks its variant from the current screen, so frame 2 proves that the failure put
  // the screen back from recipe1 to home.
  EXPECT_EQ(shell->exitDialog()->currentFrame(), 2) << "the home variant";
  EXPECT_TRUE(kit.hittable("mv_exit.btn1")) << "the dialog can be seen and used";
  kit.tap("mv_exit.btn1");
  kit.wait(1000);
  // Naming a module that exists makes the same button work, which shows that the failed load left
  // nothing behind to block a new one.
  shell->moduleOverride["recipe1"] = "testrecipe";
  kit.tap("b1");
  kit.waitUntil([&] { return module() && curtain()->y <= -369.99; }, 20000, "the recipe, second try");
}

struct WayHome {
  const char* name;
  bool viaDialog;  // exit dialog's home button instead of the module's finish
  bool muted;
};

class GoingHome : public ShellTest, public ::testing::WithParamInterface<WayHome> {};

// Leaves recipe 1 by either way, checks the home frame in the same call, then waits for late
// effects and unloading, and at last enters another recipe to prove that the shell is still
// usable.
TEST_P(GoingHome, ShowsTheRebuiltHomeMenuAtOnceWithoutCurtainOrBanner) {
  toHome();
  enterRecipe(1);
  if (GetParam().muted) kit.tap("mute_mc");
  // These numbers are far from the 852, 536 and 956 expected below, so those checks fail unless
  // the home frame really places the buttons anew.
  shell->setbtns(true, 100, 120, 200, 220);  // a page moved the overlay buttons
  EXPECT_EQ(lastBannerCall(), "banner.show");
  double t = now();
  if (GetParam().viaDialog) {
    kit.tap("newmenu");
    kit.wait(800);
    kit.tap("mv_exit.btn4");
  } else {
    kit.tap("doneBtn");
  }
  // At once, in the same call: the home frame, laid out anew.
  EXPECT_EQ(shell->currentFrame(), 248);
  EXPECT_EQ(shell->screen, "home");
  EXPECT_EQ(module(), nullptr);
  EXPECT_EQ(curtain()->y, -370);
  // On frame 1 and at y = -370 the curtain is parked open above the view, with no movement needed
  // to get there.
  EXPECT_EQ(curtain()->currentFrame(), 1);
  EXPECT_EQ(kit.need("newmenu").x, 852);
  EXPECT_EQ(kit.need("newmenu").y, 536);
  EXPECT_EQ(kit.need("mute_mc").x, 956);
  // Frame 2 is the muted look and frame 1 the normal one. The rebuilt button has to take its look
  // from the sound setting, which outlives the recipe.
  EXPECT_EQ(kit.clip("mute_mc").currentFrame(), GetParam().muted ? 2 : 1);
  EXPECT_EQ(kit.clip("mv_exit").currentFrame(), 1);
  EXPECT_EQ(shell->container->parent(), shell.get());
  EXPECT_EQ(shell->container->children().size(), 0u);
  kit.wait(8000);
  EXPECT_EQ(lastBannerCall(), "banner.hide") << "the banner stays hidden on the home menu";
  // Opening the dialog plays s_bounce too, at time t itself, so the count starts one millisecond
  // later and would catch only a curtain cue.
  EXPECT_EQ(count("sound s_bounce", t + 1), 0) << "no curtain animation";
  EXPECT_EQ(stored("jucat1"), 0) << "leaving does not mark the recipe as played";
  // Unloading may still be pending after the module has left the screen, so it is brought to an
  // end before the open libraries are counted.
  platform::settleModuleLoads();
  EXPECT_EQ(platform::openModuleLibraries(), 0);
  EXPECT_EQ(countContaining("error", "still alive"), 0) << "the module was unloaded cleanly";
  // The home menu works again: the next recipe loads.
  if (GetParam().muted) kit.tap("mute_mc");
  enterRecipe(2);
  EXPECT_EQ(kit.clip("mute_mc").currentFrame(), 1);
}

// The four rows are all the combinations of the two flags: either way home, each with and without
// sound.
INSTANTIATE_TEST_SUITE_P(Ways, GoingHome,
                         ::testing::Values(WayHome{"Finished", false, false}, WayHome{"FinishedMuted", false, true},
                                           WayHome{"ExitDialog", true, false}, WayHome{"ExitDialogMuted", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The recipe variant opens as soon as a recipe button sets `screen`, while the shell still stands
// on the home frame; its home button there must not clear the home menu away.
TEST_F(ShellTest, TheDialogsHomeButtonDuringARecipeLaunchClosesTheDialogAndTheLaunchGoesOn) {
  toHome();
  kit.tap("b1");
  platform::lifecycle().key(platform::DeviceKey::Back);
  kit.wait(720);  // the bounce has ended; the press animation has just started the curtain
  // The screen is already recipe1 while the shell is still on frame 248. Treating this tap as a
  // return from a recipe would tear down the menu whose animation is launching the module.
  kit.tap("mv_exit.btn4");
  EXPECT_EQ(shell->currentFrame(), 248);
  EXPECT_TRUE(shell->child("b1") && shell->child("col")) << "the home menu is still laid out";
  kit.waitUntil([&] { return module() && curtain() && curtain()->y <= -369.99; }, 10000,
                "recipe 1 behind the open curtain");
  EXPECT_EQ(kit.clip("mv_exit").currentFrame(), 1);
}

TEST_F(ShellTest, MutingInARecipeShowsTheMutedLookOnTheLoadingFrameToo) {
  toHome();
  kit.tap("mute_mc");
  ASSERT_TRUE(shell->nosound());
  // Entering the recipe passes through the loading frame, which brings its own mute button; that
  // one must show frame 2 without another tap.
  enterRecipe(3);
  EXPECT_EQ(kit.clip("mute_mc").currentFrame(), 2);
  EXPECT_EQ(count("music snd_recipe3"), 0) << "no music starts while muted";
}

}  // namespace

namespace {

// The rosettes of the recipe buttons, as the home menu shows them.
std::vector<bool> rosettes(platform::TestKit& kit) {
  std::vector<bool> shown;
  // Index 0 stands for b1, so {false, true, false} means that only recipe 2 wears its mark.
  for (int n = 1; n <= 3; ++n) shown.push_back(kit.need("b" + std::to_string(n) + ".doneMark").visible);
  return shown;
}

}  // namespace

TEST_F(ShellTest, ARecipePlayedToItsEndWearsItsRosetteOnTheHomeMenuAlsoAfterARestart) {
  // jucat3 is saved as 0 to show that a key which merely exists earns no rosette; the value has to
  // be 1.
  storeBefore({{"agree_privacy", 1}, {"jucat3", 0}});
  toHome();
  EXPECT_EQ(rosettes(kit), (std::vector<bool>{false, false, false}));
  enterRecipe(2);
  shell->so_PPG().set("jucat2", 1);  // as recipe 2's final page does
  kit.tap("doneBtn");
  ASSERT_EQ(shell->currentFrame(), 248);
  EXPECT_EQ(rosettes(kit), (std::vector<bool>{false, true, false})) << "read from the store at the home menu";

  // The app quits and starts again.
  platform::lifecycle().quit();
  // Takes the running app apart from the top down: the queue, the shell, pending module loads,
  // then the engine. After that only what was saved can carry the rosette into the new start.
  shell->queue.empty();
  shell.reset();
  platform::settleModuleLoads();
  platform::resetEngine();
  platform::initEngine({true, GAME_ROOT});
  toHome();
  EXPECT_EQ(rosettes(kit), (std::vector<bool>{false, true, false}));
}
