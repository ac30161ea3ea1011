#pragma once
// The checkout "purpage1" of recipes 2 and 3: one page for both recipes, their differences held
// in a table per recipe (CheckoutRecipe: kCheckoutRecipe2, kCheckoutRecipe3, in
// shopping/checkout_tables.cpp), which each recipe hands to the page's factory.
//
// The customer comes to the till; the goods come one at a time along the belt; the player drags
// each over the laser scanner (its price shows on the till) and then into the bag. After the last
// good the till shows the total; then the payment, as the recipe's rows of hand-offs on the
// payment arrow: in recipe 3 the printed bill to the customer first, in both the card into the
// card machine and back, and the bag to the customer. The final bubble's next button marks the
// shopping task done and returns to the task select page.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/code_range.h"
#include "module/guide.h"
#include "module/page.h"

namespace shopping {

// One beat of what follows a good payment drop, `delayMs` after the beat before it (the first:
// after the drop). What it names happens in this order: the voice, the cue, the bubble `drmMc1`
// zooms out, the customer `modelDc` shows a frame, the bubble shows a frame (by a zoom and a
// photo), the final bubble with its star burst, a payment tap area offered.
struct PaymentBeat {
  double delayMs = 0;
  std::string voice;
  std::string cue;
  bool closesBubble = false;
  int customer = 0;     // modelDc's frame (0: unchanged)
  int bubble = 0;       // drmMc1's frame (0: the bubble stays as it is)
  bool finalBubble = false;
  std::string offers;   // the tap area of the payment row offered next ("": none)
};

// One hand-off of the payment: a pick on the payment arrow `arrDc` and the drop of what it picked.
struct PaymentRow {
  int offerFrame = 0;                    // the arrow's frame that offers the tap area
  std::string tapArea;                   // the arrow's child
  int code = 0;                          // the carried code
  std::string carryLook;                 // the class the drag proxy shows for it
  std::vector<module::Look> pickLooks;
  bool hidesBag = false;                 // the bag leaves the counter when it is picked
  int carriedFrame = module::kGuideUnchanged;  // the arrow's frame while carried
  std::string target;                    // the drop zone (path in the content)
  std::vector<module::Look> dropLooks;
  bool startsCardMachine = false;        // a good drop runs the card machine; its end offers the next row
  bool clearsTill = false;               // a good drop puts the till back to zero
  std::vector<PaymentBeat> beats;        // then these, one after another
  module::Miss miss = module::Miss::RestoresOffer;
  std::vector<module::Look> missLooks;
};

struct CheckoutRecipe {
  module::CodeRange goods;           // good k is carried as goods.code(k)
  std::vector<std::string> prices;   // shown on the till when good k is scanned
  std::string total;                 // shown after the last good
  std::vector<int> bagEnds;          // bag segment k ends (stops, then the next step) here
  std::vector<int> bagEatFrames;     // the "eat" cue of each segment
  int scannerCutFrame = 0;           // the scanner's frame that stops the shell's effect sound
  int machineEatFrame = 0;
  std::vector<int> machineCutFrames;  // the card machine's "scissor" cues
  int machineEnd = 0;                // the card machine's run stops here and offers the card back
  std::string arrivalCue;            // the customer's arrival cue (cue name)
  double customerX = 0;              // the customer's place after arrival
  double arrivalToPanelMs = 0;       // from the arrival to the "panel2" step
  double goodX = 0;                  // the waiting good's place
  bool goodZoomsIn = false;          // the waiting good shows by zoom (else by the photo flash)
  double bagX = 0;                   // the bag's x (it rises there at the first scan)
  bool printsBill = false;           // the total prints a bill, whose end offers it (recipe 3)
  std::vector<std::pair<int, std::string>> bubbleVoices;  // drmMc1's voice frames
  std::vector<PaymentRow> payment;   // in the order they are offered
};

// The two recipes' tables (shopping/checkout_tables.cpp).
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
  std::vector<module::HandOff> handOffs();
  void runBeat(const PaymentBeat& beat);
  void setPrice(const std::string& text);

  const CheckoutRecipe& r;
  module::Guide guide;
  std::string cardBack_;  // the payment row the card machine's end offers (the one after its own)
  int goodNo = 0;  // the good now on its way (1-based)
  double bagRestY = 0;  // where the library places the bag: it rises there from under the view
};

// The page "purpage1" for a recipe, by its table.
std::unique_ptr<module::Page> makeCheckoutPage(module::RecipeModule& m, const CheckoutRecipe& recipe);

}  // namespace shopping
