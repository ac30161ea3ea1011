// Recipe 1's decorating page played through the test kit: the real recipe1 module loaded by the
// module loader under a host that records the shell calls, the page reached by its label, every
// action on the page a pointer action.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "deco_fixture.h"
#include "platform/idle_hint.h"

using platform::Clip;
using platform::DisplayObject;

namespace {

// A point on the cake's sponge, well inside the drop area, and one far from it (on the side panel).
constexpr double kCakeX = 388, kCakeY = 330;
// Drops aimed here must miss, so a miss in the tests below never depends on how wide the carried
// picture is.
constexpr double kAwayX = 75, kAwayY = 330;

}  // namespace

// Checks the entry in two stages: first what the host recorded and how the layers stand before a
// frame has run, then the intro stepped frame by frame. The first part must stay ahead of the
// stepping, because enterPage shows the page without advancing time.
TEST_F(DecoPageTest, EntrySpeaksThenShowsTheControlsInTheIntroOrder) {
  enterPage();
  // enterPage takes entryMark before it changes page, so this slice holds the entry's own calls
  // and none from loading the module. The comparison is exact, so an extra call or a changed order
  // fails.
  const std::vector<std::string> entry(host().calls.begin() + static_cast<long>(entryMark), host().calls.end());
  EXPECT_EQ(m->voiceNr, 1);
  EXPECT_EQ(entry, (std::vector<std::string>{"setbtns 1 978 479 978 558", "voice timetodecorate", "playsound effect2"}))
      << "the sub-panel's first frame runs after the page's entry";
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(layer(n).currentLabel(), "end") << n;

  // Each control appears on its intro frame and not before.
  struct Step { int frame; const char* element; };
  Clip& intro = kit().clip("page.introMc");
  for (Step s : {Step{4, "sidePanel"}, Step{7, "menu1"}, Step{11, "menu2"}, Step{15, "menu3"}, Step{19, "menu4"},
                 Step{22, "menu5"}, Step{25, "pannelClip"}}) {
    // Steps to the frame just before the control is due, so that both sides of the change are
    // seen: menu1 is checked hidden on frame 6 and visible on frame 7. The guard turns an intro
    // that stalls into a failure after 100 frames instead of an endless loop.
    for (int guard = 0; intro.currentFrame() < s.frame - 1; ++guard) {
      ASSERT_LT(guard, 100) << "the intro never reaches frame " << s.frame - 1;
      kit().frames(1);
    }
    EXPECT_FALSE(kit().need(s.element).visible) << s.element << " before frame " << s.frame;
    kit().frames(1);
    EXPECT_EQ(intro.currentFrame(), s.frame);
    EXPECT_TRUE(kit().need(s.element).visible) << s.element << " on frame " << s.frame;
  }
  // Ten more frames would carry a running intro well past 25, so finding it still there shows that
  // it has stopped.
  kit().frames(10);
  EXPECT_EQ(intro.currentFrame(), 25) << "the intro stops on its last step";
  kit().wait(1200);
  EXPECT_TRUE(kit().hittable("menu5"));
  EXPECT_EQ(panel().currentFrame(), 1);
  EXPECT_TRUE(kit().hittable("pannelClip.clip.dragClip1"));
}

