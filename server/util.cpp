#include "server/util.h"

#include <linux/sched/types.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace lm3 {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string ActionOf(const std::string& path) {
  // Element 4 begins after the fourth "/" and ends at the fifth.
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) return {};
    start = slash + 1;
  }
  return path.substr(start, path.find('/', start) - start);
}

bool HasControl(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

int WriteAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return w < 0 ? errno : ENOSPC;
    data += w;
    n -= static_cast<size_t>(w);
  }
  return 0;
}

bool IsStorageFull(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }

void AskShortSlices() {
  sched_attr attr{};
  if (::syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) != 0) return;
  constexpr uint32_t kUsualPolicy = 0;  // SCHED_OTHER
  constexpr uint64_t kResetOnFork = 1;  // SCHED_FLAG_RESET_ON_FORK
  // Only the usual policy; a thread its owner made real-time keeps what it has.
  if (attr.sched_policy != kUsualPolicy) return;
  attr.size = sizeof attr;
  // ns: enough for a request and what follows its answer, a tenth of the usual slice
  attr.sched_runtime = 300 * 1000;
  attr.sched_flags = kResetOnFork;
  ::syscall(SYS_sched_setattr, 0, &attr, 0);
}

}  // namespace lm3
