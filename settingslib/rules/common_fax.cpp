#include "settingslib/rules/common_fax.h"

#include <cstring>
#include <string>

#include "settingslib/legacy/legacy_text.h"

namespace common {

int AC_FaxTime::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {520, 521, 522};
  if (keywordId != 1030 || !value || !IsFaxOwner(owner_)) return CAttrConverter::Convert(keywordId, value, set);
  if (std::strcmp(value, "No") == 0) {
    const Arg v[] = {0, 0, 0};
    return WriteTargets(set, kTargets, v);
  }
  const char* colon = std::strchr(value, ':');
  if (!colon) return CAttrConverter::Convert(keywordId, value, set);
  LONG hour = LeadingNumber(std::string(value, colon).c_str());
  LONG minute = LeadingNumber(colon + 1);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {1, hour, minute};
  return WriteTargets(set, kTargets, v);
}

int AC_FaxPageCount::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {525};
  if (keywordId != 1025 || !value || !IsFaxOwner(owner_)) return CAttrConverter::Convert(keywordId, value, set);
  if (*value) {
    LONG n = LeadingNumber(value);
    if (!IsAllDigits(value) || std::strlen(value) > 4 || n < 1 || n > 9999)
      return CAttrConverter::Convert(keywordId, value, set);
  }
  const Arg v[] = {value};
  return WriteTargets(set, kTargets, v);
}

}  // namespace common
