/*
 * Pins down how settings become URLs and how a JSON file becomes settings. A plain Settings object
 * holds the defaults; loading a file replaces the keys it names, or throws SettingsError when the
 * file is refused. launchUrl and storeLinkUrls build their result from the fields at the time of
 * the call, so a test can change a field and look at the URL straight away.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

using platform::Settings;
using platform::SettingsError;

TEST(Settings, DefaultsGiveTheLaunchUrlAndStoreLinks) {
  Settings s;
  EXPECT_EQ(s.launchUrl(), "https://play.example.com/mobile/g.php?game=com.example.cupcakes");
  s.launchEndpoint = "";
  EXPECT_EQ(s.launchUrl(), "") << "an empty endpoint sends nothing";

  // The referrer value is a query string of its own, so its = and & appear as %3D and %26 inside
  // the outer one.
  EXPECT_EQ(platform::storeLink("com.example.pizza", "spring"),
            "market://details?id=com.example.pizza&referrer="
            "utm_source%3DRozeVozad%26utm_medium%3DInstallBtn%26utm_campaign%3Dspring");
  auto links = Settings{}.storeLinkUrls();
  ASSERT_EQ(links.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(links[i], platform::storeLink(s.storeLinks[i], s.campaign));
}

// Values go into URLs encoded: a space, "&" or "=" must not end the query value they sit in.
TEST(Settings, ValuesArePercentEncodedWhereTheyEnterAUrl) {
  Settings s;
  s.gameId = "my app&x=1 y";
  EXPECT_EQ(s.launchUrl(), "https://play.example.com/mobile/g.php?game=my%20app%26x%3D1%20y");
  // The campaign is encoded twice, once for the inner query and once with the whole referrer: "a
  // b&c" becomes a%20b%26c, then a%2520b%2526c. The id sits in the outer query and is encoded
  // once.
  EXPECT_EQ(platform::storeLink("com.example.pizza", "a b&c"),
            "market://details?id=com.example.pizza&referrer="
            "utm_source%3DRozeVozad%26utm_medium%3DInstallBtn%26utm_campaign%3Da%2520b%2526c");
  EXPECT_EQ(platform::storeLink("odd id?", "x"),
            "market://details?id=odd%20id%3F&referrer="
            "utm_source%3DRozeVozad%26utm_medium%3DInstallBtn%26utm_campaign%3Dx");
  // Letters, digits and - . _ ~ pass unchanged; the rest goes byte by byte, so the two UTF-8 bytes
  // of one accented letter give %C3%A9.
  EXPECT_EQ(platform::percentEncode("Az09-._~\xC3\xA9/%"), "Az09-._~%C3%A9%2F%25");
}

TEST(Settings, FileReplacesTheKeysItNames) {
  TempDir dir;
  dir.write("s.json", R"({"launchEndpoint": "http://127.0.0.1:8080", "gameId": "com.example.other",
    "adsAvailable": false, "storeLinks": ["a", "b", "c", "d", "e"], "campaign": "autumn",
    "parentalGate": true})");
  Settings s = platform::loadSettingsFile(dir.file("s.json"));
  EXPECT_TRUE(s.parentalGate);
  EXPECT_FALSE(Settings{}.parentalGate) << "the gate is off unless a deployment asks for it";
  EXPECT_EQ(s.launchUrl(), "http://127.0.0.1:8080/mobile/g.php?game=com.example.other");
  EXPECT_FALSE(s.adsAvailable);
  EXPECT_EQ(s.storeLinkUrls()[4], platform::storeLink("e", "autumn"));
  EXPECT_EQ(s.adBannerId, Settings{}.adBannerId) << "keys the file does not name keep their value";
}

TEST(Settings, TheLaunchEndpointIsHttpOrHttpsInAnyCaseOrEmpty) {
  for (const char* endpoint : {"http://127.0.0.1:8080", "HTTPS://Play.Example.com", ""}) {
    // The prefix check ignores case, but the endpoint is kept exactly as written and not put into
    // lower case.
    Settings s = platform::parseSettings(std::string(R"({"launchEndpoint": ")") + endpoint + "\"}", "s.json");
    EXPECT_EQ(s.launchEndpoint, endpoint);
  }
}

TEST(Settings, RefusesUnknownKeysWrongTypesAndBadFiles) {
  struct Case {
    const char* content;  // nullptr: no file
    const char* mentioned;
  };
  const Case cases[] = {
      {R"({"gameID": "x"})", "gameID"},
      {R"({"gameId": 42})", "gameId"},
      {R"({"launchEndpoint": null})", "launchEndpoint"},
      {R"({"adsAvailable": "yes"})", "adsAvailable"},
      {R"({"parentalGate": 1})", "parentalGate"},
      {R"({"storeLinks": ["a", "b"]})", "storeLinks"},
      {R"({"storeLinks": ["a", "b", "c", "d", 5]})", "storeLinks"},
      {R"({"campaign": ["x"]})", "campaign"},
      {R"({"gameId": "com.example\nx"})", "control characters"},
      {R"({"campaign": "tab\there"})", "campaign"},
      {R"({"launchEndpoint": "https://a\u0000b"})", "launchEndpoint"},
      {R"({"launchEndpoint": "file:///some/folder"})", "\"launchEndpoint\" must start with http:// or https://"},
      {R"({"launchEndpoint": "ftp://play.example.com"})", "must start with http:// or https://"},
      {R"({"launchEndpoint": "gopher://x"})", "must start with http:// or https://"},
      {R"({"launchEndpoint": "play.example.com"})", "must start with http:// or https://"},
      {R"({"launchEndpoint": "https://"})", "must start with http:// or https://"},
      {R"({"storeLinks": ["a", "b", "c", "d", "e\u007f"]})", "storeLinks"},
      {R"(["gameId"])", "not a JSON object"},
      {R"({"gameId": "x",)", "not a JSON object"},
      {nullptr, "cannot read"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (c.content) dir.write("s.json", c.content);
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    try {
      platform::loadSettingsFile(dir.file("s.json"));
      ADD_FAILURE() << "accepted";
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentioned), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("s.json"), std::string::npos) << e.what();
    }
  }
}
