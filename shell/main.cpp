// The cupcake executable: the game in a window, or a headless script run. In the browser build
// the same program runs in a page (web/shell.js calls main; docs/web.md).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <unistd.h>
#endif
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/module_loader.h"
#include "platform/raster_cache.h"
#include "platform/settings.h"
#include "platform/web_pack.h"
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

#ifdef __EMSCRIPTEN__
// Links the runtime's helpers SDL's inline JavaScript calls (web/library.js).
extern "C" void cupcake_link_sdl_helpers();

bool unpackGameFiles() {
  cupcake_link_sdl_helpers();
  std::ifstream in("game.pack", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string bad = platform::unpackPack(bytes.data(), bytes.size(), ".");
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
  platform::eventLog().setSink([](double, const std::string& kind, const std::string& details) {
    if (kind == "log" || kind == "error") std::fprintf(stderr, "%s %s\n", kind.c_str(), details.c_str());
  });
  try {
    if (std::filesystem::exists(kWebSettingsFile))
      platform::settings() = platform::loadSettingsFile(kWebSettingsFile, platform::settings());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cupcake: %s\n", e.what());
    return 1;
  }
  if (!platform::useMixerAudio()) platform::useRecordingAudio();
  static std::shared_ptr<shell::AppShell> shell;
  try {
    shell = shell::AppShell::launch(platform::makeAdService(platform::settings()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cupcake: the game cannot start: %s\n", e.what());
    return 1;
  }
  // The window fills the page (web/shell.css stretches the canvas to it).
  platform::WindowOptions window;
  window.width = EM_ASM_INT({ return window.innerWidth; });
  window.height = EM_ASM_INT({ return window.innerHeight; });
  return platform::runWindow(window);
}
#else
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
  int status = platform::runWindow({});
  // Unload the module and clear the engine while everything is still there.
  shell->queue.empty();
  platform::settleModuleLoads();
  platform::resetEngine();
  return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
  // The page (web/shell.js) has left the shell's files as one pack in the game's folder: unpacked
  // there, the folder is laid out as the desktop's build folder.
  if (chdir("/game") != 0 || !unpackGameFiles()) return 1;
#endif
  if (args.empty()) return runGame();
  shell::ScriptOptions options;
  std::string error;
  if (!shell::parseScriptArgs(args, options, error)) return usage(error);
  return shell::runScript(options);
}
