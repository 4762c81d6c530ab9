// Accepted connections: idle ones wait in one poller thread, TLS handshakes run on a few threads of their own,
// a worker takes a connection only once a whole request (head and body) has arrived, and a long poll waits
// in the poller without a worker; answers leave in one write where they fit, pipelined requests are
// answered in order.
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <condition_variable>
#include <unordered_map>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <httplib.h>

namespace lm3 {

// Room that request bodies in flight may take together (bytes of memory, or of files), shared by site: a
// site may hold at most half of what the other sites leave, so that one site's bodies never take all of it
// and every other site finds room for its own.
class MemoryBudget {
 public:
  explicit MemoryBudget(size_t limit) : limit_(limit) {}
  // False, and nothing taken, when `n` more would pass the limit or the share of `site`.
  bool Take(size_t n, const std::string& site = {});
  void Give(size_t n, const std::string& site = {});
  size_t Used() const { return used_.load(); }
  size_t Peak() const { return peak_.load(); }
  size_t Limit() const { return limit_; }
  size_t SiteUsed(const std::string& site);

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, size_t> bySite_;
  std::atomic<size_t> used_{0};
  std::atomic<size_t> peak_{0};
  size_t limit_;
};

// Takes a request's body while it arrives, in place of the hub's buffer or file; the HTTP layer then reads
// an empty body, and the handler finds the sink through `conn::TakenBody`.
class BodySink {
 public:
  virtual ~BodySink() = default;
  // False: nothing more is taken; the request is served at once and its connection closed after the answer.
  virtual bool Take(const char* data, size_t size) = 0;
  // True: the request is refused from its head; none of its body is read, as when Take answers false at once.
  virtual bool Refused() const { return false; }
};

struct ConnLimits {
  std::chrono::milliseconds headTimeout{5000};     // from the connection (or the head's first byte) to its end
  std::chrono::milliseconds idleTimeout{600000};   // a kept-alive connection between requests
  std::chrono::milliseconds ioTimeout{600000};     // answer writes
  size_t maxHeadBytes = 64 * 1024;                 // request line and headers together
  size_t maxTarget = 8192;                         // the request line's target, as the HTTP layer takes it
  size_t maxHeaderLines = 100;
  size_t maxHeaderLine = 8192;                     // one header line, as the HTTP layer reads it
  size_t maxRequests = 1000;                       // per connection
  // A body must arrive whole within this, plus one second for each `bodyMinRate` bytes that came.
  std::chrono::milliseconds bodyGrace{5000};
  size_t bodyMinRate = 16 * 1024;
  size_t bodyInMemory = 64 * 1024;                 // larger bodies wait in a file of `spillDir`
  std::filesystem::path spillDir;                  // empty: the system's temporary folder
  std::shared_ptr<MemoryBudget> budget;            // what bodies kept in memory may take together
  std::shared_ptr<MemoryBudget> spillRoom;         // what bodies kept in files may take together
  // The most body bytes a request may bring, from its head, with the reason told when it brings more
  // (unset: no bound). Checked before a byte is kept: a larger Content-Length is refused at once.
  std::function<uint64_t(const httplib::Request& head, std::string& what)> bodyLimit;
  // The site a request's body counts against, from its head.
  std::function<std::string(const httplib::Request& head)> siteOf;
  // The header names (in lower case) that the handlers and the HTTP layer read: only these reach the HTTP
  // layer (empty: all).
  std::vector<std::string> headers;
  // A request that is answered at once (no body, no wait) from its method and target: served on the thread
  // that read it, with no hand-over to a worker.
  std::function<bool(std::string_view method, std::string_view target)> quick;
  // Answers a quick request from its head without the HTTP layer's reading and writing: true with the whole
  // answer in `answer`, and `close` set when the connection closes after it; false (nothing done): the HTTP
  // layer serves it. `closeConn`: the connection closes after this answer in any case.
  std::function<bool(const httplib::Request& head, bool closeConn, std::string& answer, bool& close)> answer;
  std::chrono::milliseconds linger{2000};          // a refused connection's unread bytes are dropped this long
  // A worker waits this long for the next request of a kept-alive connection before handing it to the poller.
  std::chrono::milliseconds keepHold{50};
  // Runs when a request is refused for its body (400, 413, 500, 503, 507): its head (request line and headers),
  // the status and the reason.
  std::function<void(const std::string& head, int status, const std::string& reason)> onBodyRefused;
  // Header lines ("Name: value\r\n") that the hub's own refusals carry, from the request's head as far as
  // it came.
  std::function<std::string(const httplib::Request& head)> refusalHeaders;
  // The sink of a request's body, chosen from its head (null: the hub keeps the body).
  std::function<std::shared_ptr<BodySink>(const httplib::Request& head)> sinkFor;
};

// The request line and the whole header lines of `text`, as far as they came.
httplib::Request HeadRequest(std::string_view text);
// The pairs of a query in their order: each key up to its first "=", its value all that follows.
void ParseQuery(std::string_view query, httplib::Params& params);

// Serves one request from the stream: (stream, close after it, out: the client asked to close).
using ServeFn = std::function<bool(httplib::Stream&, bool, bool&)>;

struct Conn;
struct HubLink;

// The workers that serve requests: a fixed number of threads and a queue, so that a burst of requests waits
// in the queue and takes no more threads or memory. A worker in a long wait (`conn::BlockingWait`) lets
// another start, up to `maxThreads` together.
class WorkerPool : public httplib::TaskQueue {
 public:
  WorkerPool(size_t threads, size_t maxThreads);
  ~WorkerPool() override;
  // Two for each processor, at least 4 and at most 64.
  static size_t MachineSize();
  void enqueue(std::function<void()> fn) override;
  // Runs after the requests queued now, at the latest on every eighth turn (answers of long polls).
  void EnqueueLater(std::function<void()> fn);
  void shutdown() override;
  size_t Threads();
  // A worker may wait a while for a kept-alive client's next request: true when it may now (with
  // `idleWorker`, only when a worker is free to take the wait).
  bool TryKeep(bool idleWorker = false);
  void EndKeep();
  void BeginBlocking();
  void EndBlocking();
  // Workers waiting for a job now.
  size_t Idle();

