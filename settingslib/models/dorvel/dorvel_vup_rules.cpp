// The hooks and flag providers of CQvDdmDorvelVup's rules.
#include <functional>

#include "settingslib/models/dorvel/dorvel_vup_rules.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace dorvel::vup {

// Equal edges count as in order: 2000 by 2000 returns 0 and leaves *result alone, while 555 = 3000
// with 556 = 2000 gives P.
int CustomEdgesSwapped(CMemberLists&, CAttrSet& set, int* result) {
  if (CompareAttrInts(&set, 555, 556, std::less_equal<>())) return 0;
  *result = P;
  return 1;
}

// A mask of 34 sets flags 1 and 5, so position 11 passes through AnyFlag(4, 5).
void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  MaskFlags<&CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>(owner, set, flags);
}

void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  MaskFlags<&CQvDdmDorvelVup::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B>(owner, set, flags);
  // Index 32 lies past bits 0 to 31 of the class, so the span needs at least 33 entries.
  flags[kStapleAsked] = 1;
}

// When false, the rule falls through to its empty second group, and the closing P row of the sizes
// never applies.
bool Finisher1CornerStaple(CMemberLists&, CAttrSet& set) {
  static constexpr LONG kCorners[] = {2, 4, 6, 8, kListEnd};
  return GetAttrInt(&set, 807) == 1 && AttrValueIn(&set, 320, kCorners);
}

// The indices must match OutBinResults: user paper 3 is flag 2 for the finisher and 22 for the
// main tray.
void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  JoinFlags<TwoFlagArrays<CQvDdmDorvelVup, &CQvDdmDorvelVup::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
            FlagsAt<FactFlag<&CQvDdmDorvelVup::LO_CSR_USERPAPER_RANGE>, 41>>(owner, set, flags);
}

namespace {

// The size tests come before the type 3 test, so size 43 with type 3 is already refused as not
// thick.
int PaperTypeForSize(LONG paper, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnlySizes[] = {43, 82, 278, 279, 73};
  static constexpr LONG kThickTypes[] = {1, 7, 2, 8};
  static constexpr LONG kNotOnSra3[] = {22, 12, 3, 9};
  // Tray 5 has its paper type in 388, the other sources in 4102.
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == words::kTray5 ? 388 : 4102);
  if (OneOf(paper, kThickOnlySizes))
    *result = OneOf(type, kThickTypes) ? A : P;
  else if (paper == 261)
    *result = OneOf(type, kNotOnSra3) ? P : A;
  else if (type == 3)
    *result = paper == kCustomSize || (words::IsUserSize(paper) && paper != 301) ? P : A;
  else
    *result = A;
  // Every branch has set *result by now, so the hook always decides.
  return 1;
}

}  // namespace

int PaperTypeByOutputPaper(CMemberLists&, CAttrSet& set, int* result) {
  // The paper size, then the output size, both read.
  return PaperTypeForSize(rule_hooks::EffectiveOutputSizeBothRead(set), set, result);
}

int PaperTypeByEffectiveSize(CMemberLists&, CAttrSet& set, int* result) {
  // The output size, and the paper size only for "SameAsPaperSize".
  return PaperTypeForSize(EffectiveOutputSize(set), set, result);
}

}  // namespace dorvel::vup
