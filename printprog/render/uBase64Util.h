// Base64 payloads of images embedded in a page, decoded into memory streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

using TMemoryStream = std::vector<uint8_t>;

class CBase64Util {
 public:
  // Payloads longer than four characters per three bytes of this limit are refused.
  static constexpr size_t kMaxDecodedBytes = size_t(64) << 20;

  CBase64Util() = default;
  // Deletes the temporary file when it was made and still exists.
  ~CBase64Util();
  CBase64Util(const CBase64Util&) = delete;
  CBase64Util& operator=(const CBase64Util&) = delete;

  // Decodes leniently (characters outside the alphabet are skipped); the stream gets one extra byte 0
  // after the data. False, with the stream empty, when the payload is over the limit.
  bool Base64ToMemStream(std::u16string_view payload, TMemoryStream& stream,
                         size_t limit = kMaxDecodedBytes) const;
  // The stream the image element builds its picture from (the same bytes as Base64ToMemStream).
  bool Base64ToIStream(std::u16string_view payload, TMemoryStream& stream) const;
  // Writes the decoded data into the temporary file from its start and gives its path; false when the
  // file cannot be made or written or the payload is over the limit. The file (in the system temporary
  // folder) is made by the first call, so a run that never writes one leaves nothing behind when killed.
  bool Base64ToTmpFile(std::u16string_view payload, std::u16string& fileName) const;

  // The temporary file's path; empty until Base64ToTmpFile has made it.
  std::u16string tmpFileName() const;

 private:
  mutable std::mutex mutex_;
  mutable std::u16string tmpFileName_;
};

extern CBase64Util base64;
