// The sound library on the recording backend: channels, end events on the game clock, stop,
// stopAll, volume tweens, unknown ids and module unload.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/tween.h"
#include "wav_fixture.h"

namespace {

using platform::audio;
using platform::clock;
using Kind = platform::SoundRecord::Kind;

// Sounds and callbacks registered under this owner are the ones that unloadOwner(kModule) must
// take away, while those of kAppOwner stay.
constexpr platform::OwnerId kModule = 7;

using audio_test::writeWav;

// Every test starts from a reset engine and a temporary folder of WAV files whose lengths it
// knows. Time moves only when a test calls clock().advance, so ends and fades fall on exact game
// milliseconds and no test waits for real playback.
class RecordingAudio : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at once out of each other's
  // files. Only the shell folder is registered here; tests that need the module's sounds add that
  // folder themselves.
  void SetUp() override {
    platform::resetEngine();
    dir_ = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "shell");
    std::filesystem::create_directories(dir_ / "module");
    writeWav(file("shell/pop.wav"), 200);
    writeWav(file("shell/song.wav"), 1000, 44100);
    // The same id has a different length in each folder, 100 ms here and 400 ms in the module's,
    // so a test can tell from the playing time which file was chosen.
    writeWav(file("shell/shared.wav"), 100);
    writeWav(file("module/shared.wav"), 400);
    writeWav(file("module/crack.wav"), 300);
    audio().addFolder(file("shell"), platform::kAppOwner);
    // The sink writes into this fixture's errors_, so it must not outlive the fixture; TearDown
    // takes it out first.
    platform::eventLog().setSink([this](double, const std::string& kind, const std::string& text) {
      if (kind == "error") errors_.push_back(text);
    });
  }
  void TearDown() override {
    platform::eventLog().setSink({});
    std::filesystem::remove_all(dir_);
  }
  std::string file(const std::string& rel) const { return (dir_ / rel).string(); }
  // Returns copies in the order of records(), so a result stays usable while later calls add more
  // records.
  std::vector<platform::SoundRecord> recordsOf(Kind kind) const {
    std::vector<platform::SoundRecord> out;
    for (const auto& r : audio().records())
      if (r.kind == kind) out.push_back(r);
    return out;
  }

  std::filesystem::path dir_;
  std::vector<std::string> errors_;
};

// loops counts the repeats after the first play: pop with 2 loops plays three times, 3 x 200 = 600
// ms, and song with 1 loop lasts 2 x 1000 = 2000 ms.
TEST_F(RecordingAudio, EachPlayIsANewChannelEndingAfterItsLengthTimesItsPlays) {
  struct Case {
    std::string id;
    int loops;
    double endsAtMs;
  };
  for (const Case& c : std::vector<Case>{{"pop", 0, 200}, {"pop", 2, 600}, {"song", 1, 2000}}) {
    SCOPED_TRACE(c.id + " loops " + std::to_string(c.loops));
    // Each case starts over, so that exactly one Play and one End record can be expected below.
    // The folder has to be registered again after the reset.
    platform::resetEngine();
    audio().addFolder(file("shell"), platform::kAppOwner);
    // Starting at 40 ms instead of 0 shows that records carry the time of the game clock and not
    // the time since the play: the first case must end at 40 + 200 = 240.
    clock().advance(40);
    int ends = 0;
    auto ch = audio().play(c.id, c.loops);
    ch->onEnd([&] { ++ends; });
    EXPECT_EQ(ch->soundId(), c.id);
    EXPECT_TRUE(ch->playing());
    // Stopping 1 ms short and then adding the last one pins the end to its exact millisecond.
    clock().advance(c.endsAtMs - 1);
    EXPECT_TRUE(ch->playing());
    EXPECT_EQ(ends, 0);
    clock().advance(1);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ends, 1);
    clock().advance(5000);
    EXPECT_EQ(ends, 1);
    auto plays = recordsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_DOUBLE_EQ(plays[0].gameMs, 40);
    EXPECT_EQ(plays[0].value, c.loops);
    auto endRecs = recordsOf(Kind::End);
    ASSERT_EQ(endRecs.size(), 1u);
    EXPECT_DOUBLE_EQ(endRecs[0].gameMs, 40 + c.endsAtMs);
  }
}

// The first pop runs from 0 to 200 ms and the second from 100 to 300. The checks at 250 and 350 ms
// therefore see one channel over and the other playing, then both over.
TEST_F(RecordingAudio, TwoPlaysOfOneSoundAreIndependentChannels) {
  auto first = audio().play("pop");
  clock().advance(100);
  auto second = audio().play("pop");
  EXPECT_NE(first, second);
  first->setVolume(0.3);
  EXPECT_DOUBLE_EQ(second->volume(), 1.0);
  clock().advance(150);
  EXPECT_FALSE(first->playing());
  EXPECT_TRUE(second->playing());
  clock().advance(100);
  EXPECT_FALSE(second->playing());
}

