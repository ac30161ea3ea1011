#pragma once
// Who a piece of registered code belongs to. Every callback the engine keeps (timers, tweens,
// event handlers, frame actions, sound-end events, clip factories) records the owner that was
// current when it was registered, and runs under that owner again. Unloading a recipe module
// cancels everything its owner registered before the library is closed.
#include <functional>
#include <string>

namespace platform {

using OwnerId = int;
constexpr OwnerId kAppOwner = 0;

OwnerId currentOwner();

class OwnerScope {
 public:
  explicit OwnerScope(OwnerId owner);
  ~OwnerScope();
  OwnerScope(const OwnerScope&) = delete;
  OwnerScope& operator=(const OwnerScope&) = delete;

 private:
  OwnerId saved_;
};

// Runs fn under `owner`; an exception is logged as an error line naming `what`, never rethrown,
// so no fault in game code takes the app down.
void runGuarded(OwnerId owner, const char* what, const std::function<void()>& fn);

}  // namespace platform
