#pragma once
// A load failure of a clip library, an SVG file or a recipe module: names the file, the clip and
// the missing or bad thing.
#include <stdexcept>

namespace platform {

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
