#include "server/conn.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/err.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "server/log.h"
#include "settingslib/common/decimal_text.h"
#include "server/util.h"

namespace lm3 {

using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kChunk = 16 * 1024;
constexpr size_t kFlushAt = 64 * 1024;
// Of an answer its client has not read yet, what is kept in memory; the rest waits in a file of the spill
// folder (in the room for bodies in files), so that no worker waits for the client.
constexpr size_t kKeptAtMost = 512 * 1024;
// What is read back from that file at a time.
constexpr size_t kRefill = 256 * 1024;
// What one wake-up of the poller reads of one body before it turns to the other connections.
constexpr size_t kBodyReadPerTurn = 1u << 20;
constexpr size_t kMaxChunkLine = 4096;
constexpr size_t kMaxLingerDrop = 64u << 20;
// Pipelined quick requests of one connection that the poller (or the like) serves before it turns to the others.
constexpr size_t kQuickPerTurn = 8;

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

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string_view TrimView(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// A token as RFC 9110 has it: the characters a header name may hold.
bool IsToken(std::string_view s) {
  static constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  for (char ch : s)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) &&
        kMarks.find(ch) == std::string_view::npos)
      return false;
  return !s.empty();
}

// A CR or a NUL in the line: two scans of the whole line rather than a look-up per byte.
bool HasCrOrNul(std::string_view line) {
  return std::memchr(line.data(), '\r', line.size()) || std::memchr(line.data(), '\0', line.size());
}

