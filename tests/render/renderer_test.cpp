// Headless frames of small scenes, checked pixel by pixel: placement, stretch, rotation,
// non-uniform scale, alpha down the tree, colour-matrix filters, the photo flash, visibility
// and text fields.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/clip_library.h"
#include "platform/test_kit.h"
#include "render_support.h"

using namespace platform;
using namespace render_test;

namespace {

class Renderer : public RenderTest {};

// A symbol's registration point is the origin of its coordinates, so red_square covers 100 to 200
// on both axes here, while the dot reaches 50 to each side of its position.
TEST_F(Renderer, PlacesGraphicsByTheirRegistrationPointAndStretchesTheDesignArea) {
  add("red_square", 100, 100);
  add("centred_dot", 600, 300);  // viewBox origin (-50,-50): the circle is centred on (600,300)
  auto f = shoot();
  EXPECT_EQ(f->width(), 1024);
  EXPECT_EQ(f->height(), 600);
  // The corner sample is (-45, -45) from the dot's centre: inside its 100 x 100 viewBox, but about
  // 64 away from the centre and so beyond the circle.
  Rgba in = f->at(150, 150), out = f->at(90, 150), dot = f->at(600, 300), corner = f->at(555, 255);
  EXPECT_TRUE(near(in.r, 255) && near(in.g, 0) && near(in.b, 0)) << in.r << "," << in.g << "," << in.b;
  EXPECT_EQ(out.r, 0);
  EXPECT_TRUE(near(dot.r, 0x33) && near(dot.g, 0xaa) && near(dot.b, 0x33)) << dot.r << "," << dot.g;
  EXPECT_EQ(corner.g, 0) << "the dot's transparent corner is not drawn";

  // Half the size on both axes: design (150,150) lands on (75,75); 300 x 300 stretches x only.
  auto half = shoot(512, 300);
  // The square now spans 50 to 100, so x = 45 falls just left of it.
  EXPECT_TRUE(near(half->at(75, 75).r, 255));
  EXPECT_EQ(half->at(45, 75).r, 0);
  auto wide = shoot(2048, 600);
  // At 2048 wide x doubles and y stays: the square covers 200 to 400 across and 100 to 200 down.
  // The four samples lie 10 pixels to either side of its left and right edges.
  EXPECT_TRUE(near(wide->at(210, 150).r, 255)) << "x is stretched twice";
  EXPECT_EQ(wide->at(190, 150).r, 0);
  EXPECT_TRUE(near(wide->at(390, 195).r, 255));
  EXPECT_EQ(wide->at(410, 150).r, 0);
}

// At a large window's scale a load leaves rasters pending; the first frame that shows them makes
// them (together, on the decoding threads) and draws them as if they had been made at the load.
TEST_F(Renderer, DrawsPicturesWhoseRastersAreStillPendingInTheirFirstFrame) {
  const OwnerId module = 9003;
  const std::string square = fixture("red_square.svg"), dot = fixture("centred_dot.svg");
  for (auto& d : decodeSymbols({square, dot}, 2.0)) {
    ASSERT_TRUE(d.pending) << d.id;
    symbols().adopt(std::move(d), module);
  }
  add(square, 100, 100);
  add(dot, 600, 300);
  auto f = shoot(2048, 1200);
  Rgba in = f->at(300, 300), green = f->at(1200, 600);
  EXPECT_TRUE(near(in.r, 255) && near(in.g, 0) && near(in.b, 0)) << in.r << "," << in.g << "," << in.b;
  EXPECT_EQ(f->at(180, 300).r, 0);
  EXPECT_TRUE(near(green.r, 0x33) && near(green.g, 0xaa) && near(green.b, 0x33)) << green.r << "," << green.g;
  EXPECT_FALSE(symbols().pending(*symbols().handle(square)));
  stage().reset();
  symbols().unloadOwner(module);
  settleBackgroundRasters();
}

TEST_F(Renderer, AppliesNestedRotationAndNonUniformScale) {
  auto holder = create<Clip>();
  holder->x = 500;
  holder->y = 100;
  // A quarter turn sends local (x, y) to (500 - y, 100 + x). The sample at (490, 250) is therefore
  // (150, 10) on the bar.
  holder->rotation = 90;  // y is down: the bar now runs downwards, to the left of x = 500
  stage().root().addChild(holder);
  add("blue_bar", 0, 0, holder.get());
  auto squash = add("red_square", 100, 400);
  // Two by a half turns the 100 x 100 square into x 100 to 300, y 400 to 450.
  squash->scaleX = 2;
  squash->scaleY = 0.5;
  auto mirrored = add("half_green", 800, 100);  // its left half is drawn; mirrored, the right
  mirrored->scaleX = -1;
  // A rotated child of a stretched parent is sheared: a bar turned 45 degrees, then doubled in x.
  auto wide = create<Clip>();
  wide->x = 700;
  wide->y = 400;
  wide->scaleX = 2;
  stage().root().addChild(wide);
  add("blue_bar", 0, 0, wide.get())->rotation = 45;
  auto f = shoot();
  // With scaleX = -1 stage x is 800 - local x. The drawn half, 0 to 50, lands on 750 to 800; 725
  // is local 75 in the empty half, and 825 is local -25, outside the symbol.
  EXPECT_TRUE(near(f->at(775, 125).g, 255)) << "mirrored half";
  EXPECT_EQ(f->at(725, 125).g, 0);
  EXPECT_EQ(f->at(825, 125).g, 0) << "nothing right of the registration point";
  // Local (100, 10) on the bar: rotated to (63.6, 77.8), stretched to (127.3, 77.8).
  EXPECT_TRUE(near(f->at(827, 478).b, 255)) << "sheared bar";
  // Undoing the stretch and the turn puts this pixel at about (77.8, 32.5) in the bar's own space,
  // below its drawn strip.
  EXPECT_EQ(f->at(764, 478).b, 0) << "where an unstretched bar would be";
  EXPECT_TRUE(near(f->at(490, 250).b, 255)) << "rotated bar";
  EXPECT_EQ(f->at(600, 110).b, 0) << "the unrotated place stays empty";
  EXPECT_EQ(f->at(510, 250).b, 0);
  EXPECT_TRUE(near(f->at(290, 440).r, 255)) << "stretched to 200 wide";
  EXPECT_EQ(f->at(150, 460).r, 0) << "squashed to 50 high";
}

// Turned and resized pictures (drawn from a raster resampled under their transform on the
// software renderer) cover exactly their place, on a first frame and on the next ones, at the
// design size and stretched unevenly to 1920 x 1080 (where a quarter turn's quad is an upright
// rectangle of the texture's own size).
TEST_F(Renderer, TurnedAndResizedPicturesCoverTheirPlaceAtAnyWindowSize) {
  struct Case {
    double rotation, scaleX, scaleY;
  };
  const Case cases[] = {{90, 1, 1}, {30, 1, 1}, {-135, 1.4, 0.8}, {0, 1.5, 1.5}, {0, 0.6, 1}};
  for (auto [w, h] : {std::pair{1024, 600}, std::pair{1920, 1080}})
    for (const Case& c : cases) {
      stage().reset();
      auto sq = add("red_square", 300, 250);
      sq->rotation = c.rotation;
      sq->scaleX = c.scaleX;
      sq->scaleY = c.scaleY;
      sq->alpha = 0.9;  // blended, as most art is
      Affine inv = sq->worldTransform().inverse();
      auto r = makeHeadlessRenderer(w, h);
      for (int frame = 1; frame <= 3; ++frame) {
        r->render(stage().root());
        std::string png = std::string(GAME_ROOT) + "/test-render-turned.png";
        ASSERT_TRUE(r->screenshot(png));
        Frame f(png);
        std::remove(png.c_str());
        int wrong = 0;
        for (double y = 80; y < 420; y += 5)
          for (double x = 130; x < 470; x += 5) {
            double lx, ly;
            inv.apply(x, y, lx, ly);
            double edge = std::min({lx, ly, 100 - lx, 100 - ly});  // local units inside the square
            if (std::fabs(edge) < 2.5) continue;                   // the anti-aliased rim
            bool red = f.at(static_cast<int>(x * w / 1024), static_cast<int>(y * h / 600)).r > 128;
            if (red != (edge > 0)) ++wrong;
          }
        EXPECT_EQ(wrong, 0) << "rotation " << c.rotation << " scale " << c.scaleX << "x" << c.scaleY << " at " << w << "x"
                            << h << ", frame " << frame;
      }
    }
}

// A turned picture looks the same wherever else its symbol is drawn in the frame: mirror-image
// turns of one picture (the final page's swaying stars) each get their own resampled raster,
// and an equal turn at another sub-pixel offset shares one that carries no offset of the first.
// Each picture's area in a frame of them all is compared with a frame of it alone.
TEST_F(Renderer, ATurnedPictureIsDrawnAsItIsAloneWhateverElseIsDrawn) {
  struct Pic {
    const char* symbol;
    double rotation, x, y;
  };
  std::vector<Pic> pics;
  int slot = 0;
  auto place = [&](const char* symbol, double rotation, double dx = 0) {
    pics.push_back({symbol, rotation, 85 + 170.0 * (slot % 6) + dx, 85 + 170.0 * (slot / 6)});
    ++slot;
  };
  for (double turn : {1.4, 5.0, 12.0, 25.0, 40.0, 65.0}) {  // a turn and its mirror image
    place("half_green", turn);
    place("half_green", -turn);
  }
  for (double dx : {0.0, 0.3, 0.45, 0.7}) place("red_square", 30, dx);  // one turn, other offsets
  auto draw = [&](const std::vector<Pic>& which) {
    stage().reset();
    for (const Pic& p : which) add(p.symbol, p.x, p.y)->rotation = p.rotation;
    return shoot();
  };
  auto all = draw(pics);
  for (const Pic& p : pics) {
    auto alone = draw({p});
    int differ = 0;
    for (int y = static_cast<int>(p.y) - 80; y < p.y + 80; ++y)
      for (int x = static_cast<int>(p.x) - 80; x < p.x + 80; ++x) {
        Rgba a = all->at(x, y), b = alone->at(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++differ;
      }
    EXPECT_EQ(differ, 0) << p.symbol << " turned " << p.rotation << " at " << p.x << "," << p.y;
  }
}

// The CPU's blends of the software renderer (a blended copy with an alpha, a layer of one colour)
// give what SDL's own blit gives, within a level or two, on every pixel of a row (seven pixels:
// four at once and three one by one), and touch nothing outside their clip.
TEST_F(Renderer, CpuBlendsMatchSdlsBlitAndKeepToTheirClip) {
  struct Case {
    Uint32 src, dst;
    Uint8 alpha;
  };
  const Case cases[] = {{0x80ff0000, 0xff0000ff, 255}, {0xff20c040, 0xff808080, 255}, {0x00ffffff, 0xff123456, 255},
                        {0xc0ffffff, 0xff000000, 242}, {0x40102030, 0xffe0d0c0, 128}, {0xff00ff00, 0x80ff00ff, 7},
                        {0x8c5a3a2a, 0xfff0f0f0, 255}};
  constexpr int kW = 15;  // eight pixels, four, then three: every loop of the blends runs
  auto surface = [](Uint32 fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, fill);
    return s;
  };
  auto px = [](SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
  };
  // Within three levels of SDL's blit (which itself falls short of the exact blend by up to three
  // at low alphas).
  auto close = [](Uint32 a, Uint32 b) {
    const int levels = 3;
    for (int k = 0; k < 32; k += 8)
      if (std::abs(static_cast<int>((a >> k) & 0xff) - static_cast<int>((b >> k) & 0xff)) > levels) return false;
    return true;
  };
  for (const Case& c : cases) {
    SDL_Surface *src = surface(c.src), *want = surface(c.dst), *mine = surface(c.dst), *tinted = surface(c.dst);
    SDL_Surface* varied = surface(0);  // the case's colour with another alpha on every pixel
    for (int x = 0; x < kW; ++x)
      reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(varied->pixels) + varied->pitch)[x] =
          (c.src & 0xffffff) | ((c.src >> 24) * (kW - x) / kW) << 24;
    SDL_Surface *wantVaried = surface(c.dst), *mineVaried = surface(c.dst), *premultVaried = surface(c.dst);
    SDL_Surface* premult = surface(0);  // `varied` premultiplied, as the CPU's resampled pictures are
    for (int x = 0; x < kW; ++x) {
      Uint32 p = px(varied, x, 1), a = p >> 24, out = a << 24;
      for (int k = 0; k < 24; k += 8) out |= (((p >> k) & 0xff) * a + 127) / 255 << k;
      reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(premult->pixels) + premult->pitch)[x] = out;
    }
    SDL_SetSurfaceBlendMode(varied, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(varied, c.alpha);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(src, c.alpha);
    SDL_Rect row{0, 1, kW, 1};  // the middle row only
    SDL_BlitSurface(src, &row, want, &row);
    blendSurface(mine, row, src, 0, 0, c.alpha);
    SDL_BlitSurface(varied, &row, wantVaried, &row);
    blendSurface(mineVaried, row, varied, 0, 0, c.alpha);
    blendPremultiplied(premultVaried, row, premult, 0, 0, c.alpha);
    Uint32 a = ((c.src >> 24) * c.alpha + 127) / 255;
    tintSurface(tinted, row, (c.src & 0xffffff) | a << 24);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < kW; ++x) {
        EXPECT_TRUE(close(px(mine, x, y), px(want, x, y)))
            << std::hex << c.src << " over " << c.dst << " alpha " << std::dec << int(c.alpha) << " at " << x << "," << y
            << ": " << std::hex << px(mine, x, y) << " against SDL's " << px(want, x, y);
        EXPECT_TRUE(close(px(tinted, x, y), px(want, x, y))) << "tint " << std::hex << c.src << " at " << x << "," << y;
        EXPECT_TRUE(close(px(mineVaried, x, y), px(wantVaried, x, y)))
            << "alphas varied, " << std::hex << c.src << " at " << std::dec << x << "," << y << ": " << std::hex
            << px(mineVaried, x, y) << " against SDL's " << px(wantVaried, x, y);
        EXPECT_TRUE(close(px(premultVaried, x, y), px(wantVaried, x, y)))
            << "premultiplied, " << std::hex << c.src << " at " << std::dec << x << "," << y << ": " << std::hex
            << px(premultVaried, x, y) << " against SDL's " << px(wantVaried, x, y);
      }
    for (SDL_Surface* s : {src, want, mine, tinted, varied, wantVaried, mineVaried, premult, premultVaried})
      SDL_FreeSurface(s);
  }
}

