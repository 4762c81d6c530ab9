#include "platform/machine/parsed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace plat {

namespace {

// What tells one version of a file from another.
struct Stamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{}, ctime{};
};

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool operator==(const Stamp& a, const Stamp& b) {
  return a.dev == b.dev && a.ino == b.ino && a.size == b.size && SameTime(a.mtime, b.mtime) &&
         SameTime(a.ctime, b.ctime);
}

Stamp StampOf(const struct stat& st) { return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }

int64_t MarginOf(const struct statfs& fs) {
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2/3/4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
      return 1000000;
    default:
      return -1;
  }
}

int64_t Nanos(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// The clocks read before a file is looked at.
struct LookClock {
  timespec fine{};
  int64_t coarse = 0;
  static LookClock Now() {
    LookClock c;
    c.coarse = CoarseClockNs();
    ::clock_gettime(CLOCK_REALTIME, &c.fine);
    return c;
  }
};

// True when any later write to the file must give it other times than `s`: by the local rule where the file
// system's margin is `local`, else when its times lie well before the fine clock.
bool Settled(const Stamp& s, const LookClock& clock, int64_t local) {
  if (LocalTimesSettled(Nanos(s.mtime), Nanos(s.ctime), local, clock.coarse)) return true;
  // Whole seconds suggest a file system that keeps no finer times.
  const bool coarse = s.mtime.tv_nsec == 0 && s.ctime.tv_nsec == 0;
  const int64_t margin = coarse ? 2'000'000'000 : 50'000'000;
  return std::max(Nanos(s.mtime), Nanos(s.ctime)) < Nanos(clock.fine) - margin;
}

struct Entry {
  bool exists = false;
  Stamp stamp;
  bool settled = false;
  std::string text;  // kept until settled, to compare by content
  std::shared_ptr<const void> value;
  int pin = -1;  // the file read, kept open so that its inode is not reused
  uint64_t used = 0;
};

using Key = std::pair<std::string, std::string>;

constexpr size_t kMaxEntries = 48;

// Files the cache has let go (closed their pin): a version answered before may have lost its pin since.
std::atomic<uint64_t> gLetGo{0};

struct Cache {
  std::mutex mu;
  std::map<Key, Entry> entries;
  uint64_t clock = 0;

  static void Unpin(Entry& e) {
    if (e.pin >= 0) {
      gLetGo.fetch_add(1, std::memory_order_release);
      ::close(e.pin);
    }
    e.pin = -1;
  }
  // Makes room for one more entry: drops the least recently used (machines of finished tests).
  void Trim() {
    while (entries.size() >= kMaxEntries) {
      auto oldest = entries.begin();
      for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.used < oldest->second.used) oldest = it;
      Unpin(oldest->second);
      entries.erase(oldest);
    }
  }
};

Cache& TheCache() {
  static Cache* cache = new Cache;  // never destroyed: readers may run during exit
  return *cache;
}

bool ReadAll(int fd, std::string& text) {
  text.clear();
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    text.append(buf, static_cast<size_t>(n));
  }
}

// The version `e` holds, when a caller may keep it (called with the cache's lock held).
void Tell(const Entry& e, ParsedVersion* version) {
  if (!version) return;
  *version = ParsedVersion{};
  if (!e.exists || !e.settled || e.pin < 0) return;
  version->kept = true;
  version->dev = e.stamp.dev;
  version->ino = e.stamp.ino;
  version->size = e.stamp.size;
  version->mtimeSec = e.stamp.mtime.tv_sec;
  version->mtimeNsec = e.stamp.mtime.tv_nsec;
  version->ctimeSec = e.stamp.ctime.tv_sec;
  version->ctimeNsec = e.stamp.ctime.tv_nsec;
  version->pins = gLetGo.load(std::memory_order_relaxed);
}

