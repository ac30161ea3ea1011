/*
 * Drives the loading, failing and unloading of recipe modules, which are shared libraries with
 * JSON clip libraries beside them, inside a test engine. loadModule returns a handle and puts a
 * holder clip under the host at once; a later clock tick finishes the load and reports through
 * callbacks that the fixture records. Tests therefore load, advance a frame and then look at the
 * handle's state. Unloading takes away the module's timers, tweens, sounds, handlers and classes,
 * and the library is closed only when none of its elements is alive and none of its code is
 * running.
 */
#include "platform/module_loader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "event_capture.h"
#include "fake_host.h"
#include "platform/audio.h"
#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "platform/stage.h"
#include "platform/test_kit.h"
#include "platform/tween.h"
#include "temp_dir.h"
#include "tests/harness/wav_file.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// A short silent PCM wave file.
std::string silentWav(double seconds) { return test_wav::bytes(test_wav::samples(seconds * 1000, 8000), 8000); }

// Whether the library is still mapped into the process.
bool mapped(const std::string& so) {
  // RTLD_NOLOAD gives a handle only if the library is already loaded, and that handle counts as
  // one more reference, so it is closed again to leave the count as it was.
  void* h = dlopen(so.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

// A copy of the test module under a temporary folder, to be changed by a test.
struct ModuleCopy {
  TempDir dir;
  std::string name;
  // Folder and library take the given name, while the clip library stays testrecipe.json, so a
  // test that edits it has to use that name.
  explicit ModuleCopy(const std::string& moduleName = "copied") : name(moduleName) {
    fs::path src = fs::path(GAME_ROOT) / "recipes/testrecipe";
    fs::path dst = folder();
    fs::create_directories(dst);
    fs::copy(src / "art", dst / "art", fs::copy_options::recursive);
    fs::copy_file(src / "testrecipe.json", dst / "testrecipe.json");
    fs::copy_file(src / "testrecipe.so", so());
  }
  fs::path folder() const { return dir.path / "recipes" / name; }
  std::string so() const { return (folder() / (name + ".so")).string(); }
  void write(const std::string& rel, const std::string& text) const { dir.write("recipes/" + name + "/" + rel, text); }
};

class ModuleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With true a frame tick waits for the loading worker, so a single advanceFrame is enough to
    // finish a load.
    initEngine({true, GAME_ROOT});
    host = create<FakeHost>();
    host->name = "host";
    stage().root().addChild(host);
  }
  void TearDown() override {
    // The button test drops the handle itself, so it can be null here. Outstanding loads are
    // settled before the engine is reset, and before the fixture that the callbacks capture goes
    // away.
    if (handle) handle->unload();
    handle.reset();
    settleModuleLoads();
    resetEngine();
  }

  LoadHandle load(const std::string& file) {
    handle = loadModule(file, *host, {[this](double f) { progress.push_back(f); }, [this] { ++completed; },
                                      [this](const std::string& m) { errors.push_back(m); }});
    return handle;
  }
  Clip* holder() const { return host->clip("moduleHolder"); }

  std::shared_ptr<FakeHost> host;
  LoadHandle handle;
  std::vector<double> progress;
  int completed = 0;
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(ModuleLoaderTest, LoadsIntoAHolderAndCompletesOnTheFirstTick) {
  EventCapture log;
  load("recipes/testrecipe/testrecipe");
  ASSERT_NE(holder(), nullptr) << "the holder is in place while loading";
  EXPECT_NE(holder()->clip("game"), nullptr);
  EXPECT_EQ(handle->state(), ModuleLoad::State::Loading);
  EXPECT_EQ(completed, 0);

  platform::clock().advanceFrame();
  ASSERT_EQ(handle->state(), ModuleLoad::State::Loaded) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(progress, std::vector<double>{1.0});
  Clip* root = handle->root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), &handle->loader());
  EXPECT_EQ(root->parent()->parent()->parent(), host.get()) << "the host is the third owner above the root";
  EXPECT_EQ(root->className(), "TestRecipeRoot");
  EXPECT_EQ(root->currentLabel(), "play") << "the first frame ran once the root was in place";
  EXPECT_EQ(host->calls, std::vector<std::string>{"showBanner 1"});
  EXPECT_NE(handle->owner(), kAppOwner);
  EXPECT_GT(liveElements(handle->owner()), 0);
  EXPECT_EQ(openModuleLibraries(), 1);
  EXPECT_EQ(log.count("error"), 0);
}

