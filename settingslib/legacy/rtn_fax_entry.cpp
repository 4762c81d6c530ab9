// The destination values of the RTN fax keywords: number, angle-bracket texts, communication mode and the
// confidential or relay parts, parsed into the book's entry at index count.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <strings.h>
#include <vector>

#include "settingslib/common/decimal_text.h"
#include "settingslib/common/text_fields.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_entry.h"

using namespace rtnfax;

namespace {

// Warnings of the parser; the marked ones also need the trace bit.
int Warn(DWORD logFlags, UINT id, bool needsTrace = false) {
  // The result is always 0, so the parser can warn and refuse in one return statement.
  if ((logFlags & kLogWarning) && (!needsTrace || (logFlags & kLogTrace))) ReportMessage(kLevelWarning, id);
  return 0;
}

void PutShort(BYTE* p, SHORT v) { std::memcpy(p, &v, 2); }
SHORT GetShort(const BYTE* p) {
  SHORT v;
  std::memcpy(&v, p, 2);
  return v;
}

// Clears the whole width, so no old text stays behind a shorter new one, and cuts at width - 1 to
// keep the terminator.
void PutText(BYTE* at, size_t width, std::string_view text) {
  std::memset(at, 0, width);
  std::memcpy(at, text.data(), std::min(text.size(), width - 1));
}

// Digits only, of any length; the value is held at the 32-bit end.
bool Number(std::string_view s, long low, long high, long* out) {
  if (!textfield::AllDigits(s, false)) return false;
  *out = static_cast<long>(decimal::Read(s, {decimal::Blanks::None, decimal::Past::Clamp32}).value);
  // A run of digits too long for 32 bits was held at the limit, so it fails this test for the
  // parser's small ranges instead of wrapping to a low number.
  return *out >= low && *out <= high;
}

bool Word(std::string_view s, const char* word) {
  // The view has no terminator of its own, so the lengths must match before the texts are
  // compared. Case does not count.
  return s.size() == std::strlen(word) && strncasecmp(s.data(), word, s.size()) == 0;
}

// The values of one parse; written into the entry only when the whole value is good.
struct Parsed {
  std::string number, bracket1, bracket2, password, shortNumbers;
  // Send mode 1 stands when nothing follows the communication mode.
  SHORT comMode = 0, sendMode = 1, box = 0, relayId = 0, relayReport = 0;
};

}  // namespace

