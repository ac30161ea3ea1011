// The conventions every page is built from: hover grow, cues and mute, voices and praise, the
// page guard, the drag proxy, the locked tint.
#include <gtest/gtest.h>

#include <set>

#include "module/drag_proxy.h"
#include "platform/clip_library.h"
#include "tests/harness/module_harness.h"

using harness::ModuleHarness;
using module::RecipeModule;

// Each recipe has its own grow step, 0.03 in recipe 1 (0.5 to 0.53) and 0.05 in recipes 2 and 3 (1
// to 1.05). The step is added to the scale rather than multiplied, and the way back must land on
// the starting value.
TEST(HoverGrow, AddsTheRecipesStepAndTakesItBackOnPointerOut) {
  struct Case {
    std::string name;
    double from, grown;
    std::string cue;
  };
  for (const Case& c : {Case{"recipe1", 0.5, 0.53, "playsound btns"}, Case{"recipe2", 1, 1.05, "playsound btn"},
                        Case{"recipe3", 1, 1.05, "playsound btn"}}) {
    ModuleHarness h;
    RecipeModule& m = h.load(c.name);
    h.kit().wait(1100);  // the buttons' fly-in is over
    platform::Clip& b = *m.taskButton(1);
    // Setting both scales by hand gives the sums a known start, whatever size the task select page
    // gave the button.
    b.scaleX = b.scaleY = c.from;
    h.host().clear();
    h.hover(b);
    EXPECT_NEAR(b.scaleX, c.grown, 1e-9) << c.name;
    EXPECT_NEAR(b.scaleY, c.grown, 1e-9) << c.name;
    EXPECT_EQ(m.overMc.lock().get(), &b);
    EXPECT_EQ(h.host().starting("playsound "), std::vector<std::string>{c.cue});
    // Moving the pointer off the button ends the hover: the step comes off again, overMc lets go
    // of the button, and the root keeps no outFun handler behind.
    platform::stage().pointerMove(5, 590);
    EXPECT_NEAR(b.scaleX, c.from, 1e-9) << c.name;
    EXPECT_TRUE(m.overMc.expired());
    EXPECT_FALSE(platform::stage().root().hasHandler(platform::PointerKind::Out, "outFun"));
  }
}

// The mute flag is read when a cue is played, so it can change between two calls. The last check
// compares the whole record, not only the effects, which shows that the muted cue reached the host
// in no other form either.
TEST(Cues, MuteSilencesCuesButNotVoices) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe1");
  auto& host = h.host();
  host.clear();
  m.cue("wrongsound");
  m.cue("clicksound");  // recipe 1 has no such cue
  EXPECT_EQ(host.starting("playsound "), std::vector<std::string>{"playsound wrong"});
  host.muted = true;
  host.clear();
  m.cue("wrongsound");
  m.speak("fancy");
  EXPECT_EQ(host.calls, std::vector<std::string>{"voice fancy"});
}

// Each recipe's cue operations and the effect id each plays ("" = the recipe has no such cue and
// the call plays nothing). The fake shell also fails the test for an id the recipe's sounds lack.
TEST(Cues, EachRecipePlaysTheRightEffectForEveryCue) {
  struct Row {
    const char* cue;
    // Index r of the loop below is the recipe number minus one, so ids[0] belongs to recipe 1.
    const char* ids[3];  // recipe 1, 2, 3
  };
  const Row table[] = {
      {"rollsound", {"btns", "btn", "btn"}},
      {"rollsound1", {"btn", "btn", "btn"}},
      {"clicksound", {"", "btns", "btns"}},
      {"iconsound", {"iconsud", "introsud", "introsud"}},
      {"introsound", {"introsud", "", ""}},
      {"bellsound", {"bell", "", ""}},
      {"finalsound", {"levelup", "", "finalsnd"}},
      {"levelupsound", {"", "levelup", "levelup"}},
      {"cutsound", {"cut", "scissor", "scissor"}},
      {"ticksound", {"tick", "", ""}},
      {"eggbreaksound", {"eggbreak", "", ""}},
      {"teapoursound", {"teapour", "teapour", "teapour"}},
      {"wasteputsound", {"wasteput", "", ""}},
      {"effectsound", {"effect2", "effect2", "effect2"}},
      {"doorsound", {"door", "door", "door"}},
      {"wrongsound", {"wrong", "wrong", "wrong"}},
      {"mixsound", {"mix", "mix", "mix"}},
      {"mixersound", {"mixer", "mixer", "mixer"}},
      {"beepsound", {"beep", "beep", "beep"}},
      {"giftsound", {"gift", "", ""}},
      {"spraysound", {"spray", "spray", ""}},
      {"dressupsound", {"dreeupsud1", "dreeupsud1", "dreeupsud1"}},
      {"timer1sound", {"", "timerSud", ""}},
      {"pointsound", {"", "", "points1"}},
      {"eatsound", {"", "eat", "eat"}},
      {"panel2sound", {"", "panel2", "panel2"}},
      {"panelsound", {"", "", "panel"}},
      {"bubblesound", {"", "bubble", "bubble"}},
      {"correctsound", {"", "correct", "correct"}},
  };
  for (int r = 0; r < 3; ++r) {
    const std::string name = "recipe" + std::to_string(r + 1);
    ModuleHarness h;
    RecipeModule& m = h.load(name);
    std::size_t known = 0;
    for (const Row& row : table) {
      h.host().clear();
      m.cue(row.cue);
      const std::string id = row.ids[r];
      // Counts the rows that name an effect for this recipe, for the size check after the loop.
      known += !id.empty();
      EXPECT_EQ(h.host().starting("playsound "),
                id.empty() ? std::vector<std::string>{} : std::vector<std::string>{"playsound " + id})
          << name << " " << row.cue;
    }
    // The rows show that listed cues play the right id; the size shows that the recipe has no
    // others. A cue added to a recipe therefore needs a row here too.
    EXPECT_EQ(m.traits.cues.size(), known) << name << " has cues beyond the table";
  }
}

