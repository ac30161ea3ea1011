// The decorating page of recipes 2 and 3: the intro's timing, menus and scrolling, picks with
// previews, drops judged by the layer's own bounds, clears, praise, recipe 3's stickers and
// the finish, each for both recipes where the recipes share the rule.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

// The intro's delayed steps follow one another by this many milliseconds.
constexpr double kIntroDelayMs = 400;

// The lists' scroll positions as the page's menu tables give them: first half, second half.
struct ListY { double first, second; };
const std::array<ListY, 5> kListY2{{{125, -120}, {126, -120}, {119, -114}, {144, -135}, {128, -126}}};
const std::array<ListY, 5> kListY3{{{79, -266}, {-302, -652}, {-297, -617}, {-285, -608}, {-279, -619}}};

std::vector<std::pair<double, std::string>> soundsAndVoices(const std::vector<std::pair<double, std::string>>& calls) {
  std::vector<std::pair<double, std::string>> out;
  for (auto& c : calls)
    if (c.second.rfind("playsound ", 0) == 0 || c.second.rfind("voice ", 0) == 0) out.push_back(c);
  return out;
}

}  // namespace

// The intro of each recipe: its cues at the delays of its chain of steps, counted from the entry.
TEST_F(Deco23Test, IntroStepsComeAtTheirDelays) {
  struct Case {
    const Recipe* recipe;
    const char* setbtns;
    std::vector<std::string> atEntry;                     // voices spoken on entry
    std::vector<std::pair<int, std::string>> steps;       // (step number, cue): step n at n delays
  };
  const std::vector<Case> cases{
      {&kRecipe3, "setbtns 1 945 192 945 294", {}, {{1, "dreeupsud1"}, {2, "introsud"}, {3, "bubble"}}},
      {&kRecipe2, "setbtns 1 978 479 978 558", {"timetodecorate"},
       {{1, "dreeupsud1"}, {2, "bubble"}, {3, "bubble"}, {4, "bubble"}, {5, "bubble"}, {6, "bubble"}, {7, "bubble"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe->module);
    load(*c.recipe);
    enterPage();
    std::vector<std::string> entry(host().calls.begin() + static_cast<long>(entryMark), host().calls.end());
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry.front(), c.setbtns);
    EXPECT_EQ(voicesSince(entryMark), c.atEntry);
    EXPECT_TRUE(effectsSince(entryMark).empty()) << "nothing sounds on entry";
    EXPECT_DOUBLE_EQ(panel().x, c.recipe->number == 2 ? 1150 : 1300) << "the sub-panel waits outside the view";
    EXPECT_FALSE(kit().need("showBut").visible);

    std::vector<std::pair<double, std::string>> expected;
    for (auto& [n, cue] : c.steps) expected.emplace_back(n * kIntroDelayMs, "playsound " + cue);
    auto played = soundsAndVoices(timedCalls(c.steps.size() * kIntroDelayMs + 1500));
    EXPECT_EQ(played, expected);
  }
}

// Recipe 3's menu bar flies in with the second step; recipe 2's menus zoom in one a step, the
// pointer-down handler comes with the last of them and the finish button one step later.
TEST_F(Deco23Test, IntroBringsTheControlsInOrder) {
  load(kRecipe3);
  enterPage();
  EXPECT_DOUBLE_EQ(kit().need("mainMc").x, -500);
  kit().wait(2 * kIntroDelayMs - 1);
  EXPECT_DOUBLE_EQ(kit().need("mainMc").x, -500);
  kit().wait(1 + 1200);
  EXPECT_DOUBLE_EQ(kit().need("mainMc").x, 62);
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(kit().hittable("mainMc.menu" + std::to_string(k))) << k;
  EXPECT_FALSE(kit().need("showBut").visible) << "recipe 3's finish button waits for the first choice";

  load(kRecipe2);
  enterPage();
  for (int k = 1; k <= 5; ++k) {
    // menu k comes in with step k + 1
    kit().wait((k + 1) * kIntroDelayMs - (now() - entryTime) - 1);
    EXPECT_FALSE(kit().need("mainMc.menu" + std::to_string(k)).visible) << k;
    if (k == 5) {
      // before its last menu the page takes no press at all
      EXPECT_TRUE(tapCues("mainMc.menu1").empty());
      EXPECT_DOUBLE_EQ(panel().x, 1150);
    }
    kit().wait(1);
    EXPECT_TRUE(kit().need("mainMc.menu" + std::to_string(k)).visible) << k;
  }
  EXPECT_FALSE(kit().need("showBut").visible);
  kit().wait(kIntroDelayMs);
  EXPECT_TRUE(kit().need("showBut").visible) << "recipe 2's finish button comes with the intro's last step";
  kit().wait(1300);
  EXPECT_EQ(tapCues("mainMc.menu1"), std::vector<std::string>{"panel2"});
}

// Each menu opens its sub-panel frame at the recipe's x with the list's first half in view and
// the back button unusable; recipe 2's close button flies the sub-panel out until the next menu.
TEST_F(Deco23Test, MenusOpenTheirSubPanelFrames) {
  for (const Recipe* rec : {&kRecipe2, &kRecipe3}) {
    SCOPED_TRACE(rec->module);
    load(*rec);
    enterPage();
    settleIntro();
    const auto& ys = rec->number == 2 ? kListY2 : kListY3;
    for (int k : {3, 1, 5, 2, 4}) {
      EXPECT_EQ(tapCues("mainMc.menu" + std::to_string(k)), std::vector<std::string>{rec->number == 2 ? "panel2" : "effect2"});
      kit().wait(1100);
      EXPECT_EQ(panel().currentFrame(), k);
      EXPECT_DOUBLE_EQ(panel().x, rec->number == 2 ? 733 : 728);
      EXPECT_DOUBLE_EQ(kit().need(list(k)).y, ys[k - 1].first);
      EXPECT_EQ(kit().clip(back(k)).currentFrame(), 2);
      EXPECT_FALSE(kit().need(back(k)).handCursor);
      EXPECT_TRUE(kit().need(forward(k)).handCursor);
      const std::string first = rec->letters[k - 1] ? choice(k, 1) : list(k) + ".drag1_mc";
      double x, y;
      kit().centreOf(first, x, y);
      // recipe 2's lists offer their choices (hand cursor, hover grow); recipe 3 finds them by name
      if (rec->letters[k - 1]) {
        EXPECT_EQ(kit().need(first).handCursor, rec->number == 2);
      }
    }
    // the open menu tapped again after a scroll: its list's first half again
    kit().tap(forward(4));
    kit().wait(300);
    kit().tap("mainMc.menu4");
    kit().wait(1100);
    EXPECT_DOUBLE_EQ(kit().need(list(4)).y, ys[3].first);
    EXPECT_EQ(kit().clip(back(4)).currentFrame(), 2);
    EXPECT_TRUE(kit().need(forward(4)).handCursor);
    if (rec->number != 2) continue;
    // recipe 2's close button, on whatever frame
    EXPECT_EQ(tapCues("subiconMc.clsbtn"), std::vector<std::string>{"panel2"});
    kit().wait(1100);
    EXPECT_FALSE(panel().visible);
    kit().tap("mainMc.menu2");
    EXPECT_TRUE(panel().visible);
    kit().wait(1100);
    EXPECT_DOUBLE_EQ(panel().x, 733) << "back at its place";
    EXPECT_TRUE(kit().hittable(choice(2, 1)));
  }
}

// The scroll buttons move each list between its two positions, and only from a resting one.
TEST_F(Deco23Test, ScrollButtonsMoveTheListsBetweenTheirPositions) {
  for (const Recipe* rec : {&kRecipe2, &kRecipe3}) {
    SCOPED_TRACE(rec->module);
    load(*rec);
    enterPage();
    settleIntro();
    const auto& ys = rec->number == 2 ? kListY2 : kListY3;
    const std::string cue = rec->number == 2 ? "eat" : "panel2";
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE("menu " + std::to_string(k));
      openMenu(k);
      DisplayObject& lst = kit().need(list(k));
      EXPECT_TRUE(tapCues(back(k)).empty()) << "back before forward does nothing";
      EXPECT_DOUBLE_EQ(lst.y, ys[k - 1].first);

      EXPECT_EQ(tapCues(forward(k)), std::vector<std::string>{cue});
      kit().wait(400);
      const double moving = lst.y;
      // 1 s with strong (quintic) ease-out: 400 ms in, it has gone this share of the way, give
      // or take one frame of the 24 a second that move it
      auto at = [&](double ms) { return ys[k - 1].first + (ys[k - 1].second - ys[k - 1].first) * (1 - std::pow(1 - ms / 1000, 5)); };
      const double frame = 1000.0 / 24;
      EXPECT_LE(moving, at(400 - frame));
      EXPECT_GE(moving, at(400 + frame));
      EXPECT_TRUE(tapCues(back(k)).empty()) << "a scroll button does nothing while the list moves";
      EXPECT_TRUE(tapCues(forward(k)).empty()) << "a scroll button does nothing while the list moves";
      kit().wait(700);
      EXPECT_DOUBLE_EQ(lst.y, ys[k - 1].second);
      EXPECT_EQ(kit().clip(forward(k)).currentFrame(), 2);
      EXPECT_EQ(kit().clip(back(k)).currentFrame(), 1);
      EXPECT_TRUE(kit().hittable(rec->letters[k - 1] ? choice(k, 4) : list(k) + ".drag4_mc"));

      EXPECT_EQ(tapCues(back(k)), std::vector<std::string>{cue});
      kit().wait(1100);
      EXPECT_DOUBLE_EQ(lst.y, ys[k - 1].first);
      EXPECT_TRUE(kit().need(forward(k)).handCursor);
      EXPECT_FALSE(kit().need(back(k)).handCursor);
    }
  }
}
