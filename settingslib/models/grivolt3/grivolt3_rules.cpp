// The conditions of the Grivolt III rules that read values directly (absent or not an integer: -1), and its
// device-option converters.
#include "settingslib/models/grivolt3/grivolt3_rules.h"

#include "settingslib/models/grivolt3/grivolt3_print.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace grivolt::iii {

using value_tests::Decide;
using value_tests::IsAny;
using value_tests::OneOf;

namespace {


// The paper type of the paper source: that of the manual feed (388) from the manual feed, else that of
// automatic selection (4102).
LONG SourcePaperType(const CAttrSet& set) { return GetAttrInt(&set, GetAttrInt(&set, 265) == 4 ? 388 : 4102); }

}  // namespace

bool IsPrinterOwner(CMemberLists& owner) { return !IsFaxOwner(owner); }

// While 4097 is 6 it returns 0 and leaves *result untouched, so the rule's own rows judge the
// paper size. The rule defaults to P, so each other fold has to be answered A here, or paper sizes
// outside the rows would be refused without a mixed fold.
int NotMixedZFold(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 4097) != 6 ? Decide(result, A) : 0;
}

int TabFromTray(CMemberLists&, CAttrSet& set, int* result) {
  // Only an explicit 0 counts as no tabs: an absent 4120 reads as -1 and is still held to the
  // three sources.
  return Decide(result, GetAttrInt(&set, 4120) == 0 || OneOf(GetAttrInt(&set, 265), {7, 273, 4}) ? A : P);
}

int TabOnIndexPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  // Other sources pass whatever their paper type; TabFromTray is the rule that limits the sources
  // themselves.
  if (source != 7 && source != 4) return Decide(result, A);
  // The source picks the type that counts: with tabs on and 265 = 4, 388 = 54 gives A and 388 = 0
  // gives P, whatever 4102 holds.
  return Decide(result, GetAttrInt(&set, 4120) == 0 || OneOf(SourcePaperType(set), {54, 55}) ? A : P);
}

int TabWithoutCovers(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  // One nonzero value is enough to refuse, and an absent one reads as -1, so it refuses too.
  for (DWORD id : {404u, 405u, 406u})
    if (GetAttrInt(&set, id) != 0) return Decide(result, P);
  return Decide(result, A);
}

int TabOnTabSizes(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = EffectiveOutputSize(&set);
  return Decide(result, GetAttrInt(&set, 4120) == 0 || size == 9 || size == 1 ? A : P);
}

int MixedZFoldToMainOrFinisher(CMemberLists&, CAttrSet& set, int* result) {
  return Decide(result, GetAttrInt(&set, 4097) != 6 || OneOf(GetAttrInt(&set, 266), {1, 23, 12}) ? A : P);
}

int FoldFromFoldingTrays(CMemberLists&, CAttrSet& set, int* result) {
  return Decide(result, GetAttrInt(&set, 4097) == 0 || !OneOf(GetAttrInt(&set, 265), {2, 257, 11}) ? A : P);
}

int FoldOnFoldingTypes(CMemberLists&, CAttrSet& set, int* result) {
  const LONG fold = GetAttrInt(&set, 4097);
  if (fold == 0) return Decide(result, A);
  const LONG type = SourcePaperType(set);
  // These types take every fold.
  if (OneOf(type, {48, 0, 16, 22, 11, 17, 13, 14, 15})) return Decide(result, A);
  // Punched paper takes the Z-folds and tri-folds, not the folio folds.
  if (type == 56 && OneOf(fold, {1, 6, 2, 3})) return Decide(result, A);
  // What is left is refused: type 56 with fold 4 or 5, and any unlisted type, an absent one (-1)
  // included.
  return Decide(result, P);
}

int MailBoxOnPlainTypes(CMemberLists&, CAttrSet& set, int* result) {
  const LONG selection = GetAttrInt(&set, 444);
  // 3 to 12 are the mail-box outputs, the same range DEVAC_MailBox resets; an absent 444 (-1)
  // falls below it and is allowed.
  if (selection < 3 || selection > 12) return Decide(result, A);
  // Unlike the list in FoldOnFoldingTypes, this one names the refused types, so an unlisted or
  // absent type is allowed.
  return Decide(result, OneOf(SourcePaperType(set), {1, 7, 2, 8, 24, 25, 29, 30, 68, 58, 54, 55, 3, 6}) ? P : A);
}

// ---- device-option converters

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  // The values in each v below follow this order, so {23, 0, 0} means 266 = 23, 4097 = 0 and 497 =
  // 0.
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  if (!value_tests::Is(set, 793, 0)) return 1;
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // Folds 4 and 5 are not in the list and stay as set.
  static constexpr LONG kFolds[] = {1, 2, 3, 6};
  if (value_tests::Is(set, 807, 3) && IsAny(set, 4097, kFolds)) {
    const Arg v[] = {23, 0, 0};
    t.Write(v);
  }
  if (value_tests::Is(set, 807, 4) && IsAny(set, 4097, kFolds)) {
    const Arg v[] = {1, 0, 0};
    t.Write(v);
  }
  return 1;
}

int DEVAC_OptionHCFSelect_Grivolt3::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 262, 4102};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // Any other 810, 2 as well as 3, leaves the label paper selected.
  if (IsAny(set, 810, {0, 1}) && value_tests::Is(set, 4102, 68)) {
    const Arg v[] = {X, X, X, X, X, X, X, 48};
    t.Write(v);
  }
  return 1;
}

int DEVAC_DeviceOption_SeparatorSheet::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4116};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  const Arg off[] = {0};
  // Each test needs its own value of 4116 or of 810, so at most one of the four writes applies.
  // For example, 810 = 1 clears 273 but keeps 11, and 810 = 3 does the reverse.
  if (value_tests::Is(set, 810, 0) && IsAny(set, 4116, {11, 273})) t.Write(off);
  if (value_tests::Is(set, 810, 1) && value_tests::Is(set, 4116, 273)) t.Write(off);
  if (value_tests::Is(set, 810, 3) && value_tests::Is(set, 4116, 11)) t.Write(off);
  if (!value_tests::Is(set, 807, 4) && value_tests::Is(set, 4116, 264)) t.Write(off);
  return 1;
}

int DEVAC_MailBox::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266, 972};
  if (!value_tests::Is(set, 772, 0)) return 1;
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  static constexpr LONG kMailBoxes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  if (IsAny(set, 444, kMailBoxes)) {
    const Arg v[] = {0, 23, X};
    t.Write(v);
  }
  // Tested apart from 444, so 972 goes back to 0 even when the output was no mail box.
  if (value_tests::Is(set, 972, 1)) {
    const Arg v[] = {X, X, 0};
    t.Write(v);
  }
  return 1;
}

}  // namespace grivolt::iii
