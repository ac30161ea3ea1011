// The sound library and its channels, shared by every backend.
#include "audio.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <map>
#include <set>

#include "clock.h"
#include "event_log.h"
#include "regular_file.h"

namespace platform {

std::unique_ptr<SoundOutput> makeRecordingOutput();  // audio_recording.cpp

double wavLengthMs(const std::string& file, std::string* problem) {
  std::string why;
  double ms = -1;
  OpenedFile f = openRegularFile(file);
  if (f.fd < 0) {
    why = f.problem;
  } else {
    const std::uint64_t size = f.size;
    auto readAt = [&](unsigned char* out, std::size_t n, std::uint64_t at) { return platform::readAt(f, out, n, at); };
    auto u32 = [](const unsigned char* p) { return std::uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; };
    unsigned char riff[12];
    if (readAt(riff, 4, 0) && std::memcmp(riff, "OggS", 4) == 0) {
      // Ogg Vorbis: the last page's granule position (its sample count) over the sample rate of
      // the identification header at the start of the first page.
      unsigned char first[58];
      why = "not an Ogg Vorbis file";
      // Page header of 27 bytes, one segment entry, then "\x01vorbis", version, channels, rate.
      if (readAt(first, sizeof first, 0) && first[26] == 1 && std::memcmp(first + 28, "\x01vorbis", 7) == 0) {
        std::uint32_t rate = u32(first + 40);
        std::uint64_t tail = std::min<std::uint64_t>(size, 65536);
        std::string end(static_cast<std::size_t>(tail), '\0');
        std::size_t at = std::string::npos;
        if (rate != 0 && readAt(reinterpret_cast<unsigned char*>(end.data()), end.size(), size - tail))
          at = end.rfind("OggS");
        if (at != std::string::npos && at + 14 <= end.size()) {
          std::uint64_t granule = 0;
          for (int i = 7; i >= 0; --i) granule = granule << 8 | static_cast<unsigned char>(end[at + 6 + i]);
          why.clear();
          ms = 1000.0 * static_cast<double>(granule) / rate;
        }
      }
    } else if (!readAt(riff, 12, 0) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
      why = "not a WAV file";
    } else if (std::uint64_t(u32(riff + 4)) + 8 > size) {
      why = "its header claims " + std::to_string(std::uint64_t(u32(riff + 4)) + 8) + " bytes, the file holds " +
            std::to_string(size);
    } else {
      std::uint32_t byteRate = 0;
      unsigned char head[8];
      why = "no sound data in it";
      for (std::uint64_t at = 12; readAt(head, 8, at);) {
        std::uint32_t chunk = u32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
          unsigned char fmt[16];
          if (chunk < 16 || !readAt(fmt, 16, at + 8)) {
            why = "a damaged format chunk";
            break;
          }
          byteRate = u32(fmt + 8);
        } else if (std::memcmp(head, "data", 4) == 0) {
          if (byteRate == 0) {
            why = "no format before its sound data";
          } else if (at + 8 + chunk > size) {
            why = "its header claims " + std::to_string(chunk) + " bytes of sound, the file holds " +
                  std::to_string(size - at - 8);
          } else {
            why.clear();
            ms = 1000.0 * chunk / byteRate;
          }
          break;
        }
        at += 8 + std::uint64_t(chunk) + (chunk & 1);
      }
    }
    ::close(f.fd);
  }
  if (problem) *problem = why;
  return ms;
}

namespace {

class Library;

// A play stopped before its natural end is a cut: the log shows it, so that a cue stopped
// before it could be heard is visible in a run.
void logCut(const std::string& id) { eventLog().write("cut", id); }

// One play of one sound. play_ is nonzero only while the sound is heard, and then lib_ is set too,
// which is why stop() and finished() test play_ alone. An empty channel has no library and never
// plays.
class Channel final : public SoundChannel {
 public:
  Channel(Library* lib, std::string id) : lib_(lib), id_(std::move(id)) {}
  void stop() override;
  double volume() const override { return volume_; }
  void setVolume(double v) override;
  bool playing() const override { return play_ != 0; }
  const std::string& soundId() const override { return id_; }
  void onEnd(std::function<void()> fn) override {
    // The current owner is stored with the callback, so unloading that owner can remove it and
    // leave the others.
    if (fn) ends_.push_back({currentOwner(), std::move(fn)});
  }

  // Library side.
  void started(std::uint64_t play, std::shared_ptr<void> data, OwnerId soundOwner) {
    play_ = play;
    data_ = std::move(data);
    soundOwner_ = soundOwner;
  }
  void silence() {  // stops being heard without a record or an end event
    play_ = 0;
    data_.reset();
  }
  void finished();
  void dropOwner(OwnerId owner) {
    std::erase_if(ends_, [&](const auto& e) { return e.first == owner; });
  }
  OwnerId soundOwner() const { return soundOwner_; }
  // Cuts the channel off from a library that is going away. A caller may still hold it, but it
  // reports not playing and its end callbacks never run.
  void detach() {
    silence();
    lib_ = nullptr;
    ends_.clear();
  }