// A header name against a lower-case one, letter case aside.
bool SameName(std::string_view name, std::string_view lower) {
  if (name.size() != lower.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool MemoryBudget::Take(size_t n, const std::string& site) {
  std::lock_guard lock(mutex_);
  size_t used = used_.load();
  size_t& mine = bySite_[site];
  // At most half of what the other sites leave.
  size_t share = (limit_ - std::min(limit_, used - mine)) / 2;
  if (used + n > limit_ || mine + n > share) {
    if (mine == 0) bySite_.erase(site);
    return false;
  }
  mine += n;
  used_ = used + n;
  if (used + n > peak_.load()) peak_ = used + n;
  return true;
}

void MemoryBudget::Give(size_t n, const std::string& site) {
  if (n == 0) return;
  std::lock_guard lock(mutex_);
  auto it = bySite_.find(site);
  if (it == bySite_.end()) return;
  n = std::min(n, it->second);
  it->second -= n;
  if (it->second == 0) bySite_.erase(it);
  used_ -= n;
}

size_t MemoryBudget::SiteUsed(const std::string& site) {
  std::lock_guard lock(mutex_);
  auto it = bySite_.find(site);
  return it == bySite_.end() ? 0 : it->second;
}

namespace {
thread_local WorkerPool* t_pool = nullptr;  // the pool of this worker thread
}  // namespace

WorkerPool::WorkerPool(size_t threads, size_t maxThreads)
    : core_(std::max<size_t>(1, std::min(threads, maxThreads))), max_(std::max(core_, maxThreads)) {
  std::lock_guard lock(mutex_);
  for (size_t i = 0; i < core_; ++i) Spawn();
}

WorkerPool::~WorkerPool() { shutdown(); }

size_t WorkerPool::MachineSize() {
  size_t n = std::thread::hardware_concurrency();
  return std::clamp<size_t>(2 * n, 4, 64);
}

void WorkerPool::Spawn() {
  JoinFinished();
  size_t id = nextId_++;
  threads_.emplace(id, std::thread([this, id] { Work(id); }));
}

void WorkerPool::CallOne() {
  if (waiting_.empty()) return;  // a busy worker takes the job when it is done
  Waiting* w = waiting_.back();
  waiting_.pop_back();
  w->called = true;
  w->cv.notify_one();
}

void WorkerPool::enqueue(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(fn));
  CallOne();
}

void WorkerPool::EnqueueLater(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  later_.push_back(std::move(fn));
  CallOne();
}

void WorkerPool::shutdown() {
  {
    std::lock_guard lock(mutex_);
    shutdown_ = true;
    while (!waiting_.empty()) CallOne();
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

size_t WorkerPool::Threads() {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

size_t WorkerPool::Idle() {
  std::lock_guard lock(mutex_);
  return idle_;
}

bool WorkerPool::TryKeep(bool idleWorker) {
  std::lock_guard lock(mutex_);
  // At most half the workers wait for a kept-alive client, and none while requests wait for a worker.
  if (!jobs_.empty() || !later_.empty() || keeping_ + 1 > core_ / 2) return false;
  // A wait handed over from another thread needs a worker that is free now.
  if (idleWorker && idle_ == 0) return false;
  ++keeping_;
  return true;
}

void WorkerPool::EndKeep() {
  std::lock_guard lock(mutex_);
  --keeping_;
}

void WorkerPool::BeginBlocking() {
  std::lock_guard lock(mutex_);
  ++blocked_;
  // The requests behind this one get another worker while it waits.
  if (threads_.size() - blocked_ < core_ && threads_.size() < max_ && !shutdown_) Spawn();
}

void WorkerPool::EndBlocking() {
  std::lock_guard lock(mutex_);
  --blocked_;
}

void WorkerPool::Work(size_t id) {
  ::pthread_setname_np(::pthread_self(), "lm3-work");
  t_pool = this;
  std::unique_lock lock(mutex_);
  Waiting me;
  size_t turn = 0;
  for (;;) {
    // A worker more than the pool needs (one started while another waited) ends.
    if (threads_.size() - blocked_ > core_) break;
    if (jobs_.empty() && later_.empty() && !shutdown_) {
      ++idle_;
      waiting_.push_back(&me);
      me.cv.wait(lock, [&] { return me.called; });
      me.called = false;
      --idle_;
    }
    // Called for a job another worker took meanwhile: wait again.
    if (jobs_.empty() && later_.empty()) {
      if (shutdown_) break;
      continue;
    }
    // New requests go first; answers that were waiting (long polls) take every eighth turn at least.
    bool takeLater = jobs_.empty() || (!later_.empty() && ++turn % 8 == 0);
    auto& from = takeLater ? later_ : jobs_;
    auto fn = std::move(from.front());
    from.pop_front();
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
  t_pool = nullptr;
}

void WorkerPool::JoinFinished() {
  for (auto& t : finished_)
    if (t.joinable()) t.join();
  finished_.clear();
}

struct HubLink {
  std::mutex mutex;
  ConnHub* hub = nullptr;
};

struct Conn {
  enum class Phase { Shake, Head, Body, Busy, Linger, Held, Send, Ready };
  enum class Framing { None, Length, Chunked };
  enum class Chunk { Size, Data, DataEnd, Trailer };

  int fd = -1;
  SSL* ssl = nullptr;
  bool wantWrite = false;  // the TLS handshake waits to write
  bool shakeBusy = false;  // a handshake thread (or the sweep) has it now
  bool watched = false;    // in the poller's set
  const ServeFn* serve = nullptr;
  ConnHub* hub = nullptr;
  Phase phase = Phase::Head;
  // What follows the answer under way: the next request, a close, or a close after dropping what still comes.
  enum class End { Keep, Close, Linger };
  End end = End::Keep;
  bool noWait = false;     // served on a thread that never waits for a client (the poller's, and the like)
  short sendWants = POLLOUT;  // what the rest of an answer waits for (TLS may have to read first)
  std::string in;          // bytes read and not yet taken; once a request is whole, its head
  size_t pos = 0;
  std::string out;         // answer bytes not yet sent
  // The rest of a long answer whose client did not keep up: in an unlinked file, sent after `out`.
  int outFile = -1;
  uint64_t outFileSize = 0, outFilePos = 0;
  size_t outFileHeld = 0;  // of the spill room
  Clock::time_point deadline;
  bool headStarted = false;
  size_t requests = 0;
  bool broken = false;     // reading or writing failed
  bool eof = false;
  bool closeAfter = false;
  std::vector<std::function<void()>> onLost;
  const ConnLimits* limits = nullptr;  // the hub's
  std::chrono::milliseconds ioTimeout{};  // answer writes of this connection
  // The addresses of both ends, asked once for the connection.
  bool addressesKnown = false;
  std::string peerIp, localIp;
  int peerPort = 0, localPort = 0;

  // The body of the request, received before a worker takes it: in memory, or in a file when large.
  Framing framing = Framing::None;
  bool lengthHeader = false;  // the head gets a Content-Length of the body
  uint64_t want = 0;          // bytes of a Content-Length body still to come
  std::string body;
  size_t budgetHeld = 0;
  int spill = -1;
  uint64_t bodySize = 0;
  uint64_t bodyPos = 0;       // what the HTTP layer has read of it
  Clock::time_point bodyStart;
  std::string after;          // bytes that came after the body (the next request)
  Chunk chunk = Chunk::Size;
  uint64_t chunkLeft = 0;
  std::string chunkLine;
  bool continueAsked = false;
  int storeErrno = 0;         // why the body could not be stored
  std::string storeReason;    // or this, when no error number says it
  std::string site;           // what its body counts against
  uint64_t bodyMax = UINT64_MAX;  // the most its path takes
  std::string bodyWhat;       // what its path takes, for a refusal
  size_t spillHeld = 0;       // of the spill room
  std::shared_ptr<BodySink> sink;  // takes the body instead, when set
  bool cut = false;           // the sink took no more: the rest of the body is dropped after the answer
  bool framedTwice = false;   // both a length and chunks: the connection closes after the answer
  uint64_t received = 0;      // body bytes that came

  // A held request (a long poll) and its answer.
  uint64_t heldId = 0;
  bool discard = false;       // what the HTTP layer answers is dropped: the answer comes later
  Clock::time_point holdDeadline;
  bool timeoutRan = false;
  std::function<void()> onTimeout, onGone;
  bool heldAnswered = false;
  std::string heldBytes;
  std::function<void()> heldLost;
  bool heldClose = false;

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
      size_t want = std::min(sizeof buf, limit - Buffered());
      ssize_t r = ReadSome(buf, want);
      if (r == -2) return true;
      if (r <= 0) {
        eof = r == 0;
        broken = r < 0;
        return false;
      }
      in.append(buf, static_cast<size_t>(r));
      // A short read took what the socket held: what comes later wakes the poller (or the waiting worker).
      if (!ssl && static_cast<size_t>(r) < want) return true;
    }
    return true;
  }

  void DropOutFile() {
    if (outFile >= 0) ::close(outFile);
    outFile = -1;
    outFileSize = outFilePos = 0;
    if (limits->spillRoom && outFileHeld) limits->spillRoom->Give(outFileHeld);
    outFileHeld = 0;
  }

  // Keeps what follows of the answer in a file; false (nothing kept) when no file or no room can be had.
  bool KeepInFile(const char* d, size_t n) {
    if (outFile < 0) {
      std::filesystem::path dir = limits->spillDir.empty() ? std::filesystem::path("/tmp") : limits->spillDir;
      std::string path = (dir / "lmanswerXXXXXX").string();
      outFile = ::mkostemp(path.data(), O_CLOEXEC);
      if (outFile < 0) return false;
      ::unlink(path.c_str());
    }
    if (limits->spillRoom && !limits->spillRoom->Take(n)) return false;
    if (limits->spillRoom) outFileHeld += n;
    const uint64_t before = outFileSize;
    for (size_t left = n; left > 0;) {
      ssize_t w = ::pwrite(outFile, d + (n - left), left, static_cast<off_t>(outFileSize));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        // Nothing of this piece is kept: the caller sends it another way.
        outFileSize = before;
        if (::ftruncate(outFile, static_cast<off_t>(before)) != 0) broken = true;
        if (limits->spillRoom) limits->spillRoom->Give(n);
        if (limits->spillRoom) outFileHeld -= n;
        return false;
      }
      outFileSize += static_cast<uint64_t>(w);
      left -= static_cast<size_t>(w);
    }
    return true;
  }

  // Sends what `out` holds, then what waits in the file: all of it, waiting for the client up to the write
  // time-out when `wait`, else what the socket takes now (the rest stays). False when the connection broke.
  bool Send(bool wait) {
    size_t done = 0;
    auto deadline = Clock::now() + ioTimeout;
    for (;;) {
      if (!broken && done == out.size() && outFile >= 0) {
        if (outFilePos == outFileSize) {
          DropOutFile();
        } else {
          // The next piece of the file takes the place of what has left.
          out.resize(static_cast<size_t>(std::min<uint64_t>(kRefill, outFileSize - outFilePos)));
          done = 0;
          ssize_t r = ::pread(outFile, out.data(), out.size(), static_cast<off_t>(outFilePos));
          if (r <= 0) {
            broken = true;
            break;
          }
          out.resize(static_cast<size_t>(r));
          outFilePos += static_cast<uint64_t>(r);
        }
      }
      if (broken || done >= out.size()) break;
      if (ssl) {
        ERR_clear_error();
        int r = SSL_write(ssl, out.data() + done, static_cast<int>(std::min<size_t>(out.size() - done, 1 << 30)));
        if (r > 0) {
          done += static_cast<size_t>(r);
          continue;
        }
        int e = SSL_get_error(ssl, r);
        sendWants = e == SSL_ERROR_WANT_READ ? POLLIN : e == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
      } else {
        ssize_t w = ::send(fd, out.data() + done, out.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w > 0) {
          done += static_cast<size_t>(w);
          continue;
        }
        if (w < 0 && errno == EINTR) continue;
        sendWants = w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? POLLOUT : 0;
      }
      if (!sendWants) broken = true;
      else if (!wait) break;
      else if (!WaitFd(fd, sendWants, deadline)) broken = true;
    }
    if (broken) {
      out.clear();
      DropOutFile();
    } else {
      out.erase(0, done);
    }
    return !broken;
  }

  bool Flush() {
    Send(true);
    out.clear();
    // What the request logged goes to the log once its answer has left: a write to the log file can wait
    // for the disk for milliseconds.
    log::WriteHeld();
    return !broken;
  }

  // Runs once what was to happen when the answer under way could not be sent whole.
  void LoseAnswer() {
    auto lost = std::move(onLost);
    onLost.clear();
    for (auto& fn : lost) fn();
  }

  // Finds the end of a head in the buffer; skips empty lines before it. Sets `lines` to its header lines
  // and `longest` to the length of its longest header line (the request line aside).
  size_t HeadEnd(size_t& lines, size_t& longest) {
    while (pos < in.size() && (in[pos] == '\r' || in[pos] == '\n')) ++pos;
    lines = 0;
    longest = 0;
    size_t lineStart = pos;
    for (size_t i = pos; i < in.size(); ++i) {
      if (in[i] != '\n') continue;
      if (lines > 0) longest = std::max(longest, i - lineStart);
      size_t next = i + 1;
      if (next < in.size() && in[next] == '\n') return next + 1;
      if (next + 1 < in.size() && in[next] == '\r' && in[next + 1] == '\n') return next + 2;
      ++lines;
      lineStart = next;
    }
    if (lines > 0) longest = std::max(longest, in.size() - lineStart);
    return std::string::npos;
  }

  void ReleaseBody() {
    if (limits->budget && budgetHeld) limits->budget->Give(budgetHeld, site);
    budgetHeld = 0;
    if (limits->spillRoom && spillHeld) limits->spillRoom->Give(spillHeld, site);
    spillHeld = 0;
    storeReason.clear();
    bodyMax = UINT64_MAX;
    std::string().swap(body);
    if (spill >= 0) ::close(spill);
    spill = -1;
    framing = Framing::None;
    lengthHeader = false;
    want = bodySize = bodyPos = 0;
    chunk = Chunk::Size;
    chunkLeft = 0;
    chunkLine.clear();
    continueAsked = false;
    sink.reset();
    cut = false;
    framedTwice = false;
    received = 0;
  }

  // Keeps body bytes: in memory while small, else in a file. 0, or the status of a refusal.
  int AddBody(const char* d, size_t n) {
    if (n == 0) return 0;
    received += n;
    if (received > bodyMax) return 413;
    if (sink) return sink->Take(d, n) ? 0 : -1;
    bool small = framing == Framing::Length ? bodySize + want + n <= limits->bodyInMemory
                                            : bodySize + n <= limits->bodyInMemory;
    if (spill < 0 && small) {
      if (limits->budget && !limits->budget->Take(n, site)) return 503;
      budgetHeld += n;
      body.append(d, n);
      bodySize += n;
      return 0;
    }
    if (spill < 0) {
      std::filesystem::path dir = limits->spillDir.empty() ? std::filesystem::path("/tmp") : limits->spillDir;
      std::string path = (dir / "lmbodyXXXXXX").string();
      spill = ::mkostemp(path.data(), O_CLOEXEC);
      if (spill < 0) {
        storeErrno = errno;
        return IsStorageFull(errno) ? 507 : 500;
      }
      ::unlink(path.c_str());
      std::string held;
      held.swap(body);
      if (limits->budget && budgetHeld) limits->budget->Give(budgetHeld, site);
      budgetHeld = 0;
      if (int e = Write(held.data(), held.size())) return e;
    }
    if (int e = Write(d, n)) return e;
    bodySize += n;
    return 0;
  }

  int Write(const char* d, size_t n) {
    if (limits->spillRoom) {
      if (!limits->spillRoom->Take(n, site)) {
        storeReason = "the room for request bodies on disk is taken" +
                      std::string(site.empty() ? "" : " as far as " + site + " may use it");
        return 507;
      }
      spillHeld += n;
    }
    while (n > 0) {
      ssize_t w = ::write(spill, d, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        storeErrno = w < 0 ? errno : ENOSPC;
        return IsStorageFull(storeErrno) ? 507 : 500;
      }
      d += w;
      n -= static_cast<size_t>(w);
    }
    return 0;
  }

  // Takes bytes of the body as they came. 0: more to come, 1: the body is whole (what follows it is kept
  // in `after`), -1: its sink took no more, else the status of a refusal.
  int Feed(const char* d, size_t n) {
    if (framing == Framing::Length) {
      size_t m = static_cast<size_t>(std::min<uint64_t>(n, want));
      want -= m;
      if (int e = AddBody(d, m)) return e;
      if (want > 0) return 0;
      after.append(d + m, n - m);
      return 1;
    }
    size_t i = 0;
    while (i < n) {
      if (chunk == Chunk::Data) {
        size_t m = static_cast<size_t>(std::min<uint64_t>(n - i, chunkLeft));
        if (int e = AddBody(d + i, m)) return e;
        i += m;
        chunkLeft -= m;
        if (chunkLeft == 0) chunk = Chunk::DataEnd;
        continue;
      }
      // The size lines, the line end after each chunk and the trailer lines.
      char ch = d[i++];
      if (ch != '\n') {
        if (chunkLine.size() >= kMaxChunkLine) return 400;
        chunkLine += ch;
        continue;
      }
      std::string line;
      line.swap(chunkLine);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // A CR that ends no line, or a NUL, would end the line for some readers.
      if (HasCrOrNul(line)) return 400;
      if (chunk == Chunk::DataEnd) {
        if (!line.empty()) return 400;
        chunk = Chunk::Size;
      } else if (chunk == Chunk::Size) {
        // The size comes first; blanks may only come before an extension.
        std::string hex = Trim(line.substr(0, line.find(';')));
        if (hex.empty() || line.front() == ' ' || line.front() == '\t' || hex.size() > 15 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
          return 400;
        chunkLeft = std::stoull(hex, nullptr, 16);
        // A chunk that would pass the bound is refused when it is announced.
        if (received + chunkLeft > bodyMax) return 413;
        chunk = chunkLeft == 0 ? Chunk::Trailer : Chunk::Data;
      } else if (line.empty()) {
        after.append(d + i, n - i);
        return 1;
      }
    }
    return 0;
  }
};

void ParseQuery(std::string_view query, httplib::Params& params) {
  for (size_t at = 0; at <= query.size();) {
    size_t end = std::min(query.size(), query.find('&', at));
    std::string_view pair = query.substr(at, end - at);
    at = end + 1;
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    std::string_view value = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
    params.emplace(httplib::detail::decode_url(std::string(pair.substr(0, eq)), true),
                   httplib::detail::decode_url(std::string(value), true));
  }
}

httplib::Request HeadRequest(std::string_view text) {
  httplib::Request req;
  bool first = true;
  for (size_t i = 0; i < text.size();) {
    size_t nl = text.find('\n', i);
    if (nl == std::string_view::npos) break;  // a line not yet whole
    std::string_view line = text.substr(i, nl - i);
    i = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) {
      if (first) continue;
      break;
    }
    if (first) {
      first = false;
      size_t sp = line.find(' ');
      req.method = std::string(line.substr(0, sp));
      std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
      size_t sp2 = rest.rfind(' ');
      req.target = std::string(rest.substr(0, sp2));
      if (sp2 != std::string_view::npos) req.version = std::string(rest.substr(sp2 + 1));
      size_t q = req.target.find('?');
      // Only a '%' changes a path in decoding (a '+' stays as it is in a path).
      const std::string_view path = std::string_view(req.target).substr(0, q);
      req.path = path.find('%') == std::string_view::npos ? std::string(path)
                                                          : httplib::detail::decode_url(std::string(path), false);
      if (q != std::string::npos) ParseQuery(std::string_view(req.target).substr(q + 1), req.params);
      continue;
    }
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    req.headers.emplace(std::string(TrimView(line.substr(0, colon))), std::string(TrimView(line.substr(colon + 1))));
  }
  return req;
}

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

// The stream the HTTP layer reads a request from (its head, then its body, both here already) and writes
// the answer to.
class ConnStream : public httplib::Stream {
 public:
  explicit ConnStream(Conn& c) : c_(c) {}

  bool is_readable() const override { return c_.pos < c_.in.size() || c_.bodyPos < c_.bodySize; }
  bool is_writable() const override { return !c_.broken; }

  ssize_t read(char* ptr, size_t size) override {
    // The HTTP layer reads the head a byte at a time.
    if (size == 1 && c_.pos < c_.in.size()) {
      *ptr = c_.in[c_.pos++];
      return 1;
    }
    if (c_.pos < c_.in.size()) {
      size_t n = std::min(size, c_.in.size() - c_.pos);
      std::memcpy(ptr, c_.in.data() + c_.pos, n);
      c_.pos += n;
      return static_cast<ssize_t>(n);
    }
    uint64_t left = c_.bodySize - c_.bodyPos;
    if (left == 0) return 0;
    size_t n = static_cast<size_t>(std::min<uint64_t>(size, left));
    if (c_.spill >= 0) {
      ssize_t r = ::pread(c_.spill, ptr, n, static_cast<off_t>(c_.bodyPos));
      if (r <= 0) return -1;
      n = static_cast<size_t>(r);
    } else {
      std::memcpy(ptr, c_.body.data() + c_.bodyPos, n);
    }
    c_.bodyPos += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (c_.discard) return static_cast<ssize_t>(size);
    if (c_.broken) return -1;
    // What does not leave at once is kept, and once the answer is whole it waits for the client in the
    // poller: past what memory keeps, in a file. Only when no file or no room can be had does the worker wait
    // for the client, with another standing in for it meanwhile. Quick answers are small, and never wait.
    if (c_.outFile >= 0) {
      if (c_.KeepInFile(ptr, size)) return static_cast<ssize_t>(size);
      conn::BlockingWait standIn;
      if (!c_.Flush()) return -1;
    }
    c_.out.append(ptr, size);
    if (c_.out.size() >= kFlushAt) {
      if (!c_.Send(false)) return -1;
      if (c_.out.size() > kKeptAtMost && !c_.noWait) {
        // From here on the answer goes to the file, behind what memory keeps.
        if (c_.KeepInFile(nullptr, 0)) return static_cast<ssize_t>(size);
        conn::BlockingWait standIn;
        if (!c_.Flush()) return -1;
      }
    }
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Addresses();
    ip = c_.peerIp;
    port = c_.peerPort;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Addresses();
    ip = c_.localIp;
    port = c_.localPort;
  }
  socket_t socket() const override { return c_.fd; }

 private:
  void Addresses() const {
    if (c_.addressesKnown) return;
    c_.addressesKnown = true;
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(c_.fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) c_.peerIp = Ip(a, c_.peerPort);
    a = {};
    len = sizeof a;
    if (::getsockname(c_.fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) c_.localIp = Ip(a, c_.localPort);
  }

  Conn& c_;
};

bool FdGone(int fd) {
  pollfd p{fd, static_cast<short>(POLLIN | POLLRDHUP), 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  return (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

}  // namespace

namespace conn {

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

std::shared_ptr<BodySink> TakenBody() { return t_current ? t_current->sink : nullptr; }

void OnAnswerLost(std::function<void()> fn) {
  if (t_current) t_current->onLost.push_back(std::move(fn));
}

std::shared_ptr<Held> Hold(const httplib::Request& req, const httplib::Response& res,
                           std::chrono::milliseconds timeout, std::function<void()> onTimeout,
                           std::function<void()> onGone) {
  Conn* c = t_current;
  if (!c || !c->hub || c->heldId) return nullptr;
  std::string head = "HTTP/1.1 200 OK\r\n";
  for (const auto& [name, value] : res.headers) {
    std::string n = Lower(name);
    if (n == "content-type" || n == "content-length" || n == "connection" || n == "keep-alive") continue;
    head += name + ": " + value + "\r\n";
  }
  const std::string connection = Lower(req.get_header_value("Connection"));
  const bool http10 = req.version == "HTTP/1.0";
  bool close = c->requests >= c->limits->maxRequests || connection == "close" || (http10 && connection != "keep-alive");
  // An HTTP/1.0 client keeps the connection only when told so.
  if (http10 && !close) head += "Connection: keep-alive\r\n";
  return c->hub->Hold(c, std::move(head), close, timeout, std::move(onTimeout), std::move(onGone));
}

BlockingWait::BlockingWait() : pool_(t_pool) {
  if (pool_) pool_->BeginBlocking();
}

BlockingWait::~BlockingWait() {
  if (pool_) pool_->EndBlocking();
}

}  // namespace conn

bool Held::Answer(const std::string& body, const std::string& contentType, std::function<void()> onLost) {
  std::string bytes = head_ + "Content-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nDate: " + HttpDate() + "\r\n\r\n" + body;
  std::lock_guard lock(link_->mutex);
  if (!link_->hub) return false;
  return link_->hub->AnswerHeld(id_, std::move(bytes), std::move(onLost), close_);
}

bool Held::Answer(int status, const std::string& headers, const std::string& body, const std::string& contentType) {
  const char* phrase = status == 200   ? "OK"
                       : status == 400 ? "Bad Request"
                       : status == 429 ? "Too Many Requests"
                       : status == 500 ? "Internal Server Error"
                       : status == 503 ? "Service Unavailable"
                       : status == 504 ? "Gateway Timeout"
                                       : "";
  const size_t line = head_.find("\r\n");
  std::string bytes = "HTTP/1.1 " + std::to_string(status) + " " + phrase + head_.substr(line) + headers +
                      "Content-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\n\r\n" + body;
  std::lock_guard lock(link_->mutex);
  if (!link_->hub) return false;
  return link_->hub->AnswerHeld(id_, std::move(bytes), {}, close_);
}

ConnHub::ConnHub(ConnLimits limits, size_t workers, size_t maxWorkers)
    : limits_(std::move(limits)),
      pool_(std::make_unique<WorkerPool>(workers ? workers : WorkerPool::MachineSize(), maxWorkers)),
      link_(std::make_shared<HubLink>()) {
  link_->hub = this;
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  shakeEpoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  for (int ep : {epoll_, shakeEpoll_}) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.ptr = nullptr;
    ::epoll_ctl(ep, EPOLL_CTL_ADD, wake_, &ev);
  }
  poller_ = std::thread([this] { PollLoop(); });
  // Handshakes take the processor a while (a key exchange each): a few threads share them.
  size_t shakers = std::clamp<size_t>(std::thread::hardware_concurrency() / 4, 2, 4);
  for (size_t i = 0; i < shakers; ++i) shakers_.emplace_back([this, i] { ShakeLoop(i == 0); });
}

ConnHub::~ConnHub() {
  {
    std::lock_guard lock(link_->mutex);
    link_->hub = nullptr;
  }
  StopIdle();
  Shutdown();
  ::close(epoll_);
  ::close(shakeEpoll_);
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
  c->hub = this;
  c->limits = &limits_;
  c->ioTimeout = limits_.ioTimeout;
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
    c->phase = Conn::Phase::Shake;
  }
  std::unique_lock lock(mutex_);
  if (stopped_) {
    if (c->ssl) SSL_free(c->ssl);
    ::close(fd);
    delete c;
    return;
  }
  // Handshakes take the processor a while: they run beside the poller, which goes on with plain requests.
  if (c->ssl) {
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLONESHOT;  // one handshake thread at a time
    ev.data.ptr = c;
    shaking_.insert(c);
    ::epoll_ctl(shakeEpoll_, EPOLL_CTL_ADD, fd, &ev);
    return;
  }
  // The request often came with the connection: then it goes to a worker at once.
  lock.unlock();
  Next next = Advance(c, true);
  if (next == Next::Ready) Serve(c);
  else if (next == Next::Keep) Watch(c, EPOLLIN);
}

void ConnHub::PollLoop() {
  ::pthread_setname_np(::pthread_self(), "lm3-poll");
  epoll_event events[256];
  auto lastSweep = Clock::now();
  std::vector<Conn*> again;  // TLS connections with bytes decrypted but not yet taken
  for (;;) {
    int n = ::epoll_wait(epoll_, events, 256, again.empty() ? 100 : 0);
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
    }
    std::vector<Conn*> ready;
    std::vector<uint32_t> flags;
    for (Conn* c : again) {
      ready.push_back(c);
      flags.push_back(EPOLLIN);
    }
    again.clear();
    for (int i = 0; i < n; ++i) {
      if (!events[i].data.ptr) continue;
      ready.push_back(static_cast<Conn*>(events[i].data.ptr));
      flags.push_back(events[i].events);
    }
    for (size_t i = 0; i < ready.size(); ++i) {
      Conn* c = ready[i];
      std::function<void()> gone;
      bool leftHeld = false;
      {
        std::lock_guard lock(mutex_);
        if (!parked_.count(c)) continue;
        if (c->phase == Conn::Phase::Held) {
          // A held request's client left: its wait ends, the connection closes.
          if (!c->heldId || !held_.erase(c->heldId)) continue;
          c->heldId = 0;
          gone = std::move(c->onGone);
          leftHeld = true;
        }
      }
      if (leftHeld) {
        if (gone) gone();
        Close(c);
        continue;
      }
      if (c->phase == Conn::Phase::Send) {
        Sent(c);
      } else if (c->phase == Conn::Phase::Ready) {
        c->phase = Conn::Phase::Busy;
        Serve(c);
      } else {
        OnReady(c, flags[i]);
      }
    }
    if (Clock::now() - lastSweep >= std::chrono::milliseconds(100)) {
      lastSweep = Clock::now();
      Sweep();
    }
    // Whatever is still watched with decrypted bytes waiting is looked at again at once.
    std::lock_guard lock(mutex_);
    for (Conn* c : ready)
      if (parked_.count(c) && c->ssl && (c->phase == Conn::Phase::Head || c->phase == Conn::Phase::Body) &&
          SSL_pending(c->ssl) > 0 && std::find(again.begin(), again.end(), c) == again.end())
        again.push_back(c);
  }
}

void ConnHub::OnReady(Conn* c, uint32_t) {
  if (c->phase == Conn::Phase::Linger) {
    char buf[kChunk];
    for (;;) {
      ssize_t n = ::recv(c->fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) {
        c->bodySize += static_cast<size_t>(n);
        if (c->bodySize < kMaxLingerDrop) continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
      Close(c);
      return;
    }
  }
  if (Advance(c, true) == Next::Ready) Serve(c);
}

void ConnHub::ShakeLoop(bool sweeps) {
  ::pthread_setname_np(::pthread_self(), "lm3-tls");
  epoll_event events[256];
  auto lastSweep = Clock::now();
  for (;;) {
    int n = ::epoll_wait(shakeEpoll_, events, 256, 100);
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
    }
    for (int i = 0; i < n; ++i) {
      if (!events[i].data.ptr) continue;
      Conn* c = static_cast<Conn*>(events[i].data.ptr);
      {
        std::lock_guard lock(mutex_);
        if (!shaking_.count(c) || c->shakeBusy) continue;
        c->shakeBusy = true;
      }
      OnShake(c);
    }
    if (sweeps && Clock::now() - lastSweep >= std::chrono::milliseconds(100)) {
      lastSweep = Clock::now();
      SweepShaking();
      // Entries of a request that takes long (a lister run, a relay) do not wait for its answer; written
      // here, not by the poller, which a slow write to the log would hold up.
      log::WriteHeldOlderThan(std::chrono::milliseconds(100));
    }
  }
}

void ConnHub::OnShake(Conn* c) {
  ERR_clear_error();
  int r = SSL_do_handshake(c->ssl);
  if (r != 1) {
    int e = SSL_get_error(c->ssl, r);
    if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
      c->wantWrite = e == SSL_ERROR_WANT_WRITE;
      epoll_event ev{};
      ev.events = (c->wantWrite ? EPOLLOUT : EPOLLIN) | EPOLLONESHOT;
      ev.data.ptr = c;
      std::lock_guard lock(mutex_);
      c->shakeBusy = false;
      ::epoll_ctl(shakeEpoll_, EPOLL_CTL_MOD, c->fd, &ev);
      return;
    }
    Close(c);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    shaking_.erase(c);
    ::epoll_ctl(shakeEpoll_, EPOLL_CTL_DEL, c->fd, nullptr);
  }
  c->phase = Conn::Phase::Head;
  // The request may have come with the handshake's last flight.
  Next next = Advance(c, true);
  if (next == Next::Keep) Watch(c, EPOLLIN);
  else if (next == Next::Ready) Serve(c);
}

void ConnHub::Watch(Conn* c, uint32_t events) {
  bool close = false;
  {
    std::lock_guard lock(mutex_);
    if (stopped_) {
      close = true;
    } else {
      epoll_event ev{};
      ev.events = events;
      ev.data.ptr = c;
      ::epoll_ctl(epoll_, c->watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, c->fd, &ev);
      c->watched = true;
      parked_.insert(c);
    }
  }
  if (close) Close(c);
}

ConnHub::Next ConnHub::Advance(Conn* c, bool slurp) {
  if (c->phase == Conn::Phase::Head) {
    bool ok = true;
    if (slurp) {
      size_t before = c->Buffered();
      ok = c->Slurp(limits_.maxHeadBytes + 1);
      if (c->Buffered() > before && !c->headStarted) {
        c->headStarted = true;
        c->deadline = std::min(c->deadline, Clock::now() + limits_.headTimeout);
      }
    }
    size_t lines = 0, longest = 0;
    size_t end = c->HeadEnd(lines, longest);
    bool tooLarge = lines > limits_.maxHeaderLines + 1 || longest > limits_.maxHeaderLine ||
                    (end == std::string::npos ? c->Buffered() > limits_.maxHeadBytes : end - c->pos > limits_.maxHeadBytes);
    if (end != std::string::npos || tooLarge) {
      // The request line, as far as it came: a target the HTTP layer would not take, and (once the head is
      // whole) a line it could not read, are refused here, with the reason.
      std::string_view line = std::string_view(c->in).substr(c->pos);
      line = line.substr(0, std::min(line.find('\n'), end == std::string::npos ? line.size() : end - c->pos));
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      size_t sp = line.find(' '), last = line.rfind(' ');
      size_t target = sp == std::string_view::npos ? 0 : (last > sp ? last : line.size()) - sp - 1;
      if (target > limits_.maxTarget) {
        Refuse(c, 414, "URI Too Long",
               "the request target is longer than " + std::to_string(limits_.maxTarget) + " bytes\n");
        return Next::Gone;
      }
      if (end != std::string::npos) {
        std::string_view version = last > sp && sp != std::string_view::npos ? line.substr(last + 1) : "";
        if (target == 0 || line.find(' ', sp + 1) != last) {
          Refuse(c, 400, "Bad Request", "the request line is not a method, a target and an HTTP version\n");
          return Next::Gone;
        }
        if (version != "HTTP/1.1" && version != "HTTP/1.0") {
          Refuse(c, 505, "HTTP Version Not Supported", "this server speaks HTTP/1.1 and HTTP/1.0\n");
          return Next::Gone;
        }
        static constexpr std::string_view kMethods[] = {"GET",     "HEAD",    "POST",  "PUT", "DELETE",
                                                        "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};
        if (std::find(std::begin(kMethods), std::end(kMethods), line.substr(0, sp)) == std::end(kMethods)) {
          Refuse(c, 501, "Not Implemented", "this server does not serve this method\n");
          return Next::Gone;
        }
      }
    }
    if (tooLarge) {
      Refuse(c, 431, "Request Header Fields Too Large");
      return Next::Gone;
    }
    if (end == std::string::npos) {
      if (!ok) {
        Close(c);
        return Next::Gone;
      }
      return Next::Keep;
    }
    // The head as the HTTP layer will read it: the body's framing is the hub's business. Lines are looked at
    // in place; what is kept is copied once.
    const std::string_view head = std::string_view(c->in).substr(c->pos, end - c->pos);
    std::string rest = c->in.substr(end);
    std::string method, kept, length, coding;
    kept.reserve(head.size() + 32);
    bool first = true, http10 = false;
    int lengths = 0, hosts = 0;
    // The Connection header's options, as one line in the form the HTTP layer compares.
    bool closeAsked = false, keepAsked = false;
    const char* framing = nullptr;  // why the head is refused, as RFC 9112 has it
    c->ReleaseBody();
    c->after.clear();
    for (size_t i = 0; i < head.size() && !framing;) {
      size_t nl = head.find('\n', i);
      if (nl == std::string_view::npos) nl = head.size();
      std::string_view line = head.substr(i, nl - i);
      i = nl + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty()) continue;
      // A CR alone would end the line for some readers and not for others, a NUL ends it for C strings.
      if (HasCrOrNul(line)) {
        framing = "a line of the head holds a CR that ends no line, or a NUL";
        break;
      }
      if (first) {
        first = false;
        const size_t sp = line.find(' '), last = line.rfind(' ');
        method = std::string(line.substr(0, sp));
        http10 = line.substr(last + 1) == "HTTP/1.0";
        // The target as RFC 9112 has it: a path, an absolute URL (taken as its path and query), or "*", which
        // asks about the server as a whole and is answered by no path here.
        const std::string_view target = line.substr(sp + 1, last - sp - 1);
        size_t scheme = 0;
        for (std::string_view form : {std::string_view("http://"), std::string_view("https://")})
          if (target.size() >= form.size() && SameName(target.substr(0, form.size()), form)) scheme = form.size();
        if (scheme) {
          const std::string_view rest = target.substr(scheme);
          const std::string_view path = rest.substr(std::min(rest.find_first_of("/?"), rest.size()));
          kept.append(method).append(path.empty() || path[0] == '?' ? " /" : " ").append(path);
          kept.append(line.substr(last)).append("\r\n");
          continue;
        }
        if (target.front() != '/') {
          Refuse(c, 400, "Bad Request",
                 target == "*" ? std::string("the request target * asks about the server as a whole, which this "
                                             "server does not answer\n")
                               : std::string("the request target is neither a path nor an absolute URL\n"));
          return Next::Gone;
        }
        kept.append(line).append("\r\n");
        continue;
      }
      // A folded line continues the one before for some readers only.
      if (line.front() == ' ' || line.front() == '\t') {
        framing = "a header line is folded (it begins with a blank)";
        break;
      }
      size_t colon = line.find(':');
      if (colon == std::string_view::npos || colon == 0) {
        framing = "a header line has no name and colon";
        break;
      }
      // "Content-Length : 5" is one name to some readers and another to others.
      if (line[colon - 1] == ' ' || line[colon - 1] == '\t') {
        framing = "a header name is followed by a blank before its colon";
        break;
      }
      std::string_view name = line.substr(0, colon);
      // A name is a token: one with a blank or a control in it is a header to some readers and none to others.
      if (!IsToken(name)) {
        framing = "a header name holds a character that no name may hold";
        break;
      }
      std::string_view value = TrimView(line.substr(colon + 1));
      if (SameName(name, "host")) ++hosts;
      if (SameName(name, "connection")) {
        for (size_t at = 0; at <= value.size();) {
          size_t comma = std::min(value.find(',', at), value.size());
          std::string_view option = TrimView(value.substr(at, comma - at));
          closeAsked |= SameName(option, "close");
          keepAsked |= SameName(option, "keep-alive");
          at = comma + 1;
        }
        continue;
      }
      if (SameName(name, "content-length")) {
        ++lengths;
        length = std::string(value);
        continue;
      }
      if (SameName(name, "transfer-encoding")) {
        if (value.empty()) {
          framing = "a Transfer-Encoding header names no coding";
          break;
        }
        coding += (coding.empty() ? "" : ",") + Lower(std::string(value));
        continue;
      }
      if (SameName(name, "expect")) {
        c->continueAsked = Lower(std::string(value)) == "100-continue";
        continue;
      }
      // Answers are whole: the pages are small, and a range asked for is ignored. Nor are they compressed:
      // over the loopback a compressor costs many times what its bytes save (brotli on a 100-byte answer,
      // about seventy times the rest of the request).
      if (SameName(name, "range") || SameName(name, "if-range") || SameName(name, "accept-encoding")) continue;
      // Headers nothing reads are not handed on: the HTTP layer's reading of a head costs by its bytes.
      if (!limits_.headers.empty() &&
          std::none_of(limits_.headers.begin(), limits_.headers.end(), [&](const std::string& h) { return SameName(name, h); }))
        continue;
      kept.append(line).append("\r\n");
    }
    if (!framing && lengths > 1) framing = "the request has more than one Content-Length header";
    if (!framing && hosts > 1) framing = "the request has more than one Host header";
    if (!framing && hosts == 0 && !http10) framing = "an HTTP/1.1 request has no Host header";
    if (!framing && http10 && !coding.empty()) framing = "an HTTP/1.0 request has a Transfer-Encoding header";
    if (framing) {
      Refuse(c, 400, "Bad Request", std::string("the request's head is malformed: ") + framing + "\n");
      return Next::Gone;
    }
    if (closeAsked) kept.append("Connection: close\r\n");
    else if (keepAsked) kept.append("Connection: Keep-Alive\r\n");
    if (!coding.empty()) {
      // Only chunked framing is taken, as the last coding; the layer gets the body with its length.
      std::string last = Trim(coding.substr(coding.rfind(',') == std::string::npos ? 0 : coding.rfind(',') + 1));
      if (last != "chunked" || coding.find(',') != std::string::npos) {
        Refuse(c, 501, "Not Implemented");
        return Next::Gone;
      }
      c->framing = Conn::Framing::Chunked;
      c->lengthHeader = true;
      // A length beside the chunks may mean that the client and a proxy on its way frame the request
      // differently: nothing after this request is taken from the connection.
      c->framedTwice = lengths > 0;
    } else if (lengths > 0) {
      if (length.empty() || length.size() > 18 || length.find_first_not_of("0123456789") != std::string::npos) {
        Refuse(c, 400, "Bad Request");
        return Next::Gone;
      }
      c->want = static_cast<uint64_t>(
          decimal::Read(length, {decimal::Blanks::None, decimal::Past::Saturate, decimal::Signs::None}).value);
      c->framing = c->want ? Conn::Framing::Length : Conn::Framing::None;
      c->lengthHeader = true;
    } else {
      // Neither a length nor chunks: the request has no body.
      c->lengthHeader = method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
    }
    if (c->framing != Conn::Framing::None) {
      const httplib::Request parsed = HeadRequest(head);
      // Bounded by its path before a byte is kept.
      if (limits_.bodyLimit) {
        c->bodyMax = limits_.bodyLimit(parsed, c->bodyWhat);
        if (c->framing == Conn::Framing::Length && c->want > c->bodyMax) {
          RefuseTooLarge(c, head, c->bodyMax, c->bodyWhat);
          return Next::Gone;
        }
      }
      c->site = limits_.siteOf ? limits_.siteOf(parsed) : std::string();
      // A body may go to where its request keeps it (a print's file straight into its upload).
      if (limits_.sinkFor) c->sink = limits_.sinkFor(parsed);
    }
    c->in = std::move(kept);
    c->pos = 0;
    if (c->framing == Conn::Framing::None) {
      c->after = std::move(rest);
    } else {
      c->phase = Conn::Phase::Body;
      c->bodyStart = Clock::now();
      c->deadline = c->bodyStart + limits_.bodyGrace;
      int r = c->sink && c->sink->Refused() ? -1 : c->Feed(rest.data(), rest.size());
      if (r > 1) {
        RefuseBody(c, r);
        return Next::Gone;
      }
      if (r == 0 && c->continueAsked) {
        // The client waits for leave to send the body.
        c->out = "HTTP/1.1 100 Continue\r\n\r\n";
        auto io = c->ioTimeout;
        c->ioTimeout = std::chrono::milliseconds(0);
        c->Flush();
        c->ioTimeout = io;
      }
      if (r == 0 && !ok) {
        Close(c);
        return Next::Gone;
      }
      if (r == -1) {
        c->cut = true;
        c->after.clear();
      }
      if (r == 1 || r == -1) c->phase = Conn::Phase::Head;
    }
    if (c->phase == Conn::Phase::Head) {
      if (c->lengthHeader) c->in += "Content-Length: " + std::to_string(c->bodySize) + "\r\n";
      c->in += "\r\n";
      c->phase = Conn::Phase::Busy;
      return Next::Ready;
    }
  }
  if (c->phase == Conn::Phase::Body) {
    if (slurp) {
      char buf[kChunk];
      size_t taken = 0;
      int r = 0;
      while (r == 0 && taken < kBodyReadPerTurn) {
        size_t lim = sizeof buf;
        if (c->framing == Conn::Framing::Length) lim = static_cast<size_t>(std::min<uint64_t>(lim, c->want));
        ssize_t n = c->ReadSome(buf, lim);
        if (n == -2) break;
        if (n <= 0) {
          Close(c);
          return Next::Gone;
        }
        taken += static_cast<size_t>(n);
        r = c->Feed(buf, static_cast<size_t>(n));
      }
      if (r > 1) {
        RefuseBody(c, r);
        return Next::Gone;
      }
      if (r == -1) {
        c->cut = true;
        c->after.clear();
      }
      if (r == 1 || r == -1) {
        if (c->lengthHeader) c->in += "Content-Length: " + std::to_string(c->bodySize) + "\r\n";
        c->in += "\r\n";
        c->phase = Conn::Phase::Busy;
        return Next::Ready;
      }
    }
    // A slow body keeps its connection only while it comes at the least rate.
    c->deadline = c->bodyStart + limits_.bodyGrace +
                  std::chrono::milliseconds(c->received * 1000 / std::max<size_t>(limits_.bodyMinRate, 1));
    return Next::Keep;
  }
  return Next::Keep;
}

void ConnHub::RefuseTooLarge(Conn* c, std::string_view head, uint64_t limit, const std::string& what) {
  std::string reason = "the request body is larger than " + (what.empty() ? std::string("this path") : what) +
                       " takes: " + std::to_string(limit) + " bytes at most";
  if (limits_.onBodyRefused) limits_.onBodyRefused(std::string(head), 413, reason);
  Refuse(c, 413, "Content Too Large", reason + "\n");
}

void ConnHub::RefuseBody(Conn* c, int status) {
  if (status == 413) {
    // A chunked body that went past its bound: its head is in `in` without its framing lines.
    std::string head = c->in;
    c->pos = 0;
    RefuseTooLarge(c, head, c->bodyMax, c->bodyWhat);
    return;
  }
  const std::string stored = !c->storeReason.empty() ? c->storeReason : std::strerror(c->storeErrno);
  if (limits_.onBodyRefused) {
    std::string reason = status == 503 ? "the memory for request bodies is taken"
                         : status == 507 || status == 500 ? stored
                                                          : "the body's framing is broken";
    limits_.onBodyRefused(c->in, status, reason);
  }
  switch (status) {
    case 503:
      Refuse(c, 503, "Service Unavailable",
             "the server holds as many request bodies as it may now; try again shortly\n");
      break;
    case 507:
    case 500:
      Refuse(c, status, status == 507 ? "Insufficient Storage" : "Internal Server Error",
             "the request body could not be stored: " + stored + "\n");
      break;
    default: Refuse(c, 400, "Bad Request");
  }
}

void ConnHub::Refuse(Conn* c, int status, const char* text, const std::string& body) {
  std::string b = body.empty() ? std::to_string(status) + " " + text + "\n" : body;
  // The page that sent the request may read the refusal as it reads the handlers' answers.
  std::string extra;
  if (limits_.refusalHeaders && c->pos <= c->in.size())
    extra = limits_.refusalHeaders(HeadRequest(std::string_view(c->in).substr(c->pos)));
  c->out = "HTTP/1.1 " + std::to_string(status) + " " + text +
           "\r\nConnection: close\r\nContent-Type: text/plain; charset=utf-8\r\nDate: " + HttpDate() +
           "\r\nX-Content-Type-Options: nosniff\r\n" +
           extra + "Content-Length: " + std::to_string(b.size()) + "\r\n\r\n" + b;
  // No thread waits for a client that does not read.
  c->ioTimeout = std::chrono::milliseconds(0);
  c->Flush();
  Linger(c);
}

void ConnHub::Linger(Conn* c) {
  // Closing with request bytes unread would reset the connection and could destroy the answer on its
  // way: the sending side is shut first, and what the client still sends is dropped a while, in the poller.
  c->ReleaseBody();
  if (c->broken || c->eof) {
    Close(c);
    return;
  }
  if (c->ssl && SSL_is_init_finished(c->ssl)) SSL_shutdown(c->ssl);
  ::shutdown(c->fd, SHUT_WR);
  c->broken = true;  // no TLS close_notify again
  c->phase = Conn::Phase::Linger;
  c->bodySize = 0;  // counts what is dropped
  c->deadline = Clock::now() + limits_.linger;
  bool shaking;
  {
    std::lock_guard lock(mutex_);
    shaking = shaking_.erase(c) > 0;
    if (shaking) ::epoll_ctl(shakeEpoll_, EPOLL_CTL_DEL, c->fd, nullptr);
  }
  Watch(c, EPOLLIN);
}

void ConnHub::Dispatch(Conn* c) {
  {
    std::lock_guard lock(mutex_);
    if (parked_.erase(c)) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    c->watched = false;
    ++busy_;
  }
  pool_->enqueue([this, c] { Work(c); });
}

bool ConnHub::Quick(const Conn* c) const {
  if (!limits_.quick || c->framing != Conn::Framing::None || c->sink || c->bodySize || stopped_.load()) return false;
  std::string_view line = std::string_view(c->in).substr(0, c->in.find("\r\n"));
  size_t sp = line.find(' ');
  if (sp == std::string_view::npos) return false;
  std::string_view target = line.substr(sp + 1);
  target = target.substr(0, target.find(' '));
  return limits_.quick(line.substr(0, sp), target);
}

void ConnHub::Serve(Conn* c) {
  if (!Quick(c)) {
    Dispatch(c);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (parked_.erase(c)) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    c->watched = false;
    ++busy_;
  }
  Work(c, true);
}

void ConnHub::Work(Conn* c, bool here, bool answered) {
  // The entries of a request go out together, before its answer.
  log::Hold holdLog;
  bool more = !answered || AfterAnswer(c, here);
  for (size_t served = 0; more; ++served) {
    if (here && served == kQuickPerTurn) {
      // The next one waits for the poller's next turn, and for its client to take answers.
      c->phase = Conn::Phase::Ready;
      c->deadline = Clock::now() + c->ioTimeout;
      Watch(c, EPOLLOUT);
      break;
    }
    more = ServeOne(c, here) && AfterAnswer(c, here);
  }
  std::lock_guard lock(mutex_);
  --busy_;
  idleCv_.notify_all();
}

bool ConnHub::ServeOne(Conn* c, bool here) {
  t_current = c;
  ++c->requests;
  // Read without the hub's lock: a kept-alive connection's requests never wait for the poller's sweeps.
  bool closeConn = stopped_.load() || c->requests >= limits_.maxRequests || c->cut || c->framedTwice;
  bool clientClosed = false;
  c->closeAfter = c->cut || c->framedTwice;  // the rest of its body was not read, or may be another request
  c->onLost.clear();
  c->noWait = here;
  bool ok = true;
  std::string answer;
  if (limits_.answer && Quick(c) && limits_.answer(HeadRequest(c->in), closeConn, answer, clientClosed)) {
    c->out = std::move(answer);
  } else {
    ConnStream stream(*c);
    ok = (*c->serve)(stream, closeConn, clientClosed);
  }
  t_current = nullptr;
  if (c->discard) {
    // Held: the answer comes later; the connection waits in the poller unless it came already.
    c->discard = false;
    c->out.clear();
    c->onLost.clear();
    c->ReleaseBody();
    std::unique_lock lock(mutex_);
    if (!c->heldAnswered && !stopped_) {
      c->phase = Conn::Phase::Held;
      c->deadline = c->holdDeadline;
      epoll_event ev{};
      ev.events = EPOLLRDHUP;
      ev.data.ptr = c;
      ::epoll_ctl(epoll_, EPOLL_CTL_ADD, c->fd, &ev);
      c->watched = true;
      parked_.insert(c);
      return false;
    }
    if (!c->heldAnswered) {
      // Stopping: the wait ends with the connection.
      if (c->heldId) held_.erase(c->heldId);
      c->heldId = 0;
      auto gone = std::move(c->onGone);
      lock.unlock();
      if (gone) gone();
      ok = false;
      c->broken = true;
    } else {
      lock.unlock();
      c->heldAnswered = false;
      c->out = std::move(c->heldBytes);
      if (c->heldLost) c->onLost.push_back(std::move(c->heldLost));
      c->heldLost = nullptr;
      if (c->heldClose) closeConn = true;
      c->onTimeout = nullptr;
      c->onGone = nullptr;
    }
  }
  c->ReleaseBody();
  c->end = !ok || c->closeAfter           ? Conn::End::Linger
           : clientClosed || closeConn    ? Conn::End::Close
                                          : Conn::End::Keep;
  return SendAnswer(c, here);
}

bool ConnHub::SendAnswer(Conn* c, bool here) {
  if (!c->out.empty()) {
    // Requests under way at a stop have the grace time: a worker waits for their clients then.
    c->Send(!here && stopped_.load());
    log::WriteHeld();
    if (!c->out.empty()) {
      ParkSend(c);
      return false;
    }
    if (c->broken) c->LoseAnswer();
  }
  c->onLost.clear();
  return true;
}

void ConnHub::ParkSend(Conn* c) {
  c->phase = Conn::Phase::Send;
  c->deadline = Clock::now() + c->ioTimeout;
  Watch(c, c->sendWants == POLLIN ? EPOLLIN : EPOLLOUT);
}

void ConnHub::Sent(Conn* c) {
  const short wanted = c->sendWants;
  c->Send(false);
  if (!c->broken && !c->out.empty()) {
    if (c->sendWants != wanted) Watch(c, c->sendWants == POLLIN ? EPOLLIN : EPOLLOUT);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (parked_.erase(c)) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    c->watched = false;
    ++busy_;
  }
  c->phase = Conn::Phase::Busy;
  if (c->broken) c->LoseAnswer();
  c->onLost.clear();
  Work(c, true, true);
}

bool ConnHub::AfterAnswer(Conn* c, bool here) {
  if (c->end != Conn::End::Keep || c->broken || c->eof) {
    if (c->end == Conn::End::Linger && !c->broken && !c->eof) Linger(c);
    else Close(c);
    return false;
  }
  return NextRequest(c, here);
}

bool ConnHub::NextRequest(Conn* c, bool here) {
  // What came after the last request is the next one's beginning.
  c->in = std::move(c->after);
  c->after.clear();
  c->pos = 0;
  c->phase = Conn::Phase::Head;
  c->headStarted = c->Buffered() > 0;
  c->deadline = Clock::now() + limits_.headTimeout;
  // TLS bytes the library decrypted already would not wake the poller.
  if (c->ssl) c->Slurp(limits_.maxHeadBytes + 1);
  Next next = Advance(c, false);
  if (here && next == Next::Ready && !Quick(c)) {
    // Not for the thread that reads the other connections.
    Dispatch(c);
    return false;
  }
  // A busy connection keeps a worker a short while: its next request needs no hand-over then. The thread
  // that read this one hands the wait to a worker, after the answer has left, once the client has shown that
  // it keeps its connection (a second request); a first one waits in the poller.
  if (next == Next::Keep && c->phase == Conn::Phase::Head && c->Buffered() == 0 && (!here || c->requests >= 2) &&
      pool_->TryKeep(here)) {
    if (here) {
      {
        std::lock_guard lock(mutex_);
        ++busy_;
      }
      pool_->enqueue([this, c] {
        log::Hold holdLog;
        if (KeepWait(c) == Next::Ready) {
          Work(c);  // which ends the count of this wait
          return;
        }
        std::lock_guard lock(mutex_);
        --busy_;
        idleCv_.notify_all();
      });
      return false;
    }
    return KeepWait(c) == Next::Ready;
  }
  if (next == Next::Ready) return true;
  if (next == Next::Gone) return false;
  ParkForNext(c);
  return false;
}

ConnHub::Next ConnHub::KeepWait(Conn* c) {
  bool came = WaitFd(c->fd, POLLIN, Clock::now() + limits_.keepHold);
  pool_->EndKeep();
  Next next = Next::Keep;
  if (came) {
    if (!c->Slurp(limits_.maxHeadBytes + 1) && c->Buffered() == 0) {
      Close(c);
      return Next::Gone;
    }
    c->headStarted = c->Buffered() > 0;
    next = Advance(c, false);
  }
  if (next == Next::Keep) ParkForNext(c);
  return next;
}

void ConnHub::ParkForNext(Conn* c) {
  if (c->phase == Conn::Phase::Head) {
    c->headStarted = c->Buffered() > 0;
    c->deadline = Clock::now() + (c->headStarted ? limits_.headTimeout : limits_.idleTimeout);
  }
  Park(c);
}

void ConnHub::Park(Conn* c) {
  Watch(c, EPOLLIN);
}

std::shared_ptr<Held> ConnHub::Hold(Conn* c, std::string head, bool close, std::chrono::milliseconds timeout,
                                    std::function<void()> onTimeout, std::function<void()> onGone) {
  auto held = std::make_shared<Held>();
  held->link_ = link_;
  held->close_ = close;
  if (close) head += "Connection: close\r\n";
  else
    head += "Keep-Alive: timeout=" +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limits_.idleTimeout).count()) +
            ", max=" + std::to_string(limits_.maxRequests) + "\r\n";
  held->head_ = std::move(head);
  std::lock_guard lock(mutex_);
  held->id_ = nextHeld_++;
  held_[held->id_] = c;
  c->heldId = held->id_;
  c->discard = true;
  c->heldAnswered = false;
  c->timeoutRan = false;
  c->holdDeadline = Clock::now() + timeout;
  c->onTimeout = std::move(onTimeout);
  c->onGone = std::move(onGone);
  return held;
}

