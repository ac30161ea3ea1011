#pragma once
// A recipe module loaded for a test: the real module file through the engine's module loader,
// under a fake shell that implements the host contract and records every call. The fake shell
// is the third owner above the module root, exactly where the real shell sits.
//
//   harness::ModuleHarness h;                 // a fresh headless engine
//   auto& m = h.load("recipe1");              // at its task select page
//   h.kit().tap("cakeSelect1");               // drive it like a player
//   EXPECT_TRUE(h.host().called("playsound btn"));
//
// Game code runs guarded: an exception in a frame action, handler or step is only logged as an
// "error" line, so a page could fail halfway and a test still pass on what it got done. The
// harness collects those lines and fails the test that produced them; a test that means to
// cause one takes it with takeErrors(). Likewise the fake shell fails a test when a module plays
// an id that neither the shell's sounds nor the module's own hold: the real shell would play
// nothing, and a test that only counts plays would not notice.
//
// Test programs that call module code directly link the module's objects (module/CMakeLists.txt).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "module/recipe_module.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/stage.h"
#include "platform/test_kit.h"

namespace harness {

// An effect channel that only remembers whether it was stopped, and when first.
class RecordedChannel : public platform::SoundChannel {
 public:
  explicit RecordedChannel(std::string id) : id_(std::move(id)) {}
  void stop() override {
    if (!stopped) stoppedAt = platform::clock().runningTime();
    stopped = true;
  }
  double volume() const override { return volume_; }
  void setVolume(double v) override { volume_ = v; }
  bool playing() const override { return !id_.empty() && !stopped; }
  const std::string& soundId() const override { return id_; }
  void onEnd(std::function<void()>) override {}
  bool stopped = false;
  double stoppedAt = -1;  // the game's running time (ms) of the first stop

 private:
  std::string id_;
  double volume_ = 1;
};

// The shell as a module sees it. Calls are recorded as text: "playsound btn", "voice fancy",
// "setbtns 1 893 555 975 555", "showBanner 1", "showInter 1", "goAds", "gameCompleted".
class FakeHost : public platform::Clip, public module::HostContract {
 public:
  bool muted = false;
  std::vector<std::string> calls;
  std::vector<double> times;  // the game's running time (ms) of each call
  std::vector<std::shared_ptr<RecordedChannel>> effects;  // one per playsound, in order
  platform::LocalStore store;

  bool nosound() const override { return muted; }
  void playsound(const std::string& id) override {
    expectKnown(id);
    record("playsound " + id);
    effects.push_back(std::make_shared<RecordedChannel>(id));
  }
  void playsoundvoice(const std::string& id) override {
    expectKnown(id);
    record("voice " + id);
  }
  platform::SoundChannel& effectChannel() override { return effects.empty() ? none_ : *effects.back(); }
  void setbtns(bool show, double menuX, double menuY, double muteX, double muteY) override {
    std::ostringstream s;
    s << "setbtns " << show << " " << menuX << " " << menuY << " " << muteX << " " << muteY;
    record(s.str());
  }
  void showBanner(int which) override { record("showBanner " + std::to_string(which)); }
  void setShowInter(bool value) override { record("showInter " + std::to_string(value)); }
  void goAds() override { record("goAds"); }
  platform::LocalStore& so_PPG() override { return store; }
  void gameCompleted() override { record("gameCompleted"); }

  bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  // Calls starting with prefix ("playsound ", "voice "), in order.
  std::vector<std::string> starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // Index of the first call equal to `call`, or -1.
  int indexOf(const std::string& call) const {
    auto it = std::find(calls.begin(), calls.end(), call);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
  }
  void clear() {
    calls.clear();
    times.clear();
  }

 private:
  void record(std::string call) {
    calls.push_back(std::move(call));
    times.push_back(platform::clock().runningTime());
  }
  static void expectKnown(const std::string& id) {
    if (!platform::audio().has(id)) ADD_FAILURE() << "no sound \"" << id << "\" in the shell's or the module's sounds";
  }
  RecordedChannel none_{""};
};

class ModuleHarness {
 public:
  explicit ModuleHarness(bool withRenderer = false) {
    platform::initEngine({true, GAME_ROOT});
    platform::audio().addFolder(platform::gamePath("assets/sounds"), platform::kAppOwner);  // the shell's sounds
    platform::eventLog().setSink([this](double, const std::string& kind, const std::string& details) {
      if (kind == "error") errors_.push_back(details);
    });
    storeDir_ = std::filesystem::temp_directory_path() / ("cupcake-module-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(storeDir_);
    host_ = platform::create<FakeHost>();
    host_->name = "fakeShell";
    host_->store.open("pennyplay", storeDir_.string());
    platform::stage().root().addChild(host_);
    kit_ = std::make_unique<platform::TestKit>(withRenderer);
  }
  ~ModuleHarness() {
    unload();
    kit_.reset();
    host_->removeFromParent();
    host_.reset();
    platform::resetEngine();
    platform::eventLog().setSink({});
    for (auto& e : errors_) ADD_FAILURE() << "game code logged an error: " << e;
    std::error_code ec;
    std::filesystem::remove_all(storeDir_, ec);
  }
  ModuleHarness(const ModuleHarness&) = delete;
  ModuleHarness& operator=(const ModuleHarness&) = delete;

  // Loads recipes/<name> and runs it until it shows its task select page. The host's record
  // starts afresh with the load.
  module::RecipeModule& load(const std::string& name) {
    unload();
    host_->clear();
    host_->effects.clear();
    std::string failure;
    load_ = platform::loadModule(platform::moduleFile(name), *host_, {{}, {}, [&](const std::string& m) { failure = m; }});
    platform::settleModuleLoads();
    if (!load_ || load_->state() != platform::ModuleLoad::State::Loaded || !load_->root())
      throw std::runtime_error("module " + name + " did not load: " + failure);
    auto& m = module();
    for (int f = 0; f < 4 && m.currentFrame() == 1; ++f) kit_->frames(1);  // recipe 3 plays into frame 2
    return m;
  }
  // What the shell does on going home: unload the module.
  void unload() {
    if (!load_) return;
    load_->unload();
    platform::settleModuleLoads();
    load_.reset();
  }
  bool loaded() const { return load_ && load_->root(); }
  module::RecipeModule& module() const {
    if (!loaded()) throw std::runtime_error("no module loaded");
    return static_cast<module::RecipeModule&>(*load_->root());
  }
  FakeHost& host() const { return *host_; }
  platform::TestKit& kit() const { return *kit_; }
  const std::filesystem::path& storeDir() const { return storeDir_; }
  // The error lines logged so far, which then no longer fail the test.
  std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

  // Pointer at the centre of an element's stage bounds, whatever is hit there.
  static void centre(const platform::DisplayObject& d, double& x, double& y) {
    auto b = d.stageBounds();
    if (!b) throw std::runtime_error("'" + d.name + "' draws nothing");
    x = b->cx();
    y = b->cy();
  }
  void pressAt(const platform::DisplayObject& d) {
    double x, y;
    centre(d, x, y);
    platform::stage().pointerDown(x, y);
    platform::stage().pointerUp(x, y);
  }
  void hover(const platform::DisplayObject& d) {
    double x, y;
    centre(d, x, y);
    platform::stage().pointerMove(x, y);
  }

 private:
  std::filesystem::path storeDir_;
  std::vector<std::string> errors_;
  std::shared_ptr<FakeHost> host_;
  std::unique_ptr<platform::TestKit> kit_;
  platform::LoadHandle load_;
};

}  // namespace harness
