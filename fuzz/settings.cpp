// A settings file: the settings over the defaults, or a SettingsError naming the file. Any other
// exception, a crash or a sanitizer report is a finding, and so is an accepted launch endpoint
// that is neither empty nor http(s).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    platform::Settings s = platform::parseSettings(text, "settings.json");
    if (!s.launchEndpoint.empty() && !platform::isHttpUrl(s.launchEndpoint)) std::abort();
    (void)s.launchUrl();
    (void)s.storeLinkUrls();
  } catch (const platform::SettingsError&) {
  }
  return 0;
}
