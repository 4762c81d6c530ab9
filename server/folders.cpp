#include "server/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/machine/machine.h"
#include "settingslib/common/decimal_text.h"

namespace lm3 {

namespace {

// The development folders of the "Temp" override; empty disables it.
const std::string kDevExeDir;
const std::string kDevDocDir;

std::string Env(const char* name, const std::string& fallback = {}) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// A port number 0 to 65535 in decimal; `fallback` when unset.
int Port(const char* name, int fallback, std::string& error) {
  const std::string v = Env(name);
  if (v.empty()) return fallback;
  bool digits = v.size() <= 5 && v.find_first_not_of("0123456789") == std::string::npos;
  const int64_t port = digits ? decimal::Read(v, {decimal::Blanks::None, decimal::Past::Clamp32}).value : -1;
  if (port < 0 || port > 65535) {
    if (error.empty()) error = std::string(name) + " is not a port number: " + v;
    return fallback;
  }
  return static_cast<int>(port);
}

}  // namespace

fs::path DevOverride(const fs::path& folder, const std::string& dev) {
  if (!dev.empty() && folder.string().find("Temp") != std::string::npos) return dev;
  return folder;
}

fs::path ExeDir() { return DevOverride(plat::ProgramFolder(), kDevExeDir); }
fs::path DocDir() { return DevOverride(plat::ProgramFolder(), kDevDocDir); }
fs::path AppDataDir() { return plat::LocalAppDataFolder() / "lmd"; }

fs::path TempDirPath() {
  std::string runtime = Env("XDG_RUNTIME_DIR");
  if (!runtime.empty()) return fs::path(runtime) / "com.lumeq";
  return plat::SystemTempFolder() / ("com.lumeq-" + std::to_string(::getuid()));
}

std::string MakePrivateFolder(const fs::path& dir) {
  std::error_code ec;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "mkdir " + dir.string() + ": " + std::strerror(errno);
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return "stat " + dir.string() + ": " + std::strerror(errno);
  if (S_ISLNK(st.st_mode)) return dir.string() + " is a symbolic link";
  if (!S_ISDIR(st.st_mode)) return dir.string() + " is not a folder";
  if (st.st_uid != ::getuid()) return dir.string() + " belongs to another user";
  if ((st.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0)
    return "chmod " + dir.string() + ": " + std::strerror(errno);
  return {};
}

bool FileExists(const fs::path& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

namespace {

// A whole text of decimal digits as a number from 1; 0 for any other text.
uint64_t Positive(std::string_view s) {
  if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  const decimal::Reading r = decimal::Read(s, {decimal::Blanks::None, decimal::Past::Saturate, decimal::Signs::None});
  return r.value > 0 ? static_cast<uint64_t>(r.value) : 0;
}

// A whole text of hexadecimal digits; false for any other text.
bool Hex(std::string_view s, unsigned& out) {
  if (s.empty() || s.size() > 8) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

long LockHolderIn(std::istream& locks, dev_t dev, ino_t ino) {
  for (std::string line; std::getline(locks, line);) {
    std::istringstream in(line);
    std::string index, kind, mode, access, pid, file;
    if (!(in >> index >> kind >> mode >> access >> pid >> file) || kind != "FLOCK") continue;
    // The file: major and minor device numbers in hexadecimal, then the inode in decimal.
    const size_t first = file.find(':'), second = file.find(':', first + 1);
    if (second == std::string::npos) continue;
    unsigned major = 0, minor = 0;
    const std::string_view f(file);
    if (!Hex(f.substr(0, first), major) || !Hex(f.substr(first + 1, second - first - 1), minor)) continue;
    if (major != ::major(dev) || minor != ::minor(dev) || Positive(f.substr(second + 1)) != ino) continue;
    const uint64_t holder = Positive(pid);
    if (holder > 0 && holder <= static_cast<uint64_t>(std::numeric_limits<pid_t>::max()))
      return static_cast<long>(holder);
  }
  return 0;
}

std::string LockFolder(const fs::path& dir, int& fd, long& holder) {
  fd = -1;
  holder = 0;
  std::error_code ec;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "mkdir " + dir.string() + ": " + std::strerror(errno);
  const int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (d < 0) {
    const int e = errno;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return dir.string() + " is a symbolic link";
    if (e == ENOTDIR) return dir.string() + " is not a folder";
    return "open " + dir.string() + ": " + std::strerror(e);
  }
  if (::flock(d, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    struct stat st {};
    if (e == EWOULDBLOCK) {
      std::ifstream locks("/proc/locks");
      holder = ::fstat(d, &st) == 0 ? LockHolderIn(locks, st.st_dev, st.st_ino) : 0;
      if (holder <= 0) holder = -1;
    }
    ::close(d);
    return e == EWOULDBLOCK ? dir.string() + " is held by another process" : "flock " + dir.string() + ": " + std::strerror(e);
  }
  fd = d;
  return {};
}

bool ShareFolder(const fs::path& dir, int& fd, const std::function<void()>& alone) {
  fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool first = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (first && alone) alone();
  // Another server's exclusive lock lasts only while it clears the folder.
  while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) {
  }
  return first;
}

Settings SettingsFromEnvironment() {
  Settings s;
  s.tlsCertFile = Env("LMD_TLS_CERT");
  s.tlsKeyFile = Env("LMD_TLS_KEY");
  s.tlsCertCipherKey = Env("LMD_TLS_CERT_CIPHER_KEY");
  s.tlsKeyCipherKey = Env("LMD_TLS_KEY_CIPHER_KEY");
  s.httpsPageHost = Env("LMD_HTTPS_PAGE_HOST", s.httpsPageHost);
  s.starterWord = Env("LMD_STARTER_WORD", s.starterWord);
  s.tokenPrefix = Env("LMD_TOKEN_PREFIX", s.tokenPrefix);
  s.tokenSuffix = Env("LMD_TOKEN_SUFFIX", s.tokenSuffix);
  s.printProgram = Env("LMD_PRINT_PROGRAM");
  s.listerProgram = Env("LMD_LISTER_PROGRAM");
  if (std::string n = Env("LMD_MAX_PRINT_PROGRAMS"); !n.empty()) {
    bool digits = n.size() <= 6 && n.find_first_not_of("0123456789") == std::string::npos;
    const int v = digits ? static_cast<int>(decimal::Read(n, {decimal::Blanks::None, decimal::Past::Clamp32}).value) : 0;
    if (v < 1) s.error = "LMD_MAX_PRINT_PROGRAMS is not a number from 1 to 999999: " + n;
    else s.maxPrintPrograms = v;
  }
  s.httpPort = Port("LMD_HTTP_PORT", s.httpPort, s.error);
  s.httpsPort = Port("LMD_HTTPS_PORT", s.httpsPort, s.error);
  return s;
}

}  // namespace lm3
