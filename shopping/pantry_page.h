#pragma once
// Recipe 1's pantry page "level1": the player drags the eleven ingredients of a two-page shopping
// list from the shelves into a basket, leaving the seven waste items on the shelves. An
// ingredient counts only while the list page that holds it is showing.
#include <memory>

#include "module/code_range.h"
#include "module/page.h"

namespace shopping {

class PantryPage : public module::Page {
 public:
  explicit PantryPage(module::RecipeModule& m);
  void enter() override;

  // Carried-item codes: the eleven ingredients, then the seven waste items.
  static constexpr module::CodeRange kIngredients{26, 11}, kWaste{37, 7};
  // Horizontal places of the list strip: page 1 (ingredients 1..6) and page 2 (7..11).
  static constexpr double kPage1X = 37, kPage2X = -605;

 private:
  void downfun02(module::PointerEvent& e);
  void upfun02(module::PointerEvent& e);
  void start01();
  void purchaseFunc();
  void purchaseFunc01();
  void praise(int k);
  bool listShows(int k) const;
  module::DisplayObject* wanted() const;
  void turnList(double toX);
  void showListWindow();

  int purchaseCount = 0;
};

// The page "level1" of recipe 1.
std::unique_ptr<module::Page> makePantryPage(module::RecipeModule& m);

}  // namespace shopping
