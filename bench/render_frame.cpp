// Frames of real pages, each against a replay of the same frame's own SDL calls and a plain copy
// of the frame's pixels, drawn in the same run on the same renderer; at 1024 x 600 and
// 1920 x 1080, on SDL's software renderer and (where a display is open) on SDL's default one.
//
// For each moment (recipe 1's baking page at two moments, its decorating page's final burst, the
// exit dialog over a recipe) the real game is played headless with a gallery script up to that
// screenshot. Then 60 frames follow at 60 Hz: after each clock step every renderer in turn draws
// the frame once (as a window does: a frame is drawn once, so a first drawing's costs count),
// then the calls that frame made to SDL (recorded: the same textures, vertices, blend modes,
// clips and clears, and what the CPU copies or blends itself) are issued again on the same
// renderer, then one full-output opaque texture is
// copied to it. Each is timed until the renderer has finished (the software renderer draws at
// once; the default renderer is made to finish by reading back one pixel). Prints per moment and
// renderer the medians and slowest frames and the ratios engine / replay and engine / copy, then
// the ratios 1920x1080 / 1024x600 and each page's frame / the first baking moment's.
//
//   [SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1920x1080x24"] bench_render_frame
//   BENCH_MOMENT=burst (a part of a moment's name) runs only that moment; BENCH_SHOTS=DIR keeps
//   each moment's last frame per renderer as a PNG in DIR; BENCH_CALLS=1 also replays each frame
//   timing every call and prints the costliest ones; BENCH_FRAMES=1 prints every frame's time.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/local_store.h"
#include "platform/renderer.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "platform/window.h"
#include "shell/script_runner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int kFrames = 60;

struct Moment {
  const char* name;
  const char* script;  // under tests/scripts
  const char* shot;    // the screenshot line the play stops at
};

const Moment kMoments[] = {
    {"baking page, packs in the cupboard", "gallery_level3.script", "level3_01_packs_in_cupboard"},
    {"baking page, knife offered", "gallery_level3.script", "level3_03_knife_offered"},
    {"decorating page, final burst", "gallery_decoPage.script", "decoPage_08_final_page_burst"},
    {"exit dialog over a recipe", "gallery.script", "shell_17_exit_dialog_recipe"},
};

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// One renderer under test: the engine's, its size and kind, and a full-output texture to copy.
struct Target {
  std::string kind;  // "software" or "default"
  int w, h;
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  SDL_Texture* full = nullptr;
  std::vector<RecordedCall> calls;
  std::vector<double> engine, replay, copy;
  std::vector<double> callMs;  // BENCH_CALLS: each replayed call's time, summed over the frames


  // Waits until the renderer has drawn everything it was given.
  void finish() const {
    SDL_RenderFlush(renderer->sdlRenderer());
    if (window) {
      Uint32 pixel;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer->sdlRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
  }

  // The recorded calls of the last frame, issued again.
  void replayCalls(bool timeEach = false) {
    SDL_Renderer* r = renderer->sdlRenderer();
    if (timeEach && callMs.size() != calls.size()) callMs.assign(calls.size(), 0);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const RecordedCall& c = calls[i];
      auto t0 = std::chrono::steady_clock::now();
      replayOne(r, c);
      if (timeEach) {
        finish();
        callMs[i] += msSince(t0);
      }
    }
  }

