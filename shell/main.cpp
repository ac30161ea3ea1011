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

constexpr const char* kUsage =
    "usage: cupcake                 (the game in a window)\n"
    "       cupcake --headless --script FILE [--log FILE] [--store DIR] [--shots DIR] [--settings FILE]\n"
    "               [--browser]\n"
    "       cupcake --help | --version\n";

int usage(const std::string& error) {
  std::fprintf(stderr, "cupcake: %s\n%s", error.c_str(), kUsage);
  return 2;
}

int help() {
  std::printf(
      "Cupcake Bakery %s: a cupcake-baking game for young children.\n%s\n"
      "  --headless         run without a window or sound, on a virtual clock, driven by a script\n"
      "  --script FILE      the script of taps, drags, waits and screenshots to play\n"
      "  --log FILE         write the event log to FILE (default: standard output)\n"
      "  --store DIR        keep the saved progress in DIR instead of the user's data folder\n"
      "  --shots DIR        write the script's screenshots to DIR\n"
      "  --settings FILE    deployment settings (JSON) replacing the built-in ones\n"
      "  --browser          the device answers as a browser does (sound after the first press, no quit)\n"
      "  --help             print this help and exit\n"
      "  --version          print the version and exit\n"
      "See the manual page cupcake(6).\n",
      CUPCAKE_VERSION, kUsage);
  return 0;
}

int runGame() {
  std::string problem = platform::displayProblem();
  if (!problem.empty()) {
    std::printf("cupcake: cannot open a window (%s); to run it headless:\n"
                "  cupcake --headless --script FILE [--log FILE] [--store DIR] [--shots DIR] [--settings FILE] [--browser]\n"
                "(cupcake --help describes them)\n",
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
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return help();
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("cupcake %s\n", CUPCAKE_VERSION);
    return 0;
  }
  shell::ScriptOptions options;
  std::string error;
  if (!shell::parseScriptArgs(args, options, error)) return usage(error);
  return shell::runScript(options);
}
