#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include "local_store.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "event_log.h"
#include "regular_file.h"

namespace platform {

namespace {

std::string g_override;

// The user's data folder: $XDG_DATA_HOME (or ~/.local/share) + "/cupcake-bakery", the game's one
// name for its folders (the raster cache's too).
std::string userDataFolder() {
  char* pref = SDL_GetPrefPath("", "cupcake-bakery");  // needs no SDL_Init; makes the folder
  if (!pref) return ".";
  std::string folder = pref;
  SDL_free(pref);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// Where earlier versions kept the store: $XDG_DATA_HOME (or ~/.local/share) + "/cupcake/cupcake".
std::string earlierDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/cupcake/cupcake";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/cupcake/cupcake";
  return "";
}

// A store saved only in the earlier folder is copied to `path` in the user's data folder before
// it is read, so no saved progress is lost; the earlier file is left as it is.
void adoptEarlierStore(const std::string& path, const std::string& file) {
  namespace fs = std::filesystem;
  const std::string earlier = earlierDataFolder();
  if (earlier.empty()) return;
  const fs::path from = fs::path(earlier) / file;
  std::error_code ec;
  if (fs::exists(path, ec) || !fs::is_regular_file(from, ec)) return;
  if (fs::copy_file(from, path, ec)) eventLog().log("store: saved data taken over from " + from.string());
}

// Whole numbers below 1e15 in size print without a fraction, so 250.0 gives 250; others get 17
// significant digits, enough to read back the same double, so 0.1 gives 0.10000000000000001. The
// size limit also keeps the cast within long long.
std::string numberText(double v) {
  char buf[64];
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  } else {
    std::snprintf(buf, sizeof buf, "%.17g", v);
  }
  return buf;
}

// A save writes NAME.json.tmp-XXXXXX and renames it over the store within moments; one found a
// minute old belongs to a save that was killed half-way and is never finished.
void removeStaleTemporaries(const std::string& dir, const std::string& prefix) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.rfind(prefix, 0) != 0 || !it->is_regular_file(ec)) continue;
    auto written = fs::last_write_time(it->path(), ec);
    if (!ec && now - written > std::chrono::seconds(60)) fs::remove(it->path(), ec);
  }
}

// Moves an unreadable store file out of the way of the next save; an older one set aside goes.
std::string setAside(const std::string& path) {
  std::error_code ec;
  const std::string aside = path + ".unreadable";
  std::filesystem::remove_all(aside, ec);
  std::filesystem::rename(path, aside, ec);
  return ec ? "could not set it aside" : "set aside as " + std::filesystem::path(aside).filename().string();
}

}  // namespace

void setStoreFolderOverride(const std::string& folder) { g_override = folder; }
const std::string& storeFolderOverride() { return g_override; }

void LocalStore::open(const std::string& name, const std::string& folder) {
  std::lock_guard<std::mutex> lock(m_);
  std::string dir = !folder.empty() ? folder : !g_override.empty() ? g_override : userDataFolder();
  path_ = dir + "/" + name + ".json";
  values_.clear();
  if (folder.empty() && g_override.empty()) adoptEarlierStore(path_, name + ".json");
  removeStaleTemporaries(dir, name + ".json.tmp-");

  // Read without blocking and only from a regular file: anything else there is unreadable.
  std::string text, problem;
  bool missing = false;
  const bool read = readRegularFile(path_, text, problem, kMaxStoreBytes, &missing);
  if (missing || (read && text.empty())) {
    eventLog().log("store " + name + ": no saved data, starting empty");
    return;
  }
  nlohmann::json doc;
  if (read) doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {  // null (not read), discarded (not JSON) or some other JSON value
    eventLog().log("store " + name + ": saved data unreadable, starting empty; " + setAside(path_));
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.value().is_number()) values_[it.key()] = it.value().get<double>();  // other types are ignored
  }
}

std::string LocalStore::path() const {
  std::lock_guard<std::mutex> lock(m_);
  return path_;
}

bool LocalStore::isOpen() const {
  std::lock_guard<std::mutex> lock(m_);
  return !path_.empty();
}

std::optional<double> LocalStore::get(const std::string& key) const {
  std::lock_guard<std::mutex> lock(m_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

double LocalStore::getOr(const std::string& key, double fallback) const { return get(key).value_or(fallback); }

void LocalStore::set(const std::string& key, double value) {
  {
    std::lock_guard<std::mutex> lock(m_);
    values_[key] = value;
  }
  eventLog().write("store", key + " " + numberText(value));
}

bool LocalStore::flush() {
  eventLog().write("flush");
  std::lock_guard<std::mutex> lock(m_);
  if (path_.empty()) return false;

  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : values_) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
      doc[k] = static_cast<long long>(v);
    } else {
      doc[k] = v;
    }
  }
  const std::string text = doc.dump(1) + "\n";

  // Write a temporary file next to the store, make it durable, then rename it over the store,
  // so a crash at any moment leaves either the old or the new file, never a torn one.
  std::filesystem::path target(path_);
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  std::string tmpl = path_ + ".tmp-XXXXXX";
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    eventLog().error("store: cannot write " + path_);
    return false;
  }
  FILE* f = fdopen(fd, "wb");
  bool ok = f != nullptr;
  if (ok) ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (ok) ok = std::fflush(f) == 0;
  if (ok) ok = fsync(fd) == 0;
  if (f) {
    if (std::fclose(f) != 0) ok = false;
  } else {
    ::close(fd);
  }
  if (ok) ok = std::rename(tmpl.c_str(), path_.c_str()) == 0;
  if (!ok) {
    std::remove(tmpl.c_str());
    eventLog().error("store: cannot write " + path_);
    return false;
  }
  int dirFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    fsync(dirFd);  // makes the rename itself durable
    ::close(dirFd);
  }
#ifdef __EMSCRIPTEN__
  // In the browser the store's folder is IndexedDB behind the page's file system (web/shell.js):
  // every flush is written through to it.
  EM_ASM({ if (Module.cupcakeSyncStore) Module.cupcakeSyncStore(); });
#endif
  return true;
}

}  // namespace platform
