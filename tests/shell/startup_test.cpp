// Start-up, the consent dialog over the splash, the intro's cues and the first home menu.
#include "shell_fixture.h"

namespace {

using platform::clock;
using platform::PointerKind;

// One start-up scenario: the name becomes the test's suffix, and agreedBefore decides whether
// consent is already in the store before launch.
struct RunCase {
  const char* name;
  bool agreedBefore;
};

class StartUpRuns : public ShellTest, public ::testing::WithParamInterface<RunCase> {};

// Both runs share one body: the branches check the notice and the stored keys, and the lines after
// them check what must hold on either path. jucat1 and jucat3 are never seeded, so start-up itself
// has to give them 0.
TEST_P(StartUpRuns, ConsentOnlyOnTheFirstRunAndTheStoreKeysStartAtZero) {
  // The store has to be filled before launch, because start-up reads it to decide whether to ask.
  if (GetParam().agreedBefore) storeBefore({{"agree_privacy", 1}, {"jucat2", 1}});
  launch();
  kit.wait(500);
  auto& terms = kit.clip("mv_terms");
  if (GetParam().agreedBefore) {
    EXPECT_EQ(terms.currentFrame(), 1);
    EXPECT_EQ(clock().frameRate(), platform::Clock::kDesignFrameRate);
    EXPECT_EQ(stored("jucat2"), 1) << "a saved 1 survives start-up";
    // The value alone could be a rewrite of the same 1, so the log must also show that no write
    // took place.
    EXPECT_EQ(count("store jucat2"), 0);
  } else {
    // The notice halts everything, the splash included, until the player agrees.
    EXPECT_EQ(terms.currentFrame(), 2);
    EXPECT_EQ(clock().frameRate(), 0);
    // A frame rate of 0 should freeze the timeline, so the frame read here must be unchanged after
    // 3000 ms.
    int splashFrame = kit.clip("splash").currentFrame();
    kit.wait(3000);
    EXPECT_EQ(kit.clip("splash").currentFrame(), splashFrame);
    // Consent stays absent rather than 0 until the player agrees, while jucat2 is already set to
    // 0.
    EXPECT_EQ(shell->so_PPG().get("agree_privacy"), std::nullopt);
    EXPECT_EQ(shell->so_PPG().get("jucat2"), 0);
    // Taken before the tap, so that the search for the flush starts from this moment.
    double t = now();
    kit.tap("btnAgree");
    EXPECT_EQ(stored("agree_privacy"), 1) << "accepting saves at once";
    EXPECT_GE(timeOf("flush", t), t);
    EXPECT_EQ(terms.currentFrame(), 1);
    EXPECT_EQ(clock().frameRate(), platform::Clock::kDesignFrameRate);
  }
  EXPECT_EQ(shell->so_PPG().get("jucat1"), 0);
  EXPECT_EQ(shell->so_PPG().get("jucat3"), 0);
  toHome();
  EXPECT_EQ(count("http POST https://play.example.com/mobile/g.php?game=com.example.cupcakes"), 1);
  EXPECT_EQ(shell->screen, "home");
  EXPECT_FALSE(shell->firstTimePlay);
  EXPECT_FALSE(shell->fromIntro);
}

INSTANTIATE_TEST_SUITE_P(Runs, StartUpRuns,
                         ::testing::Values(RunCase{"FirstRun", false}, RunCase{"LaterRun", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, IntroPlaysItsCuesOnTheirFramesThenClosesTheCurtainAndOpensItOnTheHomeMenu) {
  // With consent stored, the notice does not halt the clock and the intro can run unattended.
  storeBefore({{"agree_privacy", 1}});
  launch();
  kit.waitUntil([&] { return shell->currentFrame() == 5; }, 10000, "the intro");
  double start = now();  // frame 5
  kit.waitUntil([&] { return shell->currentFrame() == 248; }, 20000, "the home frame");
  // Each pair is a frame of the shell's timeline and the sound due on it. Times are measured from
  // frame 5, so the cue on frame 31 is expected 26 frames after start.
  const std::pair<int, const char*> cues[] = {{31, "intro"}, {40, "in"},    {74, "a"},     {78, "b"},
                                              {83, "c"},     {92, "boing"}, {117, "boing"}, {140, "boing"},
                                              {175, "a"},    {181, "b"},    {186, "c"},     {247, "s_bounce"}};
  std::vector<std::string> sounds;
  // Keeps just the entries of the form "sound NAME". A second blank after position 6 means the
  // entry carries more words, and it is skipped.
  for (auto& l : log)
    if (l.ms >= start && l.text.rfind("sound ", 0) == 0 && l.text.find(' ', 6) == std::string::npos) sounds.push_back(l.text);
  ASSERT_GE(sounds.size(), std::size(cues));
  double frameMs = 1000.0 / platform::Clock::kDesignFrameRate;
  double from = start;
  for (std::size_t i = 0; i < std::size(cues); ++i) {
    EXPECT_EQ(sounds[i], std::string("sound ") + cues[i].second);
    double t = timeOf(std::string("sound ") + cues[i].second, from);
    // One frame of tolerance, since a cue can only fire on a frame tick.
    EXPECT_NEAR(t - start, (cues[i].first - 5) * frameMs, frameMs) << cues[i].second << " on frame " << cues[i].first;
    // Searching on from 1 ms later makes the repeated cues, such as the three boings, match
    // successive log entries and not the first one again.
    from = t + 1;
  }
  // The curtain closed over 2 s before the home frame; the banner was not touched by it.
  EXPECT_NEAR(now() - timeOf("sound s_bounce", start), 2000, frameMs + 1);
  EXPECT_EQ(adCalls("banner.show"), 0);
  // First home: the curtain opens, and the banner comes up 1200 ms after the curtain's frame 94.
  double home = now();
  // Entering home hides the banner first, so the wait below really sees a new show call.
  EXPECT_EQ(lastBannerCall(), "banner.hide");
  kit.waitUntil([&] { return lastBannerCall() == "banner.show"; }, 10000, "the banner");
  // The curtain runs from its frame 2 to 94, which is 92 frames, and the 1200 ms delay follows.
  EXPECT_NEAR(now() - home, (94 - 2) * frameMs + 1200, frameMs + 10);
  EXPECT_NEAR(curtain()->y, -370, 0.01);
  EXPECT_NEAR(timeOf("music snd_home", home) - home, 1500, frameMs + 1);
}

TEST_F(ShellTest, ConsentPagesGoBackAndForthWithOneWorkingNextAndPreviousEach) {
  launch();
  kit.wait(100);
  auto& terms = kit.clip("mv_terms");
  kit.tap("btn_openterms");
  ASSERT_EQ(terms.currentFrame(), 3);
  // (button to press, page it leads to)
  const std::pair<const char*, int> walk[] = {{"btnNext1", 4}, {"btnPrev1", 3}, {"btnNext1", 4}, {"btnNext2", 5},
                                              {"btnNext3", 6}, {"btnPrev3", 5}, {"btnPrev2", 4}, {"btnNext2", 5},
                                              {"btnPrev2", 4}, {"btnPrev1", 3}, {"btnNext1", 4}, {"btnNext2", 5}};
  // The walk goes back over pages already seen, because a second visit is where a handler could be
  // attached twice or left behind. It ends on page 5, where btnAgree3 is tapped.
  for (auto& [button, page] : walk) {
    kit.tap(button);
    ASSERT_EQ(terms.currentFrame(), page) << "after " << button;
    EXPECT_EQ(clock().frameRate(), 0) << "the app stays halted on every page";
    // Counts the children that react to a press under one of the six names. Pages 3 and 6 are the
    // ends of the walk and have one direction, pages 4 and 5 have both, and a handler left from
    // another page would raise the sum.
    int handlers = 0;
    for (auto& c : terms.children())
      for (const char* k : {"_btnNext1", "_btnNext2", "_btnNext3", "_btnPrev1", "_btnPrev2", "_btnPrev3"})
        handlers += c->hasHandler(PointerKind::Down, k);
    EXPECT_EQ(handlers, page == 3 || page == 6 ? 1 : 2) << "on page " << page;
  }
  double t = now();
  kit.tap("btnAgree3");
  EXPECT_EQ(stored("agree_privacy"), 1);
  EXPECT_GE(timeOf("flush", t), t);
  EXPECT_EQ(terms.currentFrame(), 1);
  EXPECT_EQ(clock().frameRate(), platform::Clock::kDesignFrameRate);
}

TEST_F(ShellTest, ReturningFromTheBackgroundDuringConsentLetsTheSplashPlayOnBehindTheDialog) {
  launch();
  kit.wait(100);
  ASSERT_EQ(clock().frameRate(), 0);
  // Coming back to the foreground restores the frame rate even though the dialog is still open, so
  // the halt does not outlast a trip to the background.
  platform::lifecycle().deactivate();
  platform::lifecycle().activate();
  EXPECT_EQ(clock().frameRate(), platform::Clock::kDesignFrameRate);
  int before = kit.clip("splash").currentFrame();
  kit.wait(1000);
  EXPECT_GT(kit.clip("splash").currentFrame(), before);
  EXPECT_EQ(kit.clip("mv_terms").currentFrame(), 2) << "the dialog still asks";
  EXPECT_EQ(count("music"), 0) << "no music during the start section";
  // The splash ends and the intro plays on behind the dialog, which keeps asking.
  kit.waitUntil([&] { return shell->currentFrame() > 100; }, 10000, "the intro");
  EXPECT_EQ(kit.clip("mv_terms").currentFrame(), 2);
  EXPECT_TRUE(kit.hittable("btnAgree"));
  // Playing on must not count as consent: nothing is stored until the tap below.
  EXPECT_EQ(shell->so_PPG().get("agree_privacy"), std::nullopt);
  kit.tap("btnAgree");
  EXPECT_EQ(stored("agree_privacy"), 1);
  toHome();
  EXPECT_EQ(kit.clip("mv_terms").currentFrame(), 1);
}

}  // namespace
