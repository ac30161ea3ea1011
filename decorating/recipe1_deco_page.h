#pragma once
// Recipe 1's decorating page "decoPage" (decorating/recipe1_deco_page.cpp).
#include <memory>

#include "module/page.h"

namespace decorating {

std::unique_ptr<module::Page> makeRecipe1DecoPage(module::RecipeModule& m);

}  // namespace decorating
