// The module-file check over any file: "" (safe to open) or a reason, never a crash, a hang or a
// sanitizer report. A file it passes is not opened here (dlopen would run its code).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/module_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = fuzz::folder() + "/recipe.so";
  fuzz::writeFile(file, data, size);
  (void)platform::checkModuleFile(file);
  return 0;
}
