// Loads of the real recipe 1 module and the game's start-up, in one process:
//  - start-up: the shell launched (its library, art and sounds) until its first frame is drawn,
//    at 1024 x 600 and at a 1920 x 1080 window's art scale;
//  - recipe 1's load on the software renderer (redrawing only what changed, as in a window) and,
//    where a display is open, on SDL's default one (a hidden window), each at 1024 x 600 and
//    1920 x 1080, rounds interleaved, with the raster cache off and then warm: tap to first frame
//    (loadModule to its first drawn frame: what the player waits for), load complete, the slowest
//    of the ten frames after the first against the page's steady frame, and the ratio of tap to
//    first frame at 1920x1080 to that at 1024x600 from the same run;
//  - resident memory and the heap in use (what a leak grows; resident memory also holds freed
//    pages the allocator keeps) over 100 load/unload cycles at 1024 x 600, each as a slope per
//    cycle after 20 cycles of warm-up (a least-squares line through the other 80), and the
//    symbols the store still holds after the unloads.
// Headless: a load completes at the first tick after it started (the tick waits for the workers).
// The window build's sound backend (SDL_mixer) is used where a sound device opens, since it
// decodes every sound at load; otherwise the recording backend (noted in the output).
//
//   SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1920x1080x24" build/bench_module_load
#include <SDL2/SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "module/host_contract.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/raster_cache.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "platform/window.h"
#include "shell/app_shell.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int kLoadRounds = 6, kCycles = 100, kWarmUp = 20, kStartRounds = 7;

// Bytes the allocator has handed out and not had back (what a leak grows), unlike resident
// memory, which also holds freed pages the allocator keeps.
double heapInUseKb() {
  struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / 1024.0;
}

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

struct Spread {
  double min, median, max;
};
Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// The shell as a module sees it, doing nothing: enough for recipe 1 to load and run.
class QuietHost : public Clip, public module::HostContract {
 public:
  explicit QuietHost(const std::string& storeDir) { store_.open("pennyplay", storeDir); }
  bool nosound() const override { return true; }
  void playsound(const std::string&) override {}
  void playsoundvoice(const std::string&) override {}
  SoundChannel& effectChannel() override { return *none_; }
  void setbtns(bool, double, double, double, double) override {}
  void showBanner(int) override {}
  void setShowInter(bool) override {}
  void goAds() override {}
  LocalStore& so_PPG() override { return store_; }
  void gameCompleted() override {}

 private:
  LocalStore store_;
  ChannelRef none_ = audio().emptyChannel();
};

struct Timing {
  double complete = 0, firstFrame = 0, after = 0, steady = 0;
  bool ok = false;
};

// One renderer the loads draw on: its size and kind.
struct Target {
  std::string kind;  // "software" or "default"
  int w, h;
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::vector<double> complete, first, after, steady;

  PixelScale scale() const { return PixelScale(w / Stage::kWidth, h / Stage::kHeight); }
  // Draws a frame and waits until the renderer has finished it.
  void frame() {
    renderer->render(stage().root());
    renderer->present();
    if (window) {
      Uint32 pixel;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer->sdlRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
  }
  ~Target() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
  }
};

// The renderers to load on: the software one (as in a window: only what changed is redrawn) and,
// where a display is open, SDL's default one in a hidden window; each at both sizes.
std::vector<std::unique_ptr<Target>> makeTargets(bool withDefault) {
  std::vector<std::unique_ptr<Target>> out;
  for (const char* kind : {"software", "default"}) {
    if (std::string(kind) == "default" && !withDefault) continue;
    for (auto [w, h] : {std::pair{1024, 600}, std::pair{1920, 1080}}) {
      auto t = std::make_unique<Target>();
      t->kind = kind;
      t->w = w;
      t->h = h;
      if (t->kind == "software") {
        t->renderer = makeHeadlessRenderer(w, h, true);
      } else {
        t->window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (t->window) t->renderer = makeWindowRenderer(t->window);
      }
      if (t->renderer) out.push_back(std::move(t));
    }
  }
  return out;
}

