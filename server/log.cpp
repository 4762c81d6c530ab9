#include "server/log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

namespace lm3::log {

namespace {

std::mutex g_mutex;
int g_fd = -1;
std::atomic<bool> g_open{false};  // g_fd is open (set under g_mutex), read without it
std::filesystem::path g_path;
size_t g_size = 0;  // of the file, with the entries held
size_t g_limit = 10u << 20;
// Entries of held threads not yet written, the time the first of them came, and the threads holding.
std::string g_held;
std::chrono::steady_clock::time_point g_heldSince;
thread_local int t_hold = 0;
constexpr size_t kHeldMax = 64 * 1024;

void WriteOut(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// Entries go to the file on a thread of their own: a write to the file can wait for the disk, and no
// request waits with it. They go in the order they were handed over.
std::string g_pending;  // handed over, not yet written
// Where in g_pending the file is renamed and begun anew (its size passed the limit), in order.
std::vector<size_t> g_rotations;
bool g_writing = false;
bool g_batchRotates = false;  // the batch being written renames the file (its descriptor is closed)
bool g_urgent = false;  // someone waits for the pending entries
bool g_errorCame = false;  // an error was handed over: the writer takes it without gathering more
bool g_closedWhileWriting = false;  // the log was closed while a batch was written: its descriptor goes then
// Entries that wait for the writer (held and handed over) take at most this much; past it an entry is
// dropped and counted, an error written here when the writer's descriptor stays, and the count told in one
// line once entries are taken again.
size_t g_backlogLimit = 8u << 20;
size_t g_droppedEntries = 0, g_droppedBytes = 0;
bool g_writerHeldBack = false;  // a test seam: the writer takes nothing while set
// The writer waits for entries to come; else it is gathering them (or writing) and wakes by itself.
bool g_writerIdle = false;
// The writer gathers entries this long (or this much) before it writes them, so that it does not wake for
// each request.
constexpr auto kGather = std::chrono::milliseconds(20);
constexpr size_t kGatherMax = 64 * 1024;
std::condition_variable g_work, g_written;

int Reopen(int fd, const std::filesystem::path& path);

struct Writer {
  bool stop = false;
  std::thread thread;
  void Run() {
    // Its writes wait for nothing a request waits for: on a busy processor it gives way to the threads that
    // answer requests, which would otherwise wait behind it for the rest of its time slice.
    ::pthread_setname_np(::pthread_self(), "lm3-log");
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
    std::unique_lock lock(g_mutex);
    // While entries keep coming it wakes once a gathering time, by itself: a request that hands entries over
    // wakes it only when it waits idle.
    bool gathering = false;
    for (;;) {
      if (!gathering) {
        g_writerIdle = true;
        g_work.wait(lock, [&] { return ((!g_pending.empty() || !g_rotations.empty()) && !g_writerHeldBack) || stop; });
        g_writerIdle = false;
        if (g_pending.empty() && g_rotations.empty()) break;
      }
      g_work.wait_for(lock, kGather, [&] { return g_urgent || g_errorCame || stop || g_pending.size() >= kGatherMax; });
      if (g_writerHeldBack && !stop) {
        gathering = false;
        continue;
      }
      gathering = !g_pending.empty() || !g_rotations.empty();
      if (!gathering) {
        if (stop) break;
        continue;
      }
      std::string batch;
      batch.swap(g_pending);
      std::vector<size_t> cuts;
      cuts.swap(g_rotations);
      int fd = g_fd;
      const std::filesystem::path path = g_path;
      g_writing = true;
      g_errorCame = false;
      g_batchRotates = !cuts.empty();
      lock.unlock();
      // The renames happen here, not on the thread whose entry passed the limit.
      size_t from = 0;
      for (size_t cut : cuts) {
        if (fd >= 0) WriteOut(fd, std::string_view(batch).substr(from, cut - from));
        fd = Reopen(fd, path);
        from = cut;
      }
      if (fd >= 0) WriteOut(fd, std::string_view(batch).substr(from));
      lock.lock();
      if (g_closedWhileWriting) {
        g_closedWhileWriting = false;
        if (fd >= 0) ::close(fd);
      } else if (!cuts.empty()) {
        g_fd = fd;
        g_open = fd >= 0;
      }
      g_writing = false;
      g_batchRotates = false;
      g_written.notify_all();
    }
  }
  ~Writer() {
    {
      std::lock_guard lock(g_mutex);
      stop = true;
    }
    g_work.notify_all();
    if (thread.joinable()) thread.join();
  }
};
Writer g_writer;

// With g_mutex held through `lock`: waits until what was handed over is in the file.
void SyncLocked(std::unique_lock<std::mutex>& lock) {
  auto done = [] { return g_pending.empty() && g_rotations.empty() && !g_writing; };
  if (done()) return;
  g_urgent = true;
  g_work.notify_all();
  g_written.wait(lock, done);
  g_urgent = false;
}

void AppendEntryRest(std::string& line, Level level, std::string_view msg, const Fields& fields);
struct Now {
  std::string text;   // local time in RFC 3339 form
  std::string field;  // "time=" and the text as the log writes it
};
const Now& NowOfThisSecond();

// With g_mutex held: the line that tells the entries dropped since the last one taken, once.
void NoteDropped(std::string& to) {
  if (g_droppedEntries == 0) return;
  std::string line = NowOfThisSecond().field;
  const std::string msg = "the log writer fell behind: " + std::to_string(g_droppedEntries) + " entries (" +
                          std::to_string(g_droppedBytes) + " bytes) were dropped";
  AppendEntryRest(line, Level::Warning, msg, {});
  g_droppedEntries = g_droppedBytes = 0;
  g_size += line.size();
  to += line;
}

// With g_mutex held.
void WriteHeldLocked() {
  if (g_held.empty()) return;
  if (g_fd >= 0) {
    if (!g_writer.thread.joinable()) g_writer.thread = std::thread([] { g_writer.Run(); });
    bool wake = g_writerIdle || g_pending.size() + g_held.size() >= kGatherMax;
    g_pending += g_held;
    if (wake) g_work.notify_one();
  }
  g_held.clear();
}

// With g_mutex held: the writer's descriptor may be written here (no batch being written renames the file).
bool CanWriteHere() { return g_fd >= 0 && !(g_writing && g_batchRotates) && g_rotations.empty(); }

int OpenFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) ::fchmod(fd, 0600);
  return fd;
}

// Closes the file, renames it with ".1" appended and opens it anew; the new descriptor, or -1.
int Reopen(int fd, const std::filesystem::path& path) {
  if (fd >= 0) ::close(fd);
  std::filesystem::path old = path;
  old += ".1";
  ::rename(path.c_str(), old.c_str());
  return OpenFile(path);
}

// With g_mutex held: what came so far stays in the file, which the writer then renames and begins anew.
void Rotate() {
  WriteHeldLocked();
  if (!g_writer.thread.joinable()) g_writer.thread = std::thread([] { g_writer.Run(); });
  g_rotations.push_back(g_pending.size());
  g_work.notify_one();
  g_size = 0;
}

bool IsBare(std::string_view s) {
  for (unsigned char c : s) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 for an invalid byte.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  size_t len = c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  cp = c & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return len;
}

bool IsPrintableNonAscii(char32_t cp) {
  if (cp >= 0x80 && cp <= 0x9F) return false;
  if (cp == 0xAD || cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF) return false;
  if ((cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0xFFF9 && cp <= 0xFFFB)) return false;
  return true;
}

bool Plain(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

void AppendQuoted(std::string& out, std::string_view s) {
  static const char* hex = "0123456789abcdef";
  out.reserve(out.size() + s.size() + 8);
  out += '"';
  for (size_t i = 0; i < s.size();) {
    // Runs that need no escape go in whole.
    size_t run = i;
    while (run < s.size() && Plain(static_cast<unsigned char>(s[run]))) ++run;
    if (run > i) {
      out.append(s.substr(i, run - i));
      i = run;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        default:
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
      }
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t len = DecodeUtf8(s, i, cp);
    if (len == 0) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      ++i;
    } else if (IsPrintableNonAscii(cp)) {
      out.append(s.substr(i, len));
      i += len;
    } else {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += hex[(cp >> shift) & 15];
      i += len;
    }
  }
  out += '"';
}

// A value as the log writes it, appended.
void AppendValue(std::string& out, std::string_view value) {
  if (IsBare(value)) out.append(value);
  else AppendQuoted(out, value);
}

void AppendMessage(std::string& out, Operands ops) {
  const Operand* prev = nullptr;
  for (const Operand& op : ops) {
    if (prev && prev->kind() != Operand::Kind::Text && op.kind() != Operand::Kind::Text) out += ' ';
    op.AppendTo(out);
    prev = &op;
  }
}

// From " level=" on.
void AppendEntryRest(std::string& line, Level level, std::string_view msg, const Fields& fields) {
  line += " level=";
  line += LevelName(level);
  line += ' ';
  if (!msg.empty()) {
    line += "msg=";
    AppendValue(line, msg);
    line += ' ';
  }
  for (const auto& [key, value] : fields) {
    line += key;
    line += '=';
    AppendValue(line, value);
    line += ' ';
  }
  line += '\n';
}

void AppendEntry(std::string& line, std::string_view time, Level level, std::string_view msg, const Fields& fields) {
  line.reserve(line.size() + 48 + msg.size() + time.size());
  line += "time=";
  AppendValue(line, time);
  AppendEntryRest(line, level, msg, fields);
}

// The local time of this second, kept per thread: entries come many to a second.
const Now& NowOfThisSecond() {
  std::time_t t = std::time(nullptr);
  thread_local std::time_t cachedAt = -1;
  thread_local Now cached;
  if (t == cachedAt) return cached;
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  long off = tm.tm_gmtoff;
  char sign = off < 0 ? '-' : '+';
  if (off < 0) off = -off;
  char zone[48];
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", sign, off / 3600, (off / 60) % 60);
  cached.text = std::string(buf) + zone;
  cached.field = "time=";
  AppendValue(cached.field, cached.text);
  cachedAt = t;
  return cached;
}

}  // namespace

