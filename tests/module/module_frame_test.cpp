// The frame every recipe module shares: start, task select page, final page, and the host calls
// they make. Each test loads the real module file under a fake shell.
#include <gtest/gtest.h>

#include <fstream>

#include "module/drag_proxy.h"
#include "platform/clip_library.h"
#include "tests/harness/module_harness.h"

using harness::ModuleHarness;
using module::RecipeModule;

namespace {

// What the shared tests need to know about a recipe. Labels and flags differ between recipes, so a
// test takes them from here instead of writing them out.
struct Recipe {
  std::string name;
  std::string select;     // the task select page's label
  std::string firstPage;  // cakeSelect1's page
  bool threeFlags;        // selectNo3 exists
};
// GoogleTest finds this by argument lookup and prints the recipe's name in its messages instead of
// the struct's raw bytes.
void PrintTo(const Recipe& r, std::ostream* os) { *os << r.name; }
const Recipe kRecipes[] = {{"recipe1", "selectPage", "level1", false},
                           {"recipe2", "menupage1", "purpage", true},
                           {"recipe3", "menupage1", "purpage", true}};

// Every test gets its own harness, and so its own fake host; load() brings in the recipe the test
// is instantiated for and may be called again within a test.
class ModuleFrame : public ::testing::TestWithParam<Recipe> {
 protected:
  ModuleHarness h;
  RecipeModule& load() { return h.load(GetParam().name); }
};

// Writes the three task buttons as one string, each as its frame followed by "+" when it takes the
// pointer or "-" when not. Frame 1 is open, 2 locked and 3 done, so "3+1+2-" reads: first done,
// second open, third locked. Call it with the task select page showing.
std::string buttonsState(RecipeModule& m) {
  std::string s;
  for (int k = 1; k <= 3; ++k) {
    platform::Clip* b = m.taskButton(k);
    s += std::to_string(b->currentFrame()) + (b->pointerEnabled ? "+" : "-");
  }
  return s;
}

}  // namespace

TEST_P(ModuleFrame, StartLinksTheShellAndOpensTheTaskSelectPage) {
  RecipeModule& m = load();
  auto& host = h.host();
  EXPECT_EQ(m.incarca, static_cast<module::HostContract*>(&host));
  EXPECT_EQ(m.currentLabel(), GetParam().select);
  EXPECT_EQ(m.addnr, 1);
  EXPECT_EQ(m.voiceNr, 0);
  EXPECT_FALSE(m.playing());
  EXPECT_EQ(platform::stage().follower(), &m.dragMc());
  EXPECT_EQ(m.mColourMatrix, RecipeModule::lockedTint());
  int banner = host.indexOf("showBanner 1"), place = host.indexOf("setbtns 1 893 555 975 555");
  // The banner must be known to exist first: a missing call has a negative index, and any place
  // call would then count as later.
  ASSERT_GE(banner, 0);
  EXPECT_GT(place, banner);
  EXPECT_FALSE(host.called("goAds"));
  EXPECT_EQ(buttonsState(m), "1+2-2-");
  // The page offers its buttons and listens for a choice.
  EXPECT_TRUE(platform::stage().root().hasHandler(platform::PointerKind::Down, "downfun10"));
}

// A set flag marks its own task done and opens the next one, and a done task can still be chosen.
// Flags 1, 0, 0 give "3+1+2-".
TEST_P(ModuleFrame, LockTableWithinOneLoad) {
  RecipeModule& m = load();
  struct Case {
    int s1, s2, s3;
    std::string expected;
  };
  std::vector<Case> cases = {{0, 0, 0, "1+2-2-"}, {1, 0, 0, "3+1+2-"}, {1, 1, 0, "3+3+1+"}};
  // Only recipes 2 and 3 have the third flag, so recipe 1 ends with its last button open.
  if (GetParam().threeFlags) cases.push_back({1, 1, 1, "3+3+3+"});
  for (auto& c : cases) {
    m.selectNo1 = c.s1;
    m.selectNo2 = c.s2;
    m.selectNo3 = c.s3;
    // The buttons take their state from the flags when the page is entered, so the page has to be
    // left and entered again before a change shows.
    m.goPage(GetParam().firstPage);
    m.goPage(GetParam().select);
    EXPECT_EQ(buttonsState(m), c.expected) << c.s1 << c.s2 << c.s3;
  }
}

TEST_P(ModuleFrame, AdPausesOnTheSecondAndThirdShowingOnly) {
  RecipeModule& m = load();
  auto& host = h.host();
  std::vector<int> ads;
  // Loading was the first showing, so the loop starts at 2. Showings 2 and 3 bring an ad each, 4
  // and 5 none, which gives 1, 1, 0, 0.
  for (int showing = 2; showing <= 5; ++showing) {
    m.goPage(GetParam().firstPage);
    // Cleared after leaving, so that only calls made by the coming arrival are counted.
    host.clear();
    m.goPage(GetParam().select);
    ads.push_back(host.count("goAds"));
    if (host.called("goAds")) {
      EXPECT_LT(host.indexOf("showInter 1"), host.indexOf("goAds"));
    }
  }
  EXPECT_EQ(ads, (std::vector<int>{1, 1, 0, 0}));
}

