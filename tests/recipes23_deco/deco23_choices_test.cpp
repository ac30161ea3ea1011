// Choices on the decorating page of recipes 2 and 3: a play through every menu to the final page,
// previews and their undoing, drops judged by the layer's own bounds, clears, the praise of each
// recipe, and recipe 3's stickers, which act only while the sticker menu is open.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "deco23_fixture.h"

using deco23::Deco23Test;
using deco23::kRecipe2;
using deco23::kRecipe3;
using deco23::Recipe;
using platform::Clip;
using platform::DisplayObject;

namespace {
constexpr double kAwayX = 200, kAwayY = 560;  // on the table left of the cupcake, far from every layer
constexpr int kNoChoice = 7;                  // a layer's frame without a choice; k + 7 previews choice k
}  // namespace

// A choice from every menu, each on its layer; then the finish button: decorating is done and the
// final page shows this cake.
TEST_F(Deco23Test, PlayWithEveryMenuEndsOnTheFinalPageWithTheCake) {
  struct Case {
    const Recipe* recipe;
    std::vector<std::pair<int, int>> picks;  // (menu, choice)
    std::array<int, 5> frames;               // item1..item5 afterwards
  };
  for (const Case& c : {Case{&kRecipe2, {{1, 4}, {2, 2}, {3, 6}, {4, 3}, {5, 5}}, {4, 2, 3, 6, 5}},
                        Case{&kRecipe3, {{1, 5}, {2, 3}, {3, 2}, {5, 6}}, {5, 6, 3, 2, kNoChoice}}}) {
    SCOPED_TRACE(c.recipe->module);
    load(*c.recipe);
    enterPage();
    settleIntro();
    int accepted = 0;
    for (auto [menu, k] : c.picks) {
      openMenu(menu);
      showChoice(menu, k);
      // the pointer rests on the choice first, so that the calls below are the pick's and the drop's
      kit().move(choice(menu, k));
      std::size_t mark = host().calls.size();
      const double t = platform::clock().runningTime();  // the clock of the host's record
      kit().down(choice(menu, k));
      auto [x, y] = middle(layer(c.recipe->layers[menu - 1]));
      moveAndRelease(x, y);
      // the pick's click, then (recipe 2) the praise by the count so far, then the dress-up cue,
      // all at the moment of the action
      std::vector<std::pair<double, std::string>> want{{t, "playsound btn"}};
      if (c.recipe->number == 2 && accepted % 3 == 0) want.emplace_back(t, "voice fancy");
      want.emplace_back(t, "playsound dreeupsud1");
      std::vector<std::pair<double, std::string>> got;
      for (std::size_t i = mark; i < host().calls.size(); ++i)
        if (host().calls[i].rfind("playsound ", 0) == 0 || host().calls[i].rfind("voice ", 0) == 0)
          got.emplace_back(host().times[i], host().calls[i]);
      EXPECT_EQ(got, want) << "menu " << menu;
      ++accepted;
      EXPECT_EQ(layer(c.recipe->layers[menu - 1]).currentFrame(), k) << "menu " << menu;
      EXPECT_EQ(m->carried(), 1);
      EXPECT_TRUE(platform::stage().systemPointerVisible());
      kit().wait(1100);
    }
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(layer(n).currentFrame(), c.frames[n - 1]) << "item" << n;
    if (c.recipe->number == 3) {
      // a sticker left on the cake where it reaches over the finish button, then another menu
      openMenu(4);
      kit().down("subiconMc.Mk5.drag2_mc");
      auto [bx, by] = middle(kit().need("showBut"));
      moveAndRelease(bx, by);
      ASSERT_EQ(kit().clip("bgMc.cont").children().size(), 1u);
      ASSERT_TRUE(kit().clip("bgMc.cont").children().front()->stageBounds()->contains(bx, by));
      openMenu(1);
    }
    kit().wait(1500);
    EXPECT_TRUE(kit().hittable("showBut")) << "nothing on the cake covers the finish button";
    EXPECT_EQ(tapCues("showBut").at(0), "btns");
    EXPECT_EQ(m->currentLabel(), "finalPage");
    EXPECT_EQ(m->selectNo3, 1);
    EXPECT_EQ(host().store.getOr("jucat" + std::to_string(c.recipe->number), 0), 1);
    // the child's cake, in front of the star burst, instead of the stock cupcake
    EXPECT_FALSE(kit().need("cupcakeMc").visible);
    ASSERT_NE(m->child("bgMc"), nullptr);
    EXPECT_GT(m->childIndex(m->child("bgMc")), m->childIndex(m->child("starMc")));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(layer(n).currentFrame(), c.frames[n - 1]) << "item" << n;
    auto [x, y] = middle(kit().need("bgMc.mainClip.item1"));
    EXPECT_NEAR(x, 512, 1) << "the cake stands in the middle";
    EXPECT_TRUE(kit().hittable("menubtn"));
    // the page's handlers went with it: a press where a menu was does nothing
    std::size_t mark = host().calls.size();
    platform::stage().pointerDown(62, 130);
    platform::stage().pointerUp(62, 130);
    EXPECT_TRUE(effectsSince(mark).empty());
  }
}

