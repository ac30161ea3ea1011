#pragma once
// The decorating page "decoPage" of recipes 2 and 3: one page, the recipes' differences held in
// a table per recipe (decorating/recipes23_deco_page.cpp).
#include <memory>

#include "module/page.h"

namespace module {

// The page for the module's recipe (2 or 3).
std::unique_ptr<Page> makeRecipes23DecoPage(RecipeModule& m);

}  // namespace module
