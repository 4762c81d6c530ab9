// Digests, Base64, random ids, AES-256-CTR blobs and the TLS key pair checks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lm3 {

std::string Sha512(const std::string& data);            // 64 raw bytes
std::string Base64Encode(const std::string& data);      // standard alphabet with padding

struct Decoded {
  std::string bytes;
  bool ok = true;  // false: a faulty group; bytes holds the complete groups before it
};
// URL-safe alphabet; line feeds and carriage returns skipped; "=" padding at the end accepted.
Decoded Base64UrlDecode(const std::string& text);

std::string NewUuid();                   // random RFC 4122 version 4, lower-case text form
bool IsUuid(const std::string& s);       // the form NewUuid makes
std::string RandomHex(size_t bytes);     // CSPRNG bytes as lower-case hex

// AES-256-CTR: the first 16 bytes of the blob are the initial counter block.
// Throws std::invalid_argument for a key that is not 32 bytes or a blob shorter than 16 bytes.
std::string GetDecryptData(const std::string& key, const std::string& blob);
// The inverse, for making blobs: the counter block is taken from `iv` (16 bytes).
std::string EncryptData(const std::string& key, const std::string& iv, const std::string& plain);

// True when the PEM certificate chain and the PEM private key form a pair.
bool IsMatchingPair(const std::string& certPem, const std::string& keyPem);
// A self-signed certificate for localhost and 127.0.0.1 with a new P-256 key, both as PEM.
bool MakeSelfSignedPair(std::string& certPem, std::string& keyPem);
// True when the PEM certificate's validity has not ended.
bool CertStillValid(const std::string& certPem);

// Hex text to bytes; false when not even-length hex.
bool HexToBytes(const std::string& hex, std::string& out);

}  // namespace lm3
