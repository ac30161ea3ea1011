/*
 * Exercises adverts through the service, banner and interstitial interfaces: house ads that draw
 * on the stage, the choice of service from the settings, and a fake that records calls. House ads
 * finish loading on the engine clock, so a test calls load(), advances the clock by hand and then
 * looks for the view on the stage. The fake loads nothing by itself; the test fires each event.
 * Stage, clock and settings are shared, so the fixture starts and resets the engine around each
 * test.
 */
#include "platform/adverts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "event_capture.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/test_kit.h"

using namespace platform;

namespace {

class AdvertsTest : public ::testing::Test {
 protected:
  void SetUp() override { initEngine({true, GAME_ROOT}); }
  void TearDown() override { resetEngine(); }
  // The last child of the root is the one drawn on top. The pointer is borrowed from the stage,
  // and is null when the root has no children.
  static DisplayObject* topmost() {
    auto& kids = stage().root().children();
    return kids.empty() ? nullptr : kids.back().get();
  }
};

}  // namespace

TEST_F(AdvertsTest, HouseBannerLoadsAFrameLaterAndShowsAcrossTheTop) {
  auto ads = makeHouseAds();
  ASSERT_TRUE(ads->available());
  ASSERT_TRUE(ads->networkSupported());
  ads->initialise(settings().adAppId);
  auto banner = ads->createBanner();
  ASSERT_TRUE(banner);
  int loaded = 0;
  banner->onLoaded([&] { ++loaded; });
  banner->setAdUnit(settings().adBannerId);
  banner->setSmartSize();
  banner->placeTopCentre();
  banner->load(AdRequest{});
  // load() must not call back before it returns; the callback comes only as the clock advances.
  EXPECT_EQ(loaded, 0);
  platform::clock().advance(100);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(stage().root().find("houseBanner"), nullptr) << "loaded banners stay hidden until shown";

  // Capture starts after the load, so the log compared at the end covers only showing and hiding.
  EventCapture log;
  banner->show();
  // Repeated on purpose, like hide() below: the log must still hold one "show" and one "hide".
  banner->show();
  DisplayObject* view = stage().root().find("houseBanner");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(topmost(), view);
  auto box = view->stageBounds();
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->x, 0);
  EXPECT_DOUBLE_EQ(box->y, 0);
  EXPECT_DOUBLE_EQ(box->w, Stage::kWidth);
  EXPECT_LE(box->h, BannerView::kHeight);

  // Something added later goes under the banner by the next frame.
  stage().root().addChild(create<Clip>());
  // The new clip was added last and so lay on top; within one frame the banner has to move back
  // above it.
  platform::clock().advanceFrame();
  EXPECT_EQ(topmost(), view);

  banner->hide();
  banner->hide();
  EXPECT_EQ(stage().root().find("houseBanner"), nullptr);
  EXPECT_EQ(log.of("banner"), (std::vector<std::string>{"show", "hide"}));
}

TEST_F(AdvertsTest, HouseBannerShownBeforeItLoadsAppearsOnceLoaded) {
  // No variable keeps the service, so the banner must work without the caller holding on to it.
  auto banner = makeHouseAds()->createBanner();
  banner->load(AdRequest{});
  // A banner remembers a show() made while it is loading and appears when the load completes.
  banner->show();
  EXPECT_EQ(stage().root().find("houseBanner"), nullptr);
  platform::clock().advance(100);
  EXPECT_NE(stage().root().find("houseBanner"), nullptr);
}

