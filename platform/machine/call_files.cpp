#include "platform/machine/call_files.h"
#include "platform/machine/call_files_sync.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"

namespace plat {

namespace {

constexpr std::string_view kTempMark = ".lmd-tmp-";
constexpr std::string_view kSideMark = ".lmd-old-";
constexpr std::string_view kMadeMark = ".lmd-new-";
// Room left for the marks in a file name of at most 255 bytes.
constexpr size_t kNameKept = 200;

// A file the running call made or replaced.
struct Record {
  std::string file;
  std::string side;  // the old content when the call replaced a file, else a mark that it made the file
  bool existed = false;
  dev_t dev = 0;  // the file the call put there
  ino_t ino = 0;
  bool removed = false;  // the call removed it last
};

struct CallState {
  bool active = false;
  int upkeep = 0;
  std::vector<Record> records;
};

CallState& State() {
  thread_local CallState s;
  return s;
}

thread_local uint64_t tFilesWritten = 0;
thread_local uint64_t tFolderSyncs = 0;
thread_local int tUnsynced = 0;  // Unsynced scopes
std::atomic<int> gSyncs{0};       // folder syncs since FailFolderSync
std::atomic<int> gSyncFailAt{0};  // the first one that fails, 0 for none
std::atomic<int> gSyncFails{0};   // and how many fail from it

Record* Find(CallState& s, const std::string& file) {
  for (Record& r : s.records)
    if (r.file == file) return &r;
  return nullptr;
}

// "<folder>/<name><mark><pid>-", the name cut so the whole stays a valid file name.
std::string Stem(const std::string& target, std::string_view mark) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.size() > kNameKept) name.resize(kNameKept);
  return folder + name + std::string(mark) + std::to_string(static_cast<long>(::getpid())) + "-";
}

