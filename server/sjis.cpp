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
    char32_t cp = 0;
    if ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC)) {
      unsigned leadOffset = lead < 0xA0 ? 0x81 : 0xC1;
      unsigned trailOffset = trail < 0x7F ? 0x40 : 0x41;
      unsigned pointer = (lead - leadOffset) * 188 + trail - trailOffset;
      // The user-defined area is refused as a whole character.
      if (pointer >= 8836 && pointer <= 10715) {
        ++i;
        PutUtf8(out, kReplacement);
        continue;
      }
      // The machine's code page 932 table holds the index's entries.
      cp = plat::Cp932Pair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
    }
    // A pair without an entry gives one replacement; an ASCII trail byte is read again as a character.
    if (cp || trail >= 0x80) ++i;
    PutUtf8(out, cp ? cp : kReplacement);
  }
  return out;
}

}  // namespace lm3
