#pragma once
// The shopping pages of recipes 2 and 3: each recipe's shopping list "purpage" and the checkout
// "purpage1" both recipes share (one unit, the recipes' differences held as data).
#include <memory>

#include "module/page.h"

namespace shopping {

std::unique_ptr<module::Page> makeRecipe2ListPage(module::RecipeModule& m);  // recipe2_list_page.cpp
std::unique_ptr<module::Page> makeRecipe3ListPage(module::RecipeModule& m);  // recipe3_list_page.cpp
std::unique_ptr<module::Page> makeRecipe2Checkout(module::RecipeModule& m);  // checkout_page.cpp
std::unique_ptr<module::Page> makeRecipe3Checkout(module::RecipeModule& m);  // checkout_page.cpp

}  // namespace shopping
