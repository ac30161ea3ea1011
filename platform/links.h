#pragma once
// Opening a link with the device (the app-store links of the more-games panel). Every open logs
// "open <link>"; headless runs only log. A link the desktop cannot handle is logged, not reported.
#include <string>

namespace platform {

void openLink(const std::string& url);

}  // namespace platform
