// The sound service's timing: cross-fades, ducking under voices, mute, background and return.
#include "shell_fixture.h"

namespace {

// Adds sounds of known length to the shell tests, so that fades and voice ends can be worked out
// in ms.
class SoundTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    storeBefore({{"agree_privacy", 1}});
    launch();
    // A minute is longer than these tests listen, so the home music does not run out by itself.
    // The voices last 1000 and 1500 ms, and the tests below count on those lengths.
    sound("snd_home", 60000);
    sound("test_voice_a", 1000);
    sound("test_voice_b", 1500);
  }
  double music() const { return shell->sndChannel->volume(); }
  // Home menu with its music at full volume.
  void homeWithMusic() {
    toHome();
    // Full volume alone would not do, since earlier music may be at 1 too; the sound's id must
    // match as well.
    kit.waitUntil([&] { return shell->sndChannel->soundId() == "snd_home" && music() >= 1; }, 10000, "the home music");
  }
  static constexpr double kFrame = 1000.0 / platform::Clock::kDesignFrameRate;
};

TEST_F(SoundTest, UnmutingOnTheHomeMenuIsSilentFor1500MsThenFadesTheHomeMusicInOver3s) {
  homeWithMusic();
  kit.tap("mute_mc");
  EXPECT_TRUE(shell->nosound());
  EXPECT_FALSE(shell->sndChannel->playing());
  EXPECT_EQ(kit.clip("mute_mc").currentFrame(), 2);
  double t = now();
  kit.tap("mute_mc");
  EXPECT_EQ(kit.clip("mute_mc").currentFrame(), 1);
  kit.wait(1400);
  // Nothing may start by 1400 ms and one start must be logged by 1600, which encloses the 1500 ms
  // pause.
  EXPECT_EQ(count("music", t), 0);
  kit.wait(200);
  EXPECT_EQ(count("music snd_home", t), 1);
  EXPECT_NEAR(timeOf("music snd_home", t) - t, 1500, kFrame);
  kit.waitUntil([&] { return now() >= timeOf("music snd_home", t) + 1500; });
  // Halfway through the 3 s fade the volume is 0.5. The further 1600 ms below lead to 3100, just
  // past its end.
  EXPECT_NEAR(music(), 0.5, 0.05);
  kit.wait(1600);
  EXPECT_DOUBLE_EQ(music(), 1);
  EXPECT_EQ(count("store", t), 0) << "mute is not saved";
}

TEST_F(SoundTest, AVoiceDuringTheFadeInTakesOverTheMusicVolume) {
  homeWithMusic();
  kit.tap("mute_mc");
  // Muting and unmuting starts the music again from silence, which gives the fade-in that the
  // voice is to interrupt.
  kit.tap("mute_mc");
  kit.waitUntil([&] { return count("music snd_home", now() - 2000) > 0; });
  kit.wait(500);  // half a second into the 3 s fade-in
  shell->playsoundvoice("test_voice_a");
  kit.wait(600);
  // Had the fade-in gone on, the volume would be about 1100 / 3000 = 0.37 by now.
  EXPECT_NEAR(music(), 0.2, 1e-6) << "ducked, and the fade-in no longer runs";
  // 600 ms of the voice have passed, so 400 remain, then 500 for the rise and one frame for
  // rounding.
  kit.wait(400 + 500 + kFrame);  // the voice ends after 1000 ms, then 0.5 s back up
  EXPECT_DOUBLE_EQ(music(), 1);
}

// A voice during the 1.5 s fade-out must not cancel the scene change: the next track starts on
// time, lowered while the voice still speaks, and the fading track is never raised again.
TEST_F(SoundTest, AVoiceDuringTheFadeOutLeavesTheNextMusicOnTime) {
  sound("test_voice_long", 3000);
  struct Case {
    const char* voice;
    double startsAt;     // ms into the fade-out
    double ducked;       // the new track's volume 600 ms after it starts
  } cases[] = {
      {"test_voice_long", 500, 0.2},  // still speaking when the new track starts
      {"test_voice_a", 200, 0.2},     // ended (at 1200 ms) before: a plain 3 s fade-in, 0.2 at 600 ms
  };
  homeWithMusic();
  for (auto& c : cases) {
    SCOPED_TRACE(c.voice);
    auto old = shell->sndChannel;
    double t = now();
    shell->playSceneSound();
    kit.wait(c.startsAt);
    shell->playsoundvoice(c.voice);
    kit.waitUntil([&] { return now() >= t + 1400; });
    EXPECT_LT(old->volume(), 0.1) << "the fading track keeps fading";
    kit.waitUntil([&] { return count("music snd_home", t) > 0; }, 2000, "the next music");
    EXPECT_NEAR(timeOf("music snd_home", t) - t, 1500, kFrame);
    EXPECT_FALSE(old->playing());
    kit.wait(600);
    EXPECT_NEAR(music(), c.ducked, 0.02);
    kit.waitUntil([&] { return !shell->voiceSpeaking(); }, 4000, "the voice's end");
    kit.wait(3000 + kFrame);
    EXPECT_DOUBLE_EQ(music(), 1);
    EXPECT_DOUBLE_EQ(old->volume(), 0) << "the faded track is never raised again";
  }
}

