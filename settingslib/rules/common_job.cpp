#include "settingslib/rules/common_job.h"

#include <cstring>

namespace common {

namespace {

// The targets are looked up, in order, before the value is read; a missing one refuses it.
bool GatherBeforeTheValue(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local) {
  return !set || GatherTargets(set, targets, local);
}

int WriteGathered(CAttrSet* set, CAttrSet& local, std::span<const Arg> values) {
  return set ? AssignAttributeValues(&local, values) : 1;
}

}  // namespace

int AC_SintenBoxNumber::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {435};
  if (keywordId != 1158 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!GatherBeforeTheValue(set, kTargets, local)) return 0;
  LONG n = LeadingNumber(value);
  if (n < 1 || n > 500) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value};
  return WriteGathered(set, local, v);
}

constexpr DWORD kBoxPasswordTargets[] = {36869, 552};

AC_SintenBoxPassword::AC_SintenBoxPassword(CMemberLists& owner) : CAttrConverter(owner, "AC_SintenBoxPassword") {
  DeclareSecretTargets(owner, kBoxPasswordTargets);
}

int AC_SintenBoxPassword::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1159 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!GatherBeforeTheValue(set, kBoxPasswordTargets, local)) return 0;
  for (const char* p = value; *p; ++p)
    if (*p < '0' || *p > '9') return CAttrConverter::Convert(keywordId, value, set);
  if (std::strlen(value) > 20) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value, ""};
  return WriteGathered(set, local, v);
}

}  // namespace common
