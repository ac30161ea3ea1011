// The more-games panel of the home menu.
#include <algorithm>

#include "shell_fixture.h"

namespace {

TEST_F(ShellTest, MoreGamesLinksOpenOncePerPressAcrossClosingAndReopening) {
  storeBefore({{"agree_privacy", 1}});
  toHome();
  kit.tap("btn_plus");
  ASSERT_EQ(kit.clip("pls").currentLabel(), "plus");
  auto links = platform::settings().storeLinkUrls();
  kit.tap("pls.l3");
  kit.tap("pls.l3");
  EXPECT_EQ(count("log open " + links[2]), 2);
  EXPECT_EQ(links[2].rfind("market://details?id=", 0), 0u);
  EXPECT_NE(links[2].find("&referrer=utm_source%3DRozeVozad%26utm_medium%3DInstallBtn%26utm_campaign%3D"),
            std::string::npos);
  kit.tap("pls.btn_back");
  EXPECT_EQ(kit.clip("pls").currentFrame(), 1);
  kit.tap("btn_plus");
  for (int i = 1; i <= 5; ++i) kit.tap("pls.l" + std::to_string(i));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(count("log open " + links[i]), i == 2 ? 3 : 1) << "link " << i + 1;
  EXPECT_EQ(kit.clip("pls").currentLabel(), "plus") << "without the parental gate setting no question is asked";
}

// The parental gate: with the setting on, a store link opens only after the grown-up's question
// is answered; a wrong key closes the question and opens nothing.
class ParentalGateTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    platform::settings().parentalGate = true;
    storeBefore({{"agree_privacy", 1}});
    toHome();
    kit.tap("btn_plus");
    links = platform::settings().storeLinkUrls();
  }
  // The question as the grown-up reads it, and the keys it asks for, in order.
  std::string question() { return static_cast<platform::TextField&>(kit.need("pls.question")).text; }
  void tapKey(int k) { kit.tap("pls.key" + std::to_string(k)); }
  int opened() { return count("log open " + links[1]); }
  std::vector<std::string> links;
};

TEST_F(ParentalGateTest, LinkOpensOnlyAfterTheNumbersNamedInWordsAreTappedInOrder) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  for (int round = 0; round < 2; ++round) {
    kit.tap("pls.l2");
    ASSERT_EQ(kit.clip("pls").currentLabel(), "gate");
    EXPECT_EQ(opened(), round) << "the tap on the link only asks";
    std::string q = question();
    EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos) << "numbers are written as words: " << q;
    // The keys asked for, in the order the question names them.
    std::vector<std::pair<std::size_t, int>> named;
    for (int k = 1; k <= 9; ++k)
      if (auto at = q.find(std::string(" ") + kWords[k - 1] + ","); at != std::string::npos) named.push_back({at, k});
      else if (auto last = q.find(std::string(" ") + kWords[k - 1] + " in order"); last != std::string::npos)
        named.push_back({last, k});
    ASSERT_EQ(named.size(), 3u) << q;
    std::sort(named.begin(), named.end());
    tapKey(named[0].second);
    tapKey(named[1].second);
    EXPECT_EQ(opened(), round) << "two of three keys open nothing";
    EXPECT_EQ(kit.clip("pls").currentLabel(), "gate");
    tapKey(named[2].second);
    EXPECT_EQ(opened(), round + 1);
    EXPECT_EQ(kit.clip("pls").currentLabel(), "plus") << "the question closes on the more-games panel";
  }
}

TEST_F(ParentalGateTest, WrongKeyOrCloseButtonClosesTheQuestionWithoutOpening) {
  // How many right keys come before the wrong move; -1: the close button instead of a key.
  for (int rightFirst : {0, 1, 2, -1}) {
    kit.tap("pls.l2");
    ASSERT_EQ(kit.clip("pls").currentLabel(), "gate");
    auto answer = shell->gateAnswer;
    for (int i = 0; i < rightFirst; ++i) tapKey(answer[i]);
    if (rightFirst < 0) {
      kit.tap("pls.gateClose");
    } else {
      int wrong = 1;  // a key other than the one due: the one tapped just before, or another
      while (wrong == answer[rightFirst]) ++wrong;
      if (rightFirst > 0) wrong = answer[rightFirst - 1];
      tapKey(wrong);
    }
    EXPECT_EQ(kit.clip("pls").currentLabel(), "plus") << rightFirst;
    EXPECT_EQ(kit.clip("pls").child("key1"), nullptr) << "the keys go with the question";
    for (int i = rightFirst < 0 ? 0 : rightFirst; i < 3; ++i) shell->gateKey(answer[i]);  // a late key
    EXPECT_EQ(opened(), 0) << rightFirst;
  }
  kit.tap("pls.btn_back");
  EXPECT_EQ(kit.clip("pls").currentFrame(), 1);
}

}  // namespace
