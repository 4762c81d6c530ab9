#include "settingslib/frame/fax_files.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/machine/call_files.h"
#include "platform/text/text.h"
#include "platform/win/fileapi.h"
#include "platform/win/types.h"

namespace faxfiles {

namespace {

std::string ToNative(std::string_view ansi) {
  std::string p = plat::Utf16ToUtf8(plat::AnsiToUtf16(ansi));
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

std::string ToAnsi(const std::string& native) { return plat::Utf16ToAnsi(plat::Utf8ToUtf16(native)); }

std::string Trimmed(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// A folder of the platform: the answer of a folder query, or empty.
template <class Query>
std::string Ask(Query query) {
  char buffer[MAX_PATH + 1] = {};
  DWORD n = query(buffer, MAX_PATH + 1);
  if (n == 0 || n > MAX_PATH) return {};
  return Trimmed(ToNative(buffer));
}

// The files CreateNew opened, by descriptor: their temp file and the file it replaces.
struct PendingFile {
  std::string temp;
  std::string target;
  bool failed = false;  // a write to it failed: it never replaces the file
};
std::mutex g_pendingMutex;
std::map<int, PendingFile>& Pending() {
  static std::map<int, PendingFile> files;
  return files;
}

std::string PrivateName() { return "qvfax-" + std::to_string(static_cast<unsigned long>(::geteuid())); }

// The folder's own file names are "qvfXXXX.tmp": the folder must leave room for them within MAX_PATH.
constexpr size_t kNameRoom = 1 + 12;

// Makes or checks `dir` as a private folder of this user; false when it cannot be one.
bool MakePrivate(const std::string& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) return false;
  return true;
}

std::string PrivateIn(const std::string& base) {
  if (base.empty()) return {};
  std::string dir = Trimmed(base) + "/" + PrivateName();
  if (plat::Utf8ToUtf16(ToAnsi(dir)).size() + kNameRoom >= MAX_PATH) return {};
  if (!MakePrivate(dir)) return {};
  plat::callfiles::SweepOnce(dir);
  return dir;
}

std::string WindowsTempBase() {
  std::string windows = Ask([](char* b, DWORD n) { return static_cast<DWORD>(GetWindowsDirectoryA(b, n)); });
  if (windows.empty()) return {};
  std::string temp = windows + "/Temp";
  if (::mkdir(temp.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st {};
  if (::lstat(temp.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return temp;
}

std::string NativeFolder(Place place) {
  if (place == Place::kWindowsTemp) return PrivateIn(WindowsTempBase());
  if (place == Place::kTempOnly) return PrivateIn(Ask([](char* b, DWORD n) { return GetTempPathA(n, b); }));
  std::string bases[] = {
      Ask([](char* b, DWORD n) { return GetTempPathA(n, b); }),
      Ask([](char* b, DWORD n) { return static_cast<DWORD>(GetWindowsDirectoryA(b, n)); }),
      Ask([](char* b, DWORD n) { return static_cast<DWORD>(GetSystemDirectoryA(b, n)); }),
      [] {
        std::error_code ec;
        std::string cwd = std::filesystem::current_path(ec).string();
        return ec ? std::string() : cwd;
      }(),
  };
  for (const std::string& base : bases)
    if (std::string dir = PrivateIn(base); !dir.empty()) return dir;
  return {};
}

std::string RealFolder(const std::string& native) {
  char resolved[PATH_MAX];
  return ::realpath(native.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool PlainFileOrMissing(const std::string& native) {
  struct stat st {};
  if (::lstat(native.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

}  // namespace

std::string Folder(Place place) {
  std::string dir = NativeFolder(place);
  return dir.empty() ? dir : ToAnsi(dir);
}

std::string NewFile(Place place) {
  std::string folder = Folder(place);
  if (folder.empty()) return {};
  char name[MAX_PATH] = {};
  if (!GetTempFileNameA(folder.c_str(), "qvf", 0, name)) return {};
  return name;
}

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '~' ||
              c == '.' || c == '-';
    if (!ok) return false;
  }
  return name != ".";
}

std::string Accept(std::string_view path) {
  std::string native = ToNative(path);
  size_t slash = native.rfind('/');
  if (slash == std::string::npos) return {};
  std::string name = native.substr(slash + 1);
  if (!IsSafeName(name)) return {};
  std::string parent = RealFolder(slash == 0 ? std::string("/") : native.substr(0, slash));
  if (parent.empty()) return {};
  for (Place place : {Place::kFirstUsable, Place::kWindowsTemp}) {
    std::string folder = NativeFolder(place);
    if (folder.empty() || RealFolder(folder) != parent) continue;
    std::string file = folder + "/" + name;
    return PlainFileOrMissing(file) ? ToAnsi(file) : std::string();
  }
  return {};
}

int CreateNew(const std::string& acceptedPath) {
  std::string native = ToNative(acceptedPath);
  if (!PlainFileOrMissing(native)) return -1;
  std::string temp;
  const int fd = plat::callfiles::OpenTemp(native, 0600, &temp);
  if (fd < 0) return -1;
  std::lock_guard<std::mutex> lock(g_pendingMutex);
  Pending()[fd] = {std::move(temp), std::move(native)};
  return fd;
}

bool CloseNew(int fd, bool keep) {
  if (fd < 0) return false;
  std::optional<PendingFile> file;
  {
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    auto it = Pending().find(fd);
    if (it != Pending().end()) {
      file = std::move(it->second);
      Pending().erase(it);
    }
  }
  if (!file) {
    ::close(fd);
    return false;
  }
  if (!keep || file->failed || !PlainFileOrMissing(file->target)) {
    plat::callfiles::Discard(fd, file->temp);
    return false;
  }
  return plat::callfiles::Commit(fd, file->temp, file->target);
}

int OpenOrCreateForRead(const std::string& acceptedPath) {
  std::string native = ToNative(acceptedPath);
  int fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  // Made through the call's files, so a failed call removes it again.
  if (fd < 0 && errno == ENOENT && plat::callfiles::CreateEmpty(native, 0600))
    fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int OpenExistingForRead(const std::string& acceptedPath) {
  int fd = ::open(ToNative(acceptedPath).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const void* bytes, size_t size) {
  const char* p = static_cast<const char*>(bytes);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::lock_guard<std::mutex> lock(g_pendingMutex);
      if (auto it = Pending().find(fd); it != Pending().end()) it->second.failed = true;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void Close(int fd) {
  if (fd < 0) return;
  bool pending = false;
  {
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    pending = Pending().count(fd) != 0;
  }
  if (pending)
    CloseNew(fd, true);
  else
    ::close(fd);
}

bool Remove(std::string_view path) {
  std::string accepted = Accept(path);
  if (accepted.empty()) return false;
  // Through the call's files: a call that then fails puts the file back.
  return plat::callfiles::Remove(ToNative(accepted));
}

}  // namespace faxfiles
