/*
 * Lets tests load a module against a host they can inspect: it is a clip that can be put on the
 * stage and also the contract the module calls. Most calls become a line of text, with flags
 * written as 1 or 0, so setShowInter(true) gives "setShowInter 1".
 */
#pragma once
// A host clip standing in for the shell: records the calls a module makes through the contract.
#include <functional>
#include <string>
#include <vector>

#include "module/host_contract.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/local_store.h"

class FakeHost : public platform::Clip, public module::HostContract {
 public:
  std::vector<std::string> calls;
  std::function<void()> onGameCompleted;
  platform::LocalStore store;
  // Fetched while the host is being constructed, so effectChannel() has a channel to return from
  // the start.
  platform::ChannelRef effect = platform::audio().emptyChannel();

  bool nosound() const override { return false; }
  void playsound(const std::string& id) override { calls.push_back("playsound " + id); }
  void playsoundvoice(const std::string& id) override { calls.push_back("playsoundvoice " + id); }
  platform::SoundChannel& effectChannel() override { return *effect; }
  void setbtns(bool show, double, double, double, double) override {
    calls.push_back(std::string("setbtns ") + (show ? "1" : "0"));
  }
  void showBanner(int which) override { calls.push_back("showBanner " + std::to_string(which)); }
  void setShowInter(bool v) override { calls.push_back(std::string("setShowInter ") + (v ? "1" : "0")); }
  void goAds() override { calls.push_back("goAds"); }
  platform::LocalStore& so_PPG() override { return store; }
  void gameCompleted() override {
    // Recorded before the callback runs, because the callback may unload the module that is making
    // this call.
    calls.push_back("gameCompleted");
    if (onGameCompleted) onGameCompleted();
  }
};
