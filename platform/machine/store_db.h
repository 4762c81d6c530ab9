// The machine's stores in one SQLite database, <machine>/machine.db: both registry hives, WIN.INI and the
// private profiles of the machine folder, and the printers (records, forms, ports). Each thread has one
// connection per machine folder. A platform call is one transaction, or joins the thread's StoreCall
// (platform/machine/journal.h); each write of a call that joins runs in a savepoint, so a failed write leaves
// nothing of itself.
//
// The first open of a folder without machine.db imports the JSON seeds of the folder (printers.json,
// registry/HKCU.json and HKLM.json, win.ini.json) into a new database in one transaction and renames each seed
// to "<name>.imported". A private profile (.ini) of the folder is not imported then: it is read from its file
// until its first write stores its lines in the database (the file is left as it is, and no longer read). A
// seed that cannot be read or holds what its field cannot take, one larger than seed::kSeedBytes or nested
// deeper than kJsonDepthLimit, stops the import: nothing is written and every call fails, as for a database
// that cannot be opened or is corrupt. A path that is not a
// regular file of the folder (a link on its way) is never opened for reading. A database with more than one
// hard link is refused; a missing database beside imported seeds is an error, never a new empty machine; a
// database removed or replaced while a program runs fails that program's calls.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat::db {

class Statement {
 public:
  explicit Statement(sqlite3_stmt* s) : s_(s) {}
  Statement& Bind(int i, int64_t v) { sqlite3_bind_int64(s_, i, v); return *this; }
  Statement& Bind(int i, std::string_view v) {
    sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, const char* v) { return Bind(i, std::string_view(v)); }
  Statement& Bind(int i, const std::string& v) { return Bind(i, std::string_view(v)); }
  Statement& BindBlob(int i, const void* p, size_t n) {
    sqlite3_bind_blob(s_, i, n ? p : "", static_cast<int>(n), SQLITE_TRANSIENT);
    return *this;
  }
  // The same without a copy: the bytes stay as they are until the statement is reset.
  Statement& BindKept(int i, std::string_view v) {
    sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
    return *this;
  }
  Statement& BindBlobKept(int i, const void* p, size_t n) {
    sqlite3_bind_blob(s_, i, n ? p : "", static_cast<int>(n), SQLITE_STATIC);
    return *this;
  }
  // Ready to run again with new bindings.
  Statement& Reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
    return *this;
  }
  // SQLITE_ROW or SQLITE_DONE; anything else is an error.
  int Step() { return sqlite3_step(s_); }
  bool Row() { return Step() == SQLITE_ROW; }
  // Runs a statement that returns no rows; true on success.
  bool Run() {
    int rc = Step();
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
  }
  int64_t Int(int col) { return sqlite3_column_int64(s_, col); }
  std::string Text(int col) {
    const unsigned char* p = sqlite3_column_text(s_, col);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(s_, col)))
             : std::string();
  }
  std::vector<unsigned char> Blob(int col) {
    const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(s_, col));
    return p ? std::vector<unsigned char>(p, p + sqlite3_column_bytes(s_, col)) : std::vector<unsigned char>();
  }
  sqlite3_stmt* get() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

class Connection;
Connection* OpenConnection(const std::string& path, std::string& error);
Connection* CurrentConnection();

// A prepared statement of the connection's cache, reset and unbound when the scope ends.
class Query {
 public:
  Query(Connection& c, const char* sql);
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  Statement* operator->() { return &st_; }
  Statement& operator*() { return st_; }
  bool ok() const { return st_.get() != nullptr; }

 private:
  Statement st_;
};

