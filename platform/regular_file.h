#pragma once
// Opening the files the game reads. Only a regular file is read, and opening never blocks: a
// named pipe, a device, a socket or a folder where a file should be is refused at once, like a
// damaged file, instead of hanging the thread that opens it. The one place the game opens a file
// to read it (the raster cache, the store, the settings, clip libraries, SVGs, sounds, modules).
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

struct OpenedFile {
  int fd = -1;             // open for reading (blocking again), or -1
  std::uintmax_t size = 0;  // its size when opened
  bool missing = false;     // -1 because nothing is there
  std::string problem;      // why it is -1: "no such file", "not a regular file", "cannot open it (...)"
};

// Opens `path` for reading if it is a regular file; the caller closes `fd`.
OpenedFile openRegularFile(const std::string& path);

// Reads `n` bytes at `offset` of an opened file: all of them, or false (past its end, or a read
// error).
bool readAt(const OpenedFile& f, void* out, std::size_t n, std::uint64_t offset);

// The whole of a regular file into `out`; false with `problem` set (the reasons above, "larger
// than N bytes" over `maxBytes`, "cannot read it (...)"). `missing` is set when nothing is there.
bool readRegularFile(const std::string& path, std::string& out, std::string& problem,
                     std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max(), bool* missing = nullptr);

}  // namespace platform
