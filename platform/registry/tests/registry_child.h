// Starting the registry test child (registry_child.cpp) and waiting for it.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace regtest {

// The child with `args`; -1 when it cannot be started.
inline pid_t SpawnChild(std::vector<std::string> args) {
  std::string exe = std::string(LMD_BIN_DIR) + "/registry_test_child";
  args.insert(args.begin(), exe);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// Its exit code; -1 when it did not exit by itself.
inline int ExitCode(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace regtest