std::shared_ptr<const void> Read(const std::string& file, std::string_view kind,
                                 const std::function<std::shared_ptr<const void>(const std::string*)>& parse,
                                 bool* refused, ParsedVersion* version, std::string* cannotRead) {
  if (version) *version = ParsedVersion{};
  if (refused) *refused = false;
  if (cannotRead) cannotRead->clear();
  Cache& cache = TheCache();
  const Key key{file, std::string(kind)};

  // A version kept and settled: one stat tells whether the path still names it.
  {
    struct stat st {};
    const bool found = ::lstat(file.c_str(), &st) == 0;
    const bool missing = !found && errno == ENOENT;
    const bool present = found && S_ISREG(st.st_mode);
    std::lock_guard<std::mutex> lock(cache.mu);
    auto it = cache.entries.find(key);
    // Only a file not there is kept as missing: anything else in its place is looked at again.
    if ((present || missing) && it != cache.entries.end() && it->second.exists == present &&
        (!present || (it->second.settled && it->second.stamp == StampOf(st)))) {
      it->second.used = ++cache.clock;
      Tell(it->second, version);
      return it->second.value;
    }
  }

  // Read before the file is: a change after it gives other times.
  const LookClock readAt = LookClock::Now();
  // The version to read is the one open here: a rename by a writer cannot change it under us.
  // Not blocking on a FIFO or device in the file's place: only a regular file is read.
  std::string relative;
  const bool ours = BelowMachineFolder(file, relative);
  int fd = ours ? OpenBelow(MachinePath(""), relative, O_RDONLY | O_NONBLOCK)
                : ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && ours && errno == ELOOP) {
    // Nothing of a link is read, and nothing is kept: the next read looks again.
    LogLinkRefused(file);
    if (refused) *refused = true;
    if (cannotRead) *cannotRead = "a link, not a file of the machine folder";
    return parse(nullptr);
  }
  // There but not read (not a regular file, or an error other than its absence): nothing is kept.
  std::string why = fd < 0 && errno != ENOENT ? std::strerror(errno) : "";
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    why = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
    ::close(fd);
    fd = -1;
  }
  const bool exists = fd >= 0;
  const Stamp stamp = exists ? StampOf(st) : Stamp{};
  const int64_t local = exists ? LocalTimesMarginOf(fd) : -1;

  std::string text;
  bool haveText = false;
  if (exists) {
    haveText = ReadAll(fd, text);
    if (!haveText) {
      why = std::strerror(errno);
      ::close(fd);
      fd = -1;
    }
  }
  if (!why.empty() && cannotRead) {
    *cannotRead = why;
    return parse(nullptr);
  }
  {
    // A recent file: the same content is the same version.
    std::lock_guard<std::mutex> lock(cache.mu);
    auto it = cache.entries.find(key);
    if (haveText && it != cache.entries.end() && it->second.exists && it->second.stamp == stamp &&
        it->second.text == text) {
      Entry& e = it->second;
      e.used = ++cache.clock;
      if (Settled(stamp, readAt, local)) {
        e.settled = true;
        e.text.clear();
        e.text.shrink_to_fit();
      }
      ::close(fd);
      Tell(e, version);
      return e.value;
    }
  }

  std::shared_ptr<const void> value;
  try {
    value = parse(haveText ? &text : nullptr);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    throw;
  }

  std::lock_guard<std::mutex> lock(cache.mu);
  auto it = cache.entries.find(key);
  if (it == cache.entries.end()) {
    cache.Trim();
    it = cache.entries.emplace(key, Entry{}).first;
  }
  Entry& e = it->second;
  Cache::Unpin(e);
  e.exists = haveText;
  e.stamp = haveText ? stamp : Stamp{};
  e.settled = haveText && Settled(stamp, readAt, local);
  e.text = haveText && !e.settled ? std::move(text) : std::string();
  e.value = value;
  e.pin = haveText ? fd : -1;
  e.used = ++cache.clock;
  Tell(e, version);
  return value;
}

}  // namespace

int64_t LocalTimesMargin(const std::string& path) {
  struct statfs fs {};
  return ::statfs(path.c_str(), &fs) == 0 ? MarginOf(fs) : -1;
}

int64_t LocalTimesMarginOf(int fd) {
  struct statfs fs {};
  return ::fstatfs(fd, &fs) == 0 ? MarginOf(fs) : -1;
}

int64_t CoarseClockNs() {
  struct timespec t {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
  return Nanos(t);
}

// A change made after the coarse clock was read is stamped no earlier than it, on the file systems that stamp
// times from this machine's clock.
bool LocalTimesSettled(int64_t modified, int64_t changed, int64_t margin, int64_t coarse) {
  return margin >= 0 && modified % 1000000000 != 0 && changed % 1000000000 != 0 && modified + margin < coarse &&
         changed + margin < coarse;
}

std::shared_ptr<const void> ReadParsedFile(
    const std::string& file, std::string_view kind,
    const std::function<std::shared_ptr<const void>(const std::string*)>& parse, bool* refused) {
  return Read(file, kind, parse, refused, nullptr, nullptr);
}

std::shared_ptr<const void> ReadParsedFileVersion(
    const std::string& file, std::string_view kind,
    const std::function<std::shared_ptr<const void>(const std::string*)>& parse, ParsedVersion* version,
    std::string* cannotRead) {
  return Read(file, kind, parse, nullptr, version, cannotRead);
}

bool StillParsedVersion(const std::string& file, const ParsedVersion& version) {
  if (!version.kept) return false;
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const bool same = static_cast<unsigned long long>(st.st_dev) == version.dev &&
                    static_cast<unsigned long long>(st.st_ino) == version.ino && st.st_size == version.size &&
                    st.st_mtim.tv_sec == version.mtimeSec && st.st_mtim.tv_nsec == version.mtimeNsec &&
                    st.st_ctim.tv_sec == version.ctimeSec && st.st_ctim.tv_nsec == version.ctimeNsec;
  // Its pin held through the lstat: the inode seen is the file the cache keeps open.
  return same && gLetGo.load(std::memory_order_acquire) == version.pins;
}

std::shared_ptr<const JsonFile> ReadJsonFileShared(const std::string& file) {
  bool refused = false;
  auto read = ReadParsed<JsonFile>(file, "json", [](const std::string* text) {
    auto f = std::make_shared<JsonFile>();
    if (!text) return f;
    f->exists = true;
    // The parser recurses once per level: a file nested deeper is one that does not parse.
    if (JsonDepth(*text, kJsonDepthLimit) <= kJsonDepthLimit) f->value = nlohmann::json::parse(*text, nullptr, false);
    else f->value = nlohmann::json(nlohmann::json::value_t::discarded);
    f->valid = !f->value.is_discarded();
    if (!f->valid) f->value = nullptr;
    return f;
  }, &refused);
  if (!refused) return read;
  auto f = std::make_shared<JsonFile>();
  f->unreadable = true;
  return f;
}

void ForgetParsedFiles() {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> lock(cache.mu);
  for (auto& [k, e] : cache.entries) Cache::Unpin(e);
  cache.entries.clear();
}

}  // namespace plat
