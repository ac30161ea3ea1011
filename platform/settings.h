#pragma once
// Deployment settings, all in one place: the launch endpoint, the app's store package id, the
// ad-network identifiers, whether adverts are available, the more-games store links and whether
// they sit behind the parental gate.
// The defaults suit the desktop build; `--settings FILE` replaces any of them from a JSON object
// (docs/settings.md).
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A settings file that cannot be used: names the file and the key or the fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  std::string launchEndpoint = "https://play.example.com";  // scheme and host; "" sends nothing
  std::string gameId = "com.example.cupcakes";               // the app's store package id
  std::string adAppId = "ca-app-pub-4417203958170466~7351902846";
  std::string adBannerId = "ca-app-pub-4417203958170466/2638491057";
  std::string adInterstitialId = "ca-app-pub-4417203958170466/9184063725";
  bool adsAvailable = true;  // false: the advertising service reports itself unavailable
  std::array<std::string, 5> storeLinks{"com.example.cupcakes.pizza", "com.example.cupcakes.icecream",
                                        "com.example.cupcakes.cookies", "com.example.cupcakes.pancakes",
                                        "com.example.cupcakes.donuts"};
  std::string campaign = "cupcakes_more_games";
  // true: a store link opens only after a grown-up's question is answered (shell/parental_gate.cpp)
  bool parentalGate = false;

  // The launch request's URL: endpoint + "/mobile/g.php?game=" + gameId; "" when the endpoint is.
  std::string launchUrl() const;
  // The five store links of the more-games panel, for the buttons l1 .. l5.
  std::vector<std::string> storeLinkUrls() const;
};

// Percent-encodes everything but letters, digits and "-._~", for a value inside a URL's query.
std::string percentEncode(const std::string& text);

// "market://details?id=" + packageId + "&referrer=" + the percent-encoded referrer naming the campaign.
std::string storeLink(const std::string& packageId, const std::string& campaign);

// Reads a JSON object with any of the settings' keys over `base`. Throws SettingsError naming the
// file and the key for an unknown key, a value of the wrong type, a text with control characters
// or a launch endpoint that is not http:// or https://, or naming the file when it cannot be read
// (not a regular file included) or is not a JSON object.
Settings loadSettingsFile(const std::string& file, const Settings& base = {});
// The same for the file's text; `file` names it in the errors.
Settings parseSettings(const std::string& text, const std::string& file, const Settings& base = {});

// A settings file is a few lines; anything larger is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;

// Whether a URL's scheme is http or https (any case): the only ones the launch request speaks.
bool isHttpUrl(const std::string& url);

// The settings in force for this run (the defaults until the shell replaces them).
Settings& settings();

}  // namespace platform