// The returned handle dies at the end of the statement, so the library itself has to keep the
// channel and its callback until the sound is over.
TEST_F(RecordingAudio, APlayNobodyHoldsStillEndsWithItsEvent) {
  int ends = 0;
  audio().play("pop")->onEnd([&] { ++ends; });  // the caller keeps no handle (a replaced voice)
  clock().advance(300);
  EXPECT_EQ(ends, 1);
}

TEST_F(RecordingAudio, StopPreventsTheEndEventAndStopAllStopsEveryChannel) {
  int ends = 0;
  auto a = audio().play("pop");
  a->onEnd([&] { ++ends; });
  clock().advance(100);
  a->stop();
  a->stop();  // a second stop is not another record
  EXPECT_FALSE(a->playing());

  auto b = audio().play("pop");
  // 100 loops make 101 plays, 101000 ms in all. The 200000 ms advanced below go well past that, so
  // an end event that survived stopAll would be counted.
  auto c = audio().play("song", 100);
  b->onEnd([&] { ++ends; });
  c->onEnd([&] { ++ends; });
  clock().advance(10);
  audio().stopAll();
  EXPECT_FALSE(b->playing());
  EXPECT_FALSE(c->playing());
  clock().advance(200000);
  EXPECT_EQ(ends, 0);

  // stopAll writes a single StopAll record and no Stop for the channels it ends, so the one Stop
  // here is that of the first channel, at 100 ms.
  ASSERT_EQ(recordsOf(Kind::Stop).size(), 1u);
  EXPECT_DOUBLE_EQ(recordsOf(Kind::Stop)[0].gameMs, 100);
  ASSERT_EQ(recordsOf(Kind::StopAll).size(), 1u);
  EXPECT_DOUBLE_EQ(recordsOf(Kind::StopAll)[0].gameMs, 110);
  EXPECT_TRUE(recordsOf(Kind::End).empty());
}

// Tween lengths are in seconds while the clock advances in milliseconds. The first fade would
// finish at 1500 ms; the second starts at 500 and is due at 1000. Advancing to 3500 passes both,
// so a completion left over from the replaced fade would show.
TEST_F(RecordingAudio, ANewVolumeTweenReplacesTheRunningOneWhoseCompletionNeverRuns) {
  auto music = audio().play("song", 100);
  bool fadeOutDone = false, duckDone = false;
  platform::tweenVolume(music, 0, 1.5, platform::Ease::Linear, [&] { fadeOutDone = true; });
  clock().advance(500);
  double mid = music->volume();
  EXPECT_LT(mid, 1.0);
  EXPECT_GT(mid, 0.0);
  platform::tweenVolume(music, 0.2, 0.5, platform::Ease::Linear, [&] { duckDone = true; });
  EXPECT_DOUBLE_EQ(music->volume(), mid);  // changes from the next step on
  clock().advance(3000);
  EXPECT_NEAR(music->volume(), 0.2, 1e-9);
  EXPECT_TRUE(duckDone);
  EXPECT_FALSE(fadeOutDone);
  // Volume steps are recorded as well, and the last record must hold the target value, not a step
  // just short of it.
  auto vols = recordsOf(Kind::Volume);
  ASSERT_FALSE(vols.empty());
  EXPECT_NEAR(vols.back().value, 0.2, 1e-9);
}

// The game may wait for a fade's completion to go on, so it must come even when the sound is
// stopped and the block's end has dropped the caller's handle. 1600 ms is just past the 1.5 s
// fade.
TEST_F(RecordingAudio, AVolumeFadeCompletesOnAChannelTheCallerLetGoOfOrThatWasStopped) {
  bool done = false;
  {
    auto ch = audio().play("pop");
    ch->stop();
    platform::tweenVolume(ch, 0, 1.5, platform::Ease::Linear, [&] { done = true; });
  }
  clock().advance(1600);
  EXPECT_TRUE(done);
  // An empty channel takes tweens too (the music channel before the first music).
  auto empty = audio().emptyChannel();
  platform::tweenVolume(empty, 0.2, 0.5);
  clock().advance(600);
  EXPECT_NEAR(empty->volume(), 0.2, 1e-9);
  EXPECT_FALSE(empty->playing());
}

