#pragma once
// Recipe 3's shopping list page "purpage" (shopping/recipe3_list_page.cpp).
#include <memory>

#include "module/page.h"

namespace shopping {

std::unique_ptr<module::Page> makeRecipe3ListPage(module::RecipeModule& m);

}  // namespace shopping
