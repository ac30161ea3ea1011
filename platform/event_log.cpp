/*
 * Hands events to the sink with the current game time; without a sink, only log and error kinds
 * reach stderr.
 */
#include "event_log.h"

#include <cstdio>

#include "clock.h"

namespace platform {

void EventLog::write(const std::string& kind, const std::string& details) {
  if (sink_) {
    sink_(clock().now(), kind, details);
  } else if (kind == "log" || kind == "error") {
    std::fprintf(stderr, "%s %s\n", kind.c_str(), details.c_str());
  }
}

EventLog& eventLog() {
  static EventLog log;
  return log;
}

}  // namespace platform
