/*
 * Makes, selects and alters stickers through the module's own fields, so the object itself keeps
 * only its cue and limits. create and pickUp hand the pointer's follower slot to a sticker, and
 * put gives it back to the drag proxy. The tools act on whichever sticker d1val names, which
 * pickUp sets and remove clears.
 */
#include "module/stickers.h"

#include "module/recipe_module.h"
#include "platform/clip_library.h"
#include "platform/stage.h"

namespace module {

StickerRules::StickerRules(RecipeModule& m, std::string cueName, Limits limits)
    : m_(m), cue_(std::move(cueName)), limits_(limits) {}

DisplayObject& StickerRules::create(const std::string& stickerClass, Clip& layer) {
  // Raised before the name is built, so with i at 0 the first sticker is snowflake1 and sits at
  // index 0 of myArray.
  m_.i += 1;
  platform::ClipRef sticker = platform::classes().instantiate(stickerClass);
  sticker->name = platform::numbered("snowflake", m_.i);
  sticker->pointerChildren = false;
  platform::stage().stopFollowing();
  layer.addChild(sticker);
  platform::stage().follow(sticker);
  m_.myArray.push_back(sticker->weak());
  m_.cue(cue_);
  return *sticker;
}

bool StickerRules::pickUp(DisplayObject& target) {
  int n = platform::familyNumber(target.name, "snowflake");
  if (n < 1 || n > limits_.lastPickable) return false;
  m_.d1val = n;
  platform::stage().setSystemPointerVisible(false);
  platform::stage().stopFollowing();
  platform::stage().follow(target.shared_from_this());
  return true;
}

DisplayObject* StickerRules::selected() const {
  int n = static_cast<int>(m_.d1val);
  if (n < 1 || n > static_cast<int>(m_.myArray.size())) return nullptr;
  // myArray holds weak references: a sticker already destroyed gives nullptr, and the caller gets
  // no ownership of a live one.
  return m_.myArray[static_cast<std::size_t>(n - 1)].lock().get();
}

DisplayObject* StickerRules::following(const Clip& layer) const {
  DisplayObject* f = platform::stage().follower();
  return f && f->parent() == &layer ? f : nullptr;
}

bool StickerRules::isTool(const std::string& name) {
  return name == "inc1_mc" || name == "dec1_mc" || name == "leftrot1_mc" || name == "del1_mc";
}

bool StickerRules::useTool(const std::string& toolName) {
  DisplayObject* s = selected();
  if (!s || !isTool(toolName)) return false;
  m_.cue(cue_);
  if (toolName == "inc1_mc")
    grow(*s);
  else if (toolName == "dec1_mc")
    shrink(*s);
  else if (toolName == "leftrot1_mc")
    turn(*s);
  else
    remove(*s);
  return true;
}

void StickerRules::grow(DisplayObject& s) const {
  // With the default limits a tap adds 1000 x 0.00009 = 0.09, so 1.0 becomes about 1.09. The test
  // before each step lets the scale pass the limit by one step at most. Only scaleX is tested;
  // scaleY moves along with it.
  for (int step = 0; step < limits_.toolSteps; ++step)
    if (s.scaleX <= limits_.largestScale) {
      s.scaleX += limits_.scaleStep;
      s.scaleY += limits_.scaleStep;
    }
}

void StickerRules::shrink(DisplayObject& s) const {
  for (int step = 0; step < limits_.toolSteps; ++step)
    if (s.scaleX >= limits_.smallestScale) {
      s.scaleX -= limits_.scaleStep;
      s.scaleY -= limits_.scaleStep;
    }
}

void StickerRules::turn(DisplayObject& s) const {
  // By default 1000 x -0.005, which is 5 degrees anticlockwise a tap.
  for (int step = 0; step < limits_.toolSteps; ++step) s.rotation += limits_.turnStep;
}

void StickerRules::remove(DisplayObject& s) {
  s.removeFromParent();  // it keeps its place in myArray
  // With 0 here selected() finds nothing, so further tool taps return false until another pickUp.
  m_.d1val = 0;
}

void StickerRules::put() {
  m_.cue(cue_);
  platform::stage().setSystemPointerVisible(true);
  platform::stage().stopFollowing();
  platform::stage().follow(m_.dragMc().shared_from_this());
}

}  // namespace module
