#pragma once
// The page factories of recipe 1, one per task page. Each page unit gives the strong definition;
// module/unbuilt_pages.cpp gives weak ones returning an unbuilt-page stand-in, so a recipe module
// links and runs while a page is still missing.
#include <memory>

#include "module/recipe_module.h"

namespace module {

std::unique_ptr<Page> makePantryPage(RecipeModule& m);        // "level1"  (shopping/pantry_page.cpp)
std::unique_ptr<Page> makeSupermarketPage(RecipeModule& m);   // "level2"  (shopping/supermarket_page.cpp)
std::unique_ptr<Page> makeRecipe1BakingPage(RecipeModule& m); // "level3"  (baking/recipe1_baking_page.cpp)
std::unique_ptr<Page> makeRecipe1DecoPage(RecipeModule& m);   // "decoPage" (decorating/recipe1_deco_page.cpp)

// A page whose content is not built yet: its frame shows the module's empty frame (in recipes
// 2 and 3 with the entry animation) and the overlay buttons at the page's place; nothing else
// happens there.
std::unique_ptr<Page> makeUnbuiltPage(RecipeModule& m, const std::string& label);

}  // namespace module
