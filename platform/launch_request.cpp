#include "launch_request.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <curl/curl.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "event_log.h"
#include "settings.h"

namespace platform {

#ifdef __EMSCRIPTEN__
// The browser: one fetch POST without a body, not awaited; its answer and any failure are ignored.
// "no-cors" keeps a request to another site a simple one (no preflight), the response unread.
void sendLaunchRequest(const std::string& url) {
  if (url.empty()) return;
  eventLog().write("http", "POST " + url);
  EM_ASM({
    try {
      fetch(UTF8ToString($0), {method: 'POST', mode: 'no-cors', cache: 'no-store', keepalive: true}).catch(function() {});
    } catch (e) {
    }
  }, url.c_str());
}

void stopLaunchRequests(int) {}

int launchRequestsInFlight() { return 0; }

#else
namespace {

constexpr long kConnectTimeoutMs = 3000;
constexpr long kTotalTimeoutMs = 6000;

// What the worker threads share with the game thread. Kept alive by every worker, so a worker
// abandoned at exit never touches freed memory.
struct Shared {
  std::atomic<unsigned> generation{0};  // stopLaunchRequests moves it on; older workers give up
  std::mutex m;
  std::condition_variable cv;
  int running = 0;
};

// Never destroyed: workers and the exit guard may still use it while statics are torn down.
const std::shared_ptr<Shared>& shared() {
  static auto* s = new std::shared_ptr<Shared>(std::make_shared<Shared>());
  return *s;
}

std::size_t discard(char*, std::size_t size, std::size_t n, void*) { return size * n; }

void post(std::string url, std::shared_ptr<Shared> s, unsigned generation) {
  CURL* easy = curl_easy_init();
  CURLM* multi = easy ? curl_multi_init() : nullptr;
  if (multi) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Only HTTP and HTTPS, for the request and for any redirect, whatever the URL says.
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);  // the response text is not used
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
    curl_multi_add_handle(multi, easy);
    // Short polls, so an abort at quit is noticed within a few tens of milliseconds.
    int active = 1;
    while (active > 0 && s->generation.load() == generation) {
      if (curl_multi_perform(multi, &active) != CURLM_OK) break;
      if (active > 0) curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
  }
  if (easy) curl_easy_cleanup(easy);
  std::lock_guard<std::mutex> lock(s->m);
  --s->running;
  s->cv.notify_all();
}

// Stops the workers when the engine library is unloaded at exit, without waiting long.
struct ExitGuard {
  ~ExitGuard() { stopLaunchRequests(100); }
} g_exitGuard;

}  // namespace

void sendLaunchRequest(const std::string& url) {
  if (url.empty()) return;
  if (!isHttpUrl(url)) {  // the settings refuse such an endpoint; nothing else reaches the network
    eventLog().error("launch request not sent: " + url + " is not an http:// or https:// address");
    return;
  }
  static bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;  // on the game thread, once
  eventLog().write("http", "POST " + url);
  if (!curlReady) return;
  auto s = shared();
  {
    std::lock_guard<std::mutex> lock(s->m);
    ++s->running;
  }
  try {
    std::thread(post, url, s, s->generation.load()).detach();
  } catch (const std::exception&) {
    std::lock_guard<std::mutex> lock(s->m);
    --s->running;
  }
}

void stopLaunchRequests(int maxWaitMs) {
  auto s = shared();
  s->generation.fetch_add(1);
  std::unique_lock<std::mutex> lock(s->m);
  s->cv.wait_for(lock, std::chrono::milliseconds(maxWaitMs), [&] { return s->running == 0; });
}

int launchRequestsInFlight() {
  auto s = shared();
  std::lock_guard<std::mutex> lock(s->m);
  return s->running;
}

#endif

}  // namespace platform
