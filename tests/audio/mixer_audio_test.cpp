// The SDL_mixer backend on SDL's dummy sound driver: ends reported on the audio thread reach
// the game thread at a clock tick, once per play, never for a stopped play, also when plays
// outnumber the mixer's first channels and channels are reused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "wav_fixture.h"

namespace {

using platform::audio;
using platform::clock;

class MixerAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetEngine();
    if (!platform::useMixerAudio()) GTEST_SKIP() << "no sound device";
    dir_ = std::filesystem::temp_directory_path() / ("mixer_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    audio_test::writeWav((dir_ / "short.wav").string(), 60, 44100, false, true);
    audio_test::writeWav((dir_ / "long.wav").string(), 2000, 44100, false, true);
    audio().addFolder(dir_.string(), platform::kAppOwner);
  }
  void TearDown() override {
    platform::useRecordingAudio();
    std::filesystem::remove_all(dir_);
  }
  // Lets real time pass while the game clock ticks, until done() or the limit.
  bool pump(const std::function<bool()>& done, double limitMs) {
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() < limitMs) {
      clock().advance(10);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  std::filesystem::path dir_;
};

TEST_F(MixerAudio, EndsArriveOnTheGameThreadOncePerPlay) {
  const auto gameThread = std::this_thread::get_id();
  constexpr int kPlays = 48;  // more than the mixer starts with
  std::vector<int> ends(kPlays, 0);
  std::vector<platform::ChannelRef> channels;
  bool offThread = false;
  for (int i = 0; i < kPlays; ++i) {
    channels.push_back(audio().play("short"));
    channels.back()->onEnd([&, i] {
      ++ends[i];
      offThread = offThread || std::this_thread::get_id() != gameThread;
    });
  }
  for (auto& c : channels) EXPECT_TRUE(c->playing());
  auto all = [&] {
    for (int e : ends)
      if (e == 0) return false;
    return true;
  };
  ASSERT_TRUE(pump(all, 5000));
  // The freed channels take new plays; earlier reports must not end them.
  auto again = audio().play("long");
  int againEnds = 0;
  again->onEnd([&] { ++againEnds; });
  pump([] { return false; }, 300);
  EXPECT_TRUE(again->playing());
  EXPECT_EQ(againEnds, 0);
  for (int e : ends) EXPECT_EQ(e, 1);
  EXPECT_FALSE(offThread);
  for (auto& c : channels) EXPECT_FALSE(c->playing());
}

TEST_F(MixerAudio, AStoppedPlayNeverEnds) {
  int ends = 0;
  auto a = audio().play("short");
  a->onEnd([&] { ++ends; });
  a->stop();
  auto b = audio().play("long", 3);
  b->onEnd([&] { ++ends; });
  b->setVolume(0.3);
  audio().stopAll();
  pump([] { return false; }, 400);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(a->playing());
  EXPECT_FALSE(b->playing());
  EXPECT_TRUE(audio().records().empty());  // only the recording backend keeps records
}

// The mixer refuses what the recording backend refuses, each with one error line at load: a cut
// WAV, a header claiming more than the file, garbage given to the decoder, a pipe (never opened
// in a way that would wait for a writer). A good file beside them still plays.
TEST_F(MixerAudio, UnreadableSoundsGiveOneErrorLineEachAtLoad) {
  namespace fs = std::filesystem;
  fs::path bad = dir_ / "bad";
  fs::create_directories(bad);
  audio_test::writeWav((bad / "good.wav").string(), 60, 44100, false, true);
  std::string whole;
  {
    std::ifstream in(bad / "good.wav", std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(bad / "cut.wav", std::ios::binary) << whole.substr(0, whole.size() - 40);
  std::ofstream(bad / "noise.ogg", std::ios::binary) << "OggS but nothing an ogg decoder can use";
  ASSERT_EQ(::mkfifo((bad / "pipe.wav").c_str(), 0600), 0);
  std::vector<std::string> errors;
  platform::eventLog().setSink([&](double, const std::string& kind, const std::string& text) {
    if (kind == "error") errors.push_back(text);
  });
  audio().addFolder(bad.string(), platform::kAppOwner);
  platform::eventLog().setSink({});
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("cut.wav: its header claims"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("noise.ogg"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("pipe.wav: not a regular file"), std::string::npos) << errors[2];
  EXPECT_TRUE(audio().has("good"));
  for (const char* id : {"cut", "noise", "pipe"}) EXPECT_FALSE(audio().has(id)) << id;
  EXPECT_TRUE(audio().play("good")->playing());
}

}  // namespace
