// The pre-checks and row-group conditions of CQvDdmKetrov's finishing, layout and image rules.
#include "settingslib/models/ketrov/ketrov_finishing_rules.h"

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace ketrov {

namespace {

// Supplies the callbacks that the rule tables in the header attach to their specs. The int
// functions are pre-checks: they settle a rule by writing A or P through Decide, or return 0 so
// that the rule's own rows decide. The bool functions switch a row group on or off, and
// StapleMaskFlags fills the flags that the staple position rows refer to. Pre-checks that must
// read items between blocks of rows go through TryRows and end in a default verdict, because their
// specs carry no rows.
LONG Int(const CAttrSet& set, DWORD id) { return GetAttrInt(&set, id); }
using value_tests::Decide;
using value_tests::Is;
using value_tests::IsAny;

}  // namespace

int FoldingOff(CMemberLists&, CAttrSet& set, int* result) {
  return Is(set, kFoldingType, 0) ? Decide(result, A) : 0;
}

int TryRows(CMemberLists& owner, CAttrSet& set, std::span<const RuleInput> inputs, std::span<const Arg> columns,
            std::span<const Arg> rows, int* result) {
  // The rule is temporary and has an empty name; it only lends its row matching to the caller's
  // inputs.
  CConstraintRule rule(owner, "");
  for (const RuleInput& in : inputs) rule.AddInput(in.id, in.type);
  if (!columns.empty()) rule.SetColumns(columns);
  // Without columns a row is one value per input plus a result. With columns the last input is
  // spread over them, so three folding inputs and four columns give 3 - 1 + 4 = 6 values per row.
  const size_t stride = columns.empty() ? inputs.size() + 1 : inputs.size() - 1 + columns.size();
  // Rows are tried in order and the first match wins; an incomplete row at the end is never read.
  for (size_t at = 0; at + stride <= rows.size(); at += stride)
    if (rule.EvaluateRow(&set, result, rows.subspan(at, stride)) == 1) return 1;
  return 0;
}

int FoldingSizes(CMemberLists& owner, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, kFoldingType) == 0) return Decide(result, A);
  if (TryRows(owner, set, kFoldingSizeIn, kFoldingCols, kFoldSizeRows, result)) return 1;
  // Size 13 is only in this second table, so folding type 4 on it is allowed with kFinisher16 and
  // otherwise falls through to P.
  if (GetAttrInt(&set, kFinisher) == kFinisher16 &&
      TryRows(owner, set, kFoldingSizeIn, kFoldingCols, kFoldOnlySizes16, result))
    return 1;
  return Decide(result, P);
}

// Paper type 24 is refused only with kFinisher10, while 84 is refused with kFinisher10 and
// kFinisher7; types in no reached table are allowed.
int StapleTypeStepsCheck(CMemberLists& owner, CAttrSet& set, int* result, const StapleTypeSteps& steps) {
  const auto stapling = [&] { return !Is(set, kStaplePosition, 0); };
  if (stapling() && TryRows(owner, set, steps.inputs, {}, steps.rows, result)) return 1;
  if (Is(set, kFinisher, kFinisher10) && stapling()) {
    if (TryRows(owner, set, steps.inputs, {}, steps.rows10, result)) return 1;
  } else if (Is(set, kFinisher, kFinisher7) && stapling()) {
    if (TryRows(owner, set, steps.inputs, {}, steps.rows7, result)) return 1;
  }
  return Decide(result, A);
}

int NoMixedSizeFinishing(CMemberLists&, CAttrSet& set, int* result) {
  // Returning 0 hands over to the size rows, whose default is P, so a mixed position on an
  // unlisted size is prohibited.
  const bool mixed = IsAny(set, kStaplePosition, {1542, 1799}) || Is(set, kPunchPosition, 1542);
  return mixed ? 0 : Decide(result, A);
}

int BookletWithinMaximum(CMemberLists&, CAttrSet& set, int* result) {
  const LONG maximum = Int(set, kMaxBookletNumber);
  const LONG number = Int(set, kBookletNumber);
  // The limit counts only when all three settings are 2; a number equal to the maximum still
  // passes.
  if (Is(set, kFoldingMode, 2) && Is(set, kPageCompose, 2) && Is(set, kBookletPartition, 2))
    return Decide(result, number <= maximum ? A : P);
  return Decide(result, A);
}

int FoldedFromAllowedTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = Int(set, kPaperSource);
  const LONG folding = Int(set, kFoldingType);
  if (folding != 0 || Is(set, kZFolding, 1))
    return Decide(result, source == 11 || source == 261 || source == 262 ? P : A);
  return Decide(result, A);
}

int FoldedIntoAllowedBin(CMemberLists&, CAttrSet& set, int* result) {
  // The folding type is read after the bin and then anew at each value tested.
  const LONG bin = Int(set, kOutputBin);
  (void)Int(set, kFoldingType);
  auto folding = [&](LONG value) { return Is(set, kFoldingType, value); };
  // The order of the tests sets precedence: a folding type from 2 to 5 decides the bin before
  // Z-folding is looked at. Folding type 5 needs bin 12 with kFinisher7 and bin 21 otherwise.
  if (folding(4) || folding(5)) {
    if (Is(set, kFinisher, kFinisher7)) return Decide(result, bin == 12 ? A : P);
    return Decide(result, bin == 21 ? A : P);
  }
  if (folding(2) || folding(3)) return Decide(result, bin == 20 ? A : P);
  if (Is(set, kZFolding, 1)) return Decide(result, bin == 23 || bin == 12 ? A : P);
  return Decide(result, A);
}

int OhpPaperTypeFitsSource(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG type = Int(set, kPaperType);
  const LONG apsType = Int(set, kApsPaperType);
  // The rows are built from the current values, so the type column matches itself and only the
  // source and the interleaving switch are really tested.
  const Arg autoRow[] = {kAuto, X, apsType, 1, P};
  const Arg tray5Row[] = {kTray5, type, X, 1, P};
  if (apsType != 3 && TryRows(owner, set, kOhpTypeIn, {}, autoRow, result)) return 1;
  if (type != 3 && TryRows(owner, set, kOhpTypeIn, {}, tray5Row, result)) return 1;
  return Decide(result, A);
}

int ZFoldingOff(CMemberLists&, CAttrSet& set, int* result) {
  return Is(set, kZFolding, 1) ? 0 : Decide(result, A);
}

int ApplicationNeedsNoUserName(CMemberLists& owner, CAttrSet&, int* result) {
  // Value 2 allows before the user name is considered; any other value leaves print types 1 and 2
  // to the name rows.
  return OwnerApplicationValue(owner) == 2 ? Decide(result, A) : 0;
}

bool StampSet(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, kStamp) > 0; }
// The sheet's tray first, then the interleaving sheets' tray.
bool FrontCoverTrayIsOhpTray(CMemberLists&, CAttrSet& set) {
  return rule_hooks::SameValuesInTurn(set, kFrontCoverTray, kOhpSheetTray);
}
bool BackCoverTrayIsOhpTray(CMemberLists&, CAttrSet& set) {
  return rule_hooks::SameValuesInTurn(set, kBackCoverTray, kOhpSheetTray);
}
bool InsertSheetTrayIsOhpTray(CMemberLists&, CAttrSet& set) {
  return rule_hooks::SameValuesInTurn(set, kInsertSheetTray, kOhpSheetTray);
}
bool NoFirstInsertPosition(CMemberLists&, CAttrSet& set) { return Is(set, kFirstInsertPosition, 0); }
bool FormTextEmpty(CMemberLists&, CAttrSet& set) {
  // One empty text is enough to prohibit form creation.
  return GetAttrStringLength(&set, kFormDirectory) == 0 || GetAttrStringLength(&set, kFormName) == 0;
}
bool NoDocumentName(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, kDocName) <= 0; }
// When true, the group's rows allow print types 1 and 2, which the rule's own rows would prohibit.
bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, kConfidentialUser) > 0; }
bool ZFoldingWithUnalignedPages(CMemberLists&, CAttrSet& set) {
  return Is(set, kZFolding, 1) && Is(set, kMixedOrientUnaligned, 1);
}

void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool ten = GetAttrInt(&set, kFinisher) == kFinisher10;
  if (ten)
    MaskFlags<&CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set, flags);
  else
    MaskFlags<&CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set, flags);
  // The corner flags derive from bits that MaskFlags has just written, so this must come after it,
  // and the span must reach index kCornerB (17). With only bit A set, kFinisher10 allows staple
  // position 259 but not 260; other finishers allow both.
  const int either = flags[kBitA] | flags[kBitB];
  flags[kCornerA] = ten ? flags[kBitA] : either;
  flags[kCornerB] = ten ? flags[kBitB] : either;
}

}  // namespace ketrov