// A resampled raster lives no longer than its symbol: after an unload the next frame keeps none
// of the unloaded symbols' (the raster store's memory does not grow over loads and unloads), and
// one of a symbol still loaded stays.
TEST_F(Renderer, AnUnloadLeavesNoResampledRasterOfItsSymbolsBehind) {
  constexpr platform::OwnerId kModule = 9001;
  platform::symbols().load("module_square", fixture("red_square.svg"), kModule);
  auto r = makeHeadlessRenderer(1024, 600);
  for (int cycle = 0; cycle < 3; ++cycle) {
    stage().reset();
    add("red_square", 100, 100)->rotation = 30;  // the shell's: stays loaded
    if (cycle > 0) platform::symbols().load("module_square", fixture("red_square.svg"), kModule);
    for (double turn : {10.0, 20.0, 40.0}) add("module_square", 400, 200)->rotation = turn;
    r->render(stage().root());
    r->render(stage().root());
    ASSERT_EQ(r->resampledRasters(), 4u) << "cycle " << cycle;
    stage().reset();
    add("red_square", 100, 100)->rotation = 30;
    platform::symbols().unloadOwner(kModule);
    r->render(stage().root());
    EXPECT_EQ(r->resampledRasters(), 1u) << "after unload " << cycle;
  }
}

