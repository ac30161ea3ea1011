#include "platform/launch_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "event_capture.h"

namespace {

using namespace std::chrono_literals;

// A tiny HTTP server on 127.0.0.1 that records each request. While `hold` is set it keeps each
// request unanswered until release() (or a safety limit), so tests can see the caller never waits.
class TestServer {
 public:
  struct Request {
    std::string method, target, body;
    // Stays -1 when the request has no such header, which keeps that case apart from an explicit
    // length of 0.
    long contentLength = -1;
  };

  explicit TestServer(bool hold = false) : hold_(hold) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 8);
    socklen_t len = sizeof addr;
    // The address was bound with port 0, which lets the system choose a free port; this reads back
    // the chosen one. The socket is already listening, so a client may connect before the thread
    // first accepts.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~TestServer() {
    // The order matters: a held request is let go first, then the loop is told to stop, and the
    // socket is closed only after the thread that polls it has ended.
    release();
    stop_ = true;
    thread_.join();
    close(fd_);
  }

  std::string url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
  }
  void release() {
    std::lock_guard<std::mutex> lock(m_);
    released_ = true;
    cv_.notify_all();
  }
  // Waits (a few seconds at most) until n requests have arrived.
  std::vector<Request> waitFor(std::size_t n) {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait_for(lock, 5s, [&] { return requests_.size() >= n; });
    return requests_;
  }
  std::vector<Request> requests() {
    std::lock_guard<std::mutex> lock(m_);
    return requests_;
  }
  bool answered() const { return answered_; }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms limit lets an idle loop notice stop_ soon, and accept() is reached only when a
      // connection is waiting.
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      handle(c);
      close(c);
    }
  }
  void handle(int c) {
    std::string data;
    char buf[4096];
    Request r;
    std::size_t headerEnd = std::string::npos;
    auto deadline = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{c, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      data.append(buf, n);
      headerEnd = data.find("\r\n\r\n");
      if (headerEnd != std::string::npos) {
        auto cl = data.find("Content-Length:");
        if (cl != std::string::npos && cl < headerEnd) r.contentLength = std::stol(data.substr(cl + 15));
        // The request may arrive in pieces, so reading goes on until header, blank line and body
        // are all there. With the header ending at 100 and a length of 5, that is 104 + 5 = 109
        // bytes. A missing length counts as 0.
        std::size_t want = headerEnd + 4 + std::max(0L, r.contentLength);
        if (data.size() >= want) break;
      }
    }
    if (headerEnd == std::string::npos) return;
    // For "POST /x HTTP/1.1" the spaces are at 4 and 7, so the method is the first 4 characters
    // and the target is the 2 characters from position 5.
    auto sp1 = data.find(' '), sp2 = data.find(' ', sp1 + 1);
    r.method = data.substr(0, sp1);
    r.target = data.substr(sp1 + 1, sp2 - sp1 - 1);
    r.body = data.substr(headerEnd + 4);
    {
      std::unique_lock<std::mutex> lock(m_);
      // Recorded before the hold, so waitFor() can return while the client is still unanswered.
      // Waiting on the condition variable gives up the lock, which lets the test read the list
      // meanwhile.
      requests_.push_back(r);
      cv_.notify_all();
      if (hold_) cv_.wait_for(lock, 10s, [&] { return released_ || stop_.load(); });
    }
    const char reply[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // The client may have abandoned the connection by now; MSG_NOSIGNAL keeps that from ending the
    // process with SIGPIPE. The -1 leaves out the string's closing zero byte.
    send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
    answered_ = true;
  }

  int fd_ = -1, port_ = 0;
  bool hold_;
  std::atomic<bool> stop_{false}, answered_{false};
  bool released_ = false;
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<Request> requests_;
  std::thread thread_;
};

// Waits (a few seconds at most) until no request thread is left.
bool settles() {
  // At most 500 sleeps of 10 ms, about 5 seconds.
  for (int i = 0; i < 500 && platform::launchRequestsInFlight() > 0; ++i) std::this_thread::sleep_for(10ms);
  return platform::launchRequestsInFlight() == 0;
}

}  // namespace

TEST(LaunchRequest, PostsOnceWithTheGameQueryAndNoBody) {
  TestServer server;
  EventCapture log;
  const std::string url = server.url("/mobile/g.php?game=com.example.cupcakes");
  platform::sendLaunchRequest(url);
  EXPECT_EQ(log.of("http"), std::vector<std::string>{"POST " + url});

  auto got = server.waitFor(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].target, "/mobile/g.php?game=com.example.cupcakes");
  EXPECT_EQ(got[0].contentLength, 0);
  EXPECT_EQ(got[0].body, "");
  EXPECT_TRUE(settles());
  // Leaves time for a second request to show up after the first has finished.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server.requests().size(), 1u) << "no retry";
}

TEST(LaunchRequest, EmptyUrlSendsNothing) {
  EventCapture log;
  platform::sendLaunchRequest("");
  EXPECT_EQ(log.count("http"), 0);
  EXPECT_EQ(platform::launchRequestsInFlight(), 0);
}

// Only http and https go out: any other scheme (a file, ftp, ...) is an error line and no request.
TEST(LaunchRequest, OtherSchemesSendNothing) {
  for (const char* url : {"file:///tmp/mobile/g.php?game=x", "ftp://127.0.0.1/mobile/g.php", "dict://127.0.0.1:1/"}) {
    SCOPED_TRACE(url);
    EventCapture log;
    platform::sendLaunchRequest(url);
    EXPECT_EQ(log.count("http"), 0);
    ASSERT_EQ(log.count("error"), 1);
    EXPECT_NE(log.of("error")[0].find("not an http:// or https:// address"), std::string::npos);
    EXPECT_EQ(platform::launchRequestsInFlight(), 0);
  }
}

TEST(LaunchRequest, ASlowServerDelaysNeitherTheCallNorQuitting) {
  TestServer server(/*hold=*/true);
  platform::sendLaunchRequest(server.url("/mobile/g.php?game=slow"));
  // The call has returned although the server has not answered; the request is still out.
  ASSERT_EQ(server.waitFor(1).size(), 1u);
  EXPECT_FALSE(server.answered());
  EXPECT_EQ(platform::launchRequestsInFlight(), 1);

  platform::stopLaunchRequests(1000);  // abandons the request instead of waiting for the answer
  EXPECT_FALSE(server.answered());
  EXPECT_EQ(platform::launchRequestsInFlight(), 0);
  // Released only after the checks above, so the server could not have answered before the request
  // was abandoned.
  server.release();

  // Requests sent after a stop go out as usual.
  TestServer next;
  platform::sendLaunchRequest(next.url("/mobile/g.php?game=again"));
  EXPECT_EQ(next.waitFor(1).size(), 1u);
  EXPECT_TRUE(settles());
}

TEST(LaunchRequest, RefusedConnectionIsQuiet) {
  int port;
  {
    TestServer closed;  // a port that was just in use and is now closed
    port = std::stoi(closed.url("").substr(17));
  }
  EventCapture log;
  platform::sendLaunchRequest("http://127.0.0.1:" + std::to_string(port) + "/mobile/g.php?game=x");
  EXPECT_TRUE(settles());
  EXPECT_EQ(log.count("error"), 0);
}
