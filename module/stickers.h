#pragma once
// The sticker rules of the decorating pages: a sticker kind dragged out makes a new free sticker
// on the cake; a placed sticker can be picked up again and becomes the selected one; the tools
// grow, shrink, turn or delete the selected sticker; a pointer up over the drop area leaves the
// following sticker where it is. The module's fields hold the state: `i` counts the stickers made,
// `myArray` lists them (a deleted one keeps its place), `d1val` is the selected one (1-based, 0 =
// none).
#include <string>

#include "platform/display.h"

namespace module {

class RecipeModule;
using platform::Clip;
using platform::DisplayObject;

class StickerRules {
 public:
  struct Limits {
    int lastPickable = 1000;       // stickers above this number can no longer be picked up
    int toolSteps = 1000;          // a tool tap works in many small steps, testing the limit each time
    double scaleStep = 0.00009;
    double largestScale = 1.6;
    double smallestScale = 0.5;
    double turnStep = -0.005;      // degrees; negative turns anticlockwise
  };
  // cueName: the cue of every sticker action ("rollsound1": "btn").
  StickerRules(RecipeModule& m, std::string cueName) : StickerRules(m, std::move(cueName), Limits{}) {}
  StickerRules(RecipeModule& m, std::string cueName, Limits limits);

  // A new sticker of the class, named "snowflake" + i, in the layer, following the pointer; it is
  // not selected.
  DisplayObject& create(const std::string& stickerClass, Clip& layer);
  // A placed sticker named "snowflake" + n (n up to the last pickable) is picked up: it becomes the
  // selected one and follows the pointer, the system pointer hidden. False for anything else.
  bool pickUp(DisplayObject& target);
  // The tool named ("inc1_mc", "dec1_mc", "leftrot1_mc", "del1_mc") acts on the selected sticker;
  // false when the name is no tool or no sticker is selected.
  bool useTool(const std::string& toolName);
  // What follows the pointer stays where it is; the pointer is shown and the drag proxy follows
  // again.
  void put();

  DisplayObject* selected() const;
  // The sticker that follows the pointer (a new one or one picked up again), or none.
  DisplayObject* following(const Clip& layer) const;
  void grow(DisplayObject& s) const;
  void shrink(DisplayObject& s) const;
  void turn(DisplayObject& s) const;
  void remove(DisplayObject& s);

  static bool isTool(const std::string& name);

 private:
  RecipeModule& m_;
  std::string cue_;
  Limits limits_;
};

}  // namespace module