TEST_F(RecordingAudio, AnUnknownIdLogsAnErrorAndGivesASilentChannel) {
  auto ch = audio().play("nosuchsound");
  // The handle is not null, so callers can stop it or set its volume without a check; doing so
  // below adds no further error.
  ASSERT_TRUE(ch);
  EXPECT_FALSE(ch->playing());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("nosuchsound"), std::string::npos);
  EXPECT_TRUE(recordsOf(Kind::Play).empty());
  ch->stop();
  ch->setVolume(0.5);
  clock().advance(1000);
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(RecordingAudio, AModulesSoundsAndEndCallbacksGoWithItsUnload) {
  audio().addFolder(file("module"), kModule);
  EXPECT_TRUE(audio().has("crack"));
  // The module's "shared" shadows the shell's while it is loaded.
  auto shadowed = audio().play("shared");
  clock().advance(100);
  EXPECT_TRUE(shadowed->playing());  // 400 ms, not the shell's 100 ms

  int moduleEnds = 0, shellEnds = 0;
  auto shellSound = audio().play("song");
  {
    // A callback belongs to the owner in scope when it is registered. This one channel of a shell
    // sound thus carries one callback of the module and one registered outside the scope, and the
    // unload may drop only the first.
    platform::OwnerScope scope(kModule);
    shellSound->onEnd([&] { ++moduleEnds; });
  }
  shellSound->onEnd([&] { ++shellEnds; });
  auto crack = audio().play("crack");

  audio().unloadOwner(kModule);
  EXPECT_FALSE(audio().has("crack"));
  EXPECT_FALSE(crack->playing());    // its sound is gone
  EXPECT_FALSE(shadowed->playing());
  EXPECT_TRUE(shellSound->playing());
  // song started at 100 ms and lasts 1000, so this reaches its end exactly. The sound outlives the
  // unload and still calls the remaining callback.
  clock().advance(1000);
  EXPECT_EQ(moduleEnds, 0);
  EXPECT_EQ(shellEnds, 1);

  auto back = audio().play("shared");
  clock().advance(100);
  EXPECT_FALSE(back->playing());  // the shell's own 100 ms sound again
  // Once unloaded, crack is an unknown id, and this play gives the only error of the test.
  audio().play("crack");
  EXPECT_EQ(errors_.size(), 1u);
}

// A play stopped before its natural end writes "cut ID" (a stop, stopping every sound, an
// unload); a play that ends by itself, or a stop of one already over, writes nothing.
TEST_F(RecordingAudio, APlayStoppedBeforeItsEndIsLoggedAsACut) {
  std::vector<std::string> cuts;
  // This replaces the sink from SetUp, so errors_ stays empty in this test.
  platform::eventLog().setSink([&](double ms, const std::string& kind, const std::string& id) {
    if (kind == "cut") cuts.push_back(std::to_string(static_cast<int>(ms)) + " " + id);
  });
  audio().addFolder(file("module"), kModule);
  clock().advance(10);
  auto ended = audio().play("pop");
  auto stopped = audio().play("song");
  clock().advance(250);  // pop (200 ms) is over
  ended->stop();
  stopped->stop();
  stopped->stop();
  auto a = audio().play("pop"), b = audio().play("song");
  clock().advance(50);
  audio().stopAll();
  auto crack = audio().play("crack");
  auto shell = audio().play("pop");
  clock().advance(50);
  audio().unloadOwner(kModule);
  // pop and song start at 10 ms; at 260 pop has been over since 210, so only song is cut. The pair
  // started at 260 is cut by stopAll at 310, in the order of play. Of the two started at 310, the
  // unload at 360 cuts crack and leaves the shell's pop playing.
  EXPECT_EQ(cuts, (std::vector<std::string>{"260 song", "310 pop", "310 song", "360 crack"}));
}

TEST_F(RecordingAudio, EndCallbacksRunUnderTheirOwnerAndAFaultInOneIsOnlyLogged) {
  audio().addFolder(file("module"), kModule);
  auto ch = audio().play("crack");
  // Starts as a value other than kModule, so a callback that never ran cannot pass for one that
  // ran under the right owner.
  platform::OwnerId seen = -1;
  bool later = false;
  {
    platform::OwnerScope scope(kModule);
    // The faulty callback is registered first on purpose: the one after it must still run.
    ch->onEnd([&] { throw std::runtime_error("boom"); });
    ch->onEnd([&] {
      seen = platform::currentOwner();
      later = true;
    });
  }
  // The scope is closed by now, so the owner seen in the callback can only come from what was
  // stored at registration.
  clock().advance(300);
  EXPECT_EQ(seen, kModule);
  EXPECT_TRUE(later);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("boom"), std::string::npos);
}

TEST_F(RecordingAudio, AResetWithSoundsPlayingLeavesTheNewClocksTimersAlone) {
  auto ch = audio().play("song");
  int ends = 0;
  ch->onEnd([&] { ++ends; });
  // An engine reset replaces the clock first; its first timer may reuse the old timer's id.
  clock() = platform::Clock();
  bool stepRan = false;
  clock().setTimeout(50, [&] { stepRan = true; });
  // song's end timer belonged to the old clock. Cancelling it by id on the new one could remove
  // the 50 ms step instead, which stepRan would show.
  platform::resetAudio();
  clock().advance(2000);
  EXPECT_TRUE(stepRan);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(ch->playing());
  EXPECT_FALSE(audio().has("song"));
}