 private:
  Library* lib_;
  std::string id_;
  double volume_ = 1;
  std::uint64_t play_ = 0;  // the output's play, 0 when not playing
  std::shared_ptr<void> data_;  // keeps the sound loaded while it plays
  OwnerId soundOwner_ = kAppOwner;
  std::vector<std::pair<OwnerId, std::function<void()>>> ends_;
};

std::uint64_t nextSerial() {
  static std::uint64_t n = 0;
  return ++n;
}

class Library final : public Audio {
 public:
  explicit Library(std::unique_ptr<SoundOutput> out) : out_(std::move(out)) {}
  ~Library() override {
    for (auto& c : channels_) c->detach();
  }

  void addFolder(const std::string& folder, OwnerId owner) override { addPrepared(folderReader(folder)(), owner); }

  std::function<PreparedFolder()> folderReader(const std::string& folder) const override {
    return [folder, read = out_->reader(), library = serial_] {
      namespace fs = std::filesystem;
      PreparedFolder out;
      out.library = library;
      out.folder = folder;
      std::error_code ec;
      if (!fs::is_directory(folder, ec)) return out;
      out.found = true;
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(folder, ec)) {
        auto ext = e.path().extension().string();
        if (ext == ".wav" || ext == ".ogg") files.push_back(e.path());  // a folder or pipe so named fails below
      }
      std::sort(files.begin(), files.end());
      for (const auto& f : files) {
        PreparedSound s{f.stem().string(), f.string(), 0, nullptr, ""};
        s.data = readSound(read, s.file, s.lengthMs, s.error);
        out.sounds.push_back(std::move(s));
      }
      return out;
    };
  }

  void addPrepared(PreparedFolder prepared, OwnerId owner) override {
    if (prepared.library != serial_) prepared = folderReader(prepared.folder)();
    if (!prepared.found) {
      eventLog().error("sound folder not found: " + prepared.folder);
      return;
    }
    for (auto& s : prepared.sounds) {
      if (!s.data) {
        eventLog().error(s.error);
        unusable(s.id, owner);
        continue;
      }
      add(s.id, s.file, owner, s.lengthMs, std::move(s.data));
    }
  }

  void addSound(const std::string& id, const std::string& file, OwnerId owner) override {
    double lengthMs = 0;
    std::string error;
    auto data = readSound(out_->reader(), file, lengthMs, error);
    if (!data) {
      eventLog().error(error);
      unusable(id, owner);
      return;
    }
    add(id, file, owner, lengthMs, std::move(data));
  }

  bool has(const std::string& id) const override { return sounds_.count(id) != 0; }

  std::vector<std::string> ids() const override {
    std::vector<std::string> out;
    for (const auto& [id, stack] : sounds_) out.push_back(id);
    return out;
  }

