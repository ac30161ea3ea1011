#pragma once
// Recipe 1's pantry page "level1": the player drags the eleven ingredients of a two-page shopping
// list from the shelves into a basket, leaving the seven waste items on the shelves. An
// ingredient counts only while the list page that holds it is showing.
#include "module/page.h"

namespace shopping {

class PantryPage : public module::Page {
 public:
  explicit PantryPage(module::RecipeModule& m);
  void enter() override;

  // Carried-item codes: ingredient k (1..11) is 25 + k, waste item w (1..7) is 36 + w.
  static constexpr int kIngredients = 11, kWaste = 7;
  static int ingredientCode(int k) { return 25 + k; }
  static int wasteCode(int w) { return 36 + w; }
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
  void turnList(double toX);
  void showListWindow();

  module::Clip& el(const std::string& path) const { return content().needClip(path); }

  int purchaseCount = 0;
};

}  // namespace shopping
