#include "platform/machine/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {

namespace {

struct Entry {
  std::string file;
  std::optional<std::string> before;  // nullopt: the file did not exist
  mode_t mode = 0600;
  std::optional<std::string> ours;  // what the call last wrote, when the writer told
};

struct Journal {
  int depth = 0;
  int untracked = 0;
  bool restoring = false;
  std::vector<Entry> entries;
};

Journal& ThreadJournal() {
  thread_local Journal j;
  return j;
}

std::atomic<int> gWrites{0};
std::atomic<int> gFailAt{0};
std::mutex gFailedMutex;
std::string gFailedFile;

std::optional<std::string> ReadBytes(const std::string& file, mode_t* mode) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  if (mode) *mode = st.st_mode & 0777;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WriteBytes(const std::string& file, std::string_view bytes, mode_t mode) {
  fs::path path(file);
  std::string tmpl = (path.parent_path() / (path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  ::fchmod(fd, mode);
  bool ok = true;
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  ::close(fd);
  if (ok && ::rename(tmpl.c_str(), file.c_str()) != 0) ok = false;
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

// The text that puts `e` back over `current`: the old text, or, when another process changed a JSON store
// after the call, the call's own changes undone on the current text.
std::optional<std::string> PutBack(const Entry& e, const std::optional<std::string>& current) {
  if (!current || !e.ours || *current == *e.ours) return e.before;
  auto now = nlohmann::json::parse(*current, nullptr, false);
  auto ours = nlohmann::json::parse(*e.ours, nullptr, false);
  auto old = e.before ? nlohmann::json::parse(*e.before, nullptr, false) : nlohmann::json::object();
  if (now.is_discarded() || ours.is_discarded() || old.is_discarded()) return e.before;
  try {
    std::string text = now.patch(nlohmann::json::diff(ours, old)).dump(1);
    text.push_back('\n');
    return text;
  } catch (const nlohmann::json::exception&) {
    return e.before;
  }
}

void Restore(Journal& j) {
  j.restoring = true;
  for (auto it = j.entries.rbegin(); it != j.entries.rend(); ++it) {
    std::string lock = it->file + ".lock";
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    std::optional<std::string> back = PutBack(*it, ReadBytes(it->file, nullptr));
    if (back)
      WriteBytes(it->file, *back, it->mode);
    else
      ::unlink(it->file.c_str());
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
  }
  j.restoring = false;
}

void End(bool failed) {
  Journal& j = ThreadJournal();
  if (--j.depth > 0) return;
  if (failed) Restore(j);
  j.entries.clear();
  callfiles::OnCallEnd(failed);
}

}  // namespace

StoreCall::StoreCall() {
  if (ThreadJournal().depth++ == 0) callfiles::OnCallStart();
}

StoreCall::~StoreCall() {
  if (!finished_) End(true);
}

void StoreCall::Finish(bool failed) {
  if (finished_) return;
  finished_ = true;
  End(failed);
}

bool InStoreCall() { return ThreadJournal().depth > 0; }

namespace journal {

Untracked::Untracked() { ++ThreadJournal().untracked; }
Untracked::~Untracked() { --ThreadJournal().untracked; }

bool WillWrite(const std::string& file) {
  Journal& j = ThreadJournal();
  if (j.restoring || j.untracked) return true;
  int at = gFailAt.load();
  int n = ++gWrites;
  if (at > 0 && n == at) {
    std::lock_guard<std::mutex> lock(gFailedMutex);
    gFailedFile = file;
    return false;
  }
  if (j.depth == 0) return true;
  for (const Entry& e : j.entries)
    if (e.file == file) return true;
  Entry e;
  e.file = file;
  e.before = ReadBytes(file, &e.mode);
  j.entries.push_back(std::move(e));
  return true;
}

void Wrote(const std::string& file, std::string_view bytes) {
  Journal& j = ThreadJournal();
  if (j.restoring || j.untracked || j.depth == 0) return;
  for (Entry& e : j.entries)
    if (e.file == file) e.ours = std::string(bytes);
}

}  // namespace journal

}  // namespace plat

namespace plat::testing {

void CountStoreWrites() {
  gFailAt = 0;
  gWrites = 0;
}

int StoreWritesCounted() { return gWrites.load(); }

void FailStoreWrite(int k) {
  gWrites = 0;
  gFailAt = k;
  std::lock_guard<std::mutex> lock(gFailedMutex);
  gFailedFile.clear();
}

std::string FailedStoreWriteFile() {
  std::lock_guard<std::mutex> lock(gFailedMutex);
  return gFailedFile;
}

}  // namespace plat::testing
