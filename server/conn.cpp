#include "server/conn.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/err.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace lm3 {

using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kChunk = 16 * 1024;
constexpr size_t kFlushAt = 64 * 1024;

int Remaining(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : left > 1000000000 ? 1000000000 : static_cast<int>(left);
}

// Waits for `events` on fd until the deadline; false on time-out or a broken socket.
bool WaitFd(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    int r = ::poll(&p, 1, Remaining(deadline));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    return (p.revents & (events | POLLHUP | POLLERR)) != 0;
  }
}

}  // namespace

// A task queue that grows: a waiting long poll holds its worker, so a fixed pool would starve.
class GrowingPool : public httplib::TaskQueue {
 public:
  explicit GrowingPool(size_t maxThreads) : max_(maxThreads) {}
  ~GrowingPool() override = default;

  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(mutex_);
    JoinFinished();
    jobs_.push_back(std::move(fn));
    if (idle_ < jobs_.size() && threads_.size() < max_) {
      size_t id = nextId_++;
      threads_.emplace(id, std::thread([this, id] { Work(id); }));
    }
    cv_.notify_one();
  }

  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      shutdown_ = true;
      cv_.notify_all();
    }
    // Workers leave the map as they end; join whatever is left, then the finished ones.
    for (;;) {
      std::thread t;
      {
        std::lock_guard lock(mutex_);
        JoinFinished();
        if (threads_.empty()) break;
        auto it = threads_.begin();
        t = std::move(it->second);
        threads_.erase(it);
      }
      if (t.joinable()) t.join();
    }
    std::lock_guard lock(mutex_);
    JoinFinished();
  }

 private:
  void Work(size_t id) {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      bool got = cv_.wait_for(lock, std::chrono::seconds(30), [&] { return !jobs_.empty() || shutdown_; });
      --idle_;
      if (jobs_.empty() && (shutdown_ || !got)) break;
      auto fn = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      fn();
      lock.lock();
    }
    // Retire: hand this thread's handle to the next caller to join.
    auto it = threads_.find(id);
    if (it != threads_.end()) {
      finished_.push_back(std::move(it->second));
      threads_.erase(it);
    }
  }

  void JoinFinished() {
    for (auto& t : finished_)
      if (t.joinable()) t.join();
    finished_.clear();
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
  std::map<size_t, std::thread> threads_;
  std::vector<std::thread> finished_;
  size_t idle_ = 0;
  size_t nextId_ = 0;
  size_t max_;
  bool shutdown_ = false;
};

httplib::TaskQueue* NewGrowingPool(size_t maxThreads) { return new GrowingPool(maxThreads); }

struct Conn {
  int fd = -1;
  SSL* ssl = nullptr;
  bool handshaken = false;
  bool wantWrite = false;  // the TLS handshake waits to write
  const ServeFn* serve = nullptr;
  std::string in;          // bytes read and not yet taken
  size_t pos = 0;
  std::string out;         // answer bytes not yet sent
  Clock::time_point deadline;
  bool headStarted = false;
  size_t requests = 0;
  bool broken = false;     // reading or writing failed
  bool eof = false;
  bool closeAfter = false;
  std::vector<std::function<void()>> onLost;
  ConnLimits limits;

  size_t Buffered() const { return in.size() - pos; }
  void Compact() {
    if (pos == in.size()) {
      in.clear();
      pos = 0;
    } else if (pos > 64 * 1024) {
      in.erase(0, pos);
      pos = 0;
    }
  }

