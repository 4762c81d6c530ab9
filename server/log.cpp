#include "server/log.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

namespace lm3::log {

namespace {

// Producers (the threads that log) take g_mutex among themselves; the writer thread never does, so that no
// thread that logs waits for a writer that its processor's other work holds back (it runs at the lowest
// priority) while it holds a lock. Entries go to the writer through a list that takes no lock.
std::mutex g_mutex;
std::atomic<int> g_fd{-1};  // changed under g_fdMutex (and g_mutex but by the writer's renames)
// The log was closed while the writer wrote a batch: the writer closes its descriptor then.
std::atomic<bool> g_closedWhileWriting{false};
std::atomic<bool> g_open{false};  // g_fd is open, read without a lock
std::filesystem::path g_path;
size_t g_size = 0;  // of the file, with the entries held
size_t g_limit = 10u << 20;
// Entries of held threads not yet written, the time the first of them came, and the threads holding.
std::string g_held;
std::chrono::steady_clock::time_point g_heldSince;
thread_local int t_hold = 0;
constexpr size_t kHeldMax = 64 * 1024;
// Held by whoever writes to the file or changes its descriptor: the writer while it writes a batch, Open and
// Close, and a thread that writes an error itself (only when it gets it at once).
std::timed_mutex g_fdMutex;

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

// Entries handed to the writer, newest first; `rotate`: the file is renamed and begun anew before this text.
struct Node {
  std::string text;
  bool rotate = false;
  Node* next = nullptr;
};
std::atomic<Node*> g_list{nullptr};
std::atomic<size_t> g_backlog{0};  // bytes handed over, not yet written
std::atomic<uint64_t> g_handedBytes{0}, g_writtenBytes{0};  // in all, for Sync
// The writer's wake-ups: the word changes at each, and the writer waits on it (a futex).
std::atomic<uint32_t> g_wakeWord{0};
std::atomic<bool> g_writerIdle{false};  // waits for entries to come
std::atomic<bool> g_urgent{false};      // an error, a Sync or a Close waits: no gathering
std::atomic<bool> g_writerHeldBack{false};  // a test seam: the writer takes nothing while set
std::atomic<bool> g_stop{false};
// A test seam: the writer stops in the middle of a batch, holding what it holds then, while set.
std::atomic<bool> g_pauseInBatch{false}, g_pausedInBatch{false};
// The writer gathers entries this long (or this much) before it writes them, so that it does not wake for
// each request.
constexpr auto kGather = std::chrono::milliseconds(100);
constexpr size_t kGatherMax = 1024 * 1024;
// Entries that wait for the writer (held and handed over) take at most this much; past it an entry is
// dropped and counted, an error written by its thread when the file is free at once, and the count told in
// one line once entries are taken again. Under g_mutex.
size_t g_backlogLimit = 8u << 20;
size_t g_droppedEntries = 0, g_droppedBytes = 0;

void WaitWord(uint32_t seen, const timespec* timeout) {
  ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&g_wakeWord), FUTEX_WAIT_PRIVATE, seen, timeout, nullptr, 0);
}
void Wake() {
  g_wakeWord.fetch_add(1);
  ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&g_wakeWord), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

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

