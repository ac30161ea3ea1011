// Loads and unloads a recipe module with 100 SVG symbols and 20 sounds, 50 times over.
// Reports the median load time (from loadModule to its completion, files read and registered,
// library opened, root built) and the resident memory after the first and the last cycle, which
// shows whether unloading gives everything back. RSS_TRACE=1 prints the resident memory after
// every cycle (a leak climbs steadily; allocator warm-up levels off).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "tests/harness/wav_file.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/module_loader.h"
#include "platform/stage.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSymbols = 100, kSounds = 20, kCycles = 50;

long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

void writeWav(const fs::path& file, double seconds, double hz) {
  const std::uint32_t rate = 22050, n = static_cast<std::uint32_t>(rate * seconds);
  std::vector<std::int16_t> pcm(n);
  for (std::uint32_t i = 0; i < n; ++i) {
    double env = std::min(1.0, std::min(i, n - i) / 400.0);
    pcm[i] = static_cast<std::int16_t>(8000 * env * std::sin(2 * M_PI * hz * i / rate));
  }
  test_wav::write(file.string(), pcm, static_cast<int>(rate));
}

// The test module's files plus a library of 100 distinct symbols and 20 sounds.
fs::path makeFixture() {
  std::string tmpl = (fs::temp_directory_path() / "cupcake-bench-XXXXXX").string();
  fs::path root = mkdtemp(tmpl.data());
  fs::path dir = root / "recipes/benchmod";
  fs::path src = fs::path(GAME_ROOT) / "recipes/testrecipe";
  fs::create_directories(dir / "art/bench");
  fs::create_directories(dir / "sounds");
  fs::copy(src / "art", dir / "art", fs::copy_options::recursive | fs::copy_options::skip_existing);
  fs::copy_file(src / "testrecipe.json", dir / "testrecipe.json");
  fs::copy_file(src / "testrecipe.so", dir / "benchmod.so");

  std::string layers;
  for (int i = 0; i < kSymbols; ++i) {
    std::ofstream svg(dir / ("art/bench/shape" + std::to_string(i) + ".svg"));
    static const char* fills[] = {"#ff8fb8", "#9ad8f5", "#ffd23f", "#7fd18b", "#f7b267", "#c9a7f5"};
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 120 120\" width=\"120\" height=\"120\">"
        << "<rect x=\"4\" y=\"4\" width=\"112\" height=\"112\" rx=\"" << (i % 40) << "\" fill=\"" << fills[i % 6]
        << "\" stroke=\"#6b4a2b\" stroke-width=\"6\"/>"
        << "<circle cx=\"60\" cy=\"60\" r=\"" << 10 + i % 40 << "\" fill=\"#ffffff\" opacity=\"0.6\"/>"
        << "<path d=\"M 20 " << 30 + i % 60 << " Q 60 " << i % 100 << " 100 " << 90 - i % 50
        << "\" fill=\"none\" stroke=\"#3b2a20\" stroke-width=\"5\" stroke-linecap=\"round\"/></svg>";
    if (i) layers += ",";
    layers += "{\"symbol\": \"bench/shape" + std::to_string(i) + "\", \"x\": " + std::to_string((i % 10) * 100) +
              ", \"y\": " + std::to_string((i / 10) * 60) + "}";
  }
  std::ofstream(dir / "bench.json") << "{\"symbols\": \"art\", \"classes\": {\"BenchShapes\": {\"layers\": [" << layers
                                    << "]}}}";
  for (int i = 0; i < kSounds; ++i)
    writeWav(dir / "sounds" / ("bench_sound" + std::to_string(i) + ".wav"), 0.5 + 0.05 * i, 300 + 40 * i);
  return root;
}

void BM_ModuleLoadUnload(benchmark::State& state) {
  platform::initEngine({true, GAME_ROOT});
  const bool mixer = platform::useMixerAudio();  // decodes the sounds as the window build does
  fs::path fixture = makeFixture();
  const std::string file = (fixture / "recipes/benchmod/benchmod.so").string();
  auto host = platform::create<platform::Clip>();
  platform::stage().root().addChild(host);

  std::vector<double> loadMs;
  long rssFirst = 0, rssLast = 0;
  bool failed = false;
  for (auto _ : state) {
    bool done = false;
    auto t0 = std::chrono::steady_clock::now();
    auto handle = platform::loadModule(file, *host, {{}, [&] { done = true; }, [&](const std::string&) { failed = true; }});
    platform::clock().advanceFrame();  // headless: the first tick waits for the worker and completes the load
    auto t1 = std::chrono::steady_clock::now();
    if (!done || failed) {
      state.SkipWithError("the module did not load");
      break;
    }
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    loadMs.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
    platform::clock().advance(500);  // let it run a little: steps, tweens, sounds
    handle->unload();
    handle.reset();
    platform::settleModuleLoads();
    if (loadMs.size() == 1) rssFirst = residentKb();
    rssLast = residentKb();
    if (getenv("RSS_TRACE")) std::fprintf(stderr, "%zu %ld\n", loadMs.size(), rssLast);
  }
  if (!loadMs.empty()) {
    std::vector<double> sorted = loadMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_load_ms"] = sorted[sorted.size() / 2];
  }
  state.counters["rss_kB_after_1st"] = static_cast<double>(rssFirst);
  state.counters["rss_kB_after_last"] = static_cast<double>(rssLast);
  state.counters["mixer_audio"] = mixer ? 1 : 0;
  state.counters["open_libraries_after"] = platform::openModuleLibraries();
  host->removeFromParent();
  platform::resetEngine();
  std::error_code ec;
  fs::remove_all(fixture, ec);
}
BENCHMARK(BM_ModuleLoadUnload)->Iterations(kCycles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