// The case seen in play: a voice about a second after the recipe appears, during the cross-fade
// that the load completion starts; the recipe's music still follows.
TEST_F(SoundTest, AVoiceSoonAfterARecipeAppearsStillLetsTheRecipeMusicIn) {
  sound("snd_recipe1", 60000);
  homeWithMusic();
  kit.tap("b1");
  kit.waitUntil([&] { return module() != nullptr; }, 20000, "the module");
  double loaded = now();
  kit.wait(1000);
  shell->playsoundvoice("test_voice_b");
  kit.wait(1000);
  EXPECT_EQ(shell->sndChannel->soundId(), "snd_recipe1");
  EXPECT_EQ(count("music snd_recipe1", loaded), 1);
}

TEST_F(SoundTest, EachOverlappingVoiceRaisesTheMusicAtItsOwnEnd) {
  homeWithMusic();
  shell->playsoundvoice("test_voice_a");
  kit.wait(500);
  shell->playsoundvoice("test_voice_b");
  ASSERT_TRUE(shell->voiceChannel->playing());
  // Now 1500 ms after the first voice began. The second began at 500 and lasts 1500 ms, so it
  // speaks until 2000, yet the music is already back at full volume.
  kit.wait(500 + 500 + kFrame);  // the first ends at 1000 ms and raises the music
  EXPECT_DOUBLE_EQ(music(), 1);
  EXPECT_TRUE(shell->voiceChannel->playing()) << "the second voice still speaks";
  EXPECT_EQ(shell->voiceChannel->soundId(), "test_voice_b");
}

TEST_F(SoundTest, MutingCutsTheVoiceButTheNextVoiceStillPlays) {
  homeWithMusic();
  shell->playsoundvoice("test_voice_b");
  // Kept because the next voice may put another channel into voiceChannel, and it is this one that
  // muting must stop.
  auto first = shell->voiceChannel;
  kit.wait(200);
  kit.tap("mute_mc");
  EXPECT_FALSE(first->playing());
  shell->playsoundvoice("test_voice_a");
  EXPECT_TRUE(shell->voiceChannel->playing());
  EXPECT_GT(timeOf("voice test_voice_a"), 0);
  // The sound is still muted at this point.
  shell->playsound("snd_btn");
  EXPECT_GT(timeOf("sound snd_btn"), 0) << "the shell's own effects ignore mute";
}

TEST_F(SoundTest, ReturningFromTheBackgroundDuringTheIntroStartsTheHomeMusicEarly) {
  // Any frame from 60 to 239 lies in the intro, well before the home frame, 248.
  kit.waitUntil([&] { return shell->currentFrame() >= 60 && shell->currentFrame() < 240; }, 20000, "the intro");
  platform::lifecycle().deactivate();
  EXPECT_EQ(platform::clock().frameRate(), 0);
  int frame = shell->currentFrame();
  kit.wait(2000);
  EXPECT_EQ(shell->currentFrame(), frame) << "halted in the background";
  double t = now();
  platform::lifecycle().activate();
  kit.wait(1500 + kFrame);
  EXPECT_EQ(count("music snd_home", t), 1);
  // Still short of the home frame, so the music came from the return and not from the home menu.
  EXPECT_LT(shell->currentFrame(), 248);
  kit.waitUntil([&] { return shell->currentFrame() == 248; }, 20000, "the home frame");
  double home = now();
  kit.wait(1500 + kFrame);
  // Counted from the arrival on the home frame, so the early start during the intro is not
  // included.
  EXPECT_EQ(count("music snd_home", home), 1) << "the home frame cross-fades to it again";
}

TEST_F(SoundTest, TheBackgroundSilencesEverythingAndTheReturnRestartsTheMusicFromItsStart) {
  homeWithMusic();
  auto before = shell->sndChannel;
  platform::lifecycle().deactivate();
  EXPECT_FALSE(before->playing());
  platform::lifecycle().activate();
  EXPECT_EQ(platform::clock().frameRate(), platform::Clock::kDesignFrameRate);
  kit.wait(1500 + kFrame);
  // A different channel shows that the music was started anew and not resumed where it stopped.
  EXPECT_NE(shell->sndChannel, before);
  EXPECT_TRUE(shell->sndChannel->playing());
}

}  // namespace

namespace {

// A sound whose file could not be read plays nothing and says so; no `sound` line claims it played.
TEST_F(SoundTest, ASoundThatCouldNotBeReadLogsThatItDidNotPlayInsteadOfASoundLine) {
  auto file = (dir_ / "broken.wav").string();
  std::ofstream(file, std::ios::binary) << "RIFF garbage";
  platform::audio().addSound("broken", file, platform::kAppOwner);
  EXPECT_EQ(countContaining("error", "broken.wav"), 1);
  log.clear();
  double t = now();
  shell->playsound("broken");
  shell->playsoundvoice("broken");
  EXPECT_EQ(count("sound", t), 0);
  EXPECT_EQ(count("voice", t), 0);
  EXPECT_EQ(count("log sound broken not played: its file could not be read", t), 2);
  EXPECT_EQ(count("error", t), 0);
}

}  // namespace
