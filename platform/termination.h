#pragma once
// SIGTERM and SIGINT end the game promptly in every state, after saving the store. The signal
// only marks the request (terminationSignal()); the game loop and the script runner see it at
// their next step and quit as a close of the window does, so the quit handlers save the store.
// Should the game thread not have ended the process within kTerminationGraceMs (stuck in a long
// step), or at a second signal, a watch thread runs the last save itself and ends the process
// with status 128 + the signal's number.
#include <functional>

namespace platform {

constexpr int kTerminationGraceMs = 2000;

// Installs the handlers and starts the watch thread; once per process (later calls do nothing).
void catchTerminationSignals();
// The save the watch thread runs if the game thread does not end the process in time; set by
// the shell once the store is open, cleared ({}) before the shell goes. Safe on any thread: the
// save must be too (LocalStore is).
void setLastSave(std::function<void()> save);
// 0, or the signal that asked the game to end.
int terminationSignal();

}  // namespace platform
