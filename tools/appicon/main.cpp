// appicon SVG OUT_DIR NAME SIZE [SIZE ...]
// Renders the game's icon into the desktop's icon theme layout: OUT_DIR/<S>x<S>/apps/NAME.png for
// each size, with the same code the window uses for its icon.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/app_icon.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: appicon SVG OUT_DIR NAME SIZE [SIZE ...]\n");
    return 2;
  }
  try {
    for (int i = 4; i < argc; ++i) {
      int size = std::atoi(argv[i]);
      if (size <= 0) throw std::runtime_error(std::string("not a size: ") + argv[i]);
      std::string s = std::to_string(size);
      std::filesystem::path dir = std::filesystem::path(argv[2]) / (s + "x" + s) / "apps";
      std::filesystem::create_directories(dir);
      std::string out = (dir / (std::string(argv[3]) + ".png")).string();
      auto icon = platform::renderIcon(argv[1], size);
      if (IMG_SavePNG(icon.get(), out.c_str()) != 0) throw std::runtime_error(out + ": " + IMG_GetError());
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "appicon: %s\n", e.what());
    return 1;
  }
}