bool ConnHub::AnswerHeld(uint64_t id, std::string bytes, std::function<void()> onLost, bool close) {
  std::function<void()> dropTimeout, dropGone;
  Conn* c = nullptr;
  {
    std::lock_guard lock(mutex_);
    auto it = held_.find(id);
    if (it == held_.end()) return false;
    c = it->second;
    held_.erase(it);
    c->heldId = 0;
    if (c->phase != Conn::Phase::Held) {
      // Answered while its handler still runs: the worker sends it.
      c->heldAnswered = true;
      c->heldBytes = std::move(bytes);
      c->heldLost = std::move(onLost);
      c->heldClose = close;
      return true;
    }
    parked_.erase(c);
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    c->watched = false;
    c->phase = Conn::Phase::Busy;
    dropTimeout = std::move(c->onTimeout);
    dropGone = std::move(c->onGone);
    ++busy_;
  }
  // The usual answer is small and its client reads: it leaves here at once, whole, and the connection
  // waits in the poller for its next request, with no worker woken (nor waited for when all are busy).
  c->out = std::move(bytes);
  c->onLost.clear();
  if (onLost) c->onLost.push_back(std::move(onLost));
  c->end = close ? Conn::End::Close : Conn::End::Keep;
  // A client that left meanwhile (the poller may not have seen it yet) would lose the answer on its way.
  if (FdGone(c->fd)) c->broken = true;
  else c->Send(false);
  if (!c->broken && c->out.empty() && !close && !c->ssl && !c->eof && c->after.empty()) {
    c->onLost.clear();
    c->in.clear();
    c->pos = 0;
    c->phase = Conn::Phase::Head;
    c->headStarted = false;
    ParkForNext(c);
    std::lock_guard lock(mutex_);
    --busy_;
    idleCv_.notify_all();
    return true;
  }
  // What did not leave waits in the poller, which then takes what follows the answer.
  if (!c->broken) {
    std::lock_guard lock(mutex_);
    if (!stopped_) {
      c->phase = Conn::Phase::Send;
      c->deadline = Clock::now() + c->ioTimeout;
      epoll_event ev{};
      ev.events = c->sendWants == POLLIN ? EPOLLIN : EPOLLOUT;
      ev.data.ptr = c;
      ::epoll_ctl(epoll_, EPOLL_CTL_ADD, c->fd, &ev);
      c->watched = true;
      parked_.insert(c);
      --busy_;
      idleCv_.notify_all();
      return true;
    }
  }
  // A lost answer, or one at a stop (which has the grace time), ends on a worker: what runs when an answer
  // is lost may answer other polls, which the answering thread's locks would not let it.
  pool_->EnqueueLater([this, c] {
    if (!c->broken) c->Send(true);
    if (c->broken) c->LoseAnswer();
    c->onLost.clear();
    Work(c, false, true);  // which ends the count of this request
  });
  return true;
}

