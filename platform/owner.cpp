/*
 * Holds the current owner in one process-wide variable, which nested scopes replace and then
 * restore, so a guarded callback runs under its own owner.
 */
#include "owner.h"

#include <exception>

#include "event_log.h"

namespace platform {

namespace {
OwnerId g_current = kAppOwner;
}

OwnerId currentOwner() { return g_current; }

OwnerScope::OwnerScope(OwnerId owner) : saved_(g_current) { g_current = owner; }
OwnerScope::~OwnerScope() { g_current = saved_; }

void runGuarded(OwnerId owner, const char* what, const std::function<void()>& fn) {
  if (!fn) return;
  // Declared outside the try, so the error line is also written under this owner.
  OwnerScope scope(owner);
  try {
    fn();
  } catch (const std::exception& e) {
    eventLog().error(std::string(what) + ": " + e.what());
  } catch (...) {
    eventLog().error(std::string(what) + ": unknown failure");
  }
}

}  // namespace platform
