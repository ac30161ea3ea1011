// The cupcake executable: the game in a window, or a headless script run.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/module_loader.h"
#include "platform/raster_cache.h"
#include "platform/settings.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "shell/app_shell.h"
#include "shell/script_runner.h"

namespace {

int usage(const std::string& error) {
  std::fprintf(stderr,
               "cupcake: %s\nusage: cupcake                 (the game in a window)\n"
               "       cupcake --headless --script FILE [--log FILE] [--store DIR] [--shots DIR] "
               "[--settings FILE] [--browser]\n",
               error.c_str());
  return 2;
}

int runGame() {
  std::string problem = platform::displayProblem();
  if (!problem.empty()) {
    std::printf("cupcake: cannot open a window (%s); to run it headless: cupcake --headless --script FILE\n",
                problem.c_str());
    return 1;
  }
  platform::initEngine({false, ""});
  platform::eventLog().setSink([](double, const std::string& kind, const std::string& details) {
    if (kind == "log" || kind == "error") std::fprintf(stderr, "%s %s\n", kind.c_str(), details.c_str());
  });
  if (!platform::useMixerAudio()) platform::useRecordingAudio();
  // Art rasterized at a large window's scale is kept for the next run.
  platform::setRasterCacheFolder(platform::userRasterCacheFolder());
  platform::pruneRasterCache(std::uintmax_t{96} << 20);
  std::shared_ptr<shell::AppShell> shell;
  try {
    shell = shell::AppShell::launch(platform::makeAdService(platform::settings()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cupcake: the game cannot start: %s\n", e.what());
    return 1;
  }
  platform::setLastSave([s = shell.get()] { s->so_PPG().flush(); });
  int status = platform::runWindow({});
  platform::setLastSave({});
  if (platform::terminationSignal()) status = 128 + platform::terminationSignal();
  // Unload the module and clear the engine while everything is still there.
  shell->queue.empty();
  platform::settleModuleLoads();
  platform::resetEngine();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  platform::catchTerminationSignals();  // SIGTERM and SIGINT end the game promptly, saving the store
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return runGame();
  shell::ScriptOptions options;
  std::string error;
  if (!shell::parseScriptArgs(args, options, error)) return usage(error);
  return shell::runScript(options);
}
