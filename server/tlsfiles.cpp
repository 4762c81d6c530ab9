#include "server/tlsfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/crypto.h"

namespace lm3 {

namespace {

enum class Read { ok, absent, failed };

// The whole of a regular file; `absent` only when nothing is there.
Read ReadWhole(const fs::path& path, std::string& out, std::string& err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int e = errno;
    err = "open " + path.string() + ": " + std::strerror(e);
    return e == ENOENT ? Read::absent : Read::failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    err = "open " + path.string() + ": not a regular file";
    return Read::failed;
  }
  out.clear();
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = "read " + path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return Read::failed;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return Read::ok;
}

bool ReadFile(const fs::path& path, std::string& out, std::string& err) { return ReadWhole(path, out, err) == Read::ok; }

bool WritePrivate(const fs::path& path, const std::string& data, mode_t mode, std::string& err) {
  fs::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) {
    err = "open " + tmp.string() + ": " + std::strerror(errno);
    return false;
  }
  ::fchmod(fd, mode);
  bool ok = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    err = "write " + path.string() + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

// A file of the settings: PEM text, or a blob when its cipher key (64 hex digits) is set.
bool ReadSetting(const std::string& file, const std::string& cipherKeyHex, std::string& pem, std::string& err) {
  std::string data;
  if (!ReadFile(file, data, err)) return false;
  if (cipherKeyHex.empty()) {
    pem = data;
    return true;
  }
  std::string key;
  if (!HexToBytes(cipherKeyHex, key) || key.size() != 32) {
    err = "the cipher key of " + file + " is not 64 hex digits";
    return false;
  }
  try {
    pem = GetDecryptData(key, data);
  } catch (const std::exception& e) {
    err = file + ": " + e.what();
    return false;
  }
  return true;
}

}  // namespace

std::string LoadTlsPair(const Settings& s, const fs::path& dataDir, std::string& certPem, std::string& keyPem) {
  std::string err;
  if (!s.tlsCertFile.empty() || !s.tlsKeyFile.empty()) {
    if (s.tlsCertFile.empty() || s.tlsKeyFile.empty()) return "LMD_TLS_CERT and LMD_TLS_KEY must be set together";
    if (!ReadSetting(s.tlsCertFile, s.tlsCertCipherKey, certPem, err)) return err;
    if (!ReadSetting(s.tlsKeyFile, s.tlsKeyCipherKey, keyPem, err)) return err;
    return {};
  }
  const fs::path certFile = dataDir / "lm3-cert.pem";
  const fs::path keyFile = dataDir / "lm3-key.pem";
  // Only a pair not there, out of date or not matching is made again: one there but unreadable is kept.
  const Read cert = ReadWhole(certFile, certPem, err);
  if (cert == Read::failed) return err;
  const Read key = ReadWhole(keyFile, keyPem, err);
  if (key == Read::failed) return err;
  if (cert == Read::ok && key == Read::ok && CertStillValid(certPem) && IsMatchingPair(certPem, keyPem)) return {};
  if (!MakeSelfSignedPair(certPem, keyPem)) return "cannot make a self-signed certificate";
  if (!WritePrivate(keyFile, keyPem, 0600, err) || !WritePrivate(certFile, certPem, 0644, err)) return err;
  return {};
}

}  // namespace lm3
