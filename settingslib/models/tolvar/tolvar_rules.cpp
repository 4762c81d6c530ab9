// The rule decisions, rule helpers and device-option converters of CQvDdmTolvar.
#include "settingslib/models/tolvar/tolvar_rules.h"

#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace tolvar {

namespace {

using ketrov::OneOf;

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Targets;

}  // namespace

bool FinisherPresent(CMemberLists&, CAttrSet& set) { return !Is(&set, kFinisher, 0); }

// Maps the finisher to an index, 7 to 0 and 16 to 1; -1 stands for every other type, so a caller
// must test for it before using the result as a position.
int FinisherSevenOrSixteen(CMemberLists&, CAttrSet& set) {
  const LONG finisher = GetAttrInt(&set, kFinisher);
  return finisher == 7 ? 0 : finisher == 16 ? 1 : -1;
}

// Tries the row sets in turn and stops at the first that decides. Type 11 sees only the large
// rows, 16 only the small, 0 only the long, while 7 goes through the large rows and then the
// small. When none decides, the result is A, and the return value is 1 on every path.
int OutBinBySize(CMemberLists& owner, CAttrSet& set, int* result) {
  const auto finisherIn = [&](LONG a, LONG b) {
    const LONG f = GetAttrInt(&set, kFinisher);
    return f == a || f == b;
  };
  if (finisherIn(11, 7) &&
      ketrov::TryRows(owner, set, kSizeOutBinIn, kOutBinCols, kOutBinLargeRows, result))
    return 1;
  if (finisherIn(7, 16) && ketrov::TryRows(owner, set, kSizeOutBinIn, kOutBinCols, kOutBinSmallRows, result))
    return 1;
  if (GetAttrInt(&set, kFinisher) == 0 &&
      ketrov::TryRows(owner, set, kSizeOutBinIn, kOutBinCols, kOutBinLongRows, result))
    return 1;
  *result = A;
  return 1;
}
bool FinisherElevenWithoutSideTray(CMemberLists&, CAttrSet& set) {
  return Is(&set, kFinisher, 11) && Is(&set, kSideTray, 0);
}

// The test method is a template argument of MaskFlags and so fixed at compile time; that is why
// the run-time choice by finisher needs two separate calls.
void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (GetAttrInt(&set, kFinisher) == 11)
    MaskFlags<&CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set, flags);
  else
    MaskFlags<&CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set, flags);
}

// Checks the paper type against the size group: with size 43, type 18 gives A and type 0 gives P.
// The lists differ on purpose-built ranges: 84 passes for a postcard but gives P for size 427. A
// size in none of the groups accepts every type.
int PaperTypeFitsSize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kPostcards[] = {43, 82, 278, 279};
  static constexpr LONG kPostcardTypes[] = {1, 7, 2, 8, 84, 18, 85};
  static constexpr LONG kLongSizes[] = {427, 428, 429};
  static constexpr LONG kLongTypes[] = {1, 7, 2, 8};
  static constexpr LONG kEnvelopeTypes[] = {26};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  // Source 4 is the bypass tray, whose paper type has its own attribute; for any other source the
  // automatic selection's type is the one that counts.
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, kPaperSource) == 4 ? kPaperType : kApsPaperType);
  if (OneOf(size, kPostcards))
    *result = OneOf(type, kPostcardTypes) ? A : P;
  else if (OneOf(size, kEnvelopeSizes))
    *result = OneOf(type, kEnvelopeTypes) ? A : P;
  else if (OneOf(size, kLongSizes))
    *result = OneOf(type, kLongTypes) ? A : P;
  else
    *result = A;
  return 1;
}

// ---- device converters

