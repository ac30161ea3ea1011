#pragma once
// The persistent key/value store ("pennyplay"): numbers by key in a JSON file in the user's data
// folder, written atomically (temporary file, flush, rename). A missing or empty file gives the
// defaults; a file that cannot be read (truncated, garbled, larger than kMaxStoreBytes) gives the
// defaults too, and is first set aside as NAME.json.unreadable (one kept, the newest) so the next
// save does not destroy it. Either way one log line. Values of the wrong type are ignored.
// Opening removes temporary files that a save killed half-way left behind. Safe on any thread
// (the last save at a termination signal may run beside the game thread).
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// A store holds a few keys; a file above this size is not a store and is not read.
constexpr std::uintmax_t kMaxStoreBytes = 64 * 1024;

class LocalStore {
 public:
  // Opens (reads) the store `name` in `folder` ("" = the user's data folder, $XDG_DATA_HOME or
  // ~/.local/share, then cupcake-bakery/). A store found only where earlier versions kept it
  // (cupcake/cupcake/ there) is first copied into the user's data folder.
  void open(const std::string& name, const std::string& folder = "");
  std::optional<double> get(const std::string& key) const;
  double getOr(const std::string& key, double fallback) const;
  void set(const std::string& key, double value);  // logs "store KEY VALUE"
  bool flush();                                      // logs "flush"; false on a write failure
  std::string path() const;
  bool isOpen() const;

 private:
  mutable std::mutex m_;
  std::string path_;
  std::map<std::string, double> values_;
};

// The folder the store lives in unless a run names its own (--store DIR).
void setStoreFolderOverride(const std::string& folder);
const std::string& storeFolderOverride();

}  // namespace platform