 private:
  // A worker waiting for a job; the one that waited least is called first, so that a request finds a thread
  // that ran a moment ago (the scheduler serves such a thread soon on a busy processor, one that slept long
  // it may leave waiting for a whole tick).
  struct Waiting {
    std::condition_variable cv;
    bool called = false;
  };
  void Spawn();
  void Work(size_t id);
  void JoinFinished();
  void CallOne();

  std::mutex mutex_;
  std::vector<Waiting*> waiting_;  // the last is the latest to wait
  std::deque<std::function<void()>> jobs_, later_;
  std::map<size_t, std::thread> threads_;
  std::vector<std::thread> finished_;
  size_t core_, max_;
  size_t blocked_ = 0, keeping_ = 0, idle_ = 0, nextId_ = 0;
  bool shutdown_ = false;
};

// A request whose answer comes later (a long poll): its connection waits in the hub without a thread.
class Held {
 public:
  // Sends the answer: status 200, the headers the handler had set, this body. False when the connection
  // has gone or the request was answered already. `onLost` runs when the answer could not be written.
  bool Answer(const std::string& body, const std::string& contentType, std::function<void()> onLost = {});
  // The same with the status `status` (its reason phrase from the usual ones) and header lines of its own
  // ("Name: value\r\n" each).
  bool Answer(int status, const std::string& headers, const std::string& body, const std::string& contentType);

 private:
  friend class ConnHub;
  std::shared_ptr<HubLink> link_;
  uint64_t id_ = 0;
  std::string head_;  // status line and the handler's headers
  bool close_ = false;
};

class ConnHub {
 public:
  // `workers` 0: sized to the machine.
  ConnHub(ConnLimits limits, size_t workers, size_t maxWorkers);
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
  size_t Threads() { return pool_->Threads(); }
  size_t IdleCount();
  // Requests held for a later answer.
  size_t HeldCount();
  // Holds the request that `c` serves now (see conn::Hold); `head` is its answer's status line and headers.
  std::shared_ptr<Held> Hold(Conn* c, std::string head, bool close, std::chrono::milliseconds timeout,
                             std::function<void()> onTimeout, std::function<void()> onGone);