  // One read without waiting: >0 bytes, 0 end of stream, -1 error, -2 nothing yet.
  ssize_t ReadSome(char* buf, size_t n) {
    if (ssl) {
      ERR_clear_error();
      int r = SSL_read(ssl, buf, static_cast<int>(n));
      if (r > 0) return r;
      int e = SSL_get_error(ssl, r);
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) return -2;
      if (e == SSL_ERROR_ZERO_RETURN) return 0;
      return -1;
    }
    for (;;) {
      ssize_t r = ::recv(fd, buf, n, MSG_DONTWAIT);
      if (r >= 0) return r;
      if (errno == EINTR) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK ? -2 : -1;
    }
  }

  // Reads what has arrived into `in`, at most `limit` bytes buffered. False on end of stream or error.
  bool Slurp(size_t limit) {
    char buf[kChunk];
    while (Buffered() < limit) {
      ssize_t r = ReadSome(buf, std::min(sizeof buf, limit - Buffered()));
      if (r == -2) return true;
      if (r <= 0) {
        eof = r == 0;
        broken = r < 0;
        return false;
      }
      in.append(buf, static_cast<size_t>(r));
    }
    return true;
  }

  bool Flush() {
    size_t done = 0;
    auto deadline = Clock::now() + limits.ioTimeout;
    while (!broken && done < out.size()) {
      ssize_t w;
      if (ssl) {
        ERR_clear_error();
        int r = SSL_write(ssl, out.data() + done, static_cast<int>(std::min<size_t>(out.size() - done, 1 << 30)));
        if (r > 0) {
          done += static_cast<size_t>(r);
          continue;
        }
        int e = SSL_get_error(ssl, r);
        short ev = e == SSL_ERROR_WANT_READ ? POLLIN : e == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (!ev || !WaitFd(fd, ev, deadline)) broken = true;
        continue;
      }
      w = ::send(fd, out.data() + done, out.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (w > 0) {
        done += static_cast<size_t>(w);
      } else if (w < 0 && errno == EINTR) {
      } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (!WaitFd(fd, POLLOUT, deadline)) broken = true;
      } else {
        broken = true;
      }
    }
    out.clear();
    return !broken;
  }

  // Finds the end of a head in the buffer; skips empty lines before it. Sets `lines` to its header lines.
  size_t HeadEnd(size_t& lines) {
    while (pos < in.size() && (in[pos] == '\r' || in[pos] == '\n')) ++pos;
    lines = 0;
    for (size_t i = pos; i < in.size(); ++i) {
      if (in[i] != '\n') continue;
      size_t next = i + 1;
      if (next < in.size() && in[next] == '\n') return next + 1;
      if (next + 1 < in.size() && in[next] == '\r' && in[next + 1] == '\n') return next + 2;
      ++lines;
    }
    return std::string::npos;
  }
};

namespace {

thread_local Conn* t_current = nullptr;

std::string Ip(const sockaddr_storage& a, int& port) {
  char buf[INET6_ADDRSTRLEN] = "";
  if (a.ss_family == AF_INET) {
    auto* in = reinterpret_cast<const sockaddr_in*>(&a);
    ::inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf);
    port = ntohs(in->sin_port);
  } else if (a.ss_family == AF_INET6) {
    auto* in = reinterpret_cast<const sockaddr_in6*>(&a);
    ::inet_ntop(AF_INET6, &in->sin6_addr, buf, sizeof buf);
    port = ntohs(in->sin6_port);
  }
  return buf;
}

// The stream the HTTP layer reads requests from and writes answers to.
class ConnStream : public httplib::Stream {
 public:
  explicit ConnStream(Conn& c) : c_(c) {}

  bool is_readable() const override {
    if (c_.Buffered() > 0 || (c_.ssl && SSL_pending(c_.ssl) > 0)) return true;
    return WaitFd(c_.fd, POLLIN, Clock::now() + c_.limits.ioTimeout);
  }
  bool is_writable() const override { return !c_.broken; }

