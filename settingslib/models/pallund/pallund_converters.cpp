// The hand-written converters of CQvDdmPallund_a: output selection and stapling.
#include <cstring>
#include <string>
#include <string_view>

#include "platform/win/winbase.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace pallund {
namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

// Every target present (always so without a set).
bool HasTargets(const CAttrSet* set, std::span<const DWORD> targets) {
  if (!set) return true;
  for (DWORD id : targets)
    if (GetAttrType(set, id) == 0) return false;
  return true;
}

// Staple codes by row (orientation and pages per sheet) and position column.
constexpr LONG kStapleCodes[4][8] = {
    {771, 259, 257, 260, 1028, 516, 514, 515},
    {514, 515, 771, 259, 257, 260, 1028, 516},
    {514, 515, 771, 259, 257, 260, 1028, 516},
    {771, 259, 257, 260, 1028, 516, 514, 515},
};
constexpr const char* kPositions[8] = {"LeftDouble",  "UpperLeft",   "UpperDouble",  "UpperRight",
                                       "RightDouble", "BottomRight", "BottomDouble", "BottomLeft"};
// The positions that also come with "LAND" and "PORT".
constexpr int kOrientedPositions = 5;

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value || !HasTargets(set, kTargets))
    return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG selection, LONG bin) {
    const Arg v[] = {selection, bin};
    return WriteTargets(set, kTargets, v);
  };
  if (Is(set, 773, 1)) {
    if (IsWord(value, "NotSpecified")) {
      const bool toFinisher = GetAttrInt(set, 320) != 0 || (!Is(set, 770, 1) && GetAttrInt(set, 331) != 0);
      return write(0, toFinisher ? 12 : 1);
    }
    if (IsWord(value, "HighCapacityStacker")) return write(1, 12);
  } else if (Is(set, 798, 1)) {
    if (IsWord(value, "CenterTray")) return write(13, 25);
    if (IsWord(value, "NotSpecified")) return write(0, 26);
  } else if (IsWord(value, "NotSpecified")) {
    return write(0, 1);
  }
  if (Is(set, 780, 1) && IsWord(value, "FaceUpTray")) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7};
  if (keywordId != 1006 || !value || !HasTargets(set, kTargets))
    return CAttrConverter::Convert(keywordId, value, set);
  if (IsWord(value, "None")) {
    const Arg v[] = {0, 0, 0, kAnyValue};
    return WriteTargets(set, kTargets, v);
  }
  if (!Is(set, 773, 1)) return CAttrConverter::Convert(keywordId, value, set);
  static constexpr LONG kTwoPageRows[] = {2, 8, 32, kListEnd};
  const int n = AttrValueIn(set, 295, kTwoPageRows) ? 1 : 0;
  const int l = Is(set, 7, 2) ? 1 : 0;
  for (int column = 0; column < 8; ++column)
    if (IsWord(value, kPositions[column])) {
      const Arg v[] = {column + 1, kStapleCodes[l + 2 * n][column], 0, kAnyValue};
      return WriteTargets(set, kTargets, v);
    }
  if (IsWord(value, "MixSize") || IsWord(value, "MixSize2")) {
    const bool second = IsWord(value, "MixSize2");
    const Arg v[] = {second ? 10 : 9, second ? 1799 : 1542, 1, kAnyValue};
    return WriteTargets(set, kTargets, v);
  }
  const std::string_view word(value);
  for (int column = 0; column < kOrientedPositions; ++column) {
    const size_t base = std::strlen(kPositions[column]);
    if (word.size() != base + 4 || lstrcmpiA(std::string(word.substr(0, base)).c_str(), kPositions[column]) != 0)
      continue;
    const std::string suffix(word.substr(base));
    const bool land = IsWord(suffix.c_str(), "LAND");
    if (!land && !IsWord(suffix.c_str(), "PORT")) continue;
    const Arg v[] = {column + 1, kStapleCodes[2 * n + (land ? 1 : 0)][column], 0, land ? 2 : 1};
    return WriteTargets(set, kTargets, v);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace pallund
