#pragma once
// A fresh engine per test and a clip library written from JSON text into a temporary folder.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/stage.h"

class EngineTest : public ::testing::Test {
 protected:
  // A parameterised test's name holds a '/', which would make the folder a subfolder of one
  // that nothing removes.
  static std::string folderName(std::string testName) {
    std::replace(testName.begin(), testName.end(), '/', '_');
    return testName;
  }
  void SetUp() override {
    platform::initEngine({true, GAME_ROOT});
    dir_ = std::filesystem::temp_directory_path() /
           ("cupcake-test-" + std::to_string(::getpid()) + "-" +
            folderName(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_ / "art");
  }
  void TearDown() override {
    platform::resetEngine();
    std::filesystem::remove_all(dir_);
  }
  std::string writeFile(const std::string& rel, const std::string& text) {
    auto p = dir_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
    return p.string();
  }
  const platform::ClipLibrary& loadLibrary(const std::string& json) {
    return platform::classes().load(writeFile("lib.json", json));
  }
  // A clip of the class, on the stage, its first frame run.
  platform::ClipRef onStage(const std::string& cls) {
    auto c = platform::classes().instantiate(cls);
    platform::stage().root().addChild(c);
    c->runPendingFirstFrame();
    return c;
  }
  std::filesystem::path dir_;
};
