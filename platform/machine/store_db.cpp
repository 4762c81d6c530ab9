#include "platform/machine/store_db.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include "platform/machine/machine.h"
#include "platform/machine/parsed_file.h"
#include "platform/machine/store_seed.h"
#include "platform/registry/profile_rows.h"
#include "platform/registry/refold.h"
#include "platform/win/errors.h"

namespace plat::db {

namespace {

struct ThreadState {
  std::map<std::string, std::unique_ptr<Connection>> connections;
  int depth = 0;             // StoreCall nesting
  uint64_t calls = 0;        // outermost calls begun
  uint64_t stage = 0;        // changes at each outermost call and after each interlude: the file is checked once in it
  int checkScopes = 0;       // FileCheckScope nesting
  bool callWrites = false;   // the outermost call may write: its transaction takes the write lock at once
  int upkeep = 0;            // upkeep scopes
  bool upkeepOwns = false;   // the open transaction is the upkeep's own
  bool lost = false;         // a commit inside the outermost call failed: the call fails
  struct Paused {
    int depth;
    bool writes, lost;
  };
  std::vector<Paused> paused;  // the calls an interlude set aside
  Connection* active = nullptr;  // the connection whose transaction the call (or upkeep) holds
  uint64_t busyStage = 0;        // the call stage in which a lock wait gave up
};

// Set when the thread's state is destroyed (thread exit); a static object's destructor may still call in.
thread_local bool tStateGone = false;

struct StateHolder {
  ThreadState state;
  ~StateHolder() { tStateGone = true; }
};

ThreadState& State() {
  if (tStateGone) {
    thread_local ThreadState* late = nullptr;
    if (!late) late = new ThreadState;  // kept to the end of the process
    return *late;
  }
  thread_local StateHolder holder;
  return holder.state;
}

std::mutex gMu;
std::map<std::string, std::string>& Redirects() {
  static auto* m = new std::map<std::string, std::string>;
  return *m;
}
std::set<std::string>& Logged() {
  static auto* s = new std::set<std::string>;
  return *s;
}

void Log(const std::string& path, const std::string& why) {
  {
    std::lock_guard<std::mutex> lock(gMu);
    if (!Logged().insert(path + "\n" + why).second) return;
  }
  std::fprintf(stderr, "lmd: the machine's store %s cannot be used: %s\n", path.c_str(), why.c_str());
}

std::atomic<int> gWrites{0};
std::atomic<int> gFailAt{0};
std::atomic<int> gTransactions{0};
std::atomic<int> gWholeChecks{0};
std::atomic<int> gFileChecks{0};
std::atomic<int> gFolderOnlyChecks{0};
std::mutex gFailedMutex;
std::string gFailedWhat;
thread_local std::string tLastOpenError;
std::atomic<int> gLockWait{10000};
std::atomic<void (*)()> gMissingSeen{nullptr};
std::atomic<void (*)(std::string&)> gLocksRead{nullptr};
std::atomic<void (*)()> gLogLook{nullptr};
std::atomic<void (*)(pid_t&)> gReaderLooked{nullptr};
thread_local uint32_t tCommitFailure = 0;
thread_local uint64_t tLockTimeouts = 0;
thread_local uint32_t tOpenFailure = 0;  // why the last CurrentConnection answered none: ERROR_BUSY or ERROR_BADDB

// The Windows code of the connection's last error, `err` the system's error then.
uint32_t CodeOf(sqlite3* db, int err) {
  const int rc = sqlite3_extended_errcode(db) & 0xFF;
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return ERROR_BUSY;
  if (rc == SQLITE_FULL || err == ENOSPC || err == EFBIG || err == EDQUOT) return ERROR_DISK_FULL;
  if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) return ERROR_BADDB;
  return ERROR_WRITE_FAULT;
}

}  // namespace

namespace {

// The call stage whose wait for a lock gave up: the rest of that call does not wait again.
uint64_t CallStage() {
  const ThreadState& s = State();
  return s.depth > 0 || s.checkScopes > 0 ? s.stage : 0;
}

// How long the next lock wait of this thread may be: none once a wait of the same call gave up.
int LockWaitNow() {
  const ThreadState& s = State();
  const uint64_t stage = CallStage();
  return stage != 0 && s.busyStage == stage ? 0 : gLockWait.load(std::memory_order_relaxed);
}

// The log line of a lock not given within `ms`.
void LogLockWait(const std::string& path, int ms) {
  ++tLockTimeouts;
  State().busyStage = CallStage();
  std::fprintf(stderr, "lmd: the machine's store %s is held by another program: gave up after %d ms\n", path.c_str(),
               ms);
}

}  // namespace

uint32_t Connection::LockConflict() {
  if (CodeOf(db_, 0) != ERROR_BUSY) return 0;
  LogLockWait(path_, lockWait_);
  return ERROR_BUSY;
}

bool Connection::Begin(bool immediate, bool wait) {
  tCommitFailure = 0;
  const int lockWait = wait ? LockWaitNow() : 0;
  if (lockWait != lockWait_) sqlite3_busy_timeout(db_, lockWait_ = lockWait);
  if (!Run(immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED")) {
    const bool busy = CodeOf(db_, 0) == ERROR_BUSY;
    failure_ = busy ? ERROR_BUSY : ERROR_BADDB;
    if (busy && lockWait > 0) {
      LogLockWait(path_, lockWait);
    } else if (busy) {
      ++tLockTimeouts;
    } else {
      Log(path_, sqlite3_errmsg(db_));
    }
    const int rc = sqlite3_extended_errcode(db_) & 0xFF;
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) ForgetCheck(path_);
    return false;
  }
  gTransactions.fetch_add(1, std::memory_order_relaxed);
  ++begins_;
  immediate_ = immediate;
  begun_ = allChanges_;
  begunRows_ = Rows();
  return true;
}

bool Connection::End(bool commit) {
  const bool versionKnown = versionStage_ == begins_;
  ++begins_;
  // The pager's version counts this connection's commits as well as the others': unchanged at the next
  // transaction, nobody else has committed since.
  auto mark = [&] {
    versionMarked_ = versionKnown;
    if (versionKnown) markedAt_ = PagerVersion();
  };
  errno = 0;
  if (commit && Run("COMMIT")) {
    mark();
    return true;
  }
  if (commit) {
    // SQLite keeps no system error for every failed write: errno still tells (a file-size limit's EFBIG).
    const int err = sqlite3_system_errno(db_) ? sqlite3_system_errno(db_) : errno;
    tCommitFailure = CodeOf(db_, err);
    if (tCommitFailure == ERROR_BADDB) ForgetCheck(path_);
    if (tCommitFailure == ERROR_BUSY)
      LogLockWait(path_, lockWait_);
    else
      std::fprintf(stderr, "lmd: the machine's store %s %s: %s%s%s\n", path_.c_str(),
                   WroteSinceBegin() ? "did not keep a call's changes"
                                     : "could not be read to the end of a call that changed nothing",
                   sqlite3_errmsg(db_), err ? ": " : "", err ? std::strerror(err) : "");
  }
  // A failed COMMIT may have ended the transaction already.
  if (!sqlite3_get_autocommit(db_)) Run("ROLLBACK");
  mark();
  TakenBack(begun_, begunRows_);
  return false;
}

