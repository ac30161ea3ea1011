#pragma once
// A fresh engine and a launched shell per test, with recording adverts, a store in a temporary
// folder, the event log captured, and the stand-in recipe module loaded for the recipe screens.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/recipes.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/event_log.h"
#include "platform/lifecycle.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/test_kit.h"
#include "shell/app_shell.h"
#include "tests/harness/wav_file.h"

class ShellTest : public ::testing::Test {
 protected:
  // A parameterised test's name holds a '/', which would make the folder a subfolder of one
  // that nothing removes.
  static std::string folderName(std::string testName) {
    std::replace(testName.begin(), testName.end(), '/', '_');
    return testName;
  }
  struct Line {
    double ms;
    std::string text;  // "kind details"
  };

  // Where the game's files are (a test may lay out a game of its own).
  virtual platform::EngineOptions engine() const { return {true, GAME_ROOT}; }

  void SetUp() override {
    platform::initEngine(engine());
    dir_ = std::filesystem::temp_directory_path() /
           ("cupcake-shell-" + std::to_string(::getpid()) + "-" +
            folderName(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    platform::setStoreFolderOverride(dir_.string());
    platform::settings() = platform::Settings{};
    platform::eventLog().setSink([this](double ms, const std::string& kind, const std::string& details) {
      log.push_back({ms, kind + (details.empty() ? "" : " " + details)});
    });
  }

  void TearDown() override {
    if (shell) shell->queue.empty();
    shell.reset();
    platform::settleModuleLoads();
    platform::resetEngine();
    platform::eventLog().setSink({});
    platform::setStoreFolderOverride("");
    std::filesystem::remove_all(dir_);
  }

  // A store as an earlier run left it.
  void storeBefore(std::initializer_list<std::pair<const char*, double>> values) {
    platform::LocalStore s;
    s.open("pennyplay");
    for (auto& [k, v] : values) s.set(k, v);
    s.flush();
    log.clear();
  }
  double stored(const std::string& key, double absent = -1) {
    platform::LocalStore s;
    s.open("pennyplay");
    return s.getOr(key, absent);
  }

  void launch() {
    auto a = std::make_unique<platform::RecordingAds>();
    ads = a.get();
    shell = shell::AppShell::launch(std::move(a));
    for (const platform::RecipeEntry& r : platform::recipes()) shell->moduleOverride[r.module] = "testrecipe";
  }

  // Start-up (accepting the consent on a first run) until the home menu stands, curtain open.
  void toHome() {
    if (!shell) launch();
    kit.waitUntil([&] { return shell->currentFrame() >= 2; }, 1000, "the splash");
    if (shell->clip("mv_terms") && shell->clip("mv_terms")->currentFrame() == 2) kit.tap("btnAgree");
    kit.waitUntil([&] { return shell->currentFrame() == 248 && curtain() && curtain()->y <= -369.99; }, 40000,
                  "the home menu");
  }
  // Taps recipe button n and waits until the module shows with the curtain open.
  void enterRecipe(int n) {
    kit.tap("b" + std::to_string(n));
    kit.waitUntil([&] { return shell->moduleRoot() && curtain() && curtain()->y <= -369.99; }, 20000,
                  "the module behind the open curtain");
    kit.wait(1500);  // the banner is back 1200 ms after the curtain's last frame
  }

  platform::Clip* curtain() const { return shell->clip("col"); }
  platform::Clip* module() const { return shell->moduleRoot(); }

  // Time of the first log line at or after `from` that starts with prefix; -1 if none.
  double timeOf(const std::string& prefix, double from = 0) const {
    for (auto& l : log)
      if (l.ms >= from && l.text.compare(0, prefix.size(), prefix) == 0) return l.ms;
    return -1;
  }
  int count(const std::string& prefix, double from = 0) const {
    int n = 0;
    for (auto& l : log)
      if (l.ms >= from && l.text.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
  }
  int countContaining(const std::string& prefix, const std::string& part) const {
    int n = 0;
    for (auto& l : log) n += l.text.compare(0, prefix.size(), prefix) == 0 && l.text.find(part) != std::string::npos;
    return n;
  }
  double now() const { return platform::clock().now(); }
  int adCalls(const std::string& what) const {
    int n = 0;
    for (auto& c : ads->calls) n += c.what == what;
    return n;
  }
  std::string lastBannerCall() const {
    for (auto it = ads->calls.rbegin(); it != ads->calls.rend(); ++it)
      if (it->what == "banner.show" || it->what == "banner.hide") return it->what;
    return "";
  }

  // A silent WAV of the given length, registered as a sound (unless the library has the id).
  void sound(const std::string& id, int ms) {
    if (platform::audio().has(id)) return;
    auto file = (dir_ / (id + ".wav")).string();
    test_wav::write(file, test_wav::samples(ms, 8000), 8000);
    platform::audio().addSound(id, file, platform::kAppOwner);
  }

  platform::TestKit kit{false};
  std::vector<Line> log;
  platform::RecordingAds* ads = nullptr;
  std::shared_ptr<shell::AppShell> shell;
  std::filesystem::path dir_;
};
