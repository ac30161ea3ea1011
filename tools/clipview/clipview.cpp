// clipview OUT.png CLASS FRAME LIBRARY.json [LIBRARY.json ...]
// Loads the libraries, puts a clip of CLASS on the stage at (0, 0), plays its timeline up to FRAME
// (so keyframed children are where they would be), and writes a 1024 x 600 screenshot.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/stage.h"
#include "platform/test_kit.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: clipview OUT.png CLASS FRAME LIBRARY.json [LIBRARY.json ...]\n");
    return 2;
  }
  try {
    platform::initEngine({true, ""});
    for (int i = 4; i < argc; ++i) platform::classes().load(argv[i]);
    platform::TestKit kit;
    auto clip = platform::classes().instantiate(argv[2]);
    platform::stage().root().addChild(clip);
    clip->runPendingFirstFrame();
    int frame = std::atoi(argv[3]);
    for (int f = 2; f <= frame; ++f) clip->stopAt(f);
    return kit.screenshot(argv[1]) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "clipview: %s\n", e.what());
    return 1;
  }
}