TEST_P(ModuleFrame, ChoosingAnOpenTaskGoesToItsFirstPage) {
  RecipeModule& m = load();
  auto& host = h.host();
  host.clear();
  // Recipe 1 keeps its task buttons inside mainClip, while the other two have them directly on the
  // module.
  std::string button = GetParam().name == "recipe1" ? "mainClip.cakeSelect1" : "cakeSelect1";
  // Recipes 2 and 3 fly their buttons in from outside the view.
  h.kit().waitUntil([&] { return h.kit().hittable(button); }, 2000, "the task button in the view");
  h.kit().tap(button);
  EXPECT_EQ(m.currentLabel(), GetParam().firstPage);
  // The hover cue as the pointer arrives, then the click cue.
  std::string hoverCue = GetParam().name == "recipe1" ? "playsound btns" : "playsound btn";
  EXPECT_EQ(host.starting("playsound "), (std::vector<std::string>{hoverCue, "playsound btn"}));
  // The choice takes the page's own press handler off the root, where it would otherwise still
  // hear presses made on the next page.
  EXPECT_FALSE(platform::stage().root().hasHandler(platform::PointerKind::Down, "downfun10"));
  // An unbuilt page shows its frame with the overlay buttons at the page's place.
  std::string place = GetParam().name == "recipe1" ? "setbtns 1 978 479 978 558"
                      : GetParam().name == "recipe2" ? "setbtns 1 740 551 820 551"
                                                     : "setbtns 1 945 192 945 294";
  EXPECT_TRUE(host.called(place));
  EXPECT_NE(m.child("page"), nullptr);
}

// A locked button has neither hover nor press behaviour: no grow, no cue, no change of frame or
// page. The first button serves as the comparison, since it is open and wears no tint.
TEST_P(ModuleFrame, ALockedButtonIsSilentAndInert) {
  RecipeModule& m = load();
  auto& host = h.host();
  host.clear();
  platform::Clip& locked = *m.taskButton(2);
  double scale = locked.scaleX;
  h.hover(locked);
  h.pressAt(locked);
  EXPECT_EQ(m.currentLabel(), GetParam().select);
  EXPECT_TRUE(host.starting("playsound ").empty());
  EXPECT_EQ(locked.scaleX, scale);
  EXPECT_EQ(locked.currentFrame(), 2);
  EXPECT_FALSE(locked.filters.empty());  // the locked look wears the grey tint
  EXPECT_TRUE(m.taskButton(1)->filters.empty());
}

TEST_P(ModuleFrame, GoingHomeAndBackStartsAfresh) {
  // A pointer rather than a reference, because unload() ends this module and m must then be set to
  // the newly loaded one.
  RecipeModule* m = &load();
  m->selectNo1 = m->selectNo2 = 1;
  m->goPage(GetParam().firstPage);
  m->goPage(GetParam().select);
  m->goPage(GetParam().firstPage);
  m->goPage(GetParam().select);
  // One showing from the load and two from the returns.
  ASSERT_EQ(m->addnr, 3);
  h.unload();
  h.host().clear();
  m = &load();
  // Checked on its own, since the ad check below would not notice a surviving count: going on from
  // 3 would give 4, a showing without an ad.
  EXPECT_EQ(m->addnr, 1);
  EXPECT_EQ(m->selectNo1 + m->selectNo2 + m->selectNo3, 0);
  EXPECT_EQ(buttonsState(*m), "1+2-2-");
  EXPECT_FALSE(h.host().called("goAds"));
}

TEST_P(ModuleFrame, FinalPageSetsItsKeyWhateverItHeldAndLeadsHome) {
  // Takes the digit after "recipe", so recipe2 uses the key "jucat2".
  std::string key = "jucat" + GetParam().name.substr(6);
  // Starting from 0, 1 and 7 tells setting from adding: the result must be 1 each time, where an
  // increment would give 1, 2 and 8.
  for (double before : {0.0, 1.0, 7.0}) {
    h.host().store.set(key, before);
    RecipeModule& m = load();
    auto& host = h.host();
    host.clear();
    m.goPage("finalPage");
    EXPECT_EQ(h.host().store.get(key), 1.0) << before;
    EXPECT_TRUE(host.called("setbtns 1 978 479 978 558"));
    EXPECT_FALSE(m.playing());
    // Not flushed: the store file on disk does not have the value yet.
    std::ifstream file(h.host().store.path());
    // Reads the whole store file. If no file exists yet, the text is empty and the key counts as
    // absent as well.
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text.find(key), std::string::npos);
    // The star burst plays from 2, cues "levelup" on its frame 3 and rests on 35.
    platform::Clip& star = m.needClip("starMc");
    EXPECT_EQ(star.currentFrame(), 2);
    // From frame 2 to 35 takes 33 frames; the extra 7 show that the star stays at rest there
    // instead of looping.
    h.kit().frames(40);
    EXPECT_EQ(star.currentFrame(), 35);
    EXPECT_TRUE(host.called("playsound levelup"));
    h.kit().tap("menubtn");
    EXPECT_TRUE(host.called("gameCompleted"));
  }
}

