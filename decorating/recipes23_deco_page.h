#pragma once
// The decorating page "decoPage" of recipes 2 and 3: one page (decorating/recipes23_deco_page.cpp),
// the recipes' differences held in a table per recipe (DecoRecipe), which each recipe hands to the
// page's factory.
#include <array>
#include <memory>

#include "module/page.h"

namespace decorating {

constexpr int kMenus = 5;
constexpr int kNoChoiceFrame = 7;  // a layer's frame without a choice; k + 7 previews choice k

// One menu: its sub-panel frame (the menu's number), its list, and the layer its choices dress.
struct MenuRow {
  const char* list;        // the list on the menu's sub-panel frame
  char letter;             // choice k is named letter + k; 0 on the sticker menu
  int firstCode;           // carried-item code of choice 1 (choice k carries firstCode + k - 1)
  int layer;               // the cupcake layer item N the choices dress (0: none)
  bool preview;            // a pick shows choice k's preview (k + 7) on a layer without a choice
  module::Move onDrop;     // how the layer comes in on an accepted drop
  int clearFrame;          // where the clear button puts the layer
  module::Move onClear;    // how it comes in when cleared (none: at once)
  int buttons;             // the number of the frame's buttons: boo N, Noo N, clrM N
  double firstY, secondY;  // the list's y with its first and its second half in view
};

// What differs between the two recipes.
struct DecoRecipe {
  const char* entryVoice;         // spoken on entry ("" none)
  double panelEntryX;             // the sub-panel's x on entry (outside the view)
  double panelOpenX;              // its x when a menu opens
  double menuBarEntryX;           // the menu bar's x on entry; brought in by the intro (0: stays)
  const char* menuCue;            // when a menu opens
  const char* scrollCue;          // when a list scrolls
  bool menusZoomIn;               // the menu bar hides its menus, the intro zooms them in one by one
  bool closeButton;               // clsbtn flies the sub-panel out
  bool stickers;                  // the sticker menu and the sticker drop
  bool choicesOffered;            // the lists give their choices the hand cursor and hover grow
  bool praiseByVoiceNr;           // praise by voiceNr before the dress-up cue (else finalfun)
  std::array<int, kMenus> layerOnEntry;  // the frame of item1..item5 on entry
  std::array<MenuRow, kMenus> menus;
  // The final page shows the child's cake in place of these elements of the module's final frame.
  std::array<const char*, 2> finalHides;
  double finalScale, finalY;      // the cake's size and its middle's y there (its x is the view's middle)
};

// The two recipes' tables (decorating/recipes23_deco_tables.cpp).
extern const DecoRecipe kDecoRecipe2;
extern const DecoRecipe kDecoRecipe3;

// The page for a recipe, by its table.
std::unique_ptr<module::Page> makeRecipes23DecoPage(module::RecipeModule& m, const DecoRecipe& recipe);

}  // namespace decorating
