// The print program's log switched on in a test machine, for tests that read back what a step wrote to it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "printprog/session/uLog.h"

namespace lmp {

class CapturedLog {
 public:
  // The log written below `folder` at `level` ("trace", "debug"; null: the level the log starts with), the data
  // folder's setting as it was again when the capture ends.
  CapturedLog(plat::testing::MachineFixture& machine, const std::filesystem::path& folder, const char* level) {
    std::filesystem::create_directories(folder);
    if (const char* saved = std::getenv("XDG_DATA_HOME")) saved_ = saved, hadSaved_ = true;
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    machine.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "log", "1");
    if (level) machine.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", "level", level);
    log.configure();
  }
  ~CapturedLog() {
    close();
    if (hadSaved_)
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  // The log closed, and its whole text.
  std::string Text() {
    close();
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The log closed, and its lines that `wanted` keeps, each without its "\r" and its 13-character time stamp.
  std::vector<std::string> Lines(const std::function<bool(const std::string&)>& wanted) {
    std::istringstream in(Text());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.size() > 13 && wanted(l)) lines.push_back(l.substr(13));
    }
    return lines;
  }

 private:
  void close() {
    if (closed_) return;
    file_ = log.fileName();
    log.close();
    closed_ = true;
  }

  std::filesystem::path file_;
  std::string saved_;
  bool hadSaved_ = false;
  bool closed_ = false;
};

}  // namespace lmp