// A pick of a menu with a preview shows it on a layer without a choice; a miss says "wrong",
// undoes the preview and leaves an earlier choice. A carried choice is missing from its list
// until the release, accepted or not.
TEST_F(Deco23Test, PreviewsAndMisses) {
  struct Case {
    const Recipe* recipe;
    int menu;
    bool preview;
  };
  for (Case c : {Case{&kRecipe3, 3, true}, Case{&kRecipe3, 1, false}, Case{&kRecipe3, 5, false},
                 Case{&kRecipe2, 2, true}, Case{&kRecipe2, 4, true}, Case{&kRecipe2, 1, false}}) {
    SCOPED_TRACE(std::string(c.recipe->module) + " menu " + std::to_string(c.menu));
    load(*c.recipe);
    enterPage();
    settleIntro();
    openMenu(c.menu);
    Clip& item = layer(c.recipe->layers[c.menu - 1]);
    const int before = item.currentFrame();
    EXPECT_EQ(before, c.preview ? kNoChoice : 1) << "the layer on entry";

    kit().down(choice(c.menu, 2));
    EXPECT_FALSE(kit().need(choice(c.menu, 2)).visible) << "missing from its list while carried";
    EXPECT_EQ(item.currentFrame(), c.preview ? 2 + kNoChoice : before);
    EXPECT_EQ(m->carried(), c.recipe->number == 3 && c.menu == 5 ? 27 : (c.menu - 1) * 6 + 3);
    std::size_t mark = host().calls.size();
    moveAndRelease(kAwayX, kAwayY);
    EXPECT_EQ(effectsSince(mark).back(), "wrong");
    EXPECT_EQ(item.currentFrame(), before) << "a miss undoes the preview";
    EXPECT_TRUE(kit().need(choice(c.menu, 2)).visible);
    EXPECT_EQ(m->carried(), 1);

    dropChoice(c.menu, 2);
    EXPECT_EQ(item.currentFrame(), 2);
    EXPECT_TRUE(kit().need(choice(c.menu, 2)).visible) << "back in its list after an accepted drop";
    kit().wait(1100);
    kit().down(choice(c.menu, 3));
    EXPECT_EQ(item.currentFrame(), 2) << "a layer with a choice shows no preview";
    moveAndRelease(kAwayX, kAwayY);
    EXPECT_EQ(item.currentFrame(), 2) << "a miss leaves the earlier choice";
  }
}

// A drop is accepted only over the menu's own layer as it looks then: not over the cake's other
// layers, and for a menu with a preview, over the preview's bounds.
TEST_F(Deco23Test, DropsAreJudgedByTheLayersOwnBounds) {
  for (const Recipe* rec : {&kRecipe2, &kRecipe3}) {
    SCOPED_TRACE(rec->module);
    load(*rec);
    enterPage();
    settleIntro();
    // the topper menu (3, layer item4, with a preview) dropped on the liner's foot
    openMenu(3);
    auto liner = kit().need("bgMc.mainClip.item1").stageBounds();
    ASSERT_TRUE(liner);
    std::size_t mark = host().calls.size();
    dropChoiceAt(3, 1, liner->cx(), liner->y + liner->h - 8);
    EXPECT_EQ(effectsSince(mark).back(), "wrong");
    EXPECT_EQ(layer(4).currentFrame(), kNoChoice);
    // the liner menu's choice dropped just inside the liner's bounds
    openMenu(1);
    mark = host().calls.size();
    dropChoiceAt(1, 3, liner->x + liner->w - 4, liner->y + liner->h - 4);
    EXPECT_EQ(effectsSince(mark).back(), "dreeupsud1");
    EXPECT_EQ(layer(1).currentFrame(), 3);
    // and a drop well outside it, beside the cake, is a miss
    kit().wait(1100);
    mark = host().calls.size();
    dropChoiceAt(1, 2, liner->x + liner->w + 40, liner->y + liner->h / 2);
    EXPECT_EQ(effectsSince(mark).back(), "wrong");
    EXPECT_EQ(layer(1).currentFrame(), 3);
  }
}

