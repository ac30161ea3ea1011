#pragma once
// Recipe 2's shopping list page "purpage" (shopping/recipe2_list_page.cpp).
#include <memory>

#include "module/page.h"

namespace shopping {

std::unique_ptr<module::Page> makeRecipe2ListPage(module::RecipeModule& m);

}  // namespace shopping
