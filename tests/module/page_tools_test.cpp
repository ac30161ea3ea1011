// The page tools where a page's own test would not show a fault: steps of a page left (or of an
// earlier visit) never act, a conductor's target gone before its frame is skipped, a failed drop
// restores its offer, a code range refuses what lies outside it. A small test page on recipe 2's
// frame 3, its own elements laid over the page's content, stands in for a real page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "module/code_range.h"
#include "module/guide.h"
#include "module/page.h"
#include "platform/clip_library.h"
#include "platform/stage.h"
#include "tests/harness/page_fixture.h"

namespace {

using module::CodeRange;
using module::Miss;
using platform::PointerKind;

const char* const kLabel = "gamePage";

// The test page's content: a conductor clip with two items beside it, a guide with a tap area on
// frame 2 and a drop zone on frame 3, and a box whose frame shows the looks set.
const char* const kContentLibrary = R"({
  "classes": {
    "tool_page": { "layers": [
      { "class": "tool_conductor", "name": "conductor" },
      { "class": "tool_item", "name": "item1", "x": 100, "y": 100 },
      { "class": "tool_item", "name": "item2", "x": 300, "y": 100 },
      { "class": "tool_item", "name": "box", "x": 500, "y": 100 },
      { "class": "tool_guide", "name": "arrow" },
      { "class": "tool_path", "name": "path" } ] },
    "tool_path": { "frames": 3, "layers": [
      { "text": "1", "name": "m1", "x": 100, "y": 300, "width": 60, "height": 60 },
      { "text": "2", "name": "m2", "x": 400, "y": 300, "width": 60, "height": 60 } ] },
    "tool_conductor": { "frames": 8 },
    "tool_item": { "frames": 3, "layers": [ { "text": "item", "width": 80, "height": 80 } ] },
    "tool_guide": { "frames": 3, "layers": [
      { "text": "a", "name": "hitA", "x": 100, "y": 500, "width": 80, "height": 80, "frames": 2 },
      { "text": "b", "name": "hitB", "x": 700, "y": 450, "width": 80, "height": 80, "frames": 3 } ] }
  }
})";

// The page's own content class may exist already (a real page of the label): the test page
// puts its elements on top of whatever the module built, under the names the tests use.
class ToolPage : public module::Page {
 public:
  using Page::Page;
  std::function<void(ToolPage&)> onEnter;
  void enter() override {
    platform::ClipRef elements = platform::classes().instantiate("tool_page");
    elements->runPendingFirstFrame();
    while (!elements->children().empty()) content().addChild(elements->children().front());
    if (onEnter) onEnter(*this);
  }
};