bool WriteAllTo(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A second name for `from` beside `target`: "<target><mark><pid>-<ino>-XXXXXX", `ino` the file the call puts
// at `target`, so that what an ended process left can be told from a later writer's file. Empty when none
// can be made.
std::string LinkSide(const std::string& from, const std::string& target, std::string_view mark, ino_t ino) {
  thread_local std::mt19937 rnd{std::random_device{}()};
  static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::string stem = Stem(target, mark) + std::to_string(static_cast<unsigned long long>(ino)) + "-";
  for (int tries = 0; tries < 100; ++tries) {
    std::string side = stem;
    for (int i = 0; i < 6; ++i) side.push_back(digits[rnd() % 36]);
    if (::link(from.c_str(), side.c_str()) == 0) return side;
    if (errno != EEXIST) return {};
  }
  return {};
}

void Remember(const std::string& file, const std::string& side, bool existed, const struct stat& st) {
  CallState& s = State();
  if (!s.active || s.upkeep > 0) return;
  if (Record* r = Find(s, file)) {
    if (!side.empty()) {
      if (!r->side.empty()) ::unlink(r->side.c_str());
      r->side = side;
    }
    r->dev = st.st_dev;
    r->ino = st.st_ino;
    r->removed = false;
    return;
  }
  s.records.push_back({file, side, existed, st.st_dev, st.st_ino, false});
}

// A put-back's folder sync, tried once more when it fails.
bool SyncAgain(const std::string& file) { return callfiles::SyncFolderOf(file) || callfiles::SyncFolderOf(file); }

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Outside a call, a file put at `target` whose folder could not be synced: the target as it was, unless someone
// replaced the file since. `kept` names the old content (empty when there was none), `exchanged` when it is
// the name the exchange left it under. Old content that cannot be put back is left for the leftover sweep
// under a side name, as is the mark of a new file whose removal cannot be synced.
void PutBackUnsynced(const std::string& target, const std::string& kept, bool exchanged, const struct stat& made) {
  struct stat now {};
  if (::lstat(target.c_str(), &now) != 0 || !Same(now, made)) {
    if (!kept.empty()) ::unlink(kept.c_str());
    return;
  }
  if (kept.empty()) {
    const std::string mark = LinkSide(target, target, kMadeMark, made.st_ino);
    if (::unlink(target.c_str()) == 0 && SyncAgain(target) && !mark.empty()) ::unlink(mark.c_str());
  } else {
    const bool back = exchanged ? ::renameat2(AT_FDCWD, kept.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0
                                : ::rename(kept.c_str(), target.c_str()) == 0;
    if (back)
      SyncAgain(target);
    else
      LinkSide(kept, target, kSideMark, made.st_ino);
    ::unlink(kept.c_str());  // after an exchange the new content; else the old one's second name
  }
}

// What a temp or side file's name tells: its writer (0 when the name is neither), its mark, the length of
// the target's name before the mark and the inode the call put at the target (0 when not named).
struct Leftover {
  long pid = 0;
  std::string_view mark;
  size_t stem = 0;
  unsigned long long ino = 0;
};

Leftover ParseLeftover(const std::string& name) {
  // Digits up to a '-', which `i` is left on.
  auto number = [&](size_t& i, unsigned long long& n) {
    const size_t from = i;
    for (n = 0; i < name.size() && name[i] >= '0' && name[i] <= '9' && n < (1ULL << 60); ++i)
      n = n * 10 + static_cast<unsigned>(name[i] - '0');
    return i > from && i < name.size() && name[i] == '-';
  };
  size_t at = std::string::npos;
  std::string_view mark;
  for (std::string_view m : {kTempMark, kSideMark, kMadeMark}) {
    const size_t found = name.rfind(m);
    if (found != std::string::npos && (at == std::string::npos || found > at)) at = found, mark = m;
  }
  if (at == std::string::npos) return {};
  size_t i = at + mark.size();
  unsigned long long pid = 0, ino = 0;
  if (!number(i, pid) || pid == 0 || pid >= (1ULL << 40)) return {};
  ++i;
  Leftover l{static_cast<long>(pid), mark, at, 0};
  if (mark != kTempMark && number(i, ino)) l.ino = ino;
  return l;
}

bool Gone(long pid) { return pid != static_cast<long>(::getpid()) && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

bool Replace(const fs::path& file, std::string_view bytes, std::optional<mode_t> mode) {
  const std::string path = file.string();
  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  if (!mode) {
    struct stat st {};
    mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0600;
  }
  std::string temp;
  const int fd = callfiles::OpenTemp(path, *mode, &temp);
  if (fd < 0) return false;
  if (!WriteAllTo(fd, bytes)) {
    callfiles::Discard(fd, temp);
    return false;
  }
  if (!callfiles::Commit(fd, temp, path)) return false;
  journal::Wrote(path, bytes);
  return true;
}

}  // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes) { return Replace(file, bytes, {}); }

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, unsigned mode) {
  return Replace(file, bytes, static_cast<mode_t>(mode));
}

namespace callfiles {

void OnCallStart() {
  CallState& s = State();
  s.active = true;
  s.records.clear();
}

void OnCallEnd(bool failed) {
  CallState& s = State();
  for (auto r = s.records.rbegin(); r != s.records.rend(); ++r) {
    // A put-back that cannot be made, or a made file's removal that cannot be synced, leaves the side name
    // for the leftover sweep of the next process.
    bool leave = false;
    if (failed && r->removed) {
      // Put back unless someone made the file again since.
      struct stat now {};
      if (r->existed && !r->side.empty() && ::lstat(r->file.c_str(), &now) != 0 && errno == ENOENT) {
        if (::rename(r->side.c_str(), r->file.c_str()) == 0)
          SyncAgain(r->file);
        else
          leave = true;
      }
    } else if (failed) {
      struct stat now {};
      const bool ours = ::lstat(r->file.c_str(), &now) == 0 && now.st_dev == r->dev && now.st_ino == r->ino;
      if (ours && r->existed && !r->side.empty()) {
        if (::rename(r->side.c_str(), r->file.c_str()) == 0)
          SyncAgain(r->file);
        else
          leave = true;
      } else if (ours && !r->existed) {
        leave = ::unlink(r->file.c_str()) != 0 || !SyncAgain(r->file);
      }
    }
    if (!r->side.empty() && !leave) ::unlink(r->side.c_str());
  }
  s.records.clear();
  s.active = false;
}

int OpenTemp(const std::string& target, unsigned mode, std::string* temp) {
  std::string name = Stem(target, kTempMark) + "XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
    ::close(fd);
    ::unlink(name.c_str());
    return -1;
  }
  *temp = std::move(name);
  return fd;
}

bool Commit(int fd, const std::string& temp, const std::string& target, bool syncFolder) {
  if (!journal::WillWrite(target)) {
    Discard(fd, temp);
    return false;
  }
  struct stat made {};
  const bool sync = tUnsynced == 0;
  bool ok = (!sync || ::fsync(fd) == 0) && ::fstat(fd, &made) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  CallState& s = State();
  std::string side;
  bool existed = false;
  // A file in place is exchanged with the new one rather than renamed over: on a file system that, at a rename
  // over a file, writes the new file's data out at once, removing the old one then waits for that write. Only
  // once the new data is synced: an unsynced file renamed over keeps that implied write, so that a power loss
  // leaves the old content or the new one, never an empty file in its place.
  bool exchange = false;
  const bool remembers = s.active && s.upkeep == 0;
  if (!remembers) {
    struct stat old {};
    exchange = sync && ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  } else {
    // The old content, or a mark that the call made the file, named after the file put there now.
    if (const Record* r = Find(s, target)) {
      existed = r->existed;
      if (!r->existed || !r->side.empty())
        side = LinkSide(r->existed ? r->side : temp, target, r->existed ? kSideMark : kMadeMark, made.st_ino);
    } else {
      struct stat old {};
      existed = ::lstat(target.c_str(), &old) == 0;
      if (existed && S_ISREG(old.st_mode) && sync) {
        // The new file under the side name first, then exchanged with the old: the side name holds the old
        // content from the moment the new one is in place.
        side = LinkSide(temp, target, kSideMark, made.st_ino);
        exchange = !side.empty();
      } else if (existed && S_ISREG(old.st_mode)) {
        side = LinkSide(target, target, kSideMark, made.st_ino);
      } else if (!existed) {
        side = LinkSide(temp, target, kMadeMark, made.st_ino);
      }
    }
  }
  const std::string& incoming = remembers ? side : temp;
  const bool syncs = sync && syncFolder;
  // Outside a call the old content keeps a name until the folder is synced, so a failed sync can put it back.
  std::string kept;
  bool placed = exchange && ::renameat2(AT_FDCWD, incoming.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
  if (placed) {
    if (remembers || !syncs)
      ::unlink(temp.c_str());  // the new file's second name, or (kept by nobody) the old content
    else
      kept = temp;
  } else if (remembers && exchange) {
    // No exchange here: the old content gets the side name, and the new file is renamed over it.
    ::unlink(side.c_str());
    side = LinkSide(target, target, kSideMark, made.st_ino);
  } else if (!remembers && syncs) {
    // Named without the inode: should this process end before the name goes, no later one takes it back.
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && !S_ISDIR(old.st_mode)) kept = LinkSide(target, target, kSideMark, 0);
  }
  if (!placed && ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    if (!side.empty()) ::unlink(side.c_str());
    if (!kept.empty()) ::unlink(kept.c_str());
    return false;
  }
  ++tFilesWritten;
  if (syncs && !SyncFolderOf(target)) {
    // The file is in place but may not outlive a crash: the write fails.
    if (remembers) {
      Remember(target, side, existed, made);
      db::LoseCall();
    } else {
      PutBackUnsynced(target, kept, placed, made);
    }
    return false;
  }
  if (!kept.empty()) ::unlink(kept.c_str());
  Remember(target, side, existed, made);
  return true;
}

Unsynced::Unsynced() { ++tUnsynced; }
Unsynced::~Unsynced() { --tUnsynced; }

Upkeep::Upkeep() { ++State().upkeep; }
Upkeep::~Upkeep() { --State().upkeep; }

void Discard(int fd, const std::string& temp) {
  if (fd >= 0) ::close(fd);
  ::unlink(temp.c_str());
}

bool CreateEmpty(const std::string& target, unsigned mode) {
  std::string temp;
  const int fd = OpenTemp(target, mode, &temp);
  if (fd < 0) return false;
  struct stat made {};
  bool ok = ::fsync(fd) == 0 && ::fstat(fd, &made) == 0;
  ok = ::close(fd) == 0 && ok;
  const CallState& s = State();
  const std::string side = ok && s.active && s.upkeep == 0 ? LinkSide(temp, target, kMadeMark, made.st_ino) : "";
  const bool linked = ok && ::link(temp.c_str(), target.c_str()) == 0;
  ::unlink(temp.c_str());
  if (linked) {
    ++tFilesWritten;
    const bool synced = SyncFolderOf(target);
    Remember(target, side, false, made);
    if (synced) return true;
    if (s.active && s.upkeep == 0)
      db::LoseCall();
    else
      PutBackUnsynced(target, "", false, made);
    return false;
  }
  if (!side.empty()) ::unlink(side.c_str());
  struct stat st {};
  return ::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Remove(const std::string& file) {
  CallState& s = State();
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return false;
  if (!s.active || s.upkeep > 0 || !S_ISREG(st.st_mode)) {
    // The entry keeps a second name until the folder is synced: a failed sync puts it back.
    const std::string side = S_ISDIR(st.st_mode) ? "" : LinkSide(file, file, kSideMark, 0);
    if (::unlink(file.c_str()) != 0) {
      if (!side.empty()) ::unlink(side.c_str());
      return false;
    }
    if (SyncFolderOf(file)) {
      if (!side.empty()) ::unlink(side.c_str());
      return true;
    }
    if (!side.empty() && ::link(side.c_str(), file.c_str()) == 0) SyncAgain(file);
    if (!side.empty()) ::unlink(side.c_str());
    return false;
  }
  Record* r = Find(s, file);
  // The content before the call: kept by the record of a file the call wrote, else kept now under a side
  // name (its inode left out of the name, so a later process never takes it back).
  std::string side;
  if (!r && (side = LinkSide(file, file, kSideMark, 0)).empty()) return false;
  if (::unlink(file.c_str()) != 0) {
    if (!side.empty()) ::unlink(side.c_str());
    return false;
  }
  ++tFilesWritten;
  const bool synced = SyncFolderOf(file);
  if (!r) {
    s.records.push_back({file, side, true, 0, 0, true});
  } else {
    r->removed = true;
  }
  if (!synced) db::LoseCall();
  return synced;
}

uint64_t FilesWritten() { return tFilesWritten; }

uint64_t FolderSyncs() { return tFolderSyncs; }

bool Made(const std::string& file) {
  ++tFilesWritten;
  struct stat st {};
  const CallState& s = State();
  const bool there = ::lstat(file.c_str(), &st) == 0;
  const bool remembers = s.active && s.upkeep == 0;
  if (there && remembers) Remember(file, LinkSide(file, file, kMadeMark, st.st_ino), false, st);
  if (SyncFolderOf(file)) return true;
  if (remembers)
    db::LoseCall();
  else if (there)
    PutBackUnsynced(file, "", false, st);
  return false;
}

bool SyncFolderOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  ++tFolderSyncs;
  const int n = ++gSyncs;
  const int failAt = gSyncFailAt.load();
  const bool ok = !(failAt > 0 && n >= failAt && n - failAt < gSyncFails.load()) && ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

namespace {

// The file that the unfinished call of `l` (named `name` in `folder`) put in place, while it is still there:
// the name before the mark, or for a name cut short the entry of the folder that starts so and holds the inode.
std::string CallsFile(const fs::path& folder, const std::string& name, const Leftover& l) {
  const std::string stem = name.substr(0, l.stem);
  auto ours = [&](const std::string& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_ino == l.ino;
  };
  if (stem.size() < kNameKept) return ours((folder / stem).string()) ? (folder / stem).string() : "";
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n.size() > stem.size() && n.compare(0, stem.size(), stem) == 0 && ParseLeftover(n).pid == 0 &&
        ours(it->path().string()))
      return it->path().string();
  }
  return "";
}

}  // namespace

