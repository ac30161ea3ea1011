// The script runner: exit status, the failing line, comments, and the event log's form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/script_runner.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;

struct ScriptCase {
  const char* name;
  const char* script;
  // 0 when the script ran through, 1 when a command failed or was unknown, 2 when a number could
  // not be used.
  int status;
  const char* message;  // part of standard error ("" = none expected)
};

// Gives each case a folder of its own for script, log, store and screenshots. It does not build on
// ShellTest, because runScript gets what it needs through its options.
class ScriptRunner : public ::testing::TestWithParam<ScriptCase> {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the case name keeps the
    // cases apart.
    dir_ = fs::temp_directory_path() / ("cupcake-runner-" + std::to_string(::getpid()) + "-" + GetParam().name);
    // Clears what an aborted run with the same name may have left; an old store would change what
    // start-up logs.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(ScriptRunner, ExitsWithTheStatusAndNamesTheLine) {
  auto script = dir_ / "s.script";
  // The stream is a temporary, so it is closed and flushed at the end of this statement, before
  // runScript opens the file.
  std::ofstream(script) << GetParam().script;
  shell::ScriptOptions o;
  o.script = script.string();
  o.log = (dir_ / "log.txt").string();
  // Neither this folder nor the one for screenshots exists yet; the runner has to make them
  // itself.
  o.store = (dir_ / "store").string();
  o.shots = (dir_ / "shots").string();
  o.gameRoot = GAME_ROOT;
  testing::internal::CaptureStderr();
  int status = shell::runScript(o);
  // Ends the capture before the checks, which then print the caught text when they fail.
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, GetParam().status) << err;
  if (*GetParam().message) {
    EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
  }
  // Only this case takes a shot named "first", so the check for the file is tied to its name.
  if (std::string(GetParam().name) == "Screenshot") {
    EXPECT_TRUE(fs::exists(dir_ / "shots" / "first.png"));
  }
  // The log is checked for failing scripts as well: however a run ends, its start-up lines must
  // have reached the file.
  std::ifstream in(o.log);
  std::stringstream log;
  log << in.rdbuf();
  // Every line is "<game ms> <kind> <details>"; start-up writes the store's defaults first.
  EXPECT_NE(log.str().find("0 store jucat1 0\n"), std::string::npos) << log.str();
  // The search text begins with the space after the time, so the moment of the request is left
  // open.
  EXPECT_NE(log.str().find(" http POST https://play.example.com/mobile/g.php?game=com.example.cupcakes\n"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunner,
    ::testing::Values(
        ScriptCase{"MissingElement", "wait 100\n\ntap nothing_here\n", 1, "s.script:3: no element 'nothing_here'"},
        ScriptCase{"HiddenByTheDialog", "wait 100\ntap b1\n", 1, "s.script:2: no element 'b1'"},
        ScriptCase{"NotHitAtItsCentre", "wait 100\ntap splash\n", 1, "s.script:2: 'splash' is not hit at its centre"},
        ScriptCase{"UntilTimesOut", "until-target b1 500\n", 1, "s.script:1: timed out after 500 ms"},
        ScriptCase{"UntilLogLineTimesOut", "until screen home 300\n", 1, "timed out after 300 ms"},
        ScriptCase{"UnknownCommand", "wait 100\n# a comment\nhop 3\n", 1, "s.script:3: unknown command 'hop'"},
        ScriptCase{"CommentsAndQuit", "# start\nwait 100 # then agree\ntap btnAgree\nkey back\nquit\ntap nothing\n", 0, ""},
        ScriptCase{"Screenshot", "wait 100\nscreenshot first\nbackground\nforeground\n", 0, ""},
        ScriptCase{"StillScreenShotTwice", "wait 100\nscreenshot a\nwait 1\nscreenshot b\n", 0, ""},
        ScriptCase{"ShotThatDidNotChange", "wait 100\nscreenshot a\nwait 1\nscreenshot b changed\n", 1,
                   "s.script:4: "},
        ScriptCase{"ShotWithAWrongWord", "wait 100\nscreenshot a unchanged\n", 1, "s.script:2: screenshot takes NAME [changed]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A number a command cannot use (not finite, out of the command's range, not whole where a
// count is) ends the run at its line with status 2, before the command does anything.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ScriptRunner,
    ::testing::Values(
        ScriptCase{"WaitInfinite", "wait 100\nwait inf\n", 2, "s.script:2: 'inf' is not a number"},
        ScriptCase{"WaitHuge", "wait 100\nwait 1e999\n", 2, "s.script:2: '1e999' is not a number"},
        ScriptCase{"WaitNaN", "wait 100\nwait nan\n", 2, "s.script:2: 'nan' is not a number"},
        ScriptCase{"WaitNegative", "wait 100\nwait -5\n", 2, "s.script:2: '-5' is not a number from 0 to 86400000"},
        ScriptCase{"WaitLongerThanADay", "wait 100\nwait 86400001\n", 2, "from 0 to 86400000"},
        ScriptCase{"UntilNaN", "wait 100\nuntil screen home nan\n", 2, "s.script:2: 'nan' is not a number"},
        ScriptCase{"UntilTargetInfinite", "wait 100\nuntil-target b1 -inf\n", 2, "'-inf' is not a number"},
        ScriptCase{"AtOutOfRange", "wait 100\nat 1e300 5 down\n", 2, "s.script:2: '1e300' is not a number from 0 to 10000"},
        ScriptCase{"MonkeyEventsOutOfRange", "wait 100\nmonkey 1 1e300 rec.txt\n", 2,
                   "s.script:2: '1e300' is not a whole number from 0 to 10000000"},
        ScriptCase{"MonkeySeedNotWhole", "wait 100\nmonkey 1.5 10 rec.txt\n", 2, "'1.5' is not a whole number"},
        ScriptCase{"NumbersInRange", "wait 0\nwait 1e2\nat 512 300.5 move\nuntil-target btnAgree 60000\n", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Paths on the command line that cannot be used end the run with a message and status 2, not an
// abort.
TEST(ScriptPaths, AnUnusablePathIsAWrongCommandLine) {
  fs::path dir = fs::temp_directory_path() / ("cupcake-paths-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Creates the parent as well. The folder, the plain file and the short script are the material
  // for the rows below: a folder where a file is wanted, a file where a folder is wanted, and a
  // script that would run.
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "plain") << "x";
  std::ofstream(dir / "s.script") << "wait 100\n";
  struct Case {
    const char* what;
    // A pointer to the member this row spoils, so one loop can serve the store, log, shots and
    // script options alike.
    std::string shell::ScriptOptions::*option;
    fs::path value;
    const char* message;
  } cases[] = {
      {"store is a plain file", &shell::ScriptOptions::store, dir / "plain", "cannot use store folder"},
      {"store under a plain file", &shell::ScriptOptions::store, dir / "plain" / "store", "cannot use store folder"},
      {"log under a plain file", &shell::ScriptOptions::log, dir / "plain" / "log.txt", "cannot write log"},
      {"log is a folder", &shell::ScriptOptions::log, dir / "folder", "cannot write log"},
      {"shots is a plain file", &shell::ScriptOptions::shots, dir / "plain", "cannot use screenshot folder"},
      {"no script", &shell::ScriptOptions::script, dir / "none.script", "cannot read script"},
      {"script is a folder", &shell::ScriptOptions::script, dir / "folder", "cannot read script"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // New options for each row, filled with usable paths first, so only the spoiled one can be the
    // cause of the failure.
    shell::ScriptOptions o;
    o.script = (dir / "s.script").string();
    o.log = (dir / "log.txt").string();
    o.store = (dir / "store").string();
    o.gameRoot = GAME_ROOT;
    // Comes after the usable values because it has to overwrite one of them. In the row "log is a
    // folder", for example, log.txt is replaced by the path of the folder.
    o.*c.option = c.value.string();
    testing::internal::CaptureStderr();
    int status = shell::runScript(o);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // The message must also contain the path itself, so that the user can tell which argument was
    // wrong.
    EXPECT_NE(err.find(c.value.string()), std::string::npos) << err;
  }
  fs::remove_all(dir);
}

// The open curtain waits above the view; something hit there is out of the player's reach, so
// until-target and tap must not count it.
TEST_F(ShellTest, AnElementWhoseCentreLiesOutsideTheViewIsNotATarget) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  // The bounds are optional, hence the check before they are used.
  auto b = curtain()->stageBounds();
  ASSERT_TRUE(b);
  // The parked curtain has its centre above the top edge, where y is negative; without this the
  // test would prove nothing about points outside the view.
  ASSERT_LT(b->cy(), 0);
  // Asks the stage directly, which does not care about the edge of the view. Since the curtain is
  // found there, the refusals below can come only from the test kit's own limit.
  platform::DisplayObject* there = platform::stage().targetAt(b->cx(), b->cy());
  ASSERT_TRUE(there && curtain()->contains(there)) << "the curtain is hit at its centre, above the view";
  EXPECT_FALSE(kit.hittable("col"));
  // An element out of reach makes tap throw instead of quietly doing nothing, so a script or test
  // cannot pass by tapping at thin air.
  EXPECT_THROW(kit.tap("col"), platform::TestKitError);
  // The counter-check: an element inside the view still counts as a target.
  EXPECT_TRUE(kit.hittable("b1"));
}

TEST(ScriptArgs, HeadlessRunsNeedAScript) {
  shell::ScriptOptions o;
  std::string error;
  EXPECT_TRUE(shell::parseScriptArgs({"--headless", "--script", "a.script", "--log", "l", "--shots", "s"}, o, error));
  EXPECT_EQ(o.script, "a.script");
  EXPECT_EQ(o.log, "l");
  EXPECT_EQ(o.shots, "s");
  // Assigning {} inside the call empties the options first. Otherwise the script name from the
  // successful parse would still be there and could hide that this command line lacks one.
  EXPECT_FALSE(shell::parseScriptArgs({"--headless"}, o = {}, error));
  // The reverse is refused too: a script without --headless.
  EXPECT_FALSE(shell::parseScriptArgs({"--script", "a.script"}, o = {}, error));
  // Here --script is the last word and has no value after it, which must be an error and not a
  // read past the end of the list.
  EXPECT_FALSE(shell::parseScriptArgs({"--headless", "--script"}, o = {}, error));
  EXPECT_FALSE(shell::parseScriptArgs({"--headless", "--script", "a", "--fast"}, o = {}, error));
  // Belongs to the call just above, since each call gets the same string for its message.
  EXPECT_EQ(error, "unknown argument '--fast'");
}

}  // namespace