  ssize_t read(char* ptr, size_t size) override {
    if (c_.Buffered() == 0) {
      c_.Compact();
      // What was answered so far goes out before waiting for the client (100-continue, for one).
      if (!c_.out.empty() && !c_.Flush()) return -1;
      auto deadline = Clock::now() + c_.limits.ioTimeout;
      for (;;) {
        if (c_.broken) return -1;
        if (c_.eof) return 0;
        size_t before = c_.Buffered();
        bool ok = c_.Slurp(kChunk * 4);
        if (c_.Buffered() > before) break;
        if (!ok) return c_.eof ? 0 : -1;
        if (!WaitFd(c_.fd, POLLIN, deadline)) return -1;
      }
    }
    size_t n = std::min(size, c_.Buffered());
    std::memcpy(ptr, c_.in.data() + c_.pos, n);
    c_.pos += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (c_.broken) return -1;
    c_.out.append(ptr, size);
    if (c_.out.size() >= kFlushAt && !c_.Flush()) return -1;
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(c_.fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) ip = Ip(a, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getsockname(c_.fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) ip = Ip(a, port);
  }
  socket_t socket() const override { return c_.fd; }

 private:
  Conn& c_;
};

}  // namespace

namespace conn {

namespace {
bool FdGone(int fd) {
  pollfd p{fd, static_cast<short>(POLLIN | POLLRDHUP), 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  return (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}
}  // namespace

bool PeerGone() {
  Conn* c = t_current;
  if (!c) return false;
  return c->broken || c->eof || FdGone(c->fd);
}

std::function<bool()> GoneCheck() {
  Conn* c = t_current;
  if (!c) return {};
  // The connection stays open while its request is under way, so the descriptor is its own.
  return [fd = c->fd] { return FdGone(fd); };
}

void CloseAfterAnswer() {
  if (t_current) t_current->closeAfter = true;
}

void OnAnswerLost(std::function<void()> fn) {
  if (t_current) t_current->onLost.push_back(std::move(fn));
}

}  // namespace conn

ConnHub::ConnHub(ConnLimits limits, size_t maxWorkers) : limits_(limits), pool_(NewGrowingPool(maxWorkers)) {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.ptr = nullptr;
  ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
  poller_ = std::thread([this] { PollLoop(); });
}

ConnHub::~ConnHub() {
  StopIdle();
  Shutdown();
  ::close(epoll_);
  ::close(wake_);
}

void ConnHub::Adopt(int fd, SSL_CTX* tls, const ServeFn* serve) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  int yes = 1;
  // Answers go out at once, not after the client's delayed acknowledgement.
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  auto* c = new Conn;
  c->fd = fd;
  c->serve = serve;
  c->limits = limits_;
  c->deadline = Clock::now() + limits_.headTimeout;
  if (tls) {
    c->ssl = SSL_new(tls);
    if (!c->ssl || SSL_set_fd(c->ssl, fd) != 1) {
      if (c->ssl) SSL_free(c->ssl);
      ::close(fd);
      delete c;
      return;
    }
    SSL_set_mode(c->ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_set_accept_state(c->ssl);
  }
  std::lock_guard lock(mutex_);
  if (stopped_) {
    if (c->ssl) SSL_free(c->ssl);
    ::close(fd);
    delete c;
    return;
  }
  parked_.insert(c);
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.ptr = c;
  ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
}

void ConnHub::PollLoop() {
  epoll_event events[256];
  auto lastSweep = Clock::now();
  for (;;) {
    int n = ::epoll_wait(epoll_, events, 256, 100);
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
    }
    for (int i = 0; i < n; ++i) {
      if (!events[i].data.ptr) continue;
      Conn* c = static_cast<Conn*>(events[i].data.ptr);
      {
        std::lock_guard lock(mutex_);
        if (!parked_.count(c)) continue;
      }
      OnReady(c, events[i].events);
    }
    if (Clock::now() - lastSweep >= std::chrono::milliseconds(100)) {
      lastSweep = Clock::now();
      Sweep();
    }
  }
}

void ConnHub::OnReady(Conn* c, uint32_t) {
  if (c->ssl && !c->handshaken) {
    ERR_clear_error();
    int r = SSL_do_handshake(c->ssl);
    if (r != 1) {
      int e = SSL_get_error(c->ssl, r);
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
        bool want = e == SSL_ERROR_WANT_WRITE;
        if (want != c->wantWrite) {
          c->wantWrite = want;
          epoll_event ev{};
          ev.events = want ? EPOLLOUT : EPOLLIN;
          ev.data.ptr = c;
          ::epoll_ctl(epoll_, EPOLL_CTL_MOD, c->fd, &ev);
        }
        return;
      }
      Close(c);
      return;
    }
    c->handshaken = true;
    if (c->wantWrite) {
      c->wantWrite = false;
      epoll_event ev{};
      ev.events = EPOLLIN;
      ev.data.ptr = c;
      ::epoll_ctl(epoll_, EPOLL_CTL_MOD, c->fd, &ev);
    }
  }
  size_t before = c->Buffered();
  bool ok = c->Slurp(limits_.maxHeadBytes + 1);
  if (c->Buffered() > before && !c->headStarted) {
    c->headStarted = true;
    c->deadline = std::min(c->deadline, Clock::now() + limits_.headTimeout);
  }
  size_t lines = 0;
  size_t end = c->HeadEnd(lines);
  if (end == std::string::npos) {
    if (lines > limits_.maxHeaderLines + 1) return Refuse(c, 431, "Request Header Fields Too Large");
    if (c->Buffered() > limits_.maxHeadBytes) return Refuse(c, 431, "Request Header Fields Too Large");
    if (!ok) Close(c);
    return;
  }
  if (lines > limits_.maxHeaderLines + 1 || end - c->pos > limits_.maxHeadBytes)
    return Refuse(c, 431, "Request Header Fields Too Large");
  Dispatch(c);
}

