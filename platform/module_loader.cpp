#include "module_loader.h"

#include "event_log.h"

namespace platform {

std::string moduleFile(const std::string& name) { return "recipes/" + name + "/" + name + ".so"; }

LoadHandle loadModule(const std::string& file, DisplayObject&, LoadCallbacks callbacks) {
  eventLog().error("module loader not built yet: " + file);  // the real loader lands next
  if (callbacks.error) callbacks.error("module loader not built yet");
  return nullptr;
}

void settleModuleLoads() {}
int openModuleLibraries() { return 0; }

}  // namespace platform