// One connection to one machine's database.
class Connection {
 public:
  ~Connection();
  // A file's device and inode (none: 0).
  struct FileId {
    unsigned long dev = 0, ino = 0;
  };
  sqlite3* handle() const { return db_; }
  const std::string& path() const { return path_; }
  // Runs SQL without rows (several statements allowed); true on success.
  bool Exec(const char* sql);
  // Runs one statement without rows, prepared once (`sql` a literal); true on success.
  bool Run(const char* sql);
  // A transaction (taking the write lock at once when `immediate`), and its end: committed, or taken back.
  // True when it was committed; a COMMIT that fails takes the transaction back, logs the database and the
  // reason and keeps the reason for CommitFailure().
  // A lock not given within the wait (none when `wait` is false) logs the database, and the failure is
  // ERROR_BUSY; any other failure to begin is ERROR_BADDB.
  bool Begin(bool immediate, bool wait = true);
  bool End(bool commit);
  // When the last statement failed for a lock another program holds (met inside a transaction): logs the
  // database as a lock wait does and answers ERROR_BUSY; else 0.
  uint32_t LockConflict();
  // What the connection's caches keep: the printers' tables, the registry's key ids.
  enum Kept { kPrinters = 0, kRegistryKeys = 1 };
  // Tells the caches that this connection changed what `kept` keeps (without an argument: all of it).
  void Changed() {
    for (uint64_t& n : changes_) ++n;
    ++allChanges_;
  }
  void Changed(Kept kept) {
    ++changes_[kept];
    ++allChanges_;
  }
  // A transaction or savepoint taken back tells the caches only when it had changed what they keep since
  // `changes` (Changes() when it began).
  uint64_t Changes() const { return allChanges_; }
  // Rows() when a transaction or savepoint began tells, when it is taken back, whether it had written.
  uint64_t Rows() const { return static_cast<uint64_t>(sqlite3_total_changes64(db_)); }
  // Whether the open transaction has changed rows.
  bool WroteSinceBegin() const { return Rows() != begunRows_; }
  void TakenBack(uint64_t changes, uint64_t rows) {
    if (Rows() != rows) ++takenBack_;
    if (allChanges_ != changes) Changed();
  }
  // Changes when this or another connection has changed what `kept` keeps: compared to keep parsed state.
  uint64_t Version(Kept kept = kPrinters);

  // Whether anything in the database may have changed, as this connection sees it: the commits of other
  // connections, this connection's row changes, its transactions and savepoints taken back. Two equal answers
  // of one connection (Serial(), never reused in the process) mean that nothing changed in between.
  struct Generation {
    uint64_t data = 0, rows = 0, takenBack = 0;
    bool operator==(const Generation&) const = default;
  };
  Generation CurrentGeneration();
  uint64_t Serial() const { return serial_; }

  // State kept per connection, one slot per Kept, valid while Version(slot) answers `stamp`.
  struct Cached {
    uint64_t stamp = ~uint64_t(0);
    std::shared_ptr<const void> value;
  };
  Cached& Cache(int slot) { return cache_[slot]; }

 private:
  friend class Query;
  friend class Op;
  friend Connection* OpenConnection(const std::string& path, std::string& error);
  friend Connection* CurrentConnection();
  Connection(sqlite3* db, std::string path);
  sqlite3_stmt* Prepare(const char* sql);

