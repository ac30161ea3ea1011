// The checkout's tables of recipes 2 and 3: what the two recipes' checkouts differ in.
#include "shopping/checkout_page.h"

namespace shopping {

using module::Miss;

const CheckoutRecipe kCheckoutRecipe2{
    .goods = {50, 8},
    .prices = {"02 . 20", "01 . 15", "03 . 75", "05 . 50", "02 . 30", "04 . 00", "06 . 25", "03 . 20"},
    .total = "28 . 35",
    .bagEnds = {11, 21, 31, 41, 51, 61, 71, 80},
    .bagEatFrames = {2, 12, 22, 32, 42, 52, 62, 72},
    .scannerCutFrame = 21,
    .machineEatFrame = 2,
    .machineCutFrames = {11, 18},
    .machineEnd = 25,
    .arrivalCue = "effectsound",
    .customerX = 116,
    .arrivalToPanelMs = 400,
    .goodX = 127,
    .goodZoomsIn = false,
    .bagX = 714,
    .printsBill = false,
    .bubbleVoices = {},
    .payment = {
        // The card into the machine; the customer waits with her hand out.
        {.offerFrame = 2, .tapArea = "billhit1", .code = 58, .carryLook = "till_heldCard",
         .pickLooks = {{"modelDc", 1}}, .carriedFrame = 3, .target = "arrDc.billhit2",
         .dropLooks = {{"modelDc", 1}}, .startsCardMachine = true, .missLooks = {{"modelDc", 3}}},
        // The card back to the customer: her thanks in the bubble, which closes on the bag's offer.
        {.offerFrame = 4, .tapArea = "billhit3", .code = 59, .carryLook = "till_heldCard",
         .pickLooks = {{"cardMc", "end1"}}, .carriedFrame = 5, .target = "arrDc.billhit4",
         .dropLooks = {{"modelDc", 4}, {"cardMc", "end1"}}, .clearsTill = true,
         .beats = {{.delayMs = 300, .voice = "thankyou", .cue = "bubblesound", .customer = 1, .bubble = 1},
                   {.delayMs = 3300, .closesBubble = true, .offers = "billhit5"}},
         .missLooks = {{"cardMc", "end"}}},
        // The bag: it stays on the pointer until it reaches the customer.
        {.offerFrame = 6, .tapArea = "billhit5", .code = 60, .carryLook = "till_heldBag",
         .pickLooks = {{"modelDc", 5}}, .hidesBag = true, .carriedFrame = 5, .target = "arrDc.billhit4",
         .dropLooks = {{"modelDc", 1}}, .beats = {{.delayMs = 300, .finalBubble = true}},
         .miss = Miss::StaysCarried},
    },
};

const CheckoutRecipe kCheckoutRecipe3{
    .goods = {85, 10},
    .prices = {"06 . 50", "04 . 15", "05 . 75", "06 . 85", "08 . 15", "03 . 00", "04 . 50", "05 . 20", "07 . 45",
               "08 . 35"},
    .total = "59 . 90",
    .bagEnds = {15, 29, 43, 57, 71, 85, 99, 113, 127, 141},
    .bagEatFrames = {3, 17, 31, 45, 59, 73, 88, 101, 115, 129},
    .scannerCutFrame = 24,
    .machineEatFrame = 3,
    .machineCutFrames = {17},
    .machineEnd = 30,
    .arrivalCue = "dressupsound",
    .customerX = 156,
    .arrivalToPanelMs = 600,
    .goodX = 85,
    .goodZoomsIn = true,
    .bagX = 646,
    .printsBill = true,
    .bubbleVoices = {{3, "thankyou"}},
    .payment = {
        // The printed bill to the customer: her thanks (the bubble's frame 3 speaks them).
        {.offerFrame = 2, .tapArea = "billhit", .code = 95, .carryLook = "till_heldBill",
         .pickLooks = {{"paymentmc1.billMc", "end1"}}, .carriedFrame = 3, .target = "arrDc.billhit1",
         .dropLooks = {{"modelDc", 4}, {"paymentmc1.billMc", "end1"}}, .clearsTill = true,
         .beats = {{.cue = "correctsound", .bubble = 3},
                   {.delayMs = 3000, .cue = "correctsound", .closesBubble = true, .customer = 1},
                   {.delayMs = 700, .customer = 3, .offers = "billhit1"}},
         .missLooks = {{"paymentmc1.billMc", "end"}}},
        // Her card into the machine.
        {.offerFrame = 4, .tapArea = "billhit1", .code = 96, .carryLook = "till_heldCard",
         .pickLooks = {{"modelDc", 1}}, .carriedFrame = 5, .target = "arrDc.billhit2",
         .dropLooks = {{"modelDc", 1}}, .startsCardMachine = true, .missLooks = {{"modelDc", 3}}},
        // The card back: the bubble, which closes on the bag's offer.
        {.offerFrame = 6, .tapArea = "billhit3", .code = 97, .carryLook = "till_heldCard",
         .pickLooks = {{"cardMc", "end1"}}, .carriedFrame = 3, .target = "arrDc.billhit1",
         .dropLooks = {{"modelDc", 5}, {"cardMc", "end1"}},
         .beats = {{.delayMs = 300, .cue = "bubblesound", .customer = 1, .bubble = 1},
                   {.delayMs = 3300, .cue = "correctsound", .closesBubble = true, .offers = "billhit5"}},
         .missLooks = {{"cardMc", "end"}}},
        // The bag: it stays on the pointer until it reaches the customer, who says well done.
        {.offerFrame = 7, .tapArea = "billhit5", .code = 98, .carryLook = "till_heldBag",
         .pickLooks = {{"modelDc", 6}}, .hidesBag = true, .carriedFrame = 3, .target = "arrDc.billhit1",
         .dropLooks = {{"modelDc", 1}}, .beats = {{.delayMs = 300, .finalBubble = true}, {.voice = "welldone"}},
         .miss = Miss::StaysCarried},
    },
};

}  // namespace shopping
