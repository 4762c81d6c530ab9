/*
 * Hashes, encrypts and encodes data, makes random ids and handles PEM certificates, mostly through
 * OpenSSL, with raw bytes carried in std::string. Encryption and decryption share one AES-256-CTR
 * helper, and random values start from one helper that asks the kernel first. The only state kept
 * between calls is a pool of random bytes for ids, one for each thread. Random and cipher failures
 * throw, while checks of outside text and certificates answer through a flag or a bool.
 */
#include "server/crypto.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace lm3 {

namespace {

// The free function is a template argument, so the deleter holds no data and a unique_ptr using it
// needs no function pointer at run time.
template <typename T, void (*F)(T*)>
struct Deleter {
  void operator()(T* p) const { F(p); }
};
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;

// The kernel's generator (one call, no library locks); the library's
// when the kernel's cannot answer.
void RandomBytes(unsigned char* p, size_t n) {
  // The kernel may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
  // on from what it already has.
  size_t got = 0;
  while (got < n) {
    ssize_t r = ::getrandom(p + got, n - got, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<size_t>(r);
  }
  if (got == n) return;
  // Refills the whole buffer from its start, whatever the kernel gave before; the throw keeps
  // callers from using a partly filled one.
  if (RAND_bytes(p, static_cast<int>(n)) != 1) throw std::runtime_error("no random bytes");
}

// CTR mode XORs a key stream onto the input, so the same call encrypts and decrypts, and the
// output is as long as the input with no padding step. OpenSSL reads 32 key bytes and 16 counter
// bytes from bare pointers: callers check both sizes first.
std::string Ctr(const std::string& key, const std::string& iv, const std::string& in) {
  CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
  std::string out(in.size(), '\0');
  int len = 0;
  if (!ctx ||
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ctr(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                        reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
    throw std::runtime_error("AES-256-CTR failed");
  return out;
}

// The BIO reads the string's own memory without a copy, so `s` must outlive it.
BioPtr MemBio(const std::string& s) { return BioPtr(BIO_new_mem_buf(s.data(), static_cast<int>(s.size()))); }

// The pointer leads into the BIO's buffer, so the text is copied out before the BIO is freed.
std::string BioText(BIO* bio) {
  char* data = nullptr;
  long n = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<size_t>(n));
}

int UrlValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

// Gives the 64 raw digest bytes, not hex text.
std::string Sha512(const std::string& data) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), md, &n, EVP_sha512(), nullptr);
  return std::string(reinterpret_cast<char*>(md), n);
}

std::string Base64Encode(const std::string& data) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock appends: 5 bytes need 4 * 2 + 1 = 9, and the resize below keeps 8.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

// Line breaks are skipped before grouping, so they may fall anywhere. On a fault `ok` is false and
// `bytes` still holds the groups decoded before it.
Decoded Base64UrlDecode(const std::string& text) {
  std::string chars;
  for (char c : text)
    if (c != '\n' && c != '\r') chars += c;
  // No fill characters: an "=" is a fault like any character outside the alphabet.
  Decoded d;
  for (size_t i = 0; i < chars.size(); i += 4) {
    size_t n = std::min<size_t>(4, chars.size() - i);
    // A lone last character carries 6 bits, too few for a byte.
    if (n == 1) {
      d.ok = false;
      return d;
    }
    unsigned v = 0;
    for (size_t k = 0; k < 4; ++k) {
      // A short last group is filled with zero bits, and only its whole bytes are kept below:
      // "TWE" gives the two bytes "Ma".
      int x = k < n ? UrlValue(chars[i + k]) : 0;
      if (x < 0) {
        d.ok = false;
        return d;
      }
      v = (v << 6) | static_cast<unsigned>(x);
    }
    d.bytes += static_cast<char>((v >> 16) & 0xFF);
    if (n >= 3) d.bytes += static_cast<char>((v >> 8) & 0xFF);
    if (n == 4) d.bytes += static_cast<char>(v & 0xFF);
  }
  return d;
}

bool IsUuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  // Position 14 holds the version and 19 the variant, the two digits NewUuid forces; upper-case
  // hex is refused above.
  return s[14] == '4' && (s[19] == '8' || s[19] == '9' || s[19] == 'a' || s[19] == 'b');
}

