// The shell reads the recipe registry: with a fourth recipe row (and a shell library that has its
// home button), its button, press action, store key, rosette, music and curtain cupcake all come
// from that row; a row whose home button the library lacks stops the start naming it.
#include <nlohmann/json.hpp>

#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The fourth recipe: its own module name, music, store key and home button.
const char* const kFourthRow = R"({"recipes": [
  {"module": "recipe4", "music": "snd_recipe4", "storeKey": "jucat4",
   "homeButton": {"name": "b4", "class": "ShellRecipeButton4", "press": "ShellRecipePress4", "pressAction": 21}}
]})";

json readJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// The game's shell library with the fourth row's home button: its button and press classes are
// copies of the last shipped recipe's, the button stands on the home frame below the others, and
// the curtain's cupcake has a frame for it.
json libraryWithFourthButton(const platform::RecipeEntry& last, const platform::RecipeEntry& fourth) {
  json lib = readJson(fs::path(GAME_ROOT) / shell::AppShell::kLibrary);
  json& classes = lib.at("classes");
  json button = classes.at(last.buttonClass);
  for (json& layer : button.at("layers"))
    if (layer.value("class", "") == last.pressClass) {
      layer["class"] = fourth.pressClass;
      layer["name"] = fourth.homeButton;
    }
  classes[fourth.buttonClass] = button;
  classes[fourth.pressClass] = classes.at(last.pressClass);
  json& home = classes.at("AppShell").at("layers");
  for (const json& layer : json(home))
    if (layer.value("name", "") == last.homeButton) {
      json placed = layer;
      placed["name"] = fourth.homeButton;
      placed["class"] = fourth.buttonClass;
      placed["x"] = 512;
      placed["y"] = 510;
      home.push_back(placed);
    }
  json& cupcake = classes.at("ShellCurtainCupcake");
  json frame = cupcake.at("layers").back();
  frame["frames"] = cupcake.at("frames").get<int>() + 1;
  cupcake["frames"] = frame["frames"];
  cupcake.at("layers").push_back(frame);
  return lib;
}

class FourRecipes : public ShellTest {
 protected:
  void SetUp() override {
    std::vector<platform::RecipeEntry> rows = platform::recipes();
    rows.push_back(platform::parseRecipes(kFourthRow).at(0));
    fourth_ = rows.back();
    // A game folder of links to the built game's, but for the shell library.
    root_ = fs::temp_directory_path() / ("cupcake-registry-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets");
    for (const auto& e : fs::directory_iterator(GAME_ROOT))
      if (e.path().filename() != "assets") fs::create_directory_symlink(e.path(), root_ / e.path().filename());
    for (const auto& e : fs::directory_iterator(fs::path(GAME_ROOT) / "assets"))
      if (e.path().filename() != "shell.json") fs::create_symlink(e.path(), root_ / "assets" / e.path().filename());
    std::ofstream(root_ / shell::AppShell::kLibrary) << libraryWithFourthButton(rows[rows.size() - 2], fourth_);
    shipped_ = platform::replaceRecipes(std::move(rows));
    ShellTest::SetUp();
  }
  void TearDown() override {
    ShellTest::TearDown();
    platform::replaceRecipes(std::move(shipped_));
    fs::remove_all(root_);
  }
  platform::EngineOptions engine() const override { return {true, root_.string(), GAME_ROOT}; }

  platform::RecipeEntry fourth_;
  std::vector<platform::RecipeEntry> shipped_;
  fs::path root_;
};

// The fourth row's store key starts at zero unless saved; its rosette shows what the store holds.
class FourRecipesStore : public FourRecipes, public ::testing::WithParamInterface<double> {};

TEST_P(FourRecipesStore, TheFourthRowsStoreKeyAndRosetteComeFromItsRow) {
  const double saved = GetParam();
  if (saved >= 0) storeBefore({{"agree_privacy", 1}, {fourth_.storeKey.c_str(), saved}});
  toHome();
  EXPECT_EQ(shell->so_PPG().getOr(fourth_.storeKey, -1), saved >= 0 ? saved : 0);
  auto* button = shell->child(fourth_.homeButton);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->child("doneMark")->visible, saved == 1);
  EXPECT_TRUE(button->handCursor);
  EXPECT_FALSE(shell->child("b1")->child("doneMark")->visible);
}

INSTANTIATE_TEST_SUITE_P(Saved, FourRecipesStore, ::testing::Values(-1.0, 1.0),
                         [](const auto& info) { return info.param < 0 ? std::string("None") : "Saved" + std::to_string(int(info.param)); });

// The fourth button's press plays its own press animation; its action frame loads the module the
// row names behind the curtain, which wears the row's cupcake; the row's music plays.
TEST_F(FourRecipes, TheFourthButtonStartsItsRecipeWithItsMusic) {
  toHome();
  sound(fourth_.music, 3000);
  kit.tap(fourth_.homeButton);
  EXPECT_EQ(shell->screen, fourth_.module);
  EXPECT_GT(shell->clip("b4.b4")->currentFrame(), 1) << "the press animation plays";
  kit.waitUntil([&] { return shell->moduleRoot() && curtain()->y <= -369.99; }, 20000, "the fourth recipe");
  EXPECT_NE(shell->queue.loader->file().find("testrecipe"), std::string::npos);
  EXPECT_GE(count("music " + fourth_.music), 1);
  EXPECT_EQ(curtain()->clip("cupcakeMc")->currentFrame(), 4);
}

// A row whose home button the shell library lacks: the start fails, naming the button.
TEST_F(FourRecipes, ARowWhoseButtonTheLibraryLacksStopsTheStartNamingIt) {
  platform::classes().load((fs::path(GAME_ROOT) / shell::AppShell::kLibrary).string());
  try {
    shell::checkShellLibrary();
    FAIL() << "the library has no b4, yet it passed";
  } catch (const platform::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("'b4'"), std::string::npos) << e.what();
  }
}

}  // namespace