  // Prints the costliest calls of the replay (their time a frame), with what each drew.
  void printCostliest(const char* moment) const {
    std::vector<std::size_t> order(callMs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return callMs[a] > callMs[b]; });
    static const char* kinds[] = {"clip", "unclip", "clear", "fill", "geometry", "target", "copy", "tint", "blend", "put"};
    std::printf("  %s %dx%d %s, costliest calls of %zu:\n", moment, w, h, kind.c_str(), calls.size());
    for (std::size_t k = 0; k < std::min<std::size_t>(12, order.size()); ++k) {
      const RecordedCall& c = calls[order[k]];
      int tw = 0, th = 0;
      if (c.texture) SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
      if (c.pixels) tw = c.pixels->w, th = c.pixels->h;
      std::printf("    #%-4zu %-8s %7.3f ms  rect %dx%d at %d,%d  source %dx%d  blend %d  quads %zu  alpha/colour %08x\n",
                  order[k], kinds[c.kind], callMs[order[k]] / static_cast<double>(engine.size()), c.rect.w, c.rect.h,
                  c.rect.x, c.rect.y, tw, th, static_cast<int>(c.blend), c.vertices.size() / 4, c.colour);
    }
  }

  void replayOne(SDL_Renderer* r, const RecordedCall& c) const {
    switch (c.kind) {
        case RecordedCall::ClipTo:
          SDL_RenderSetClipRect(r, &c.rect);
          break;
        case RecordedCall::Unclip:
          SDL_RenderSetClipRect(r, nullptr);
          break;
        case RecordedCall::Clear:
        case RecordedCall::Fill:
          SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
          if (c.kind == RecordedCall::Clear)
            SDL_RenderClear(r);
          else
            SDL_RenderFillRect(r, &c.rect);
          break;
        case RecordedCall::Target:
          SDL_SetRenderTarget(r, c.texture);
          break;
        case RecordedCall::Copy:
          SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
          SDL_RenderCopy(r, c.texture, nullptr, nullptr);
          break;
        case RecordedCall::Tint:
          SDL_RenderFlush(r);
          if (SDL_Surface* s = renderer->softwareSurface()) tintSurface(s, c.rect, c.colour);
          break;
        case RecordedCall::Blend:
          SDL_RenderFlush(r);
          if (SDL_Surface* s = renderer->softwareSurface())
            (c.premultiplied ? blendPremultiplied : blendSurface)(s, c.rect, c.pixels, c.at.x, c.at.y,
                                                                  static_cast<Uint8>(c.colour));
          break;
        case RecordedCall::Put:
          SDL_RenderFlush(r);
          if (SDL_Surface* s = renderer->softwareSurface()) copySurface(s, c.rect, c.pixels, c.at.x, c.at.y);
          break;
        case RecordedCall::Geometry:
          SDL_SetTextureBlendMode(c.texture, c.blend);
          SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                             static_cast<int>(c.indices.size()));
          break;
      }
  }

  void copyFull() const {
    SDL_RenderCopy(renderer->sdlRenderer(), full, nullptr, nullptr);
  }

  ~Target() {
    if (full) SDL_DestroyTexture(full);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
  }
};

