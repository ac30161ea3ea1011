/*
 * Holds the device traits, the gesture flag and the two handlers as process-wide state, and from
 * them decides whether sound is heard and what a restart does.
 */
#include "device.h"

#include "event_log.h"
#include "lifecycle.h"

namespace platform {

namespace {
DeviceTraits g_traits;
bool g_gesture = false;
std::function<void()> g_unlock, g_restart;
}  // namespace

DeviceTraits& deviceTraits() { return g_traits; }

bool audioUnlocked() { return !g_traits.audioNeedsGesture || g_gesture; }

void noteGesture() {
  if (g_gesture) return;
  // Set before the handler runs, so a nested call returns at once.
  g_gesture = true;
  if (!g_traits.audioNeedsGesture) return;
  eventLog().write("audio", "unlocked");
  if (g_unlock) g_unlock();
}

void setAudioUnlockHandler(std::function<void()> fn) { g_unlock = std::move(fn); }

void restartApp() {
  eventLog().write("restart");
  if (g_restart)
    g_restart();
  else
    lifecycle().quit();
}

void setRestartHandler(std::function<void()> fn) { g_restart = std::move(fn); }

void resetGesture() { g_gesture = false; }

}  // namespace platform