std::string Operand::Text() const {
  std::string s;
  AppendTo(s);
  return s;
}

void Operand::AppendTo(std::string& out) const {
  switch (kind_) {
    case Kind::Text:
    case Kind::Error:
      out.append(text());
      return;
    case Kind::Int: {
      char buf[24];
      auto r = std::to_chars(buf, buf + sizeof buf, int_);
      out.append(buf, r.ptr);
      return;
    }
    case Kind::Float: {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, float_);
      out.append(buf, r.ptr);
      return;
    }
    case Kind::List: {
      out += '[';
      const auto& items = list();
      for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ' ';
        out += items[i];
      }
      out += ']';
      return;
    }
  }
}

std::string FormatMessage(Operands ops) {
  std::string msg;
  AppendMessage(msg, ops);
  return msg;
}

std::string FormatValue(const std::string& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Panic: return "panic";
    case Level::Fatal: return "fatal";
    case Level::Error: return "error";
    case Level::Warning: return "warning";
    case Level::Info: return "info";
    case Level::Debug: return "debug";
  }
  return "info";
}

std::string FormatEntry(const std::string& time, Level level, const std::string& msg, const Fields& fields) {
  std::string line;
  AppendEntry(line, time, level, msg, fields);
  return line;
}

std::string NowRfc3339() { return NowOfThisSecond().text; }