TEST_F(RecordingAudio, WavLengthsComeFromTheHeader) {
  writeWav(file("list.wav"), 640, 44100, true);
  EXPECT_NEAR(platform::wavLengthMs(file("list.wav")), 640, 0.1);
  EXPECT_NEAR(platform::wavLengthMs(file("shell/pop.wav")), 200, 0.1);
  // A negative length means the file could not be read, whether it is malformed or missing.
  std::ofstream(file("bad.wav")) << "not a sound";
  EXPECT_LT(platform::wavLengthMs(file("bad.wav")), 0);
  EXPECT_LT(platform::wavLengthMs(file("missing.wav")), 0);
  // An unreadable file is refused with a log line, not registered.
  audio().addSound("bad", file("bad.wav"), platform::kAppOwner);
  EXPECT_FALSE(audio().has("bad"));
  // The one error comes from addSound; the two failed wavLengthMs calls above log nothing.
  EXPECT_EQ(errors_.size(), 1u);
}

// Each sound file that cannot be read is one error line at load naming the file and why, and is
// not registered; a play of it then logs that it did not play (a log line, not another error).
TEST_F(RecordingAudio, UnreadableSoundsGiveOneLineAtLoadAndTheirPlaysSayTheyDidNotPlay) {
  namespace fs = std::filesystem;
  fs::create_directories(dir_ / "damaged");
  writeWav(file("damaged/whole.wav"), 200);
  std::string whole;
  {
    // The intact file's bytes are the template from which the damaged ones are made.
    std::ifstream in(file("damaged/whole.wav"), std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto put = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(file("damaged/" + name), std::ios::binary) << bytes;
  };
  // Returns a copy of the good file with four bytes at the given offset overwritten, lowest byte
  // first as WAV stores numbers: 2000000000 is 0x77359400 and becomes 00 94 35 77.
  auto withU32 = [&](std::size_t at, std::uint32_t v) {
    std::string b = whole;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
    return b;
  };
  // In a WAV file the chunk's size field follows directly after its four-letter name.
  const std::size_t dataSize = whole.find("data") + 4;
  struct Case {
    const char* id;
    const char* why;  // part of the error line
  };
  // The errors are compared by position, so a new case must go in at its place by file name.
  // bigriff's message says 2000000008 because the RIFF size leaves out the 8 bytes before its own
  // count starts.
  const Case cases[] = {{"bigdata", "claims 2000000000 bytes of sound"}, {"bigriff", "claims 2000000008 bytes"},
                        {"cut", "claims"}, {"folder", "not a regular file"}, {"garbage", "not a WAV"},
                        {"noise", "not a regular file"}, {"pipe", "not a regular file"}};  // file name order
  // The header still gives the full length while half of the bytes are gone.
  put("cut.wav", whole.substr(0, whole.size() / 2));
  put("garbage.wav", "RIFX nonsense, not a sound at all");
  fs::create_directories(dir_ / "damaged" / "folder.wav");
  ASSERT_EQ(::mkfifo(file("damaged/pipe.wav").c_str(), 0600), 0);  // no writer: opening it would block
  put("bigdata.wav", withU32(dataSize, 2000000000u));
  put("bigriff.wav", withU32(4, 2000000000u));
  fs::create_directories(dir_ / "damaged" / "noise.ogg");
  std::vector<std::string> logs;
  // Errors and all other log lines are kept apart, since a play of an unreadable sound must give a
  // plain line and no second error.
  platform::eventLog().setSink([&](double, const std::string& kind, const std::string& text) {
    (kind == "error" ? errors_ : logs).push_back(text);
  });
  audio().addFolder(file("damaged"), kModule);
  EXPECT_TRUE(audio().has("whole"));
  // An assertion and not an expectation, because the loop below indexes errors_ by case.
  ASSERT_EQ(errors_.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].id);
    const std::string& line = errors_[i];
    EXPECT_NE(line.find("/damaged/" + std::string(cases[i].id) + "."), std::string::npos) << line;
    EXPECT_EQ(line.rfind("cannot read sound file ", 0), 0u) << line;
    EXPECT_NE(line.find(cases[i].why), std::string::npos) << line;
    EXPECT_FALSE(audio().has(cases[i].id));
  }
  errors_.clear();
  logs.clear();
  auto ch = audio().play("cut");
  EXPECT_FALSE(ch->playing());
  EXPECT_TRUE(errors_.empty());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "sound cut not played: its file could not be read");
  EXPECT_TRUE(recordsOf(Kind::Play).empty());
  // Gone with its owner: the id is unknown again.
  audio().unloadOwner(kModule);
  audio().play("cut");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("unknown sound id"), std::string::npos);
}

}  // namespace
