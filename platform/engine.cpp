/*
 * Holds the options that say where the game's files lie and hooks the per-frame work to the clock.
 * initEngine fills in empty roots, then resetEngine puts the services back to their starting
 * state. The path functions read the same stored options through roots(), which resolves them on
 * first use if initEngine has not run.
 */
#include "engine.h"

#include <filesystem>
#include <unistd.h>

#include "audio.h"
#include "clip_library.h"
#include "clock.h"
#include "device.h"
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
  Clip::beginFrameTick();
  for (auto& w : clips) {
    auto d = w.lock();
    // Code run by an earlier clip in this loop may destroy or detach a later one, so each is
    // checked just before its turn.
    if (!d || !attached(d.get())) continue;
    Clip* c = d->asClip();
    if (c->firstFramePending()) {
      c->runPendingFirstFrame();
      // A first frame uses up the clip's turn; it starts to advance on the next tick.
      continue;
    }
    c->tick();
  }
  Clip::endFrameTick();
  // Emptied before going back, so spare keeps only capacity and no stale references.
  clips.clear();
  spare.swap(clips);
  tweens().step(ms);
}

std::string exeDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  // readlink adds no terminator; the size passed above leaves room for this one.
  buf[n] = 0;
  return std::filesystem::path(buf).parent_path().string();
}

// Fills in the roots the options leave empty, from the executable's folder.
EngineOptions withRoots(EngineOptions o) {
  if (o.gameRoot.empty()) {
    std::filesystem::path exe = exeDir();
    if (std::filesystem::exists(exe / "assets" / "shell.json")) {
      o.gameRoot = exe.string();
    } else {
      // With the executable in /usr/bin, prefix is /usr and both roots are built below it. A
      // moduleRoot given by the caller is kept.
      std::filesystem::path prefix = exe.parent_path();
      o.gameRoot = (prefix / CUPCAKE_INSTALL_DATA_DIR).string();
      if (o.moduleRoot.empty()) o.moduleRoot = (prefix / CUPCAKE_INSTALL_MODULE_DIR).string();
    }
  }
  if (o.moduleRoot.empty()) o.moduleRoot = o.gameRoot;
  return o;
}

const EngineOptions& roots() {
  if (g_options.gameRoot.empty()) g_options = withRoots(g_options);
  return g_options;
}

std::string under(const std::string& root, const std::string& relative) {
  return relative.empty() ? root : root + "/" + relative;
}
}  // namespace

void initEngine(const EngineOptions& options) {
  g_options = withRoots(options);
  resetEngine();
}

const EngineOptions& engineOptions() { return roots(); }

std::string gamePath(const std::string& relative) { return under(roots().gameRoot, relative); }

std::string modulePath(const std::string& relative) { return under(roots().moduleRoot, relative); }

std::string moduleDataFolder(const std::string& moduleFile) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(moduleFile).parent_path().lexically_normal();
  const EngineOptions& o = roots();
  fs::path relative = folder.lexically_relative(fs::path(o.moduleRoot).lexically_normal());
  // With moduleRoot /usr/lib/cupcake, a library in its recipes/pie gives recipes/pie, which is
  // then joined to gameRoot. A leading ".." means the library lies outside moduleRoot.
  if (o.moduleRoot == o.gameRoot || relative.empty() || *relative.begin() == "..") return folder.string();
  return (fs::path(o.gameRoot) / relative).lexically_normal().string();
}

void resetEngine() {
  stage().reset();
  tweens() = Tweens();
  clock() = Clock();
  // Must follow the clock's replacement, which would discard the handler. The options survive a
  // reset.
  clock().addTickHandler(frameTick);
  classes().clear();
  lifecycle().reset();
  resetAudio();
  resetGesture();
}

}  // namespace platform
