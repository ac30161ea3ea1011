#pragma once
// The one function a recipe module library exports. The loader calls it under the module's owner
// after the module's clip libraries are registered; it binds the module's classes and creates the
// module's root clip (resting on frame 1, its frame-1 action not yet run: the loader runs it once
// the root sits in the shell's view).
#include "platform/display.h"

#define CUPCAKE_MODULE_ENTRY "cupcake_module_create"
extern "C" {
typedef void (*CupcakeModuleCreate)(platform::ClipRef* root);
}

namespace platform {
// The browser build links the recipe modules into the program; its table of entry points, by
// module name, ends with a null name (made by cmake/web.cmake).
struct LinkedModule {
  const char* name;
  CupcakeModuleCreate create;
};
extern const LinkedModule kLinkedModules[];
}  // namespace platform
