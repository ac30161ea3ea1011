#pragma once
// Page factories. A recipe's entry point (recipes/recipeN/recipeN.cpp) calls the factory of each
// of its pages; the page's unit, listed in the recipe's PAGES (recipes/recipeN/CMakeLists.txt),
// defines it. A factory called but not linked is a link error. A page not yet built is asked for
// explicitly with makeUnbuiltPage.
#include <memory>
#include <string>

#include "module/page.h"

namespace module {

// Recipe 1.
std::unique_ptr<Page> makePantryPage(RecipeModule& m);        // "level1"  (shopping/pantry_page.cpp)
std::unique_ptr<Page> makeSupermarketPage(RecipeModule& m);   // "level2"  (shopping/supermarket_page.cpp)
std::unique_ptr<Page> makeRecipe1BakingPage(RecipeModule& m); // "level3"  (baking/recipe1_baking_page.cpp)
std::unique_ptr<Page> makeRecipe1DecoPage(RecipeModule& m);   // "decoPage" (decorating/recipe1_deco_page.cpp)

// A page whose content is not built yet: the shared entry (overlay places, stop, entry mask) on
// the module's empty content, and nothing else.
std::unique_ptr<Page> makeUnbuiltPage(RecipeModule& m, const std::string& label);

}  // namespace module