void ConnHub::Close(Conn* c) {
  if (c->phase == Conn::Phase::Send) c->LoseAnswer();
  {
    std::lock_guard lock(mutex_);
    if (parked_.erase(c)) ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    if (shaking_.erase(c)) ::epoll_ctl(shakeEpoll_, EPOLL_CTL_DEL, c->fd, nullptr);
    if (c->heldId) held_.erase(c->heldId);
    c->heldId = 0;
  }
  c->ReleaseBody();
  c->DropOutFile();
  if (c->ssl) {
    if (SSL_is_init_finished(c->ssl) && !c->broken) SSL_shutdown(c->ssl);
    SSL_free(c->ssl);
  }
  ::shutdown(c->fd, SHUT_RDWR);
  ::close(c->fd);
  delete c;
}

void ConnHub::Sweep() {
  std::vector<Conn*> late;
  std::vector<std::function<void()>> timeouts;
  std::vector<std::pair<Conn*, std::function<void()>>> unanswered;
  auto now = Clock::now();
  // In slices, each under the lock a short while: thousands of parked connections would otherwise keep
  // the accepting thread waiting. A connection parked meanwhile below the cursor waits for the next sweep.
  constexpr size_t kSlice = 256;
  Conn* cursor = nullptr;
  for (bool more = true; more;) {
    std::lock_guard lock(mutex_);
    auto it = cursor ? parked_.upper_bound(cursor) : parked_.begin();
    for (size_t n = 0; it != parked_.end() && n < kSlice; ++it, ++n) {
      Conn* c = *it;
      cursor = c;
      if (c->deadline > now) continue;
      if (c->phase != Conn::Phase::Held) {
        late.push_back(c);
      } else if (!c->timeoutRan) {
        c->timeoutRan = true;
        if (c->onTimeout) timeouts.push_back(c->onTimeout);
      } else if (now - c->deadline > limits_.headTimeout) {
        // Its time-out did not answer it: the wait ends with the connection.
        held_.erase(c->heldId);
        c->heldId = 0;
        unanswered.emplace_back(c, std::move(c->onGone));
      }
    }
    more = it != parked_.end();
  }
  // The time-outs answer here, whatever the workers do: an answer leaves at once, or waits in the poller.
  for (const auto& fn : timeouts) fn();
  for (auto& [c, gone] : unanswered) {
    if (gone) gone();
    Close(c);
  }
  for (Conn* c : late) {
    if (c->phase == Conn::Phase::Body) Refuse(c, 408, "Request Timeout");
    else if (c->phase == Conn::Phase::Head && c->headStarted && c->Buffered() > 0) Refuse(c, 408, "Request Timeout");
    else Close(c);
  }
}

