// The symbol store: viewBox and registration point, coverage for hit tests, rasters at other
// scales, load errors naming the file, owners, and decoding off the game thread.
#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/clip_library.h"
#include "render_support.h"

using namespace platform;
using namespace render_test;

namespace {

class Symbols : public RenderTest {};

TEST_F(Symbols, ReadsTheViewBoxAndIgnoresTheRootSize) {
  const SymbolInfo* dot = symbols().info("centred_dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->file, fixture("centred_dot.svg"));
  EXPECT_DOUBLE_EQ(dot->viewBox.x, -50);
  EXPECT_DOUBLE_EQ(dot->viewBox.y, -50);
  EXPECT_DOUBLE_EQ(dot->viewBox.w, 100);
  EXPECT_DOUBLE_EQ(dot->viewBox.h, 100);
  const SymbolHandle* h = symbols().handle("centred_dot");
  ASSERT_TRUE(h);
  // The raster size is the viewBox size times the scale: 100 * 2.0 = 200 on each side.
  SDL_Surface* twice = symbols().raster(*h, 2.0);
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->w, 200);
  EXPECT_EQ(twice->h, 200);
  // Compares the surface pointers, so an equal but newly drawn raster would fail.
  EXPECT_EQ(symbols().raster(*h, 2.0), twice) << "rasters are cached per scale";
  EXPECT_EQ(symbols().info("nothing-loaded"), nullptr);
}

TEST_F(Symbols, OpaqueOnlyWhereTheDrawingCovers) {
  // Points are in the symbol's own units, measured from its registration point, so a centred
  // symbol has negative ones. The right and bottom edges are exclusive: 99.5 is still inside
  // red_square, 100 is outside.
  struct Case {
    const char* id;
    double x, y;
    bool opaque;
  } cases[] = {
      {"centred_dot", 0, 0, true},        // the registration point is the circle's centre
      {"centred_dot", 38, 0, true},       // inside the outline
      {"centred_dot", -45, -45, false},   // transparent corner of the viewBox
      {"centred_dot", 60, 0, false},      // outside the viewBox
      {"half_green", 25, 25, true},
      {"half_green", 75, 25, false},      // the undrawn right half
      {"half_green", -1, 25, false},
      {"red_square", 99.5, 99.5, true},
      {"red_square", 100, 50, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(symbols().opaqueAt(c.id, c.x, c.y), c.opaque) << c.id << " at " << c.x << "," << c.y;
}

TEST_F(Symbols, LoadErrorsNameTheFileAndTheProblem) {
  struct Case {
    const char* file;
    const char* says;
  } cases[] = {
      {"does_not_exist.svg", "missing"},
      {"bad_unclosed.svg", "<g>"},
      {"bad_no_viewbox.svg", "viewBox"},
      {"bad_text.svg", "<text>"},
      {"bad_garbage.svg", "svg"},
  };
  for (const Case& c : cases) {
    try {
      symbols().load("broken", fixture(c.file), kFixtureOwner);
      // Reached when load() returns normally; without it a file that is wrongly accepted would
      // pass unnoticed.
      ADD_FAILURE() << c.file << " loaded";
    } catch (const LoadError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find(fixture(c.file)), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    }
    // A failed load must leave no entry behind, which also lets the next case use the same id.
    EXPECT_EQ(symbols().info("broken"), nullptr) << c.file;
  }
}

TEST_F(Symbols, UnloadingAnOwnerKeepsSymbolsOtherOwnersStillUse) {
  const OwnerId module = 9001;
  symbols().load("module_only", fixture("red_square.svg"), module);
  symbols().load("red_square", fixture("red_square.svg"), module);  // also the fixtures'
  // red_square counts once although two owners hold it, so unloading the module lowers the count
  // by one, for module_only.
  std::size_t before = symbols().count();
  symbols().unloadOwner(module);
  EXPECT_EQ(symbols().info("module_only"), nullptr);
  EXPECT_NE(symbols().info("red_square"), nullptr);
  EXPECT_EQ(symbols().count(), before - 1);

  // Adopting a decoded symbol that is already loaded from the same file shares it too.
  symbols().adopt(decodeSymbol("red_square", fixture("red_square.svg")), module);
  // The unload above ended the module's share and adopt() gave it a new one. Dropping that must
  // again leave the fixtures' share in place.
  symbols().unloadOwner(module);
  EXPECT_NE(symbols().info("red_square"), nullptr);
}

TEST_F(Symbols, DecodesOffTheGameThreadAndAdoptsOnIt) {
  DecodedSymbol decoded;
  std::string error;
  // The exception is caught inside the worker because one that leaves a thread's function ends the
  // whole program. Its text is handed over in error instead.
  std::thread worker([&] {
    try {
      decoded = decodeSymbol("worker_dot", fixture("centred_dot.svg"), 1.5);
    } catch (const std::exception& e) {
      error = e.what();
    }
  });
  // After the join the worker's writes to decoded and error are visible here, so neither needs a
  // lock.
  worker.join();
  ASSERT_EQ(error, "");
  ASSERT_TRUE(decoded.raster);
  // 100 units at scale 1.5. This is checked before the move below hands decoded over to the store.
  EXPECT_EQ(decoded.raster->w, 150);
  symbols().adopt(std::move(decoded), kFixtureOwner);
  EXPECT_TRUE(symbols().opaqueAt("worker_dot", 0, 0));
  const SymbolHandle* h = symbols().handle("worker_dot");
  ASSERT_TRUE(h);
  EXPECT_EQ(symbols().raster(*h, 1.5)->w, 150);
  // Decoding reports a bad file with the same exception type as load().
  EXPECT_THROW(decodeSymbol("x", fixture("bad_text.svg")), LoadError);
}

// Above scale 1 a load leaves the rasters the cache does not hold to the decoding threads; the
// store takes each over where it is first needed, with the same pixels and hit mask as a decode
// that made it at once, and a symbol unloaded first is simply dropped.
TEST_F(Symbols, RastersMadeAfterTheLoadMatchOnesMadeAtOnce) {
  const OwnerId module = 9002;
  const std::vector<std::string> files = {fixture("centred_dot.svg"), fixture("half_green.svg"),
                                          fixture("red_square.svg"), fixture("blue_bar.svg")};
  std::vector<DecodedSymbol> later = decodeSymbols(files, 2.0);
  for (auto& d : later) {
    EXPECT_TRUE(d.pending) << d.id;
    EXPECT_FALSE(d.raster) << d.id;
    symbols().adopt(std::move(d), module);
  }
  // The first two asked for at once (made here or waited for), the others once all are made.
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (k == 2) settleBackgroundRasters();
    DecodedSymbol now = decodeSymbol("now", files[k], 2.0);
    const SymbolHandle* h = symbols().handle(files[k]);
    ASSERT_TRUE(h);
    SDL_Surface* made = symbols().raster(*h, 2.0);
    ASSERT_TRUE(made) << files[k];
    ASSERT_EQ(made->w, now.raster->w);
    ASSERT_EQ(made->h, now.raster->h);
    for (int y = 0; y < made->h; ++y)
      ASSERT_EQ(std::memcmp(static_cast<const char*>(made->pixels) + y * made->pitch,
                            static_cast<const char*>(now.raster->pixels) + y * now.raster->pitch, made->w * 4), 0)
          << files[k] << " row " << y;
    const Rect& vb = now.info.viewBox;
    for (double y = vb.y + 0.5; y < vb.y + vb.h; y += 7)
      for (double x = vb.x + 0.5; x < vb.x + vb.w; x += 7) {
        bool want = now.mask[static_cast<std::size_t>(y - vb.y) * now.maskW + static_cast<std::size_t>(x - vb.x)] > 24;
        ASSERT_EQ(symbols().opaqueAt(files[k], x, y), want) << files[k] << " at " << x << "," << y;
      }
  }
  symbols().unloadOwner(module);

  // Unloaded before any of it is made: the background work drops it, nothing waits for ever.
  for (auto& d : decodeSymbols(files, 3.0)) symbols().adopt(std::move(d), module);
  symbols().unloadOwner(module);
  settleBackgroundRasters();
  EXPECT_EQ(symbols().info(files[0]), nullptr);
}

}  // namespace