void RemoveLeftovers(const fs::path& folder, bool recursive) {
  std::error_code ec;
  std::vector<fs::path> found;
  auto note = [&](const fs::directory_entry& e) {
    std::error_code ec;
    if (!e.is_regular_file(ec) || e.is_symlink(ec)) return;
    const long pid = ParseLeftover(e.path().filename().string()).pid;
    if (pid > 0 && Gone(pid)) found.push_back(e.path());
  };
  if (recursive) {
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      note(*it);
  } else {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) note(*it);
  }
  // A file the unfinished call replaced gets its old content back, one it made goes; a later writer's stays.
  for (const fs::path& p : found) {
    const std::string name = p.filename().string();
    const Leftover l = ParseLeftover(name);
    const std::string file = l.ino ? CallsFile(p.parent_path(), name, l) : "";
    // What cannot be finished (a rename refused, a removal whose folder cannot be synced) keeps its side file
    // for the next sweep.
    if (!file.empty() && l.mark == kSideMark) {
      if (::rename(p.c_str(), file.c_str()) == 0) SyncAgain(file);
      continue;
    }
    if (!file.empty() && l.mark == kMadeMark && (::unlink(file.c_str()) != 0 || !SyncAgain(file))) continue;
    ::unlink(p.c_str());
  }
}

void SweepOnce(std::string_view folder) {
  thread_local std::string last;
  std::string_view f = folder;
  while (f.size() > 1 && f.back() == '/') f.remove_suffix(1);
  if (f == last) return;
  static std::mutex mutex;
  static std::set<std::string, std::less<>> opened;
  bool first = false;
  {
    std::lock_guard<std::mutex> lock(mutex);
    first = opened.insert(std::string(f)).second;
  }
  if (first) RemoveLeftovers(fs::path(f), true);
  last = std::string(f);
}

}  // namespace callfiles

}  // namespace plat

namespace plat::testing {

void FailFolderSync(int k, int count) {
  plat::gSyncs = 0;
  plat::gSyncFails = count;
  plat::gSyncFailAt = k;
}

}  // namespace plat::testing