void ConnHub::SweepShaking() {
  std::vector<Conn*> late;
  auto now = Clock::now();
  {
    std::lock_guard lock(mutex_);
    for (Conn* c : shaking_)
      if (c->deadline <= now && !c->shakeBusy) {
        c->shakeBusy = true;  // no handshake thread takes it now
        late.push_back(c);
      }
  }
  for (Conn* c : late) Close(c);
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
  for (auto& t : shakers_)
    if (t.joinable()) t.join();
  // Only the pollers closed watched connections; with them gone, the rest are closed here.
  std::vector<Conn*> idle;
  std::vector<std::function<void()>> gone;
  {
    std::lock_guard lock(mutex_);
    idle.assign(parked_.begin(), parked_.end());
    idle.insert(idle.end(), shaking_.begin(), shaking_.end());
    for (Conn* c : idle)
      if (c->heldId && held_.erase(c->heldId)) {
        c->heldId = 0;
        gone.push_back(std::move(c->onGone));
      }
  }
  for (auto& fn : gone)
    if (fn) fn();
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
  size_t n = shaking_.size();
  for (Conn* c : parked_) n += c->phase == Conn::Phase::Head;
  return n;
}

size_t ConnHub::HeldCount() {
  std::lock_guard lock(mutex_);
  return held_.size();
}

}  // namespace lm3
