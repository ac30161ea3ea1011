// Recipe 1: pantry and supermarket, baking, decorating. Its pages come from the page units.
#include "baking/recipe1_baking_page.h"
#include "decorating/recipe1_deco_page.h"
#include "shopping/pantry_page.h"
#include "shopping/supermarket_page.h"
#include "platform/clip_library.h"
#include "platform/module_entry.h"

namespace {

// Builds the first recipe as a loadable module: a table of traits says what is particular to this
// recipe, and one exported function turns that table into a live root clip. The same traits go to
// the shared class bindings and to the factory for r1_main, so both work from equal values. The
// function then instantiates that class, adds the recipe's pages to the new clip and hands it to
// the caller last.
module::RecipeTraits traits() {
  module::RecipeTraits t;
  t.name = "recipe1";
  t.classPrefix = "r1_";
  t.selectLabel = "selectPage";
  t.hoverStep = 0.03;
  // No button here leads to level2: cakeSelect2 is paired with level3. The buttons and labels in
  // these pairs are listed again in the entry point's requireNames and requireLabels, so a rename
  // has to be made in both places.
  t.taskPages = {{"cakeSelect1", "level1"}, {"cakeSelect2", "level3"}, {"cakeSelect3", "decoPage"}};
  t.overlayPlaces = {{2, {893, 555, 975, 555}}, {3, {978, 479, 978, 558}}, {4, {978, 479, 978, 558}},
                     {5, {978, 479, 978, 558}}, {6, {978, 479, 978, 558}}, {7, {978, 479, 978, 558}}};
  t.cues = {{"rollsound", "btns"},       {"rollsound1", "btn"},        {"iconsound", "iconsud"},
            {"introsound", "introsud"},  {"bellsound", "bell"},        {"finalsound", "levelup"},
            {"cutsound", "cut"},         {"ticksound", "tick"},        {"eggbreaksound", "eggbreak"},
            {"teapoursound", "teapour"}, {"wasteputsound", "wasteput"}, {"effectsound", "effect2"},
            {"doorsound", "door"},       {"wrongsound", "wrong"},      {"mixsound", "mix"},
            {"mixersound", "mixer"},     {"beepsound", "beep"},        {"giftsound", "gift"},
            {"spraysound", "spray"},     {"dressupsound", "dreeupsud1"}};
  t.taskButtonParent = "mainClip";
  t.keepsCakeOnFinal = true;
  t.promptVoices = {{3, "amaizing"}, {4, "fantastic"}, {5, "fabulous"}, {6, "excellent"}};
  return t;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void cupcake_module_create(platform::ClipRef* root) {
  module::RecipeTraits t = traits();
  auto& reg = platform::classes();
  const platform::ClipClass& main = reg.need("r1_main");
  main.requireLabels({"selectPage", "level1", "level2", "level3", "decoPage", "finalPage"});
  main.requireNames({"dragMc", "voices", "mainClip", "cakeSelect1", "cakeSelect2", "cakeSelect3", "starMc",
                     "menubtn"});
  module::bindSharedClasses(t);
  reg.bind("r1_main", [t](const platform::ClipClass* c) -> platform::Clip* { return new module::RecipeModule(c, t); });
  platform::ClipRef r = reg.instantiate("r1_main");
  // The cast is unchecked. It holds because the factory bound to r1_main just above returns a
  // RecipeModule; an unrelated type bound there would make this undefined behaviour.
  auto& m = static_cast<module::RecipeModule&>(*r);
  m.addPage(shopping::makePantryPage(m));
  m.addPage(shopping::makeSupermarketPage(m));
  m.addPage(baking::makeRecipe1BakingPage(m));
  m.addPage(decorating::makeRecipe1DecoPage(m));
  *root = r;
}
