/*
 * Checks a JSON-backed store of numbers against real files in temporary folders. Open picks the
 * folder, clears up old files and loads the values, set changes them in memory, and flush writes
 * them out; a second store or a JSON parse then shows what reached the disk. Files a test prepares
 * have to be in place before open, which reads them or moves them aside. The folder override and
 * XDG_DATA_HOME are process-wide, so the path a store gets depends on their state when open runs.
 */
#include "platform/local_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>

#include "event_capture.h"
#include "temp_dir.h"

using platform::LocalStore;

namespace {

int filesIn(const TempDir& dir) {
  int n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path)) ++n;
  return n;
}

}  // namespace

TEST(LocalStore, SavesAndReadsBackItsNumbers) {
  TempDir dir;
  {
    // The inner scope ends this store before the second one opens the file, so the values read
    // back can only have come from the disk.
    LocalStore store;
    store.open("pennyplay", dir.str());
    EXPECT_EQ(store.path(), dir.file("pennyplay.json"));
    store.set("jucat1", 1);
    store.set("jucat2", 0);
    store.set("half", 0.5);
    ASSERT_TRUE(store.flush());
  }
  EXPECT_EQ(filesIn(dir), 1) << "the temporary file must be renamed over the store";
  auto doc = nlohmann::json::parse(dir.read("pennyplay.json"));
  EXPECT_EQ(doc["jucat1"], 1);

  LocalStore again;
  again.open("pennyplay", dir.str());
  EXPECT_EQ(again.get("jucat1"), 1.0);
  EXPECT_EQ(again.get("jucat2"), 0.0);
  EXPECT_EQ(again.get("half"), 0.5);
  EXPECT_FALSE(again.get("agree_privacy").has_value());
  EXPECT_EQ(again.getOr("agree_privacy", 7), 7);
}

TEST(LocalStore, LogsSetsAndFlushes) {
  TempDir dir;
  LocalStore store;
  store.open("pennyplay", dir.str());
  EventCapture log;
  store.set("jucat3", 1);
  store.set("half", 0.25);
  store.flush();
  EXPECT_EQ(log.of("store"), (std::vector<std::string>{"jucat3 1", "half 0.25"}));
  EXPECT_EQ(log.count("flush"), 1);
}

// A file that cannot be read is moved aside before the defaults are saved over it, so what it
// held survives; only the newest one set aside is kept. Nothing to read is just the defaults.
TEST(LocalStore, DamagedFileGivesDefaultsOneLogLineAndIsSetAsideBeforeTheFlush) {
  struct Case {
    const char* what;
    std::optional<std::string> content;  // nullopt: no file
    bool setAside;
  };
  // An array is valid JSON and is still refused, since the store needs an object at the top. In
  // the last case the padding alone fills kMaxStoreBytes, so the keys and quotes push the file
  // over the limit although it would parse.
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"empty", "", false},
      {"truncated", "{\"jucat1\": 1, \"jucat2\"", true},
      {"garbled", "\x01\x02 not json at all", true},
      {"not an object", "[1, 2, 3]", true},
      {"too large to be a store", "{\"jucat1\": 1, \"pad\": \"" + std::string(platform::kMaxStoreBytes, 'x') + "\"}",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // Planted in every case, so the last checks can tell a replaced set-aside file from an
    // untouched one.
    dir.write("pennyplay.json.unreadable", "an older unreadable store");
    if (c.content) dir.write("pennyplay.json", *c.content);
    LocalStore store;
    {
      EventCapture log;
      store.open("pennyplay", dir.str());
      EXPECT_EQ(log.lines.size(), 1u);
      EXPECT_EQ(log.count("log"), 1);
    }
    EXPECT_FALSE(store.get("jucat1").has_value());
    store.set("jucat1", 0);
    ASSERT_TRUE(store.flush());
    auto doc = nlohmann::json::parse(dir.read("pennyplay.json"));
    // Comparing the whole document shows that nothing of the damaged file, such as the readable
    // start of the truncated one, got into the new store.
    EXPECT_EQ(doc, nlohmann::json({{"jucat1", 0}}));
    EXPECT_EQ(dir.read("pennyplay.json.unreadable"), c.setAside ? *c.content : "an older unreadable store");
    EXPECT_EQ(filesIn(dir), 2);
  }
}

