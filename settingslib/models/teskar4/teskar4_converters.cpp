// The hand-written converters of CQvDdmTeskar4: the paper size with mixed sizes and the device-option
// corrections.
#include "settingslib/models/teskar4/teskar4_print.h"
#include "settingslib/rules/value_kit.h"

namespace teskar4 {
namespace {

using value_tests::Is;

// The codes a group offers no word for.
constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
constexpr LONG kGroup2Lacks[] = {43, 269, 6, 7, 259, 280, 82, kListEnd};
constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};

}  // namespace

int AC_PaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  ClearRotationForMixedSizes(keywordId, set, tembrol::print2::kPaperSizeT);
  return CChoiceConverter::Convert(keywordId, value, set);
}

namespace {

constexpr PaperSizeGroupFallback kSizeGroupFallbacks[] = {
    {size_groups::k1, kGroup1Lacks}, {size_groups::k2, kGroup2Lacks}, {size_groups::k034, kGroup034Lacks}};
constexpr PaperSizeGroupSpec kSizeGroupSpec{"DEVAC_PaperSizeGroup", kSizeGroupFallbacks, 804, 9, 267, 327, 8};

}  // namespace

DEVAC_PaperSizeGroup::DEVAC_PaperSizeGroup(CMemberLists& owner) : CPaperSizeGroupConverter(owner, kSizeGroupSpec) {}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 794};
  if (!set || !Is(set, 771, 0)) return 1;
  const Arg values[] = {Is(set, 334, 0) ? Arg(kAnyValue) : Arg(0), Is(set, 794, 1) ? Arg(0) : Arg(kAnyValue)};
  WriteTargets(set, kTargets, values);
  return 1;
}

}  // namespace teskar4