// The number before the call decides what is said: multiples of 3 give "fancy", else multiples of
// 5 "excellent", else multiples of 7 "amaizing", and other numbers stay silent. So 15 and 21 say
// "fancy", since 3 is tried first, 14 says "amaizing", and 0 counts as a multiple of 3.
TEST(Praise, RotationFromZero) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe2");
  auto& host = h.host();
  std::vector<std::pair<int, std::string>> said;
  for (int n = 0; n < 22; ++n) {
    host.clear();
    m.playVoi();
    if (!host.calls.empty()) said.push_back({n, host.calls.front()});
  }
  // Silent turns count too: 22 calls move the number from 0 to 22 although only 13 of them spoke.
  EXPECT_EQ(m.voiceNr, 22);
  std::vector<std::pair<int, std::string>> expected = {
      {0, "voice fancy"},      {3, "voice fancy"},  {5, "voice excellent"}, {6, "voice fancy"},
      {7, "voice amaizing"},   {9, "voice fancy"},  {10, "voice excellent"}, {12, "voice fancy"},
      {14, "voice amaizing"},  {15, "voice fancy"}, {18, "voice fancy"},     {20, "voice excellent"},
      {21, "voice fancy"}};
  EXPECT_EQ(said, expected);
}

// The voice belongs to the frame of the voices clip and is spoken on arrival there, while the
// "iconsud" cue belongs to the call itself. That is why a repeated number still plays the cue but
// says nothing.
TEST(VoicePrompt, SpeaksOnItsFrameAndZoomsOutAfterTwoSeconds) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe1");
  auto& host = h.host();
  platform::Clip& voices = m.needClip("voices");
  host.clear();
  m.playVoice(4);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"playsound iconsud", "voice fantastic"}));
  EXPECT_TRUE(voices.visible);
  host.clear();
  m.playVoice(4);  // already showing 4: the frame does not change, so nothing is spoken
  EXPECT_EQ(host.calls, std::vector<std::string>{"playsound iconsud"});
  host.clear();
  // The prompt stays for 2000 ms; the other 800 ms let the zoom-out finish, since the clip becomes
  // invisible only at its end. Two closing cues are expected after the two calls above.
  h.kit().wait(2000 + 800);
  EXPECT_EQ(host.starting("playsound "), (std::vector<std::string>{"playsound iconsud", "playsound iconsud"}));
  EXPECT_FALSE(voices.visible);
  host.clear();
  m.playVoice(6);
  EXPECT_TRUE(host.called("voice excellent"));
}

// A delayed step carries the label of the page it belongs to, and that label is compared with the
// current one when the time is up. Here the step is due at 500 ms, but selectPage is showing by
// then, so it is dropped for good.
TEST(PageGuard, AStepThatOutlivedItsPageDoesNothing) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe1");
  int ran = 0;
  m.goPage("level1");
  m.after(500, "level1", [&] { ++ran; });
  m.goPage("selectPage");
  h.kit().wait(600);
  EXPECT_EQ(ran, 0);
  // Back on the page by the time it fires: it acts.
  m.after(500, "level1", [&] { ++ran; });
  // This step was scheduled while selectPage was showing, and level1 is entered only now. It still
  // runs, because only the label at firing time counts, not the visit during which the step was
  // scheduled.
  m.goPage("level2");
  m.goPage("level1");
  h.kit().wait(600);
  EXPECT_EQ(ran, 1);
}

TEST(DragProxy, CarriesItsCodesLookAndHidesThePointerWhileCarrying) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe1");
  // Maps a carry code to the class whose picture the proxy shows: code 5 will look like the third
  // task button.
  m.setCarryLooks({{5, "r1_taskButton3"}});
  platform::stage().pointerMove(300, 300);
  m.carry(5);
  EXPECT_EQ(m.carried(), 5);
  EXPECT_FALSE(platform::stage().systemPointerVisible());
  platform::DisplayObject* picture = m.dragMc().child("picture");
  // An assertion that ends the test, because the next line reads through the pointer.
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(static_cast<platform::Clip*>(picture)->className(), "r1_taskButton3");
  // The proxy follows the pointer, and its hit part decides the drop.
  platform::stage().pointerMove(792, 318);
  EXPECT_TRUE(m.carriedOver(*m.taskButton(3)));
  EXPECT_FALSE(m.carriedOver(*m.taskButton(1)));
  m.dropCarry();
  // Code 1 means that nothing is carried, so it is what carried() returns after each drop.
  EXPECT_EQ(m.carried(), 1);
  EXPECT_TRUE(platform::stage().systemPointerVisible());
  EXPECT_EQ(m.dragMc().child("picture"), nullptr);
}