// The stage behind the squares is black, so the red value read back is 255 times the product of
// the alphas on the path from the root.
TEST_F(Renderer, MultipliesAlphaDownTheTreeAndSkipsHiddenSubtrees) {
  auto a = add("red_square", 0, 0);
  a->alpha = 0.5;
  auto group = create<Clip>();
  group->alpha = 0.5;
  stage().root().addChild(group);
  auto b = add("red_square", 200, 0, group.get());
  b->alpha = 0.5;
  auto hidden = create<Clip>();
  hidden->visible = false;
  stage().root().addChild(hidden);
  add("red_square", 400, 0, hidden.get());
  auto f = shoot();
  // One alpha of 0.5 gives about 128; group and child together give 0.5 * 0.5 = 0.25, about 64.
  EXPECT_TRUE(near(f->at(50, 50).r, 128)) << f->at(50, 50).r;
  EXPECT_TRUE(near(f->at(250, 50).r, 64)) << f->at(250, 50).r;
  EXPECT_EQ(f->at(450, 50).r, 0);
}

TEST_F(Renderer, ColourMatrixFiltersComposeFromAncestors) {
  auto own = add("red_square", 0, 0);
  own->filters.push_back(ColorMatrix::saturation(-100));
  auto locked = create<Clip>();
  locked->filters.push_back(ColorMatrix::saturation(-100));
  stage().root().addChild(locked);
  add("red_square", 200, 0, locked.get());
  // A child's own filter applies first, then its parent's: red -> swap to green -> grey.
  auto swapped = add("red_square", 400, 0, locked.get());
  ColorMatrix toGreen;
  // Four rows of five, one row for each output channel r, g, b, a. Output green takes its value
  // from input red, alpha passes through, and red and blue become 0.
  toGreen.m = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  swapped->filters.push_back(toGreen);
  auto green = add("red_square", 600, 0);
  green->filters.push_back(toGreen);
  auto f = shoot();
  for (int x : {50, 250}) {
    Rgba p = f->at(x, 50);
    // Black also has three equal channels, so this lower bound keeps an undrawn square from
    // passing as grey.
    EXPECT_GT(p.r, 20) << x;
    EXPECT_TRUE(near(p.g, p.r, 3) && near(p.b, p.r, 3)) << x << ": " << p.r << "," << p.g << "," << p.b;
  }
  Rgba g = f->at(650, 50), gg = f->at(450, 50);
  EXPECT_TRUE(g.r == 0 && near(g.g, 255) && g.b == 0);
  // The order shows in the result: grey first and the swap second would leave red and blue at 0
  // instead of three equal channels.
  EXPECT_TRUE(near(gg.r, gg.g, 3) && near(gg.b, gg.g, 3)) << gg.r << "," << gg.g << "," << gg.b;
  // Both squares sit under the same grey filter and differ in the swap alone; equal levels would
  // mean that the child's own filter was lost.
  EXPECT_NE(gg.g, f->at(250, 50).g) << "green and red grey to different levels";
}

