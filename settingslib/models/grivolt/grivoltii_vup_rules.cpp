// The rule pre-checks and the device-option converter of CQvDdmGrivoltII_Vup.
#include "settingslib/models/grivolt/grivoltii_vup_rules.h"

#include "settingslib/models/grivolt/grivoltii_vup_print.h"
#include "settingslib/rules/value_kit.h"

namespace grivolt::ii::vup {

using value_tests::Gather;
using value_tests::Is;

int FoldFromUnfitTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  // The source alone refuses nothing: source 11 with fold 0 gives A, with fold 6 it gives P.
  const bool unfit = source == 2 || source == 257 || source == 11;
  *result = GetAttrInt(&set, 4097) != 0 && unfit ? P : A;
  return 1;
}

int FoldOnUnfitPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == 4 ? 388 : 4102);
  const LONG fold = GetAttrInt(&set, 4097);
  bool fits = fold == 0;
  for (LONG t : {0, 11, 13, 14, 15, 16, 17, 22, 48}) fits = fits || type == t;
  // Type 56 is missing from the list above because it depends on the fold: fold 3 gives A, folds 4
  // and 5 give P.
  if (type == 56) fits = fits || fold == 1 || fold == 6 || fold == 2 || fold == 3;
  *result = fits ? A : P;
  return 1;
}

int NoMixedPosition(CMemberLists&, CAttrSet& set, int* result) {
  // All three are read before any is tested.
  const LONG staple = GetAttrInt(&set, 320), punch = GetAttrInt(&set, 341), fold = GetAttrInt(&set, 4097);
  // Returning 0 leaves the answer to the rule's size rows, whose default is P. Without a mixed
  // position the method answers A itself, so ordinary jobs never meet that default.
  if (staple == 9 || staple == 10 || punch == 5 || fold == 6) return 0;
  *result = A;
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 793, 0)) return 1;
  // The order matters: the value arrays below match these ids by position, so {23, 0, 0} sets 266
  // to 23 and clears 4097 and 497.
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // Folds 4 and 5 are not in the list and stay as they are, as does every fold when 807 is neither
  // 3 nor 4.
  const auto zOrTriFold = [&] { return value_tests::IsAny(set, 4097, {1, 2, 3, 6}); };
  if (Is(set, 807, 3) && zOrTriFold()) {
    const Arg values[] = {23, 0, 0};
    AssignAttributeValues(&local, values);
  }
  if (Is(set, 807, 4) && zOrTriFold()) {
    const Arg values[] = {1, 0, 0};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

}  // namespace grivolt::ii::vup
