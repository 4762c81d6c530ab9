#include "platform/machine/call_files.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/machine/journal.h"

namespace plat {

namespace {

constexpr std::string_view kTempMark = ".lmd-tmp-";
constexpr std::string_view kSideMark = ".lmd-old-";
// Room left for the marks in a file name of at most 255 bytes.
constexpr size_t kNameKept = 200;

// A file the running call made or replaced.
struct Record {
  std::string file;
  std::string side;  // the old content, when the call replaced a file
  bool existed = false;
  dev_t dev = 0;  // the file the call put there
  ino_t ino = 0;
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

// A second name for `target`'s current content, or empty when none can be made.
std::string LinkSide(const std::string& target) {
  thread_local std::mt19937 rnd{std::random_device{}()};
  static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::string stem = Stem(target, kSideMark);
  for (int tries = 0; tries < 100; ++tries) {
    std::string side = stem;
    for (int i = 0; i < 6; ++i) side.push_back(digits[rnd() % 36]);
    if (::link(target.c_str(), side.c_str()) == 0) return side;
    if (errno != EEXIST) return {};
  }
  return {};
}

void Remember(const std::string& file, const std::string& side, bool existed, const struct stat& st) {
  CallState& s = State();
  if (!s.active || s.upkeep > 0) return;
  if (Record* r = Find(s, file)) {
    r->dev = st.st_dev;
    r->ino = st.st_ino;
    return;
  }
  s.records.push_back({file, side, existed, st.st_dev, st.st_ino});
}

// The process id in a temp or side file's name, or 0 when the name is neither.
long WriterOf(const std::string& name) {
  for (std::string_view mark : {kTempMark, kSideMark}) {
    const size_t at = name.rfind(mark);
    if (at == std::string::npos) continue;
    long pid = 0;
    size_t i = at + mark.size();
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < (1L << 40); ++i) pid = pid * 10 + (name[i] - '0');
    if (i < name.size() && name[i] == '-' && pid > 0) return pid;
  }
  return 0;
}

bool Gone(long pid) { return pid != static_cast<long>(::getpid()) && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

bool Replace(const fs::path& file, std::string_view bytes, std::optional<mode_t> mode) {
  const std::string path = file.string();
  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  if (!journal::WillWrite(path)) return false;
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
    if (failed) {
      struct stat now {};
      const bool ours = ::lstat(r->file.c_str(), &now) == 0 && now.st_dev == r->dev && now.st_ino == r->ino;
      if (ours && !r->side.empty()) {
        if (::rename(r->side.c_str(), r->file.c_str()) == 0) SyncFolderOf(r->file);
      } else if (ours && !r->existed) {
        if (::unlink(r->file.c_str()) == 0) SyncFolderOf(r->file);
      }
    }
    if (!r->side.empty()) ::unlink(r->side.c_str());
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

bool Commit(int fd, const std::string& temp, const std::string& target) {
  struct stat made {};
  bool ok = ::fsync(fd) == 0 && ::fstat(fd, &made) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  CallState& s = State();
  std::string side;
  bool existed = false;
  if (s.active && s.upkeep == 0 && !Find(s, target)) {
    struct stat old {};
    existed = ::lstat(target.c_str(), &old) == 0;
    if (existed && S_ISREG(old.st_mode)) side = LinkSide(target);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    if (!side.empty()) ::unlink(side.c_str());
    return false;
  }
  SyncFolderOf(target);
  Remember(target, side, existed, made);
  return true;
}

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
  const bool linked = ok && ::link(temp.c_str(), target.c_str()) == 0;
  ::unlink(temp.c_str());
  if (linked) {
    SyncFolderOf(target);
    Remember(target, {}, false, made);
    return true;
  }
  struct stat st {};
  return ::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void Made(const std::string& file) {
  SyncFolderOf(file);
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0) Remember(file, {}, false, st);
}

bool SyncFolderOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void RemoveLeftovers(const fs::path& folder, bool recursive) {
  std::error_code ec;
  auto sweep = [](const fs::directory_entry& e) {
    std::error_code ec;
    if (!e.is_regular_file(ec) || e.is_symlink(ec)) return;
    const long pid = WriterOf(e.path().filename().string());
    if (pid > 0 && Gone(pid)) ::unlink(e.path().c_str());
  };
  if (recursive) {
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      sweep(*it);
  } else {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) sweep(*it);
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