// A save killed half-way leaves its temporary file; the next start removes it. A fresh one may
// belong to a save in progress and stays, as do other files of the folder.
TEST(LocalStore, OpeningRemovesStaleTemporaryFilesOfTheStore) {
  namespace fs = std::filesystem;
  TempDir dir;
  dir.write("pennyplay.json", "{\"jucat2\": 1}");
  // Removal needs both the store's own name and an old enough time stamp. The first file has both,
  // the second is too new and the third belongs to another store.
  dir.write("pennyplay.json.tmp-a1B2c3", "{\"jucat2\": ");
  dir.write("pennyplay.json.tmp-fresh0", "{");
  dir.write("other.json.tmp-x9y8z7", "{");
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(dir.file("pennyplay.json.tmp-a1B2c3"), hourAgo);
  fs::last_write_time(dir.file("other.json.tmp-x9y8z7"), hourAgo);
  LocalStore store;
  store.open("pennyplay", dir.str());
  EXPECT_EQ(store.get("jucat2"), 1.0);
  EXPECT_FALSE(fs::exists(dir.file("pennyplay.json.tmp-a1B2c3")));
  EXPECT_TRUE(fs::exists(dir.file("pennyplay.json.tmp-fresh0")));
  EXPECT_TRUE(fs::exists(dir.file("other.json.tmp-x9y8z7")));
}

TEST(LocalStore, IgnoresValuesOfTheWrongType) {
  TempDir dir;
  // Only JSON numbers count: the string "1" and true are not converted to 1, and the wrong types
  // do not spoil the numbers beside them.
  dir.write("pennyplay.json",
            R"({"jucat1": "1", "jucat2": 1, "agree_privacy": true, "a": null, "b": [1], "c": {"d": 1}, "e": 2.5})");
  LocalStore store;
  store.open("pennyplay", dir.str());
  EXPECT_FALSE(store.get("jucat1").has_value());
  EXPECT_FALSE(store.get("agree_privacy").has_value());
  EXPECT_FALSE(store.get("a").has_value());
  EXPECT_FALSE(store.get("b").has_value());
  EXPECT_FALSE(store.get("c").has_value());
  EXPECT_EQ(store.get("jucat2"), 1.0);
  EXPECT_EQ(store.get("e"), 2.5);
}

TEST(LocalStore, FolderOverrideIsUsedAndCreatedOnFlush) {
  TempDir dir;
  const std::string folder = dir.file("stores/run1");
  platform::setStoreFolderOverride(folder);
  LocalStore store;
  store.open("pennyplay");
  // The override is cleared as soon as open has taken it, so the checks below also show that path
  // and flush keep the folder chosen at open.
  platform::setStoreFolderOverride("");
  EXPECT_EQ(store.path(), folder + "/pennyplay.json");
  store.set("agree_privacy", 1);
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(std::filesystem::exists(folder + "/pennyplay.json"));
}

TEST(LocalStore, UnwritableFolderFailsTheFlushWithoutLosingValues) {
  TempDir dir;
  dir.write("blocker", "a file where the folder should be");
  LocalStore store;
  // A regular file in the folder's place makes the flush fail whatever the user's permissions are,
  // which a read-only folder would not do for root.
  store.open("pennyplay", dir.file("blocker"));
  store.set("jucat1", 1);
  EventCapture log;
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(log.count("error"), 1);
  EXPECT_EQ(store.get("jucat1"), 1.0);
}

// The user's data folder is $XDG_DATA_HOME/cupcake-bakery; a store that earlier versions saved in
// $XDG_DATA_HOME/cupcake/cupcake is taken over when the new folder has none, and never over one.
TEST(LocalStore, UserDataFolderHasTheGamesNameAndTakesOverTheEarlierFoldersStore) {
  struct Case {
    const char* name;
    const char* earlier;  // the earlier folder's store, or null
    const char* current;  // the user's data folder's store, or null
    std::optional<double> jucat1;
  };
  const Case cases[] = {
      {"only the earlier store", "{\"jucat1\": 1, \"jucat2\": 1}", nullptr, 1.0},
      {"both: the current one wins", "{\"jucat1\": 1}", "{\"jucat1\": 0}", 0.0},
      {"neither", nullptr, nullptr, std::nullopt},
  };
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer getenv returned may no longer be valid once setenv changes the
  // variable.
  const std::string savedValue = saved ? saved : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    setenv("XDG_DATA_HOME", home.str().c_str(), 1);
    if (c.earlier) home.write("cupcake/cupcake/pennyplay.json", c.earlier);
    if (c.current) home.write("cupcake-bakery/pennyplay.json", c.current);
    LocalStore store;
    store.open("pennyplay");
    EXPECT_EQ(store.path(), home.file("cupcake-bakery/pennyplay.json"));
    EXPECT_EQ(store.get("jucat1"), c.jucat1);
    if (c.earlier) {
      EXPECT_EQ(home.read("cupcake/cupcake/pennyplay.json"), c.earlier) << "the earlier store is kept";
    }
    // jucat3 is in neither prepared file, so reading it back proves that the second store loaded
    // the new folder's file and did not just take over the earlier one again.
    store.set("jucat3", 1);
    ASSERT_TRUE(store.flush());
    LocalStore again;
    again.open("pennyplay");
    EXPECT_EQ(again.get("jucat1"), c.jucat1) << "the taken-over values are saved in the new folder";
    EXPECT_EQ(again.get("jucat3"), 1.0);
  }
  if (saved) setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}