void ConnHub::Refuse(Conn* c, int status, const char* text) {
  std::string body = std::to_string(status) + " " + text + "\n";
  c->out = "HTTP/1.1 " + std::to_string(status) + " " + text +
           "\r\nConnection: close\r\nContent-Type: text/plain; charset=utf-8\r\nX-Content-Type-Options: nosniff\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
  // The poller does not wait for a client that does not read.
  c->limits.ioTimeout = std::chrono::milliseconds(0);
  c->Flush();
  {
    std::lock_guard lock(mutex_);
    parked_.erase(c);
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    ++busy_;
  }
  pool_->enqueue([this, c] {
    Linger(c);
    Close(c);
    std::lock_guard lock(mutex_);
    --busy_;
    idleCv_.notify_all();
  });
}

void ConnHub::Linger(Conn* c) {
  // Closing with request bytes unread would reset the connection and could destroy the answer on its
  // way: the sending side is shut first, and what the client still sends is read and dropped a while.
  if (c->broken || c->eof) return;
  if (c->ssl && c->handshaken) SSL_shutdown(c->ssl);
  ::shutdown(c->fd, SHUT_WR);
  auto end = Clock::now() + std::chrono::seconds(2);
  char buf[kChunk];
  size_t dropped = 0;
  while (dropped < (64u << 20) && WaitFd(c->fd, POLLIN, end)) {
    ssize_t n = ::recv(c->fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
    if (n > 0) dropped += static_cast<size_t>(n);
  }
  c->broken = true;  // no TLS close_notify again
}

void ConnHub::Dispatch(Conn* c) {
  {
    std::lock_guard lock(mutex_);
    parked_.erase(c);
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    ++busy_;
  }
  pool_->enqueue([this, c] { Work(c); });
}

void ConnHub::Work(Conn* c) {
  t_current = c;
  for (;;) {
    ++c->requests;
    bool stopping;
    {
      std::lock_guard lock(mutex_);
      stopping = stopped_;
    }
    bool closeConn = stopping || c->requests >= limits_.maxRequests;
    bool clientClosed = false;
    c->closeAfter = false;
    c->onLost.clear();
    ConnStream stream(*c);
    bool ok = (*c->serve)(stream, closeConn, clientClosed);
    if (!c->out.empty() && !c->Flush()) {
      for (auto& fn : c->onLost) fn();
    }
    c->onLost.clear();
    if (!ok || clientClosed || closeConn || c->closeAfter || c->broken || c->eof) {
      if (!ok || c->closeAfter) Linger(c);
      break;
    }
    // A pipelined request that is already here is answered next.
    c->Compact();
    size_t lines = 0;
    if (c->ssl) c->Slurp(limits_.maxHeadBytes + 1);
    if (c->HeadEnd(lines) != std::string::npos && lines <= limits_.maxHeaderLines + 1) continue;
    // A busy connection keeps its worker a short while: its next request needs no hand-over.
    if (c->Buffered() == 0 && WaitFd(c->fd, POLLIN, Clock::now() + limits_.keepHold)) {
      if (!c->Slurp(limits_.maxHeadBytes + 1) && c->Buffered() == 0) break;
      if (c->HeadEnd(lines) != std::string::npos && lines <= limits_.maxHeaderLines + 1) continue;
    }
    c->headStarted = c->Buffered() > 0;
    c->deadline = Clock::now() + (c->headStarted ? limits_.headTimeout : limits_.idleTimeout);
    t_current = nullptr;
    Park(c);
    return;
  }
  t_current = nullptr;
  Close(c);
  std::lock_guard lock(mutex_);
  --busy_;
  idleCv_.notify_all();
}

void ConnHub::Park(Conn* c) {
  bool close;
  {
    std::lock_guard lock(mutex_);
    close = stopped_;
    if (!close) {
      parked_.insert(c);
      epoll_event ev{};
      ev.events = EPOLLIN;
      ev.data.ptr = c;
      ::epoll_ctl(epoll_, EPOLL_CTL_ADD, c->fd, &ev);
    }
  }
  if (close) Close(c);
  std::lock_guard lock(mutex_);
  --busy_;
  idleCv_.notify_all();
}

void ConnHub::Close(Conn* c) {
  {
    std::lock_guard lock(mutex_);
    if (parked_.erase(c)) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
  }
  if (c->ssl) {
    if (c->handshaken && !c->broken) SSL_shutdown(c->ssl);
    SSL_free(c->ssl);
  }
  ::shutdown(c->fd, SHUT_RDWR);
  ::close(c->fd);
  delete c;
}

void ConnHub::Sweep() {
  std::vector<Conn*> late;
  auto now = Clock::now();
  {
    std::lock_guard lock(mutex_);
    for (Conn* c : parked_)
      if (c->deadline <= now) late.push_back(c);
  }
  for (Conn* c : late) {
    if (c->headStarted && c->Buffered() > 0 && (!c->ssl || c->handshaken))
      Refuse(c, 408, "Request Timeout");
    else
      Close(c);
  }
}

void ConnHub::StopIdle() {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stopped_ = true;
  }
  uint64_t one = 1;
  [[maybe_unused]] ssize_t w = ::write(wake_, &one, sizeof one);
  if (poller_.joinable()) poller_.join();
  // Only the poller closed parked connections; with it gone, the rest are closed here.
  std::vector<Conn*> idle;
  {
    std::lock_guard lock(mutex_);
    idle.assign(parked_.begin(), parked_.end());
  }
  for (Conn* c : idle) Close(c);
}

size_t ConnHub::Busy() {
  std::lock_guard lock(mutex_);
  return busy_;
}

bool ConnHub::WaitIdle(std::chrono::milliseconds d) {
  std::unique_lock lock(mutex_);
  return idleCv_.wait_for(lock, d, [&] { return busy_ == 0; });
}

void ConnHub::Shutdown() {
  if (pool_) pool_->shutdown();
}

size_t ConnHub::IdleCount() {
  std::lock_guard lock(mutex_);
  return parked_.size();
}

}  // namespace lm3
