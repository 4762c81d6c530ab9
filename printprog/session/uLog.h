// The print program's debugging log: one file per run in the data folder's "lmd-debug" folder, switched on
// by the per-user registry value "log" = "1" under "Software\\lmd3"; "level" = "trace" adds trace lines and
// the entry, exit and check markers.
// The one instance is lmp::log (namespace lmp, since a global "log" would clash with ::log of <cmath>).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "printprog/session/uStringList.h"

namespace lmp {

class CLog {
 public:
  // Logging off until configure().
  CLog();
  ~CLog();
  CLog(const CLog&) = delete;
  CLog& operator=(const CLog&) = delete;

  // Reads the registry switches and, when logging is on, creates this run's file. Logging stays off when
  // the key, the folders or the file are missing or cannot be made.
  void configure();
  // Closes the file; later lines go to the warning list only.
  void close();

  // Callers test these before they build the text of a debug or trace line.
  bool isDebug() const { return isDebug_; }
  bool isTrace() const { return isTrace_; }
  bool isInfo() const { return true; }
  bool isOutFile() const { return isOutFile_; }
  int nestCount() const { return nestCount_; }
  // The log folder with a trailing separator; empty when file output is off.
  const std::u16string& debugWriteDir() const { return debugWriteDir_; }
  // This run's file; empty when file output is off.
  const std::filesystem::path& fileName() const { return fileName_; }

  void trace(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void debug(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void info(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  // Warnings and errors also go to list(), whether file output is on or not.
  void warn(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void error(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  // A warning about the document or the command line that the user should see: logged as a warning and,
  // when the program's standard error is a terminal, written there as one line "lmprint: " + the texts.
  void notice(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  // Entry, exit and check markers (trace level only): "N>loc", "N<loc", "-loc", N the depth when above 1.
  void start(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void fin(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});
  void check(std::u16string_view location, std::u16string_view message = {}, std::u16string_view message2 = {});

  // One line with the time of day prefix, flushed at once (file output only).
  void write(std::u16string_view text);
  // At trace level with a log folder: the document as "src.txt" in the log folder.
  void saveDocument(const pugi::xml_document* document);

  // Every warning and error line of the run, in order.
  const TStringList& list() const { return sl_; }

 private:
  bool openFile();
  std::u16string depth() const;

  std::FILE* logFile_ = nullptr;
  int nestCount_ = 0;
  TStringList sl_;
  bool isDebug_ = false;
  bool isTrace_ = false;
  bool isOutFile_ = false;
  std::u16string debugWriteDir_;
  std::filesystem::path fileName_;
};

extern CLog log;

}  // namespace lmp
