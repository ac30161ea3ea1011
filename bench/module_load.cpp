// Loads of the real recipe 1 module and the game's start-up, in one process:
//  - start-up: the shell launched (its library, art and sounds) until its first frame is drawn,
//    at 1024 x 600 and at a 1920 x 1080 window's art scale (1.875 pixels per unit);
//  - recipe 1's load at both scales, from loadModule to its completion and to its first drawn
//    frame; the two scales' rounds interleaved;
//  - resident memory over 100 load/unload cycles at 1024 x 600, as a slope per cycle after 20
//    cycles of warm-up (a least-squares line through the other 80).
// Headless: a load completes at the first tick after it started (the tick waits for the workers).
// The window build's sound backend (SDL_mixer) is used where a sound device opens, since it
// decodes every sound at load; otherwise the recording backend (noted in the output).
#include <unistd.h>

#include <algorithm>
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
#include "shell/app_shell.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int kLoadRounds = 9, kCycles = 100, kWarmUp = 20, kStartRounds = 7;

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
  double complete = 0, firstFrame = 0;
  bool ok = false;
};

// One load of recipe 1 into the host, its first frame drawn by `renderer`, then its unload.
Timing loadOnce(Clip& host, Renderer& renderer) {
  Timing t;
  bool done = false, failed = false;
  auto t0 = std::chrono::steady_clock::now();
  auto handle = loadModule(moduleFile("recipe1"), host, {{}, [&] { done = true; }, [&](const std::string&) { failed = true; }});
  platform::clock().advanceFrame();
  t.complete = msSince(t0);
  renderer.render(stage().root());
  t.firstFrame = msSince(t0);
  t.ok = done && !failed;
  platform::clock().advance(500);  // let it run a little: steps, tweens, sounds
  handle->unload();
  handle.reset();
  settleModuleLoads();
  return t;
}

void loads(const fs::path& store) {
  initEngine({true, GAME_ROOT});
  bool mixer = useMixerAudio();
  audio().addFolder(gamePath("assets/sounds"), kAppOwner);
  auto host = create<QuietHost>(store.string());
  stage().root().addChild(host);
  auto small = makeHeadlessRenderer(1024, 600);
  auto large = makeHeadlessRenderer(1920, 1080);
  std::vector<double> completeS, frameS, completeL, frameL;
  for (int round = 0; round < kLoadRounds; ++round) {
    // Each renderer sets the art's raster scale when it is made; set it again before each load.
    symbols().setRasterScale(1.0);
    Timing s = loadOnce(*host, *small);
    symbols().setRasterScale(1920.0 / 1024.0);
    Timing l = loadOnce(*host, *large);
    if (!s.ok || !l.ok) {
      std::printf("recipe 1 did not load\n");
      return;
    }
    if (round == 0) continue;  // the first round warms the file cache and the threads
    completeS.push_back(s.complete), frameS.push_back(s.firstFrame);
    completeL.push_back(l.complete), frameL.push_back(l.firstFrame);
  }
  auto print = [](const char* what, const std::vector<double>& c, const std::vector<double>& f) {
    Spread a = spread(c), b = spread(f);
    std::printf("recipe 1 load, %s: to complete min %.1f median %.1f max %.1f ms; to its first frame min %.1f median %.1f max %.1f ms\n",
                what, a.min, a.median, a.max, b.min, b.median, b.max);
  };
  print("1024x600 (scale 1)", completeS, frameS);
  print("1920x1080 (scale 1.875)", completeL, frameL);
  {
    // The same at 1920 x 1080 with the raster cache on, filled by a first load not counted.
    fs::path cache = store / "rasters";
    setRasterCacheFolder(cache.string());
    std::vector<double> complete, frame;
    for (int round = 0; round < kLoadRounds; ++round) {
      symbols().setRasterScale(1920.0 / 1024.0);
      Timing l = loadOnce(*host, *large);
      if (round > 0) complete.push_back(l.complete), frame.push_back(l.firstFrame);
    }
    setRasterCacheFolder("");
    std::uintmax_t bytes = 0;
    for (auto& e : fs::directory_iterator(cache)) bytes += e.file_size();
    print("1920x1080, raster cache warm", complete, frame);
    std::printf("  (raster cache: %.1f MB)\n", bytes / 1e6);
    fs::remove_all(cache);
  }
  std::printf("  (sound backend: %s, %u hardware threads)\n", mixer ? "SDL_mixer" : "recording", std::thread::hardware_concurrency());

  // Memory over load/unload cycles at 1024 x 600.
  symbols().setRasterScale(1.0);
  std::vector<double> rss;
  for (int c = 0; c < kCycles; ++c) {
    if (!loadOnce(*host, *small).ok) return;
    rss.push_back(static_cast<double>(residentKb()));
  }
  double n = kCycles - kWarmUp, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int c = kWarmUp; c < kCycles; ++c) {
    sx += c, sy += rss[c], sxx += double(c) * c, sxy += c * rss[c];
  }
  double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  std::printf("RSS over %d load/unload cycles: %.0f kB after the 1st, %.0f kB after %d, %.0f kB after the last; "
              "slope after warm-up %.2f kB per cycle\n",
              kCycles, rss.front(), rss[kWarmUp - 1], kWarmUp, rss.back(), slope);
  std::printf("  RSS every 10 cycles (kB):");
  for (int c = 9; c < kCycles; c += 10) std::printf(" %.0f", rss[c]);
  std::printf("\n");
  small.reset();
  large.reset();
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
  loads(store);
  fs::remove_all(store);
}
