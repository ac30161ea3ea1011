#pragma once
// The checkout "purpage1" of recipes 2 and 3: one page for both recipes, their differences held
// in a CheckoutRecipe (kCheckoutRecipe2, kCheckoutRecipe3).
//
// The customer comes to the till; the goods come one at a time along the belt; the player drags
// each over the laser scanner (its price shows on the till) and then into the bag. After the last
// good the till shows the total; then the payment, as a table of hand-offs on the payment arrow:
// in recipe 3 the printed bill to the customer first, in both the card into the card machine and
// back, and the bag to the customer. The final bubble's next button marks the shopping task done
// and returns to the task select page.
#include <memory>
#include <string>
#include <vector>

#include "module/code_range.h"
#include "module/guide.h"
#include "module/page.h"

namespace shopping {

struct CheckoutRecipe {
  module::CodeRange goods;           // good k is carried as goods.code(k)
  std::vector<std::string> prices;   // shown on the till when good k is scanned
  std::string total;                 // shown after the last good
  std::vector<int> bagEnds;          // bag segment k ends (stops, then the next step) here
  std::vector<int> bagEatFrames;     // the "eat" cue of each segment
  int scannerCutFrame;               // the scanner's frame that stops the shell's effect sound
  int machineEatFrame;
  std::vector<int> machineCutFrames;  // the card machine's "scissor" cues
  int machineEnd;                    // the card machine's run stops here and calls the step
  std::string arrivalCue;            // the customer's arrival cue (cue name)
  double customerX;                  // the customer's place after arrival
  double arrivalToPanelMs;           // from the arrival to the "panel2" step
  double goodX;                      // the waiting good's place
  bool goodZoomsIn;                  // the waiting good shows by zoom (else by the photo flash)
  double bagX;                       // the bag's x (it rises there at the first scan)
  bool printsBill;                   // recipe 3: the total prints a bill handed over first
  std::vector<std::pair<int, std::string>> bubbleVoices;  // drmMc1's voice frames
  int billCode, cardCode, cardBackCode, bagCode;          // payment codes (billCode 0: none)
};

extern const CheckoutRecipe kCheckoutRecipe2;
extern const CheckoutRecipe kCheckoutRecipe3;

class CheckoutPage : public module::Page {
 public:
  CheckoutPage(module::RecipeModule& m, const CheckoutRecipe& recipe);
  void enter() override;

 private:
  void purchaesdownFunc1(module::PointerEvent& e);
  void purchaesmoveFunc1(module::PointerEvent& e);
  void purchaesupFunc1(module::PointerEvent& e);
  void bindFrameActions();

  void arrive(int k);      // good k comes along the belt
  void nextGood();         // the end of a bag segment before the last (funX3 onwards)
  void showTotal();        // the end of the last segment
  void showBubble(module::Clip& bubble);
  void finalBubble();
  std::vector<module::HandOff> paymentRecipe2();
  std::vector<module::HandOff> paymentRecipe3();
  void setPrice(const std::string& text);

  const CheckoutRecipe& r;
  module::Guide guide;
  int goodNo = 0;  // the good now on its way (1-based)
  double bagRestY = 0;  // where the library places the bag: it rises there from under the view
};

// The page "purpage1" of recipe 2 and of recipe 3.
std::unique_ptr<module::Page> makeRecipe2Checkout(module::RecipeModule& m);
std::unique_ptr<module::Page> makeRecipe3Checkout(module::RecipeModule& m);

}  // namespace shopping
