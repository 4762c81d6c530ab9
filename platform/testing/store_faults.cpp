#include "platform/testing/store_faults.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/machine/store_db.h"

namespace plat::testing {

FileSizeLimit::FileSizeLimit() {
  handler_ = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  was_ = limit.rlim_cur;
  limit.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(was_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, handler_);
}

namespace {

bool WriteText(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  return static_cast<bool>(out.flush());
}

// A mount namespace of the process's own, its mounts private to it; as root, or as root of a user namespace.
bool OwnMounts(std::string& why) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      why = std::string("no mount namespace: ") + std::strerror(errno);
      return false;
    }
    WriteText("/proc/self/setgroups", "deny");
    if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      why = "no user mapping";
      return false;
    }
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    why = std::string("mounts not private: ") + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

FullDisk::FullDisk() {
  folder_ = MachinePath("");
  const std::string from = db::DatabasePath();
  if (!OwnMounts(why_)) return;
  std::string dir = (fs::temp_directory_path() / "lmd-full-XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    why_ = "no folder";
    return;
  }
  mount_ = dir;
  if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=3m,mode=0700") != 0) {
    why_ = std::string("no memory file system: ") + std::strerror(errno);
    fs::remove(mount_);
    mount_.clear();
    return;
  }
  // A copy of the database as it stands, on the small file system.
  const std::string to = (mount_ / "machine.db").string();
  db::CloseThreadConnections();
  sqlite3* h = nullptr;
  bool copied = sqlite3_open_v2(from.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  if (copied) {
    sqlite3_stmt* st = nullptr;
    copied = sqlite3_prepare_v2(h, "VACUUM INTO ?", -1, &st, nullptr) == SQLITE_OK &&
             sqlite3_bind_text(st, 1, to.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(h);
  if (!copied) {
    why_ = "database not copied";
    return;
  }
  db::UseDatabaseFor(folder_, to);
  // Its log and shared memory are made now, while there is room.
  db::Op op(false);
  ok_ = op.db() != nullptr && op.Done(true);
  if (!ok_) why_ = "the copy does not open";
}

void FullDisk::Fill() {
  const std::string fill = (mount_ / "fill").string();
  int fd = ::open(fill.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::vector<char> block(65536, 'f');
  for (size_t n = block.size(); n > 0; n /= 2)
    while (::write(fd, block.data(), n) == static_cast<ssize_t>(n)) {
    }
  ::close(fd);
}

FullDisk::~FullDisk() {
  if (mount_.empty()) return;
  db::CloseThreadConnections();
  if (ok_ || !folder_.empty()) db::UseDatabaseFor(folder_, "");
  ::umount2(mount_.c_str(), MNT_DETACH);
  std::error_code ec;
  fs::remove(mount_, ec);
}

ReadOnlyFolder::ReadOnlyFolder() {
  folder_ = MachinePath("");
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  if (!OwnMounts(why_)) return;
  if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      ::mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    why_ = std::string("no read-only mount: ") + std::strerror(errno);
    ::umount2(folder_.c_str(), MNT_DETACH);
    return;
  }
  ok_ = true;
}

ReadOnlyFolder::~ReadOnlyFolder() {
  db::CloseThreadConnections();
  if (ok_) ::umount2(folder_.c_str(), MNT_DETACH);
}

StoreLockHolder::StoreLockHolder() {
  if (sqlite3_open_v2(db::DatabasePath().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
  ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

StoreLockHolder::~StoreLockHolder() {
  if (ok_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db_);
}

bool StoreWriteLockFree() {
  sqlite3* h = nullptr;
  bool free = sqlite3_open_v2(db::DatabasePath().c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (free) sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(h);
  return free;
}

}  // namespace plat::testing