class PageTools : public harness::PageTest {
 protected:
  void SetUp() override {
    m = &load("recipe2");
    auto file = std::filesystem::temp_directory_path() / ("cupcake-page-tools-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << kContentLibrary;
    platform::classes().load(file.string());
    std::filesystem::remove(file);
    auto p = std::make_unique<ToolPage>(*m, kLabel);
    page = p.get();
    m->addPage(std::move(p));
  }
  void enterPage() {
    enter(kLabel);
    ASSERT_TRUE(page->shown());
  }
  platform::Clip& content() const { return page->content(); }
  module::RecipeModule* m = nullptr;
  ToolPage* page = nullptr;
};

TEST_F(PageTools, StepsOfAPageLeftOrOfAnEarlierVisitNeverAct) {
  int steps = 0, chained = 0, atFrame = 0, presses = 0, visit = 0;
  page->onEnter = [&](ToolPage& p) {
    int mine = ++visit;
    p.after(300, [&, mine] { steps += mine; });
    p.chain({{100, [&] { ++chained; }}, {400, [&] { ++chained; }}});
    p.script(p.el("conductor")).at(4, [&] { ++atFrame; });
    p.on(PointerKind::Down, "toolDown", [&](platform::PointerEvent&) { ++presses; });
  };
  enterPage();
  kit().wait(150);  // the chain's first step has run
  EXPECT_EQ(chained, 1);
  page->leaveTo("menupage1");
  EXPECT_FALSE(platform::stage().root().hasHandler(PointerKind::Down, "toolDown"));
  kit().downAt(10, 10);
  kit().upAt(10, 10);
  kit().wait(1000);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(presses, 0);

  // A second visit: what the first one scheduled stays silent, the second's own steps run.
  enterPage();
  kit().wait(100);
  enterPage();  // (the same label again is no new arrival)
  page->leaveTo("menupage1");
  enterPage();
  EXPECT_EQ(visit, 3);
  kit().wait(350);
  EXPECT_EQ(steps, 3);  // only the third visit's step
  // A clip's frame action belongs to the visit that attached it.
  content().needClip("conductor").stopAt(4);
  EXPECT_EQ(atFrame, 1);
}

TEST_F(PageTools, AConductorTargetGoneBeforeItsFrameIsSkipped) {
  page->onEnter = [](ToolPage& p) {
    p.script(p.el("conductor"))
        .conduct("effectsound", {{3, "item1", module::moves::zoomIn(1), true}, {5, "item2", module::moves::zoomIn(1), true}})
        .end(7, [] {});
  };
  enterPage();
  platform::Clip& conductor = content().needClip("conductor");
  content().removeChild(&content().need("item1"));
  listen();
  conductor.playFrom(1);
  kit().frames(8);
  EXPECT_EQ(conductor.currentFrame(), 7);
  EXPECT_EQ(heard("effect2"), 1);  // only item2 arrived
  // (an error line logged by a frame action would fail this test in the harness)
}

TEST_F(PageTools, CuesSoundOnTheirFramesAtTheFrameRate) {
  int actions = 0;
  page->onEnter = [&](ToolPage& p) {
    p.script(p.el("conductor")).cues("mixsound", {3, 7}).cues("eatsound", {5});
    p.script(p.el("conductor")).at(3, [&] { ++actions; });  // a second script adds to frame 3
  };
  enterPage();
  kit().wait(30);  // between two ticks
  listen();
  const double t0 = now();
  clip("page.conductor").playFrom(1);
  kit().wait(300);  // up to frame 8, before the clip loops
  EXPECT_EQ(effects(), (std::vector<std::string>{"mix", "eat", "mix"}));
  EXPECT_DOUBLE_EQ(heardAt("mix", 1), harness::frameTime(t0, 1, 3));
  EXPECT_DOUBLE_EQ(heardAt("eat"), harness::frameTime(t0, 1, 5));
  EXPECT_DOUBLE_EQ(heardAt("mix", 2), harness::frameTime(t0, 1, 7));
  EXPECT_EQ(actions, 1);
}

struct MissCase {
  Miss miss;
  int carriedAfter;   // the code on the pointer after the failed drop
  int guideAfter;     // the guide's frame
  int boxAfter;       // the look the box shows
};
void PrintTo(const MissCase& c, std::ostream* os) { *os << static_cast<int>(c.miss); }

class HandOffMiss : public PageTools, public ::testing::WithParamInterface<MissCase> {};

TEST_P(HandOffMiss, AFailedDropDoesWhatItsRowSays) {
  const MissCase& c = GetParam();
  int picked = 0, dropped = 0, missed = 0, goodDrops = 0;
  std::unique_ptr<module::Guide> guide;
  page->onEnter = [&](ToolPage& p) {
    module::Guide::Options options;
    options.onGoodDrop = [&] { ++goodDrops; };
    guide = std::make_unique<module::Guide>(p, "arrow", options);
    module::HandOff row;
    row.offerFrame = 2;
    row.tapArea = "hitA";
    row.code = 58;
    row.pickLooks = {{"box", 2}};
    row.onPick = [&] { ++picked; };
    row.carriedFrame = 3;
    row.target = "arrow.hitB";
    row.dropLooks = {{"box", 3}};
    row.onDrop = [&] { ++dropped; };
    row.miss = c.miss;
    row.missLooks = {{"box", 1}};
    row.onMiss = [&] { ++missed; };
    guide->handOffs({row});
    guide->offer("hitA");
  };
  enterPage();
  platform::Clip& arrow = content().needClip("arrow");
  platform::Clip& box = content().needClip("box");
  ASSERT_EQ(arrow.currentFrame(), 2);
  ASSERT_TRUE(arrow.need("hitA").handCursor);

  listen();
  ASSERT_TRUE(guide->pick(&arrow.need("hitA")));
  EXPECT_EQ(m->carried(), 58);
  EXPECT_FALSE(platform::stage().systemPointerVisible());
  EXPECT_EQ(arrow.currentFrame(), 3);
  EXPECT_EQ(box.currentFrame(), 2);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(heard("btns"), 1);

  kit().moveAt(20, 700);  // away from the zone
  EXPECT_TRUE(guide->drop());
  EXPECT_EQ(m->carried(), c.carriedAfter);
  EXPECT_EQ(arrow.currentFrame(), c.guideAfter);
  EXPECT_EQ(box.currentFrame(), c.boxAfter);
  EXPECT_EQ(platform::stage().systemPointerVisible(), c.carriedAfter == 1);
  EXPECT_EQ(missed, c.miss == Miss::StaysCarried ? 0 : 1);
  EXPECT_EQ(heard("btn"), 0);
  EXPECT_EQ(dropped + goodDrops, 0);
  if (c.miss == Miss::RestoresOffer) {
    // Offered again on a fresh tap area of frame 2, so the same pick works once more.
    EXPECT_TRUE(arrow.need("hitA").handCursor);
    ASSERT_TRUE(guide->pick(&arrow.need("hitA")));
  }
  if (m->carried() != 58) return;

  // Over the zone of the guide's frame while carried, the drop is good.
  double x, y;
  harness::ModuleHarness::centre(arrow.need("hitB"), x, y);
  kit().moveAt(x, y);
  EXPECT_TRUE(guide->drop());
  EXPECT_EQ(m->carried(), 1);
  EXPECT_EQ(arrow.currentFrame(), 1);
  EXPECT_EQ(box.currentFrame(), 3);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(goodDrops, 1);
  EXPECT_EQ(heard("btn"), 1);
  EXPECT_FALSE(guide->drop());  // nothing carried: no row
}

INSTANTIATE_TEST_SUITE_P(Rows, HandOffMiss,
                         ::testing::Values(MissCase{Miss::RestoresOffer, 1, 2, 1}, MissCase{Miss::Drops, 1, 3, 1},
                                           MissCase{Miss::StaysCarried, 58, 3, 2}));

TEST_F(PageTools, APickNeedsTheHandCursorOfItsTapArea) {
  std::unique_ptr<module::Guide> guide;
  page->onEnter = [&](ToolPage& p) {
    guide = std::make_unique<module::Guide>(p, "arrow");
    module::PickRow hitA;
    hitA.tapArea = "hitA";
    hitA.offerFrame = 2;
    hitA.code = 60;
    guide->picks({hitA});
    guide->show(2);
  };
  enterPage();
  platform::DisplayObject& area = content().need("arrow.hitA");
  EXPECT_FALSE(guide->pick(&area));  // shown but not offered
  EXPECT_EQ(m->carried(), 1);
  guide->offer("hitA");
  EXPECT_TRUE(guide->pick(&content().need("arrow.hitA")));
  EXPECT_EQ(m->carried(), 60);
}

// Item rows: the first row, in order, whose element is the target in the look it asks for while
// its condition holds; a drop row applies while its condition holds; a row without a zone leaves
// the drop to its effects.
TEST_F(PageTools, ItemRowsPickByLookAndConditionAndDropRowsByCondition) {
  std::unique_ptr<module::Guide> guide;
  int phase = 1, decided = 0;
  page->onEnter = [&](ToolPage& p) {
    guide = std::make_unique<module::Guide>(p, "arrow", module::Guide::Options{.pickCue = "clicksound"});
    guide->picks({
        {.code = 61, .looks = {{"box", 2}}, .item = "item1", .look = 2},
        {.code = 62, .looks = {{"box", 3}}, .item = "item1", .when = [&] { return phase == 2; }},
        {.code = 63, .item = "item1"},
    });
    guide->drops({
        {.code = 63, .effects = [&] { ++decided; }, .when = [&] { return phase == 3; }},
    });
    m->offer(p.el("item1"));
  };
  enterPage();
  platform::Clip& item = content().needClip("item1");
  platform::Clip& box = content().needClip("box");
  struct Case { int look; int phase; int code; int box; };
  for (Case c : {Case{2, 2, 61, 2}, Case{1, 2, 62, 3}, Case{1, 1, 63, 1}}) {
    item.stopAt(c.look);
    box.stopAt(1);
    phase = c.phase;
    m->dropCarry();
    EXPECT_TRUE(guide->pick(&item)) << c.code;
    EXPECT_EQ(m->carried(), c.code);
    EXPECT_EQ(box.currentFrame(), c.box) << c.code;
  }
  phase = 1;
  EXPECT_FALSE(guide->drop());  // its row's condition does not hold
  phase = 3;
  EXPECT_TRUE(guide->drop());
  EXPECT_EQ(decided, 1);
  EXPECT_EQ(m->carried(), 63);  // the row's effects decide, and kept it
  m->dropCarry();
  item.handCursor = false;
  EXPECT_FALSE(guide->pick(&item));
}

// A swipe: the press with the tool arms it, the marks are passed in order, the last one finishes
// it (the cues, the proxy's rest, the path back to frame 1, the path frame's row, the hook);
// letting go starts it over with the tool kept.
TEST_F(PageTools, ASwipePassesItsMarksInOrderWithinOnePress) {
  std::unique_ptr<module::Guide> guide;
  std::vector<std::string> done;
  page->onEnter = [&](ToolPage& p) {
    guide = std::make_unique<module::Guide>(p, "arrow");
    guide->swipe({.tools = {70, 71},
                  .path = "path",
                  .marks = {"m1", "m2"},
                  .cues = {"cutsound"},
                  .onSwipe = [&] { done.push_back("hook"); },
                  .rows = {{2, [&] { done.push_back("row 2"); }}, {3, [&] { done.push_back("row 3"); }}}});
  };
  enterPage();
  platform::Clip& path = content().needClip("path");
  auto over = [&](const char* mark) {
    double x, y;
    harness::ModuleHarness::centre(path.need(mark), x, y);
    kit().moveAt(x, y);
    return guide->move();
  };
  path.stopAt(3);
  m->carry(70, true);
  EXPECT_TRUE(over("m1"));  // not armed: no press yet
  EXPECT_EQ(guide->swipeProgress(), 0);
  guide->press(nullptr);
  over("m2");  // out of order
  EXPECT_EQ(guide->swipeProgress(), 0);
  over("m1");
  EXPECT_EQ(guide->swipeProgress(), 1);
  EXPECT_TRUE(guide->release());  // let go: the swipe starts over, the tool stays
  EXPECT_EQ(m->carried(), 70);
  over("m2");
  EXPECT_EQ(guide->swipeProgress(), 0);
  listen();
  guide->press(nullptr);
  over("m1");
  over("m2");
  EXPECT_EQ(done, (std::vector<std::string>{"row 3", "hook"}));
  EXPECT_EQ(heard("scissor"), 1);
  EXPECT_EQ(m->carried(), 1);
  EXPECT_EQ(path.currentFrame(), 1);
  m->carry(60);
  EXPECT_FALSE(over("m1"));  // not a swipe tool
}

// Moves: a sequence starts each part when the one before has lasted its time, a group side by
// side lasts its longest part, a started move lasts nothing, a path is looked up when its part
// starts, and the parts after the page is left do not run.
TEST_F(PageTools, MovesRunInSequenceAndSideBySideForTheirTimes) {
  using namespace module::moves;
  std::vector<std::pair<std::string, double>> log;
  auto note = [&](std::string what) { return call([&log, what] { log.emplace_back(what, platform::clock().now()); }); };
  enterPage();
  const double t0 = platform::clock().now();
  page->play(seq({note("a"), delay(300), together({at("item1", tween("x", 200, 0.5)), note("b")}), note("c"),
                  start(at("item2", zoomOut(1))), note("d")}));
  kit().wait(1200);
  ASSERT_EQ(log.size(), 4u);
  const std::pair<const char*, double> want[] = {{"a", 0}, {"b", 300}, {"c", 800}, {"d", 800}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(log[k].first, want[k].first);
    EXPECT_NEAR(log[k].second - t0, want[k].second, 1000.0 / platform::clock().frameRate()) << want[k].first;
  }
  EXPECT_DOUBLE_EQ(content().need("item1").x, 200);
  EXPECT_DOUBLE_EQ(seq({delay(300), together({zoomIn(0.5), delay(100)}), start(zoomIn(2))}).length(), 800);

  log.clear();
  page->play(seq({note("e"), delay(200), note("f")}));
  page->leaveTo("menupage1");
  kit().wait(400);
  ASSERT_EQ(log.size(), 1u);  // the page was left before the second part
  EXPECT_EQ(log[0].first, "e");
}

// A player held by something that is no page (the module frame, a list): a path its finder does
// not know is skipped and the sequence goes on at its time; what is still to come never runs
// after a stop(), after the player's end, or while the player's own condition fails.
TEST_F(PageTools, AMovePlayerOutsideAPageIsBoundToItsOwnersVisitOrLifetime) {
  using namespace module::moves;
  enterPage();
  platform::DisplayObject& item = content().need("item1");
  enum class Then { Nothing, Stop, End, NotRunning };
  const std::pair<Then, bool> cases[] = {
      {Then::Nothing, true}, {Then::Stop, false}, {Then::End, false}, {Then::NotRunning, false}};
  for (auto [then, runs] : cases) {
    std::vector<double> ran;
    bool running = true;
    auto player = std::make_unique<module::MovePlayer>(
        [&](const std::string& path) { return path == "item1" ? &item : nullptr; }, [&] { return running; });
    const double t0 = platform::clock().now();
    item.x = 100;
    player->play(seq({at("gone", tween("x", 0, 0.2)), delay(300), at("item1", tween("x", 250, 0)),
                      call([&] { ran.push_back(platform::clock().now() - t0); })}));
    if (then == Then::Stop) player->stop();
    if (then == Then::End) player.reset();
    if (then == Then::NotRunning) running = false;
    kit().wait(700);
    ASSERT_EQ(ran.size(), runs ? 1u : 0u) << static_cast<int>(then);
    EXPECT_DOUBLE_EQ(item.x, runs ? 250 : 100) << static_cast<int>(then);
    if (runs) EXPECT_NEAR(ran[0], 200 + 300, harness::kFrameMs);
  }
  // A player stopped plays what comes after the stop.
  module::MovePlayer player([](const std::string&) { return nullptr; });
  int calls = 0;
  player.play(seq({delay(100), call([&] { ++calls; })}));
  player.stop();
  player.play(seq({delay(100), call([&] { ++calls; })}));
  kit().wait(300);
  EXPECT_EQ(calls, 1);
}

TEST(CodeRange, RefusesWhatLiesOutsideIt) {
  constexpr CodeRange goods{50, 8};
  static_assert(goods.code(1) == 50 && goods.code(8) == 57 && goods.index(57) == 8 && goods.last() == 57);
  EXPECT_TRUE(goods.contains(50));
  EXPECT_TRUE(goods.contains(57));
  EXPECT_FALSE(goods.contains(49));
  EXPECT_FALSE(goods.contains(58));
  EXPECT_THROW(goods.code(0), std::out_of_range);
  EXPECT_THROW(goods.code(9), std::out_of_range);
  EXPECT_THROW(goods.index(49), std::out_of_range);
  EXPECT_THROW(goods.index(58), std::out_of_range);
  constexpr CodeRange none{};
  EXPECT_FALSE(none.contains(0));
  EXPECT_THROW(none.code(1), std::out_of_range);
}

}  // namespace
