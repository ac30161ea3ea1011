// One frame (clock advance + render) of a scene of 300 animated SVG clips with mixed transforms
// (rotation, non-uniform scale, alpha, some filtered) over a full-screen background at 1024 x 600,
// and the floor: the same textured quads drawn directly with SDL on the same kind of renderer.
// Two backends: the headless software renderer, and (where the offscreen video driver has
// OpenGL) the accelerated window renderer on a hidden window. Prints medians and ratios.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "bench_art.h"
#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/stage.h"
#include "platform/symbols.h"

using namespace platform;

namespace {

constexpr int kClips = 300, kKinds = 10;

// The OpenGL renderer stays null when that backend is not available, and the code that uses it
// tests for this first.
std::unique_ptr<Renderer> g_renderer, g_glRenderer;
SDL_Window *g_glWindow = nullptr, *g_glFloorWindow = nullptr;
void (*g_glFinish)() = nullptr;

// Waits until the GPU has drawn everything queued, so a frame's time is its whole cost.
void finishGl() {
  if (g_glFinish) g_glFinish();
}

// The order matters: the art must be on disk before the library that names it is loaded, and the
// classes must be loaded before clips are made from them. The backdrop is added first so that it
// lies behind the clips.
void buildScene() {
  initEngine({true, GAME_ROOT});
  std::string dir = std::string(GAME_ROOT) + "/bench-art/frame";
  bench_art::writeArt(dir + "/art", kKinds, 70);
  // A clip library: one playing class per symbol, a 24-frame wobble keyframed on its graphic.
  std::string json = "{\"symbols\": \"art\", \"classes\": {";
  for (int k = 0; k < kKinds; ++k) {
    json += std::string(k ? "," : "") + "\"wobble" + std::to_string(k) +
            "\": {\"frames\": 24, \"play\": true, \"layers\": [{\"symbol\": \"sym" + std::to_string(k) +
            "\", \"keys\": [{\"frame\": 1, \"rotation\": -10, \"ease\": \"strongInOut\"}, {\"frame\": 12, \"rotation\": 10, "
            "\"scale\": 1.1}, {\"frame\": 24, \"rotation\": -10}]}]}";
  }
  json += ",\"backdrop\": {\"layers\": [{\"symbol\": \"bg\"}]}}}";
  std::ofstream(dir + "/bench.json") << json;
  classes().load(dir + "/bench.json");
  stage().root().addChild(classes().instantiate("backdrop"));
  for (int i = 0; i < kClips; ++i) {
    ClipRef c = classes().instantiate("wobble" + std::to_string(i % kKinds));
    // Fixed multipliers scatter the clips the same way on every run, with x in 40..983 and y in
    // 40..559. Clip 10 gets x = 40 + 970 % 944 = 66 and y = 40 + 610 % 520 = 130.
    c->x = 40 + (i * 97) % 944;
    c->y = 40 + (i * 61) % 520;
    switch (i % 4) {
      case 0: c->rotation = (i * 37) % 360; break;
      case 1: c->scaleX = 1.4; c->scaleY = 0.8; break;
      case 2: c->alpha = 0.6; c->scaleX = c->scaleY = 0.8; break;
      default: break;
    }
    // This picks 12 of the 300 clips, three from each of the four transform cases above.
    if (i % 25 == 0) c->filters.push_back(ColorMatrix::saturation(-100));
    stage().root().addChild(c);
  }
  g_renderer = makeHeadlessRenderer(1024, 600);
  platform::clock().advance(1000.0 / 60);
  g_renderer->render(stage().root());  // rasterize and make the textures once
}

// The accelerated renderer on hidden windows of the offscreen video driver, if it has OpenGL.
void openGl() {
  // Override priority makes the hint win over a driver named in the environment. Each early return
  // below leaves g_glRenderer null, which turns the OpenGL measurements off.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  g_glWindow = SDL_CreateWindow("bench", 0, 0, 1024, 600, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  // SDL allows one renderer per window, so the floor needs a window of its own beside the
  // engine's.
  g_glFloorWindow = SDL_CreateWindow("floor", 0, 0, 1024, 600, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!g_glWindow || !g_glFloorWindow) return;
  g_glRenderer = makeWindowRenderer(g_glWindow);
  g_glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  if (g_glRenderer) g_glRenderer->render(stage().root());
}

// The clock moves by a fixed 1/60 second however long the drawing takes, so the animation does not
// depend on the machine's speed. The stage is shared with glFrame, so each continues from where
// the other left it.
void frame() {
  platform::clock().advance(1000.0 / 60);
  g_renderer->render(stage().root());
}

void glFrame() {
  platform::clock().advance(1000.0 / 60);
  g_glRenderer->render(stage().root());
  finishGl();
}

// The floor: every graphic of the scene as two textured triangles, straight to SDL.
struct Floor {
  // Set only for the software backend; draw and the destructor use it to tell the two backends
  // apart.
  SDL_Surface* target = nullptr;
  SDL_Renderer* r = nullptr;
  std::map<const SymbolHandle*, SDL_Texture*> bySymbol;
  // Runs parallel to quads, index by index. The pointers are borrowed from bySymbol, which holds
  // each texture once for the destructor to free.
  std::vector<SDL_Texture*> textures;  // per quad
  std::vector<std::vector<SDL_Vertex>> quads;
  const int idx[6] = {0, 1, 2, 0, 2, 3};