// The code is read back after carry(), so a proxy that cannot hold it shows up as a different
// number. When a page starts to carry a higher code, raise its recipe's number here, or the check
// no longer covers that code.
TEST(DragProxy, HoldsTheHighestCodeItsRecipesPagesCarry) {
  // A code past the proxy's last frame would silently become another code.
  for (auto [name, highest] : {std::pair<std::string, int>{"recipe1", 74}, {"recipe2", 122}, {"recipe3", 98}}) {
    ModuleHarness h;
    RecipeModule& m = h.load(name);
    m.carry(highest);
    EXPECT_EQ(m.carried(), highest) << name;
    m.dropCarry();
  }
}

// No dropCarry() comes before the unload, so taking the module down must itself bring back the
// system pointer, which outlives the module.
TEST(DragProxy, GoingHomeWhileCarryingShowsThePointerAgain) {
  ModuleHarness h;
  h.load("recipe1").carry(5);
  ASSERT_FALSE(platform::stage().systemPointerVisible());
  h.unload();
  EXPECT_TRUE(platform::stage().systemPointerVisible());
}

// Recipe 2 runs through the same steps as the counterexample: its effect must play on after the
// drop.
TEST(DragProxy, Recipe3CutsTheLastEffectWhenItComesToRest) {
  for (std::string name : {"recipe2", "recipe3"}) {
    ModuleHarness h;
    RecipeModule& m = h.load(name);
    m.carry(3);
    m.cue("wrongsound");
    ASSERT_FALSE(h.host().effects.empty());
    // Taken before the drop, so it stays the wrongsound play whatever the drop may add to the
    // list.
    auto last = h.host().effects.back();
    m.dropCarry();
    EXPECT_EQ(last->stopped, name == "recipe3") << name;
  }
}

TEST(RandomPraise, PicksEachLookAndSpeaksItsVoice) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe3");
  const std::map<int, std::string> voice = {
      {1, "voice fantastic"}, {2, "voice thankyou"}, {3, "voice fabulous"}, {4, "voice excellent"}, {5, "voice amaizing"}};
  std::set<int> seen;
  // Sixty fresh bubbles make a missing look very unlikely: if the five are equally likely, one of
  // them stays unseen in about 1 run of 130,000 (5 × 0.8^60).
  for (int k = 0; k < 60; ++k) {
    auto bubble = platform::classes().instantiate("r3_praise");
    m.addChild(bubble);
    h.host().clear();
    // Runs the first frame's action at once, without waiting for a tick; it picks the look, and
    // the frame it lands on is the look's number.
    bubble->runPendingFirstFrame();
    int r = bubble->currentFrame();
    seen.insert(r);
    EXPECT_EQ(h.host().calls, std::vector<std::string>{voice.at(r)}) << r;
    // Shown again later, it picks again.
    bubble->stopAt(r == 5 ? 4 : 5);
    h.host().clear();
    // Arriving on frame 1 triggers the pick. The bubble was first moved to frame 4 or 5, because
    // stopping on a frame already shown is no arrival, which matters when r was 1. One call means
    // one voice for the new pick.
    bubble->stopAt(1);
    EXPECT_EQ(h.host().calls.size(), 1u);
    m.removeChild(bubble.get());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(LockedTint, GreysAControlAndMakesItSeeThrough) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe1");
  platform::Clip& b = *m.taskButton(1);
  m.lock(b);
  ASSERT_EQ(b.filters.size(), 1u);
  EXPECT_FALSE(b.pointerEnabled);
  // A saturated red comes out much greyer and darker in contrast.
  const auto& k = b.filters[0].m;
  // Applies one row of the 4 × 5 colour matrix by hand: three colour factors, the alpha factor
  // (with alpha at 255) and a constant offset.
  auto channel = [&](int row, double r, double g, double bl) {
    return k[row * 5] * r + k[row * 5 + 1] * g + k[row * 5 + 2] * bl + k[row * 5 + 3] * 255 + k[row * 5 + 4];
  };
  double r = channel(0, 255, 0, 0), g = channel(1, 255, 0, 0), bl = channel(2, 255, 0, 0);
  // The gap between the strongest and weakest channel measures how colourful the result is. Pure
  // red starts with a gap of 255; the tint must bring it below 76.5.
  EXPECT_LT(std::max({r, g, bl}) - std::min({r, g, bl}), 255 * 0.3);
  EXPECT_DOUBLE_EQ(channel(3, 255, 0, 0), 255);  // alpha untouched
  m.unlock(b);
  EXPECT_TRUE(b.filters.empty());
  EXPECT_TRUE(b.pointerEnabled);
}