// Several layers, stickers made, moved and edited, then the finish button: the final page shows
// the same cake, moved to its place there.
TEST_F(DecoPageTest, PlayDressesTheCakeEditsStickersAndFinishes) {
  enterPage();
  settleIntro();

  openMenu(2);
  dropChoice(3, kCakeX, kCakeY);
  EXPECT_EQ(layer(2).currentFrame(), 3);
  EXPECT_TRUE(layer(2).needClip("star1").playing()) << "the sparkle plays on the dressed layer";
  // Read straight after the release, with no frame in between, so the scale is still near the
  // start of the zoom. A wait placed before this line would let the layer grow to 1.0 and break
  // the check.
  EXPECT_LT(layer(2).scaleX, 0.5) << "layer 2 zooms in";
  EXPECT_EQ(effectsSince(0).back(), "dreeupsud1");
  kit().wait(1100);
  EXPECT_DOUBLE_EQ(layer(2).scaleX, 1.0);

  openMenu(1);
  dropChoice(6, kCakeX, kCakeY);
  EXPECT_EQ(layer(1).currentFrame(), 6);
  // No wait here either: a zoom on this layer would still be under way and show as a scale other
  // than 1.
  EXPECT_DOUBLE_EQ(layer(1).scaleX, 1.0) << "layer 1 changes without a zoom";

  openMenu(5);
  dropChoice(2, kCakeX, kCakeY);
  EXPECT_EQ(layer(5).currentFrame(), 2);

  // Two stickers from the sticker menu; a sticker released off the cake keeps following.
  openMenu(4);
  EXPECT_FALSE(kit().need("pannelClip.clearBut").visible);
  pressOn("pannelClip.clip.drag2_mc");
  moveAndRelease(kAwayX, kAwayY);
  Clip& cont = kit().clip("bgMc.cont");
  ASSERT_EQ(cont.children().size(), 1u);
  // This refers to the object inside cont, so it may be used only until del1_mc removes the
  // sticker further down; after that the test looks at cont's children again.
  DisplayObject& first = *cont.children()[0];
  EXPECT_EQ(first.name, "snowflake1");
  EXPECT_EQ(platform::stage().follower(), &first) << "released off the cake, it still follows";
  // There is no new press: the sticker is still attached to the pointer after the miss, so moving
  // over the cake and releasing is enough to drop it.
  moveAndRelease(300, 420);
  EXPECT_NE(platform::stage().follower(), &first);
  EXPECT_EQ(platform::stage().follower(), &root->need("dragMc")) << "the proxy follows the pointer again";
  EXPECT_DOUBLE_EQ(first.x, 300);
  EXPECT_DOUBLE_EQ(first.y, 420);

  // Choices 4 to 6 lie in the list's second half, so drag5_mc has to be scrolled into view before
  // it can be pressed.
  showChoice(5);
  pressOn("pannelClip.clip.drag5_mc");
  moveAndRelease(470, 250);
  ASSERT_EQ(cont.children().size(), 2u);
  DisplayObject& second = *cont.children()[1];
  EXPECT_EQ(second.name, "snowflake2");
  EXPECT_EQ(second.asClip()->className(), "drag5");
  EXPECT_EQ(m->i, 2);
  EXPECT_EQ(m->myArray.size(), 2u);
  EXPECT_EQ(m->d1val, 0) << "new stickers are not selected";

  // Pick the first one up again, move it, and edit it with the tools.
  platform::stage().pointerDown(300, 420);
  moveAndRelease(330, 440);
  EXPECT_DOUBLE_EQ(first.x, 330);
  EXPECT_EQ(m->d1val, 1);
  kit().tap("inc1_mc");
  // Growing adds 0.09 and shrinking takes 0.09 away, so one tap of each returns to exactly 1.0.
  // Scaling by factors of 1.09 and 0.91 would end at 0.9919 and fail the check after dec1_mc.
  EXPECT_NEAR(first.scaleX, 1.09, 1e-9);
  EXPECT_NEAR(first.scaleY, 1.09, 1e-9);
  kit().tap("leftrot1_mc");
  EXPECT_NEAR(first.rotation, -5, 1e-9);
  kit().tap("dec1_mc");
  EXPECT_NEAR(first.scaleX, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(second.scaleX, 1.0) << "the tools act on the picked-up sticker only";
  kit().tap("del1_mc");
  ASSERT_EQ(cont.children().size(), 1u);
  EXPECT_EQ(cont.children()[0]->name, "snowflake2");
  EXPECT_EQ(m->d1val, 0);
  EXPECT_EQ(m->myArray.size(), 2u) << "a deleted sticker keeps its place in the list";

  kit().tap("finishBut");
  EXPECT_EQ(root->currentLabel(), "finalPage");
  EXPECT_EQ(host().store.getOr("jucat1", 0), 1);
  ASSERT_NE(root->child("bgMc"), nullptr) << "the cake stays for the final page";
  // Stickers live in cont and the dress layers in cakeMc, so both need their own place on the
  // final page; checking one would not notice the other left behind.
  EXPECT_DOUBLE_EQ(kit().need("bgMc.cakeMc").x, 438);
  EXPECT_DOUBLE_EQ(kit().need("bgMc.cont").x, 50);
  EXPECT_EQ(layer(1).currentFrame(), 6);
  EXPECT_EQ(layer(2).currentFrame(), 3);
  EXPECT_EQ(layer(5).currentFrame(), 2);
  EXPECT_EQ(kit().clip("bgMc.cont").children().size(), 1u);
  EXPECT_TRUE(kit().hittable("menubtn"));
}

// Each case lists drops in order and the frames all five layers must end on, so a drop that
// reaches a wrong layer fails as well. The fourth entry is 7 in every case because menu 4 makes
// stickers and dresses no layer. For example, choice 4 dropped on menu 5 and then choice 6 missed
// leaves the fifth entry at 4.
TEST_F(DecoPageTest, LayerDropsTable) {
  struct Drop { int menu, choice; bool onCake; };
  struct Case {
    const char* name;
    std::vector<Drop> drops;
    std::array<int, 5> frames;  // of dressMc1..5 afterwards; 7 is "end"
  };
  const std::vector<Case> cases = {
      {"a miss leaves the cake", {{2, 3, false}}, {7, 7, 7, 7, 7}},
      {"a drop sets its layer", {{3, 2, true}}, {7, 7, 2, 7, 7}},
      {"the second drop on a layer replaces the first", {{3, 1, true}, {3, 5, true}}, {7, 7, 5, 7, 7}},
      {"a miss after a drop keeps the drop", {{5, 4, true}, {5, 6, false}}, {7, 7, 7, 7, 4}},
      {"each menu has its own layer", {{1, 2, true}, {2, 6, true}, {3, 3, true}, {5, 5, true}}, {2, 6, 3, 7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // restart points m and root at a new module, so clips must be looked up again in each case; a
    // reference kept from the case before would belong to the old one.
    restart();
    enterPage();
    settleIntro();
    for (const Drop& d : c.drops) {
      openMenu(d.menu);
      showChoice(d.choice);
      pressOn("pannelClip.clip.dragClip" + std::to_string(d.choice));
      EXPECT_FALSE(platform::stage().systemPointerVisible()) << "hidden while carried";
      // Marked after the press, whose click would otherwise be counted and make a silent miss look
      // noisy.
      std::size_t released = host().calls.size();
      moveAndRelease(d.onCake ? kCakeX : kAwayX, d.onCake ? kCakeY : kAwayY);
      EXPECT_TRUE(platform::stage().systemPointerVisible());
      // The proxy that carries the choice goes back to its first frame after a miss as well as
      // after a hit.
      EXPECT_EQ(root->needClip("dragMc").currentFrame(), 1);
      std::vector<std::string> atRelease = effectsSince(released);
      if (d.onCake)
        EXPECT_EQ(atRelease.back(), "dreeupsud1");
      else
        EXPECT_TRUE(atRelease.empty()) << "a miss is silent";
    }
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(layer(n).currentFrame(), c.frames[n - 1]) << "dressMc" << n;
  }
}

// Only a sticker that follows the pointer is dropped by a release over the cake: the release of
// the tap that entered the page, a tap on the scenery and a choice let go just beside the drop
// area (its carried picture still over it) make no sound.
TEST_F(DecoPageTest, StrayReleasesAreSilent) {
  enterPage();
  std::size_t mark = host().calls.size();
  kit().upAt(kCakeX, kCakeY);
  EXPECT_TRUE(effectsSince(mark).empty()) << "the entry tap's release";
  settleIntro();
  // The drop area is measured instead of written as numbers, so the point beside it stays right if
  // the area moves. The bounds can be absent, hence the assertion before they are read.
  auto area = kit().need("bgMc.hitMc1").stageBounds();
  ASSERT_TRUE(area);
  const double besideX = area->x + area->w + 30, besideY = area->cy();  // the proxy's hit mark is 30 wide
  mark = host().calls.size();
  kit().downAt(besideX, besideY);
  kit().upAt(besideX, besideY);
  EXPECT_TRUE(effectsSince(mark).empty()) << "a tap on the scenery";

  openMenu(2);
  pressOn("pannelClip.clip.dragClip1");
  // The mark follows the press for the sake of its click, which is expected; what must be silent
  // is the release.
  mark = host().calls.size();
  moveAndRelease(besideX, besideY);
  EXPECT_TRUE(effectsSince(mark).empty()) << "a choice released beside the cake";
  EXPECT_EQ(layer(2).currentLabel(), "end");
  EXPECT_EQ(root->needClip("dragMc").currentFrame(), 1);
}

// Dresses the four layers and adds a sticker before clearing, so that a clear reaching too far
// would show on something.
TEST_F(DecoPageTest, ClearOnMenuTwoUndressesOnlyLayerTwo) {
  enterPage();
  settleIntro();
  for (int menu : {1, 2, 3, 5}) {
    openMenu(menu);
    dropChoice(2, kCakeX, kCakeY);
  }
  openMenu(4);
  pressOn("pannelClip.clip.drag1_mc");
  moveAndRelease(300, 420);
  openMenu(2);
  // Taken after the menu has opened, because opening menu 2 makes sounds of its own; the tap on
  // the button must then add one click and nothing else.
  std::size_t mark = host().calls.size();
  kit().tap("pannelClip.clearBut");
  EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"btn"});
  EXPECT_EQ(layer(2).currentLabel(), "end");
  for (int n : {1, 3, 5}) EXPECT_EQ(layer(n).currentFrame(), 2) << n;
  EXPECT_EQ(kit().clip("bgMc.cont").children().size(), 1u) << "stickers stay";
}

// Uses one page for all cases and a new sticker for each, so every case starts from scale 1 and
// rotation 0 while the earlier stickers stay on the cake.
TEST_F(DecoPageTest, StickerToolLimitsTable) {
  enterPage();
  settleIntro();
  struct Case {
    const char* tool;
    int taps;
    double lo, hi;  // the new sticker's scaleX (its rotation for the turn tool) ends inside [lo, hi]
  };
  // Ten taps run into the limits. Growing by 0.09 gives 1.54 after six taps, and the seventh would
  // give 1.63, but the scale is held at 1.6. Shrinking gives 0.55 after five, and the sixth would
  // give 0.46, but it is held at 0.5. Turning has no limit and does not wrap: 80 taps of -5
  // degrees give -400.
  for (Case c : {Case{"inc1_mc", 1, 1.0899, 1.0901}, Case{"inc1_mc", 10, 1.6, 1.6001},
                 Case{"dec1_mc", 1, 0.9099, 0.9101}, Case{"dec1_mc", 10, 0.4999, 0.5},
                 Case{"leftrot1_mc", 3, -15.0001, -14.9999}, Case{"leftrot1_mc", 80, -400.0001, -399.9999}}) {
    SCOPED_TRACE(std::string(c.tool) + " x" + std::to_string(c.taps));
    // Every sticker is dropped at the same default point, so the press that picks one up must
    // reach the newest, which is the last child of cont and the one returned.
    DisplayObject& s = makePickedSticker();
    for (int k = 0; k < c.taps; ++k) kit().tap(c.tool);
    double v = std::string(c.tool) == "leftrot1_mc" ? s.rotation : s.scaleX;
    EXPECT_GE(v, c.lo);
    EXPECT_LE(v, c.hi);
    EXPECT_DOUBLE_EQ(s.scaleX, s.scaleY);
  }
}

// Selection comes from picking a sticker up, not from making it. The test follows it through its
// states: none after a first drop, kept while a second sticker is made, and none again after a
// delete.
TEST_F(DecoPageTest, ToolsActOnlyOnAPickedUpStickerAndDeleteTwiceIsSilent) {
  enterPage();
  settleIntro();
  openMenu(4);
  pressOn("pannelClip.clip.drag3_mc");
  moveAndRelease(300, 420);
  DisplayObject& fresh = *kit().clip("bgMc.cont").children()[0];
  std::size_t mark = host().calls.size();
  kit().tap("inc1_mc");
  EXPECT_DOUBLE_EQ(fresh.scaleX, 1.0) << "a new sticker is not selected";
  EXPECT_TRUE(effectsSince(mark).empty());

  // A press and release on the same spot is enough to select the sticker, with no movement needed.
  platform::stage().pointerDown(300, 420);
  moveAndRelease(300, 420);
  showChoice(4);
  pressOn("pannelClip.clip.drag4_mc");
  moveAndRelease(460, 260);
  kit().tap("inc1_mc");
  EXPECT_GT(fresh.scaleX, 1.0) << "grow acts on the sticker picked up last, not the newest";
  EXPECT_DOUBLE_EQ(kit().clip("bgMc.cont").children()[1]->scaleX, 1.0);

  mark = host().calls.size();
  kit().tap("del1_mc");
  EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"btn"});
  EXPECT_EQ(kit().find("bgMc.cont.snowflake1"), nullptr);
  mark = host().calls.size();
  kit().tap("del1_mc");
  EXPECT_TRUE(effectsSince(mark).empty()) << "nothing is selected any more: not even the click";
  EXPECT_NE(kit().find("bgMc.cont.snowflake2"), nullptr);
}