std::string NewUuid() {
  // Taken from the kernel's generator 32 ids at a time, each byte used once.
  thread_local unsigned char pool[512];
  // Starts as used up, so a thread's first call fills the pool. It returns to 0 only after a
  // successful fill, so a throw leaves the next call to try again.
  thread_local size_t used = sizeof pool;
  if (used == sizeof pool) {
    RandomBytes(pool, sizeof pool);
    used = 0;
  }
  unsigned char b[16];
  std::memcpy(b, pool + used, sizeof b);
  // Wipes the bytes just handed out, so the pool keeps no copy of an id.
  std::memset(pool + used, 0, sizeof b);
  used += sizeof b;
  // Sets the version and variant bits and leaves the other 122 random: 0xAB becomes 0x4B here, and
  // 0xFF becomes 0xBF in byte 8.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  static const char* hex = "0123456789abcdef";
  std::string s;
  s.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += hex[b[i] >> 4];
    s += hex[b[i] & 15];
  }
  return s;
}

std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  RandomBytes(reinterpret_cast<unsigned char*>(raw.data()), bytes);
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (unsigned char c : raw) {
    s += hex[c >> 4];
    s += hex[c & 15];
  }
  return s;
}

// The blob is a 16-byte counter block followed by the ciphertext, as EncryptData writes it; a blob
// of exactly 16 bytes gives an empty text.
std::string GetDecryptData(const std::string& key, const std::string& blob) {
  if (key.size() != 32) throw std::invalid_argument("crypto/aes: invalid key size " + std::to_string(key.size()));
  if (blob.size() < 16) throw std::invalid_argument("ciphertext too short");
  return Ctr(key, blob.substr(0, 16), blob.substr(16));
}

std::string EncryptData(const std::string& key, const std::string& iv, const std::string& plain) {
  if (key.size() != 32 || iv.size() != 16) throw std::invalid_argument("bad key or counter block");
  return iv + Ctr(key, iv, plain);
}

bool IsMatchingPair(const std::string& certPem, const std::string& keyPem) {
  auto cb = MemBio(certPem);
  auto kb = MemBio(keyPem);
  X509Ptr cert(PEM_read_bio_X509(cb.get(), nullptr, nullptr, nullptr));
  KeyPtr key(PEM_read_bio_PrivateKey(kb.get(), nullptr, nullptr, nullptr));
  // Unreadable PEM leaves a null pointer and so answers false.
  return cert && key && X509_check_private_key(cert.get(), key.get()) == 1;
}

bool CertStillValid(const std::string& certPem) {
  auto cb = MemBio(certPem);
  X509Ptr cert(PEM_read_bio_X509(cb.get(), nullptr, nullptr, nullptr));
  // Only the end date counts, not the start. The comparison gives 0 for a date it can't read,
  // which also answers false.
  return cert && X509_cmp_current_time(X509_get0_notAfter(cert.get())) > 0;
}

// Both outputs are written only after every step checked here has passed, so a false return leaves
// them as they were.
bool MakeSelfSignedPair(std::string& certPem, std::string& keyPem) {
  KeyPtr key(EVP_EC_gen("P-256"));
  X509Ptr cert(X509_new());
  if (!key || !cert) return false;
  // Versions count from 0, so 2 means X.509 v3, which the extensions below need.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  RandomBytes(serial, sizeof serial);
  // With the top bit clear the serial fits 16 bytes in DER, with no leading zero byte to keep it
  // positive.
  serial[0] &= 0x7F;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  // Starting an hour back lets clients with a slightly slow clock accept the certificate at once.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 825);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer equal to subject makes it self-signed.
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert.get(), cert.get(), nullptr, nullptr, 0);
  const std::pair<int, const char*> exts[] = {
      {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
      {NID_basic_constraints, "critical,CA:FALSE"},
      {NID_key_usage, "critical,digitalSignature"},
      {NID_ext_key_usage, "serverAuth"},
  };
  for (const auto& [nid, value] : exts) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    if (!ext) return false;
    X509_add_ext(cert.get(), ext, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
  }
  // The signature covers all the fields, so it must come after the last change.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;
  BioPtr cb(BIO_new(BIO_s_mem()));
  BioPtr kb(BIO_new(BIO_s_mem()));
  if (PEM_write_bio_X509(cb.get(), cert.get()) != 1 ||
      PEM_write_bio_PrivateKey(kb.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    return false;
  certPem = BioText(cb.get());
  keyPem = BioText(kb.get());
  return true;
}

// An odd length leaves `out` untouched; a bad digit leaves the bytes before it there. Empty input
// succeeds with empty output, and "7f" gives 7 * 16 + 15 = 127.
bool HexToBytes(const std::string& hex, std::string& out) {
  if (hex.size() % 2) return false;
  out.clear();
  auto val = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = val(hex[i]), lo = val(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

}  // namespace lm3
