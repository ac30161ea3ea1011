#pragma once
// App lifecycle and device keys: activate/deactivate (background and return), quit, the back
// key (Escape, Android back) with its default action suppressed, and the menu key.
#include <functional>
#include <string>
#include <vector>

#include "owner.h"

namespace platform {

enum class DeviceKey { Back, Menu, Other };

struct KeyEvent {
  DeviceKey key = DeviceKey::Other;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

class Lifecycle {
 public:
  void onActivate(std::function<void()> fn);
  void onDeactivate(std::function<void()> fn);
  void onKey(std::function<void(KeyEvent&)> fn);
  void activate();    // the app came back; logs "activate"
  void deactivate();  // the app went to the background; logs "deactivate"
  // Delivers a key; returns true if the default action (leaving the app on back) may run.
  bool key(DeviceKey k);
  void quit();  // ends the app after the current event; logs "quit"
  bool quitRequested() const { return quit_; }
  void onQuit(std::function<void()> fn);  // runs at quit (saving the store)
  void cancelOwner(OwnerId owner);
  void reset();
  bool active() const { return active_; }

 private:
  template <class F>
  struct Entry {
    OwnerId owner;
    F fn;
  };
  std::vector<Entry<std::function<void()>>> activate_, deactivate_, quitFns_;
  std::vector<Entry<std::function<void(KeyEvent&)>>> keys_;
  bool quit_ = false, active_ = true;
};

Lifecycle& lifecycle();

}  // namespace platform
