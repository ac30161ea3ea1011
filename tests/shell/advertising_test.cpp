// Adverts: start-up, the banner by screen, and ad pauses behind the curtain.
#include "shell_fixture.h"

namespace {

// Length of one frame in ms at the design rate. The tests add it to their waits because animation
// moves in whole frames.
constexpr double kFrame = 1000.0 / platform::Clock::kDesignFrameRate;

TEST_F(ShellTest, StartUpCreatesBannerAndInterstitialWithChildDirectedRequests) {
  launch();
  std::vector<std::string> expected{"initialise",         "banner.create",          "banner.setAdUnit",
                                    "banner.setSmartSize", "banner.placeTopCentre", "banner.load",
                                    "interstitial.create", "interstitial.setAdUnit", "interstitial.load"};
  EXPECT_EQ(ads->names(), expected);
  // The indices follow the expected list above: 0 is initialise, 2 the banner's setAdUnit and 7
  // the interstitial's. A change in the start-up order has to move them too.
  EXPECT_EQ(ads->calls[0].arg, platform::settings().adAppId);
  EXPECT_EQ(ads->calls[2].arg, platform::settings().adBannerId);
  EXPECT_EQ(ads->calls[7].arg, platform::settings().adInterstitialId);
  // Matches both banner.load and interstitial.load, so neither request can go out without the two
  // child flags.
  for (auto& c : ads->calls)
    if (c.what.find(".load") != std::string::npos) {
      EXPECT_TRUE(c.request.childDirected);
      EXPECT_TRUE(c.request.underAgeOfConsent);
    }
  ads->fireBannerLoaded();
  EXPECT_TRUE(shell->bannerLoaded);
  EXPECT_GE(timeOf("log Banner Loaded."), 0);
  ads->fireBannerError();
  EXPECT_GE(timeOf("log Banner NOT Loaded"), 0);
}

TEST_F(ShellTest, WithoutAnAdServiceTheBandAndFlagsStillFollowTheBanner) {
  platform::settings().adsAvailable = false;
  storeBefore({{"agree_privacy", 1}});
  // Launched directly instead of through launch(), so the fixture's ads pointer stays null.
  // Helpers that read it, adCalls and lastBannerCall, cannot be used in this test.
  shell = shell::AppShell::launch(platform::makeAdService(platform::settings()));
  shell->moduleOverride["recipe1"] = "testrecipe";
  EXPECT_EQ(shell->bannerView(), nullptr);
  toHome();
  enterRecipe(1);
  EXPECT_TRUE(shell->bannerRunning);
  EXPECT_TRUE(kit.need("banda").visible);
  shell->setShowInter(true);
  shell->goAds();
  kit.wait(6000);
  EXPECT_FALSE(shell->showInter);
  // The curtain rests at y -370 when open and at 300 when it covers the view.
  EXPECT_NEAR(curtain()->y, -370, 0.01);
}

// The curtain's banner step 1200 ms after its frame 94 may come when the curtain is moving again
// or the exit dialog is open; the banner must stay hidden then.
TEST_F(ShellTest, TheFirstHomeBannerStepDoesNotShowTheBannerWhileTheCurtainClosesForARecipe) {
  storeBefore({{"agree_privacy", 1}});
  toHome();  // the curtain has just opened; its frame 94 comes 1.8 s later, its step 1.2 s after that
  // Counted from the open curtain, the tap comes at 1.9 s, just after frame 94 at 1.8 s, and the
  // check at 3.4 s, after the pending banner step at 3.0 s. The step therefore falls while the
  // curtain closes for the recipe.
  kit.wait(1900);
  kit.tap("b1");
  kit.wait(1500);
  EXPECT_EQ(lastBannerCall(), "banner.hide");
  EXPECT_FALSE(shell->bannerRunning);
  EXPECT_LT(curtain()->y, 300) << "the curtain is still closing";
}

// The exit dialog opened while a recipe comes in: the module's start and the curtain's step both
// ask for the banner meanwhile.
struct DialogMoment {
  const char* name;
  bool byBackKeyWhileClosing;  // else by the menu button as soon as the curtain uncovers it
};

class DialogDuringRecipeStart : public ShellTest, public ::testing::WithParamInterface<DialogMoment> {};

TEST_P(DialogDuringRecipeStart, KeepsTheBannerHiddenUntilItCloses) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  kit.tap("b1");
  if (GetParam().byBackKeyWhileClosing) {
    kit.wait(1200);
    platform::lifecycle().key(platform::DeviceKey::Back);
  } else {
    // The module must exist first: the home menu has a newmenu button as well, and that one would
    // open the dialog too early.
    kit.waitUntil([&] { return module() && kit.hittable("newmenu"); }, 10000, "the menu button over the module");
    kit.tap("newmenu");
  }
  // Taken once the dialog has been asked for, so a show from the module's start or the curtain's
  // step would raise the count.
  int shows = adCalls("banner.show");
  kit.waitUntil([&] { return module() && kit.hittable("mv_exit.btn1"); }, 10000, "the dialog over the module");
  kit.wait(3000);  // past the curtain's banner step
  EXPECT_EQ(adCalls("banner.show"), shows);
  EXPECT_EQ(lastBannerCall(), "banner.hide");
  kit.tap("mv_exit.btn1");
  kit.wait(800);
  // The show held back by the dialog is made up for when it closes, also in the back key case,
  // where the dialog opened before the module was there.
  EXPECT_EQ(lastBannerCall(), "banner.show");
  EXPECT_TRUE(shell->bannerRunning);
  EXPECT_FALSE(shell->bannerMenu);
  EXPECT_TRUE(kit.need("banda").visible);
}

