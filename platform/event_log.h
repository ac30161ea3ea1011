#pragma once
// The event log: one line per observable event, "<game ms> <kind> <details>".
// The script runner writes it to a file; the window build prints only "log" and "error" lines.
#include <functional>
#include <string>

namespace platform {

class EventLog {
 public:
  using Sink = std::function<void(double gameMs, const std::string& kind, const std::string& details)>;
  void setSink(Sink sink) { sink_ = std::move(sink); }
  void write(const std::string& kind, const std::string& details = "");
  // Short forms for the diagnostic kinds.
  void log(const std::string& text) { write("log", text); }
  void error(const std::string& text) { write("error", text); }

 private:
  Sink sink_;
};

EventLog& eventLog();

}  // namespace platform
