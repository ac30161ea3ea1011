// A renderer that redraws only what changed (the software window renderer's way) shows the same
// frames as one that draws everything, through moves, turns, fades, filters, elements coming,
// going and changing order, and text changes.
#include <functional>
#include <tuple>

#include "render_support.h"

using namespace platform;
using namespace render_test;

namespace {

class ChangedAreas : public RenderTest {
 protected:
  // The frame as a PNG read back.
  std::unique_ptr<Frame> read(Renderer& r, const std::string& tag) {
    std::string png = std::string(GAME_ROOT) + "/test-changed-" + tag + ".png";
    EXPECT_TRUE(r.screenshot(png));
    auto f = std::make_unique<Frame>(png);
    std::remove(png.c_str());
    return f;
  }

  // The largest channel difference between the two frames.
  static int largestDifference(const Frame& a, const Frame& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        Rgba p = a.at(x, y), q = b.at(x, y);
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    return worst;
  }
};

TEST_F(ChangedAreas, FramesMatchAFullRedrawThroughEveryKindOfChange) {
  auto back = add("white_panel", 0, 0);
  back->scaleX = 4;
  back->scaleY = 3;
  auto a = add("red_square", 100, 100);
  auto b = add("blue_bar", 150, 120);
  auto c = add("half_green", 600, 300);
  auto dot = add("centred_dot", 800, 100);
  auto label = create<TextField>();
  label->text = "one";
  label->size = 30;
  label->width = 200;
  label->x = 400;
  label->y = 450;
  stage().root().addChild(label);
  std::shared_ptr<Graphic> extra;

  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"nothing changed", [] {}},
      {"a move by part of a pixel", [&] { a->x += 7.5; }},
      {"a turn", [&] { b->rotation = 13; }},
      {"a fade", [&] { c->alpha = 0.4; }},
      {"a grow", [&] { dot->scaleX = dot->scaleY = 2.5; }},
      {"a filter", [&] { c->filters = {ColorMatrix{{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}}}; }},
      {"an element comes", [&] { extra = add("red_square", 130, 110); }},
      {"the order changes", [&] { stage().root().addChild(a); }},
      {"an element goes", [&] { extra->removeFromParent(); }},
      {"hidden", [&] { b->visible = false; }},
      {"text changes", [&] { label->text = "two words"; }},
      {"moved off the screen", [&] { dot->x = 2000; }},
  };
  // Straight to the output (the software window's way) and into a canvas texture copied to it
  // (a GPU window's way).
  for (auto [w, h, canvas] : {std::tuple{1024, 600, false}, std::tuple{1280, 720, false}, std::tuple{1280, 720, true}}) {
    auto changes = makeHeadlessRenderer(w, h, true, canvas);
    changes->render(stage().root());
    for (auto& [what, change] : steps) {
      change();
      // Each drawn twice: a picture resized for two frames in a row is drawn from a resampled
      // raster from the second on.
      changes->render(stage().root());
      changes->render(stage().root());
      auto full = makeHeadlessRenderer(w, h);
      full->render(stage().root());
      full->render(stage().root());
      EXPECT_LE(largestDifference(*read(*changes, "part"), *read(*full, "full")), 2)
          << what << " at " << w << "x" << h << (canvas ? " through a canvas" : "");
    }
  }
}

// Quads wholly under an unblended upright picture drawn after them are not sent to SDL; one
// that shows past its edge, or lies under a translucent one, is.
TEST_F(ChangedAreas, PicturesHiddenUnderAnOpaqueOneAreNotDrawn) {
  auto hidden = add("red_square", 120, 110);   // 100 x 100, inside the panel
  auto showing = add("blue_bar", 480, 150);     // reaches past the panel's right edge
  auto panel = add("white_panel", 100, 100);    // 400 x 100 at design scale
  panel->scaleY = 2;                            // 400 x 200: stretched, then resampled once steady
  auto r = makeHeadlessRenderer(1024, 600);
  std::vector<RecordedCall> calls;
  r->recordCalls(&calls);
  auto quads = [&] {  // pictures drawn, by SDL or (copies, blended copies, single colours) by the CPU
    std::size_t n = 0;
    for (const RecordedCall& c : calls)
      if (c.kind == RecordedCall::Geometry) n += c.vertices.size() / 4;
      else if (c.kind == RecordedCall::Blend || c.kind == RecordedCall::Tint || c.kind == RecordedCall::Put) ++n;
    return n;
  };
  for (int frame = 1; frame <= 2; ++frame) {
    r->render(stage().root());
    EXPECT_EQ(quads(), 2u) << "the red square lies wholly under the panel, frame " << frame;
  }
  auto f = read(*r, "culled");
  EXPECT_GT(f->at(300, 250).g, 240) << "white over the square";
  panel->alpha = 0.5;
  r->render(stage().root());
  EXPECT_EQ(quads(), 3u) << "under a translucent panel the square shows";
  r->recordCalls(nullptr);
}

}  // namespace