bool Open(const std::filesystem::path& file) {
  std::unique_lock lock(g_mutex);
  WriteHeldLocked();
  SyncLocked(lock);
  if (g_fd >= 0) ::close(g_fd);
  // The log of the run before is kept beside the new one.
  std::filesystem::path old = file;
  old += ".1";
  if (::rename(file.c_str(), old.c_str()) != 0) ::unlink(file.c_str());
  g_path = file;
  g_size = 0;
  g_fd = OpenFile(file);
  g_open = g_fd >= 0;
  return g_fd >= 0;
}

void SetRotation(size_t maxBytes) {
  std::lock_guard lock(g_mutex);
  g_limit = maxBytes;
}

void Close() {
  std::unique_lock lock(g_mutex);
  WriteHeldLocked();
  // What waits is written here, at the caller's priority, once the writer has ended the batch it writes (a
  // bounded one): a writer that a busy processor holds back keeps no stop waiting.
  g_urgent = true;
  g_work.notify_all();
  g_written.wait_for(lock, std::chrono::seconds(2), [] { return !g_writing; });
  g_urgent = false;
  if (!g_writing) {
    NoteDropped(g_pending);
    size_t from = 0;
    for (size_t cut : g_rotations) {
      if (g_fd >= 0) WriteOut(g_fd, std::string_view(g_pending).substr(from, cut - from));
      g_fd = Reopen(g_fd, g_path);
      from = cut;
    }
    if (g_fd >= 0) WriteOut(g_fd, std::string_view(g_pending).substr(from));
    g_pending.clear();
    g_rotations.clear();
  }
  // Else the writer still writes (its batch goes to the descriptor it holds, which it closes then) and
  // what waits is lost.
  std::string().swap(g_pending);
  g_rotations.clear();
  if (g_writing) g_closedWhileWriting = true;
  else if (g_fd >= 0) ::close(g_fd);
  g_fd = -1;
  g_open = false;
}

