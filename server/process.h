// Child processes: started with posix_spawn, each reaped by its own waitpid.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace lm3 {

struct Spawned {
  pid_t pid = -1;
  std::string error;  // empty when started
  int err = 0;        // the errno of a failed start
};

// Starts `program` with `args` (argv[0] is the program path), the server's environment plus `extraEnv`
// ("NAME=value", replacing variables of the same name), standard streams on /dev/null (standard error on
// `stderrFd` when one is given) and no other descriptors inherited.
Spawned Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
              const std::vector<std::string>& extraEnv = {}, int stderrFd = -1);

// Reaps the child on a thread of its own. `exited` runs once the child has ended but before it is
// reaped (its pid cannot be reused yet); `done` runs with the wait status after it is reaped.
std::shared_future<int> Reap(pid_t pid, std::function<void(int)> done = {}, std::function<void()> exited = {});

// "exit status N" / "signal: NAME" as a wait status reads.
std::string WaitStatusText(int status);

}  // namespace lm3
