// Recipe 2: baking first on frame 3, then the shopping list and checkout, and decorating.
#include "baking/recipe2_baking_page.h"
#include "decorating/recipes23_deco_page.h"
#include "shopping/checkout_page.h"
#include "shopping/recipe2_list_page.h"
#include "platform/clip_library.h"
#include "platform/module_entry.h"

namespace {

// Describes the second recipe in a traits table and exports the function that creates its root
// clip from it. Control runs in one fixed order: check the main class, bind the shared classes,
// bind r2_main to a factory carrying the traits, instantiate it, then attach the pages. The
// checkout and decorating pages come from makers that take a recipe constant as well as the
// module.
module::RecipeTraits traits() {
  module::RecipeTraits t;
  t.name = "recipe2";
  t.classPrefix = "r2_";
  t.selectLabel = "menupage1";
  t.hoverStep = 0.05;
  t.finalTitle = "txt";
  // The first button goes to purpage and the second to gamePage. purpage1 is in no pair, so this
  // table gives no button that leads there, yet the entry point still requires the label.
  t.taskPages = {{"cakeSelect1", "purpage"}, {"cakeSelect2", "gamePage"}, {"cakeSelect3", "decoPage"}};
  t.overlayPlaces = {{2, {893, 555, 975, 555}}, {3, {978, 479, 978, 558}}, {4, {740, 551, 820, 551}},
                     {5, {978, 479, 978, 558}}, {6, {978, 479, 978, 558}}, {7, {978, 479, 978, 558}}};
  t.maskFrames = {{2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 4}, {7, 4}};
  t.cues = {{"rollsound", "btn"},          {"rollsound1", "btn"},       {"clicksound", "btns"},
            {"iconsound", "introsud"},     {"levelupsound", "levelup"}, {"cutsound", "scissor"},
            {"teapoursound", "teapour"},   {"effectsound", "effect2"},  {"doorsound", "door"},
            {"wrongsound", "wrong"},       {"mixsound", "mix"},         {"mixersound", "mixer"},
            {"beepsound", "beep"},         {"spraysound", "spray"},     {"dressupsound", "dreeupsud1"},
            {"timer1sound", "timerSud"},   {"eatsound", "eat"},         {"panel2sound", "panel2"},
            {"bubblesound", "bubble"},     {"correctsound", "correct"}};
  t.startMaskFrame = 4;
  t.resetsThirdTask = true;
  t.selectCue = module::RecipeTraits::SelectCue::BeforeButtons;
  t.buttonsFlyIn = true;
  // This is a left-hand name from cues, not a right-hand one: panel2sound is paired there with
  // panel2. If that key is renamed, this has to follow.
  t.finalCue = "panel2sound";
  t.finalTitleEntry = module::RecipeTraits::TitleEntry::FlyIn;
  return t;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void cupcake_module_create(platform::ClipRef* root) {
  module::RecipeTraits t = traits();
  auto& reg = platform::classes();
  const platform::ClipClass& main = reg.need("r2_main");
  main.requireLabels({"menupage1", "gamePage", "purpage", "purpage1", "decoPage", "finalPage"});
  // txt is required because finalTitle names it; the two strings must stay the same.
  main.requireNames({"dragMc", "maskanim", "cakeSelect1", "cakeSelect2", "cakeSelect3", "starMc", "menubtn", "txt"});
  module::bindSharedClasses(t);
  // The lambda holds its own copy of t, so the factory does not depend on this function's local,
  // which is gone once the function returns.
  reg.bind("r2_main", [t](const platform::ClipClass* c) -> platform::Clip* { return new module::RecipeModule(c, t); });
  platform::ClipRef r = reg.instantiate("r2_main");
  auto& m = static_cast<module::RecipeModule&>(*r);
  // The shopping list page "purpage".
  m.addPage(shopping::makeRecipe2ListPage(m));
  // The baking page "gamePage".
  m.addPage(baking::makeRecipe2BakingPage(m));
  // The checkout page "purpage1".
  m.addPage(shopping::makeCheckoutPage(m, shopping::kCheckoutRecipe2));
  // The decorating page "decoPage".
  m.addPage(decorating::makeRecipes23DecoPage(m, decorating::kDecoRecipe2));
  *root = r;
}
