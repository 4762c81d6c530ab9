// A temporary folder for one test, with TMPDIR pointing at it, so tests running in parallel never share the
// private fax folder under the system's temporary folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class ScopedTempDir {
 public:
  ScopedTempDir() {
    char pattern[] = "/tmp/faxtest-XXXXXX";
    if (const char* made = ::mkdtemp(pattern)) dir_ = made;
    if (const char* t = ::getenv("TMPDIR")) {
      previous_ = t;
      had_ = true;
    }
    ::setenv("TMPDIR", dir_.c_str(), 1);
  }
  ~ScopedTempDir() {
    if (had_)
      ::setenv("TMPDIR", previous_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;
  const std::string& path() const { return dir_; }

 private:
  std::string dir_, previous_;
  bool had_ = false;
};
