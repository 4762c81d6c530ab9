#include "settingslib/rules/common_colour.h"

#include <cstring>
#include <span>

#include "platform/win/winbase.h"

namespace common {

CObjectAdjustConverter::CObjectAdjustConverter(CMemberLists& owner, const char* name, LONG keywordId,
                                               const DWORD (&targets)[4])
    : CAttrConverter(owner, name), keywordId_(keywordId), targets_(targets) {}

int CObjectAdjustConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr const char* kWords[] = {"All", "Text", "Graph", "Image"};
  // No text is refused before anything is read.
  if (keywordId != keywordId_ || !value) return CAttrConverter::Convert(keywordId, value, set);
  // With a set the targets are looked up first, before the value is read.
  CAttrSet local(false);
  if (set && !GatherTargets(set, targets_, local)) return 0;
  BracketValue v;
  if (!SplitBracketValue(value, v) || v.number < -100 || v.number > 100)
    return CAttrConverter::Convert(keywordId, value, set);
  for (int i = 0; i < 4; ++i)
    if (lstrcmpiA(v.word.c_str(), kWords[i]) == 0) {
      Arg values[] = {kAnyValue, kAnyValue, kAnyValue, kAnyValue};
      values[i] = Arg(v.number);
      return set ? AssignAttributeValues(&local, values) : 1;
    }
  return CAttrConverter::Convert(keywordId, value, set);
}

CToneLevelConverter::CToneLevelConverter(CMemberLists& owner, const char* name, LONG keywordId,
                                         const DWORD (&targets)[4], int shift, bool blackOnly)
    : CAttrConverter(owner, name), keywordId_(keywordId), targets_(targets), shift_(shift), blackOnly_(blackOnly) {}

int CToneLevelConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr const char* kColours[] = {"Black", "Cyan", "Magenta", "Yellow"};
  // No text is refused before anything is read.
  if (keywordId != keywordId_ || !value) return CAttrConverter::Convert(keywordId, value, set);
  // With a set the targets are looked up first, before the value is read.
  const DWORD blackTargets[] = {targets_[0], 391, 483};
  const DWORD allTargets[] = {targets_[0], targets_[1], targets_[2], targets_[3], 391, 483};
  CAttrSet local(false);
  if (set && !GatherTargets(set, blackOnly_ ? std::span<const DWORD>(blackTargets) : std::span<const DWORD>(allTargets),
                            local))
    return 0;
  BracketValue v;
  if (!SplitBracketValue(value, v) || v.number < -3 || v.number > 3)
    return CAttrConverter::Convert(keywordId, value, set);
  const LONG level = static_cast<LONG>((1u << (v.number + 3)) << shift_);
  if (blackOnly_) {
    if (lstrcmpiA(v.word.c_str(), kColours[0]) != 0) return CAttrConverter::Convert(keywordId, value, set);
    const Arg values[] = {level, 0, 1};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  for (int i = 0; i < 4; ++i)
    if (lstrcmpiA(v.word.c_str(), kColours[i]) == 0) {
      Arg values[] = {kAnyValue, kAnyValue, kAnyValue, kAnyValue, i, 1};
      values[i] = Arg(level);
      return set ? AssignAttributeValues(&local, values) : 1;
    }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_ICCProfileMonitorFile::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {289, 471};
  // No text is refused before anything is read.
  if (keywordId != 1091 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // With a set the targets are looked up first, before the value is read.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return 0;
  if (std::strlen(value) > 128) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value, *value ? 1 : 0};
  return set ? AssignAttributeValues(&local, v) : 1;
}

}  // namespace common
