/*
 * Builds the launch and store URLs from a Settings value and fills such a value from JSON text.
 * loadSettingsFile reads the text and hands it to parseSettings, which changes a copy of `base`
 * and returns it only once every key has been accepted, so a thrown SettingsError leaves the
 * caller's values as they were. Loading does not touch the shared object behind settings(); a
 * caller that wants the result in force assigns it there.
 */
#include "settings.h"

#include <cctype>
#include <cstring>

#include <nlohmann/json.hpp>

#include "regular_file.h"

namespace platform {

std::string percentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Taking each byte as unsigned keeps isalnum's argument in range and the index c >> 4 within
  // 0..15. Multi-byte characters are encoded byte by byte: the UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Settings::launchUrl() const {
  if (launchEndpoint.empty()) return "";
  // The endpoint is joined as it stands, so it carries no slash at its end.
  return launchEndpoint + "/mobile/g.php?game=" + percentEncode(gameId);
}

std::vector<std::string> Settings::storeLinkUrls() const {
  std::vector<std::string> out;
  for (const auto& id : storeLinks) out.push_back(storeLink(id, campaign));
  return out;
}

// The campaign is encoded as a value of the referrer's own query, then the whole referrer as a
// value of the link's query.
std::string storeLink(const std::string& packageId, const std::string& campaign) {
  // The campaign ends up encoded twice: "a b" is "a%20b" here and "a%2520b" in the link, while the
  // referrer's own '&' becomes "%26" and cannot split the link's query.
  std::string referrer = "utm_source=RozeVozad&utm_medium=InstallBtn&utm_campaign=" + percentEncode(campaign);
  return "market://details?id=" + percentEncode(packageId) + "&referrer=" + percentEncode(referrer);
}

bool isHttpUrl(const std::string& url) {
  auto starts = [&](const char* scheme) {
    std::size_t n = std::strlen(scheme);
    // Refuses a bare scheme with nothing after it, and keeps url[i] below within the text.
    if (url.size() <= n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

namespace {

using nlohmann::json;

// Control characters have no sensible place in a URL or an identifier.
void refuseControls(const std::string& text, const std::string& file, const char* key) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F)
      throw SettingsError(file + ": setting \"" + key + "\" must not hold control characters");
}

void takeText(const json& v, const std::string& file, const char* key, std::string& out) {
  // Checked before get, which would throw the JSON library's own exception type instead of a
  // SettingsError.
  if (!v.is_string()) throw SettingsError(file + ": setting \"" + key + "\" must be a text");
  out = v.get<std::string>();
  refuseControls(out, file, key);
}

}  // namespace

Settings loadSettingsFile(const std::string& file, const Settings& base) {
  std::string text, problem;
  if (!readRegularFile(file, text, problem, kMaxSettingsBytes))
    throw SettingsError(file + ": cannot read the settings file (" + problem + ")");
  return parseSettings(text, file, base);
}

Settings parseSettings(const std::string& text, const std::string& file, const Settings& base) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line reports.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw SettingsError(file + ": not a JSON object");

  Settings s = base;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    const json& v = it.value();
    if (key == "launchEndpoint") {
      takeText(v, file, "launchEndpoint", s.launchEndpoint);
      // An empty text is let through, since it makes launchUrl() return "" and so turns the launch
      // request off.
      if (!s.launchEndpoint.empty() && !isHttpUrl(s.launchEndpoint))
        throw SettingsError(file + ": setting \"launchEndpoint\" must start with http:// or https://");
    } else if (key == "gameId") {
      takeText(v, file, "gameId", s.gameId);
    } else if (key == "adAppId") {
      takeText(v, file, "adAppId", s.adAppId);
    } else if (key == "adBannerId") {
      takeText(v, file, "adBannerId", s.adBannerId);
    } else if (key == "adInterstitialId") {
      takeText(v, file, "adInterstitialId", s.adInterstitialId);
    } else if (key == "campaign") {
      takeText(v, file, "campaign", s.campaign);
    } else if (key == "adsAvailable") {
      if (!v.is_boolean()) throw SettingsError(file + ": setting \"adsAvailable\" must be true or false");
      s.adsAvailable = v.get<bool>();
    } else if (key == "parentalGate") {
      if (!v.is_boolean()) throw SettingsError(file + ": setting \"parentalGate\" must be true or false");
      s.parentalGate = v.get<bool>();
    } else if (key == "storeLinks") {
      // The size must match the fixed array, or the copy below would write past its end. The
      // message spells out that size, so the two change together.
      bool ok = v.is_array() && v.size() == s.storeLinks.size();
      for (std::size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_string();
      if (!ok) throw SettingsError(file + ": setting \"storeLinks\" must be a list of 5 package ids");
      for (std::size_t i = 0; i < v.size(); ++i) {
        s.storeLinks[i] = v[i].get<std::string>();
        refuseControls(s.storeLinks[i], file, "storeLinks");
      }
    } else {
      // A misspelt key stops the load instead of silently leaving the default in place.
      throw SettingsError(file + ": unknown setting \"" + key + "\"");
    }
  }
  return s;
}

Settings& settings() {
  static Settings current;
  return current;
}

}  // namespace platform