// Walks the value from left to right and gathers its parts in Parsed. For example
// "123[G3,SHINTEN/15/1234]" gives number "123", comMode 1, sendMode 2, box 15 and password "1234".
int ParseFaxAddressEntry(const char* value, BYTE* book, WORD optionWord, DWORD logFlags) {
  if (!value || !book) return 0;
  SHORT count = GetShort(book + kCount);
  if (count < 0 || count >= kMaxRecords) return 0;
  BYTE* entry = book + kRecords + count * kRecordSize;
  std::string_view s(value);
  Parsed p;

  // The number: up to "[", without an angle-bracket group that holds "/".
  size_t open = s.find('[');
  size_t numberEnd = open == std::string_view::npos ? s.size() : open;
  size_t at = numberEnd;  // where the sub-fields start
  // Only a group with a slash right before "[" is split off: "12<a/b>[G3]" has the number "12",
  // while "12<a>[G3]" passes "12<a>" to the number check below.
  if (open != std::string_view::npos && open > 0 && s[open - 1] == '>') {
    size_t lt = s.rfind('<', open - 1);
    if (lt != std::string_view::npos && s.substr(lt, open - lt).find('/') != std::string_view::npos) {
      numberEnd = lt;
      at = lt;
    }
  }
  if (at >= s.size() || (s[at] != '[' && s[at] != '<')) return Warn(logFlags, 4779, true);
  std::string number(s.substr(0, numberEnd));
  if (!CheckFaxNumberText(number.c_str(), 100, logFlags)) return 0;
  // On NT the prefix is chosen by the kind already in the entry, so the caller must store the kind
  // before this call. Kind 2 takes the extension prefix, kind 3 the outside prefix, any other
  // none.
  if (GetOSType() == 1) {
    SHORT kind = GetShort(entry + rec::kKind);
    const char* prefix = kind == 2   ? reinterpret_cast<const char*>(book + kExtensionPrefix)
                         : kind == 3 ? reinterpret_cast<const char*>(book + kOutsidePrefix)
                                     : "";
    std::string joined = std::string(prefix, strnlen(prefix, 5)) + number;
    // Five prefix characters and 100 of the number make 105, which with the terminator fills the
    // 106 bytes written below.
    if (joined.size() > 105) return Warn(logFlags, 4427, true);
    number = joined;
  }
  // Tested after the joining, so a prefix alone is not refused here.
  if (number.empty()) return Warn(logFlags, 4437);
  p.number = number;

  // The angle-bracket texts.
  if (s[at] == '<') {
    size_t end = s.find_first_of("/>", at + 1);
    // Texts longer than 20 characters are cut, not refused, to fit the 21 bytes written for each.
    p.bracket1 = std::string(s.substr(at + 1, (end == std::string_view::npos ? s.size() : end) - at - 1)).substr(0, 20);
    if (end == std::string_view::npos) return Warn(logFlags, 4779, true);
    if (s[end] == '/') {
      size_t close = s.find('>', end + 1);
      if (close == std::string_view::npos) return Warn(logFlags, 4779, true);
      p.bracket2 = std::string(s.substr(end + 1, close - end - 1)).substr(0, 20);
      end = close;
    }
    at = end + 1;
  }

  // The communication mode.
  if (at >= s.size() || s[at] != '[') return Warn(logFlags, 4779);
  size_t modeEnd = s.find_first_of(",]", at + 1);
  std::string_view mode = s.substr(at + 1, (modeEnd == std::string_view::npos ? s.size() : modeEnd) - at - 1);
  if (Word(mode, "G3")) p.comMode = 1;
  else if (Word(mode, "KOKUSAI")) p.comMode = 2;
  else if (Word(mode, "G4")) {
    if (!(optionWord & 0x8000)) return Warn(logFlags, 4780, true);
    p.comMode = 3;
  } else {
    return Warn(logFlags, 4779, true);
  }
  if (modeEnd == std::string_view::npos) return Warn(logFlags, 4779);
  if (s[modeEnd] == ',') {
    // The send mode and its part.
    size_t slash = s.find('/', modeEnd + 1);
    if (slash == std::string_view::npos) return Warn(logFlags, 4779);
    std::string_view send = s.substr(modeEnd + 1, slash - modeEnd - 1);
    const bool confidential = Word(send, "SHINTEN");
    if (!confidential && !Word(send, "CHUUKEI")) return Warn(logFlags, 4779, true);
    size_t close = s.find(']', slash);
    if (close == std::string_view::npos) return Warn(logFlags, 4779);
    std::string_view part = s.substr(slash + 1, close - slash - 1);
    if (confidential) {
      p.sendMode = 2;
      size_t sep = part.find('/');
      long box = 0;
      // Without a slash sep is npos, and the whole part is taken as the box number.
      if (!Number(part.substr(0, sep), 1, 200, &box)) return Warn(logFlags, 4781);
      p.box = static_cast<SHORT>(box);
      if (sep != std::string_view::npos) {
        std::string_view password = part.substr(sep + 1);
        long v = 0;
        // "SHINTEN/15/" is taken as having no password; "123" is too short and "12345" is over
        // 9999, so both are refused.
        if (!password.empty() && (password.size() < 4 || !Number(password, 0, 9999, &v)))
          return Warn(logFlags, 4432);
        p.password = std::string(password.substr(0, 4));
      }
    } else {
      p.sendMode = 3;
      size_t first = part.find('/');
      // The part needs two slashes. Adding 1 to npos would wrap to 0 and search from the start, so
      // a missing first slash is passed on as it is.
      size_t second = first == std::string_view::npos ? first : part.find('/', first + 1);
      if (second == std::string_view::npos) return Warn(logFlags, 4779);
      long relay = 0;
      if (!Number(part.substr(0, first), 1, 99, &relay)) return Warn(logFlags, 4782);
      std::string list(part.substr(first + 1, second - first - 1));
      if (!CheckFaxShortNumberList(list.c_str(), logFlags)) return 0;
      // The field has 60 bytes with its terminator, and a longer list is refused rather than cut.
      if (list.size() > 59) return Warn(logFlags, 4435);
      std::string_view report = part.substr(second + 1);
      if (Word(report, "TRUE")) p.relayReport = 1;
      else if (Word(report, "FALSE")) p.relayReport = 0;
      else return Warn(logFlags, 4436);
      p.relayId = static_cast<SHORT>(relay);
      p.shortNumbers = list;
    }
  } else if (s[modeEnd] != ']') {
    return Warn(logFlags, 4779);
  }

  // The whole value is good: into the entry.
  PutShort(entry + rec::kType, 1);
  PutText(entry + rec::kNumber, 106, p.number);
  PutShort(entry + rec::kComMode, p.comMode);
  PutShort(entry + rec::kSendMode, p.sendMode);
  // The parts that the send mode does not use are written too, as 0 or empty, so nothing of a
  // destination held earlier in this slot remains in them.
  PutShort(entry + rec::kBox, p.box);
  PutText(entry + rec::kPassword, 9, p.password);
  PutShort(entry + rec::kRelayId, p.relayId);
  PutShort(entry + rec::kRelayReport, p.relayReport);
  PutText(entry + rec::kShortNumbers, 60, p.shortNumbers);
  PutText(entry + rec::kBracket1, 21, p.bracket1);
  PutText(entry + rec::kBracket2, 21, p.bracket2);
  return 1;
}
