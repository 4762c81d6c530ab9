/*
 * Writes time-stamped lines to a private log file and keeps warnings and errors in a list as well.
 * configure() must run before anything reaches a file: it reads the registry key, sets the flags
 * and opens a new file, and until then write() does nothing. start() and fin() share a nesting
 * counter that marks the depth of trace lines, so they must be called in pairs. close() clears the
 * flags, which silences the file again.
 */
#include "printprog/session/uLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <sstream>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace lmp {

CLog log;

namespace {

constexpr const char16_t* kKey = u"Software\\\\lmd3";

struct LocalTime {
  std::tm tm{};
  int ms = 0;
};

LocalTime now() {
  const auto t = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  LocalTime lt;
  localtime_r(&secs, &lt.tm);
  lt.ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000);
  // The remainder is negative for times before the epoch, so -1 becomes 999 and still fits three
  // digits.
  if (lt.ms < 0) lt.ms += 1000;
  return lt;
}

// A string value of the key; false when it cannot be read.
bool readString(HKEY key, const char16_t* name, std::u16string& out) {
  DWORD type = 0, size = 0;
  // The first query asks only for the type and the size in bytes, from which the buffer is then
  // made.
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  // One extra unit leaves room for text stored without a terminator. "abc" with its null takes 8
  // bytes, so the buffer has 5 units; after the read it shrinks to 4 and loses the null.
  std::u16string buf(size / sizeof(char16_t) + 1, u'\0');
  DWORD cb = static_cast<DWORD>(buf.size() * sizeof(char16_t));
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buf.data()), &cb) != ERROR_SUCCESS)
    return false;
  buf.resize(cb / sizeof(char16_t));
  while (!buf.empty() && buf.back() == u'\0') buf.pop_back();
  out = buf;
  return true;
}

// A new file, mode 0600, emptied when it exists; never through a symbolic link.
std::FILE* createPrivateFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  // Once fdopen succeeds the stream owns the descriptor, so it is closed here only on failure.
  if (!f) ::close(fd);
  return f;
}

}  // namespace

CLog::CLog() = default;

CLog::~CLog() { close(); }

void CLog::configure() {
  // Closes an earlier file first, so configure() can be called again and starts from a clean
  // state.
  close();
  isDebug_ = isTrace_ = isOutFile_ = false;
  nestCount_ = 0;
  debugWriteDir_.clear();
  fileName_.clear();

  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  std::u16string logValue, level = u"debug";
  const bool haveLog = readString(key, u"log", logValue);
  // A missing level leaves "debug" in place, because readString() changes its output only on
  // success.
  if (haveLog && logValue == u"1") readString(key, u"level", level);
  RegCloseKey(key);
  if (!haveLog || logValue != u"1") return;

  isDebug_ = true;
  isOutFile_ = true;
  isTrace_ = level == u"trace";
  // Without a file all flags go back to false, so later calls skip the work of building lines.
  if (!openFile()) {
    isDebug_ = isTrace_ = isOutFile_ = false;
  }
}

bool CLog::openFile() {
  const std::filesystem::path data = plat::LocalAppDataFolder() / "lmd";
  const std::filesystem::path dir = data / "lmd-debug";
  // The parent folder is secured before the one inside it; if either step fails, no log is
  // written.
  if (!plat::EnsurePrivateFolder(data) || !plat::EnsurePrivateFolder(dir)) return false;
  const LocalTime t = now();
  char name[64];
  // The time uses hyphens in place of colons, and the milliseconds keep files of quick successive
  // starts apart.
  std::snprintf(name, sizeof name, "%.4d-%.2d-%.2d %.2d-%.2d-%.2d_%.3d.log", t.tm.tm_year + 1900, t.tm.tm_mon + 1,
                t.tm.tm_mday, t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec, t.ms);
  const std::filesystem::path file = dir / name;
  logFile_ = createPrivateFile(file);
  if (!logFile_) return false;
  fileName_ = file;
  debugWriteDir_ = plat::Utf8ToUtf16(dir.string()) + u"/";
  return true;
}

void CLog::close() {
  if (logFile_) {
    std::fclose(logFile_);
    logFile_ = nullptr;
  }
  // fileName_ is kept, but the empty debugWriteDir_ stops saveDocument() from writing after the
  // close.
  isDebug_ = isTrace_ = isOutFile_ = false;
  debugWriteDir_.clear();
}

void CLog::write(std::u16string_view text) {
  if (!isOutFile_ || !logFile_) return;
  const LocalTime t = now();
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%.2d:%.2d:%.2d:%.3d ", t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec, t.ms);
  std::string line = prefix;
  line += plat::Utf16ToAnsi(text);
  line += "\r\n";
  std::fwrite(line.data(), 1, line.size(), logFile_);
  // Flushing after each line keeps the log complete up to the last call if the program crashes.
  std::fflush(logFile_);
}

void CLog::trace(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (!isTrace_) return;
  std::u16string s = u"TRACE[";
  s += location;
  s += u"]";
  s += message;
  s += u" : ";
  s += message2;
  write(s);
}

namespace {
std::u16string line(const char16_t* head, std::u16string_view location, std::u16string_view message,
                    std::u16string_view message2) {
  std::u16string s = head;
  s += location;
  s += u"]";
  s += message;
  s += u":";
  s += message2;
  return s;
}
}  // namespace

void CLog::debug(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  // The flag is tested before line() runs, so a disabled log does not pay for joining the strings.
  if (isOutFile_) write(line(u"DEBUG[", location, message, message2));
}

void CLog::info(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (isOutFile_) write(line(u"INFO [", location, message, message2));
}

void CLog::warn(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  std::u16string s = line(u"WARN [", location, message, message2);
  write(s);
  // The entry is added even when no file is open, so warnings are collected with logging turned
  // off. error() does the same.
  sl_.add(std::move(s));
}

void CLog::notice(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  warn(location, message, message2);
  // The text goes to a terminal only; with stderr redirected, the warning stays in the log and the
  // list.
  if (!isatty(STDERR_FILENO)) return;
  std::u16string text(message);
  if (!message2.empty()) text.append(text.empty() ? u"" : u" ").append(message2);
  const std::string out = "lmprint: " + plat::Utf16ToUtf8(text) + "\n";
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, out.data(), out.size());
}

void CLog::error(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  std::u16string s = line(u"ERROR[", location, message, message2);
  write(s);
  sl_.add(std::move(s));
}

std::u16string CLog::depth() const {
  // The outermost level has no number: the first start() writes ">", and one nested in it writes
  // "2>".
  if (nestCount_ <= 1) return std::u16string();
  const std::string d = std::to_string(nestCount_);
  return std::u16string(d.begin(), d.end());
}

void CLog::start(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (!isTrace_) return;
  ++nestCount_;
  trace(depth() + u">" + std::u16string(location), message, message2);
}

void CLog::fin(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (!isTrace_) return;
  // The line is written before the counter drops, so it bears the same number as the start() it
  // closes.
  trace(depth() + u"<" + std::u16string(location), message, message2);
  --nestCount_;
}

void CLog::check(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (!isTrace_) return;
  trace(std::u16string(u"-").append(location), message, message2);
}

void CLog::saveDocument(const pugi::xml_document* document) {
  // Acts only at trace level with an open log folder; a null document is ignored.
  if (debugWriteDir_.empty() || !isTrace_ || !document) return;
  std::ostringstream out;
  document->save(out);
  const std::string text = out.str();
  // The name is fixed, so each saved document replaces the one before it in the log's folder.
  std::FILE* f = createPrivateFile(fileName_.parent_path() / "src.txt");
  if (!f) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

}  // namespace lmp
