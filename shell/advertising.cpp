// Adverts: the banner across the top (with the band `banda` behind it) and interstitials shown
// during ad pauses behind the closed curtain. Every request is marked child-directed and under
// the age of consent.
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/clock.h"
#include "platform/event_log.h"
#include "platform/settings.h"
#include "platform/transitions.h"
#include "shell/app_shell.h"

namespace shell {

using platform::AdRequest;

namespace {
AdRequest childRequest() {
  AdRequest r;
  r.childDirected = true;
  r.underAgeOfConsent = true;
  return r;
}
}  // namespace

void AppShell::initAds() {
  const auto& s = platform::settings();
  appId = s.adAppId;
  bannerCode = s.adBannerId;
  interCode = s.adInterstitialId;
  bannerLoaded = bannerRunning = bannerMenu = false;
  try {
    if (!ads_ || !ads_->available() || !ads_->networkSupported()) return;
    ads_->initialise(appId);
    banner_ = ads_->createBanner();
    if (banner_) {
      banner_->setAdUnit(bannerCode);
      banner_->setSmartSize();
      banner_->placeTopCentre();
      banner_->onLoaded([this] { loadedHandler(); });
      banner_->onError([this](const std::string& reason) { errorHandler(reason); });
      banner_->load(childRequest());
    }
    if (ads_->interstitialAvailable()) {
      inter_ = ads_->createInterstitial();
      if (inter_) {
        inter_->setAdUnit(interCode);
        inter_->onClosed([this] { closedHandler(); });
        inter_->load(childRequest());
      }
    }
  } catch (const std::exception& e) {
    platform::eventLog().log(e.what());
  }
}

void AppShell::showBanner(int which) {
  platform::OwnerScope app(platform::kAppOwner);
  platform::DisplayObject* band = child("banda");
  bool avail = ads_ && ads_->available();
  if (which == 1) {
    // The open exit dialog keeps the banner hidden until it closes, just as if the banner had
    // been showing when it opened (the module's start or the curtain's step can come meanwhile).
    if (exitDialogOpen()) {
      if (band) band->visible = true;
      bannerMenu = true;
      return;
    }
    bannerRunning = true;
    if (avail && banner_) banner_->show();
    if (band) {
      band->visible = true;
      raiseBand(band);
    }
  } else if (which == 0) {
    if (band) band->visible = false;
    bannerRunning = false;
    if (avail && banner_) banner_->hide();
  }
}

// The band goes above the module and the overlay buttons but stays under the exit dialog's
// container and under the curtain when either lies above it, so an open dialog's backdrop and a
// closed curtain still cover it whenever the banner step comes.
void AppShell::raiseBand(platform::DisplayObject* band) {
  std::vector<platform::DisplayObject*> above;  // to stay above the band, in their present order
  bool dialogIn = container && container->parent() == this;
  if (dialogIn) above.push_back(container.get());
  if (platform::DisplayObject* col = child("col"))
    if (childIndex(col) > childIndex(band) || (dialogIn && childIndex(col) > childIndex(container.get())))
      above.push_back(col);
  std::sort(above.begin(), above.end(), [this](auto* a, auto* b) { return childIndex(a) < childIndex(b); });
  bringToFront(band);
  for (auto* d : above) bringToFront(d);
}

void AppShell::banHide() {
  bannerRunning = false;
  if (ads_ && ads_->available() && banner_) banner_->hide();
}

void AppShell::banShow() {
  bannerRunning = true;
  if (ads_ && ads_->available() && banner_) banner_->show();
}

void AppShell::setShowInter(bool value) { showInter = value; }

void AppShell::goAds() {
  platform::OwnerScope app(platform::kAppOwner);
  platform::Clip* col = el("col");
  if (!col) return;
  bringToFront(col);
  col->playFrom(2);
  curtainTo(300, 2, platform::Ease::CircOut, [this] { adsWait(); });
}

void AppShell::adsWait() {
  if (showInter) platform::clock().setTimeout(500, [this] { showAd(); });
  platform::clock().setTimeout(2000, [this] { goAdsTime(); });
}

void AppShell::showAd() {
  if (ended_) return;
  if (ads_ && ads_->available() && inter_ && inter_->isLoaded()) inter_->show();
}

void AppShell::goAdsTime() { curtainTo(-370, 1, platform::Ease::CircInOut, [this] { gotoGame(); }); }

void AppShell::gotoGame() { showInter = false; }

void AppShell::loadedHandler() {
  platform::eventLog().log("Banner Loaded.");
  bannerLoaded = true;
}

void AppShell::errorHandler(const std::string&) { platform::eventLog().log("Banner NOT Loaded"); }

void AppShell::closedHandler() {
  if (ads_ && ads_->available() && inter_) inter_->load(childRequest());
}

}  // namespace shell
