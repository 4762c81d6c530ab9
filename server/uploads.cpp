#include "server/uploads.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lm3 {

int MakeUpload(const fs::path& dir, const fs::path& marks, std::string& path, std::string& err) {
  std::string templ = (dir / "zzXXXXXX").string();
  int fd = ::mkostemp(templ.data(), O_CLOEXEC);
  if (fd < 0) {
    err = "open " + templ + ": " + std::strerror(errno);
    return -1;
  }
  path = templ;
  fs::path mark = marks / fs::path(templ).filename();
  int m = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (m < 0) {
    err = "open " + mark.string() + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(templ.c_str());
    path.clear();
    return -1;
  }
  ::close(m);
  return fd;
}

void RemoveUpload(const fs::path& marks, const std::string& path) {
  if (path.empty()) return;
  ::unlink(path.c_str());
  ::unlink((marks / fs::path(path).filename()).c_str());
}

int RemoveStaleUploads(const fs::path& dir, const fs::path& marks) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(marks, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() != 8 || name.compare(0, 2, "zz") != 0) continue;
    if (::unlink((dir / name).c_str()) == 0) ++removed;
    ::unlink(it->path().c_str());
  }
  return removed;
}

}  // namespace lm3