// Writes the nodes' texts in order, whole, straight from the nodes (no copy into one run): as many to a call as
// the kernel takes. Stops at a failed write, as WriteOut does.
void WriteTexts(int fd, const std::vector<Node*>& nodes) {
  std::vector<iovec> parts;
  parts.reserve(std::min<size_t>(nodes.size(), IOV_MAX));
  size_t i = 0;
  while (i < nodes.size()) {
    parts.clear();
    for (; i < nodes.size() && parts.size() < IOV_MAX; ++i)
      if (!nodes[i]->text.empty()) parts.push_back({nodes[i]->text.data(), nodes[i]->text.size()});
    for (size_t at = 0; at < parts.size();) {
      ssize_t n = ::writev(fd, parts.data() + at, static_cast<int>(parts.size() - at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      // Past what the call took.
      for (auto left = static_cast<size_t>(n); left > 0;) {
        iovec& v = parts[at];
        if (left >= v.iov_len) {
          left -= v.iov_len;
          ++at;
        } else {
          v.iov_base = static_cast<char*>(v.iov_base) + left;
          v.iov_len -= left;
          left = 0;
        }
      }
    }
  }
}

// With g_fdMutex held: writes the nodes (oldest first) and frees them; the bytes written.
size_t WriteNodes(Node* oldest, int& fd, const std::filesystem::path& path) {
  size_t bytes = 0;
  std::vector<Node*> run;  // written together
  auto flush = [&] {
    if (fd >= 0 && !run.empty()) WriteTexts(fd, run);
    for (Node* n : run) delete n;
    run.clear();
  };
  for (Node* n = oldest; n;) {
    Node* next = n->next;
    if (n->rotate) {
      flush();
      fd = Reopen(fd, path);
    }
    bytes += n->text.size();
    run.push_back(n);
    n = next;
  }
  flush();
  return bytes;
}

// The handed-over nodes, oldest first, taken from the list.
Node* TakeAll() {
  Node* n = g_list.exchange(nullptr);
  Node* oldest = nullptr;
  while (n) {
    Node* next = n->next;
    n->next = oldest;
    oldest = n;
    n = next;
  }
  return oldest;
}

void Written(size_t bytes) {
  g_backlog.fetch_sub(bytes);
  g_writtenBytes.fetch_add(bytes);
  g_writtenBytes.notify_all();
}

struct Writer {
  std::thread thread;
  void Run() {
    // Its writes wait for nothing a request waits for: on a busy processor it gives way to the threads that
    // answer requests, which would otherwise wait behind it for the rest of its time slice.
    ::pthread_setname_np(::pthread_self(), "lm3-log");
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
    for (;;) {
      const bool stop = g_stop.load();
      if (g_writerHeldBack.load() && !stop) {
        const uint32_t seen = g_wakeWord.load();
        if (g_writerHeldBack.load() && !g_stop.load()) WaitWord(seen, nullptr);
        continue;
      }
      if (!g_list.load()) {
        if (stop) break;
        // Waits for entries to come; a thread that hands some over wakes it only then.
        const uint32_t seen = g_wakeWord.load();
        g_writerIdle.store(true);
        if (!g_list.load() && !g_stop.load() && !g_writerHeldBack.load()) WaitWord(seen, nullptr);
        g_writerIdle.store(false);
        continue;
      }
      // While entries keep coming it wakes once a gathering time, by itself.
      if (!stop && !g_urgent.load() && g_backlog.load() < kGatherMax) {
        const uint32_t seen = g_wakeWord.load();
        timespec gather{0, std::chrono::duration_cast<std::chrono::nanoseconds>(kGather).count()};
        if (!g_urgent.load() && !g_stop.load()) WaitWord(seen, &gather);
      }
      if (g_writerHeldBack.load() && !g_stop.load()) continue;
      g_urgent.store(false);
      std::unique_lock fdLock(g_fdMutex);
      Node* oldest = TakeAll();
      if (!oldest) continue;
      int fd = g_fd;
      if (g_pauseInBatch.load()) {
        g_pausedInBatch.store(true);
        while (g_pauseInBatch.load()) {
          const uint32_t seen = g_wakeWord.load();
          if (g_pauseInBatch.load()) WaitWord(seen, nullptr);
        }
        g_pausedInBatch.store(false);
      }
      const size_t bytes = WriteNodes(oldest, fd, g_path);
      if (g_closedWhileWriting.exchange(false)) {
        if (fd >= 0) ::close(fd);
      } else if (fd != g_fd) {
        g_fd = fd;
        g_open.store(fd >= 0);
      }
      fdLock.unlock();
      Written(bytes);
    }
  }
  ~Writer() {
    g_stop.store(true);
    Wake();
    if (thread.joinable()) thread.join();
  }
};
Writer g_writer;

// With g_mutex held: hands a node over and wakes the writer when it waits idle, or when it should not gather.
void HandOver(std::string text, bool rotate, bool urgent) {
  if (!g_writer.thread.joinable()) g_writer.thread = std::thread([] { g_writer.Run(); });
  const size_t size = text.size();
  Node* n = new Node{std::move(text), rotate, nullptr};
  g_backlog.fetch_add(size);
  g_handedBytes.fetch_add(size);
  n->next = g_list.load();
  while (!g_list.compare_exchange_weak(n->next, n)) {
  }
  if (urgent) g_urgent.store(true);
  if (g_writerIdle.load() || urgent || g_backlog.load() >= kGatherMax) Wake();
}

struct Now {
  std::string text;   // local time in RFC 3339 form
  std::string field;  // "time=" and the text as the log writes it
};
const Now& NowOfThisSecond();
void AppendEntryRest(std::string& line, Level level, std::string_view msg, const Fields& fields);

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
void WriteHeldLocked(bool urgent = false) {
  if (g_held.empty()) return;
  if (g_fd >= 0) {
    std::string text;
    text.swap(g_held);
    // The next entries held take about as much: room for them at once, not grown entry by entry.
    g_held.reserve(std::min(text.size(), kHeldMax));
    HandOver(std::move(text), false, urgent);
  }
  g_held.clear();
}

// With g_mutex held: what came so far stays in the file, which the writer then renames and begins anew.
void Rotate() {
  WriteHeldLocked();
  HandOver({}, true, false);
  g_size = 0;
}

// Waits until what was handed over so far is in the file.
void SyncHanded() {
  const uint64_t target = g_handedBytes.load();
  if (g_writtenBytes.load() >= target) return;
  g_urgent.store(true);
  Wake();
  for (uint64_t w; (w = g_writtenBytes.load()) < target;) g_writtenBytes.wait(w);
}

// Bytes a value may hold and still go in bare.
constexpr std::array<bool, 256> kBare = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c)
    t[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
  return t;
}();

// How many bytes at the start of s could go in bare.
size_t BarePrefix(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && kBare[static_cast<unsigned char>(s[i])]) ++i;
  return i;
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

// Bytes that go into a quoted value as they are: printable ASCII but '"' and '\\'.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> t{};
  for (int c = 0x20; c < 0x7F; ++c) t[c] = c != '"' && c != '\\';
  return t;
}();

