// Accepted connections: idle ones wait in one poller thread, a worker takes a connection only once a
// whole request head has arrived; answers leave in one write where they fit, pipelined requests are
// answered in order.
#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Stream;
class TaskQueue;
}  // namespace httplib

namespace lm3 {

struct ConnLimits {
  std::chrono::milliseconds headTimeout{5000};     // from the connection (or the head's first byte) to its end
  std::chrono::milliseconds idleTimeout{600000};   // a kept-alive connection between requests
  std::chrono::milliseconds ioTimeout{600000};     // body reads and answer writes
  size_t maxHeadBytes = 64 * 1024;                 // request line and headers together
  size_t maxHeaderLines = 100;
  size_t maxRequests = 1000;                       // per connection
  // A worker waits this long for the next request of a kept-alive connection before handing it to the poller.
  std::chrono::milliseconds keepHold{50};
};

// Serves one request from the stream: (stream, close after it, out: the client asked to close).
using ServeFn = std::function<bool(httplib::Stream&, bool, bool&)>;

struct Conn;

// A task queue whose threads grow up to `maxThreads` while jobs wait, and retire when idle.
httplib::TaskQueue* NewGrowingPool(size_t maxThreads);

class ConnHub {
 public:
  ConnHub(ConnLimits limits, size_t maxWorkers);
  ~ConnHub();
  ConnHub(const ConnHub&) = delete;
  ConnHub& operator=(const ConnHub&) = delete;

  // Takes an accepted socket; `tls` set for the TLS listener.
  void Adopt(int fd, SSL_CTX* tls, const ServeFn* serve);
  // Closes the idle connections and takes no new ones; requests under way go on.
  void StopIdle();
  // Requests under way (connections held by workers).
  size_t Busy();
  // Waits until no request is under way, at most `d`; true when none is.
  bool WaitIdle(std::chrono::milliseconds d);
  // Ends the workers (after WaitIdle and cutting the connections left).
  void Shutdown();
  size_t IdleCount();

 private:
  void PollLoop();
  void OnReady(Conn* c, uint32_t events);
  void Dispatch(Conn* c);
  void Work(Conn* c);
  // Back to the poller (or closed when stopped).
  void Park(Conn* c);
  void Close(Conn* c);
  // Shuts the sending side and drops what the client still sends, for a while.
  void Linger(Conn* c);
  void Sweep();
  // Answers a head that breaks a limit, then closes.
  void Refuse(Conn* c, int status, const char* text);

  ConnLimits limits_;
  int epoll_ = -1;
  int wake_ = -1;  // eventfd that ends the poller
  std::unique_ptr<httplib::TaskQueue> pool_;
  std::mutex mutex_;
  std::condition_variable idleCv_;
  std::set<Conn*> parked_;
  size_t busy_ = 0;
  bool stopped_ = false;
  std::thread poller_;
};

namespace conn {
// For the handler of the request under way on this thread.
// True when its client has closed or reset the connection.
bool PeerGone();
// The connection is closed after this answer.
void CloseAfterAnswer();
// A check, usable from any thread while this request is under way, of whether its client has left.
std::function<bool()> GoneCheck();
// Runs when the answer of this request could not be written whole.
void OnAnswerLost(std::function<void()> fn);
}  // namespace conn

}  // namespace lm3
