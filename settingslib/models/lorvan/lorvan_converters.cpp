// The hand-written converters of CQvDdmLorvan: insert-sheet positions, fax destinations and sender name.
#include <cstring>

#include "settingslib/models/lorvan/lorvan_fax.h"
#include "settingslib/models/lorvan/lorvan_print.h"

namespace lorvan {

namespace {

constexpr DWORD kFirstInsertPos = 415;
constexpr int kInsertPositions = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

bool IsAddressNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= '!' && u <= 'z' && c != ',' && c != '[' && c != ']';
}

}  // namespace lorvan