// Two frames leave the intro short of frame 4, where its first control appears, so this finishes
// before any menu can be used. Finishing must not rely on the intro having ended.
TEST_F(DecoPageTest, FinishRightAwayShowsTheUndressedCake) {
  enterPage();
  kit().frames(2);
  kit().tap("finishBut");
  EXPECT_EQ(root->currentLabel(), "finalPage");
  EXPECT_EQ(host().store.getOr("jucat1", 0), 1);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(layer(n).currentLabel(), "end") << n;
  EXPECT_TRUE(kit().clip("bgMc.cont").children().empty());
  // These handlers sit on the stage's root, not on the page, so they would outlast it and keep
  // reacting to presses on the final page unless leaving removes them.
  EXPECT_FALSE(platform::stage().root().hasHandler(platform::PointerKind::Down, "downfun01"));
  EXPECT_FALSE(platform::stage().root().hasHandler(platform::PointerKind::Up, "upfun01"));
}

// Menu 1's list rests at y -285 on its first half and -660 on its second, and takes about a second
// to travel between them. Each arrow is enabled only when there is a half to scroll to.
TEST_F(DecoPageTest, AnArrowTappedWhileTheListMovesOnlyClicks) {
  enterPage();
  settleIntro();
  openMenu(1);
  Clip& list = kit().clip("pannelClip.clip");
  DisplayObject& down = kit().need("pannelClip.arrowMc1");
  DisplayObject& up = kit().need("pannelClip.arrowMc2");
  EXPECT_FALSE(up.pointerEnabled);
  EXPECT_EQ(up.filters.size(), 1u) << "the arrow that would scroll past the end wears the locked tint";
  kit().tap("pannelClip.arrowMc1");
  EXPECT_FALSE(down.pointerEnabled);
  EXPECT_TRUE(up.pointerEnabled);
  EXPECT_TRUE(up.filters.empty());
  // Long enough for the list to have left -285 and too short for it to reach -660, so the next tap
  // falls in mid-scroll.
  kit().wait(300);
  double moving = list.y;
  EXPECT_LT(moving, -285);
  EXPECT_GT(moving, -660);
  std::size_t mark = host().calls.size();
  kit().tap("pannelClip.arrowMc2");
  EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"btn"});
  kit().wait(900);
  EXPECT_DOUBLE_EQ(list.y, -660) << "the list went on to the second half";
  kit().tap("pannelClip.arrowMc2");
  kit().wait(1100);
  EXPECT_DOUBLE_EQ(list.y, -285);
  EXPECT_FALSE(up.pointerEnabled);
  EXPECT_TRUE(down.pointerEnabled);

  // A menu opens its list on the first half, whatever the list before it showed.
  kit().tap("pannelClip.arrowMc1");
  kit().wait(1100);
  openMenu(3);
  EXPECT_DOUBLE_EQ(kit().clip("pannelClip.clip").y, -270);
  EXPECT_TRUE(kit().need("pannelClip.arrowMc1").pointerEnabled);

  // Also the menu already open, its list scrolled down or still scrolling.
  for (int waitMs : {1100, 300}) {
    SCOPED_TRACE(waitMs);
    kit().tap("pannelClip.arrowMc1");
    kit().wait(waitMs);
    openMenu(3);
    EXPECT_DOUBLE_EQ(kit().clip("pannelClip.clip").y, -270);
    EXPECT_TRUE(kit().need("pannelClip.arrowMc1").pointerEnabled);
    EXPECT_FALSE(kit().need("pannelClip.arrowMc2").pointerEnabled);
  }
}

