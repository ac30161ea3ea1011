#pragma once
// Recipe 1 loaded headless under a recording stand-in for the shell, driven by pointer actions
// through the test kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "module/host_contract.h"
#include "module/recipe_module.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/stage.h"
#include "platform/test_kit.h"

// Stands in for the shell: records every effect, voice and advert call the module makes.
class RecordingHost : public platform::Clip, public module::HostContract {
 public:
  std::vector<std::string> effects, voices, calls;
  platform::LocalStore store;
  platform::ChannelRef effect = platform::audio().emptyChannel();
  int effectStops = 0;

  bool nosound() const override { return false; }
  void playsound(const std::string& id) override { effects.push_back(id); }
  void playsoundvoice(const std::string& id) override { voices.push_back(id); }
  platform::SoundChannel& effectChannel() override {
    ++effectStops;  // the module reaches for it only to stop the effect started last
    return *effect;
  }
  void setbtns(bool, double, double, double, double) override { calls.push_back("setbtns"); }
  void showBanner(int) override {}
  void setShowInter(bool v) override { calls.push_back(v ? "showInter" : "noInter"); }
  void goAds() override { calls.push_back("goAds"); }
  platform::LocalStore& so_PPG() override { return store; }
  void gameCompleted() override { calls.push_back("gameCompleted"); }
};

class ShoppingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::initEngine({true, GAME_ROOT});
    host_ = platform::create<RecordingHost>();
    platform::stage().root().addChild(host_);
    std::string error;
    load_ = platform::loadModule(platform::moduleFile("recipe1"), *host_, {{}, {}, [&](const std::string& e) {
                                   error = e;
                                 }});
    platform::settleModuleLoads();
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_NE(load_->root(), nullptr);
    ASSERT_EQ(label(), "selectPage");
  }
  void TearDown() override {
    if (load_) load_->unload();
    load_.reset();
    platform::settleModuleLoads();
    host_.reset();
    platform::resetEngine();
  }

  module::RecipeModule& recipe() const { return *static_cast<module::RecipeModule*>(load_->root()); }
  std::string label() const { return load_->root()->currentLabel(); }
  RecordingHost& host() const { return *host_; }
  platform::Clip& clip(const std::string& path) const { return kit.clip(path); }
  int frame(const std::string& path) const { return kit.clip(path).currentFrame(); }
  int carried() const { return frame("dragMc"); }
  bool pointerShown() const { return platform::stage().systemPointerVisible(); }

  // From the task select page to the pantry, past its opening bubble.
  void openPantry(bool pastOpening = true) {
    kit.tap("cakeSelect1");
    ASSERT_EQ(label(), "level1");
    kit.frames(1);
    if (pastOpening) kit.wait(3800);
  }
  // From the pantry's next button to the supermarket, after the trolley's arrival.
  void openSupermarket() {
    load_->root()->stopAt("level2");
    ASSERT_EQ(label(), "level2");
    kit.frames(1);
  }

  // Effects and voices heard from now on.
  void listen() {
    host_->effects.clear();
    host_->voices.clear();
  }
  std::vector<std::string> effects() const { return host_->effects; }
  std::vector<std::string> voices() const { return host_->voices; }
  int heard(const std::string& id) const {
    return static_cast<int>(std::count(host_->effects.begin(), host_->effects.end(), id));
  }

  mutable platform::TestKit kit{false};
  std::shared_ptr<RecordingHost> host_;
  platform::LoadHandle load_;
};
