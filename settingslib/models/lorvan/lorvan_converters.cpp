// The hand-written converters of CQvDdmLorvan: insert-sheet positions, fax destinations and sender name.
#include <cstring>
#include <string_view>

#include "settingslib/models/lorvan/lorvan_fax.h"
#include "settingslib/models/lorvan/lorvan_print.h"

namespace lorvan {

namespace {

using std::string_view;
constexpr size_t npos = string_view::npos;
constexpr DWORD kFirstInsertPos = 415;
constexpr int kInsertPositions = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number of digits only (no sign, no blanks), or -1.
LONG Digits(string_view s) {
  if (s.empty() || s.size() > 9) return -1;
  LONG n = 0;
  for (char c : s) {
    if (!IsDigit(c)) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Up to (not including) the last "]".
string_view BeforeLastClose(string_view s) {
  size_t at = s.rfind(']');
  return at == npos ? s : s.substr(0, at);
}

}  // namespace

int AC_InsertSheetPos::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1141 || !value) return CAttrConverter::Convert(keywordId, value, set);
  DWORD targets[kInsertPositions];
  for (int i = 0; i < kInsertPositions; ++i) targets[i] = kFirstInsertPos + static_cast<DWORD>(i);
  if (set)
    for (DWORD id : targets)
      if (GetAttrType(set, id) == 0) return CAttrConverter::Convert(keywordId, value, set);
  Arg positions[kInsertPositions];
  if (*value == 0) {
    for (Arg& p : positions) p = 0;
    return WriteTargets(set, targets, positions);
  }
  const LONG page = IsDigit(*value) ? LeadingNumber(value) : 0;
  if (page < 2 || page > 9999) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  int filled = 0;
  for (int i = 0; i < kInsertPositions; ++i) {
    positions[i] = GetAttrInt(set, targets[i]);
    if (positions[i].i > 0) ++filled;
  }
  if (filled == kInsertPositions) return CAttrConverter::Convert(keywordId, value, set);
  positions[filled] = page;
  return WriteTargets(set, targets, positions);
}

int AC_FaxSenderName::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (value)
    for (const char* p = value; *p; ++p)
      if (static_cast<unsigned char>(*p) < 0x20 || static_cast<unsigned char>(*p) > 0x7E)
        return CAttrConverter::Convert(keywordId, value, set);
  return CTableConverter::Convert(keywordId, value, set);
}

bool AC_FaxToName::Fill(const char* value, CAttrSet&, BYTE* record) {
  const size_t n = std::strlen(value);
  if (n > 32) return false;
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c == '[' || c == ']') return false;
    if (c >= 0x81) ++i;  // the second byte of a double-byte character is not tested
  }
  fax_record::SetText(record, fax_record::kName, value);
  return true;
}

bool AC_FaxToNumber::Fill(const char* value, CAttrSet&, BYTE* record) {
  using namespace fax_record;
  std::string text = value;
  if (text.find('[') == npos) text += "[G3]";
  const string_view v = text;
  const size_t open = v.find('['), close = v.rfind(']');
  if (open == npos || close == npos || close < open) return false;
  const string_view address = v.substr(0, open);
  const string_view option = v.substr(open + 1, close - open);

  string_view name = address, first, second;
  const size_t lt = address.rfind('<'), slash = address.rfind('/'), gt = address.rfind('>');
  if (lt != npos && slash != npos && gt != npos) {
    const bool firstGiven = slash >= lt + 2, secondGiven = gt >= slash + 2;
    if ((firstGiven && secondGiven) || (firstGiven && gt == slash + 1) || (slash == lt + 1 && secondGiven)) {
      name = address.substr(0, lt);
      first = address.substr(lt + 1, slash - lt - 1);
      second = address.substr(slash + 1, gt - slash - 1);
    }
  }
  if (name.empty() || name.size() > 50) return false;
  for (char c : name)
    if (c < '!' || c > 'z' || c == ',' || c == '[' || c == ']') return false;
  for (string_view number : {first, second}) {
    if (number.size() > 20) return false;
    for (char c : number)
      if (!IsDigit(c) && c != '#' && c != '*' && c != ' ') return false;
  }

  const size_t comma = option.find(',');
  const string_view mode = comma == npos ? BeforeLastClose(option) : option.substr(0, comma);
  SHORT modeValue;
  if (mode == "G3")
    modeValue = 0;
  else if (mode == "F4800")
    modeValue = 1;
  else
    return false;

  const string_view rest = comma == npos ? string_view() : option.substr(comma + 1);
  const size_t s1 = rest.find('/');
  if (s1 == npos) {
    SetShort(record, kSendMode, 0);
    SetShort(record, kMailbox, 0);
    SetShort(record, kRelayId, 0);
    SetShort(record, kPrintAtRelay, 0);
    SetText(record, kMailboxPassword, {});
    SetText(record, kBroadcast, {});
  } else if (rest.substr(0, s1) == "SECURE") {
    const string_view tail = BeforeLastClose(rest.substr(s1 + 1));
    const size_t s2 = tail.find('/');
    const LONG box = Digits(s2 == npos ? tail : tail.substr(0, s2));
    if (box < 1 || box > 200) return false;
    const string_view code = s2 == npos ? string_view() : tail.substr(s2 + 1);
    if (!code.empty() && (code.size() != 4 || Digits(code) < 0)) return false;
    SetShort(record, kSendMode, 1);
    SetShort(record, kMailbox, static_cast<SHORT>(box));
    SetText(record, kMailboxPassword, code);
    SetShort(record, kRelayId, 0);
    SetShort(record, kPrintAtRelay, 0);
    SetText(record, kBroadcast, {});
  } else if (rest.substr(0, s1) == "RELAY") {
    const string_view tail = BeforeLastClose(rest.substr(s1 + 1));
    const size_t s2 = tail.find('/');
    if (s2 == npos) return false;
    const LONG station = Digits(tail.substr(0, s2));
    if (station < 1 || station > 99) return false;
    const string_view after = tail.substr(s2 + 1);
    const size_t s3 = after.rfind('/');
    if (s3 == npos) return false;
    const string_view list = after.substr(0, s3), flag = after.substr(s3 + 1);
    if (list.empty() || list.size() > 59 || !IsBroadcastList(list)) return false;
    SHORT report;
    if (flag == "TRUE")
      report = 1;
    else if (flag == "FALSE")
      report = 0;
    else
      return false;
    SetShort(record, kSendMode, 2);
    SetShort(record, kMailbox, 0);
    SetText(record, kMailboxPassword, {});
    SetShort(record, kRelayId, static_cast<SHORT>(station));
    SetShort(record, kPrintAtRelay, report);
    SetText(record, kBroadcast, list);
  } else {
    return false;
  }
  SetText(record, kNumber, name);
  SetText(record, kSubAddress, first);
  SetText(record, kSubAddressPassword, second);
  SetShort(record, kMode, modeValue);
  SetShort(record, kKind, 0);
  SetShort(record, kLine, 0);
  return true;
}

}  // namespace lorvan