// Clear puts the open menu's layer on the menu table's clear frame, and only that layer.
TEST_F(Deco23Test, ClearButtonsTable) {
  struct Case {
    const Recipe* recipe;
    int menu;
    int clearFrame;
  };
  for (Case c : {Case{&kRecipe3, 1, 1}, Case{&kRecipe3, 2, 1}, Case{&kRecipe3, 3, kNoChoice}, Case{&kRecipe3, 5, 1},
                 Case{&kRecipe2, 1, 1}, Case{&kRecipe2, 2, kNoChoice}, Case{&kRecipe2, 3, kNoChoice},
                 Case{&kRecipe2, 4, kNoChoice}, Case{&kRecipe2, 5, kNoChoice}}) {
    SCOPED_TRACE(std::string(c.recipe->module) + " menu " + std::to_string(c.menu));
    load(*c.recipe);
    enterPage();
    settleIntro();
    openMenu(1);
    dropChoice(1, 5);
    kit().wait(1100);
    if (c.menu != 1) {
      openMenu(c.menu);
      dropChoice(c.menu, 4);
      kit().wait(1100);
    }
    EXPECT_EQ(tapCues(clear(c.menu)), std::vector<std::string>{"btn"});
    EXPECT_EQ(layer(c.recipe->layers[c.menu - 1]).currentFrame(), c.clearFrame);
    if (c.menu != 1) {
      EXPECT_EQ(layer(1).currentFrame(), 5) << "other layers keep their choices";
    }
  }
}

// Recipe 3: the finish button comes with the first accepted choice (misses do not bring it) and
// the praise bubble with "fancy" with the 7th and 14th, gone 3000 ms later.
TEST_F(Deco23Test, Recipe3FinishButtonAndPraiseBubble) {
  load(kRecipe3);
  enterPage();
  settleIntro();
  openMenu(1);
  dropChoiceAt(1, 2, kAwayX, kAwayY);
  EXPECT_FALSE(kit().need("showBut").visible) << "a miss does not bring the finish button";
  std::size_t mark = host().calls.size();
  for (int n = 1; n <= 14; ++n) {
    SCOPED_TRACE("accepted choice " + std::to_string(n));
    const int k = 1 + (n % 3);
    dropChoice(1, k);
    EXPECT_EQ(layer(1).currentFrame(), k);
    if (n == 1) {
      EXPECT_TRUE(kit().need("showBut").visible);
    }
    const bool praise = n % 7 == 0;
    EXPECT_EQ(voicesSince(mark), praise ? std::vector<std::string>{"fancy"} : std::vector<std::string>{});
    if (praise) {
      Clip& bubble = kit().clip("drm");
      EXPECT_EQ(bubble.currentFrame(), 1);
      EXPECT_TRUE(bubble.visible);
      kit().wait(2990);
      EXPECT_TRUE(bubble.visible) << "still there just before its 3000 ms";
      kit().wait(10 + 600);
      EXPECT_FALSE(bubble.visible) << "zoomed out after 3000 ms";
    }
    mark = host().calls.size();
    kit().wait(1100);
  }
}

// Recipe 2: every accepted choice praises by voiceNr, counted from the module's start at 0,
// before its dress-up cue.
TEST_F(Deco23Test, Recipe2PraiseSequenceOverFifteenChoices) {
  load(kRecipe2);
  enterPage();
  settleIntro();
  openMenu(1);
  const std::vector<std::string> expected{"fancy", "", "", "fancy", "", "excellent", "fancy", "amaizing",
                                          "", "fancy", "excellent", "", "fancy", "", "amaizing"};
  for (std::size_t n = 0; n < expected.size(); ++n) {
    SCOPED_TRACE("accepted choice " + std::to_string(n + 1));
    std::size_t mark = host().calls.size();
    dropChoice(1, 1 + static_cast<int>(n % 3));
    const std::vector<std::string> voices = voicesSince(mark);
    EXPECT_EQ(voices, expected[n].empty() ? std::vector<std::string>{} : std::vector<std::string>{expected[n]});
    const auto& calls = host().calls;
    if (!voices.empty()) {
      std::size_t v = mark, d = mark;
      for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i] == "voice " + voices[0]) v = i;
        if (calls[i] == "playsound dreeupsud1") d = i;
      }
      EXPECT_LT(v, d) << "praise comes before the dress-up cue";
    }
    kit().wait(1100);
  }
  EXPECT_EQ(m->voiceNr, 15);
}

