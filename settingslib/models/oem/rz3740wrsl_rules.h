// The rules that CQvDvmdRZ3740WRSL and CQvDvmdRZ3710NWRSL share: long paper not at 1200 dpi, envelopes and
// long paper one-sided only, and the job owner's name with the pop-up and job owner on.
#pragma once

#include "settingslib/models/oem/rz_items.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"

namespace oem::rz3740 {

// The output size "same as the paper" is 356 on the Windows 9x family and 0 on the NT family; the rows of
// the NT family are the rules' own, a Windows 9x owner takes its group.
inline bool On9x(CMemberLists& owner, CAttrSet&) { return Is9xFamilyOwner(owner); }

// No 1200 dpi for long paper.
inline constexpr RuleInput kLongAt1200In[] = {{8}, {131}, {20}};
inline constexpr Arg kLongAt1200NtRows[] = {
    274, 0,   1200, P,
    X,   274, 1200, P,
};
inline constexpr Arg kLongAt1200x9xRows[] = {
    274, 356, 1200, P,
    X,   274, 1200, P,
};
inline constexpr RuleGroup kLongAt1200x9x[] = {{0, 0, kLongAt1200x9xRows, On9x}};
// One-sided only on envelopes and long paper (columns on 16: none, long edge, short edge).
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleInput kDuplexOutIn[] = {{8}, {131}, {16}};
inline constexpr Arg kDuplexOutNtRows[] = {
    273, 0,   A, P, P,
    274, 0,   A, P, P,
    X,   273, A, P, P,
    X,   274, A, P, P,
};
inline constexpr Arg kDuplexOut9xRows[] = {
    273, 356, A, P, P,
    274, 356, A, P, P,
    X,   273, A, P, P,
    X,   274, A, P, P,
};
inline constexpr RuleGroup kDuplexOut9x[] = {{0, 0, kDuplexOut9xRows, On9x}};
// The device options may not switch the user's pop-up and the job owner on with an empty job-owner name;
// both switches must be there. The items are the family's.
// With `askType` the name's type is asked before its length; without, the length alone (-1 for no text).
template <bool askType>
int JobOwnerNameRule(CMemberLists& owner, CAttrSet& set, int* result) {
  const bool w9x = Is9xFamilyOwner(owner);
  const DWORD popUp = w9x ? 277 : items::kAccountPopUpUser, jobOwner = w9x ? 278 : items::kJobOwner,
              name = w9x ? 441 : items::kJobOwnerName;
  if (GetAttrType(&set, popUp) == 0 || GetAttrType(&set, jobOwner) == 0) {
    *result = P;
  } else {
    const bool emptyName =
        (!askType || GetAttrType(&set, name) == kAttrString) && GetAttrStringLength(&set, name) == 0;
    *result = emptyName && GetAttrInt(&set, popUp) == 1 && GetAttrInt(&set, jobOwner) == 1 ? P : A;
  }
  return 1;
}
inline constexpr RuleHook JobOwnerNameHook = JobOwnerNameRule<true>;
inline constexpr RuleHook JobOwnerNameByLength = JobOwnerNameRule<false>;

}  // namespace oem::rz3740