TEST_F(ModuleLoaderTest, InAWindowTheLoadCompletesAtATickOnceTheWorkerIsDone) {
  initEngine({false, GAME_ROOT});  // frame ticks do not wait for the worker
  // The host joined the root in SetUp, before this second initEngine, so it has to be added to the
  // stage's root again.
  stage().root().addChild(host);
  load("recipes/testrecipe/testrecipe");
  // Gives the worker at least five seconds, 1000 rounds of 5 ms, and stops early on success or
  // error.
  for (int i = 0; i < 1000 && completed == 0 && errors.empty(); ++i) {
    platform::clock().advanceFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(handle->state(), ModuleLoad::State::Loaded);
  EXPECT_EQ(handle->root()->currentLabel(), "play");
}

TEST_F(ModuleLoaderTest, UnloadWithStepsPendingCancelsTheModulesWork) {
  ModuleCopy copy;
  copy.write("sounds/testrecipe_tick.wav", silentWav(0.6));
  load(copy.so());
  platform::clock().advanceFrame();
  ASSERT_EQ(handle->state(), ModuleLoad::State::Loaded) << (errors.empty() ? "" : errors[0]);
  EXPECT_TRUE(audio().has("testrecipe_tick"));
  platform::clock().advance(1000);  // delayed steps, tweens and sounds are under way
  EXPECT_GT(platform::clock().pendingTimers(), 0u);
  EXPECT_GT(tweens().count(), 0u);
  EXPECT_NE(stage().follower(), nullptr);
  EXPECT_TRUE(stage().root().hasHandler(PointerKind::Down, "testrecipeDown"));
  OwnerId owner = handle->owner();

  handle->unload();
  EXPECT_EQ(handle->state(), ModuleLoad::State::Unloaded);
  EXPECT_EQ(holder(), nullptr) << "the holder left the host";
  EXPECT_EQ(tweens().count(), 0u);
  EXPECT_EQ(stage().follower(), nullptr);
  EXPECT_FALSE(stage().root().hasHandler(PointerKind::Down, "testrecipeDown"));
  EXPECT_FALSE(audio().has("testrecipe_tick"));
  EXPECT_EQ(classes().find("TestRecipeRoot"), nullptr);
  EXPECT_EQ(liveElements(owner), 0);
  EXPECT_EQ(openModuleLibraries(), 0);
  EXPECT_FALSE(mapped(copy.so())) << "the module's code is gone";

  // Nothing of the module runs any more (under AddressSanitizer a stale step would be caught).
  audio().clearRecords();
  // A lifecycle change, a press and five seconds of clock are routes by which a leftover callback
  // would be reached. The records were cleared just before, so a Play entry can only come from now
  // on.
  lifecycle().deactivate();
  lifecycle().activate();
  TestKit kit(false);
  kit.downAt(100, 100);
  kit.upAt(100, 100);
  platform::clock().advance(5000);
  for (const auto& r : audio().records()) EXPECT_NE(r.kind, SoundRecord::Kind::Play) << "a step ran: " << r.id;

  // Loading again gives a fresh owner and a working module.
  load(copy.so());
  platform::clock().advanceFrame();
  ASSERT_EQ(handle->state(), ModuleLoad::State::Loaded);
  EXPECT_NE(handle->owner(), owner);
}

TEST_F(ModuleLoaderTest, TheModuleCanFinishAndBeUnloadedFromItsOwnButton) {
  // The host lets go of the module from inside the module's own pointer handler, by unloading it
  // or by dropping its handle.
  for (bool justDrop : {false, true}) {
    SCOPED_TRACE(justDrop ? "handle dropped" : "unloaded");
    load("recipes/testrecipe/testrecipe");
    platform::clock().advanceFrame();
    ASSERT_EQ(handle->state(), ModuleLoad::State::Loaded);
    OwnerId owner = handle->owner();
    const std::string file = handle->file();
    host->onGameCompleted = [this, justDrop] {
      if (!justDrop) handle->unload();
      handle.reset();
    };
    TestKit kit(false);
    kit.frames(2);
    EventCapture log;
    // The tap runs the module's handler, which calls the host's callback, which lets go of the
    // module. Holder and timers are gone when the tap returns, but closing the library inside it
    // would unmap the code that the handler still has to return into.
    kit.tap("doneBtn");
    EXPECT_EQ(host->calls.back(), "gameCompleted");
    EXPECT_EQ(holder(), nullptr);
    EXPECT_EQ(platform::clock().pendingTimers(), 0u);
    EXPECT_TRUE(mapped(file)) << "its code is still running";
    kit.frames(1);  // the library closes after the module's handler has returned
    EXPECT_EQ(liveElements(owner), 0);
    EXPECT_EQ(openModuleLibraries(), 0);
    EXPECT_FALSE(mapped(file));
    EXPECT_EQ(log.count("error"), 0);
  }
}

TEST_F(ModuleLoaderTest, UnloadBeforeTheLoadCompletesAbandonsIt) {
  load("recipes/testrecipe/testrecipe");
  handle->unload();
  EXPECT_EQ(holder(), nullptr);
  platform::clock().advanceFrame();
  // An abandoned load counts neither as completed nor as failed, so neither callback is called.
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(openModuleLibraries(), 0);
  EXPECT_EQ(classes().find("TestRecipeRoot"), nullptr);
}

TEST_F(ModuleLoaderTest, SurvivingElementsKeepTheLibraryOpen) {
  load("recipes/testrecipe/testrecipe");
  platform::clock().advanceFrame();
  ASSERT_EQ(handle->state(), ModuleLoad::State::Loaded);
  // This strong reference puts off the element's destructor until kept.reset(), and the library
  // has to stay mapped until that destructor has run. The late close happens at the next frame
  // tick and logs no second error.
  DisplayRef kept = handle->root()->find("spinner")->shared_from_this();  // something still holds one
  EventCapture log;
  handle->unload();
  EXPECT_EQ(log.count("error"), 1);
  EXPECT_EQ(openModuleLibraries(), 1) << "its code must stay while the element lives";
  EXPECT_TRUE(mapped(handle->file()));
  kept.reset();  // the element's code is still there to run its destructor
  platform::clock().advanceFrame();
  EXPECT_EQ(openModuleLibraries(), 0) << "closed once the last element is gone";
  EXPECT_FALSE(mapped(handle->file()));
  EXPECT_EQ(log.count("error"), 1);
}

TEST_F(ModuleLoaderTest, FailuresGiveTheErrorCallbackAndOneLogLine) {
  struct Case {
    const char* what;
    std::function<void(ModuleCopy&)> damage;
  };
  // Each damage is done to a fresh copy before loading. broken.json and extra.json are added
  // beside an intact testrecipe.json, so one bad clip library in the folder is enough to fail the
  // load.
  const Case cases[] = {
      {"missing module file", [](ModuleCopy& c) { fs::remove(c.so()); }},
      {"garbled clip library", [](ModuleCopy& c) { c.write("broken.json", "{\"classes\": {\"A\": "); }},
      {"unknown class in a library",
       [](ModuleCopy& c) { c.write("extra.json", R"({"classes": {"Extra": {"layers": [{"class": "NoSuchClass"}]}}})"); }},
      {"not a library", [](ModuleCopy& c) { c.write("copied.so", "not a shared object"); }},
      {"library cut short", [](ModuleCopy& c) { fs::resize_file(c.so(), 4000); }},
      {"empty library", [](ModuleCopy& c) { fs::resize_file(c.so(), 0); }},
      {"library for another machine",
       [](ModuleCopy& c) {
         // Opening for both in and out keeps the rest of the file. The machine field is two bytes
         // at offset 18, after 16 bytes of identification and 2 of file type; 0xB7 ^ 0x3E is 0x89,
         // which matches neither machine.
         std::fstream f(c.so(), std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(18);  // e_machine
         f.put(char(0xB7 ^ 0x3E)).put(0);  // neither x86-64 (0x3E) nor arm64 (0xB7)
       }},
      {"no entry point",
       [](ModuleCopy& c) {
         fs::copy_file(fs::path(GAME_ROOT) / "test-fixtures/noentry.so", c.so(), fs::copy_options::overwrite_existing);
       }},
      {"library lacks a name the code needs",
       [](ModuleCopy& c) {
         std::string json = c.dir.read("recipes/copied/testrecipe.json");
         // The 9 characters are the name with its quotes. Only the first occurrence is renamed and
         // the JSON stays valid, so the load fails only when the module's code asks for doneBtn.
         json.replace(json.find("\"doneBtn\""), 9, "\"otherBtn\"");
         c.write("testrecipe.json", json);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModuleCopy copy;
    c.damage(copy);
    errors.clear();
    completed = 0;
    EventCapture log;
    load(copy.so());
    platform::clock().advanceFrame();
    EXPECT_EQ(handle->state(), ModuleLoad::State::Failed);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(log.count("error"), 1);
    EXPECT_EQ(openModuleLibraries(), 0);
    EXPECT_EQ(classes().find("TestRecipeRoot"), nullptr) << "what the module registered is dropped";
    EXPECT_EQ(liveElements(handle->owner()), 0);
    handle->unload();
    EXPECT_EQ(holder(), nullptr);
  }
}
