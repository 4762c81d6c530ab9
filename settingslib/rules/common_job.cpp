#include "settingslib/rules/common_job.h"

#include <cstring>

namespace common {

int AC_SintenBoxNumber::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {435};
  if (keywordId != 1158 || !value) return CAttrConverter::Convert(keywordId, value, set);
  LONG n = LeadingNumber(value);
  if (n < 1 || n > 500) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value};
  return WriteTargets(set, kTargets, v);
}

int AC_SintenBoxPassword::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {36869, 552};
  if (keywordId != 1159 || !value) return CAttrConverter::Convert(keywordId, value, set);
  for (const char* p = value; *p; ++p)
    if (*p < '0' || *p > '9') return CAttrConverter::Convert(keywordId, value, set);
  if (std::strlen(value) > 20) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value, ""};
  return WriteTargets(set, kTargets, v);
}

}  // namespace common
