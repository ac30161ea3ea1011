/*
 * Checks how device keys, activation and quitting reach registered handlers. Handlers are kept
 * with the owner that was current when they were added, run under that owner, and can be dropped
 * together by owner. The lifecycle object is shared by the whole process, so the fixture resets it
 * on both sides of each test.
 */
#include "platform/lifecycle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "event_capture.h"
#include "platform/owner.h"

using platform::DeviceKey;
using platform::KeyEvent;
using platform::lifecycle;

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { lifecycle().reset(); }
  void TearDown() override { lifecycle().reset(); }
};

TEST_F(LifecycleTest, BackKeyDefaultRunsUnlessAHandlerPreventsIt) {
  EXPECT_TRUE(lifecycle().key(DeviceKey::Back));
  std::vector<DeviceKey> heard;
  lifecycle().onKey([&](KeyEvent& e) { heard.push_back(e.key); });
  lifecycle().onKey([&](KeyEvent& e) {
    if (e.key == DeviceKey::Back) e.preventDefault();
  });
  // The result says whether the default action should go ahead: Back is prevented by the second
  // handler, while Menu passes through both untouched.
  EXPECT_FALSE(lifecycle().key(DeviceKey::Back));
  EXPECT_TRUE(lifecycle().key(DeviceKey::Menu));
  EXPECT_EQ(heard, (std::vector<DeviceKey>{DeviceKey::Back, DeviceKey::Menu}));
}

TEST_F(LifecycleTest, HandlersRunUnderTheirOwnerAndGoWithIt) {
  std::vector<std::string> calls;
  lifecycle().onDeactivate([&] { calls.push_back("app " + std::to_string(platform::currentOwner())); });
  {
    // Handlers added in this block belong to owner 7; the one added before it belongs to owner 0.
    platform::OwnerScope module(7);
    lifecycle().onDeactivate([&] { calls.push_back("module " + std::to_string(platform::currentOwner())); });
    lifecycle().onActivate([&] { calls.push_back("module back"); });
    lifecycle().onKey([&](KeyEvent& e) { e.preventDefault(); });
    lifecycle().onQuit([&] { calls.push_back("module quit"); });
  }
  lifecycle().deactivate();
  EXPECT_FALSE(lifecycle().active());
  EXPECT_EQ(calls, (std::vector<std::string>{"app 0", "module 7"}));

  // One call removes the module's handlers of all four kinds. The later events then reach only the
  // app's handler, and Back gets its default again.
  lifecycle().cancelOwner(7);
  calls.clear();
  lifecycle().deactivate();
  lifecycle().activate();
  EXPECT_TRUE(lifecycle().active());
  EXPECT_TRUE(lifecycle().key(DeviceKey::Back));
  lifecycle().quit();
  EXPECT_EQ(calls, (std::vector<std::string>{"app 0"}));
}

TEST_F(LifecycleTest, QuitLogsRunsItsHandlersOnceAndSurvivesAThrowingHandler) {
  EventCapture log;
  int saved = 0;
  // Added first on purpose: the saving handler after it must still run, and the exception becomes
  // one error line instead of leaving quit().
  lifecycle().onQuit([] { throw std::runtime_error("disk gone"); });
  lifecycle().onQuit([&] { ++saved; });
  EXPECT_FALSE(lifecycle().quitRequested());
  lifecycle().quit();
  lifecycle().quit();
  EXPECT_TRUE(lifecycle().quitRequested());
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(log.count("quit"), 1);
  EXPECT_EQ(log.count("error"), 1);
  EXPECT_EQ(log.lines.front().kind, "quit") << "quit is logged before its handlers run";
}
