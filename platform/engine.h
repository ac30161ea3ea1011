#pragma once
// Engine start-up and reset. The engine's services (clock, tweens, stage, classes, symbols,
// audio, lifecycle) are single instances reached through their accessor functions; the game's
// own state lives in the shell's and the modules' fields.
#include <string>
#include <utility>

namespace platform {

// The game's files are found from the executable's own folder, in one of two layouts:
// - the build folder: assets/, fonts/ and recipes/<name>/ (modules and their data) beside it;
// - an installed prefix: the executable in bin/, the data in share/cupcake/ (assets/, fonts/,
//   recipes/<name>/) and the engine and the recipe modules in lib/cupcake/ (engine/libplatform.so,
//   recipes/<name>/<name>.so). The executable may be in games/ instead of bin/, as in the Debian package.
// The build folder's layout is taken when assets/shell.json lies beside the executable.
struct EngineOptions {
  EngineOptions(bool headless = true, std::string gameRoot = "", std::string moduleRoot = "")
      : headless(headless), gameRoot(std::move(gameRoot)), moduleRoot(std::move(moduleRoot)) {}
  bool headless = true;
  std::string gameRoot;    // folder holding assets/, recipes/, fonts/ ("": found from the executable)
  std::string moduleRoot;  // folder holding recipes/<name>/<name>.so ("": gameRoot, or the installed one)
};

void initEngine(const EngineOptions& options);
const EngineOptions& engineOptions();
// Where the game's files are: gameRoot + "/" + relative.
std::string gamePath(const std::string& relative);
// Where the recipe modules' libraries are: moduleRoot + "/" + relative.
std::string modulePath(const std::string& relative);
// The folder of a module library's clip libraries and sounds: for a library under moduleRoot,
// the same folder under gameRoot; for any other library, the library's own folder.
std::string moduleDataFolder(const std::string& moduleFile);
// Clears the stage, timers, tweens, classes and handlers: a fresh engine for the next test.
void resetEngine();

}  // namespace platform
