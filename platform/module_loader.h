#pragma once
// Loading a recipe module into a holder in the shell's view, and unloading it.
//
// A module is a folder: <dir>/<name>.so (exporting cupcake_module_create, module_entry.h), every
// *.json clip library in <dir>, and the sound files of <dir>/sounds/; in an installed game the
// library's folder is under lib/ and the rest under share/ (engine.h, moduleDataFolder). Loading puts a holder clip
// ("moduleHolder") into the given parent at once; the holder contains the loader clip "game",
// which receives the module's root, so the module finds the parent as the third owner above its
// root (root -> loader -> holder -> parent).
//
// The files are read and parsed on a worker thread; everything else happens on the game thread
// at the next frame tick after the worker is done (in headless runs that tick waits for the
// worker, so a load always completes on the first tick after it started): the libraries and
// sounds are registered, the library is opened, the entry point builds the root under the
// module's own owner, the root goes into the loader and its first frame runs, then `complete`.
// Keep handles out of static storage: unload or drop them before the engine shuts down.
// A failure (missing file, open or entry-point failure, a library's LoadError, an exception from
// the module) logs one error line and calls `error` instead; the caller need not log it again.
#include <functional>
#include <memory>
#include <string>

#include "display.h"
#include "owner.h"

namespace platform {

// Whether loads decode on decoding threads. A page served as plain static files has no shared
// memory, so the browser build decodes on the game thread (sounds at their first play or in the
// time left of a frame, rasters where first drawn: audio.h, symbols.h).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kDecodingThreads = false;
#else
inline constexpr bool kDecodingThreads = true;
#endif

struct LoadCallbacks {
  std::function<void(double fraction)> progress;  // 1 once the module is in place, just before complete
  std::function<void()> complete;
  std::function<void(const std::string& message)> error;
};

class ModuleLoad {
 public:
  enum class State { Loading, Loaded, Failed, Unloaded };
  virtual ~ModuleLoad() = default;
  virtual State state() const = 0;
  virtual OwnerId owner() const = 0;               // a fresh owner per load
  virtual const std::string& file() const = 0;     // the .so path
  virtual Clip& holder() const = 0;                // in the parent from the start of the load
  virtual Clip& loader() const = 0;                // the clip "game" inside the holder
  virtual Clip* root() const = 0;                  // the module's root once loaded
  // Removes the holder from its parent, stops the module's timelines and cancels every timer,
  // tween, handler, lifecycle callback and sound callback of its owner, drops its elements,
  // libraries and symbols, and closes its library once none of its elements is left (otherwise
  // logs an error and keeps it open until they are gone). A load still running is abandoned.
  // Safe to call from the module's own code (the library is closed at the next frame tick then)
  // and more than once.
  virtual void unload() = 0;
};
using LoadHandle = std::shared_ptr<ModuleLoad>;

// The module file's extension: ".so"; in the browser build ".pack", a pack of the module's folder
// fetched from the site (web_pack.h), the code being linked into the program (docs/web.md).
#ifdef __EMSCRIPTEN__
inline constexpr const char* kModuleFileExtension = ".pack";
#else
inline constexpr const char* kModuleFileExtension = ".so";
#endif

// The module file of a recipe screen: "recipes/<name>/<name>" + kModuleFileExtension.
std::string moduleFile(const std::string& name);

// Why a library file cannot be opened safely, or "" if it can: it must be a complete shared
// library for this machine whose headers and loadable segments lie inside the file. A module
// file that fails the check is treated like a missing one.
std::string checkModuleFile(const std::string& file);

// Starts loading moduleFile: relative to modulePath("") unless absolute; the extension is added if missing.
LoadHandle loadModule(const std::string& moduleFile, DisplayObject& holderParent, LoadCallbacks callbacks);

// Finishes pending work (completions and deferred library closes) now instead of at the next tick;
// waits for running workers. For tests and quitting.
void settleModuleLoads();

// Modules whose library is still open (loaded, or kept open because elements survived).
int openModuleLibraries();

}  // namespace platform