// The last argument turns each name into part of the test's name, where GoogleTest accepts no
// spaces.
INSTANTIATE_TEST_SUITE_P(Moments, DialogDuringRecipeStart,
                         ::testing::Values(DialogMoment{"BackKeyWhileTheCurtainCloses", true},
                                           DialogMoment{"MenuButtonAsTheCurtainOpens", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
  const char* name;
  bool interstitialReady;
};

class AdPause : public ShellTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(AdPause, CoversTheViewFrom2To4SecondsAndShowsAReadyInterstitialAt2500Ms) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  enterRecipe(1);
  kit.wait(6000);  // the banner is back after the curtain opened
  ASSERT_EQ(lastBannerCall(), "banner.show");
  // The recording service loads nothing by itself, so the test reports the interstitial as ready
  // by hand. Without this the pause runs the same course but shows none.
  if (GetParam().interstitialReady) ads->fireInterstitialLoaded();
  double t = now();
  shell->setShowInter(true);
  shell->goAds();
  EXPECT_EQ(lastBannerCall(), "banner.hide") << "hidden as the curtain starts to close";
  // The last child is drawn on top, so the curtain covers the overlay buttons as well as the
  // module.
  EXPECT_EQ(shell->children().back()->name, "col");
  kit.wait(2000 + kFrame);
  EXPECT_NEAR(curtain()->y, 300, 0.01);
  // Brings the time to 2490 ms after goAds (2000 + 500 - 10, the frame cancels out). The next 20
  // ms lead to 2510, so the two checks enclose the 2500 ms mark.
  kit.wait(500 - kFrame - 10);
  EXPECT_EQ(adCalls("interstitial.show"), 0);
  kit.wait(20);
  EXPECT_EQ(adCalls("interstitial.show"), GetParam().interstitialReady ? 1 : 0);
  // Waits for a moment counted from t instead of a further span, so the small steps above do not
  // add up.
  kit.waitUntil([&] { return now() >= t + 4000 - kFrame; });
  EXPECT_NEAR(curtain()->y, 300, 0.01) << "still covered just before 4 s";
  EXPECT_TRUE(shell->showInter);
  kit.waitUntil([&] { return now() >= t + 5000 + kFrame; });
  EXPECT_NEAR(curtain()->y, -370, 0.01);
  EXPECT_FALSE(shell->showInter);
  kit.waitUntil([&] { return lastBannerCall() == "banner.show"; }, 3000, "the banner");
  // Reaching frame 94 in 92 frames means counting from frame 2.
  EXPECT_NEAR(now() - t, 92 * kFrame + 1200, kFrame + 10) << "1200 ms after the curtain's frame 94";
  EXPECT_EQ(module()->currentLabel(), "play") << "the module ran on behind the curtain";
  if (GetParam().interstitialReady) {
    int loads = adCalls("interstitial.load");
    ads->fireInterstitialClosed();
    EXPECT_EQ(adCalls("interstitial.load"), loads + 1) << "closing one loads the next";
  }
}

INSTANTIATE_TEST_SUITE_P(Pauses, AdPause,
                         ::testing::Values(PauseCase{"WithInterstitial", true}, PauseCase{"WithoutInterstitial", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