// Recipe 3's stickers: made and edited with the sticker menu open; with another menu open a
// placed sticker cannot be picked up, while a sticker that still follows the pointer is dropped
// on the cake whatever menu is open.
TEST_F(Deco23Test, Recipe3StickersActOnlyWithTheStickerMenuOpen) {
  load(kRecipe3);
  enterPage();
  settleIntro();
  openMenu(4);
  EXPECT_EQ(kit().find("subiconMc.clrM4"), nullptr) << "the sticker frame has no clear button";
  kit().down("subiconMc.Mk5.drag1_mc");
  moveAndRelease(380, 300);
  Clip& cont = kit().clip("bgMc.cont");
  ASSERT_EQ(cont.children().size(), 1u);
  DisplayObject& placed = *cont.children()[0];
  EXPECT_EQ(placed.name, "snowflake1");
  EXPECT_EQ(platform::stage().follower(), &m->need("dragMc"));

  // picked up again and grown: selected
  platform::stage().pointerDown(380, 300);
  moveAndRelease(400, 320);
  EXPECT_EQ(m->d1val, 1);
  kit().tap("subiconMc.inc1_mc");
  EXPECT_NEAR(placed.scaleX, 1.09, 1e-9);

  for (int menu : {2, 5}) {
    SCOPED_TRACE("menu " + std::to_string(menu));
    openMenu(menu);
    m->d1val = 0;
    std::size_t mark = host().calls.size();
    platform::stage().pointerDown(400, 320);
    EXPECT_EQ(m->d1val, 0) << "a placed sticker cannot be picked up";
    EXPECT_NE(platform::stage().follower(), &placed);
    platform::stage().pointerUp(400, 320);
    EXPECT_TRUE(effectsSince(mark).empty());
    m->d1val = 1;
  }

  // a new sticker released beside the cake keeps following; another menu opened, it is still
  // dropped on the cake
  openMenu(4);
  kit().tap("subiconMc.Noo5");
  kit().wait(1100);
  kit().down("subiconMc.Mk5.drag5_mc");
  moveAndRelease(kAwayX, kAwayY);
  ASSERT_EQ(cont.children().size(), 2u);
  DisplayObject& second = *cont.children()[1];
  EXPECT_EQ(second.asClip()->className(), "drag5");
  EXPECT_EQ(platform::stage().follower(), &second);
  kit().tap("mainMc.menu2");
  EXPECT_EQ(panel().currentFrame(), 2);
  platform::stage().pointerDown(300, 200);
  std::size_t mark = host().calls.size();
  moveAndRelease(330, 220);
  EXPECT_EQ(effectsSince(mark).back(), "btn");
  EXPECT_EQ(platform::stage().follower(), &m->need("dragMc"));
  EXPECT_DOUBLE_EQ(second.x, 330);
  EXPECT_EQ(m->i, 2);
  EXPECT_EQ(m->myArray.size(), 2u);
}

// Recipe 3's drag proxy stops the last effect when it rests: the dress-up and "wrong" cues of a
// release come after the proxy's rest, so they are heard.
TEST_F(Deco23Test, Recipe3ReleaseCuesAreNotCutByTheProxysRest) {
  load(kRecipe3);
  enterPage();
  settleIntro();
  openMenu(2);
  for (bool onLayer : {true, false}) {
    if (onLayer)
      dropChoice(2, 3);
    else
      dropChoiceAt(2, 4, kAwayX, kAwayY);
    ASSERT_FALSE(host().effects.empty());
    EXPECT_EQ(host().effects.back()->soundId(), onLayer ? "dreeupsud1" : "wrong");
    EXPECT_FALSE(host().effects.back()->stopped);
    kit().wait(1100);
  }
}
