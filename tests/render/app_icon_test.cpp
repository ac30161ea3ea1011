// The game's icon: the desktop's PNGs made at build time are the picture the window shows, at
// each size; the tile fills the square with transparent rounded corners.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app_icon.h"
#include "platform/engine.h"

namespace {

// Converts the whole surface to RGBA32 on each call, so the four bytes at a pixel are red, green,
// blue, alpha in memory whatever the source format or byte order. Rows are stepped by pitch, which
// counts bytes and may include padding; x and y must lie inside the surface.
SDL_Color pixel(SDL_Surface* s, int x, int y) {
  std::shared_ptr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  return {row[0], row[1], row[2], row[3]};
}

TEST(AppIcon, DesktopIconsAreTheWindowsIcon) {
  platform::initEngine({true, GAME_ROOT});
  for (int size : {16, 32, 64, 256}) {
    SCOPED_TRACE(size);
    auto drawn = platform::renderIcon(platform::gamePath(platform::kAppIconArt), size);
    ASSERT_EQ(drawn->w, size);
    ASSERT_EQ(drawn->h, size);
    std::string s = std::to_string(size);
    std::string png = std::string(GAME_ROOT) + "/icons/hicolor/" + s + "x" + s + "/apps/cupcake-bakery.png";
    // IMG_Load gives null for a file it can't read, so the assertion must come before the size
    // checks dereference it.
    std::shared_ptr<SDL_Surface> built(IMG_Load(png.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(built) << png;
    ASSERT_EQ(built->w, size);
    ASSERT_EQ(built->h, size);
    // Samples a 16 by 16 grid at each size: every pixel at 16, every 16th at 256.
    for (int y = 0; y < size; y += std::max(1, size / 16))
      for (int x = 0; x < size; x += std::max(1, size / 16)) {
        SDL_Color a = pixel(drawn.get(), x, y), b = pixel(built.get(), x, y);
        ASSERT_EQ(a.a, b.a) << x << "," << y;
        // Colour under zero alpha is invisible, so it may differ.
        if (a.a) {
          ASSERT_EQ(a.r, b.r) << x << "," << y;
        }
      }
    EXPECT_EQ(pixel(drawn.get(), 0, 0).a, 0) << "the corner is outside the rounded tile";
    EXPECT_EQ(pixel(drawn.get(), size / 2, size / 2).a, 255) << "the cupcake in the middle is opaque";
  }
}

TEST(AppIcon, MissingArtIsReported) {
  EXPECT_ANY_THROW(platform::renderIcon("/nonexistent/app_icon.svg", 32));
}

}  // namespace