// Pure red starts with green and blue at 0, so those two channels show how far the flash has moved
// the colour towards white: near 255 for 1, about 128 for 0.5. Red is at its maximum already and
// has to stay there.
TEST_F(Renderer, PhotoFlashBrightensTowardsWhiteWithinTheDrawing) {
  auto lit = create<Clip>();
  lit->flash = 1;
  stage().root().addChild(lit);
  add("red_square", 0, 0, lit.get());
  auto dim = add("red_square", 200, 0);
  dim->flash = 0.5;
  auto f = shoot();
  Rgba full = f->at(50, 50), half = f->at(250, 50);
  EXPECT_TRUE(full.r == 255 && full.g > 240 && full.b > 240) << full.g;
  EXPECT_TRUE(half.r == 255 && near(half.g, 128, 10)) << half.g;
  // x = 150 lies in the gap between the squares, which cover 0 to 100 and 200 to 300.
  EXPECT_EQ(f->at(150, 50).g, 0) << "the flash covers the drawing only";
}

// Dark pixels inside [x0, x1) x [y0, y1); their mean x.
void darkPixels(const Frame& f, int x0, int y0, int x1, int y1, int& count, double& meanX) {
  // Starts afresh on each call, so callers can reuse their variables. The area has to lie on a
  // white panel: the bare stage is black and would count as dark.
  count = 0;
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (f.at(x, y).r < 128) {
        ++count;
        sum += x;
      }
  // An area without dark pixels reports a mean of 0 instead of dividing by zero.
  meanX = count ? sum / count : 0;
}

