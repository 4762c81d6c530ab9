#include "server/tlsfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "server/crypto.h"

namespace lm3 {

namespace {

bool ReadFile(const fs::path& path, std::string& out, std::string& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err = "open " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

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
  std::string readErr;
  if (ReadFile(certFile, certPem, readErr) && ReadFile(keyFile, keyPem, readErr) && CertStillValid(certPem) &&
      IsMatchingPair(certPem, keyPem))
    return {};
  if (!MakeSelfSignedPair(certPem, keyPem)) return "cannot make a self-signed certificate";
  if (!WritePrivate(keyFile, keyPem, 0600, err) || !WritePrivate(certFile, certPem, 0644, err)) return err;
  return {};
}

}  // namespace lm3
