#pragma once
// Engine start-up and reset. The engine's services (clock, tweens, stage, classes, symbols,
// audio, lifecycle) are single instances reached through their accessor functions; the game's
// own state lives in the shell's and the modules' fields.
#include <string>

namespace platform {

struct EngineOptions {
  bool headless = true;
  std::string gameRoot;  // folder holding assets/, recipes/, fonts/ (default: next to the executable)
};

void initEngine(const EngineOptions& options);
const EngineOptions& engineOptions();
// Where the game's files are: gameRoot + "/" + relative.
std::string gamePath(const std::string& relative);
// Clears the stage, timers, tweens, classes and handlers: a fresh engine for the next test.
void resetEngine();

}  // namespace platform