TEST_F(Renderer, DrawsTextFieldsInTheirBoxWithAlignment) {
  add("white_panel", 100, 100);
  add("white_panel", 100, 300);
  auto left = create<TextField>();
  left->text = "Hello";
  left->size = 40;
  left->width = 400;
  left->height = 100;
  left->x = 100;
  left->y = 100;
  stage().root().addChild(left);
  auto centre = create<TextField>();
  centre->text = "Hello";
  centre->font = "rounded-bold";
  centre->size = 40;
  centre->width = 400;
  centre->height = 100;
  centre->align = TextAlign::Center;
  centre->x = 100;
  centre->y = 300;
  stage().root().addChild(centre);
  auto f = shoot();
  int nLeft = 0, nCentre = 0;
  double xLeft = 0, xCentre = 0;
  darkPixels(*f, 100, 100, 500, 200, nLeft, xLeft);
  darkPixels(*f, 100, 300, 500, 400, nCentre, xCentre);
  EXPECT_GT(nLeft, 200) << "the text draws dark pixels";
  // The box runs from 100 to 500 with its middle at 300, so a mean below 220 places the word
  // clearly in the left part.
  EXPECT_LT(xLeft, 220) << "left aligned";
  EXPECT_NEAR(xCentre, 300, 25) << "centred in the 400 wide box";
  EXPECT_GT(nCentre, nLeft) << "bold is heavier";
}

