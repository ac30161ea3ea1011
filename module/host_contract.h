#pragma once
// The shell members a recipe module may use, and nothing else. The module finds the shell as
// the third owner above its root clip (root -> loader -> holder -> the shell's main clip).
#include <string>

#include "platform/audio.h"
#include "platform/local_store.h"

namespace module {

class HostContract {
 public:
  virtual ~HostContract() = default;
  virtual bool nosound() const = 0;
  virtual void playsound(const std::string& id) = 0;       // effect; effectChannel becomes its channel
  virtual void playsoundvoice(const std::string& id) = 0;  // voice with the music lowered
  virtual platform::SoundChannel& effectChannel() = 0;     // the effect started last
  virtual void setbtns(bool show = true, double menuX = 359, double menuY = 495, double muteX = 436,
                       double muteY = 495) = 0;
  virtual void showBanner(int which) = 0;
  virtual void setShowInter(bool value) = 0;  // the shell's showInter flag
  virtual void goAds() = 0;
  virtual platform::LocalStore& so_PPG() = 0;
  virtual void gameCompleted() = 0;
};

}  // namespace module
