// The SDL_mixer backend on SDL's dummy sound driver: ends reported on the audio thread reach
// the game thread at a clock tick, once per play, never for a stopped play, also when plays
// outnumber the mixer's first channels and channels are reused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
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

}  // namespace
