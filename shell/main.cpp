// The cupcake executable: the game in a window, or a headless script run. In the browser build
// the same program runs in a page (web/shell.js calls main; docs/web.md).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/module_loader.h"
#include "platform/regular_file.h"
#include "platform/raster_cache.h"
#include "platform/settings.h"
#include "platform/termination.h"
#include "platform/web_pack.h"
#include "platform/window.h"
#include "shell/app_shell.h"
#include "shell/script_runner.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <unistd.h>
#endif

namespace {

constexpr const char* kUsage =
    "usage: cupcake                 (the game in a window)\n"
    "       cupcake --headless --script FILE [--log FILE] [--store DIR] [--shots DIR] [--settings FILE]\n"
    "               [--browser] [--targets FILE]\n"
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
      "  --targets FILE     append what each press and release met, with its bounds (target sizes)\n"
      "  --help             print this help and exit\n"
      "  --version          print the version and exit\n"
      "See the manual page cupcake(6).\n",
      CUPCAKE_VERSION, kUsage);
  return 0;
}

#ifdef __EMSCRIPTEN__
// Links the runtime's helpers SDL's inline JavaScript calls (web/library.js).
extern "C" void cupcake_link_sdl_helpers();

bool unpackGameFiles() {
  cupcake_link_sdl_helpers();
  std::string bytes, bad;
  if (platform::readRegularFile("game.pack", bytes, bad))
    bad = platform::unpackPack(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), ".");
  std::remove("game.pack");
  if (!bad.empty()) std::fprintf(stderr, "cupcake: the game's files: %s\n", bad.c_str());
  return bad.empty();
}

// The page's game: the deployment settings file the site serves beside the page (web/shell.js
// puts it into the game's folder), then the window, whose loop runs from animation frames. The
// shell stays for as long as the page is open.
constexpr const char* kWebSettingsFile = "settings.json";

int runGame() {
  platform::initEngine({false, ""});
  // index.html?log=1 writes every event-log line to the console as the script mode does.
  static const bool logAll = EM_ASM_INT({ return Module.cupcakeLogAll ? 1 : 0; });
  platform::eventLog().setSink([](double ms, const std::string& kind, const std::string& details) {
    if (logAll)
      std::printf("cupcake-log: %.0f %s%s%s\n", ms, kind.c_str(), details.empty() ? "" : " ", details.c_str());
    else if (kind == "log" || kind == "error")
      std::fprintf(stderr, "%s %s\n", kind.c_str(), details.c_str());
    // The page follows the screens: it loads a new build of the site only at the home menu.
    if (kind == "screen") EM_ASM({ if (Module.cupcakeScreen) Module.cupcakeScreen(UTF8ToString($0)); }, details.c_str());
  });
  try {
    if (std::filesystem::exists(kWebSettingsFile))
      platform::settings() = platform::loadSettingsFile(kWebSettingsFile, platform::settings());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cupcake: %s\n", e.what());
    return 1;
  }
  if (!platform::useMixerAudio()) platform::useRecordingAudio();
  // A page cannot close itself (the exit dialog's quit ends on the "play again" screen, whose tap
  // loads the page again), and its sound waits for a tap unless the browser lets it run at once.
  platform::deviceTraits().canQuit = false;
  platform::deviceTraits().audioNeedsGesture = EM_ASM_INT({
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    return ctx && ctx.state !== 'running' ? 1 : 0;
  });
  platform::setRestartHandler([] { EM_ASM({ location.reload(); }); });
  // Art rasterized at the screen's size is kept in the page's IndexedDB folder (web/shell.js)
  // for the next visit, as the desktop keeps it in the user's cache folder.
  // Its pruning (a walk over every raster kept) waits until the home menu is up.
  platform::setRasterCacheFolder("/libsdl/rasters");
  emscripten_async_call([](void*) { platform::pruneRasterCache(std::uintmax_t{48} << 20); }, nullptr, 5000);
  static std::shared_ptr<shell::AppShell> shell;
  EM_ASM({ if (Module.cupcakeMark) Module.cupcakeMark('launch'); });
  try {
    shell = shell::AppShell::launch(platform::makeAdService(platform::settings()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cupcake: the game cannot start: %s\n", e.what());
    return 1;
  }
  EM_ASM({ if (Module.cupcakeMark) Module.cupcakeMark('launched'); });
  // The window fills the page (web/shell.css stretches the canvas to it). With the log on, the
  // page the player is on is logged as the runner logs it.
  platform::WindowOptions window;
  window.width = EM_ASM_INT({ return window.innerWidth; });
  window.height = EM_ASM_INT({ return window.innerHeight; });
  static std::string page;
  return platform::runWindow(window, [] {
    if (!logAll) return;
    std::string now = shell->pageLabel();
    if (now != page && !now.empty()) platform::eventLog().write("page", now);
    page = now;
  });
}
#else
int runGame() {
  std::string problem = platform::displayProblem();
  if (!problem.empty()) {
    std::printf("cupcake: cannot open a window (%s); to run it headless:\n"
                "  cupcake --headless --script FILE [--log FILE] [--store DIR] [--shots DIR] [--settings FILE] [--browser] [--targets FILE]\n"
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
#endif

}  // namespace

int main(int argc, char** argv) {
  platform::catchTerminationSignals();  // SIGTERM and SIGINT end the game promptly, saving the store
  std::vector<std::string> args(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
  // The page (web/shell.js) has left the shell's files as one pack in the game's folder: unpacked
  // there, the folder is laid out as the desktop's build folder.
  if (chdir("/game") != 0 || !unpackGameFiles()) return 1;
  EM_ASM({ if (Module.cupcakeMark) Module.cupcakeMark('unpacked'); });
#endif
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
