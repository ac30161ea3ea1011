// Stand-ins for pages whose units are not built yet. The page factories here are weak: a page
// unit's own definition replaces them when it is linked into the module.
#include "module/pages.h"

namespace module {

namespace {
class UnbuiltPage : public Page {
 public:
  using Page::Page;
  void enter() override {
    int frame = m.frameOf(label);
    m.placeOverlay(frame);
    m.stop();
    m.playMask(frame);
  }
};
}  // namespace

std::unique_ptr<Page> makeUnbuiltPage(RecipeModule& m, const std::string& label) {
  return std::make_unique<UnbuiltPage>(m, label);
}

__attribute__((weak)) std::unique_ptr<Page> makePantryPage(RecipeModule& m) { return makeUnbuiltPage(m, "level1"); }
__attribute__((weak)) std::unique_ptr<Page> makeSupermarketPage(RecipeModule& m) {
  return makeUnbuiltPage(m, "level2");
}
__attribute__((weak)) std::unique_ptr<Page> makeRecipe1BakingPage(RecipeModule& m) {
  return makeUnbuiltPage(m, "level3");
}
__attribute__((weak)) std::unique_ptr<Page> makeRecipe1DecoPage(RecipeModule& m) {
  return makeUnbuiltPage(m, "decoPage");
}

}  // namespace module
