#include "adverts.h"

#include "settings.h"

namespace platform {

namespace {

class UnavailableAds : public AdService {
 public:
  bool available() const override { return false; }
  bool networkSupported() const override { return false; }
  void initialise(const std::string&) override {}
  std::shared_ptr<BannerView> createBanner() override { return nullptr; }
  bool interstitialAvailable() const override { return false; }
  std::shared_ptr<InterstitialAd> createInterstitial() override { return nullptr; }
};

}  // namespace

std::unique_ptr<AdService> makeUnavailableAds() { return std::make_unique<UnavailableAds>(); }
std::unique_ptr<AdService> makeHouseAds() { return std::make_unique<UnavailableAds>(); }  // stand-in lands next
std::unique_ptr<AdService> makeAdService(const Settings& s) {
  return s.adsAvailable ? makeHouseAds() : makeUnavailableAds();
}

bool RecordingAds::available() const { return isAvailable; }
bool RecordingAds::networkSupported() const { return isSupported; }
void RecordingAds::initialise(const std::string& appId) { calls.push_back({"initialise", appId, {}}); }
std::shared_ptr<BannerView> RecordingAds::createBanner() { return nullptr; }
bool RecordingAds::interstitialAvailable() const { return hasInterstitials; }
std::shared_ptr<InterstitialAd> RecordingAds::createInterstitial() { return nullptr; }
std::vector<std::string> RecordingAds::names() const {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(c.what);
  return out;
}
void RecordingAds::fireBannerLoaded() {}
void RecordingAds::fireBannerError(const std::string&) {}
void RecordingAds::fireInterstitialLoaded() {}
void RecordingAds::fireInterstitialClosed() {}

}  // namespace platform