uint32_t CommitFailure() { return tCommitFailure; }

uint64_t LockTimeouts() { return tLockTimeouts; }

namespace {

// True when the thread's ops join one transaction (a call, or an upkeep scope of its own).
bool Joined(const ThreadState& s) { return s.depth > 0 || s.upkeepOwns; }

}  // namespace

// ---- connections

namespace {
bool LogOfTheIndex(sqlite3* h, int logFd);
}  // namespace

Connection::~Connection() {
  // No checkpoint at the close by another program's log index.
  if (db_ && !LogOfTheIndex(db_, logFd_)) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  } else if (db_) {
    // The last connection on the database (told as SQLite's close tells it, by the lock of the whole shared range)
    // empties the log with its index told so: the close's own emptying leaves the index naming frames while a
    // program that has just begun to open holds it.
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &f) == SQLITE_OK && f && f->pMethods &&
        f->pMethods->xLock(f, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK) {
      sqlite3_busy_timeout(db_, 0);
      sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
      f->pMethods->xUnlock(f, SQLITE_LOCK_SHARED);
    }
  }
  // The log's mark goes before the index does (see HoldLogMark).
  if (logFd_ >= 0) ::close(logFd_);
  for (auto& [sql, st] : stmts_) sqlite3_finalize(st);
  sqlite3_close_v2(db_);
  if (indexFd_ >= 0) ::close(indexFd_);
}

sqlite3_stmt* Connection::Prepare(const char* sql) {
  for (auto& [k, st] : stmts_)
    if (k == sql) return st;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "lmd: %s: %s in %s\n", path_.c_str(), sqlite3_errmsg(db_), sql);
    return nullptr;
  }
  stmts_.emplace_back(sql, st);
  return st;
}

bool Connection::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool Connection::Run(const char* sql) {
  Query q(*this, sql);
  return q.ok() && q->Run();
}

Connection::Connection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
  static std::atomic<uint64_t> serials{0};
  serial_ = ++serials;
}

Connection::Generation Connection::CurrentGeneration() {
  Query q(*this, "PRAGMA data_version");
  Generation g;
  g.data = q.ok() && q->Row() ? static_cast<uint64_t>(q->Int(0)) : 0;
  g.rows = Rows();
  g.takenBack = takenBack_;
  return g;
}

unsigned Connection::PagerVersion() {
  unsigned v = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &v) != SQLITE_OK) versionMarked_ = false;
  return v;
}

// Inside a transaction the snapshot (taken by the first read, data_version's own) sees no other commit:
// data_version is asked once per transaction, and not at all when the pager's version is as this connection's
// last transaction left it (known only once the snapshot is taken, at a begin that takes the write lock).
uint64_t Connection::Version(Kept kept) {
  const bool open = !sqlite3_get_autocommit(db_);
  if (!open || versionStage_ != begins_) {
    if (open && immediate_ && versionMarked_ && PagerVersion() == markedAt_ && versionMarked_) {
      versionStage_ = begins_;
    } else {
      Query q(*this, "PRAGMA data_version");
      dataVersion_ = q.ok() && q->Row() ? static_cast<uint64_t>(q->Int(0)) : 0;
      versionStage_ = open ? begins_ : 0;
    }
  }
  return (dataVersion_ << 32) ^ changes_[kept];
}

Query::Query(Connection& c, const char* sql) : st_(c.Prepare(sql)) {}

Query::~Query() {
  if (st_.get()) {
    sqlite3_reset(st_.get());
    if (sqlite3_bind_parameter_count(st_.get()) > 0) sqlite3_clear_bindings(st_.get());
  }
}

namespace {

std::atomic<uint64_t> gRedirectsChanged{0};

// The database file of the machine folder, worked out afresh.
std::string FolderDatabasePath() {
  std::string folder = MachinePath("");
  {
    std::lock_guard<std::mutex> lock(gMu);
    auto& r = Redirects();
    if (!r.empty()) {
      std::string key = folder;
      while (key.size() > 1 && key.back() == '/') key.pop_back();
      auto it = r.find(key);
      if (it != r.end()) return it->second;
    }
  }
  return folder + "machine.db";
}

}  // namespace

const char* MachineNamed() {
  static constexpr char kName[] = "LMD_MACHINE=";
  constexpr size_t kLength = sizeof kName - 1;
  // The entry's place: setenv puts a new value in the same place, and anything that moves or removes the
  // entry leaves another in that place or another array.
  thread_local char** array = nullptr;
  thread_local size_t place = 0;
  char** env = environ;
  if (env && env == array) {
    const char* entry = env[place];
    if (entry && std::strncmp(entry, kName, kLength) == 0) return entry + kLength;
  }
  array = nullptr;
  if (!env) return nullptr;
  for (size_t i = 0; env[i]; ++i)
    if (std::strncmp(env[i], kName, kLength) == 0) {
      array = env;
      place = i;
      return env[i] + kLength;
    }
  return nullptr;
}

// Kept per thread for the machine folder LMD_MACHINE names, until a redirect changes. The text answered
// stays until this thread asks again.
const std::string& DatabasePath() {
  struct Kept {
    std::string machine;
    uint64_t redirects = 0;
    std::string path;
    bool named = false;
  };
  thread_local Kept kept;
  const char* machine = MachineNamed();
  const bool named = machine && *machine;
  const uint64_t redirects = gRedirectsChanged.load(std::memory_order_acquire);  // before the redirects are read
  if (named && kept.named && kept.redirects == redirects && kept.machine == machine) return kept.path;
  kept.path = FolderDatabasePath();
  kept.named = named;
  kept.machine = named ? machine : "";
  kept.redirects = redirects;
  return kept.path;
}

void UseDatabaseFor(const std::string& folder, const std::string& database) {
  std::string key = folder;
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  std::lock_guard<std::mutex> lock(gMu);
  if (database.empty())
    Redirects().erase(key);
  else
    Redirects()[key] = database;
  gRedirectsChanged.fetch_add(1, std::memory_order_release);
}

std::string LastOpenError() { return tLastOpenError; }

void CloseThreadConnections() {
  if (tStateGone) return;
  ThreadState& s = State();
  if (s.active) return;
  s.connections.clear();
}

namespace {

// A file the store may open: a regular file with one name (a hard link's second folder would keep its own
// -wal and -shm and lose the other's writes).
bool Openable(const struct stat& st, std::string& error) {
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return false;
  }
  if (st.st_nlink > 1) {
    error = "the file has " + std::to_string(st.st_nlink) +
            " hard links: one database reached by two names loses writes; copy it instead of linking";
    return false;
  }
  return true;
}

}  // namespace

namespace {

// What the last whole check of a database saw: this boot and the file. Kept with the file itself (an
// extended attribute, so that no other file comes beside it); where the file system keeps no such attribute,
// in a file beside it, "<database>-checked". Removed when SQLite reports the database corrupt.
constexpr char kCheckedName[] = "user.lmd.checked";
std::atomic<bool> gNoAttributes{false};  // a test's file system without extended attributes

// The attribute calls, failing as on a file system without them when a test says so.
ssize_t GetMark(const std::string& database, char* buf, size_t size) {
  if (gNoAttributes.load(std::memory_order_relaxed)) return errno = ENOTSUP, -1;
  return ::lgetxattr(database.c_str(), kCheckedName, buf, size);
}
int SetMark(const std::string& database, const std::string& mark) {
  if (gNoAttributes.load(std::memory_order_relaxed)) return errno = ENOTSUP, -1;
  return ::lsetxattr(database.c_str(), kCheckedName, mark.data(), mark.size(), 0);
}

bool NoAttributes(int err) { return err == ENOTSUP || err == EOPNOTSUPP; }

std::string CheckedMark(const struct stat& st) {
  static const std::string boot = [] {
    std::string id;
    int fd = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      char buf[64];
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n > 0) id.assign(buf, static_cast<size_t>(n));
      ::close(fd);
    }
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return id;
  }();
  if (boot.empty()) return "";
  return boot + " " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino);
}