// One load of recipe 1 into the host at the target's scale: from loadModule to its completion,
// to its first drawn frame (what the player waits for after the tap), the slowest of the ten
// frames after it at 60 Hz and the median of five frames half a second later; then its unload.
Timing loadOnce(Clip& host, Target& target) {
  Timing t;
  symbols().setRasterScale(target.scale());  // the last renderer made set its own
  bool done = false, failed = false;
  auto t0 = std::chrono::steady_clock::now();
  auto handle = loadModule(moduleFile("recipe1"), host, {{}, [&] { done = true; }, [&](const std::string&) { failed = true; }});
  platform::clock().advanceFrame();
  t.complete = msSince(t0);
  target.frame();
  t.firstFrame = msSince(t0);
  t.ok = done && !failed;
  for (int f = 0; f < 10; ++f) {
    platform::clock().advance(1000.0 / 60);
    auto f0 = std::chrono::steady_clock::now();
    target.frame();
    t.after = std::max(t.after, msSince(f0));
  }
  platform::clock().advance(500);
  std::vector<double> steady;
  for (int f = 0; f < 5; ++f) {
    platform::clock().advance(1000.0 / 60);
    target.renderer->redrawAll();  // a whole frame: the page's steady cost
    auto f0 = std::chrono::steady_clock::now();
    target.frame();
    steady.push_back(msSince(f0));
  }
  t.steady = spread(steady).median;
  handle->unload();
  handle.reset();
  settleModuleLoads();
  return t;
}

void loads(const fs::path& store, bool withDefault) {
  initEngine({true, GAME_ROOT});
  bool mixer = useMixerAudio();
  audio().addFolder(gamePath("assets/sounds"), kAppOwner);
  auto host = create<QuietHost>(store.string());
  stage().root().addChild(host);
  auto targets = makeTargets(withDefault);
  fs::path cache = store / "rasters";
  for (bool warm : {false, true}) {
    // Warm: the raster cache on, filled by the first round (not counted).
    setRasterCacheFolder(warm ? cache.string() : "");
    for (auto& t : targets) t->complete.clear(), t->first.clear(), t->after.clear(), t->steady.clear();
    for (int round = 0; round < kLoadRounds; ++round)
      for (auto& t : targets) {  // interleaved
        Timing l = loadOnce(*host, *t);
        if (!l.ok) {
          std::printf("recipe 1 did not load\n");
          return;
        }
        if (round == 0) continue;  // the first round warms the file cache, the threads and the raster cache
        t->complete.push_back(l.complete), t->first.push_back(l.firstFrame);
        t->after.push_back(l.after), t->steady.push_back(l.steady);
      }
    const char* cacheState = warm ? "raster cache warm" : "raster cache off";
    for (auto& t : targets) {
      Spread c = spread(t->complete), f = spread(t->first), a = spread(t->after), st = spread(t->steady);
      std::printf("recipe 1 load, %4dx%-4d %-8s %s: tap to first frame median %.1f ms (min %.1f, max %.1f); "
                  "load complete %.1f ms; slowest frame after it %.1f ms (x%.2f the page's steady %.2f ms)\n",
                  t->w, t->h, t->kind.c_str(), cacheState, f.median, f.min, f.max, c.median, a.median,
                  a.median / st.median, st.median);
    }
    for (auto& small : targets)
      for (auto& large : targets)
        if (small->kind == large->kind && small->w == 1024 && large->w == 1920)
          std::printf("  %s, %s: tap to first frame 1920x1080 / 1024x600 x%.2f\n", small->kind.c_str(), cacheState,
                      spread(large->first).median / spread(small->first).median);
    std::fflush(stdout);
  }
  setRasterCacheFolder("");
  std::uintmax_t bytes = 0;
  if (fs::exists(cache))
    for (auto& e : fs::directory_iterator(cache)) bytes += e.file_size();
  std::printf("  (raster cache: %.1f MB)\n", bytes / 1e6);
  fs::remove_all(cache);
  std::printf("  (sound backend: %s, %u hardware threads)\n", mixer ? "SDL_mixer" : "recording", std::thread::hardware_concurrency());

  // Memory over load/unload cycles at 1024 x 600.
  Target& small = *targets.front();
  std::vector<double> rss, heap;
  std::vector<std::size_t> held;
  for (int c = 0; c < kCycles; ++c) {
    if (!loadOnce(*host, small).ok) return;
    rss.push_back(static_cast<double>(residentKb()));
    heap.push_back(heapInUseKb());
    held.push_back(symbols().count());
  }
  auto slopeAfterWarmUp = [](const std::vector<double>& y) {  // least squares, kB per cycle
    double n = kCycles - kWarmUp, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int c = kWarmUp; c < kCycles; ++c) sx += c, sy += y[c], sxx += double(c) * c, sxy += c * y[c];
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
  };
  double slope = slopeAfterWarmUp(rss);
  std::printf("RSS over %d load/unload cycles: %.0f kB after the 1st, %.0f kB after %d, %.0f kB after the last; "
              "slope after warm-up %.2f kB per cycle\n",
              kCycles, rss.front(), rss[kWarmUp - 1], kWarmUp, rss.back(), slope);
  std::printf("  RSS every 10 cycles (kB):");
  for (int c = 9; c < kCycles; c += 10) std::printf(" %.0f", rss[c]);
  std::printf("\n  heap in use every 10 cycles (kB, slope after warm-up %.2f kB per cycle):", slopeAfterWarmUp(heap));
  for (int c = 9; c < kCycles; c += 10) std::printf(" %.0f", heap[c]);
  std::printf("\n  symbols held after each 10th unload:");
  for (int c = 9; c < kCycles; c += 10) std::printf(" %zu", held[c]);
  std::printf("\n");
  targets.clear();
  host->removeFromParent();
  host.reset();
  resetEngine();
}

