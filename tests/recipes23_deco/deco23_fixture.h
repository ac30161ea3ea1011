#pragma once
// The decorating page of recipes 2 and 3 played through the test kit: the real module loaded by
// the module loader under the harness's recording host, the page reached by its label, every
// action on it a pointer action.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../harness/module_harness.h"
#include "platform/clock.h"
#include "platform/stage.h"

namespace deco23 {

// What a test needs to know of each recipe's page to play it.
struct Recipe {
  const char* module;
  int number;
  std::vector<char> letters;  // the list letter of menus 1..5 (0: the sticker menu)
  std::vector<int> layers;    // the layer each menu dresses (0: none)
  std::vector<const char*> lists;
  std::vector<int> buttons;   // the number of each menu's boo / Noo / clrM
};

inline const Recipe kRecipe2{"recipe2", 2, {'a', 'b', 'c', 'd', 'e'}, {1, 2, 4, 3, 5},
                             {"Mk1", "Mk2", "Mk3", "Mk4", "Mk5"}, {1, 2, 3, 4, 5}};
inline const Recipe kRecipe3{"recipe3", 3, {'a', 'b', 'c', 0, 'd'}, {1, 3, 4, 0, 2},
                             {"Mk1", "Mk2", "Mk3", "Mk5", "Mk4"}, {1, 2, 3, 5, 4}};

class Deco23Test : public ::testing::Test {
 protected:
  void TearDown() override { h.reset(); }

  void load(const Recipe& recipe) {
    h.reset();
    r = &recipe;
    h = std::make_unique<harness::ModuleHarness>();
    m = &h->load(recipe.module);
  }

  harness::FakeHost& host() const { return h->host(); }
  platform::TestKit& kit() const { return h->kit(); }
  double now() const { return platform::clock().now(); }

  // Shows the page, as the task select page's third button does.
  void enterPage() {
    entryMark = host().calls.size();
    entryTime = now();
    m->stopAt("decoPage");
  }
  // The intro is over: the menus, and in recipe 2 the finish button, are in place.
  void settleIntro() { kit().wait(r->number == 2 ? 4200 : 2600); }

  platform::Clip& panel() const { return kit().clip("subiconMc"); }
  platform::Clip& layer(int n) const { return kit().clip("bgMc.mainClip.item" + std::to_string(n)); }
  std::string list(int menu) const { return std::string("subiconMc.") + r->lists[menu - 1]; }
  std::string choice(int menu, int k) const {
    return list(menu) + "." + std::string(1, r->letters[menu - 1]) + std::to_string(k);
  }
  std::string forward(int menu) const { return "subiconMc.Noo" + std::to_string(r->buttons[menu - 1]); }
  std::string back(int menu) const { return "subiconMc.boo" + std::to_string(r->buttons[menu - 1]); }
  std::string clear(int menu) const { return "subiconMc.clrM" + std::to_string(r->buttons[menu - 1]); }

  void openMenu(int k) {
    kit().tap("mainMc.menu" + std::to_string(k));
    kit().wait(1100);
  }
  // Scrolls the open list so that choice k (1..6) is in view.
  void showChoice(int menu, int k) {
    const std::string button = k > 3 ? forward(menu) : back(menu);
    if (!kit().need(button).handCursor) return;
    kit().tap(button);
    kit().wait(1100);
  }
  // Moves the pointer from where it is to (x, y) in a few steps and releases it there.
  void moveAndRelease(double x, double y) {
    double x0 = platform::stage().pointerX(), y0 = platform::stage().pointerY();
    for (int s = 1; s <= 6; ++s) kit().moveAt(x0 + (x - x0) * s / 6, y0 + (y - y0) * s / 6);
    kit().upAt(x, y);
  }
  // The middle of an element's drawn bounds on the stage.
  static std::pair<double, double> middle(const platform::DisplayObject& d) {
    auto b = d.stageBounds();
    if (!b) throw std::runtime_error("'" + d.name + "' draws nothing");
    return {b->cx(), b->cy()};
  }
  // Picks choice k of a menu (scrolling to it) and releases it on its own layer, as it looks
  // once picked (with its preview), or at (x, y) when given.
  void dropChoice(int menu, int k) {
    showChoice(menu, k);
    kit().down(choice(menu, k));
    auto [x, y] = middle(layer(r->layers[menu - 1]));
    moveAndRelease(x, y);
  }
  void dropChoiceAt(int menu, int k, double x, double y) {
    showChoice(menu, k);
    kit().down(choice(menu, k));
    moveAndRelease(x, y);
  }

  // Calls since a mark with a prefix ("playsound ", "voice "), the prefix taken off; the hover cue
  // of recipe 2 and 3 ("btn" on pointer-over) is not among them because tests move by raw events.
  std::vector<std::string> since(std::size_t mark, const std::string& prefix) const {
    std::vector<std::string> out;
    const auto& calls = host().calls;
    for (std::size_t k = mark; k < calls.size(); ++k)
      if (calls[k].rfind(prefix, 0) == 0) out.push_back(calls[k].substr(prefix.size()));
    return out;
  }
  std::vector<std::string> effectsSince(std::size_t mark) const { return since(mark, "playsound "); }
  // A tap on an element and the effects it plays. The pointer is moved there first, so that the
  // hover cue of the pointer entering it is not among them.
  std::vector<std::string> tapCues(const std::string& path) {
    if (kit().hittable(path)) kit().move(path);
    std::size_t mark = host().calls.size();
    kit().tap(path);
    return effectsSince(mark);
  }
  std::vector<std::string> voicesSince(std::size_t mark) const { return since(mark, "voice "); }

  // Advances the clock by 1 ms steps for `ms`, noting each new host call with its time since entry.
  std::vector<std::pair<double, std::string>> timedCalls(double ms) {
    std::vector<std::pair<double, std::string>> out;
    std::size_t seen = host().calls.size();
    for (double t = 0; t < ms; t += 1) {
      kit().wait(1);
      for (; seen < host().calls.size(); ++seen) out.emplace_back(std::round(now() - entryTime), host().calls[seen]);
    }
    return out;
  }

  std::unique_ptr<harness::ModuleHarness> h;
  module::RecipeModule* m = nullptr;
  const Recipe* r = nullptr;
  std::size_t entryMark = 0;
  double entryTime = 0;
};

}  // namespace deco23
