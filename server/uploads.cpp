#include "server/uploads.h"

#include "server/crypto.h"

#include <fcntl.h>
#include <sys/stat.h>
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

std::string LoadServerSecret(const fs::path& file, std::string& secret) {
  secret.clear();
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
      struct stat st {};
      char buf[65] = {};
      ssize_t n = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0
                      ? ::read(fd, buf, 64)
                      : -1;
      ::close(fd);
      if (n == 64) {
        secret.assign(buf, 64);
        return {};
      }
      // Not one this server made: replaced.
      ::unlink(file.c_str());
    }
    std::string fresh = RandomHex(32);
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // made by another start at the same moment
      return "open " + file.string() + ": " + std::strerror(errno);
    }
    bool ok = ::write(fd, fresh.data(), fresh.size()) == static_cast<ssize_t>(fresh.size());
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
      ::unlink(file.c_str());
      return "write " + file.string() + ": " + std::strerror(errno);
    }
    secret = fresh;
    return {};
  }
  return "cannot make " + file.string();
}

}  // namespace lm3
