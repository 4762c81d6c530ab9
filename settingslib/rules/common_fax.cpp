#include "settingslib/rules/common_fax.h"

#include <cstring>
#include <span>
#include <string>

#include "settingslib/legacy/legacy_text.h"

namespace common {

namespace {
// With a set, the targets looked up (before the value is judged); false when one is missing.
bool LookUp(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local) {
  return !set || GatherTargets(set, targets, local);
}
int Write(CAttrSet* set, CAttrSet& local, std::span<const Arg> values) {
  return set ? AssignAttributeValues(&local, values) : 1;
}
}  // namespace

int AC_FaxTime::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {520, 521, 522};
  if (keywordId != 1030 || !value || !IsFaxOwner(owner_)) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!LookUp(set, kTargets, local)) return 0;
  if (std::strcmp(value, "No") == 0) {
    const Arg v[] = {0, 0, 0};
    return Write(set, local, v);
  }
  const char* colon = std::strchr(value, ':');
  if (!colon) return CAttrConverter::Convert(keywordId, value, set);
  LONG hour = LeadingNumber(std::string(value, colon).c_str());
  LONG minute = LeadingNumber(colon + 1);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {1, hour, minute};
  return Write(set, local, v);
}

int AC_FaxPageCount::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {525};
  if (keywordId != 1025 || !value || !IsFaxOwner(owner_)) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!LookUp(set, kTargets, local)) return 0;
  if (*value) {
    LONG n = LeadingNumber(value);
    if (!IsAllDigits(value) || std::strlen(value) > 4 || n < 1 || n > 9999)
      return CAttrConverter::Convert(keywordId, value, set);
  }
  const Arg v[] = {value};
  return Write(set, local, v);
}

}  // namespace common
