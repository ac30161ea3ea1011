// The stand-in for a page whose unit is not built yet. A recipe asks for it by name; it has no
// behaviour beyond the entry every page shares.
#include "module/page.h"
#include "module/unbuilt_page.h"

namespace module {

namespace {
class UnbuiltPage : public Page {
 public:
  using Page::Page;
  void enter() override {}
};
}  // namespace

std::unique_ptr<Page> makeUnbuiltPage(RecipeModule& m, const std::string& label) {
  return std::make_unique<UnbuiltPage>(m, label);
}

}  // namespace module
