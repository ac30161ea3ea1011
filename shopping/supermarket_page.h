#pragma once
// Recipe 1's supermarket page "level2": a checkout. The eleven ingredients come one by one out of
// the trolley onto the counter; each is passed over the scanner and put into the bag. Then the
// bill prints, the player hands it to the customer, takes her card to the card machine, types the
// PIN and hands the card back. The next button marks the shopping task as done.
#include <memory>

#include "module/code_range.h"
#include "module/guide.h"
#include "module/page.h"

namespace shopping {

class SupermarketPage : public module::Page {
 public:
  explicit SupermarketPage(module::RecipeModule& m);
  void enter() override;

  // Carried-item codes: the eleven items, as on the pantry page, then the payment.
  static constexpr module::CodeRange kItems{26, 11};
  static constexpr int kBill = 72, kCardToMachine = 73, kCardBack = 74;

 private:
  void downfun04(module::PointerEvent& e);
  void upFun04(module::PointerEvent& e);
  void moveFun04(module::PointerEvent& e);
  void bindFrameActions();
  std::vector<module::HandOff> payment();

  void startFun5();
  void stepfour1();
  void stepfour2();
  void stepfour3();
  void stepfour4();
  void stepfour5();
  void stepfour6();
  void stepfour7();
  void stepfour8();
  void stepfour9();
  void stepfour10();
  void stepfour11();
  void stepfour12();


  module::Guide guide;
  bool priceBool = true;
  int itemCount = 1;
};

// The page "level2" of recipe 1.
std::unique_ptr<module::Page> makeSupermarketPage(module::RecipeModule& m);

}  // namespace shopping
