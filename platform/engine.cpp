/*
 * Holds the engine options, finds game files and puts the shared services back to a fresh state.
 * Its frame work hangs on the clock as a tick handler: clips run first, then tweens step by the
 * same tick's milliseconds.
 */
#include "engine.h"

#include <filesystem>
#include <unistd.h>

#include "audio.h"
#include "clip_library.h"
#include "clock.h"
#include "lifecycle.h"
#include "stage.h"
#include "tween.h"

namespace platform {

namespace {
EngineOptions g_options;

bool attached(DisplayObject* d) {
  while (d->parent()) d = d->parent();
  return d == stage().rootRef().get();
}

// One frame: clips created by code run their first frame, playing clips advance, tweens step.
void frameTick(double ms) {
  // The list's storage is kept from frame to frame, so a frame allocates nothing.
  static std::vector<std::weak_ptr<DisplayObject>> spare;
  std::vector<std::weak_ptr<DisplayObject>> clips;
  clips.swap(spare);
  collectClips(stage().rootRef().get(), clips);
  for (auto& w : clips) {
    auto d = w.lock();
    // Code run by an earlier clip may have destroyed or detached this one since the list was
    // collected; either way it is skipped.
    if (!d || !attached(d.get())) continue;
    Clip* c = d->asClip();
    if (c->firstFramePending()) {
      c->runPendingFirstFrame();
      // A clip does not also advance in the tick that runs its first frame.
      continue;
    }
    c->tick();
  }
  clips.clear();
  spare.swap(clips);
  tweens().step(ms);
}

std::string exeDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  // readlink adds no terminator, which is why one byte of the buffer was held back.
  buf[n] = 0;
  return std::filesystem::path(buf).parent_path().string();
}
}  // namespace

void initEngine(const EngineOptions& options) {
  g_options = options;
  if (g_options.gameRoot.empty()) g_options.gameRoot = exeDir();
  resetEngine();
}

const EngineOptions& engineOptions() { return g_options; }

std::string gamePath(const std::string& relative) {
  // Covers calls made before initEngine, while gameRoot is still empty.
  std::string root = g_options.gameRoot.empty() ? exeDir() : g_options.gameRoot;
  if (relative.empty()) return root;
  return root + "/" + relative;
}

void resetEngine() {
  stage().reset();
  tweens() = Tweens();
  clock() = Clock();
  // Must follow the new Clock, because handlers registered on the old one are gone.
  clock().addTickHandler(frameTick);
  classes().clear();
  lifecycle().reset();
  resetAudio();
}

}  // namespace platform