// The lambda ends each test's name with the recipe's name instead of an index, which also makes
// one recipe easy to pick with a filter.
INSTANTIATE_TEST_SUITE_P(Recipes, ModuleFrame, ::testing::ValuesIn(kRecipes),
                         [](const auto& info) { return info.param.name; });

// ---- what differs between the recipes ---------------------------------------------------------

TEST(ModuleFrameRecipes, TaskButtonsFlyInOnRecipes2And3Only) {
  ModuleHarness h;
  for (std::string name : {"recipe1", "recipe2", "recipe3"}) {
    RecipeModule& m = h.load(name);
    platform::Clip& b1 = *m.taskButton(1);
    bool moving = platform::tweens().running(&b1, "x");
    EXPECT_EQ(moving, name != "recipe1") << name;
    h.kit().wait(1100);
    // Recipes 2 and 3 must have a recorded normal look to fly to; recipe 1 may lack one, as its
    // buttons stand still from the start.
    ASSERT_TRUE(b1.normalLook || name == "recipe1");
    if (b1.normalLook) {
      // Once the tween is over, the button must rest exactly at its recorded place, not just near
      // it.
      EXPECT_DOUBLE_EQ(b1.x, b1.normalLook->x);
    }
  }
}

TEST(ModuleFrameRecipes, EntryAnimationAndCues) {
  ModuleHarness h;
  struct Case {
    std::string name;
    int maskFrame;  // maskanim's frame right after the task select page (0 = none)
    std::vector<std::string> cues;
  };
  // Recipe 1 has no mask and no entry cue. In the other two the mask is already playing, at frame
  // 2 or 8, when load() returns.
  for (const Case& c : {Case{"recipe1", 0, {}}, Case{"recipe2", 2, {"playsound introsud"}},
                        Case{"recipe3", 8, {"playsound introsud"}}}) {
    RecipeModule& m = h.load(c.name);
    platform::Clip* mask = m.clip("maskanim");
    EXPECT_EQ(mask != nullptr, c.maskFrame != 0) << c.name;
    if (mask) {
      EXPECT_TRUE(mask->playing());
      EXPECT_EQ(mask->currentFrame(), c.maskFrame) << c.name;
    }
    // This relies on each load starting with an empty record: recipe 3 expects a single "introsud"
    // although recipe 2 played one under the same harness.
    EXPECT_EQ(h.host().starting("playsound "), c.cues) << c.name;
  }
}

TEST(ModuleFrameRecipes, Recipe3TitleComesAfter800msOnlyOnTheFinalPage) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe3");
  auto& host = h.host();
  host.clear();
  m.goPage("finalPage");
  EXPECT_EQ(host.starting("playsound "), std::vector<std::string>{"playsound finalsnd"});
  platform::DisplayObject& title = m.need("text");
  EXPECT_FALSE(title.visible);
  // The two waits close in on the delay from both sides: at 790 ms the title is still hidden, at
  // 810 ms it is there.
  h.kit().wait(790);
  EXPECT_FALSE(title.visible);
  h.kit().wait(20);
  EXPECT_TRUE(title.visible);
  EXPECT_TRUE(host.called("playsound panel2"));
  EXPECT_TRUE(platform::tweens().running(&title, "scaleX")) << "it zooms in";

  // Leaving before the step fires: the step does nothing.
  m.goPage("menupage1");
  // This visit schedules its own title step and is left at once; the 900 ms wait below runs past
  // the 800 ms at which it would have fired.
  m.goPage("finalPage");
  m.goPage("menupage1");
  host.clear();
  h.kit().wait(900);
  EXPECT_FALSE(host.called("playsound panel2"));
}

TEST(ModuleFrameRecipes, Recipe2TitleFliesInWithItsCue) {
  ModuleHarness h;
  RecipeModule& m = h.load("recipe2");
  h.host().clear();
  m.goPage("finalPage");
  // Only the first effect is compared, so the title's cue must come before any other sound of the
  // page.
  EXPECT_EQ(h.host().starting("playsound ").front(), "playsound panel2");
  platform::DisplayObject& title = m.need("txt");
  // The title is checked right after the entry, while its tween still runs and it is above the top
  // edge (y below 0); any wait before these checks could let it arrive.
  EXPECT_TRUE(platform::tweens().running(&title, "y"));
  EXPECT_LT(title.y, 0);  // coming from the top
}
