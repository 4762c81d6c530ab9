#include "server/util.h"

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
  std::vector<std::string> parts = SplitPath(path);
  return parts.size() > 4 ? parts[4] : std::string();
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

}  // namespace lm3