namespace {

using ketrov::kFrontCoverTray, ketrov::kBackCoverTray, ketrov::kInsertSheetTray, ketrov::kSeparatorTray,
    ketrov::kPairedPaperSize, ketrov::kFoldingDirection;

// Marks a column that a write leaves as it is, so one target list can serve several partial
// writes.
constexpr Arg _ = kAnyValue;

// The trays of the paper source, covers, insert sheets and separators, tested in turn: each one that shows
// `codes` is reset on its own; a tray that needs nothing is not written.
void ResetTrays(CAttrSet* set, std::initializer_list<LONG> codes) {
  static constexpr DWORD kTargets[] = {kPaperSource, kFrontCoverTray, kBackCoverTray, kInsertSheetTray,
                                       kSeparatorTray};
  // Runs parallel to kTargets by index: the paper source falls back to 7, the covers and insert
  // sheets to 1, the separator to 0. A tray added to one list needs its entry in the other.
  static constexpr LONG kResetTo[] = {7, 1, 1, 1, 0};
  Targets t(set, kTargets);
  if (!t) return;
  for (size_t k = 0; k < std::size(kTargets); ++k)
    if (IsAny(set, kTargets[k], codes)) t.WriteAt({{k, kResetTo[k]}});
}

}  // namespace

// Acts only for finisher 11 without the side tray, where output sizes 260 and 261 are replaced by
// 267. The second test covers output 267 combined with paper size 260 or 261, and turns the output
// size into 9; the paper size itself is not written.
int DEVAC_FinisherA::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputPaperSize, kPaperType};
  if (!Is(set, kFinisher, 11) || !Is(set, kSideTray, 0)) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, kOutputPaperSize, {261, 260})) t.Write(std::array<Arg, 2>{267, _});
  if (Is(set, kOutputPaperSize, 267) && IsAny(set, kPaperSize, {261, 260})) t.Write(std::array<Arg, 2>{9, _});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kStapleTargets[] = {kOutputBin, kOutputSelection, kStaplePosition, kPunchPosition};
  // The third and fourth columns differ from kStapleTargets: here they are folding type and staple
  // position, there staple and punch position. The position of a value in a write below depends on
  // which list its branch uses.
  static constexpr DWORD kFolderTargets[] = {kOutputBin, kOutputSelection, kFoldingType, kStaplePosition};
  const LONG finisher = GetAttrInt(set, kFinisher);
  if (finisher == 0) {
    Targets t(set, kStapleTargets);
    if (!t) return 1;
    if (IsAny(set, kOutputBin, {12, 23, 24})) t.Write(std::array<Arg, 4>{1, _, _, _});
    if (IsAny(set, kOutputSelection, {14, 1})) t.Write(std::array<Arg, 4>{_, 0, _, _});
    // Without a finisher, staple and punch are cleared unconditionally, unlike the bin and
    // selection, which change only from the listed values.
    t.Write(std::array<Arg, 4>{_, _, 0, 0});
  } else if (finisher == 11) {
    Targets t(set, kStapleTargets);
    if (!t) return 1;
    if (IsAny(set, kOutputBin, {23, 24})) t.Write(std::array<Arg, 4>{12, _, _, _});
    // Finisher 11 loses the output selection and the punch, but keeps its staple position.
    t.Write(std::array<Arg, 4>{_, 0, _, 0});
  } else if (finisher == 7) {
    Targets t(set, kFolderTargets);
    if (!t) return 1;
    // Bin 23 moves to 24 when nothing is punched and to 12 when a punch position is set.
    if (Is(set, kOutputBin, 23)) t.Write(std::array<Arg, 4>{Is(set, kPunchPosition, 0) ? 24 : 12, _, _, _});
    if (Is(set, kOutputSelection, 14)) t.Write(std::array<Arg, 4>{_, 0, _, _});
    if (Is(set, kFoldingType, 4) && Is(set, kFoldingDirection, 1)) t.Write(std::array<Arg, 4>{_, _, 0, _});
  }
  return 1;
}

// With no high capacity tray, code 11 can't stay selected: a paper source of 11 becomes 7, a front
// cover tray of 11 becomes 1.
int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  if (Is(set, ketrov::kHighCapacityTray, 0)) ResetTrays(set, {11});
  return 1;
}