#if !defined(__SSE2__)
// Whether all 8 bytes of w are plain: entries are mostly plain text, taken a word at a time.
bool PlainWord(uint64_t w) {
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto hasZero = [&](uint64_t v) { return (v - ones) & ~v & highs; };
  const uint64_t control = (w - ones * 0x20) & ~w & highs;  // a byte under 0x20
  const uint64_t high = ((w + ones) | w) & highs;           // a byte of 0x7F or more
  return !(control | high | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\')));
}
#endif

// The end of the run of plain bytes of s that begins at i.
size_t PlainEnd(std::string_view s, size_t i) {
#if defined(__SSE2__)
  // 16 bytes at a time, and the first byte that is not plain found at once. As signed bytes, the plain ones
  // are those above 0x1F and below 0x7F.
  const __m128i low = _mm_set1_epi8(0x1F), high = _mm_set1_epi8(0x7F), quote = _mm_set1_epi8('"'),
                backslash = _mm_set1_epi8('\\');
  for (; i + 16 <= s.size(); i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
    const __m128i printable = _mm_and_si128(_mm_cmpgt_epi8(x, low), _mm_cmplt_epi8(x, high));
    const __m128i marks = _mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, backslash));
    const unsigned plain = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(marks, printable)));
    if (plain != 0xFFFF) return i + static_cast<size_t>(__builtin_ctz(~plain));
  }
#else
  for (uint64_t w; i + 8 <= s.size(); i += 8) {
    std::memcpy(&w, s.data() + i, 8);
    if (!PlainWord(w)) break;
  }
#endif
  while (i < s.size() && kPlain[static_cast<unsigned char>(s[i])]) ++i;
  return i;
}

