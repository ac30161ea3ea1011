// Rasterizing SVG symbols at a window's scale: 100 cartoon-like symbols of 70 to 118 units at
// the scale of a 1920 x 1080 window (1.875 pixels per unit), median per symbol; and the whole
// decode a load does (read, check, coverage mask and raster).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_art.h"
#include "platform/engine.h"
#include "platform/symbols.h"

using namespace platform;

namespace {

constexpr int kSymbols = 100;
constexpr double kWindowScale = 1920.0 / 1024.0;

std::string artDir() {
  static std::string dir = bench_art::writeArt(std::string(GAME_ROOT) + "/bench-art/rasterize", kSymbols, 70);
  return dir;
}

std::string file(int i) { return artDir() + "/sym" + std::to_string(i) + ".svg"; }

void BM_RasterizeAtWindowScale(benchmark::State& state) {
  std::vector<const SymbolHandle*> handles;
  for (int i = 0; i < kSymbols; ++i) {
    symbols().load("raster" + std::to_string(i), file(i), 77);
    handles.push_back(symbols().handle("raster" + std::to_string(i)));
  }
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    symbols().keepOnlyScales({1.0});  // drop the cached raster so it is made again
    state.ResumeTiming();
    benchmark::DoNotOptimize(symbols().raster(*handles[i], kWindowScale));
    i = (i + 1) % kSymbols;
  }
  symbols().unloadOwner(77);
}
BENCHMARK(BM_RasterizeAtWindowScale)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DecodeForLoad(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(decodeSymbol("d", file(i), kWindowScale));
    i = (i + 1) % kSymbols;
  }
}
BENCHMARK(BM_DecodeForLoad)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  initEngine({true, GAME_ROOT});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