  // Walks the tree parent first, which is also the order draw paints in, multiplying transforms
  // and alpha on the way down; a hidden object drops its whole subtree. The result is a snapshot,
  // so the quads stay put while the stage animates, and filters are ignored.
  void collect(DisplayObject& d, const Affine& parent, double alpha) {
    if (!d.visible) return;
    Affine m = parent * d.localTransform();
    alpha *= d.alpha;
    if (auto* g = dynamic_cast<Graphic*>(&d)) {
      const SymbolHandle* h = symbols().handle(g->symbol);
      // This is a reference into the map: a symbol seen for the first time yields null, and the
      // assignment below stores its new texture for later quads.
      SDL_Texture*& t = bySymbol[h];  // one texture per symbol, as the engine has
      if (!t) {
        t = SDL_CreateTextureFromSurface(r, symbols().raster(*h, 1.0));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      }
      const Rect& vb = symbols().info(*h).viewBox;
      SDL_Color c{255, 255, 255, static_cast<Uint8>(alpha * 255)};
      std::vector<SDL_Vertex> v;
      // Each row is x, y, u, v for one view box corner, clockwise from the top left, the order idx
      // relies on for its two triangles.
      double pts[4][4] = {{vb.x, vb.y, 0, 0}, {vb.x + vb.w, vb.y, 1, 0}, {vb.x + vb.w, vb.y + vb.h, 1, 1}, {vb.x, vb.y + vb.h, 0, 1}};
      for (auto& p : pts) {
        double ox, oy;
        m.apply(p[0], p[1], ox, oy);
        v.push_back({{float(ox), float(oy)}, c, {float(p[2]), float(p[3])}});
      }
      textures.push_back(t);
      quads.push_back(v);
    }
    for (auto& ch : d.children()) collect(*ch, m, alpha);
  }

  explicit Floor(SDL_Window* window = nullptr) {
    if (window) {
      r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    } else {
      target = SDL_CreateRGBSurfaceWithFormat(0, 1024, 600, 32, SDL_PIXELFORMAT_ARGB8888);
      r = SDL_CreateSoftwareRenderer(target);
    }
    collect(stage().root(), Affine{}, 1.0);
  }
  // Textures go before their renderer, because destroying a renderer also frees its textures and
  // would leave these pointers dangling. The surface goes last, since the software renderer draws
  // into it.
  ~Floor() {
    for (auto& [h, t] : bySymbol) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    if (target) SDL_FreeSurface(target);
  }
  void draw() {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (std::size_t i = 0; i < quads.size(); ++i) SDL_RenderGeometry(r, textures[i], quads[i].data(), 4, idx, 6);
    // SDL may queue draw calls, and nothing is presented here, so the flush is what makes the work
    // happen inside the timed call.
    SDL_RenderFlush(r);
    if (!target) finishGl();
  }
};

std::unique_ptr<Floor> g_floor, g_glFloor;

void BM_RenderFrame(benchmark::State& state) {
  for (auto _ : state) frame();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_DirectQuadsFloor(benchmark::State& state) {
  for (auto _ : state) g_floor->draw();
}
BENCHMARK(BM_DirectQuadsFloor)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_RenderFrameOpenGl(benchmark::State& state) {
  // Returning before the loop keeps glFrame from using the null renderer; the run is reported as
  // skipped with this message.
  if (!g_glRenderer) return state.SkipWithError("no OpenGL renderer on the offscreen video driver");
  for (auto _ : state) glFrame();
}
BENCHMARK(BM_RenderFrameOpenGl)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_DirectQuadsFloorOpenGl(benchmark::State& state) {
  if (!g_glFloor) return state.SkipWithError("no OpenGL renderer on the offscreen video driver");
  for (auto _ : state) g_glFloor->draw();
}
BENCHMARK(BM_DirectQuadsFloorOpenGl)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

template <class F>
double medianMs(F&& f, int n) {
  // Needs n of at least 1. Only the middle element has to be in its sorted place, so a partial
  // sort is enough; for n = 300 it is index 150, the upper of the two middle values.
  std::vector<double> ms;
  for (int i = 0; i < n; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + n / 2, ms.end());
  return ms[n / 2];
}

}  // namespace

int main(int argc, char** argv) {
  buildScene();
  // The floor copies the stage as it stands, so the scene must be built by now.
  g_floor = std::make_unique<Floor>();
  openGl();
  if (g_glRenderer) g_glFloor = std::make_unique<Floor>(g_glFloorWindow);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // These medians come from a separate loop after the registered benchmarks, so that both sides of
  // the ratio are taken the same way: 6 ms against 2 ms would print 3.00.
  double engine = medianMs(frame, 300), floor = medianMs([] { g_floor->draw(); }, 300);
  std::printf("300 clips, 1024x600, software (headless): median frame %.3f ms, direct SDL floor %.3f ms, ratio %.2f\n",
              engine, floor, engine / floor);
  g_renderer->screenshot(std::string(GAME_ROOT) + "/bench-art/frame/frame.png");
  if (g_glRenderer) {
    double glEngine = medianMs(glFrame, 300), glFloor = medianMs([] { g_glFloor->draw(); }, 300);
    std::printf("300 clips, 1024x600, OpenGL (offscreen): median frame %.3f ms, direct SDL floor %.3f ms, ratio %.2f\n",
                glEngine, glFloor, glEngine / glFloor);
  }
  // Floors and renderers are released before the windows they draw to, and before main returns
  // rather than during static destruction.
  g_floor.reset();
  g_glFloor.reset();
  g_renderer.reset();
  g_glRenderer.reset();
  if (g_glWindow) SDL_DestroyWindow(g_glWindow);
  if (g_glFloorWindow) SDL_DestroyWindow(g_glFloorWindow);
  benchmark::Shutdown();
}
