#pragma once
// A page whose content is not built yet: the shared entry (overlay places, stop, entry mask) on
// the module's empty content, and nothing else. A recipe asks for it by the page's label.
#include <memory>
#include <string>

#include "module/page.h"

namespace module {

std::unique_ptr<Page> makeUnbuiltPage(RecipeModule& m, const std::string& label);

}  // namespace module
