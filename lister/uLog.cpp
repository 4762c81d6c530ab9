/*
 * Builds each log line as UTF-16 text, then stamps it with the local time and appends it in the
 * ANSI code page. Every level method ends in write, which drops the line when output is off or the
 * file is not open. start and fin go through trace and share nestCount, which gives the depth
 * shown in their marks.
 */
#include "lister/uLog.h"

#include <sys/time.h>

#include <cstdio>
#include <ctime>

#include "platform/text/text.h"

namespace lmn {

namespace {

// The tag brings the opening bracket and this adds the closing one. The separator stays even when
// message2 is empty: location "log" with message "build:5" gives "INFO [log]build:5:".
std::u16string entry(const char16_t* tag, std::u16string_view location, std::u16string_view message,
                     std::u16string_view separator, std::u16string_view message2) {
  std::u16string line(tag);
  line += location;
  line += u']';
  line += message;
  line += separator;
  line += message2;
  return line;
}

}  // namespace

void CLog::open(const std::filesystem::path& file) {
  debugWriteDir = file.parent_path();
  std::error_code ec;
  // The error code keeps a failure here from throwing; the file then stays closed.
  std::filesystem::create_directories(debugWriteDir, ec);
  file_.open(file, std::ios::binary | std::ios::trunc);
}

void CLog::write(const std::u16string& line) {
  if (!isOutFile || !file_.is_open()) return;
  timeval tv{};
  gettimeofday(&tv, nullptr);
  tm local{};
  localtime_r(&tv.tv_sec, &local);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.2d:%.2d:%.2d:%.3d ", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(tv.tv_usec / 1000));
  file_ << stamp << plat::Utf16ToAnsi(line) << "\r\n";
  file_.flush();
}

void CLog::info(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  write(entry(u"INFO [", location, message, u":", message2));
}

void CLog::debug(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  write(entry(u"DEBUG[", location, message, u":", message2));
}

void CLog::warn(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  const std::u16string line = entry(u"WARN [", location, message, u":", message2);
  // Kept before writing, so sl gets the line even when no file is open.
  sl.push_back(line);
  write(line);
}

void CLog::error(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  const std::u16string line = entry(u"ERROR[", location, message, u":", message2);
  sl.push_back(line);
  write(line);
}

void CLog::trace(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (isTrace) write(entry(u"TRACE[", location, message, u" : ", message2));
}

std::u16string CLog::depthMark(char16_t mark, std::u16string_view location) const {
  std::u16string text;
  // The outermost level shows no number: ">listPrinter", then "2>out" inside it.
  if (nestCount > 1) text = plat::Utf8ToUtf16(std::to_string(nestCount));
  text += mark;
  text += location;
  return text;
}

void CLog::start(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (!isTrace) return;
  ++nestCount;
  trace(depthMark(u'>', location), message, message2);
}

void CLog::fin(std::u16string_view location, std::u16string_view message, std::u16string_view message2) {
  if (!isTrace) return;
  // Written before the count drops, so "2<out" carries the same depth as its "2>out".
  trace(depthMark(u'<', location), message, message2);
  --nestCount;
}

}  // namespace lmn
