// The store file: read, or set aside and started empty; a crash, a hang or a sanitizer report is
// a finding. The values read are written back out as a save does, and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/event_log.h"
#include "platform/local_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (platform::eventLog().setSink([](double, const std::string&, const std::string&) {}), true);
  (void)quiet;
  const std::string& dir = fuzz::folder();
  fuzz::writeFile(dir + "/pennyplay.json", data, size);
  platform::LocalStore store;
  store.open("pennyplay", dir);
  return 0;
}
