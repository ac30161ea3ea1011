#pragma once
// The recipe1 module loaded through the module loader under the harness's recording host (the page
// fixture of tests/harness), shown on its decorating page, with helpers that act the way a player
// does (presses, moves, releases).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/harness/page_fixture.h"
#include "platform/stage.h"

class DecoPageTest : public harness::PageTest {
 protected:
  void SetUp() override { boot(); }

  void boot() {
    m = &load("recipe1");
    root = m;
  }
  // A fresh engine and module, for each case of a table.
  void restart() { boot(); }

  // Shows the decorating page, as the task select page's third button does.
  void enterPage() {
    entryMark = host().calls.size();
    root->stopAt("decoPage");
  }
  // The intro clip's steps and their transitions are over.
  void settleIntro() { kit().wait(2200); }

  platform::Clip& panel() const { return kit().clip("pannelClip"); }
  platform::Clip& layer(int n) const { return kit().clip("bgMc.cakeMc.dressMc" + std::to_string(n)); }

  void openMenu(int k) {
    kit().tap("menu" + std::to_string(k));
    kit().wait(1100);
  }
  // Scrolls the list, if need be, so that choice k (1..6) is in view.
  void showChoice(int k) {
    const char* arrow = k > 3 ? "pannelClip.arrowMc1" : "pannelClip.arrowMc2";
    if (!kit().need(arrow).pointerEnabled) return;
    kit().tap(arrow);
    kit().wait(1100);
  }
  void pressOn(const std::string& path) { kit().down(path); }
  // Moves the pointer from where it is to (x, y) in a few steps and releases it there.
  void moveAndRelease(double x, double y) {
    moveTo(x, y);
    kit().upAt(x, y);
  }
  void dropChoice(int k, double x, double y) {
    showChoice(k);
    pressOn("pannelClip.clip.dragClip" + std::to_string(k));
    moveAndRelease(x, y);
  }
  // A new sticker of kind 1 dropped on the cake and picked up again, so that it is the selected one.
  platform::DisplayObject& makePickedSticker(double x = 300, double y = 420) {
    if (panel().currentFrame() != 4) openMenu(4);
    showChoice(1);
    pressOn("pannelClip.clip.drag1_mc");
    moveAndRelease(x, y);
    platform::stage().pointerDown(x, y);
    moveAndRelease(x, y);
    return *kit().clip("bgMc.cont").children().back();
  }

  // Effects played since a mark in the host's calls, leaving out the hover cue.
  std::vector<std::string> effectsSince(std::size_t mark) const { return since(mark, "playsound ", "btns"); }
  std::vector<std::string> voicesSince(std::size_t mark) const { return since(mark, "voice ", ""); }

  module::RecipeModule* m = nullptr;
  platform::Clip* root = nullptr;
  std::size_t entryMark = 0;

 private:
  std::vector<std::string> since(std::size_t mark, const std::string& prefix, const std::string& leaveOut) const {
    std::vector<std::string> out;
    const auto& calls = host().calls;
    for (std::size_t k = mark; k < calls.size(); ++k)
      if (calls[k].rfind(prefix, 0) == 0) {
        std::string id = calls[k].substr(prefix.size());
        if (id != leaveOut) out.push_back(id);
      }
    return out;
  }
};