 private:
  friend class Held;
  enum class Next { Keep, Gone, Ready };
  void PollLoop();
  void ShakeLoop(bool sweeps);
  void OnReady(Conn* c, uint32_t events);
  void OnShake(Conn* c);
  // Takes what has arrived: head, then body. Dispatches, refuses, or keeps watching.
  Next Advance(Conn* c, bool slurp);
  void Dispatch(Conn* c);
  // A request that is whole: served here when it is quick, else handed to a worker.
  void Serve(Conn* c);
  // `here`: on the thread that read the request (the accepting thread, the poller, a handshake thread), which
  // never waits for a client (a worker waits for a kept-alive client's next request, once the answer has
  // left) and hands any request that is not quick to a worker. `answered`: the last answer has left, the
  // next request comes first.
  void Work(Conn* c, bool here = false, bool answered = false);
  // Serves one request and sends its answer. True when the answer has left (or was lost) here.
  bool ServeOne(Conn* c, bool here);
  // An answer that does not leave at once waits in the poller for its client; false then.
  bool SendAnswer(Conn* c, bool here);
  void ParkSend(Conn* c);
  // In the poller: more of a waiting answer leaves; once it has, the connection goes on.
  void Sent(Conn* c);
  // Once an answer has left: closes the connection, or takes its next request (true: serve it here).
  bool AfterAnswer(Conn* c, bool here);
  // Back to the poller (or closed when stopped).
  void Park(Conn* c);
  void Watch(Conn* c, uint32_t events);
  void Close(Conn* c);
  void Sweep();
  void SweepShaking();
  // Answers with a refusal, then drops what the client still sends a while, in the poller.
  void Refuse(Conn* c, int status, const char* text, const std::string& body = {});
  void RefuseBody(Conn* c, int status);
  // Refuses a body larger than its path takes (413), before a byte of it is kept.
  void RefuseTooLarge(Conn* c, std::string_view head, uint64_t limit, const std::string& what);
  void Linger(Conn* c);
  bool AnswerHeld(uint64_t id, std::string bytes, std::function<void()> onLost, bool close);
  // After a request: the next one's head and body, in this worker or the poller. True to serve it here.
  bool NextRequest(Conn* c, bool here);
  // Waits a short while on this worker for a kept-alive client's next request (after TryKeep); parks the
  // connection when none came.
  Next KeepWait(Conn* c);
  void ParkForNext(Conn* c);
  bool Quick(const Conn* c) const;

  ConnLimits limits_;
  int epoll_ = -1;
  int shakeEpoll_ = -1;
  int wake_ = -1;  // eventfd that ends the pollers
  std::unique_ptr<WorkerPool> pool_;
  std::mutex mutex_;
  std::condition_variable idleCv_;
  std::set<Conn*> parked_;   // watched by the poller (heads, bodies, lingering, held)
  std::set<Conn*> shaking_;  // TLS handshakes, watched by the handshake thread
  std::map<uint64_t, Conn*> held_;
  uint64_t nextHeld_ = 1;
  size_t busy_ = 0;
  std::atomic<bool> stopped_{false};  // set under mutex_
  std::shared_ptr<HubLink> link_;
  std::thread poller_;
  std::vector<std::thread> shakers_;  // TLS handshakes
};

namespace conn {
// For the handler of the request under way on this thread.
// True when its client has closed or reset the connection.
bool PeerGone();
// The connection is closed after this answer.
void CloseAfterAnswer();
// A check, usable from any thread while this request is under way, of whether its client has left.
std::function<bool()> GoneCheck();
// The sink that took this request's body while it arrived (`ConnLimits::sinkFor`), or null.
std::shared_ptr<BodySink> TakenBody();
// Runs when the answer of this request could not be written whole.
void OnAnswerLost(std::function<void()> fn);
// Holds the request under way: the handler returns, and the answer comes through the handle. After
// `timeout` without an answer `onTimeout` runs once (it should answer); `onGone` runs when the client
// leaves first. The answer carries the headers `res` holds now. Null when no hub serves this request.
std::shared_ptr<Held> Hold(const httplib::Request& req, const httplib::Response& res,
                           std::chrono::milliseconds timeout, std::function<void()> onTimeout,
                           std::function<void()> onGone);
// Marks a long wait of the request under way on this thread (a download, a pause, a program run): its
// worker's pool starts another worker meanwhile. Nothing on threads that are not workers.
class BlockingWait {
 public:
  BlockingWait();
  ~BlockingWait();
  BlockingWait(const BlockingWait&) = delete;
  BlockingWait& operator=(const BlockingWait&) = delete;

 private:
  WorkerPool* pool_;
};
}  // namespace conn

}  // namespace lm3
