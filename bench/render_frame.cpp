// Frames of real pages on the software renderer, each against a raw SDL replay of the same
// textured quads drawn in the same run.
//
// For each moment (recipe 1's baking page, its decorating page's final burst, the exit dialog
// over a recipe) the real game is played headless with a gallery script up to that screenshot.
// Then 60 frames follow at 60 Hz: after each clock step the engine draws the frame, and the
// replay draws every quad the engine draws (each graphic and text field under its full
// transform, its alpha as the vertex colour, the flash's additive copy) as plain textured
// triangles in the target's pixel format, straight to an SDL software renderer of the same size.
// Each frame is drawn kRounds times by each, in turn, and its fastest of each counts. Prints per
// moment the median and the slowest frame of both and the ratio engine / replay.
//
//   bench_render_frame [WIDTH HEIGHT]   (default 1024 600)
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "shell/script_runner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int kFrames = 60, kRounds = 3;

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

// The same picture drawn the plain way: every quad as two triangles, textures in ARGB8888.
class Replay {
 public:
  Replay(int w, int h) : w_(w), h_(h) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    r_ = SDL_CreateSoftwareRenderer(target_);
    base_ = std::max(w / Stage::kWidth, h / Stage::kHeight);
    TTF_Init();
  }
  ~Replay() {
    for (auto& [k, t] : textures_) SDL_DestroyTexture(t);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    SDL_DestroyRenderer(r_);
    SDL_FreeSurface(target_);
    TTF_Quit();
  }

  // Collects the quads of the current tree (not timed: the engine's own walk is in its time).
  void collect(DisplayObject& root) {
    quads_.clear();
    visit(root, Affine{w_ / Stage::kWidth, 0, 0, h_ / Stage::kHeight, 0, 0}, 1.0, 0.0);
  }

  void draw() {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (const Quad& q : quads_) {
      SDL_SetTextureBlendMode(q.texture, q.blend);
      SDL_RenderGeometry(r_, q.texture, q.v, 4, idx, 6);
    }
    SDL_RenderFlush(r_);
  }

  std::size_t quads() const { return quads_.size(); }

 private:
  struct Quad {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    SDL_Vertex v[4];
  };
  struct Text {
    SDL_Texture* texture;
    int w, h;
  };

  void visit(DisplayObject& d, const Affine& parent, double alpha, double flash) {
    if (!d.visible || d.alpha <= 0) return;
    alpha *= d.alpha;
    Affine m = parent * d.localTransform();
    if (d.flash > 0) flash = 1 - (1 - flash) * (1 - std::min(d.flash, 1.0));
    if (auto* g = dynamic_cast<Graphic*>(&d)) {
      if (const SymbolHandle* h = symbols().handle(g->symbol)) {
        const Rect& vb = symbols().info(*h).viewBox;
        double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) > base_ * 1.3 ? 2 * base_ : base_;
        if (SDL_Texture* t = texture(h, s)) {
          add(t, SDL_BLENDMODE_BLEND, m, vb.x, vb.y, vb.x + vb.w, vb.y + vb.h, alpha);
          if (flash > 0) add(t, SDL_BLENDMODE_ADD, m, vb.x, vb.y, vb.x + vb.w, vb.y + vb.h, alpha * flash);
        }
      }
    } else if (auto* tf = dynamic_cast<TextField*>(&d)) {
      text(*tf, m, alpha);
    }
    for (const DisplayRef& c : d.children()) visit(*c, m, alpha, flash);
  }

  SDL_Texture* texture(const SymbolHandle* h, double scale) {
    auto key = std::make_pair(h, scale);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* raster = symbols().raster(*h, scale)) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0);
      t = SDL_CreateTextureFromSurface(r_, argb);
      SDL_FreeSurface(argb);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    textures_[key] = t;
    return t;
  }

  void text(TextField& t, const Affine& m, double alpha) {
    if (t.text.empty() || t.size <= 0) return;
    double s = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    int px = static_cast<int>(std::lround(t.size * s));
    if (px < 2) return;
    int wrap = std::max(1, static_cast<int>(std::lround(t.width * s)));
    std::ostringstream key;
    key << t.font << '|' << px << '|' << wrap << '|' << static_cast<int>(t.align) << '|' << t.text;
    auto it = texts_.find(key.str());
    if (it == texts_.end()) {
      TTF_Font*& f = fonts_[{t.font, px}];
      if (!f) f = TTF_OpenFont(gamePath(t.font == "rounded-bold" ? "fonts/Andika-Bold.ttf" : "fonts/Andika-Regular.ttf").c_str(), px);
      Text entry{nullptr, 0, 0};
      if (f) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, t.text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
        if (s) {
          SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
          entry = {SDL_CreateTextureFromSurface(r_, argb), s->w, s->h};
          SDL_FreeSurface(argb);
          SDL_FreeSurface(s);
        }
      }
      it = texts_.emplace(key.str(), entry).first;
    }
    if (!it->second.texture) return;
    double units = t.size / px, w = it->second.w * units, h = it->second.h * units;
    double x0 = t.align == TextAlign::Center ? (t.width - w) / 2 : t.align == TextAlign::Right ? t.width - w : 0;
    add(it->second.texture, SDL_BLENDMODE_BLEND, m, x0, 0, x0 + w, h, alpha);
  }

  void add(SDL_Texture* t, SDL_BlendMode blend, const Affine& m, double x0, double y0, double x1, double y1,
           double alpha) {
    Quad q{t, blend, {}};
    SDL_Color c{255, 255, 255, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
    const double pts[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 4; ++i) {
      double ox, oy;
      m.apply(pts[i][0], pts[i][1], ox, oy);
      q.v[i] = SDL_Vertex{{float(ox), float(oy)}, c, {float(pts[i][2]), float(pts[i][3])}};
      minX = std::min(minX, float(ox)), maxX = std::max(maxX, float(ox));
      minY = std::min(minY, float(oy)), maxY = std::max(maxY, float(oy));
    }
    if (maxX < 0 || minX > w_ || maxY < 0 || minY > h_) return;
    quads_.push_back(q);
  }

  int w_, h_;
  double base_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* r_ = nullptr;
  std::map<std::pair<const SymbolHandle*, double>, SDL_Texture*> textures_;
  std::map<std::string, Text> texts_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::vector<Quad> quads_;
};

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

