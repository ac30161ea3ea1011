// Clip library loading: every fault stops loading with a message naming the file, the clip and
// the thing that is wrong, never a crash.
#include "engine_fixture.h"

using namespace platform;

using LibraryTest = EngineTest;

// Writes small JSON libraries to a temporary folder, loads them into the class registry and checks
// both sides: faults raise LoadError with a usable message, and good classes can be checked,
// instantiated and bound to C++ types. The fixture starts an engine before each test and resets it
// afterwards, which matters because a class name can be loaded only once.
TEST_F(LibraryTest, FaultsNameTheFileTheClipAndTheName) {
  struct Case { const char* json; const char* mentions; };
  for (Case c : {
           Case{"{", "not valid JSON"},
           Case{R"({"classes": 3})", "classes"},
           Case{R"({"classes": {"A": {"frames": 2, "layers": [{"class": "Nope", "name": "n"}]}}})", "Nope"},
           Case{R"({"classes": {"A": {"frames": 2, "labels": {"x": 5}}}})", "label 'x'"},
           Case{R"({"classes": {"A": {"frames": 2, "layers": [{"class": "A", "frames": [1, 9]}]}}})", "outside"},
           Case{R"({"classes": {"A": {"layers": [{"symbol": "a", "class": "B"}]}}})", "exactly one"},
           Case{R"({"classes": {"A": {"layers": [{"text": "t", "keys": [{"frame": 1, "ease": "wobbly"}]}]}}})", "ease"},
       }) {
    try {
      // Several cases define class A under one engine, so a failed load must not leave A behind,
      // or the next case would stop on the duplicate.
      loadLibrary(c.json);
      // ADD_FAILURE does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const LoadError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find("lib.json"), std::string::npos) << m;
      EXPECT_NE(m.find(c.mentions), std::string::npos) << m;
    }
  }
  EXPECT_THROW(classes().load((dir_ / "missing.json").string()), LoadError);
}

TEST_F(LibraryTest, CodeThatNeedsALabelOrNameTheClassLacksFailsToLoad) {
  loadLibrary(R"({"classes": {"Page": {"frames": 3, "labels": {"go": 2},
                  "layers": [{"text": "x", "name": "title"}]}}})");
  const ClipClass& page = classes().need("Page");
  EXPECT_NO_THROW(page.requireLabels({"go"}));
  EXPECT_NO_THROW(page.requireNames({"title"}));
  try {
    page.requireNames({"title", "subtitle"});
    FAIL();
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("Page"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("subtitle"), std::string::npos);
  }
  auto c = classes().instantiate("Page");
  // Both forms are checked on registration, not when the frame would play; 7 lies beyond the
  // class's three frames.
  EXPECT_THROW(c->onFrame("missing", [] {}), LoadError);
  EXPECT_THROW(c->onFrame(7, [] {}), LoadError);
  EXPECT_THROW(classes().instantiate("Nobody"), LoadError);
  EXPECT_THROW(loadLibrary(R"({"classes": {"Page": {}}})"), LoadError);  // already loaded
}

namespace {
class Counter : public Clip {
 public:
  explicit Counter(const ClipClass* c) : Clip(c) { onFrame(2, [this] { ++hits; }); }
  int hits = 0;
};
}  // namespace

TEST_F(LibraryTest, BoundSubclassesAndRunTimeCreation) {
  loadLibrary(R"({"classes": {"Sticker": {"frames": 2}}})");
  classes().bind<Counter>("Sticker");
  ClipRef s = classes().instantiate("Sticker");
  // The cast gives null for a plain Clip, so it proves that the binding chose the C++ type.
  auto* counter = dynamic_cast<Counter*>(s.get());
  ASSERT_NE(counter, nullptr);
  s->stopAt(2);
  EXPECT_EQ(counter->hits, 1);
}
