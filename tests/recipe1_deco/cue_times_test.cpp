// One play of recipe 1's decorating page with every cue and voice checked against its game
// time, the intro's steps against the times of their frames (24 frames a second), the list's
// positions, the sub-panel's fly-in direction and the dress layers' elastic zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deco_fixture.h"
#include "tests/harness/cue_times.h"

using harness::expectCues;
using harness::frameTime;
using harness::TimedCue;

namespace {

constexpr double kCakeX = 388, kCakeY = 330;

}  // namespace

TEST_F(DecoPageTest, TimedPlay) {
  struct IntroStep {
    int frame;
    const char* element;
  };
  const IntroStep intro[] = {{4, "sidePanel"}, {7, "menu1"},  {11, "menu2"},     {15, "menu3"},
                             {19, "menu4"},    {22, "menu5"}, {25, "pannelClip"}};
  // The list's y with its first and its second half shown, by sub-panel frame.
  const double listY[6][2] = {{0, 0}, {-285, -660}, {-298, -678}, {-270, -616}, {-293, -623}, {-277, -637}};
  // Praise by the count of accepted choices before a drop (1 on entry).
  auto praise = [](int n) -> const char* {
    return n % 3 == 0 ? "fancy" : n % 5 == 0 ? "excellent" : n % 7 == 0 ? "amaizing" : nullptr;
  };

  kit().frames(1);
  harness::CueLog heard(host());
  std::vector<TimedCue> want;
  const double t0 = now();
  enterPage();
  want.push_back({"voice timetodecorate", t0});
  want.push_back({"playsound effect2", t0});
  for (const IntroStep& s : intro) {
    const double at = frameTime(t0, 1, s.frame);
    kit().wait(at - 1 - now());
    EXPECT_FALSE(kit().need(s.element).visible) << s.element << " before frame " << s.frame;
    kit().wait(1);
    EXPECT_TRUE(kit().need(s.element).visible) << s.element << " on frame " << s.frame;
  }
  // The sub-panel flies in from the middle of the right-hand side.
  const double panelShown = now();
  kit().wait(300);
  const double flyX = kit().need("pannelClip").x, flyY = kit().need("pannelClip").y;
  kit().wait(panelShown + 1100 - now());
  EXPECT_GT(flyX, kit().need("pannelClip").x + 20) << "comes from the right";
  EXPECT_DOUBLE_EQ(flyY, kit().need("pannelClip").y) << "along the middle";

  int count = 1;
  auto drop = [&](int choice, bool zooms) {
    const double t = now();
    pressOn("pannelClip.clip.dragClip" + std::to_string(choice));
    moveAndRelease(kCakeX, kCakeY);
    want.push_back({"playsound btn", t});
    if (const char* p = praise(count)) want.push_back({std::string("voice ") + p, t});
    want.push_back({"playsound dreeupsud1", t});
    ++count;
    // Layers 2, 3 and 5 zoom in over 1 s with an elastic ease-out, which overshoots; layer 1 does not zoom.
    double most = 0;
    platform::Clip* zooming = nullptr;
    for (int n = 1; n <= 5; ++n)
      if (layer(n).currentFrame() == choice && layer(n).scaleX != 1.0) zooming = &layer(n);
    for (int f = 0; f < 24; ++f) {
      kit().frames(1);
      if (zooming) most = std::max(most, zooming->scaleX);
    }
    EXPECT_EQ(zooming != nullptr, zooms) << "choice " << choice;
    if (zooming) {
      EXPECT_GT(most, 1.02) << "an elastic zoom overshoots";
      kit().wait(t + 1050 - now());
      EXPECT_DOUBLE_EQ(zooming->scaleX, 1.0) << "and settles within 1 s";
    }
  };
  auto scroll = [&](const char* arrow, int frame, int half) {
    const double t = now();
    want.push_back({"playsound btn", t});
    kit().tap(std::string("pannelClip.") + arrow);
    kit().wait(900);
    EXPECT_NE(kit().need("pannelClip.clip").y, listY[frame][half]) << "still moving after 0.9 s";
    kit().wait(t + 1050 - now());
    EXPECT_DOUBLE_EQ(kit().need("pannelClip.clip").y, listY[frame][half]) << "frame " << frame;
  };
  for (int menu : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE("menu " + std::to_string(menu));
    want.push_back({"playsound btn", now()});
    // Frames 1, 2, 3 and 5 play "effect2" as the sub-panel arrives on them; menu 1's frame is
    // already showing, so it plays nothing.
    if (menu != 4 && menu != 1) want.push_back({"playsound effect2", now()});
    kit().tap("menu" + std::to_string(menu));
    kit().wait(1100);
    EXPECT_DOUBLE_EQ(kit().need("pannelClip.clip").y, listY[menu][0]);
    scroll("arrowMc1", menu, 1);
    if (menu == 4) {  // a sticker: made, dropped, picked up again and dropped, grown
      const double t = now();
      pressOn("pannelClip.clip.drag5_mc");
      moveAndRelease(300, 420);
      platform::stage().pointerDown(300, 420);
      moveAndRelease(320, 420);
      kit().tap("inc1_mc");
      for (int k = 0; k < 4; ++k) want.push_back({"playsound btn", t});
      continue;
    }
    drop(5, menu != 1);
    scroll("arrowMc2", menu, 0);
    drop(2, menu != 1);
  }
  EXPECT_EQ(count, 9);
  expectCues(heard.cues({"playsound btns"}), want);
}