void measure(const Moment& mo, int w, int h) {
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
    return;
  }
  std::vector<double> engine, replay, ratio;
  std::size_t quads = 0;
  {
    auto renderer = makeHeadlessRenderer(w, h);
    Replay raw(w, h);
    renderer->render(stage().root());  // the textures of what is on screen already
    raw.collect(stage().root());
    raw.draw();
    for (int f = 0; f < kFrames; ++f) {
      platform::clock().advance(1000.0 / 60);
      raw.collect(stage().root());
      quads = std::max(quads, raw.quads());
      double e = 1e9, r = 1e9;
      for (int round = 0; round < kRounds; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        renderer->render(stage().root());
        e = std::min(e, msSince(t0));
        t0 = std::chrono::steady_clock::now();
        raw.draw();
        r = std::min(r, msSince(t0));
      }
      engine.push_back(e);
      replay.push_back(r);
      ratio.push_back(e / r);
    }
  }
  if (const char* dir = std::getenv("BENCH_SHOTS")) {  // a folder to keep each moment's last frame in
    auto renderer = makeHeadlessRenderer(w, h);
    renderer->render(stage().root());
    renderer->screenshot(std::string(dir) + "/" + mo.shot + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
  }
  session.finish();
  fs::remove_all(store);
  std::printf("%-36s %dx%d software: engine median %.3f ms (slowest %.3f), replay median %.3f ms (slowest %.3f), "
              "ratio median %.2f (worst frame %.2f), up to %zu quads\n",
              mo.name, w, h, median(engine), *std::max_element(engine.begin(), engine.end()), median(replay),
              *std::max_element(replay.begin(), replay.end()), median(ratio),
              *std::max_element(ratio.begin(), ratio.end()), quads);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int w = argc >= 3 ? std::atoi(argv[1]) : 1024, h = argc >= 3 ? std::atoi(argv[2]) : 600;
  const char* only = std::getenv("BENCH_MOMENT");  // a part of a moment's name, to run just that one
  for (const Moment& mo : kMoments)
    if (!only || std::string(mo.name).find(only) != std::string::npos) measure(mo, w, h);
}
