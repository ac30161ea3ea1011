// The recording backend: plays nothing; each sound ends on the game clock after its length
// times its plays. The library around it keeps the records.
#include <map>
#include <memory>

#include "audio.h"
#include "clock.h"
#include "event_log.h"

namespace platform {
namespace {

class RecordingOutput final : public SoundOutput {
 public:
  // Pending ends are not cancelled here: an engine reset replaces the clock before the audio,
  // and the old timer ids may name new timers. The token makes any left-over end do nothing.
  bool records() const override { return true; }
  std::unique_ptr<SoundOutput> reopen() const override { return std::make_unique<RecordingOutput>(); }
  FileReader reader() const override {
    return [](const std::string& file, std::string& error) -> std::shared_ptr<void> {
      double ms = wavLengthMs(file);
      if (ms < 0) {
        error = "cannot read sound file " + file;
        return nullptr;
      }
      return std::make_shared<double>(ms);
    };
  }
  std::uint64_t start(const std::shared_ptr<void>& data, double lengthMs, int loops, double volume,
                      std::function<void()> finished) override {
    std::uint64_t play = next_++;
    if (loops >= 0) {
      // The timer belongs to the engine, not to whoever played the sound: a module's unload
      // drops its end callbacks, not the channel's end.
      OwnerScope engine(kAppOwner);
      std::weak_ptr<int> alive = token_;
      timers_[play] = clock().setTimeout(lengthMs * (loops + 1), [this, alive, play, finished] {
        if (alive.expired()) return;
        timers_.erase(play);
        finished();
      });
    }
    return play;
  }
  void halt(std::uint64_t play) override {
    auto it = timers_.find(play);
    if (it == timers_.end()) return;
    clock().cancel(it->second);
    timers_.erase(it);
  }
  void setVolume(std::uint64_t, double) override {}
  void haltAll() override {
    for (auto& [play, timer] : timers_) clock().cancel(timer);
    timers_.clear();
  }

 private:
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, TimerId> timers_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<SoundOutput> makeRecordingOutput() { return std::make_unique<RecordingOutput>(); }

}  // namespace platform