  sqlite3* db_;
  std::string path_;
  unsigned long dev_ = 0, ino_ = 0;
  bool gone_ = false;  // its file or its log was removed or replaced: every call fails
  int logFd_ = -1;     // the log as opened (it holds the log's mark)
  int indexFd_ = -1;   // the log index as SQLite opened it (O_PATH: closing it leaves SQLite's locks on it)
  FileId logId_, indexId_;  // theirs, compared with the files at their paths at each call's whole look
  std::string readOnly_;  // why it was opened for reading only; empty: it was not
  bool logKept_ = true;  // what its log held is in the database
  std::string lost_;     // the file removed or replaced ("log", "log index")
  // Puts what the log holds into the database (its log or index no longer at its path) and, once it is there,
  // lets the database go so that other programs may start; the log line saying so.
  std::string KeepLog();
  uint64_t checkedStage_ = 0;  // the thread's call stage its file was last checked in
  // The database's folder as the last whole check of its files found it: while its inode and times stay so, no
  // name in it was made, removed or replaced since, and the database, its log and index are still the ones held.
  struct FolderLook {
    unsigned long dev = 0, ino = 0;
    int64_t modified = 0, changed = 0;  // ns
  };
  std::string folder_;
  FolderLook folderSeen_;
  bool folderKnown_ = false;  // folderSeen_ holds: its times were older than the clock at that check
  int64_t folderGrain_ = 0;   // how much older, ns: the file system's time steps
  // Whether the database, its log or its index may have been removed or replaced since the last whole check.
  bool FolderMayHaveChanged(FolderLook& now, int64_t& clock);
  int lockWait_ = 0;   // the busy time-out set, in ms
  uint32_t failure_ = 0;  // why the last Begin failed
  bool upkeepHeld_ = false;  // an upkeep found the database held by another writer, at Version() then
  uint64_t upkeepHeldAt_ = 0;
  uint64_t changes_[2] = {};
  uint64_t allChanges_ = 0;
  uint64_t begun_ = 0;  // Changes() when the open transaction began
  uint64_t begunRows_ = 0;  // Rows() then
  uint64_t takenBack_ = 0;
  uint64_t serial_ = 0;
  uint64_t begins_ = 0;        // transactions begun and ended: each is a stage of its own
  uint64_t versionStage_ = 0;  // begins_ when dataVersion_ was known inside a transaction; 0: not kept
  uint64_t dataVersion_ = 0;   // PRAGMA data_version's answer
  bool immediate_ = false;     // the open transaction took the write lock at its begin (its snapshot is current)
  bool versionMarked_ = false;  // dataVersion_ holds while the pager's data version is still markedAt_
  unsigned markedAt_ = 0;
  unsigned PagerVersion();
  std::vector<std::pair<const char*, sqlite3_stmt*>> stmts_;
  Cached cache_[2];
};

// Where a platform call reaches the store: joins the thread's call or runs its own transaction. When the
// store cannot be used (cannot be opened, corrupt, a seed refused), db() is null and the reason was logged.
class Op {
 public:
  explicit Op(bool writes);
  ~Op();  // an Op not Done counts as failed
  Op(const Op&) = delete;
  Op& operator=(const Op&) = delete;
  Connection* db() const { return db_; }
  // Why db() is null: ERROR_BUSY when another program held the lock past the wait, else ERROR_BADDB.
  uint32_t error() const { return error_; }
  // The call's answer: a failed Op takes back what it wrote.
  bool Done(bool ok);

 private:
  void RefusedWrites();  // a writing Op on a database opened for reading only: the log says why (once)
  Connection* db_ = nullptr;
  Connection* outer_ = nullptr;  // the thread's transaction on another machine, while this one runs
  uint64_t changes_ = 0;         // the connection's Changes() when a savepoint began
  uint64_t rows_ = 0;            // and its Rows()
  bool own_ = false;        // began its own transaction
  bool savepoint_ = false;  // a write joined into the thread's transaction
  bool writes_ = false;
  bool done_ = false;
  uint32_t error_ = 1009;  // ERROR_BADDB
};

// A store write about to be made (counted; fails when plat::testing::FailStoreWrite says so). `what` names
// the store ("registry/HKLM", "printers", ...). False: the writer changes nothing and fails.
bool WillWrite(std::string_view what);
// WillWrite(MachinePath(relative)), the path made only for the write made to fail.
bool WillWriteMachineFile(std::string_view relative);

// The Windows code of the failed COMMIT of this thread's last transaction (ERROR_DISK_FULL for a full disk or
// a file-size limit, ERROR_BUSY for a lock not given, else ERROR_WRITE_FAULT); 0 when it did not fail.
uint32_t CommitFailure();
// How many waits for another program's lock this thread gave up.
uint64_t LockTimeouts();
// The code a failed write of an Op answers: CommitFailure(), or `otherwise` when its COMMIT did not fail.
inline uint32_t WriteFailure(uint32_t otherwise) { return CommitFailure() ? CommitFailure() : otherwise; }