// The mark kept in a file beside the database also names the file's birth where the file system keeps it, since
// a file made after the checked one was removed may be given its inode number.
std::string MarkFileText(const std::string& database, const std::string& mark) {
  struct statx st {};
  if (::statx(AT_FDCWD, database.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &st) != 0 || !(st.stx_mask & STATX_BTIME))
    return mark;
  return mark + " " + std::to_string(st.stx_btime.tv_sec) + "." + std::to_string(st.stx_btime.tv_nsec);
}

// Whether the last whole check of `database` was of this boot and file (`mark`).
bool MarkHolds(const std::string& database, const std::string& mark) {
  char buf[256];
  ssize_t n = GetMark(database, buf, sizeof buf);
  if (n >= 0 || !NoAttributes(errno)) return n > 0 && std::string_view(buf, static_cast<size_t>(n)) == mark;
  const int fd = ::open((database + "-checked").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  n = ::read(fd, buf, sizeof buf);
  ::close(fd);
  return n > 0 && std::string_view(buf, static_cast<size_t>(n)) == MarkFileText(database, mark);
}

void WriteMark(const std::string& database, const std::string& mark) {
  if (SetMark(database, mark) == 0 || !NoAttributes(errno)) return;
  const std::string text = MarkFileText(database, mark);
  const int fd = ::open((database + "-checked").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::ftruncate(fd, 0);
  ::close(fd);
}

}  // namespace

void ForgetCheck(const std::string& database) {
  if (!gNoAttributes.load(std::memory_order_relaxed)) ::lremovexattr(database.c_str(), kCheckedName);
  ::unlink((database + "-checked").c_str());
}

namespace {

// Schema 1 to 2: the private profiles' whole texts become rows of lines; 2 to 3: the registry's names folded by
// its upcase table; 3 to 4: WIN.INI's and the private profiles' names folded by it. Under the write lock, so that
// two programs opening at once convert once.
bool Upgrade(Connection& c, std::string& why) {
  if (!c.Begin(true)) {
    why = "cannot convert it to schema " + std::to_string(seed::kSchemaVersion) + ": " +
          std::string(sqlite3_errmsg(c.handle()));
    return false;
  }
  int64_t version = -1;
  {
    Query q(c, "PRAGMA user_version");
    if (q.ok() && q->Row()) version = q->Int(0);
  }
  const int64_t from = version;
  bool ok = version >= 1 && version <= seed::kSchemaVersion;
  if (ok && version == 1) {
    ok = plat::reg::ConvertProfileTexts(c) && c.Exec("PRAGMA user_version = 2");
    version = 2;
  }
  if (ok && version == 2) {
    ok = plat::reg::RefoldRegistryNames(c) && c.Exec("PRAGMA user_version = 3");
    version = 3;
  }
  if (ok && version == 3) {
    ok = plat::reg::RefoldProfileNames(c) && c.Exec("PRAGMA user_version = 4");
    version = 4;
  }
  const std::string what = "cannot convert it from schema " + std::to_string(from);
  if (!ok) why = what + ": " + std::string(sqlite3_errmsg(c.handle()));
  if (!c.End(ok) && ok) why = what + ": the commit failed";
  return ok && why.empty();
}


// What the log index (-shm) that the programs on the database share says of the log: the frames it holds and
// how many of them are in the database already, its page size and its salts (the wal-index header, as SQLite
// documents it). Mapped through the connection's own file, so that this process's locks on it stay as they are;
// an index no other program holds is made anew there (and then holds no frame).
struct LogIndex {
  uint32_t frames = 0, backfilled = 0, pageSize = 0;
  unsigned char salts[8] = {};
};

bool ReadLogIndex(sqlite3_file* f, LogIndex& out, bool& alone) {
  volatile void* region = nullptr;
  alone = false;
  if (f->pMethods->xShmMap(f, 0, 32768, 0, &region) != SQLITE_OK) return false;
  // Made anew (no other program held it): not there yet.
  alone = !region;
  if (!region) return false;
  const auto* bytes = static_cast<const volatile unsigned char*>(region);
  for (int tries = 0; tries < 100; ++tries) {
    unsigned char copy[136];
    for (size_t i = 0; i < sizeof copy; ++i) copy[i] = bytes[i];
    // Two copies of the header, equal when no writer is changing them.
    if (std::memcmp(copy, copy + 48, 48) != 0) continue;
    if (copy[12] == 0) return false;  // not made yet
    uint16_t size = 0;
    std::memcpy(&size, copy + 14, 2);
    std::memcpy(&out.frames, copy + 16, 4);
    std::memcpy(out.salts, copy + 32, 8);
    std::memcpy(&out.backfilled, copy + 96, 4);
    out.pageSize = size == 1 ? 65536 : size;
    return true;
  }
  return false;
}

// A lock of `type` on `len` bytes from `start`.
struct flock LockOf(short type, off_t start, off_t len) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = len;
  return fl;
}

// A process holding SQLite's shared range of the database, by one test of the lock through a file of its own
// (closed at once: only when this process holds no lock of the database, since a close lets go of every lock the
// process holds on the file): its pid, 0 when it is of another pid namespace, -1 when none holds it.
pid_t DatabaseReader(const std::string& database) {
  const int fd = ::open(database.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct flock fl = LockOf(F_WRLCK, 0x40000002, 510);  // SQLite's shared range
  const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  ::close(fd);
  pid_t reader = held ? std::max<pid_t>(fl.l_pid, 0) : -1;
  if (auto* hook = gReaderLooked.load()) hook(reader);
  return reader;
}

bool DatabaseReadElsewhere(const std::string& database) { return DatabaseReader(database) >= 0; }

// The lines of the file locks list (/proc/locks) that name `ids` (a file's "<major>:<minor>:<inode>"), read
// piece by piece so that the other lines are never kept; false when the list cannot be read, or not to its end
// by `deadline` (a list of many locks takes seconds to read).
bool LocksNaming(const std::vector<std::string>& ids, std::chrono::steady_clock::time_point deadline,
                 std::string& lines) {
  lines.clear();
  const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<std::string> needles;
  for (const std::string& id : ids) needles.push_back(" " + id + " ");
  std::string carry;
  char buf[65536];
  bool whole = false;
  for (;;) {
    if (std::chrono::steady_clock::now() > deadline) break;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      whole = n == 0;
      break;
    }
    carry.append(buf, static_cast<size_t>(n));
    size_t at = 0;
    for (size_t end; (end = carry.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string_view line(carry.data() + at, end - at);
      for (const std::string& needle : needles)
        if (line.find(needle) != std::string_view::npos) {
          lines.append(line).push_back('\n');
          break;
        }
    }
    carry.erase(0, at);
  }
  ::close(fd);
  return whole;
}

// Whether another process reads the database (holds SQLite's shared range of the file) without holding the log
// index at `database`-shm, which this process has just made anew: its index was removed or replaced while it runs.
// Asked once the lock test has found the database read elsewhere. Nobody is there only when the reader has ended
// since (the lock test again), or when the file locks list shows every reader of the database holding the index
// at the path: a list that cannot be read, or not within the wait, or that shows no reader at all (a process of
// another pid namespace is left out of it) proves nothing, and the database is taken to be held. The list comes a
// page per read, each read from where the last left off, so a read while other processes take and drop locks can
// miss a line: a reader is taken to be on the index once a look sees it holding the index, and to be gone only
// after three looks in a row without a reader apart. A program between its lock on the database and its first
// look at the index holds the first without the second for a moment, so one still apart is looked at for up to
// about 100 ms. The whole wait is at most about half a second, whatever the list holds.
bool HeldBesideAnotherIndex(const std::string& database) {
  struct stat db {}, index {};
  if (::stat(database.c_str(), &db) != 0 || ::stat((database + "-shm").c_str(), &index) != 0) return true;
  auto id = [](const struct stat& st) {
    char text[64];
    std::snprintf(text, sizeof text, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return std::string(text);
  };
  const std::string dbId = id(db), indexId = id(index);
  const std::string dbNeedle = " " + dbId + " ", indexNeedle = " " + indexId + " ";
  const long self = static_cast<long>(::getpid());
  constexpr unsigned long long kShared = 0x40000002ull;  // SQLite's shared range begins here
  constexpr int kLooks = 20, kClear = 3;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  std::set<long> onIndex;  // seen holding the index
  int clear = 0;           // looks in a row that saw every reader on the index
  int unseen = 0;          // looks in a row that saw no reader at all
  for (int look = 0; look < kLooks; ++look) {
    if (look > 0) ::usleep(5000);
    const pid_t reader = DatabaseReader(database);
    if (reader < 0) return false;
    std::string text;
    const bool whole = LocksNaming({dbId, indexId}, deadline, text);
    if (auto* hook = gLocksRead.load()) hook(text);
    if (!whole) return true;
    std::set<long> readers, writers;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      const std::string_view view(text.data() + at, end - at);
      at = end + 1;
      // Only the lines naming either file ("1: POSIX  ADVISORY  READ 8623 fe:00:10960678 1073741826 1073742335");
      // a waiter's line has "->".
      if (view.find(dbNeedle) == std::string_view::npos && view.find(indexNeedle) == std::string_view::npos) continue;
      const std::string line(view);
      char kind[16] = {}, mode[16] = {}, access[16] = {}, file[64] = {}, start[32] = {};
      long pid = 0;
      if (line.find("->") != std::string::npos ||
          std::sscanf(line.c_str(), "%*s %15s %15s %15s %ld %63s %31s", kind, mode, access, &pid, file, start) != 6)
        continue;
      if (pid == self) continue;
      if (file == indexId) onIndex.insert(pid);
      if (file == dbId && std::strtoull(start, nullptr, 10) >= kShared &&
          std::strtoull(start, nullptr, 10) < kShared + 510)
        (std::string(access) == "READ" ? readers : writers).insert(pid);
    }
    // Nobody the lock test found is in the list, three looks in a row, and that test names no process of this pid
    // namespace: nothing will show it. One it names is in the list unless a read of it missed the line (locks
    // taken and dropped meanwhile): that look is no proof. One that holds the whole range (a last program's
    // close, which reads nothing after) is no reader apart.
    unseen = readers.empty() && writers.empty() && reader == 0 ? unseen + 1 : 0;
    if (unseen == kClear) return true;
    bool apart = readers.empty() && writers.empty();
    for (long pid : readers) apart = apart || !onIndex.count(pid);
    clear = apart ? 0 : clear + 1;
    if (clear == kClear) return false;
  }
  return true;
}

// Every connection holds a shared lock of its own (an open file description's lock, which SQLite neither takes
// nor drops) on the first byte of the log from the end of its open, when it has the log index mapped, until it
// lets the index go. So a program that has just made the index anew and finds the log so held knows that
// another program writes on another index: the one at the path was removed or replaced while it runs.
// Beside it, on the same file, a byte named by the index's inode: a program ending lets its index go before its
// log (its record locks go as each file closes, these only once it has closed them all), so a mark found with the
// byte of the index at the path is an ending program's, which was on this very index.
constexpr off_t kLogMarkAt = 0;
constexpr off_t kIndexMarks = off_t{1} << 40;

off_t IndexMarkAt(ino_t index) { return 1 + static_cast<off_t>(static_cast<uint64_t>(index) % kIndexMarks); }

bool HoldLogMark(int fd, off_t at = kLogMarkAt) {
  struct flock fl = LockOf(F_RDLCK, at, 1);
  return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool LogMarkHeld(int fd, off_t at = kLogMarkAt, off_t len = 1) {
  if (len <= 0) return false;
  struct flock fl = LockOf(F_WRLCK, at, len);
  return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// Whether a program holds the log's mark on an index other than `index` (the one at the path; 0: unknown).
bool LogMarkedBesideIndex(int fd, ino_t index) {
  if (index == 0) return LogMarkHeld(fd);
  const off_t here = IndexMarkAt(index);
  if (LogMarkHeld(fd, 1, here - 1) || LogMarkHeld(fd, here + 1, kIndexMarks - here)) return true;
  return LogMarkHeld(fd) && !LogMarkHeld(fd, here);
}

// SQLite's shared lock of the database, taken through the connection's own file (so that the process's other
// connections keep theirs) and given back before the connection reads anything, held while an open compares the
// log index with the log: a last program's close, which empties the log, needs the lock alone, so the log cannot
// be emptied between the two reads. Waits up to `ms` for a close under way; without it, the look goes on.
class SharedLockHold {
 public:
  SharedLockHold(sqlite3_file* f, int ms) : f_(f) {
    for (int waited = 0;; ++waited) {
      const int rc = f_->pMethods->xLock(f_, SQLITE_LOCK_SHARED);
      if (rc == SQLITE_OK) return;
      if (rc != SQLITE_BUSY || waited >= ms) break;
      ::usleep(1000);
    }
    f_ = nullptr;
  }
  ~SharedLockHold() { Release(); }
  SharedLockHold(const SharedLockHold&) = delete;
  SharedLockHold& operator=(const SharedLockHold&) = delete;
  // Before the lock tests of the database (this process's lock would be found as another's).
  void Release() {
    if (f_) f_->pMethods->xUnlock(f_, SQLITE_LOCK_NONE);
    f_ = nullptr;
  }

 private:
  sqlite3_file* f_;
};

// What an open finds of the database's log before the connection reads anything.
struct LogLook {
  // Why the log at its path is not the one the other programs on the database write (removed or replaced while
  // they run): what they wrote since their last checkpoint is only in theirs, so this program neither reads nor
  // writes until it is in the database. Empty when the log is the one.
  std::string elsewhere;
  // No other program uses the database and its log holds frames: the last one ended without closing it (killed).
  bool uncleanEnd = false;
};

// Looked at before the connection reads anything, so that no log is made again in its place.
LogLook LookAtLog(sqlite3* h, const std::string& path) {
  LogLook look;
  sqlite3_file* f = nullptr;
  if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
      f->pMethods->iVersion < 2)
    return look;
  unsigned char head[100];
  if (f->pMethods->xRead(f, head, sizeof head, 0) != SQLITE_OK || head[18] != 2 || head[19] != 2) return look;
  SharedLockHold share(f, std::min(LockWaitNow(), 1000));
  LogIndex index;
  bool alone = false;
  const bool known = ReadLogIndex(f, index, alone);
  std::string& why = look.elsewhere;
  if (!known || index.frames == 0) share.Release();
  if (alone) {
    // A log that holds frames beside an index made anew: its writer was killed, or runs on an index removed
    // since. A log another program holds, with frames or without: that program runs on an index removed since.
    bool held = false;
    const int fd = ::open((path + "-wal").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      struct stat st {};
      look.uncleanEnd = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
      struct stat at {};
      const ino_t index = ::lstat((path + "-shm").c_str(), &at) == 0 ? at.st_ino : 0;
      held = LogMarkedBesideIndex(fd, index);
      // One ending on another index lets it go a moment before its log: looked at again for up to about 100 ms.
      for (int look = 0; held && look < 20; ++look) {
        ::usleep(5000);
        held = LogMarkedBesideIndex(fd, index);
      }
      ::close(fd);
    }
    // Neither the log nor the index at the path is the one another program uses (both removed): it reads the
    // database all the same. This process holds no lock of it here (its connections would share the index).
    if (!held && DatabaseReadElsewhere(path)) held = HeldBesideAnotherIndex(path);
    if (held)
      why = "its log index " + path + "-shm was removed or replaced while another program uses the database: two "
            "programs on two indexes would write over each other's changes; that program puts what it wrote into "
            "the database at its next call or its end, and this one starts once it has";
  }
  // The log the index describes must be the one at the path: with frames not yet in the database, all of them;
  // with every frame in the database, its head (the next writer would begin a log there that the holder of the
  // removed one does not see, and that holder's checkpoint would copy its own file's pages by the new index).
  // A writer that begins the log anew (every frame in the database) writes the index's new salts before the log's
  // head: an index that changed while the log was read is read again with the log.
  bool same = true;
  for (int tries = 0; known && index.frames > 0 && tries < 100; ++tries) {
    if (auto* hook = gLogLook.load()) hook();
    const std::string log = path + "-wal";
    const uint64_t need = index.frames > index.backfilled ? 32 + uint64_t(index.frames) * (24 + index.pageSize) : 32;
    struct stat st {};
    unsigned char logHead[32] = {};
    same = false;
    if (::lstat(log.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) >= need) {
      const int fd = ::open(log.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        same = ::pread(fd, logHead, sizeof logHead, 0) == static_cast<ssize_t>(sizeof logHead) &&
               std::memcmp(logHead + 16, index.salts, 8) == 0;
        ::close(fd);
      }
    }
    LogIndex again;
    bool unused = false;
    if (same || !ReadLogIndex(f, again, unused) ||
        (again.frames == index.frames && again.backfilled == index.backfilled &&
         std::memcmp(again.salts, index.salts, 8) == 0))
      break;
    index = again;
    same = true;
  }
  if (known && index.frames > 0) {
    const std::string log = path + "-wal";
    if (!same)
      why = "its log " + log + " was removed or replaced while another program uses the database: that program "
            "puts what it wrote into the database at its next call or its end; this one starts once it has";
  }
  f->pMethods->xShmUnmap(f, 0);
  return look;
}

// Whether the log this connection holds open is the one its index describes (the same salts in both heads).
// Not so once its log was removed and another program began a new one at the path: a checkpoint would then
// copy this file's pages by the other log's index. Taken to be so when either cannot be read.
bool LogOfTheIndex(sqlite3* h, int logFd) {
  sqlite3_file* f = nullptr;
  if (!h || logFd < 0 || sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f ||
      !f->pMethods || f->pMethods->iVersion < 2)
    return true;
  LogIndex index;
  bool alone = false;
  // The connection's own mapping of the index (left mapped: SQLite uses it).
  if (!ReadLogIndex(f, index, alone) || index.frames == 0) return true;
  unsigned char head[32] = {};
  if (::pread(logFd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) return false;
  return std::memcmp(head + 16, index.salts, 8) == 0;
}

}  // namespace

namespace {

// Whether the database's file system and this process's file size limit leave room for a copy of its registry
// values in the database and in the log: three times the database's size, so that a store on a nearly full disk
// does not try the move, and fail for room, at every open.
bool RoomToMoveValues(const std::string& path, off_t size) {
  const uint64_t need = 3 * static_cast<uint64_t>(size) + (1u << 20);
  struct statvfs fs {};
  if (::statvfs(path.c_str(), &fs) == 0 && static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize < need) return false;
  struct rlimit limit {};
  return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= need;
}

// The device and inode of an open file (none: 0), its times not asked for.
Connection::FileId FileIdOf(int fd) {
  struct statx st {};
  if (fd < 0 || ::statx(fd, "", AT_EMPTY_PATH, STATX_INO, &st) != 0 || !(st.stx_mask & STATX_INO)) return {};
  return {makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino};
}

}  // namespace

Connection* OpenConnection(const std::string& path, std::string& error) {
  // A machine.json there that cannot be used is no machine to open (nor to make a database for).
  if (auto machine = SharedMachineInfo(); !machine->unusable.empty()) {
    error = machine->unusable;
    return nullptr;
  }
  struct stat st {};
  const std::string folder = MachinePath("");
  bool there = ::lstat(path.c_str(), &st) == 0;
  if (!there && errno != ENOENT) {
    error = std::strerror(errno);
    return nullptr;
  }
  seed::RemoveTempDatabases(path);
  if (!there) {
    if (auto* hook = gMissingSeen.load()) hook();
    // Never a new empty machine in place of one that was imported.
    const std::vector<std::string> imported = seed::ImportedSeeds(folder);
    if (!imported.empty()) {
      // Another program may have placed its import and renamed the seeds since the look.
      there = ::lstat(path.c_str(), &st) == 0;
      if (!there && errno != ENOENT) {
        error = std::strerror(errno);
        return nullptr;
      }
      if (!there) {
        std::string names;
        for (const std::string& n : imported) names += (names.empty() ? "" : ", ") + n;
        error = "the database is missing beside the imported seeds (" + names +
                "): restore it from a copy, or to import the seeds again rename each back without \".imported\"";
        return nullptr;
      }
    }
  }
  if (!there) {
    if (!seed::CreateDatabase(path, folder, error)) return nullptr;
    if (::lstat(path.c_str(), &st) != 0) {
      error = std::strerror(errno);
      return nullptr;
    }
  }
  if (st.st_nlink > 1) {
    // A file system that caches attributes (FUSE, network ones) may still give the link count of an import
    // placed by link and unlink a moment ago: ask the file system itself before refusing.
    struct statx fresh {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_NLINK | STATX_INO,
                &fresh) == 0 &&
        (fresh.stx_mask & STATX_NLINK) && (fresh.stx_mask & STATX_INO) && fresh.stx_ino == st.st_ino)
      st.st_nlink = fresh.stx_nlink;
  }
  if (!Openable(st, error)) return nullptr;
  sqlite3* h = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    error = h ? sqlite3_errmsg(h) : sqlite3_errstr(rc);
    sqlite3_close_v2(h);
    return nullptr;
  }
  const int lockWait = LockWaitNow();
  sqlite3_busy_timeout(h, lockWait);
  sqlite3_extended_result_codes(h, 1);
  std::unique_ptr<Connection> c(new Connection(h, path));
  c->lockWait_ = lockWait;
  c->dev_ = st.st_dev;
  c->ino_ = st.st_ino;
  {
    // A folder's times tell its names' changes on the local file systems that stamp them from this machine's
    // clock; elsewhere every call looks at the files themselves.
    const size_t slash = path.rfind('/');
    c->folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    c->folderGrain_ = LocalTimesMargin(c->folder_);
  }
  auto fail = [&](const std::string& why) -> Connection* {
    // A lock another program holds is its own failure, whatever the open was doing then.
    if (CodeOf(h, 0) == ERROR_BUSY) {
      tOpenFailure = ERROR_BUSY;
      error = "held by another program";
      if (lockWait > 0)
        LogLockWait(path, lockWait);
      else
        ++tLockTimeouts;
      return nullptr;
    }
    error = why;
    return nullptr;
  };
  const LogLook log = LookAtLog(h, path);
  if (!log.elsewhere.empty()) return fail(log.elsewhere);
  // -wal and -shm stay when the last program closes (the log emptied to no bytes), so a program does not
  // make and remove them again at every start.
  int persist = 1;
  sqlite3_file_control(h, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
  if (!c->Exec("PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=8388608")) return fail(sqlite3_errmsg(h));
  int64_t version = 0;
  {
    Query q(*c, "PRAGMA user_version");
    if (!q.ok() || !q->Row()) return fail(sqlite3_errmsg(h));
    version = q->Int(0);
    if (version < 1 || version > seed::kSchemaVersion)
      return fail("unknown schema version " + std::to_string(version));
  }
  {
    // The schema as the header and the first page hold it.
    Query q(*c, "SELECT count(*) FROM sqlite_schema");
    if (!q.ok() || !q->Row()) return fail(sqlite3_errmsg(h));
  }
  // The whole file is checked once per boot and file, after an unclean end, and again after SQLite found it
  // corrupt; not after a write that grew it.
  const std::string mark = CheckedMark(st);
  if (mark.empty() || log.uncleanEnd || !MarkHolds(path, mark)) {
    gWholeChecks.fetch_add(1, std::memory_order_relaxed);
    Query q(*c, "PRAGMA quick_check");
    if (!q.ok()) return fail(sqlite3_errmsg(h));
    int step = q->Step();
    if (step != SQLITE_ROW) return fail(sqlite3_errmsg(h));
    std::string answer = q->Text(0);
    if (answer != "ok") return fail("corrupt: " + answer);
    if (!mark.empty()) WriteMark(path, mark);
  }
  bool wal = false;
  {
    Query q(*c, "PRAGMA journal_mode");
    if (!q.ok() || !q->Row()) return fail(sqlite3_errmsg(h));
    wal = q->Text(0) == "wal";
  }
  if (!wal && !c->Exec("PRAGMA journal_mode=WAL")) return fail(sqlite3_errmsg(h));
  if (version != seed::kSchemaVersion) {
    std::string why;
    if (!Upgrade(*c, why)) return fail(why);
  }
  if (sqlite3_db_readonly(h, "main") == 0 && !plat::reg::ValuesKeptApart(*c) && RoomToMoveValues(path, st.st_size)) {
    // A store made before keeps its values in their names' tree: moved beside it once, by the first program
    // that opens it with room for the move and gets the write lock at once; until then each such open tries
    // again, and it is read as it is.
    sqlite3_busy_timeout(h, 0);
    if (c->Exec("BEGIN IMMEDIATE")) {
      const bool moved = (plat::reg::ValuesKeptApart(*c) || plat::reg::KeepValuesApart(*c)) && c->Exec("COMMIT");
      if (!moved) {
        LogStoreNote(path, std::string("its registry values are not yet kept apart from their names' index (") +
                               sqlite3_errmsg(h) + "): the next open with room for it tries again");
        c->Exec("ROLLBACK");
      }
    }
    sqlite3_busy_timeout(h, lockWait);
  }
  seed::RenameImportedSeeds(folder, path);
  // Opened for reading only (a read-only file or file system): its writes are refused, and the log says why.
  if (sqlite3_db_readonly(h, "main") == 1) {
    const std::string dir = path.substr(0, path.find_last_of('/') + 1);
    const int fileWritable = ::access(path.c_str(), W_OK);
    const int why = fileWritable != 0 ? errno : ::access(dir.c_str(), W_OK) != 0 ? errno : EACCES;
    c->readOnly_ = "read-only (" + std::string(std::strerror(why)) + "): every write is refused";
  }
  // The log this connection writes and its index, to tell at each call whether they are still the ones at
  // their paths.
  // The index's byte goes on before the mark, so that a mark is never seen without it.
  c->indexFd_ = ::open((path + "-shm").c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  c->indexId_ = FileIdOf(c->indexFd_);
  c->logFd_ = ::open((path + "-wal").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (c->logFd_ >= 0) {
    if (c->indexId_.ino) HoldLogMark(c->logFd_, IndexMarkAt(c->indexId_.ino));
    HoldLogMark(c->logFd_);
  }
  c->logId_ = FileIdOf(c->logFd_);
  return c.release();
}

namespace {

Connection* ThreadConnection(const std::string& path) {
  ThreadState& s = State();
  auto it = s.connections.find(path);
  if (it != s.connections.end()) {
    // The database file may have been replaced (a test's fresh machine in a reused folder).
    return it->second.get();
  }
  std::string error;
  tOpenFailure = ERROR_BADDB;
  Connection* c = OpenConnection(path, error);
  if (!c) {
    if (tOpenFailure == ERROR_BUSY) {
      tLastOpenError = path + ": held by another program";
      return nullptr;
    }
    tLastOpenError = path + ": " + error;
    Log(path, error);
    return nullptr;
  }
  if (s.connections.size() >= 16) {
    // Machines of finished tests: keep the set small, never dropping the one in use.
    for (auto i = s.connections.begin(); i != s.connections.end(); ++i)
      if (i->second.get() != s.active) {
        s.connections.erase(i);
        break;
      }
  }
  s.connections.emplace(path, std::unique_ptr<Connection>(c));
  return c;
}

}  // namespace

namespace {

// What is at `path` against the file held: that file, none, or another (moved or copied into its place, or not
// a file). Its kind and inode only: a look at a file's times has the kernel write them at its next change.
enum class AtPath { kSame, kNone, kOther };
AtPath FileAtPath(const std::string& path, const Connection::FileId& held) {
  struct statx st {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO, &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? AtPath::kNone : AtPath::kOther;
  return S_ISREG(st.stx_mode) && st.stx_ino == held.ino && makedev(st.stx_dev_major, st.stx_dev_minor) == held.dev
             ? AtPath::kSame
             : AtPath::kOther;
}

}  // namespace

// A cached connection whose file is gone or replaced while the program runs fails every later call: what it
// stored is in the file that went, and a new or other file is not this machine. One whose machine.json cannot
// be used fails the calls made while it cannot.
Connection* CurrentConnection() {
  const std::string& path = DatabasePath();  // kept until this thread asks again: copied before an open
  ThreadState& s = State();
  tOpenFailure = ERROR_BADDB;
  auto it = s.connections.find(path);
  // Checked once per call: a call's later transactions (after an upkeep of its own) go on with the same file.
  const uint64_t stage = s.depth > 0 || s.checkScopes > 0 ? s.stage : 0;
  const bool known = it != s.connections.end();
  if (it != s.connections.end() && it->second.get() != s.active &&
      (stage == 0 || it->second->checkedStage_ != stage)) {
    Connection& c = *it->second;
    if (c.gone_) {
      // A log not yet put into the database is tried again at each call.
      if (!c.logKept_) {
        const std::string why = c.KeepLog();
        tLastOpenError = path + ": " + why;
        Log(path, why);
      }
      return nullptr;
    }
    c.checkedStage_ = stage;
    gFileChecks.fetch_add(1, std::memory_order_relaxed);
    Connection::FolderLook folder;
    int64_t clock = 0;
    if (c.FolderMayHaveChanged(folder, clock)) {
      // The database, its log and its index, each against the file at its path.
      const AtPath database = FileAtPath(path, {c.dev_, c.ino_});
      if (database != AtPath::kSame) {
        c.gone_ = true;
        const std::string why = database == AtPath::kNone ? "the database was removed while this program runs"
                                                          : "the database was replaced while this program runs";
        tLastOpenError = path + ": " + why;
        Log(path, why);
        return nullptr;
      }
      // The log this connection writes, or its index, removed, replaced or moved away: what the log holds goes
      // into the database now, before another program can write beside it (on another index), and the program's
      // calls fail from then on.
      auto removed = [&path](const Connection::FileId& held, const char* suffix) {
        return held.ino != 0 && FileAtPath(path + suffix, held) != AtPath::kSame;
      };
      const bool logGone = removed(c.logId_, "-wal");
      if (logGone || removed(c.indexId_, "-shm")) {
        c.gone_ = true;
        c.lost_ = logGone ? "log " + path + "-wal" : "log index " + path + "-shm";
        const std::string why = c.KeepLog();
        tLastOpenError = path + ": " + why;
        Log(path, why);
        return nullptr;
      }
      // All as opened: the next calls look at the folder alone while it stays as it is now, once its times are
      // older than the clock read before this look (a change made after that read is stamped no earlier).
      c.folderSeen_ = folder;
      c.folderKnown_ = folder.ino != 0 && LocalTimesSettled(folder.modified, folder.changed, c.folderGrain_, clock);
    } else {
      gFolderOnlyChecks.fetch_add(1, std::memory_order_relaxed);
    }
    // Nor is a machine whose machine.json went bad: its calls fail until it is mended.
    if (auto machine = SharedMachineInfo(); !machine->unusable.empty()) {
      c.checkedStage_ = 0;
      tLastOpenError = path + ": " + machine->unusable;
      Log(path, machine->unusable);
      return nullptr;
    }
  }
  if (known) return it->second.get();
  Connection* c = ThreadConnection(std::string(path));
  if (c) c->checkedStage_ = stage;  // opened now: checked at its open
  return c;
}

bool Connection::FolderMayHaveChanged(FolderLook& now, int64_t& clock) {
  clock = CoarseClockNs();
  now = FolderLook{};
  constexpr unsigned kWanted = STATX_TYPE | STATX_INO | STATX_MTIME | STATX_CTIME;
  struct statx st {};
  if (folder_.empty() || ::statx(AT_FDCWD, folder_.c_str(), 0, kWanted, &st) != 0 ||
      (st.stx_mask & kWanted) != kWanted || !S_ISDIR(st.stx_mode)) {
    folderKnown_ = false;
    return true;
  }
  auto ns = [](const struct statx_timestamp& ts) { return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec; };
  now.dev = makedev(st.stx_dev_major, st.stx_dev_minor);
  now.ino = st.stx_ino;
  now.modified = ns(st.stx_mtime);
  now.changed = ns(st.stx_ctime);
  return !folderKnown_ || now.dev != folderSeen_.dev || now.ino != folderSeen_.ino ||
         now.modified != folderSeen_.modified || now.changed != folderSeen_.changed;
}

std::string Connection::KeepLog() {
  logKept_ = true;
  if (!db_) return "";
  // It lets the database go, so that another program that found it held beside another index may start.
  auto letGo = [this] {
    for (auto& [sql, st] : stmts_) sqlite3_finalize(st);
    stmts_.clear();
    for (Cached& slot : cache_) slot = Cached{};
    if (logFd_ >= 0) ::close(logFd_);
    logFd_ = -1;
    sqlite3_close_v2(db_);
    db_ = nullptr;
  };
  sqlite3_busy_timeout(db_, lockWait_ = gLockWait.load(std::memory_order_relaxed));
  if (!LogOfTheIndex(db_, logFd_)) {
    // Another program began a log at the path since: it was let in only once everything of this program's log
    // was in the database, and a checkpoint now would copy this file's pages by that log's index.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    letGo();
    return "its " + lost_ + " was removed or replaced while this program runs, and another program began a log "
           "of its own since: what this program wrote is in the database; start the program again";
  }
  int frames = 0, kept = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &frames, &kept);
  if (rc == SQLITE_OK && frames == kept) {
    letGo();  // nothing of this program is left outside the database
    return "its " + lost_ + " was removed or replaced while this program runs: what this program wrote is in " +
           "the database; start the program again";
  }
  logKept_ = false;
  return "its " + lost_ + " was removed or replaced while this program runs: what this program wrote is not " +
         "yet in the database (" + sqlite3_errmsg(db_) + "); keep the program running, it tries again at each call";
}

void LogStore(const std::string& path, const std::string& why) { Log(path, why); }

void LogStoreNote(const std::string& path, const std::string& what) {
  {
    std::lock_guard<std::mutex> lock(gMu);
    if (!Logged().insert(path + "\n\n" + what).second) return;
  }
  std::fprintf(stderr, "lmd: the machine's store %s: %s\n", path.c_str(), what.c_str());
}

// ---- transactions

Op::Op(bool writes) : writes_(writes) {
  tCommitFailure = 0;
  ThreadState& s = State();
  // A call joins the transaction of the machine it began on; another machine's store is a call of its own.
  const bool joinActive = s.active && s.active->path() == DatabasePath();
  if (joinActive || (Joined(s) && !s.active)) {
    if (joinActive) {
      db_ = s.active;
    } else {
      db_ = CurrentConnection();
      if (!db_) {
        error_ = tOpenFailure;
        return;
      }
      const bool immediate = s.upkeepOwns || s.callWrites || writes;
      // An upkeep that found the database held waits once; while nobody has committed since, it waits no more.
      const bool wait = !(s.upkeepOwns && db_->upkeepHeld_ && db_->upkeepHeldAt_ == db_->Version());
      if (!db_->Begin(immediate, wait)) {
        error_ = db_->failure_;
        if (s.upkeepOwns && error_ == ERROR_BUSY) {
          db_->upkeepHeld_ = true;
          db_->upkeepHeldAt_ = db_->Version();
        }
        db_ = nullptr;
        return;
      }
      if (s.upkeepOwns) db_->upkeepHeld_ = false;
      s.active = db_;
    }
    if (writes) {
      // One name for all: savepoints nest, and each Op ends the most recent one.
      if (!db_->Run("SAVEPOINT op")) {
        db_ = nullptr;
        return;
      }
      savepoint_ = true;
      changes_ = db_->Changes();
      rows_ = db_->Rows();
    }
    RefusedWrites();
    return;
  }
  db_ = CurrentConnection();
  if (!db_) {
    error_ = tOpenFailure;
    return;
  }
  if (!db_->Begin(writes)) {
    error_ = db_->failure_;
    db_ = nullptr;
    return;
  }
  own_ = true;
  outer_ = s.active;
  s.active = db_;
  RefusedWrites();
}

void Op::RefusedWrites() {
  if (writes_ && db_ && !db_->readOnly_.empty()) Log(db_->path(), db_->readOnly_);
}

bool Op::Done(bool ok) {
  if (done_) return ok;
  done_ = true;
  if (!db_) return false;
  ThreadState& s = State();
  if (own_) {
    s.active = outer_;
    return db_->End(ok) && ok;
  }
  if (savepoint_) {
    if (!ok) {
      db_->Run("ROLLBACK TO op");
      db_->TakenBack(changes_, rows_);
    }
    db_->Run("RELEASE op");
  }
  return ok;
}

Op::~Op() { Done(false); }

void BeginCall(bool writes) {
  ThreadState& s = State();
  if (s.depth++ == 0) {
    ++s.calls;
    if (s.checkScopes == 0) ++s.stage;
    s.callWrites = writes;
    s.lost = false;
  } else if (writes && !s.active) {
    s.callWrites = true;
  }
}

bool EndCall(bool failed) {
  ThreadState& s = State();
  if (--s.depth > 0) return true;
  failed = failed || s.lost;
  bool kept = !s.lost;
  if (s.active && !s.upkeepOwns) {
    Connection* c = s.active;
    s.active = nullptr;
    if (!c->End(!failed) && !failed) kept = false;
  }
  s.callWrites = false;
  s.lost = false;
  return kept;
}

void LoseCall() {
  ThreadState& s = State();
  if (s.depth > 0) s.lost = true;
}

bool BeginInterlude() {
  ThreadState& s = State();
  bool kept = true;
  if (s.active && !s.upkeepOwns) {
    Connection* c = s.active;
    s.active = nullptr;
    kept = c->End(!s.lost);
    if (!kept) s.lost = true;
  }
  s.paused.push_back({s.depth, s.callWrites, s.lost});
  s.depth = 0;
  s.callWrites = false;
  return kept && !s.lost;
}

void EndInterlude() {
  ThreadState& s = State();
  if (s.paused.empty()) return;
  s.depth = s.paused.back().depth;
  s.callWrites = s.paused.back().writes;
  s.lost = s.paused.back().lost;
  s.paused.pop_back();
  ++s.stage;  // a dialog was shown: the file is checked again
}

void CheckFileAgain() { ++State().stage; }

uint64_t CheckStage() { return CallStage(); }

FileCheckScope::FileCheckScope() {
  ThreadState& s = State();
  if (s.checkScopes++ == 0 && s.depth == 0) ++s.stage;
}

FileCheckScope::~FileCheckScope() { --State().checkScopes; }

bool InCall() { return State().depth > 0; }

uint64_t CurrentCall() {
  const ThreadState& s = State();
  return s.depth > 0 ? s.calls : 0;
}

void BeginUpkeep() {
  ThreadState& s = State();
  if (s.upkeep++ > 0) return;
  // Inside a call that takes the write lock the upkeep joins it. Otherwise it writes in a short transaction of
  // its own; a read-only call's snapshot ends first (it has written nothing) and a new one begins after.
  if (s.depth > 0 && s.callWrites) return;
  // A call that said it reads but has written keeps its writes to its own answer: the upkeep joins it.
  if (s.depth > 0 && s.active && s.active->WroteSinceBegin()) return;
  if (s.active) {
    Connection* c = s.active;
    s.active = nullptr;
    if (!c->End(true)) s.lost = s.depth > 0;
  }
  s.upkeepOwns = true;
}

bool EndUpkeep() {
  ThreadState& s = State();
  if (--s.upkeep > 0 || !s.upkeepOwns) return true;
  s.upkeepOwns = false;
  if (s.active) {
    Connection* c = s.active;
    s.active = nullptr;
    if (!c->End(true)) {
      s.lost = s.depth > 0;
      return false;
    }
  }
  return true;
}

namespace {

// Counts the write; false for the one made to fail, whose store `what()` names.
template <typename F>
bool CountWrite(F&& what) {
  ThreadState& s = State();
  if (s.upkeep) return true;
  int at = gFailAt.load();
  int n = ++gWrites;
  if (at > 0 && n == at) {
    std::string name(what());
    std::lock_guard<std::mutex> lock(gFailedMutex);
    gFailedWhat = std::move(name);
    return false;
  }
  return true;
}

}  // namespace

bool WillWrite(std::string_view what) {
  return CountWrite([&] { return what; });
}

bool WillWriteMachineFile(std::string_view relative) {
  return CountWrite([&] { return MachinePath(relative); });
}

}  // namespace plat::db

namespace plat::testing {

void CountStoreWrites() {
  plat::db::gFailAt = 0;
  plat::db::gWrites = 0;
}

int StoreWritesCounted() { return plat::db::gWrites.load(); }

void FailStoreWrite(int k) {
  plat::db::gWrites = 0;
  plat::db::gFailAt = k;
  std::lock_guard<std::mutex> lock(plat::db::gFailedMutex);
  plat::db::gFailedWhat.clear();
}

std::string FailedStoreWriteFile() {
  std::lock_guard<std::mutex> lock(plat::db::gFailedMutex);
  return plat::db::gFailedWhat;
}

void CountStoreTransactions() { plat::db::gTransactions = 0; }

int StoreTransactionsCounted() { return plat::db::gTransactions.load(); }

void CountWholeStoreChecks() { plat::db::gWholeChecks = 0; }

int WholeStoreChecksCounted() { return plat::db::gWholeChecks.load(); }

void CountStoreFileChecks() { plat::db::gFileChecks = 0; }

int StoreFileChecksCounted() { return plat::db::gFileChecks.load(); }

void CountStoreFolderOnlyChecks() { plat::db::gFolderOnlyChecks = 0; }

int StoreFolderOnlyChecksCounted() { return plat::db::gFolderOnlyChecks.load(); }

void OnDatabaseMissing(void (*hook)()) { plat::db::gMissingSeen = hook; }

void OnLocksRead(void (*hook)(std::string& locks)) { plat::db::gLocksRead = hook; }

void OnDatabaseReaderLooked(void (*hook)(pid_t& reader)) { plat::db::gReaderLooked = hook; }

void OnLogLook(void (*hook)()) { plat::db::gLogLook = hook; }

void FailStoreAttributes(bool fail) { plat::db::gNoAttributes = fail; }

void SetStoreLockWait(int ms) {
  plat::db::gLockWait = ms;
  if (plat::db::tStateGone) return;
  for (auto& [path, c] : plat::db::State().connections)
    if (c->handle()) sqlite3_busy_timeout(c->handle(), ms);
}

}  // namespace plat::testing
