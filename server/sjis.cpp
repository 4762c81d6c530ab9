#include "server/sjis.h"

#include "platform/text/text.h"

namespace lm3 {

namespace {

void PutUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::string ShiftJisToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    unsigned lead = static_cast<unsigned char>(bytes[i++]);
    if (lead <= 0x80) {
      PutUtf8(out, lead);
      continue;
    }
    if (lead >= 0xA1 && lead <= 0xDF) {
      PutUtf8(out, 0xFF61 - 0xA1 + lead);
      continue;
    }
    if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))) {
      PutUtf8(out, kReplacement);
      continue;
    }
    if (i == bytes.size()) {
      PutUtf8(out, kReplacement);
      break;
    }
    unsigned trail = static_cast<unsigned char>(bytes[i]);
    if (trail < 0x40 || trail == 0x7F) {
      // Not consumed: read again as a character of its own.
      PutUtf8(out, kReplacement);
      continue;
    }
    ++i;
    if (trail > 0xFC) {
      PutUtf8(out, kReplacement);
      continue;
    }
    unsigned leadOffset = lead < 0xA0 ? 0x81 : 0xC1;
    unsigned trailOffset = trail < 0x7F ? 0x40 : 0x41;
    unsigned pointer = (lead - leadOffset) * 188 + trail - trailOffset;
    bool userDefined = pointer >= 8836 && pointer <= 10715;
    // The machine's code page 932 table; the user-defined area is refused.
    char16_t cp =
        userDefined ? 0 : plat::Cp932Pair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
    PutUtf8(out, cp ? cp : kReplacement);
  }
  return out;
}

}  // namespace lm3
