// The more-games panel of the home menu.
#include "shell_fixture.h"

namespace {

TEST_F(ShellTest, MoreGamesLinksOpenOncePerPressAcrossClosingAndReopening) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  kit.tap("btn_plus");
  ASSERT_EQ(kit.clip("pls").currentLabel(), "plus");
  auto links = platform::settings().storeLinkUrls();
  kit.tap("pls.l3");
  // A second press on the open panel must open the link again, so the count is two and not one.
  kit.tap("pls.l3");
  EXPECT_EQ(count("log open " + links[2]), 2);
  // rfind from position 0 tests whether the link starts with this text.
  EXPECT_EQ(links[2].rfind("market://details?id=", 0), 0u);
  EXPECT_NE(links[2].find("&referrer=utm_source%3DRozeVozad%26utm_medium%3DInstallBtn%26utm_campaign%3D"),
            std::string::npos);
  kit.tap("pls.btn_back");
  EXPECT_EQ(kit.clip("pls").currentFrame(), 1);
  kit.tap("btn_plus");
  for (int i = 1; i <= 5; ++i) kit.tap("pls.l" + std::to_string(i));
  // Button names count from 1 and links from 0, so l3 is links[2]: two presses before closing and
  // one after make 3. Handlers added again on reopening would give more.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(count("log open " + links[i]), i == 2 ? 3 : 1) << "link " << i + 1;
}

}  // namespace