std::unique_ptr<Target> makeTarget(const std::string& kind, int w, int h) {
  auto t = std::make_unique<Target>();
  t->kind = kind;
  t->w = w;
  t->h = h;
  if (kind == "software") {
    t->renderer = makeHeadlessRenderer(w, h);
  } else {
    t->window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (!t->window) return nullptr;
    t->renderer = makeWindowRenderer(t->window);
  }
  if (!t->renderer) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xff806040u);
  t->full = SDL_CreateTextureFromSurface(t->renderer->sdlRenderer(), s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(t->full, SDL_BLENDMODE_NONE);
  t->renderer->recordCalls(&t->calls);
  return t;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Plays the script up to the moment's screenshot (the screenshots before it are skipped).
bool playTo(const Moment& mo, shell::ScriptSession& session) {
  std::ifstream in(std::string(SCRIPT_DIR) + "/" + mo.script);
  for (std::string line; std::getline(in, line);) {
    auto t = shell::scriptTokens(line);
    if (t.empty()) continue;
    if (t[0] == "screenshot") {
      if (t.size() > 1 && t[1] == mo.shot) return true;
      continue;
    }
    try {
      session.run(t);
    } catch (const shell::ScriptError& e) {
      std::fprintf(stderr, "%s: %s\n", mo.script, e.message.c_str());
      return false;
    }
  }
  std::fprintf(stderr, "%s: no screenshot %s\n", mo.script, mo.shot);
  return false;
}

struct Result {
  std::string kind;
  int w, h;
  double engine, replay, copy;
};

std::vector<Result> measure(const Moment& mo, bool withDefault) {
  std::vector<Result> out;
  const bool timeCalls = std::getenv("BENCH_CALLS") != nullptr;
  fs::path store = fs::temp_directory_path() / ("cupcake-bench-frame-" + std::to_string(::getpid()));
  fs::remove_all(store);
  fs::create_directories(store);
  initEngine({true, GAME_ROOT});
  setStoreFolderOverride(store.string());
  std::ostringstream log;
  shell::ScriptOptions opts;
  opts.script = mo.script;
  shell::ScriptSession session(opts, log);
  session.start();
  if (!playTo(mo, session)) {
    session.finish();
    return out;
  }
  {
    std::vector<std::unique_ptr<Target>> targets;
    for (const char* kind : {"software", "default"}) {
      if (std::string(kind) == "default" && !withDefault) continue;
      for (auto [w, h] : {std::pair{1024, 600}, std::pair{1920, 1080}})
        if (auto t = makeTarget(kind, w, h)) targets.push_back(std::move(t));
    }
    for (auto& t : targets) {  // the textures of what is on screen already
      t->renderer->render(stage().root());
      t->finish();
    }
    for (int f = 0; f < kFrames; ++f) {
      platform::clock().advance(1000.0 / 60);
      for (auto& t : targets) {
        t->renderer->redrawAll();  // a whole frame, even where nothing changed since the last
        auto t0 = std::chrono::steady_clock::now();
        t->renderer->render(stage().root());
        t->finish();
        t->engine.push_back(msSince(t0));
        t0 = std::chrono::steady_clock::now();
        t->replayCalls();
        t->finish();
        t->replay.push_back(msSince(t0));
        t0 = std::chrono::steady_clock::now();
        t->copyFull();
        t->finish();
        t->copy.push_back(msSince(t0));
        if (timeCalls) t->replayCalls(true);
      }
    }
    for (auto& t : targets) {
      if (const char* dir = std::getenv("BENCH_SHOTS")) {
        t->renderer->render(stage().root());
        t->renderer->screenshot(std::string(dir) + "/" + mo.shot + "_" + t->kind + "_" + std::to_string(t->w) + "x" +
                                std::to_string(t->h) + ".png");
      }
      double e = median(t->engine), r = median(t->replay), c = median(t->copy);
      std::printf("%-36s %4dx%-4d %-8s engine %7.3f ms (slowest %7.3f), its calls replayed %7.3f ms: x%.2f; "
                  "a full-output copy %6.3f ms: x%.1f\n",
                  mo.name, t->w, t->h, t->kind.c_str(), e, *std::max_element(t->engine.begin(), t->engine.end()), r,
                  e / r, c, e / c);
      if (timeCalls) t->printCostliest(mo.name);
      if (std::getenv("BENCH_FRAMES")) {
        std::printf("  each frame (ms):");
        for (double ms : t->engine) std::printf(" %.1f", ms);
        std::printf("\n");
      }
      out.push_back({t->kind, t->w, t->h, e, r, c});
    }
    std::fflush(stdout);
  }
  session.finish();
  fs::remove_all(store);
  return out;
}

}  // namespace

int main() {
  const char* only = std::getenv("BENCH_MOMENT");  // a part of a moment's name, to run just that one
  std::string problem = displayProblem();
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  bool withDefault = problem.empty() && !(driver && std::string(driver) == "dummy");
  if (withDefault) SDL_InitSubSystem(SDL_INIT_VIDEO);
  else std::printf("(default renderer not measured: %s)\n", problem.empty() ? "dummy video driver" : problem.c_str());
  std::map<std::string, std::vector<Result>> all;
  for (const Moment& mo : kMoments)
    if (!only || std::string(mo.name).find(only) != std::string::npos) all[mo.name] = measure(mo, withDefault);
  std::printf("\nratios from this run (engine medians):\n");
  const std::string baking = kMoments[0].name;
  for (const Moment& mo : kMoments) {
    auto& rs = all[mo.name];
    for (const Result& small : rs)
      for (const Result& large : rs)
        if (small.kind == large.kind && small.w == 1024 && large.w == 1920)
          std::printf("%-36s %-8s 1920x1080 / 1024x600 x%.2f\n", mo.name, small.kind.c_str(), large.engine / small.engine);
    if (mo.name == baking || !all.count(baking)) continue;
    for (const Result& r : rs)
      for (const Result& b : all[baking])
        if (r.kind == b.kind && r.w == b.w)
          std::printf("%-36s %-8s %dx%d / the baking page's frame x%.2f\n", mo.name, r.kind.c_str(), r.w, r.h,
                      r.engine / b.engine);
  }
}
