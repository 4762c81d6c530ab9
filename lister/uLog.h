// The lister's log: one file per run in the data folder, truncated at start, one line per entry in the
// machine's ANSI code page, flushed after every line.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace lmn {

class CLog {
 public:
  CLog() = default;
  // Creates the data folder when missing and truncates the file; without it lines are only counted.
  void open(const std::filesystem::path& file);

  void info(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void debug(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void warn(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void error(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  // Trace level only.
  void trace(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void start(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void fin(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});

  bool isDebug = true;
  bool isTrace = false;
  bool isInfo = true;
  bool isOutFile = true;
  int nestCount = 0;
  // Warning and error lines.
  std::vector<std::u16string> sl;
  std::filesystem::path debugWriteDir;

 private:
  void write(const std::u16string& line);
  std::u16string depthMark(char16_t mark, std::u16string_view location) const;
  std::ofstream file_;
};

}  // namespace lmn
