/*
 * Checks that opening a link with the engine in headless mode writes exactly one log line holding
 * the address.
 */
#include "platform/links.h"

#include <gtest/gtest.h>

#include "event_capture.h"
#include "platform/engine.h"
#include "platform/settings.h"

TEST(Links, HeadlessRunsOnlyLogTheLink) {
  platform::initEngine({true, GAME_ROOT});
  EventCapture log;
  const std::string link = platform::settings().storeLinkUrls()[0];
  platform::openLink(link);
  EXPECT_EQ(log.of("log"), std::vector<std::string>{"open " + link});
  EXPECT_EQ(log.lines.size(), 1u);
}
