// Tests: real faults of the store's files around a call, so that a COMMIT meets them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/machine/machine.h"

struct sqlite3;

namespace plat::testing {

// While it lives, no file of this process grows past 4 KiB (RLIMIT_FSIZE, SIGXFSZ ignored): the next
// transaction that reaches the database's log fails there.
class FileSizeLimit {
 public:
  FileSizeLimit();
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long was_ = 0;
  void (*handler_)(int) = nullptr;
};

// Moves the current machine's database onto a small memory file system of this process's own (a mount
// namespace of its own) and, on Fill, fills that file system, so that the next transaction that reaches the
// log finds the disk full. ok() is false where no such file system can be mounted (the test then skips).
// The database goes back to the machine folder's own file when it ends.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool ok() const { return ok_; }
  const std::string& why() const { return why_; }
  // Takes every free block of the file system.
  void Fill();

 private:
  bool ok_ = false;
  std::string why_;
  fs::path mount_;
  std::string folder_;
};

// One of the faults a COMMIT meets: the files' size limit, or a full disk. Arm puts it in place; Disarm takes
// the size limit away (a full disk lasts as long as the object).
class CommitFault {
 public:
  explicit CommitFault(bool fullDisk) {
    if (fullDisk) full_.emplace();
  }
  const char* name() const { return full_ ? "full disk" : "file size"; }
  bool ok() const { return !full_ || full_->ok(); }
  std::string why() const { return full_ ? full_->why() : std::string(); }
  void Arm() {
    if (full_) full_->Fill();
    else limit_.emplace();
  }
  void Disarm() { limit_.reset(); }

 private:
  std::optional<FullDisk> full_;
  std::optional<FileSizeLimit> limit_;
};

// Runs `body` under each fault in turn; answers why no full disk could be made, or "" when both ran.
inline std::string ForEachCommitFault(const std::function<void(CommitFault&)>& body) {
  std::string skipped;
  for (bool fullDisk : {false, true}) {
    CommitFault fault(fullDisk);
    if (!fault.ok()) {
      skipped = fault.why();
      continue;
    }
    body(fault);
  }
  return skipped;
}

// While it lives the current machine folder is read-only for this process (a read-only bind mount in a mount
// namespace of the process's own). ok() is false where none can be made (the test then skips).
class ReadOnlyFolder {
 public:
  ReadOnlyFolder();
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool ok() const { return ok_; }
  const std::string& why() const { return why_; }

 private:
  bool ok_ = false;
  std::string why_;
  std::string folder_;
};

// Another writer of the current machine's database (a connection of its own, as another program's): while it
// lives it holds the write lock, as a transaction that has begun to write.
class StoreLockHolder {
 public:
  StoreLockHolder();
  ~StoreLockHolder();
  StoreLockHolder(const StoreLockHolder&) = delete;
  StoreLockHolder& operator=(const StoreLockHolder&) = delete;
  bool ok() const { return ok_; }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

// Whether another writer could take the write lock of the current machine's database at once.
bool StoreWriteLockFree();

}  // namespace plat::testing