void Write(Level level, Operands ops, const Fields& fields) {
  if (!g_open.load(std::memory_order_relaxed)) return;
  // Formatted into buffers of this thread, kept from entry to entry.
  thread_local std::string msg, line;
  msg.clear();
  line.clear();
  AppendMessage(msg, ops);
  line += NowOfThisSecond().field;
  AppendEntryRest(line, level, msg, fields);
  std::unique_lock lock(g_mutex);
  if (g_fd < 0) return;
  const bool error = level <= Level::Error;
  if (g_pending.size() + g_held.size() + line.size() > g_backlogLimit) {
    // No room: an error goes to the file here, after what was handed over only when nothing waits.
    if (error && CanWriteHere()) {
      WriteOut(g_fd, line);
      g_size += line.size();
    } else {
      ++g_droppedEntries;
      g_droppedBytes += line.size();
    }
    return;
  }
  if (g_limit > 0 && g_size > 0 && g_size + line.size() > g_limit) Rotate();
  if (g_held.empty()) g_heldSince = std::chrono::steady_clock::now();
  NoteDropped(g_held);
  g_size += line.size();
  if (error && g_held.empty() && g_pending.empty() && !g_writing && CanWriteHere()) {
    // An error with nothing before it is in the file before the program goes on.
    WriteOut(g_fd, line);
  } else {
    g_held += line;
    if (t_hold == 0 || error || g_held.size() >= kHeldMax) WriteHeldLocked();
    // An error wakes the writer, and waits for it no more than any other entry.
    if (error && !g_pending.empty()) {
      g_errorCame = true;
      g_work.notify_one();
    }
  }
  // A buffer that took a very long entry is not kept that large.
  if (line.capacity() > kHeldMax) std::string().swap(line);
  if (msg.capacity() > kHeldMax) std::string().swap(msg);
}

void Sync() {
  std::unique_lock lock(g_mutex);
  SyncLocked(lock);
}

void SetBacklogLimit(size_t bytes) {
  std::lock_guard lock(g_mutex);
  g_backlogLimit = bytes;
}

void HoldBackWriter(bool held) {
  {
    std::lock_guard lock(g_mutex);
    g_writerHeldBack = held;
  }
  g_work.notify_all();
}

size_t Backlog() {
  std::lock_guard lock(g_mutex);
  return g_pending.size() + g_held.size();
}

Hold::Hold() { ++t_hold; }

Hold::~Hold() {
  if (--t_hold == 0) WriteHeld();
}

void WriteHeld() {
  std::lock_guard lock(g_mutex);
  WriteHeldLocked();
}

void WriteHeldOlderThan(std::chrono::milliseconds age) {
  std::lock_guard lock(g_mutex);
  if (!g_held.empty() && std::chrono::steady_clock::now() - g_heldSince >= age) WriteHeldLocked();
}

}  // namespace lm3::log