// The thread's StoreCall and upkeep scopes (platform/machine/journal.cpp). EndCall answers whether the
// outermost call's writes were kept: false when its COMMIT (or an upkeep's inside it) failed.
void BeginCall(bool writes);
bool EndCall(bool failed);
// A file of the thread's outermost call could not be made to last (its folder not synced): the call ends
// failed whatever it answers, as when its COMMIT fails. Outside a call it does nothing.
void LoseCall();
// An interlude of the thread's call (a dialog shown in it): the call's transaction so far ends, committed
// (false when that commit failed: the call then fails), and until EndInterlude the store is used as outside any
// call; the call's next use of the store begins a new transaction.
bool BeginInterlude();
void EndInterlude();
bool InCall();
// Tells the thread's outermost call from its earlier ones; 0 outside a call.
uint64_t CurrentCall();
void BeginUpkeep();
// False when the upkeep's own transaction was not committed.
bool EndUpkeep();

// A platform call that runs several transactions one after another outside any StoreCall (a spooler call that
// reads the printer, then its keys): the database file is checked to be the one opened once in it, as in a
// StoreCall. CheckFileAgain (after a dialog) has the next transaction check it again.
class FileCheckScope {
 public:
  FileCheckScope();
  ~FileCheckScope();
  FileCheckScope(const FileCheckScope&) = delete;
  FileCheckScope& operator=(const FileCheckScope&) = delete;
};
void CheckFileAgain();
// The thread's check stage: nonzero inside a call or a FileCheckScope, and the same all through one outermost
// call or scope (until a dialog or CheckFileAgain). The machine's files looked at once in a stage are not looked
// at again in it; 0 outside both.
uint64_t CheckStage();

// The database file of the current machine folder.
const std::string& DatabasePath();
// getenv("LMD_MACHINE"), read where the environment held it last time while it is still there.
const char* MachineNamed();

// Points the store of the machine folder `folder` at another database file (a test or fuzz target may use a
// file on a memory file system); empty `database` undoes it.
void UseDatabaseFor(const std::string& folder, const std::string& database);

// Why the last open of a database on this thread failed (the file, and for a seed the place and reason).
std::string LastOpenError();

// One log line about the store of `path` (once per reason in a process).
void LogStore(const std::string& path, const std::string& why);
// One log line about the store of `path` that does not stop it (once per text in a process).
void LogStoreNote(const std::string& path, const std::string& what);

// Forgets that `database` was checked whole: its next open checks every page again (SQLite found it corrupt).
// Every open checks the header and the schema; the whole file is checked once per boot and file, and after an
// unclean end (the first open after a program was killed with its log holding frames).
void ForgetCheck(const std::string& database);

// Closes this thread's connections (tests that replace the database file).
void CloseThreadConnections();

}  // namespace plat::db

namespace plat::testing {
// Called when an open has found no database, before it looks for imported seeds (nullptr: none).
void OnDatabaseMissing(void (*hook)());
// Called with each read of the file locks list (/proc/locks) when an open looks for another program on a removed
// log index, to change what it read (the lines naming the database or its index; nullptr: none).
void OnLocksRead(void (*hook)(std::string& locks));
// Called with the pid each lock test of the database found reading it (0: a process of another pid namespace;
// -1: none), when an open looks for another program on a removed log index, to change it (nullptr: none).
void OnDatabaseReaderLooked(void (*hook)(pid_t& reader));
// Called when an open has read what the log index says of a log holding frames, before it reads the log's head
// (nullptr: none).
void OnLogLook(void (*hook)());
// How long a store waits for another program's lock, for connections opened from now on and this thread's.
void SetStoreLockWait(int ms);
// Has the store's extended attribute calls fail with ENOTSUP, as on a file system without them (false: undone).
void FailStoreAttributes(bool fail);
// Counts the checks of every page of a database (PRAGMA quick_check) at its opens from now on.
void CountWholeStoreChecks();
int WholeStoreChecksCounted();
// Counts the checks that the database file is still the one opened (an lstat of it), one per call at most.
void CountStoreFileChecks();
int StoreFileChecksCounted();
// Counts those of the checks that looked at the database's folder alone, since it had not changed.
void CountStoreFolderOnlyChecks();
int StoreFolderOnlyChecksCounted();
}  // namespace plat::testing
