// The SDL2_mixer backend: each play takes a mixer channel of its own. SDL_mixer reports the end
// of a channel on its audio thread; the report is queued and delivered on the game thread at
// the next clock tick.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <atomic>
#include <mutex>
#include <vector>

#include "audio.h"
#include "clock.h"
#include "event_log.h"
#include "module_loader.h"
#include "regular_file.h"

namespace platform {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
constexpr int kStopFadeMs = 15;

// The open device, shared by every output made on it.
struct Device {
  bool open = false;
  int allocated = 0;
  // How many times each mixer channel has finished; written on the audio thread.
  std::array<std::atomic<std::uint64_t>, kMostChannels> finishes{};
  std::mutex mutex;
  std::vector<std::pair<int, std::uint64_t>> reports;  // (channel, its finish count), guarded
  // Game thread only: what each mixer channel plays now.
  struct Slot {
    std::uint64_t play = 0;
    std::uint64_t endsAt = 0;  // the finish count that ends this play
    std::function<void()> finished;
  };
  std::array<Slot, kMostChannels> slots;
};

Device& device() {
  static Device* d = new Device;  // outlives every channel, never torn down at exit
  return *d;
}

void SDLCALL channelFinished(int channel) {
  if (channel < 0 || channel >= kMostChannels) return;
  Device& d = device();
  std::uint64_t n = ++d.finishes[channel];
  std::lock_guard<std::mutex> lock(d.mutex);
  d.reports.emplace_back(channel, n);
}

void deliverEnds() {
  Device& d = device();
  std::vector<std::pair<int, std::uint64_t>> reports;
  {
    std::lock_guard<std::mutex> lock(d.mutex);
    reports.swap(d.reports);
  }
  for (auto [channel, n] : reports) {
    auto& slot = d.slots[channel];
    if (slot.play == 0 || slot.endsAt != n) continue;  // stopped, or a report of an earlier play
    auto fn = std::move(slot.finished);
    slot = {};
    if (fn) fn();
  }
}

// Without decoding threads (the browser) decoding every sound before the first frame would
// hold up the start, so a sound file is read at load and decoded in the time left of later
// animation frames (decodeSomePendingSounds), or at its first play if that comes first. Its
// length comes from the file's headers either way, so its end falls at the same game time.

// A sound file's bytes and, once decoded, its chunk in the device's format.
struct MixerSound {
  std::string file, bytes;
  Mix_Chunk* chunk = nullptr;
  std::string failure;  // why it could not be decoded, once tried
  ~MixerSound() {
    if (chunk) Mix_FreeChunk(chunk);
  }
  bool decode(std::string& error) {
    if (failure.empty()) {
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
      std::string().swap(bytes);
      if (chunk) return true;
      failure = "cannot load sound " + file + ": " + Mix_GetError();
    }
    error = failure;
    return false;
  }
};

// Sounds read but not decoded yet, oldest first; one dropped meanwhile is skipped. A folder's
// files may be read on decoding threads (where there are any), so the queue has a lock.
struct DeferredSounds {
  std::mutex m;
  std::deque<std::weak_ptr<MixerSound>> q;
  std::atomic<bool> on{!kDecodingThreads};  // sounds read now are decoded later
};
DeferredSounds& deferredSounds() {
  static auto* d = new DeferredSounds;
  return *d;
}

class MixerOutput final : public SoundOutput {
 public:
  ~MixerOutput() override { haltAll(); }
  bool records() const override { return false; }
  // Ends are handed over at each frame tick. A handler is added with each output: after an
  // engine reset the clock may have dropped the earlier one, and a spare one finds the queue empty.
  std::unique_ptr<SoundOutput> reopen() const override { return make(); }
  static std::unique_ptr<SoundOutput> make() {
    clock().addTickHandler([](double) { deliverEnds(); });
    return std::make_unique<MixerOutput>();
  }

