#pragma once
// The game's icon: the cupcake tile of assets/art/app_icon.svg rendered at a square pixel size.
// The build renders it into the desktop's icon sizes (tools/appicon) and the window shows the
// same picture, rendered by the same code.
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

// The icon's art in the game's files.
extern const char* const kAppIconArt;

// The SVG file rendered into a size x size RGBA surface, the art's viewBox scaled to fit and
// centred. Throws LoadError naming the file when it cannot be read or drawn.
std::shared_ptr<SDL_Surface> renderIcon(const std::string& svgFile, int size);

}  // namespace platform
