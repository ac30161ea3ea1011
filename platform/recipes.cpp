/*
 * Parses the registry text built into the program into rows on first use, then serves the list, a
 * lookup by module name and a swap of the whole table from that one shared vector.
 */
#include "platform/recipes.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
const char* const kRegistry =
#include "recipe_registry.inc"
    ;
}  // namespace

std::vector<RecipeEntry> parseRecipes(const std::string& json) {
  std::vector<RecipeEntry> out;
  const nlohmann::json table = nlohmann::json::parse(json);
  for (const auto& r : table.at("recipes")) {
    const auto& b = r.at("homeButton");
    out.push_back({.module = r.at("module"),
                   .music = r.at("music"),
                   .storeKey = r.at("storeKey"),
                   .homeButton = b.at("name"),
                   .buttonClass = b.at("class"),
                   .pressClass = b.at("press"),
                   .pressAction = b.at("pressAction")});
  }
  return out;
}

namespace {
std::vector<RecipeEntry>& rows() {
  // If parsing throws, the table stays unset and the next call tries again.
  static std::vector<RecipeEntry> table = parseRecipes(kRegistry);
  return table;
}
}  // namespace

const std::vector<RecipeEntry>& recipes() { return rows(); }

// Pointers got earlier from recipeNamed follow the old rows into the returned vector, and dangle
// once it is destroyed.
std::vector<RecipeEntry> replaceRecipes(std::vector<RecipeEntry> replacement) {
  std::swap(rows(), replacement);
  return replacement;
}

const RecipeEntry* recipeNamed(const std::string& module) {
  for (const RecipeEntry& r : recipes())
    if (r.module == module) return &r;
  return nullptr;
}

}  // namespace platform