TEST_F(Renderer, WrapsLongTextAtTheBoxWidth) {
  add("white_panel", 100, 100);
  auto t = create<TextField>();
  t->text = "one two three four five six seven";
  t->size = 30;
  t->width = 150;
  t->height = 100;
  t->x = 100;
  t->y = 100;
  stage().root().addChild(t);
  auto f = shoot();
  int inBox = 0, beside = 0, below = 0;
  double mx = 0;
  // The three areas share mx because this test uses the counts alone.
  darkPixels(*f, 100, 100, 250, 200, inBox, mx);
  // Starting at 255 leaves five pixels beyond the box edge at 250 for soft glyph edges.
  darkPixels(*f, 255, 100, 500, 200, beside, mx);
  // Row 160 is 60 below the top of the box, past a first line of size 30, so dark pixels from
  // there on come from wrapped lines.
  darkPixels(*f, 100, 160, 250, 200, below, mx);
  EXPECT_GT(inBox, 100);
  EXPECT_EQ(beside, 0) << "no line runs past the box width";
  EXPECT_GT(below, 20) << "the text continues on further lines";
}

// Horizontal extent of the dark pixels in a band of rows, left of x = 800.
int darkWidth(const Frame& f, int y0, int y1) {
  // The starting values are crossed on purpose: with no dark pixel the result is negative, -1 -
  // 1024 = -1025 for this frame, and fails the minimum width check.
  int lo = f.width(), hi = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 800; ++x)
      if (f.at(x, y).r < 128) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  return hi - lo;
}

TEST_F(Renderer, TextFollowsItsTransformAndZoomsFromNothing) {
  // The two stretched panels put white behind the columns that darkWidth scans; bare stage there
  // would be measured as text.
  add("white_panel", 0, 0)->scaleY = 6;
  add("white_panel", 400, 0)->scaleY = 6;
  auto plain = create<TextField>();
  plain->text = "Cupcake";
  plain->size = 30;
  plain->x = 20;
  plain->y = 20;
  stage().root().addChild(plain);
  auto zoomed = create<TextField>();
  zoomed->text = "Cupcake";
  zoomed->size = 30;
  zoomed->x = 20;
  zoomed->y = 200;
  stage().root().addChild(zoomed);
  // One renderer draws all the frames, so whatever it keeps for text has to cope with a changing
  // size. Step 0 has scale 0 and must pass without trouble; step 40 ends at 40 / 20 = 2, the frame
  // that the screenshot shows.
  auto r = makeHeadlessRenderer(1024, 600);
  for (int step = 0; step <= 40; ++step) {  // a zoom: a new text size on every frame
    zoomed->scaleX = zoomed->scaleY = step / 20.0;
    r->render(stage().root());
  }
  std::string png = std::string(GAME_ROOT) + "/test-render-zoomed-text.png";
  ASSERT_TRUE(r->screenshot(png));
  Frame f(png);
  std::remove(png.c_str());
  int w1 = darkWidth(f, 20, 100), w2 = darkWidth(f, 200, 400);
  EXPECT_GT(w1, 60);
  // The slack of 8 pixels allows for glyph widths and edges that do not scale exactly at the
  // larger size.
  EXPECT_NEAR(w2, 2 * w1, 8) << "drawn at twice the size";
}

// The box around a frame's bright pixels (white text on the black clear).
struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Box brightBox(const Frame& f) {
  Box b;
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x)
      if (f.at(x, y).g > 128) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
      }
  return b;
}

