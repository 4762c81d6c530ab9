#include "printprog/render/uBase64Util.h"

#include <fstream>

#include "platform/text/text.h"
#include "platform/win/fileapi.h"
#include "printprog/session/uLog.h"

namespace {

const char16_t* const kLoc = u"CBase64Util";

int sextet(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  if (c == u'=') return 0;
  return -1;
}

// Decodes without the trailing byte. Every 24 bits make one group; the "=" characters seen so far in the
// whole payload shorten each group (three or more leave nothing of it); bits left at the end are dropped.
bool decode(std::u16string_view payload, TMemoryStream& out, size_t limit = CBase64Util::kMaxDecodedBytes) {
  out.clear();
  if (payload.size() / 4 * 3 > limit) return false;
  out.reserve(payload.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0, pads = 0;
  for (char16_t c : payload) {
    const int v = sextet(c);
    if (v < 0) continue;
    if (c == u'=') ++pads;
    bits = (bits << 6) | uint32_t(v);
    if (++count < 4) continue;
    const uint8_t group[3] = {uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
    for (int i = 0; i < 3 - pads; ++i) out.push_back(group[i]);
    bits = 0;
    count = 0;
  }
  return true;
}

}  // namespace

CBase64Util base64;

CBase64Util::~CBase64Util() {
  if (!tmpFileName_.empty()) DeleteFileW(tmpFileName_.c_str());
}

std::u16string CBase64Util::tmpFileName() const {
  std::lock_guard lock(mutex_);
  return tmpFileName_;
}

bool CBase64Util::Base64ToMemStream(std::u16string_view payload, TMemoryStream& stream, size_t limit) const {
  if (!decode(payload, stream, limit)) {
    lmp::log.error(kLoc, u"Base64ToMemStream.", u"payload too large");
    return false;
  }
  stream.push_back(0);
  return true;
}

bool CBase64Util::Base64ToIStream(std::u16string_view payload, TMemoryStream& stream) const {
  return Base64ToMemStream(payload, stream);
}

bool CBase64Util::Base64ToTmpFile(std::u16string_view payload, std::u16string& fileName) const {
  TMemoryStream data;
  if (!decode(payload, data)) return false;
  std::lock_guard lock(mutex_);
  if (tmpFileName_.empty()) {
    char16_t folder[1001] = {};
    if (GetTempPathW(1000, folder) == 0) return false;
    char16_t name[1001] = {};
    if (GetTempFileNameW(folder, u"TMP", 0, name) == 0) return false;
    tmpFileName_ = name;
  }
  std::ofstream f(plat::Utf16ToUtf8(tmpFileName_), std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
  // What the stream still buffers is written at its close: only then is the whole payload known to be there.
  f.close();
  if (!f) return false;
  fileName = tmpFileName_;
  return true;
}
