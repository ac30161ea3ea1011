#include "platform/recipes.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
const char* const kRegistry =
#include "recipe_registry.inc"
    ;
}  // namespace

const std::vector<RecipeEntry>& recipes() {
  static const std::vector<RecipeEntry> rows = [] {
    std::vector<RecipeEntry> out;
    const nlohmann::json table = nlohmann::json::parse(kRegistry);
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
  }();
  return rows;
}

const RecipeEntry* recipeNamed(const std::string& module) {
  for (const RecipeEntry& r : recipes())
    if (r.module == module) return &r;
  return nullptr;
}

}  // namespace platform
