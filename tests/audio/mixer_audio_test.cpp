// The SDL_mixer backend on SDL's dummy sound driver: ends reported on the audio thread reach
// the game thread at a clock tick, once per play, never for a stopped play, also when plays
// outnumber the mixer's first channels and channels are reused; sounds decoded later (the
// browser's order) are heard once and whole.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/module_loader.h"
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

// The browser's order (no decoding threads): a sound file is read at load and decoded at its
// first play or in the spare time of a later frame (decodeSomePendingSounds), whichever comes
// first. Played so on the desktop's mixer, with what the mixer sends to the device recorded, each
// play is heard once, whole, at its own length, whichever of the two decoded it.
class DeferredDecoding : public MixerAudio {
 protected:
  void SetUp() override {
    MixerAudio::SetUp();
    if (IsSkipped()) return;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate_, &format, &channels) == 0 || format != AUDIO_S16SYS) GTEST_SKIP() << "not 16-bit sound";
    channels_ = channels;
    Mix_SetPostMix(&DeferredDecoding::heard, this);
    platform::deferSoundDecoding(true);
  }
  void TearDown() override {
    if (!IsSkipped()) Mix_SetPostMix(nullptr, nullptr);
    platform::deferSoundDecoding(!platform::kDecodingThreads);
    MixerAudio::TearDown();
  }
  // The mixer's output, on the audio thread: the runs of sound in it, each as its first and
  // last sounding frame. A tone crosses zero now and then, so only a gap of 10 ms parts two runs.
  static void SDLCALL heard(void* self, Uint8* stream, int bytes) {
    auto* t = static_cast<DeferredDecoding*>(self);
    const auto* s = reinterpret_cast<const Sint16*>(stream);
    std::lock_guard<std::mutex> lock(t->m_);
    for (int f = 0; f < bytes / 2 / t->channels_; ++t->frame_, ++f) {
      bool sounding = false;
      for (int c = 0; c < t->channels_; ++c) sounding = sounding || s[f * t->channels_ + c] != 0;
      if (!sounding) continue;
      if (t->runs_.empty() || t->frame_ - t->runs_.back().second > t->rate_ / 100)
        t->runs_.push_back({t->frame_, t->frame_});
      t->runs_.back().second = t->frame_;
    }
  }
  std::vector<double> runLengthsMs() {
    std::lock_guard<std::mutex> lock(m_);
    std::vector<double> ms;
    for (auto [first, last] : runs_) ms.push_back((last - first + 1) * 1000.0 / rate_);
    return ms;
  }
  std::mutex m_;
  std::vector<std::pair<long, long>> runs_;
  long frame_ = 0;
  int rate_ = 0, channels_ = 2;
};

TEST_F(DeferredDecoding, EachPlayIsHeardOnceAndWholeWhicheverDecodedIt) {
  namespace fs = std::filesystem;
  const fs::path later = dir_ / "later";
  fs::create_directories(later);
  // Lengths of a whole number of frames at the device's rate; the tone starts at a zero sample.
  const double toneMs = 300, blipMs = 120;
  audio_test::writeWav((later / "tone.wav").string(), static_cast<int>(toneMs), rate_, false, true);
  audio_test::writeWav((later / "blip.wav").string(), static_cast<int>(blipMs), rate_, false, true);
  std::vector<std::string> errors;
  platform::eventLog().setSink([&](double, const std::string& kind, const std::string& text) {
    if (kind == "error") errors.push_back(text);
  });
  audio().addFolder(later.string(), platform::kAppOwner);  // read, neither decoded yet
  // "tone" is played before any spare time came: decoded by its play.
  int toneEnds = 0, blipEnds = 0;
  auto tone = audio().play("tone");
  ASSERT_TRUE(tone->playing());
  tone->onEnd([&] { ++toneEnds; });
  ASSERT_TRUE(pump([&] { return toneEnds > 0; }, 3000));
  // Spare time then decodes what is left ("blip"), passing over "tone", decoded already.
  EXPECT_FALSE(platform::decodeSomePendingSounds(1000));
  pump([] { return false; }, 200);  // nothing more is heard meanwhile
  auto blip = audio().play("blip");
  blip->onEnd([&] { ++blipEnds; });
  ASSERT_TRUE(pump([&] { return blipEnds > 0; }, 3000));
  // And "tone" again, as its first play left it.
  auto again = audio().play("tone");
  again->onEnd([&] { ++toneEnds; });
  ASSERT_TRUE(pump([&] { return toneEnds > 1; }, 3000));
  pump([] { return false; }, 200);
  platform::eventLog().setSink({});
  std::vector<double> runs = runLengthsMs();
  ASSERT_EQ(runs.size(), 3u) << "each play heard once";
  for (auto [i, ms] : {std::pair{0, toneMs}, {1, blipMs}, {2, toneMs}}) EXPECT_NEAR(runs[i], ms, 1.0) << "play " << i;
  EXPECT_EQ(toneEnds, 2);
  EXPECT_EQ(blipEnds, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
