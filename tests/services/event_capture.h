/*
 * Takes over the event log's sink while it lives, keeping each line's kind and details in arrival
 * order for tests to count, search or list.
 */
#pragma once
// Collects the event log's lines for a test and restores the default sink afterwards.
#include <string>
#include <vector>

#include "platform/event_log.h"

struct EventCapture {
  struct Line {
    std::string kind, details;
  };
  std::vector<Line> lines;

  EventCapture() {
    // The sink holds a pointer to this object, so it must stay where it was built. Only one
    // capture should live at a time, since any destructor resets the shared sink.
    platform::eventLog().setSink([this](double, const std::string& k, const std::string& d) { lines.push_back({k, d}); });
  }
  ~EventCapture() { platform::eventLog().setSink({}); }

  int count(const std::string& kind) const {
    int n = 0;
    for (const auto& l : lines) n += l.kind == kind;
    return n;
  }
  bool has(const std::string& kind, const std::string& details) const {
    for (const auto& l : lines)
      if (l.kind == kind && l.details == details) return true;
    return false;
  }
  std::vector<std::string> of(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.kind == kind) out.push_back(l.details);
    return out;
  }
};