// At 1920 x 1080 the design area is stretched 1.875 across and 1.8 down; text, rendered at one
// size for both (the root of their product, 1.837), is resampled to that uneven scale (by the
// CPU once its size has held two frames). Its lines must cover what they cover in a window of
// about the same area at an even scale (1881 x 1102: the same rendering, drawn as it is), times
// each axis's stretch, in the frame just after a change (drawn by SDL, stretched) and once
// resampled, and follow a new size, stretch or text at once. Text left at the even scale would
// miss by 2% on each axis: about 20 pixels across these lines, 6 down.
TEST_F(Renderer, TextAtTheWindowsUnevenScaleCoversItsPlaceOnEachAxis) {
  auto t = create<TextField>();
  t->text = "Sprinkles on the cupcakes, cherries on the top";
  t->colour = 0xffffff;
  t->align = TextAlign::Center;
  t->width = 520;
  t->height = 200;
  t->x = 90;
  t->y = 140;
  stage().root().addChild(t);
  auto large = makeHeadlessRenderer(1920, 1080);
  std::vector<RecordedCall> calls;
  large->recordCalls(&calls);
  struct Step {
    double size;
    const char* text;  // null: unchanged
    double stretch;    // scaleX, and 1 / it scaleY: the same rendering drawn at another size
    int frames;        // drawn at 1920 x 1080 since the change
    bool resampled;    // drawn from the CPU's resampled copy
  };
  const Step steps[] = {{48, nullptr, 1, 1, false},  {48, nullptr, 1, 3, true},
                        {34, nullptr, 1, 1, false},  {34, nullptr, 1, 2, true},
                        {34, nullptr, 1.25, 3, true}, {34, "Two lines of icing for the tray", 1, 3, true}};
  for (const Step& step : steps) {
    std::string what = "size " + std::to_string(static_cast<int>(step.size)) + ", stretch " +
                       std::to_string(step.stretch) + ", " + std::to_string(step.frames) + " frames" +
                       (step.text ? ", new text" : "");
    bool changed = t->size != step.size || step.text || t->scaleX != step.stretch;
    t->size = step.size;
    t->scaleX = step.stretch;
    t->scaleY = 1 / step.stretch;
    if (step.text) t->text = step.text;
    Box even = brightBox(*shoot(1881, 1102));
    ASSERT_GT(even.x1, even.x0 + 500) << what;
    if (changed) large->render(stage().root());  // the first frame at the new size
    for (int f = 1; f < step.frames; ++f) large->render(stage().root());
    bool blended = std::any_of(calls.begin(), calls.end(), [](const RecordedCall& c) {
      return c.kind == RecordedCall::Blend && c.pixels && c.pixels->w > 300;
    });
    EXPECT_EQ(blended, step.resampled) << what;
    std::string png = std::string(GAME_ROOT) + "/test-render-uneven-text.png";
    ASSERT_TRUE(large->screenshot(png));
    Frame f(png);
    std::remove(png.c_str());
    Box got = brightBox(f);
    const double across = 1.875 / (1881 / 1024.0), down = 1.8 / (1102 / 600.0);
    EXPECT_NEAR(got.x0, even.x0 * across, 3) << what;
    EXPECT_NEAR(got.x1, even.x1 * across, 3) << what;
    EXPECT_NEAR(got.y0, even.y0 * down, 3) << what;
    EXPECT_NEAR(got.y1, even.y1 * down, 3) << what;
  }
  large->recordCalls(nullptr);
}

TEST_F(Renderer, ScreenshotFailsWithFalseOnAnUnwritablePath) {
  auto r = makeHeadlessRenderer(64, 64);
  r->render(stage().root());
  // A failed write has to come back as a return value, which shoot() checks, and not as an
  // exception.
  EXPECT_FALSE(r->screenshot("/nonexistent-folder/x.png"));
}

}  // namespace

// A gallery shot that shows nothing (an empty stage, everything fully transparent, a single flat
// drawing) is refused, so a gallery whose drawing broke fails instead of writing black pictures.
class GalleryShot : public RenderTest {};

TEST_F(GalleryShot, RefusesBlankPictures) {
  platform::TestKit kit;
  const std::string png = std::string(GAME_ROOT) + "/test-render-gallery-blank.png";
  EXPECT_NE(kit.galleryShot(png).find("is blank"), std::string::npos) << "empty stage";
  auto square = add("red_square", 100, 100);
  square->alpha = 0;
  EXPECT_NE(kit.galleryShot(png, false).find("is blank"), std::string::npos) << "all transparent";
  square->alpha = 1;
  EXPECT_NE(kit.galleryShot(png, false).find("is blank"), std::string::npos) << "one flat square";
  EXPECT_LE(kit.lastShot().colours, 8);
  std::remove(png.c_str());
}
