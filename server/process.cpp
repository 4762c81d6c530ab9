/*
 * Starts child programs and collects their ends on detached threads. Spawn prepares the child's
 * environment, arguments, descriptors and signals and returns a pid or an error text; Reap turns
 * such a pid into a future of the raw wait status, which WaitStatusText puts into words.
 */
#include "server/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

extern char** environ;

namespace lm3 {

Spawned Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
              const std::vector<std::string>& extraEnv, int stderrFd) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    // Names are compared up to '=': an extra "HOME=/x" drops the inherited "HOME=/root", so the
    // child sees one HOME.
    for (const auto& x : extraEnv)
      if (x.substr(0, x.find('=')) == name) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());

  // argv and envp only point into path, argsCopy and env, so those must stay unchanged until
  // posix_spawn returns.
  std::vector<char*> argv;
  std::string path = program.string();
  argv.push_back(path.data());
  std::vector<std::string> argsCopy = args;
  for (auto& a : argsCopy) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&fa);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  if (stderrFd >= 0) posix_spawn_file_actions_adddup2(&fa, stderrFd, 2);
  else posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  // Actions run in the order added: closing from 3 up must follow the dup2, or stderrFd would be
  // gone before it is copied.
  posix_spawn_file_actions_addclosefrom_np(&fa, 3);
  // A blocked mask and ignored signals survive exec; without this reset a child would inherit
  // main's block on SIGINT and SIGTERM.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  Spawned r;
  pid_t pid = -1;
  // The error comes back as the result, not in errno.
  int rc = posix_spawn(&pid, path.c_str(), &fa, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    r.error = "fork/exec " + path + ": " + std::strerror(rc);
    r.err = rc;
    return r;
  }
  r.pid = pid;
  return r;
}

std::shared_future<int> Reap(pid_t pid, std::function<void(int)> done, std::function<void()> exited) {
  auto promise = std::make_shared<std::promise<int>>();
  std::shared_future<int> result = promise->get_future().share();
  std::thread([pid, promise, done = std::move(done), exited = std::move(exited)] {
    if (exited) {
      siginfo_t info{};
      // WNOWAIT leaves the ended child a zombie, which keeps its pid reserved while exited() runs.
      while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
      }
      exited();
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // done comes before set_value, so whoever wakes on the future finds its work finished.
    if (done) done(status);
    promise->set_value(status);
  }).detach();
  return result;
}

// On Linux, status 256 gives "exit status 1" and status 9 "signal: killed".
std::string WaitStatusText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    return std::string("signal: ") + (sig == SIGKILL ? "killed" : strsignal(sig));
  }
  return "wait status " + std::to_string(status);
}

}  // namespace lm3