// The count starts at 1, so entry k of the table belongs to count k + 1. Multiples of 3 are tried
// first, then of 5, then of 7: count 10 says "excellent", 14 says "amaizing", and 15 says "fancy"
// although 5 divides it too. Had the opening miss counted, every praise would come one drop early.
TEST_F(DecoPageTest, PraiseFollowsTheCountOfAcceptedChoices) {
  enterPage();
  settleIntro();
  openMenu(3);
  dropChoice(1, kAwayX, kAwayY);  // a miss does not count
  const std::vector<std::string> expected = {"", "", "fancy", "", "excellent", "fancy", "amaizing", "",
                                             "fancy", "excellent", "", "fancy", "", "amaizing", "fancy"};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    std::size_t mark = host().calls.size();
    // Cycles through choices 1 to 3, which are in view on the list's first half, so no scrolling
    // comes between the drops.
    dropChoice(1 + static_cast<int>(k % 3), kCakeX, kCakeY);
    std::vector<std::string> said = voicesSince(mark);
    EXPECT_EQ(said, expected[k].empty() ? std::vector<std::string>{} : std::vector<std::string>{expected[k]})
        << "accepted choice " << k + 1;
  }
}

// Leaves the page with a dressed layer and a sticker, then returns without restarting the module,
// so anything carried over between visits shows.
TEST_F(DecoPageTest, ASecondVisitStartsWithAFreshCake) {
  enterPage();
  settleIntro();
  openMenu(2);
  dropChoice(1, kCakeX, kCakeY);
  makePickedSticker();
  root->stopAt("selectPage");
  enterPage();
  settleIntro();
  int cakes = 0;
  // Counts by name because looking the cake up with child would find one and hide a second left
  // from the first visit.
  for (const auto& c : root->children()) cakes += c->name == "bgMc";
  EXPECT_EQ(cakes, 1);
  EXPECT_EQ(root->childIndex(root->child("bgMc")), root->childIndex(root->child("page")) + 1)
      << "the cake lies just above the page's content";
  EXPECT_EQ(layer(2).currentLabel(), "end");
  EXPECT_TRUE(kit().clip("bgMc.cont").children().empty());
  openMenu(4);
  pressOn("pannelClip.clip.drag1_mc");
  moveAndRelease(300, 420);
  EXPECT_NE(kit().find("bgMc.cont.snowflake2"), nullptr) << "sticker numbers go on counting";
}

// A child who waits six seconds after the intro is shown the first dress menu; a press stops it.
TEST_F(DecoPageTest, AWaitingChildIsShownTheFirstDressMenu) {
  auto hinted = [] {
    auto p = platform::idleHint().pulse();
    return p ? p->element->name : std::string("none");
  };
  enterPage();
  settleIntro();
  EXPECT_EQ(hinted(), "none");
  // The idle time is waited out in full after the intro has settled, so the hint is due however
  // early in the intro the count began.
  kit().wait(platform::IdleHint::kIdleMs);
  EXPECT_EQ(hinted(), "menu1");
  EXPECT_EQ(kit().need("menu1").scaleX, 1) << "only its drawing swells";
  // Only a press, with no release, and on a different control from the hinted one: that alone must
  // end the hint.
  kit().down("menu3");
  EXPECT_EQ(hinted(), "none");
}