  // SDL_mixer decodes and converts a file to the device's format without touching the device,
  // so this runs on any thread (its error text is per thread). Without decoding threads (the
  // browser) a file is only read here and decoded later (see MixerSound).
  FileReader reader() const override {
    return [](const std::string& file, std::string& error) -> std::shared_ptr<void> {
      auto sound = std::make_shared<MixerSound>();
      sound->file = file;
      std::string problem;
      if (!readRegularFile(file, sound->bytes, problem)) {
        error = "cannot load sound " + file + ": " + problem;
        return nullptr;
      }
      if (DeferredSounds& later = deferredSounds(); later.on) {
        std::lock_guard<std::mutex> lock(later.m);
        later.q.push_back(sound);
        return sound;
      }
      if (!sound->decode(error)) return nullptr;
      return sound;
    };
  }

  std::uint64_t start(const std::shared_ptr<void>& data, double, int loops, double volume,
                      std::function<void()> finished) override {
    Device& d = device();
    auto* sound = static_cast<MixerSound*>(data.get());
    std::string error;
    if (!sound->chunk && !sound->decode(error)) {
      eventLog().error(error);
      return 0;
    }
    Mix_Chunk* chunk = sound->chunk;
    // A free channel's last play has already been counted (SDL_mixer reports it before it
    // frees the channel), so the count before this play tells which report ends it.
    std::array<std::uint64_t, kMostChannels> before;
    for (int i = 0; i < kMostChannels; ++i) before[i] = d.finishes[i].load();
    int channel = Mix_PlayChannel(-1, chunk, loops);
    while (channel < 0 && d.allocated < kMostChannels) {
      d.allocated = Mix_AllocateChannels(std::min(kMostChannels, d.allocated * 2));
      for (int i = 0; i < kMostChannels; ++i) before[i] = d.finishes[i].load();
      channel = Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel < 0 || channel >= kMostChannels) {
      if (channel >= 0) Mix_HaltChannel(channel);
      eventLog().error(std::string("cannot play a sound: ") + Mix_GetError());
      return 0;
    }
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5));
    std::uint64_t play = nextPlay_++;
    d.slots[channel] = {play, before[channel] + 1, std::move(finished)};
    return play;
  }

  // A stop fades over a few ms: cutting a loud sound dead clicks. The channel stays busy
  // until the fade ends, and its end report then finds the slot empty.
  void halt(std::uint64_t play) override {
    int channel = find(play);
    if (channel < 0) return;
    device().slots[channel] = {};
    Mix_FadeOutChannel(channel, kStopFadeMs);
  }

  void setVolume(std::uint64_t play, double volume) override {
    int channel = find(play);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5));
  }

  void haltAll() override {
    for (auto& slot : device().slots) slot = {};
    Mix_FadeOutChannel(-1, kStopFadeMs);
  }

 private:
  static int find(std::uint64_t play) {
    auto& slots = device().slots;
    for (int i = 0; i < kMostChannels; ++i)
      if (slots[i].play == play) return i;
    return -1;
  }
  static inline std::uint64_t nextPlay_ = 1;  // unique across outputs on the device
};

bool openDevice() {
  Device& d = device();
  if (d.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eventLog().log(std::string("no sound device: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    eventLog().log(std::string("no sound device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  d.allocated = Mix_AllocateChannels(kFirstChannels);
  Mix_ChannelFinished(channelFinished);
  d.open = true;
  return true;
}

}  // namespace

bool decodeSomePendingSounds(double budgetMs) {
  DeferredSounds& later = deferredSounds();
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    std::shared_ptr<MixerSound> sound;
    {
      std::lock_guard<std::mutex> lock(later.m);
      if (later.q.empty()) return false;
      if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs)
        return true;
      sound = later.q.front().lock();
      later.q.pop_front();
    }
    if (!sound || sound->chunk || !sound->failure.empty()) continue;
    std::string error;
    sound->decode(error);  // a failure is logged at each play of the sound
  }
}

void deferSoundDecoding(bool later) { deferredSounds().on = later; }

bool useMixerAudio() {
  if (!openDevice()) return false;
  useSoundOutput(MixerOutput::make());
  return true;
}

}  // namespace platform
