#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

OpenedFile openRegularFile(const std::string& path) {
  OpenedFile f;
  // O_NONBLOCK: opening a named pipe with no writer would wait for one for ever. It changes
  // nothing for a regular file, and is cleared once the file is known to be one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    f.missing = errno == ENOENT || errno == ENOTDIR;
    f.problem = f.missing ? "no such file" : errno == EISDIR ? "not a regular file (a folder)"
                                                             : std::string("cannot open it (") + std::strerror(errno) + ")";
    return f;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    f.problem = S_ISDIR(st.st_mode) ? "not a regular file (a folder)" : "not a regular file";
    ::close(fd);
    return f;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  f.fd = fd;
  f.size = static_cast<std::uintmax_t>(st.st_size);
  return f;
}

bool readRegularFile(const std::string& path, std::string& out, std::string& problem, std::uintmax_t maxBytes,
                     bool* missing) {
  out.clear();
  OpenedFile f = openRegularFile(path);
  if (missing) *missing = f.missing;
  if (f.fd < 0) {
    problem = f.problem;
    return false;
  }
  if (f.size > maxBytes) {
    ::close(f.fd);
    problem = "larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  // Read to the end, not to the size seen at opening: a file may grow or shrink meanwhile.
  out.resize(static_cast<std::size_t>(f.size));
  std::size_t have = 0;
  for (;;) {
    if (have == out.size()) {
      if (out.size() > maxBytes) break;
      out.resize(out.size() + 4096);
    }
    ssize_t n = ::read(f.fd, out.data() + have, out.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = std::string("cannot read it (") + std::strerror(errno) + ")";
      ::close(f.fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(f.fd);
  out.resize(have);
  if (have > maxBytes) {
    out.clear();
    problem = "larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  return true;
}

}  // namespace platform

namespace platform {

bool readAt(const OpenedFile& f, void* out, std::size_t n, std::uint64_t offset) {
  if (offset > f.size || n > f.size - offset) return false;
  auto* p = static_cast<char*>(out);
  while (n > 0) {
    ssize_t k = ::pread(f.fd, p, n, static_cast<off_t>(offset));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<std::size_t>(k);
    offset += static_cast<std::uint64_t>(k);
  }
  return true;
}

}  // namespace platform