  ChannelRef play(const std::string& id, int loops) override {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) {
      if (unusable_.count(id))  // its load already logged the error
        eventLog().log("sound " + id + " not played: its file could not be read");
      else
        eventLog().error("unknown sound id \"" + id + "\"");
      return emptyChannel();
    }
    const Entry& e = it->second.back();
    auto ch = std::make_shared<Channel>(this, id);
    std::weak_ptr<Channel> weak = ch;
    std::uint64_t p = out_->start(e.data, e.lengthMs, loops, 1.0, [weak] {
      if (auto c = weak.lock()) c->finished();
    });
    record(SoundRecord::Kind::Play, id, loops);
    if (p == 0) return ch;  // the output logged why; the channel stays silent
    ch->started(p, e.data, e.owner);
    prune();
    channels_.push_back(ch);
    return ch;
  }

  ChannelRef emptyChannel() override { return std::make_shared<Channel>(nullptr, ""); }

  void stopAll() override {
    for (auto& c : channels_)
      if (c->playing()) {
        c->silence();
        logCut(c->soundId());
      }
    channels_.clear();
    out_->haltAll();
    record(SoundRecord::Kind::StopAll, "");
  }

  void unloadOwner(OwnerId owner) override {
    for (auto& c : std::vector<std::shared_ptr<Channel>>(channels_)) {
      c->dropOwner(owner);
      if (c->playing() && c->soundOwner() == owner) c->stop();
    }
    for (auto it = sounds_.begin(); it != sounds_.end();) {
      std::erase_if(it->second, [&](const Entry& e) { return e.owner == owner; });
      it = it->second.empty() ? sounds_.erase(it) : std::next(it);
    }
    for (auto it = unusable_.begin(); it != unusable_.end();) {
      it->second.erase(owner);
      it = it->second.empty() ? unusable_.erase(it) : std::next(it);
    }
    prune();
  }

  const std::vector<SoundRecord>& records() const override { return records_; }
  void clearRecords() override { records_.clear(); }

  // Channel side.
  SoundOutput& output() { return *out_; }
  void record(SoundRecord::Kind kind, const std::string& id, double value = 0) {
    if (out_->records()) records_.push_back({clock().now(), kind, id, value});
  }

 private:
  struct Entry {
    std::string file;
    OwnerId owner;
    double lengthMs;
    std::shared_ptr<void> data;
  };
  void add(const std::string& id, const std::string& file, OwnerId owner, double lengthMs, std::shared_ptr<void> data) {
    auto& stack = sounds_[id];
    std::erase_if(stack, [&](const Entry& e) { return e.owner == owner; });
    stack.push_back({file, owner, lengthMs, std::move(data)});
  }

  // An id whose file could not be read: its plays say they did not play.
  void unusable(const std::string& id, OwnerId owner) { unusable_[id].insert(owner); }

  // Reads one sound file with the output's reader: a WAV is first checked against its file
  // (a regular file whose header matches its size), so every backend refuses the same files.
  static std::shared_ptr<void> readSound(const SoundOutput::FileReader& read, const std::string& file,
                                         double& lengthMs, std::string& error) {
    std::string problem;
    lengthMs = 0;
    if (std::filesystem::path(file).extension() == ".wav") {
      lengthMs = wavLengthMs(file, &problem);
    } else if (OpenedFile f = openRegularFile(file); f.fd < 0) {
      problem = f.problem;
    } else {
      ::close(f.fd);
      lengthMs = std::max(0.0, wavLengthMs(file));  // an Ogg Vorbis file's, 0 for another kind
    }
    if (!problem.empty()) {
      error = "cannot read sound file " + file + ": " + problem;
      return nullptr;
    }
    return read(file, error);
  }

  void prune() {
    std::erase_if(channels_, [](const std::shared_ptr<Channel>& c) { return !c->playing(); });
  }

  std::unique_ptr<SoundOutput> out_;
  std::uint64_t serial_ = nextSerial();  // tells prepared folders of an earlier library apart
  std::map<std::string, std::vector<Entry>> sounds_;  // the last entry of an id is heard
  std::map<std::string, std::set<OwnerId>> unusable_;  // ids whose file could not be read, by owner
  // Channels that may still be playing, held so a play nobody keeps still ends with its event.
  std::vector<std::shared_ptr<Channel>> channels_;
  std::vector<SoundRecord> records_;
};

void Channel::stop() {
  if (!play_) return;
  lib_->output().halt(play_);
  silence();
  lib_->record(SoundRecord::Kind::Stop, id_);
  logCut(id_);
}

void Channel::setVolume(double v) {
  // A request of 1.5 becomes 1. If that is already the volume, nothing is sent to the output or
  // recorded.
  v = std::clamp(v, 0.0, 1.0);
  if (v == volume_) return;
  volume_ = v;
  if (!lib_) return;
  if (play_) lib_->output().setVolume(play_, v);
  lib_->record(SoundRecord::Kind::Volume, id_, v);
}

void Channel::finished() {
  if (!play_) return;
  // Done before the callbacks, so that they see the channel as not playing.
  silence();
  lib_->record(SoundRecord::Kind::End, id_);
  // The list is moved out before it is run, so each callback runs once and one that calls onEnd()
  // does not change the list being looped over.
  auto ends = std::move(ends_);
  ends_.clear();
  for (auto& [owner, fn] : ends) runGuarded(owner, "sound end", fn);
}

// The library in use is never destroyed at exit, so channels kept in static objects stay safe.
Library*& current() {
  // Playback starts on the recording output until another is chosen. The pointer is returned by
  // reference so that useSoundOutput() can replace it.
  static Library* lib = new Library(makeRecordingOutput());
  return lib;
}

}  // namespace

Audio& audio() { return *current(); }

void useSoundOutput(std::unique_ptr<SoundOutput> output) {
  delete current();
  current() = new Library(std::move(output));
}

void useRecordingAudio() { useSoundOutput(makeRecordingOutput()); }

// The argument is evaluated first, so the old output makes its successor before useSoundOutput()
// deletes it.
void resetAudio() { useSoundOutput(current()->output().reopen()); }

// A null channel returns 0 and `done` is never called. Each step goes through setVolume(), so the
// values are clamped and the changed ones are recorded.
TweenId tweenVolume(const ChannelRef& channel, double to, double seconds, Ease ease, std::function<void()> done) {
  if (!channel) return 0;
  TweenSpec s;
  s.target = channel.get();
  s.property = "volume";
  // The tween holds the channel: a fade runs to its end (and its completion) even when the
  // caller has let go of the channel.
  s.get = [channel] { return channel->volume(); };
  s.set = [channel](double v) { channel->setVolume(v); };
  s.to = to;
  s.seconds = seconds;
  s.ease = ease;
  s.done = std::move(done);
  return tweens().start(std::move(s));
}

}  // namespace platform
