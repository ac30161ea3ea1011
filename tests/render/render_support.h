#pragma once
// Shared set-up of the render tests: a fresh engine with the fixture symbols loaded, and the
// pixels of a headless frame read back from its PNG screenshot.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "platform/tween.h"

namespace render_test {

constexpr platform::OwnerId kFixtureOwner = 4242;

inline std::string fixture(const std::string& name) { return std::string(TEST_SOURCE_DIR) + "/fixtures/" + name; }

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

class Frame {
 public:
  explicit Frame(const std::string& png) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (raw) {
      s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Frame() {
    if (s_) SDL_FreeSurface(s_);
  }
  bool ok() const { return s_ != nullptr; }
  int width() const { return s_ ? s_->w : 0; }
  int height() const { return s_ ? s_->h : 0; }
  // Needs a loaded image and a point inside it, as neither is checked. RGBA32 fixes the byte order
  // as r, g, b, a on every platform; rows are stepped by pitch, which may be larger than width *
  // 4.
  Rgba at(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* s_ = nullptr;
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::initEngine({true, GAME_ROOT});
    for (const char* s : {"red_square", "blue_bar", "white_panel", "centred_dot", "half_green"})
      platform::symbols().load(s, fixture(std::string(s) + ".svg"), kFixtureOwner);
  }
  void TearDown() override {
    platform::stage().reset();
    platform::symbols().unloadOwner(kFixtureOwner);
  }

  std::shared_ptr<platform::Graphic> add(const std::string& symbol, double x, double y,
                                         platform::DisplayObject* parent = nullptr) {
    // The returned handle lets a test change the graphic after it is on the stage.
    auto g = platform::create<platform::Graphic>(symbol);
    g->x = x;
    g->y = y;
    (parent ? *parent : platform::stage().root()).addChild(g);
    return g;
  }

  // Renders the stage with a fresh headless renderer and reads the frame back from its PNG;
  // `betweenTicks` < 1 draws it as a window does that far past the last tick.
  std::unique_ptr<Frame> shoot(int w = 1024, int h = 600, double betweenTicks = 1) {
    auto r = platform::makeHeadlessRenderer(w, h);
    EXPECT_TRUE(r);
    if (!r) return std::make_unique<Frame>("");
    {
      platform::TweenedDrawing between(betweenTicks);
      r->render(platform::stage().root());
    }
    std::string png = std::string(GAME_ROOT) + "/test-render-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    EXPECT_TRUE(r->screenshot(png));
    auto f = std::make_unique<Frame>(png);
    EXPECT_TRUE(f->ok()) << png;
    std::remove(png.c_str());
    return f;
  }
};

// Both ends count: near(v, 128) accepts 122 to 134.
inline bool near(int v, int want, int tol = 6) { return v >= want - tol && v <= want + tol; }

}  // namespace render_test
