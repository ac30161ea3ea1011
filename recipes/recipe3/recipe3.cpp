// Recipe 3: baking on frame 3, the shopping list and checkout, and decorating.
#include "baking/recipe3_baking_page.h"
#include "decorating/recipes23_deco_page.h"
#include "shopping/checkout_page.h"
#include "shopping/recipe3_list_page.h"
#include "platform/clip_library.h"
#include "platform/module_entry.h"

namespace {

// Defines the third recipe's traits and exports the function that makes its root clip. The table
// is built once per call and copied into the r3_main factory, so the module receives the same
// settings as the shared classes. The pages are attached only after the clip exists, since each
// page maker takes the module itself.
module::RecipeTraits traits() {
  module::RecipeTraits t;
  t.name = "recipe3";
  t.classPrefix = "r3_";
  t.selectLabel = "menupage1";
  t.hoverStep = 0.05;
  t.finalTitle = "text";
  // The label is gamepage with a small p, where recipe 2 has gamePage. requireLabels below repeats
  // this spelling, so a line copied between the two recipes needs its case changed.
  t.taskPages = {{"cakeSelect1", "purpage"}, {"cakeSelect2", "gamepage"}, {"cakeSelect3", "decoPage"}};
  t.overlayPlaces = {{2, {893, 555, 975, 555}}, {3, {978, 479, 978, 558}}, {4, {945, 192, 945, 294}},
                     {5, {945, 192, 945, 294}}, {6, {945, 192, 945, 294}}, {7, {978, 479, 978, 558}}};
  // Keys 2 and 3 give 8 and keys 4 to 7 give 4, so looking up 3 yields 8 and looking up 5 yields
  // 4.
  t.maskFrames = {{2, 8}, {3, 8}, {4, 4}, {5, 4}, {6, 4}, {7, 4}};
  t.cues = {{"rollsound", "btn"},        {"rollsound1", "btn"},       {"clicksound", "btns"},
            {"iconsound", "introsud"},   {"finalsound", "finalsnd"},  {"levelupsound", "levelup"},
            {"cutsound", "scissor"},     {"teapoursound", "teapour"}, {"effectsound", "effect2"},
            {"doorsound", "door"},       {"wrongsound", "wrong"},     {"mixsound", "mix"},
            {"mixersound", "mixer"},     {"beepsound", "beep"},       {"dressupsound", "dreeupsud1"},
            {"pointsound", "points1"},   {"eatsound", "eat"},         {"panel2sound", "panel2"},
            {"panelsound", "panel"},     {"bubblesound", "bubble"},   {"correctsound", "correct"}};
  t.playsIntoSelect = true;
  t.resetsThirdTask = true;
  t.selectCue = module::RecipeTraits::SelectCue::AfterButtons;
  t.buttonsFlyIn = true;
  // Names a key of cues, here the one paired with finalsnd; that pair has to stay in the table for
  // this name to be found there.
  t.finalCue = "finalsound";
  t.finalTitleEntry = module::RecipeTraits::TitleEntry::ZoomAfterDelay;
  t.proxyRestCutsEffect = true;
  t.praiseClass = "praise";
  return t;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void cupcake_module_create(platform::ClipRef* root) {
  module::RecipeTraits t = traits();
  auto& reg = platform::classes();
  const platform::ClipClass& main = reg.need("r3_main");
  main.requireLabels({"menupage1", "gamepage", "purpage", "purpage1", "decoPage", "finalPage"});
  main.requireNames({"dragMc", "maskanim", "cakeSelect1", "cakeSelect2", "cakeSelect3", "starMc", "menubtn", "text"});
  // Comes before instantiate, so the shared classes are already bound when the root clip is
  // created.
  module::bindSharedClasses(t);
  reg.bind("r3_main", [t](const platform::ClipClass* c) -> platform::Clip* { return new module::RecipeModule(c, t); });
  platform::ClipRef r = reg.instantiate("r3_main");
  // m refers to the clip that r holds, so r has to stay in scope while pages are added. The
  // caller's root is written only after the last page, so an exception from a page maker leaves it
  // as it was.
  auto& m = static_cast<module::RecipeModule&>(*r);
  // The shopping list page "purpage".
  m.addPage(shopping::makeRecipe3ListPage(m));
  // The baking page "gamepage".
  m.addPage(baking::makeRecipe3BakingPage(m));
  // The checkout page "purpage1".
  m.addPage(shopping::makeCheckoutPage(m, shopping::kCheckoutRecipe3));
  // The decorating page "decoPage".
  m.addPage(decorating::makeRecipes23DecoPage(m, decorating::kDecoRecipe3));
  *root = r;
}
