#pragma once
// The recipe1 module loaded under a host that records every shell call, shown on its decorating
// page, with helpers that act the way a player does (presses, moves and releases).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "module/host_contract.h"
#include "platform/audio.h"
#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/local_store.h"
#include "platform/module_entry.h"
#include "platform/stage.h"
#include "platform/test_kit.h"

class RecordingHost : public platform::Clip, public module::HostContract {
 public:
  std::vector<std::string> calls;
  platform::LocalStore store;
  platform::ChannelRef effect = platform::audio().emptyChannel();

  bool nosound() const override { return false; }
  void playsound(const std::string& id) override { calls.push_back("playsound " + id); }
  void playsoundvoice(const std::string& id) override { calls.push_back("playsoundvoice " + id); }
  platform::SoundChannel& effectChannel() override { return *effect; }
  void setbtns(bool show, double, double, double, double) override {
    calls.push_back(std::string("setbtns ") + (show ? "1" : "0"));
  }
  void showBanner(int which) override { calls.push_back("showBanner " + std::to_string(which)); }
  void setShowInter(bool) override {}
  void goAds() override { calls.push_back("goAds"); }
  platform::LocalStore& so_PPG() override { return store; }
  void gameCompleted() override { calls.push_back("gameCompleted"); }
};

class DecoPageTest : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }
  void TearDown() override { shutdown(); }

  // Loads recipe1 as the shell's loader does: its clip libraries, then its library's entry point
  // builds the root, which goes into a loader clip in a holder in the host, and its first frame runs.
  void boot() {
    platform::initEngine({true, GAME_ROOT});
    host = platform::create<RecordingHost>();
    platform::stage().root().addChild(host);
    auto holder = platform::create<platform::Clip>();
    holder->name = "moduleHolder";
    host->addChild(holder);
    auto loader = platform::create<platform::Clip>();
    loader->name = "game";
    holder->addChild(loader);
    const std::string dir = std::string(GAME_ROOT) + "/recipes/recipe1";
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".json") platform::classes().load(e.path().string());
    void* lib = dlopen((dir + "/recipe1.so").c_str(), RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto create = reinterpret_cast<CupcakeModuleCreate>(dlsym(lib, CUPCAKE_MODULE_ENTRY));
    ASSERT_NE(create, nullptr);
    create(&module);
    ASSERT_NE(module, nullptr);
    loader->addChild(module);
    module->runPendingFirstFrame();
    root = module.get();
  }
  void shutdown() {
    if (host) host->removeFromParent();
    host.reset();
    module.reset();
    root = nullptr;
    platform::resetEngine();
  }
  // A fresh module, for each case of a table.
  void restart() {
    shutdown();
    boot();
  }

  // Shows the decorating page, as the task select page's third button does.
  void enterPage() {
    entryMark = host->calls.size();
    root->stopAt("decoPage");
  }
  // The intro clip's steps and their transitions are over.
  void settleIntro() { kit.wait(2200); }

  platform::Clip& panel() { return kit.clip("pannelClip"); }
  platform::Clip& layer(int n) { return kit.clip("bgMc.cakeMc.dressMc" + std::to_string(n)); }

  void openMenu(int k) {
    kit.tap("menu" + std::to_string(k));
    kit.wait(1100);
  }
  // Scrolls the list, if need be, so that choice k (1..6) is in view.
  void showChoice(int k) {
    const char* arrow = k > 3 ? "pannelClip.arrowMc1" : "pannelClip.arrowMc2";
    if (!kit.need(arrow).pointerEnabled) return;
    kit.tap(arrow);
    kit.wait(1100);
  }
  void pressOn(const std::string& path) { kit.down(path); }
  // Moves the pointer from where it is to (x, y) in a few steps and releases it there.
  void moveAndRelease(double x, double y) {
    double x0 = platform::stage().pointerX(), y0 = platform::stage().pointerY();
    for (int s = 1; s <= 6; ++s) kit.moveAt(x0 + (x - x0) * s / 6, y0 + (y - y0) * s / 6);
    kit.upAt(x, y);
  }
  void dropChoice(int k, double x, double y) {
    showChoice(k);
    pressOn("pannelClip.clip.dragClip" + std::to_string(k));
    moveAndRelease(x, y);
  }
  // A new sticker of kind 1 dropped on the cake and picked up again, so that it is the selected one.
  platform::DisplayObject& makePickedSticker(double x = 300, double y = 420) {
    if (panel().currentFrame() != 4) openMenu(4);
    pressOn("pannelClip.clip.drag1_mc");
    moveAndRelease(x, y);
    platform::stage().pointerDown(x, y);
    moveAndRelease(x, y);
    return *kit.clip("bgMc.cont").children().back();
  }

  // Effects played since a mark in the host's calls, leaving out the hover cue.
  std::vector<std::string> effectsSince(std::size_t mark) const { return since(mark, "playsound ", "btns"); }
  std::vector<std::string> voicesSince(std::size_t mark) const { return since(mark, "playsoundvoice ", ""); }

  std::shared_ptr<RecordingHost> host;
  platform::ClipRef module;
  platform::Clip* root = nullptr;
  platform::TestKit kit{false};
  std::size_t entryMark = 0;

 private:
  std::vector<std::string> since(std::size_t mark, const std::string& prefix, const std::string& leaveOut) const {
    std::vector<std::string> out;
    for (std::size_t k = mark; k < host->calls.size(); ++k)
      if (host->calls[k].rfind(prefix, 0) == 0) {
        std::string id = host->calls[k].substr(prefix.size());
        if (id != leaveOut) out.push_back(id);
      }
    return out;
  }
};
