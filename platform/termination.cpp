#include "termination.h"

#include <atomic>
#include <mutex>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#endif

namespace platform {

namespace {

std::atomic<int> g_signal{0};

// Never destroyed: the watch thread may use them while statics are torn down at exit.
std::mutex& saveMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::function<void()>& lastSave() {
  static auto* save = new std::function<void()>;
  return *save;
}

#ifndef __EMSCRIPTEN__
int g_wake[2] = {-1, -1};  // the handler writes a byte, the watch thread reads it

void onSignal(int sig) {
  int expected = 0;
  g_signal.compare_exchange_strong(expected, sig);
  int saved = errno;
  char b = 1;
  if (g_wake[1] >= 0) (void)!::write(g_wake[1], &b, 1);
  errno = saved;
}

// Whether a byte arrives within timeoutMs (-1: waits for one).
bool readByte(int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    char b;
    if (::read(g_wake[0], &b, 1) == 1) return true;
    int left = -1;
    if (timeoutMs >= 0) {
      left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
      if (left <= 0) return false;
    }
    pollfd p{g_wake[0], POLLIN, 0};
    if (::poll(&p, 1, left) < 0 && errno != EINTR) return false;
  }
}

void watch() {
  // The first signal: the game thread has the grace time to quit by itself.
  if (!readByte(-1)) return;
  readByte(kTerminationGraceMs);  // a second signal cuts the grace short
  {
    std::lock_guard<std::mutex> lock(saveMutex());
    std::fprintf(stderr, "log the game did not stop within %d ms of the signal: saving and ending now\n",
                 kTerminationGraceMs);
    if (lastSave()) {
      try {
        lastSave()();
      } catch (...) {
      }
    }
  }
  _exit(128 + g_signal.load());
}
#endif

}  // namespace

void catchTerminationSignals() {
#ifndef __EMSCRIPTEN__
  static bool done = false;
  if (done) return;
  done = true;
  if (::pipe(g_wake) != 0) return;
  for (int fd : g_wake) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::fcntl(g_wake[0], F_SETFL, O_NONBLOCK);
  ::fcntl(g_wake[1], F_SETFL, O_NONBLOCK);
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  std::thread(watch).detach();
#endif
}

void setLastSave(std::function<void()> save) {
  std::lock_guard<std::mutex> lock(saveMutex());
  lastSave() = std::move(save);
}

int terminationSignal() { return g_signal.load(); }

}  // namespace platform