int DEVAC_PAPERSTAPLINGFINISHER::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition};
  static constexpr LONG kSmallSizes[] = {259, 280, 276, 281, 44};
  Targets t(set, kTargets);
  if (!t || !Is(set, kFinisher, 11)) return 1;
  // The output size, read once; the paper size only when the output size is not small.
  const LONG output = GetAttrInt(set, kOutputPaperSize);
  // The paper size counts only while the output follows it: paper 44 with the output set to
  // same-as-paper is small, paper 44 with output 9 is not. Staple codes outside the list below are
  // kept even then.
  const bool small = OneOf(output, kSmallSizes) ||
                     (OneOf(GetAttrInt(set, kPaperSize), kSmallSizes) && output == words::kSameAsPaperSize);
  if (small && IsAny(set, kStaplePosition, {259, 260, 516, 515, 771, 257, 1028, 514, 774}))
    t.Write(std::array<Arg, 1>{0});
  return 1;
}

int DEVAC_ENVELOPETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kBypassTargets[] = {kPaperSource, kPaperType};
  static constexpr DWORD kApsTargets[] = {kApsPaperType};
  if (!Is(set, kEnvelopeTray, 0)) return 1;
  // Either size being an envelope is enough to force the bypass tray (4) and paper type 26, since
  // there is no envelope tray to feed it.
  for (DWORD size : {kPaperSize, kOutputPaperSize}) {
    if (!OneOf(GetAttrInt(set, size), kEnvelopeSizes)) continue;
    Targets t(set, kBypassTargets);
    if (!t) return 1;
    t.Write(std::array<Arg, 2>{4, 26});
  }
  // Type 26 in the automatic selection goes back to 48 unless the source is the bypass tray. This
  // follows the loop, which may itself choose source 4.
  if (Is(set, kApsPaperType, 26) && !Is(set, kPaperSource, 4)) {
    Targets t(set, kApsTargets);
    if (t) t.Write(std::array<Arg, 1>{48});
  }
  return 1;
}

int DEVAC_SHEEDFEEDER::Convert(LONG, const char*, CAttrSet* set) {
  // Codes 2 and 257 are the ones given up when the tray option is 0; trays showing other codes
  // keep them.
  if (Is(set, ketrov::kTrayOption, 0)) ResetTrays(set, {2, 257});
  return 1;
}

}  // namespace tolvar

using namespace tolvar;

// A tray set to 4 counts only while its cover or insert sheet is on, so a leftover tray value of a
// disabled cover doesn't turn the answer to 0.
int CQvDdmTolvar::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                             int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  // Declared after the trace scope, so the rule is destroyed before the scope closes, whichever
  // return is taken.
  const auto freedOnReturn = std::move(scratch);
  if (GetAttrInt(set, ketrov::kFrontCoverOn) != 0 && GetAttrInt(set, kFrontCoverTray) == 4) return 0;
  if (GetAttrInt(set, ketrov::kBackCoverOn) != 0 && GetAttrInt(set, kBackCoverTray) == 4) return 0;
  if (GetAttrInt(set, ketrov::kInsertSheetOn) != 0 && GetAttrInt(set, kInsertSheetTray) == 4) return 0;
  return 1;
}

int CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  Sleep(0);  // every test slot yields first
  // Ownership of the scratch rule passes to EvaluateFact here, so it must not be used afterwards.
  return EvaluateFact(std::move(scratch), set, tolvar::kStapleFact);
}

int CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, ketrov::kStapleFactA);
}

// Square layouts (1, 4, 9, 16) keep the sheet's orientation, while 2, 8 and 32 turn the page: with
// orientation 1, four pages give 1 and two pages give 0. For a count such as 6 the result stays
// untouched although 1 is returned, so the caller must set it beforehand. A null result is
// accepted.
int CQvDdmTolvar::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, ketrov::kPagesPerSheet);
  const bool portrait = GetAttrInt(set, ketrov::kOrientation) == 1;
  if (result) {
    if (pages == 1 || pages == 4 || pages == 9 || pages == 16)
      *result = portrait ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *result = portrait ? 0 : 1;
  }
  return 1;
}
