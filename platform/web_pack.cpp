/*
 * Reads a pack in two stages: parse() checks the magic line, the list of files and the total
 * length, and finds where the contents begin; unpackPack() then walks the contents by adding up
 * the listed sizes. checkPack() runs the first stage alone. Errors are passed up as text, with an
 * empty string for success. Files are written through the page's file system under Emscripten and
 * through a stream elsewhere.
 */
#include "web_pack.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {

namespace {

constexpr char kMagic[] = "CUPCAKE-PACK 1\n";

struct Entry {
  std::size_t size;
  std::string path;
};

// Reads one "\n"-ended line at `pos`; false when there is none.
bool line(const unsigned char* data, std::size_t size, std::size_t& pos, std::string& out) {
  // The test of pos keeps the search inside the buffer. A last line without its newline counts as
  // missing, and pos then stays where it was.
  const void* nl = pos < size ? std::memchr(data + pos, '\n', size - pos) : nullptr;
  if (!nl) return false;
  std::size_t end = static_cast<const unsigned char*>(nl) - data;
  out.assign(reinterpret_cast<const char*>(data + pos), end - pos);
  pos = end + 1;
  return true;
}

// Takes digits only: an empty text, a sign, a space or more than 12 characters fail. On failure v
// may hold a partial value.
bool number(const std::string& s, std::size_t& v) {
  if (s.empty() || s.size() > 12) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

std::string parse(const unsigned char* data, std::size_t size, std::vector<Entry>& entries, std::size_t& body) {
  // The array's size includes the closing zero byte, which is not in the pack.
  const std::size_t magic = sizeof kMagic - 1;
  if (size < magic || std::memcmp(data, kMagic, magic) != 0) return "not a pack";
  std::size_t pos = magic, count = 0;
  std::string l;
  if (!line(data, size, pos, l) || !number(l, count)) return "a damaged pack (no file count)";
  std::size_t total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!line(data, size, pos, l)) return "a damaged pack (cut short in its list of files)";
    // Split at the first space, so a path may hold spaces itself: "12 a b.txt" is 12 bytes for "a
    // b.txt".
    std::size_t space = l.find(' '), n = 0;
    if (space == std::string::npos || !number(l.substr(0, space), n)) return "a damaged pack (a bad entry)";
    // Normalised first, so that climbing shows up as a leading "..": "a/../../b" becomes "../b"
    // and is refused, while "a/../b" becomes "b" and passes. The empty test must come before
    // *p.begin(), and the last test refuses a path ending in a slash.
    std::filesystem::path p = std::filesystem::path(l.substr(space + 1)).lexically_normal();
    if (p.empty() || p.is_absolute() || *p.begin() == ".." || p.filename().empty())
      return "a damaged pack (the path '" + l.substr(space + 1) + "')";
    entries.push_back({n, p.string()});
    total += n;
  }
  // pos never passes size, so the subtraction cannot wrap. With 60 bytes left, entries adding up
  // to 70 mean a pack cut short, and entries adding up to 50 mean extra bytes.
  if (size - pos != total)
    return size - pos < total ? "a damaged pack (cut short)" : "a damaged pack (bytes after its files)";
  body = pos;
  return "";
}

#ifdef __EMSCRIPTEN__
// The page's in-memory file system takes a file whole in one call, instead of the C library's
// open, writes and close, each of which looks the path up again.
EM_JS(int, cupcake_write_file, (const char* path, const unsigned char* data, int size), {
  try {
    FS.writeFile(UTF8ToString(path), HEAPU8.subarray(data, data + size));
    // A JavaScript exception becomes 0 here, so the C++ caller sees a plain failure.
    return 1;
  } catch (e) {
    return 0;
  }
});

bool writeWhole(const std::string& path, const unsigned char* data, std::size_t size) {
  return cupcake_write_file(path.c_str(), data, static_cast<int>(size)) != 0;
}
#else
bool writeWhole(const std::string& path, const unsigned char* data, std::size_t size) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size)));
}
#endif

}  // namespace

std::string checkPack(const unsigned char* data, std::size_t size) {
  std::vector<Entry> entries;
  std::size_t body = 0;
  return parse(data, size, entries, body);
}

std::string unpackPack(const unsigned char* data, std::size_t size, const std::string& folder) {
  std::vector<Entry> entries;
  std::size_t pos = 0;
  // Also sets pos to the first byte of the contents.
  if (std::string bad = parse(data, size, entries, pos); !bad.empty()) return bad;
  namespace fs = std::filesystem;
  fs::path made;  // the last folder made: a pack lists a folder's files together
  for (const Entry& e : entries) {
    fs::path out = fs::path(folder) / e.path;
    std::error_code ec;
    if (out.parent_path() != made) {
      // With ec this reports no exception; a folder that could not be made shows up as a failed
      // write below.
      fs::create_directories(out.parent_path(), ec);
      made = out.parent_path();
    }
    // A failure here leaves the files already written in place.
    if (!writeWhole(out.string(), data + pos, e.size)) return "cannot write " + out.string();
    // With contents starting at 50 and sizes 10 and 20, the files are read from 50 and 60. Empty
    // files leave pos unchanged.
    pos += e.size;
  }
  return "";
}

}  // namespace platform
