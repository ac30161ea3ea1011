#pragma once
// The recipe registry: one row per recipe the game ships, in the order of the home buttons, from
// recipes/recipes.json (the one table; CMake and the shell's art generator read it too). What
// lists recipes (the shell's home buttons and press actions, the music per screen, the store
// keys) reads these rows; nothing branches on a recipe's number.
#include <string>
#include <vector>

namespace platform {

struct RecipeEntry {
  std::string module;      // "recipe1": recipes/<module>/<module>.so, and the shell's screen value
  std::string music;       // the shell's music while the recipe is shown
  std::string storeKey;    // the store's number set to 1 once the recipe is played to its end
  std::string homeButton;  // the home frame's button instance ("b1")
  std::string buttonClass; // its class, holding the press animation and the done mark
  std::string pressClass;  // the press animation's class
  int pressAction = 0;     // the press animation's frame that starts the recipe
};

const std::vector<RecipeEntry>& recipes();
// The row of a module name, or nullptr.
const RecipeEntry* recipeNamed(const std::string& module);

// The rows of a registry's text, in the shape of recipes/recipes.json (throws on another shape).
std::vector<RecipeEntry> parseRecipes(const std::string& json);
// Other rows in the registry's place (a test's registry, before anything reads it); gives back the
// rows it replaced.
std::vector<RecipeEntry> replaceRecipes(std::vector<RecipeEntry> rows);

}  // namespace platform