// From: how many bytes at the start are known to be plain. Written in place into `out`, which grows as the
// escapes need (no call per escape).
void AppendQuoted(std::string& out, std::string_view s, size_t from = 0) {
  static constexpr char hex[] = "0123456789abcdef";
  size_t w = out.size();
  out.resize(w + s.size() + 16);
  // Room for n more bytes at w.
  auto room = [&](size_t n) {
    if (w + n > out.size()) out.resize(std::max(out.size() * 2, w + n));
  };
  auto escape = [&](char e) {
    room(2);
    out[w++] = '\\';
    out[w++] = e;
  };
  auto hexByte = [&](unsigned char c) {
    room(4);
    out[w++] = '\\';
    out[w++] = 'x';
    out[w++] = hex[c >> 4];
    out[w++] = hex[c & 15];
  };
  out[w++] = '"';
  for (size_t i = 0; i < s.size();) {
    // Runs that need no escape go in whole.
    size_t run = PlainEnd(s, std::max(i, from));
    if (run > i) {
      room(run - i);
      std::memcpy(out.data() + w, s.data() + i, run - i);
      w += run - i;
      i = run;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': escape('"'); break;
        case '\\': escape('\\'); break;
        case '\a': escape('a'); break;
        case '\b': escape('b'); break;
        case '\f': escape('f'); break;
        case '\n': escape('n'); break;
        case '\r': escape('r'); break;
        case '\t': escape('t'); break;
        case '\v': escape('v'); break;
        default: hexByte(c);
      }
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t len = DecodeUtf8(s, i, cp);
    if (len == 0) {
      hexByte(c);
      ++i;
    } else if (IsPrintableNonAscii(cp)) {
      room(len);
      std::memcpy(out.data() + w, s.data() + i, len);
      w += len;
      i += len;
    } else {
      room(6);
      out[w++] = '\\';
      out[w++] = 'u';
      for (int shift = 12; shift >= 0; shift -= 4) out[w++] = hex[(cp >> shift) & 15];
      i += len;
    }
  }
  room(1);
  out[w++] = '"';
  out.resize(w);
}

// A value as the log writes it, appended.
void AppendValue(std::string& out, std::string_view value) {
  const size_t bare = BarePrefix(value);
  if (bare == value.size()) out.append(value);
  else AppendQuoted(out, value, bare);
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
  {
    std::lock_guard lock(g_mutex);
    WriteHeldLocked();
  }
  SyncHanded();
  std::lock_guard lock(g_mutex);
  std::lock_guard fdLock(g_fdMutex);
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
  std::lock_guard lock(g_mutex);
  WriteHeldLocked(true);
  // What waits is written here, at the caller's priority, once the writer has ended the batch it writes (a
  // bounded one): a writer that a busy processor holds back keeps no stop waiting.
  std::unique_lock fdLock(g_fdMutex, std::defer_lock);
  const bool free = fdLock.try_lock_for(std::chrono::seconds(2));
  std::string note;
  NoteDropped(note);
  if (free) {
    Node* oldest = TakeAll();
    int fd = g_fd;
    size_t bytes = WriteNodes(oldest, fd, g_path);
    if (fd >= 0 && !note.empty()) WriteOut(fd, note);
    Written(bytes);
    if (fd >= 0) ::close(fd);
  } else {
    // The writer still writes (it closes its descriptor then); what waits is lost.
    g_closedWhileWriting.store(true);
    size_t bytes = 0;
    for (Node* n = TakeAll(); n;) {
      bytes += n->text.size();
      Node* next = n->next;
      delete n;
      n = next;
    }
    Written(bytes);
  }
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
  if (g_backlog.load() + g_held.size() + line.size() > g_backlogLimit) {
    // No room: an error goes to the file here when nothing else writes it now.
    std::unique_lock fdLock(g_fdMutex, std::try_to_lock);
    if (error && fdLock.owns_lock() && g_fd >= 0) {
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
  bool written = false;
  if (error && g_held.empty() && g_backlog.load() == 0) {
    // An error with nothing before it is in the file before the program goes on.
    std::unique_lock fdLock(g_fdMutex, std::try_to_lock);
    if (fdLock.owns_lock() && !g_list.load() && g_fd >= 0) {
      WriteOut(g_fd, line);
      written = true;
    }
  }
  if (!written) {
    g_held += line;
    // An error wakes the writer, and waits for it no more than any other entry.
    if (t_hold == 0 || error || g_held.size() >= kHeldMax) WriteHeldLocked(error);
  }
  // A buffer that took a very long entry is not kept that large.
  if (line.capacity() > kHeldMax) std::string().swap(line);
  if (msg.capacity() > kHeldMax) std::string().swap(msg);
}

void Sync() { SyncHanded(); }

void SetBacklogLimit(size_t bytes) {
  std::lock_guard lock(g_mutex);
  g_backlogLimit = bytes;
}

void HoldBackWriter(bool held) {
  g_writerHeldBack.store(held);
  Wake();
}

void PauseWriterInBatch(bool paused) {
  g_pauseInBatch.store(paused);
  Wake();
}

bool WriterPausedInBatch() { return g_pausedInBatch.load(); }

size_t Backlog() {
  std::lock_guard lock(g_mutex);
  return g_backlog.load() + g_held.size();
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