TEST_F(AdvertsTest, HouseInterstitialCoversTheViewUntilItsCloseButtonIsPressed) {
  auto ads = makeHouseAds();
  ASSERT_TRUE(ads->interstitialAvailable());
  auto inter = ads->createInterstitial();
  int closed = 0;
  inter->onClosed([&] { ++closed; });
  inter->setAdUnit(settings().adInterstitialId);

  EventCapture log;
  // Unlike the banner, an early show() is not remembered: after the load below the ad is still
  // waiting, with isLoaded() true.
  inter->show();  // not loaded: nothing happens
  EXPECT_EQ(stage().root().find("houseInterstitial"), nullptr);
  inter->load(AdRequest{});
  EXPECT_FALSE(inter->isLoaded());
  platform::clock().advance(100);
  ASSERT_TRUE(inter->isLoaded());

  inter->show();
  DisplayObject* panel = stage().root().find("houseInterstitial");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(topmost(), panel);
  auto box = panel->stageBounds();
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->w, Stage::kWidth);
  EXPECT_DOUBLE_EQ(box->h, Stage::kHeight);
  // Showing uses up the loaded ad, so each further show() needs a load() first.
  EXPECT_FALSE(inter->isLoaded()) << "an ad shows once";
  auto close = stage().root().find("interstitialClose")->stageBounds();
  ASSERT_TRUE(close);
  // Testing the smaller side holds both width and height to at least 120 design units.
  EXPECT_GE(std::min(close->w, close->h), 120) << "a close button a small finger finds";
  // Inside the view, in its top right quarter, where a close button is looked for.
  EXPECT_GE(close->x, Stage::kWidth / 2);
  EXPECT_LE(close->x + close->w, Stage::kWidth);
  EXPECT_GE(close->y, 0);
  EXPECT_LE(close->y + close->h, Stage::kHeight / 2);

  TestKit kit(false);
  kit.tap("interstitialClose");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(stage().root().find("houseInterstitial"), nullptr);
  // Capture began before the refused show(), so this list also proves that call logged nothing.
  EXPECT_EQ(log.of("interstitial"), (std::vector<std::string>{"load", "show", "closed"}));

  // The next one can be loaded and shown again.
  inter->load(AdRequest{});
  platform::clock().advance(100);
  inter->show();
  EXPECT_NE(stage().root().find("houseInterstitial"), nullptr);
}

TEST_F(AdvertsTest, SettingsChooseTheServiceAndTheUnavailableOneMakesNothing) {
  // A local Settings, so switching adverts off here leaves the shared settings() alone. Its
  // defaults have them on.
  Settings s;
  EXPECT_TRUE(makeAdService(s)->available());
  s.adsAvailable = false;
  auto none = makeAdService(s);
  EXPECT_FALSE(none->available());
  EXPECT_FALSE(none->networkSupported());
  EXPECT_FALSE(none->interstitialAvailable());
  // With adverts unavailable the create calls return null, so callers must check before using the
  // result.
  EXPECT_EQ(none->createBanner(), nullptr);
  EXPECT_EQ(none->createInterstitial(), nullptr);
}

TEST_F(AdvertsTest, RecordingFakeRecordsCallsAndFiresEventsUnderTheirOwner) {
  RecordingAds ads;
  ads.initialise("app");
  auto banner = ads.createBanner();
  auto inter = ads.createInterstitial();
  std::vector<std::string> events;
  {
    // Owner 3 is current only while the callbacks are registered. They fire after this block has
    // ended, yet must see owner 3 again, hence "loaded 3" below.
    OwnerScope shell(3);
    banner->onLoaded([&] { events.push_back("loaded " + std::to_string(currentOwner())); });
    banner->onError([&](const std::string& why) { events.push_back("error " + why); });
    inter->onClosed([&] { events.push_back("closed"); });
  }
  banner->setAdUnit("unit");
  banner->load(AdRequest{});
  inter->load(AdRequest{});
  banner->show();
  ads.fireBannerLoaded();
  ads.fireBannerError("no fill");
  // load() on the fake only records the call; the ad counts as loaded once the test fires the
  // event.
  EXPECT_FALSE(inter->isLoaded());
  ads.fireInterstitialLoaded();
  EXPECT_TRUE(inter->isLoaded());
  inter->show();
  ads.fireInterstitialClosed();

  // Calls are listed in the order made. Registering callbacks, asking isLoaded() and firing events
  // leave no entry.
  EXPECT_EQ(ads.names(), (std::vector<std::string>{"initialise", "banner.create", "interstitial.create",
                                                  "banner.setAdUnit", "banner.load", "interstitial.load",
                                                  "banner.show", "interstitial.show"}));
  EXPECT_EQ(ads.calls[0].arg, "app");
  // Both loads passed a plain AdRequest{}, so this checks that the two child protection flags are
  // on by default.
  for (const auto& c : ads.calls) {
    if (c.what.find(".load") == std::string::npos) continue;
    EXPECT_TRUE(c.request.childDirected);
    EXPECT_TRUE(c.request.underAgeOfConsent);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"loaded 3", "error no fill", "closed"}));
  EXPECT_FALSE(inter->isLoaded());
}
