#pragma once
// The advertising service, by the operations the shell uses: availability, the network, a banner
// view and interstitial ads. Three implementations: the desktop's house-ads stand-in (no network:
// a banner drawn across the top of the view and an interstitial panel with a close button), an
// unavailable service, and a recording fake for tests.
//
// Events (loaded, error, closed) run on the game thread, under the owner that registered them.
// Event-log lines: "banner show" / "banner hide" when the banner view's visibility changes;
// "interstitial load", "interstitial show", "interstitial closed".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "owner.h"

namespace platform {

struct Settings;

// Every request carries exactly these two flags.
struct AdRequest {
  bool childDirected = true;
  bool underAgeOfConsent = true;
};

class BannerView {
 public:
  static constexpr double kHeight = 50;  // design units: the smart banner's band at the top

  virtual ~BannerView() = default;
  virtual void setAdUnit(const std::string& unitId) = 0;
  virtual void setSmartSize() = 0;       // full view width, height chosen by the device
  virtual void placeTopCentre() = 0;     // top of the view, centred horizontally
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool shown() const = 0;
  virtual void onLoaded(std::function<void()> fn) = 0;
  virtual void onError(std::function<void(const std::string& reason)> fn) = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void setAdUnit(const std::string& unitId) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;  // only when loaded; showing uses the ad up (load again for the next)
  virtual void onClosed(std::function<void()> fn) = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool available() const = 0;
  virtual bool networkSupported() const = 0;
  virtual void initialise(const std::string& appId) = 0;  // may throw; the caller logs it
  virtual std::shared_ptr<BannerView> createBanner() = 0;  // nullptr when unavailable
  virtual bool interstitialAvailable() const = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial() = 0;  // nullptr when unavailable
};

// The house-ads stand-in: draws on the stage, fires loaded a frame after load. The banner and
// the panel are added to the stage root above everything while shown.
std::unique_ptr<AdService> makeHouseAds();
// A service that is not available on this device: creates nothing.
std::unique_ptr<AdService> makeUnavailableAds();
// The service the settings ask for: house ads, or the unavailable service when adsAvailable is false.
std::unique_ptr<AdService> makeAdService(const Settings& settings);

// Records every call with its arguments; tests fire the events by hand.
class RecordingAds : public AdService {
 public:
  struct Call {
    std::string what;     // e.g. "initialise", "banner.load", "interstitial.show"
    std::string arg;      // the id for initialise / setAdUnit, else ""
    AdRequest request{};  // for the load calls
  };

  bool isAvailable = true, isSupported = true, hasInterstitials = true;
  std::vector<Call> calls;

  bool available() const override;
  bool networkSupported() const override;
  void initialise(const std::string& appId) override;
  std::shared_ptr<BannerView> createBanner() override;
  bool interstitialAvailable() const override;
  std::shared_ptr<InterstitialAd> createInterstitial() override;

  // The names of the calls in order ("banner.show", ...), for compact assertions.
  std::vector<std::string> names() const;
  // Fire the events of the views created last.
  void fireBannerLoaded();
  void fireBannerError(const std::string& reason = "no fill");
  void fireInterstitialLoaded();  // isLoaded() becomes true
  void fireInterstitialClosed();

 private:
  struct Banner;
  struct Inter;
  std::shared_ptr<Banner> banner_;
  std::shared_ptr<Inter> inter_;
};

}  // namespace platform
