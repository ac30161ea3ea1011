/*
 * Keeps handler lists for activation, deactivation, keys and quitting, and runs them when the
 * matching event is delivered. Each entry records the owner current at registration, so
 * cancelOwner can later drop all that owner's handlers at once.
 */
#include "lifecycle.h"

#include <algorithm>

#include "event_log.h"

namespace platform {

namespace {

// Runs a copy of the list, so a handler may register or cancel handlers while it runs.
template <class List, class... Args>
void runAll(const List& list, const char* what, Args&... args) {
  // Registering could reallocate the list during the loop. A handler cancelled during the run is
  // still called this time, since the copy holds it.
  auto copy = list;
  for (auto& e : copy) runGuarded(e.owner, what, [&] { e.fn(args...); });
}

template <class List>
void dropOwner(List& list, OwnerId owner) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.owner == owner; }), list.end());
}

}  // namespace

void Lifecycle::onActivate(std::function<void()> fn) { activate_.push_back({currentOwner(), std::move(fn)}); }
void Lifecycle::onDeactivate(std::function<void()> fn) { deactivate_.push_back({currentOwner(), std::move(fn)}); }
void Lifecycle::onKey(std::function<void(KeyEvent&)> fn) { keys_.push_back({currentOwner(), std::move(fn)}); }
void Lifecycle::onQuit(std::function<void()> fn) { quitFns_.push_back({currentOwner(), std::move(fn)}); }

void Lifecycle::activate() {
  // Set before the handlers run, so active() already gives the new state inside them.
  active_ = true;
  eventLog().write("activate");
  runAll(activate_, "activate handler");
}

void Lifecycle::deactivate() {
  active_ = false;
  eventLog().write("deactivate");
  runAll(deactivate_, "deactivate handler");
}

bool Lifecycle::key(DeviceKey k) {
  KeyEvent event;
  event.key = k;
  // The handlers share this one event by reference, so a preventDefault in one is seen by those
  // after it and by the return value.
  runAll(keys_, "key handler", event);
  return !event.defaultPrevented;
}

void Lifecycle::quit() {
  if (quit_) return;  // the quit handlers run once
  // Set first, so a quit handler that calls quit() again returns at once.
  quit_ = true;
  eventLog().write("quit");
  runAll(quitFns_, "quit handler");
}

void Lifecycle::cancelOwner(OwnerId owner) {
  dropOwner(activate_, owner);
  dropOwner(deactivate_, owner);
  dropOwner(keys_, owner);
  dropOwner(quitFns_, owner);
}

void Lifecycle::reset() {
  activate_.clear();
  deactivate_.clear();
  keys_.clear();
  quitFns_.clear();
  // Clearing the flag lets quit() run handlers again after a reset.
  quit_ = false;
  active_ = true;
}

Lifecycle& lifecycle() {
  static Lifecycle instance;
  return instance;
}

}  // namespace platform