// The shell launched until its first frame is drawn, in a fresh engine each round.
double startUp(int w, int h, const fs::path& store) {
  symbols().setRasterScale(1.0);  // as in a fresh process (the store keeps the last renderer's scale)
  auto t0 = std::chrono::steady_clock::now();
  initEngine({true, GAME_ROOT});
  setStoreFolderOverride(store.string());
  auto shell = shell::AppShell::launch(makeAdService(settings()));
  auto renderer = makeHeadlessRenderer(w, h);  // made after the shell, as the game's main does
  platform::clock().advanceFrame();
  renderer->render(stage().root());
  double ms = msSince(t0);
  shell->queue.empty();
  settleModuleLoads();
  renderer.reset();
  resetEngine();
  shell.reset();
  symbols().unloadOwner(kAppOwner);  // the next round decodes the shell's art afresh
  return ms;
}

}  // namespace

int main() {
  fs::path store = fs::temp_directory_path() / ("cupcake-bench-load-" + std::to_string(::getpid()));
  fs::create_directories(store);
  std::vector<double> small, large;
  for (int round = 0; round < kStartRounds; ++round) {
    small.push_back(startUp(1024, 600, store));
    large.push_back(startUp(1920, 1080, store));
  }
  Spread s = spread(small), l = spread(large);
  std::printf("start-up to the first frame, 1024x600: min %.1f median %.1f max %.1f ms; 1920x1080: min %.1f median %.1f max %.1f ms\n",
              s.min, s.median, s.max, l.min, l.median, l.max);
  std::fflush(stdout);
  std::string problem = displayProblem();
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  bool withDefault = problem.empty() && !(driver && std::string(driver) == "dummy");
  if (withDefault)
    SDL_InitSubSystem(SDL_INIT_VIDEO);
  else
    std::printf("(default renderer not measured: %s)\n", problem.empty() ? "dummy video driver" : problem.c_str());
  loads(store, withDefault);
  fs::remove_all(store);
}
