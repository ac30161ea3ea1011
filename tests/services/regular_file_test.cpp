// Files that are not files: every reader of the game's files refuses a named pipe (with no
// writer, so opening it to read would wait for ever), a device or a folder in a file's place at
// once, as it refuses a damaged file. An alarm fails the program should any of them block.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/clip_library.h"
#include "platform/event_log.h"
#include "platform/load_error.h"
#include "platform/local_store.h"
#include "platform/module_loader.h"
#include "platform/regular_file.h"
#include "platform/settings.h"
#include "platform/symbols.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct NoBlocking : ::testing::Test {
  void SetUp() override { alarm(30); }  // a blocked open ends the program (SIGALRM) instead of hanging it
  void TearDown() override { alarm(0); }
};

// A path of each kind that is there but is not a regular file.
std::vector<std::string> notFiles(const TempDir& dir, const std::string& name) {
  std::string pipe = dir.file("pipe-" + name), folder = dir.file("folder-" + name);
  EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directories(folder);
  return {pipe, folder, "/dev/null"};
}

TEST_F(NoBlocking, TheHelperReadsOnlyRegularFiles) {
  TempDir dir;
  dir.write("a.txt", "twelve bytes");
  std::string text, problem;
  bool missing = true;
  EXPECT_TRUE(platform::readRegularFile(dir.file("a.txt"), text, problem, 64, &missing));
  EXPECT_EQ(text, "twelve bytes");
  EXPECT_FALSE(missing);
  EXPECT_FALSE(platform::readRegularFile(dir.file("a.txt"), text, problem, 11));
  EXPECT_EQ(problem, "larger than 11 bytes");
  EXPECT_FALSE(platform::readRegularFile(dir.file("none.txt"), text, problem, 64, &missing));
  EXPECT_TRUE(missing);
  for (const std::string& path : notFiles(dir, "x")) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(platform::readRegularFile(path, text, problem, 64, &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(problem.rfind("not a regular file", 0), 0u) << problem;
    platform::OpenedFile f = platform::openRegularFile(path);
    EXPECT_EQ(f.fd, -1);
  }
}

TEST_F(NoBlocking, EveryReaderRefusesWhatIsNotAFile) {
  TempDir dir;
  for (const std::string& path : notFiles(dir, "any")) {
    SCOPED_TRACE(path);
    EXPECT_THROW(platform::loadSettingsFile(path), platform::SettingsError);
    EXPECT_THROW(platform::ClassRegistry::parse(path), platform::LoadError);
    EXPECT_THROW(platform::parseSymbol("x", path), platform::LoadError);
    EXPECT_NE(platform::checkModuleFile(path), "");
  }
  // The store: a pipe or a folder in its place is set aside as unreadable, the store starts empty.
  std::vector<std::string> lines;
  platform::eventLog().setSink([&](double, const std::string& kind, const std::string& text) { lines.push_back(text); });
  std::string store = dir.file("pennyplay.json");
  for (bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "pipe" : "folder");
    fs::remove_all(store + ".unreadable");
    if (pipe) ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    else fs::create_directories(store);
    lines.clear();
    platform::LocalStore s;
    s.open("pennyplay", dir.str());
    EXPECT_FALSE(s.get("jucat1"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("saved data unreadable"), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(store));
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(fs::is_regular_file(store));
    fs::remove(store);
  }
  platform::eventLog().setSink({});
}

}  // namespace
