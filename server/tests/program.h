// The lm3service program itself, started in the background with settings in its environment.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <regex>

#include "server/process.h"
#include "server/tests/harness.h"

namespace lm3::test {

class ProgramRun {
 public:
  // Folders of its own under `root`: data (XDG_DATA_HOME), run (XDG_RUNTIME_DIR), tmp (TMPDIR).
  ProgramRun(const fs::path& root, std::vector<std::string> env) : root_(root) {
    for (const char* d : {"data", "run", "tmp"}) fs::create_directories(root / d);
    env.push_back("XDG_DATA_HOME=" + (root / "data").string());
    env.push_back("XDG_RUNTIME_DIR=" + (root / "run").string());
    env.push_back("TMPDIR=" + (root / "tmp").string());
    env.push_back("LMD_HTTP_PORT=0");
    env.push_back("LMD_HTTPS_PORT=0");
    // The log of an earlier run in the same folders is not this run's.
    struct stat before {};
    ino_t oldLog = ::stat((DataDir() / "lm3.log").c_str(), &before) == 0 ? before.st_ino : 0;
    Spawned s = Spawn(fs::path(LMD_BIN_DIR) / "lm3service", {}, env);
    pid_ = s.pid;
    static const std::regex listening("listening on http://localhost:([0-9]+) and https://localhost:([0-9]+)");
    for (int i = 0; i < 1500 && pid_ > 0; ++i) {
      int st = 0;
      if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        break;
      }
      std::smatch m;
      struct stat now {};
      if (oldLog && ::stat((DataDir() / "lm3.log").c_str(), &now) == 0 && now.st_ino == oldLog) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      std::string log = Log();
      if (std::regex_search(log, m, listening)) {
        port_ = std::stoi(m[1]);
        tlsPort_ = std::stoi(m[2]);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~ProgramRun() { Stop(); }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Ends it with SIGTERM; its exit status (-1 when it did not end by itself within 10 s).
  int Stop() {
    if (pid_ <= 0) return status_;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
      int st = 0;
      if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return status_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return status_ = -1;
  }

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  // The exit status of a program that ended (-1 while it runs).
  int status() const { return status_; }
  int tlsPort() const { return tlsPort_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  fs::path DataDir() const { return root_ / "data" / "lmd"; }
  fs::path TmpDir() const { return root_ / "tmp"; }
  std::string Log() const { return ReadAll(DataDir() / "lm3.log"); }

 private:
  fs::path root_;
  pid_t pid_ = -1;
  int status_ = -1;
  int port_ = 0;
  int tlsPort_ = 0;
};

}  // namespace lm3::test
