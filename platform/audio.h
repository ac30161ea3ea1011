#pragma once
// Sound playback by id. The sound library holds the shell's sounds and the loaded module's;
// each play is a new channel with stop, volume and an end event. Two backends: SDL2_mixer for
// the window, and a recording backend (every play, stop and volume change with its game time)
// for tests and headless runs, whose sounds end on the game clock after their real length.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "easing.h"
#include "owner.h"
#include "tween.h"

namespace platform {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void stop() = 0;                // no end event
  virtual double volume() const = 0;      // 0..1
  virtual void setVolume(double v) = 0;
  virtual bool playing() const = 0;
  virtual const std::string& soundId() const = 0;  // "" for an empty channel
  // Runs once when the sound finishes by itself (all its loops), not when stopped. Owner-tagged.
  virtual void onEnd(std::function<void()> fn) = 0;
};
using ChannelRef = std::shared_ptr<SoundChannel>;

// One recorded action of the recording backend.
struct SoundRecord {
  double gameMs;
  enum class Kind { Play, Stop, Volume, StopAll, End } kind;
  std::string id;
  double value = 0;  // loops for Play, volume for Volume
};

// A folder's sound files read off the game thread (Audio::folderReader), for Audio::addPrepared.
struct PreparedSound {
  std::string id, file;
  double lengthMs = 0;
  std::shared_ptr<void> data;  // null: unusable, `error` says why
  std::string error;
};
struct PreparedFolder {
  std::uint64_t library = 0;  // the library whose backend read them
  std::string folder;
  bool found = false;
  std::vector<PreparedSound> sounds;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Registers every sound file (.wav/.ogg) of a folder under its file name without extension.
  // The recording backend takes WAV only: it reads the length from the header.
  virtual void addFolder(const std::string& folder, OwnerId owner) = 0;
  virtual void addSound(const std::string& id, const std::string& file, OwnerId owner) = 0;
  // On the game thread: a job that reads and decodes a folder's sounds as addFolder does, safe
  // to run on any thread; its result goes to addPrepared on the game thread, which registers the
  // sounds (and logs what could not be used). A result read for a library since replaced is read
  // again there.
  virtual std::function<PreparedFolder()> folderReader(const std::string& folder) const = 0;
  virtual void addPrepared(PreparedFolder prepared, OwnerId owner) = 0;
  virtual bool has(const std::string& id) const = 0;
  virtual std::vector<std::string> ids() const = 0;
  // Plays once (loops = 0) or `loops` more times (-1: until stopped). An unknown id logs an
  // error line and returns a silent channel that is not playing; so does an id whose file could
  // not be read, with the line "log sound ID not played: its file could not be read" (its load
  // logged the error). A module's sound shadows a
  // shell sound of the same id while the module is loaded.
  virtual ChannelRef play(const std::string& id, int loops = 0) = 0;
  virtual ChannelRef emptyChannel() = 0;  // a channel that plays nothing
  virtual void stopAll() = 0;
  // Drops the owner's sounds and end callbacks (module unload); channels still playing one of
  // the owner's sounds are stopped, since their sound data goes away.
  virtual void unloadOwner(OwnerId owner) = 0;
  virtual const std::vector<SoundRecord>& records() const = 0;  // recording backend only
  virtual void clearRecords() = 0;
};

// Where played sounds go. The library, channels, records and end callbacks are the same for
// every backend; an output turns plays into sound (SDL_mixer) or into game-clock timers
// (recording). `finished` must be called on the game thread.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual bool records() const = 0;  // whether the library keeps SoundRecords
  virtual std::unique_ptr<SoundOutput> reopen() const = 0;  // a fresh one of its kind (resetAudio)
  // Prepares a file for playing, safe on any thread: null with `error` set if it cannot be used.
  using FileReader = std::function<std::shared_ptr<void>(const std::string& file, std::string& error)>;
  virtual FileReader reader() const = 0;
  // Starts a play of a loaded sound `loops` more times (-1: until stopped); 0 if it failed.
  virtual std::uint64_t start(const std::shared_ptr<void>& data, double lengthMs, int loops, double volume,
                              std::function<void()> finished) = 0;
  virtual void halt(std::uint64_t play) = 0;  // never calls `finished`
  virtual void setVolume(std::uint64_t play, double volume) = 0;
  virtual void haltAll() = 0;
};

// The length of a WAV or Ogg Vorbis file's sound in ms, from its headers (the browser build ships
// its sounds as Ogg Vorbis, docs/web.md); -1 if it is neither or cannot be read (not a regular
// file, no format or sound data, or a WAV header claiming more bytes than the file holds), with
// the reason in `problem`.
double wavLengthMs(const std::string& file, std::string* problem = nullptr);

// Without decoding threads (the browser) the SDL_mixer backend decodes a sound at its first play
// or here, in the time left of an animation frame: sounds read but not yet decoded, oldest first,
// until budgetMs have gone. True while some are left.
bool decodeSomePendingSounds(double budgetMs);
// Whether the SDL_mixer backend decodes the sounds it reads from now on later, as above (the
// default without decoding threads), or as it reads them (with them). The desktop's tests turn it
// on to play the browser's order.
void deferSoundDecoding(bool later);

Audio& audio();
// Switching backends or resetting empties the library and the records; channels handed out
// before stop being heard and never end.
void useRecordingAudio();  // the default
bool useMixerAudio();      // opens the sound device; false (and a log line) if there is none
void resetAudio();         // a fresh library on the same backend
void useSoundOutput(std::unique_ptr<SoundOutput> output);  // any other backend

// Tweens a channel's volume; a new volume tween on the same channel replaces the running one.
TweenId tweenVolume(const ChannelRef& channel, double to, double seconds, Ease ease = Ease::Linear,
                    std::function<void()> done = {});

}  // namespace platform
