// The rule decisions, rule helpers and device-option converters of CQvDdmKetrov.
#include "settingslib/models/ketrov/ketrov_rules.h"
#include "settingslib/models/ketrov/ketrov_finishing_rules.h"

#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace ketrov {

namespace {

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Targets;
// Only a length of exactly 0 counts as empty; any other return from GetAttrTextLength, a negative
// one included, does not.
bool TextEmpty(const CAttrSet& set, DWORD id) { return GetAttrTextLength(&set, id) == 0; }

}  // namespace

// kFinisher7 is the one type that passes two of the blocks, so a size missing from kOutBinRows1
// still gets its answer from kOutBinRows2. Size 70, for example, is listed only for the second
// block, where bin 23 is allowed and bin 12 is not.
int OutBinBlocksBySize(CMemberLists& owner, CAttrSet& set, int* result) {
  // Reads the finisher afresh on each call, but one read serves both comparisons.
  const auto finisherIn = [&](LONG a, LONG b) {
    const LONG f = GetAttrInt(&set, kFinisher);
    return f == a || f == b;
  };
  if (finisherIn(kFinisher10, kFinisher7) && TryRows(owner, set, kSizeOutBinIn, kOutBinCols, kOutBinRows1, result))
    return 1;
  if (finisherIn(kFinisher7, kFinisher16) && TryRows(owner, set, kSizeOutBinIn, kOutBinCols, kOutBinRows2, result))
    return 1;
  if (GetAttrInt(&set, kFinisher) == kNoFinisher &&
      TryRows(owner, set, kSizeOutBinIn, kOutBinCols, kOutBinRows3, result))
    return 1;
  return value_tests::Decide(result, A);
}

int OversizeStages(CAttrSet& set, DWORD other, LONG value, LONG large, bool sideTrayAsked, int* result) {
  static constexpr LONG kOversize[] = {270, 66, 45}, kLong[] = {427, 428, 429}, kLarge[] = {261, 260};
  // The paper size is compared first, so `other` is read only for the entry that matches. With
  // `other` = kOutputPaperSize and `value` = 267, paper size 66 is refused only while the output
  // size holds 267.
  const auto any = [&](std::span<const LONG> sizes) {
    for (LONG size : sizes)
      if (GetAttrInt(&set, kPaperSize) == size && GetAttrInt(&set, other) == value) return true;
    return false;
  };
  // The last group's test: the finisher type, then the side tray (asked also for another finisher type when
  // `sideTrayAsked`).
  const auto largeGroup = [&] {
    const bool finisher = GetAttrInt(&set, kFinisher) == large;
    if (!finisher && !sideTrayAsked) return false;
    // The side tray stands before `finisher` so that it is read even when the type differs;
    // swapping the operands would drop that read without changing the answer.
    return GetAttrInt(&set, kSideTray) == 0 && finisher;
  };
  // The short-circuit operators keep the stages in order, and a later stage reads nothing once an
  // earlier one has refused. Paper size 427 without a finisher skips the second stage and, not
  // being in kLarge, is allowed.
  const bool refused = any(kOversize) || (GetAttrInt(&set, kFinisher) != kNoFinisher && any(kLong)) ||
                       (largeGroup() && any(kLarge));
  return value_tests::Decide(result, refused ? P : A);
}

// The three size lists share no entry, so their order does not affect the verdict, and a size in
// none of them is allowed with any paper type. Type 26 passes for size 73 but not for size 43, and
// type 84 passes for size 43 but not for size 427. `result` is written without a test, so it must
// not be null.
int PaperTypeFitsSize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThick[] = {1, 7, 2, 8, 84, 85};
  static constexpr LONG kEnvelopeTypes[] = {1, 7, 2, 8, 84, 85, 26};
  static constexpr LONG kLongTypes[] = {1, 7, 2, 8};
  static constexpr LONG kPostcards[] = {43, 82, 278, 279};
  static constexpr LONG kEnvelopes[] = {73, 420, 71, 419, 269, 74, 31, 271, 272, 20, 37, 27, 30, 28};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  // Every source other than kTray5 takes the type from kApsPaperType, not just the automatic one.
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, kPaperSource) == kTray5 ? kPaperType : kApsPaperType);
  if (OneOf(size, kPostcards))
    *result = OneOf(type, kThick) ? A : P;
  else if (OneOf(size, kEnvelopes))
    *result = OneOf(type, kEnvelopeTypes) ? A : P;
  else if (OneOf(size, kLongSizes))
    *result = OneOf(type, kLongTypes) ? A : P;
  else
    *result = A;
  return 1;
}

bool AdminOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, kAdminOwnerName); }
bool UserOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, kUserOwnerName); }
// The refusal is stored first, so each early return leaves P in place, and A is written only after
// both owners have passed. An empty admin name with pop-up 0 and owner kind 7 refuses before the
// user's values are read.
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result) {
  // Each row item read once, as a row reads it.
  const auto row = [&](DWORD a, LONG x, DWORD b, LONG y) {
    return GetAttrInt(&set, a) == x && GetAttrInt(&set, b) == y;
  };
  *result = rule_values::P;
  // The name is tested before the row, so a given name means that the pop-up and kind are not
  // read.
  if (AdminOwnerNameEmpty(owner, set) && row(kAdminAccountPopUp, 0, kJobOwnerKind, 7)) return 1;
  if (UserOwnerNameEmpty(owner, set) && row(kUserAccountPopUp, 0, kUserJobOwnerKind, 7)) return 1;
  *result = rule_values::A;
  return 1;
}
bool ReportAddressEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, kJobReportAddress); }

// ---- device converters

namespace {

// Stands in a Write for a target that this write does not set. Values are matched to the
// converter's target list by position, so a change in the order of a list must be carried into
// each of its writes.
constexpr Arg _ = kAnyValue;

}  // namespace

// Kind 0 refuses sizes 282 and 283, kind 1 refuses 257 and 258, and any other kind leaves the
// settings as they are. The paper size and the output size are then corrected separately.
int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPaperSize, kOutputPaperSize, kPairedPaperSize, kPageRotation,
                                       kStaplePosition, kPunchPosition};
  static constexpr LONG kWide[] = {282, 283};
  static constexpr LONG kNarrow[] = {257, 258};
  Targets t(set, kTargets);
  if (!t) return 1;
  // The span views one of the static arrays above, so it stays valid after the branch that sets
  // it.
  std::span<const LONG> refused;
  LONG first = 0;
  if (Is(set, kKaiKind, 0)) {
    refused = kWide;
    first = 282;
  } else if (Is(set, kKaiKind, 1)) {
    refused = kNarrow;
    first = 257;
  } else {
    return 1;
  }
  if (OneOf(GetAttrInt(set, kPaperSize), refused)) {
    t.Write(std::array<Arg, 3>{kA4, _, kA3});
    const bool mixed = IsAny(set, kStaplePosition, {1799, 1542}) || Is(set, kPunchPosition, 1542);
    // Rotation, staple and punch are reset here only if the output follows the paper size and one
    // of the listed positions is in use.
    if (Is(set, kOutputPaperSize, kSameAsPaperSize) && mixed) t.Write(std::array<Arg, 6>{_, _, _, 0, 0, 0});
  }
  // `first` is the lower code of a consecutive pair, so 282 also covers 283. This step does not
  // depend on the paper size test, and it clears both positions whatever they hold but keeps the
  // rotation.
  if (IsAny(set, kOutputPaperSize, {first, first + 1})) t.Write(std::array<Arg, 6>{_, kSameAsPaperSize, _, _, 0, 0});
  return 1;
}

int DEVAC_LongPaperSupport::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPaperSize, kOutputPaperSize, kPairedPaperSize};
  Targets t(set, kTargets);
  if (!t) return 1;
  const LONG longPaper = GetAttrInt(set, kLongPaper);
  // With the option at 0, long sizes are removed from both the paper size and the output size. At
  // 1 only a long output size is replaced, and only with a finisher fitted; the paper size stays.
  if (longPaper == 0) {
    if (OneOf(GetAttrInt(set, kPaperSize), kLongSizes)) t.Write(std::array<Arg, 3>{kA4, _, kA3});
    if (OneOf(GetAttrInt(set, kOutputPaperSize), kLongSizes)) t.Write(std::array<Arg, 3>{_, kSameAsPaperSize, _});
  } else if (longPaper == 1 && !Is(set, kFinisher, kNoFinisher) &&
             OneOf(GetAttrInt(set, kOutputPaperSize), kLongSizes)) {
    t.Write(std::array<Arg, 3>{_, kSameAsPaperSize, _});
  }
  return 1;
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPaperSource,  kFrontCoverTray, kBackCoverTray, kInsertSheetTray,
                                       kOhpSheets,    kOhpSheetTray,   kSeparatorTray, kApsPaperType};
  if (!Is(set, kHighCapacityTray, 0)) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  // Each choice of tray 6 is tested in turn and falls back on its own.
  const auto fallBack = [&](std::initializer_list<std::pair<size_t, LONG>> changes) {
    // Starts from placeholders on each call, so one fallback cannot carry over into the next. The
    // indexes in the calls below are positions in kTargets: 0 is kPaperSource and 7 is
    // kApsPaperType.
    Arg values[std::size(kTargets)] = {_, _, _, _, _, _, _, _};
    for (auto [at, to] : changes) values[at] = to;
    t.Write(values);
  };
  if (Is(set, kPaperSource, kTray6)) fallBack({{0, kAuto}});
  if (Is(set, kFrontCoverTray, kTray6)) fallBack({{1, kTray1}});
  if (Is(set, kBackCoverTray, kTray6)) fallBack({{2, kTray1}});
  if (Is(set, kInsertSheetTray, kTray6)) fallBack({{3, kTray1}});
  // One write changes two targets: the sheets are switched off and their tray returns to kAuto.
  if (Is(set, kOhpSheetTray, kTray6)) fallBack({{4, 0}, {5, kAuto}});
  if (Is(set, kSeparatorTray, kTray6)) fallBack({{6, 0}});
  if (Is(set, kApsPaperType, 26)) fallBack({{7, kAnything}});
  return 1;
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kColorMode, kImageQuality, kUseDevmodeColor};
  Targets t(set, kTargets);
  // All three settings change together, and only when the restriction is exactly 1.
  if (t && Is(set, kColorRestricted, 1)) t.Write(std::array<Arg, 3>{1, 2, 0});
  return 1;
}

int DEVAC_EXIT2TRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputSelection, kOutputBin};
  Targets t(set, kTargets);
  // The selection comes first and the bin second in this target list, the reverse of the lists in
  // DEVAC_Finisher. Bins 25 and 26 therefore end as selection 0 and bin 1.
  if (t && Is(set, kInnerTray, 0) && IsAny(set, kOutputBin, {26, 25})) t.Write(std::array<Arg, 2>{0, 1});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPunchHoles, kPunchPosition};
  Targets t(set, kTargets);
  if (!t) return 1;
  // Hole codes 0, 2 and 1 mean two, three and four holes. Unit 2 thus turns three holes into two
  // and keeps four, while unit 4 turns four into two and keeps three.
  if (Is(set, kPunchUnit, 2)) {
    if (Is(set, kPunchHoles, 2)) t.Write(std::array<Arg, 2>{0, _});
  } else if (Is(set, kPunchUnit, 4)) {
    if (Is(set, kPunchHoles, 1)) t.Write(std::array<Arg, 2>{0, _});
  } else {
    // With any other unit value the punch position is cleared too, not just the hole code.
    t.Write(std::array<Arg, 2>{0, 0});
  }
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputBin, kStaplePosition, kFoldingMode, kFoldingType};
  Targets t(set, kTargets);
  // The staple position is in the target list but is left alone; the bin becomes 24 and both
  // folding settings go to 0.
  if (t && Is(set, kBookletTray, 0) && !Is(set, kFoldingType, 0)) t.Write(std::array<Arg, 4>{24, _, 0, 0});
  return 1;
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputBin, kFoldingType, kZFolding};
  Targets t(set, kTargets);
  if (!t || !Is(set, kFoldedPaperTray, 0)) return 1;
  if (IsAny(set, kFoldingType, {2, 3})) t.Write(std::array<Arg, 3>{23, 0, _});
  // Z-folding is cleared whatever the folding type, so it has its own write after the conditional
  // one.
  t.Write(std::array<Arg, 3>{_, _, 0});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPrintType};
  Targets t(set, kTargets);
  // Print types 1 and 2 need a user name; with an empty one they fall back to 0.
  if (t && TextEmpty(*set, kConfidentialUser) && IsAny(set, kPrintType, {1, 2})) t.Write(std::array<Arg, 1>{0});
  return 1;
}

// Handles no finisher, kFinisher10 and kFinisher7; with any other type nothing changes. The third
// target is the staple position in the first two branches but the folding type in the last.
int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kStapleTargets[] = {kOutputBin, kOutputSelection, kStaplePosition, kPunchPosition};
  static constexpr DWORD kFolderTargets[] = {kOutputBin, kOutputSelection, kFoldingType};
  const LONG finisher = GetAttrInt(set, kFinisher);
  if (finisher == kNoFinisher) {
    Targets t(set, kStapleTargets);
    if (!t) return 1;
    if (IsAny(set, kOutputBin, {12, 23, 24})) t.Write(std::array<Arg, 4>{1, _, _, _});
    if (IsAny(set, kOutputSelection, {14, 1})) t.Write(std::array<Arg, 4>{_, 0, _, _});
    // Without a finisher both positions are cleared unconditionally, unlike the bin and selection,
    // which change only from the listed values.
    t.Write(std::array<Arg, 4>{_, _, 0, 0});
  } else if (finisher == kFinisher10) {
    Targets t(set, kStapleTargets);
    if (!t) return 1;
    if (IsAny(set, kOutputBin, {23, 24})) t.Write(std::array<Arg, 4>{12, _, _, _});
    if (IsAny(set, kStaplePosition, {771, 257, 1028, 514, 1799})) t.Write(std::array<Arg, 4>{_, _, 0, _});
    auto portraitLarge = [set] { return Is(set, kOrientation, 1) && IsAny(set, kPaperSize, {8, 12, 3, 257, 282}); };
    auto landscapeSmall = [set] { return Is(set, kOrientation, 2) && IsAny(set, kPaperSize, {9, 13, 1, 258, 283}); };
    // Position 1542 is lost only for certain pairs of orientation and size. Orientation 1 with
    // size 8 clears it, while orientation 1 with size 9 keeps it.
    if (Is(set, kStaplePosition, 1542) && (portraitLarge() || landscapeSmall()))
      t.Write(std::array<Arg, 4>{_, _, 0, _});
    t.Write(std::array<Arg, 4>{_, 0, _, 0});
  } else if (finisher == kFinisher7) {
    Targets t(set, kFolderTargets);
    if (!t) return 1;
    // The replacement bin depends on punching: 24 when the punch position is 0, otherwise 12.
    if (Is(set, kOutputBin, 23)) t.Write(std::array<Arg, 3>{Is(set, kPunchPosition, 0) ? 24 : 12, _, _});
    if (Is(set, kOutputSelection, 14)) t.Write(std::array<Arg, 3>{_, 0, _});
    if (Is(set, kFoldingType, 4) && Is(set, kFoldingDirection, 1)) t.Write(std::array<Arg, 3>{_, _, 0});
  }
  return 1;
}

int DEVAC_FinisherA::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputPaperSize, kPaperType};
  if (!Is(set, kFinisher, kFinisher10) || !Is(set, kSideTray, 0)) return 1;
  Targets t(set, kTargets);
  if (!t) return 1;
  if (IsAny(set, kOutputPaperSize, {261, 260})) t.Write(std::array<Arg, 2>{kSameAsPaperSize, _});
  // When the output follows the paper size, the fallback goes to the output size, the first
  // target; kPaperSize itself is not changed.
  if (Is(set, kOutputPaperSize, kSameAsPaperSize) && IsAny(set, kPaperSize, {261, 260}))
    t.Write(std::array<Arg, 2>{kA4, _});
  if (IsAny(set, kPaperType, {84, 85})) t.Write(std::array<Arg, 2>{_, 0});
  return 1;
}

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kOutputSelection, kOutputBin};
  Targets t(set, kTargets);
  // Bin 15 is given up when the side tray option is 0, with the same selection 0 and bin 1 as in
  // DEVAC_EXIT2TRAY.
  if (t && Is(set, kSideTray, 0) && Is(set, kOutputBin, 15)) t.Write(std::array<Arg, 2>{0, 1});
  return 1;
}

}  // namespace ketrov

using namespace ketrov;

// The return value is the answer here: 0 as soon as one active cover or insert sheet uses kTray5,
// otherwise 1.
int CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                             int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  // Takes ownership of the rule, which is not otherwise used, so that it is destroyed on every
  // return path.
  const auto freedOnReturn = std::move(scratch);
  // The on switch is checked first, so a tray setting left at kTray5 does not count while the
  // cover is off.
  if (GetAttrInt(set, kFrontCoverOn) != 0 && GetAttrInt(set, kFrontCoverTray) == kTray5) return 0;
  if (GetAttrInt(set, kBackCoverOn) != 0 && GetAttrInt(set, kBackCoverTray) == kTray5) return 0;
  if (GetAttrInt(set, kInsertSheetOn) != 0 && GetAttrInt(set, kInsertSheetTray) == kTray5) return 0;
  return 1;
}

int CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  // The answer is a mask from the kStapleFact tables; effective output size 9, for instance, has
  // mask 35.
  return EvaluateFact(std::move(scratch), set, kStapleFact);
}

int CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  // Uses the table for finisher type 10, where size 9 has mask 3 instead of 35.
  return EvaluateFact(std::move(scratch), set, kStapleFactA);
}

int CQvDdmKetrov::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                  int, int) {
  // The mask depends on the hole code as well: size 9 gives 3 for code 0 but 1 for codes 2 and 1.
  return EvaluateFact(std::move(scratch), set, kPunchFact);
}

int CQvDdmKetrov::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                              int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, kPagesPerSheet);
  const bool portrait = GetAttrInt(set, kOrientation) == 1;
  // Layouts of 1, 4, 9 or 16 pages keep the orientation, and those of 2, 8 or 32 swap it, so two
  // pages at orientation 1 give 0. Any other count leaves `*result` untouched, so the caller's
  // earlier value stands.
  if (result) {
    if (pages == 1 || pages == 4 || pages == 9 || pages == 16)
      *result = portrait ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *result = portrait ? 0 : 1;
  }
  return 1;
}

int CQvDdmKetrov::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The pages per sheet and the orientation are read as well; only the position decides.
  GetAttrInt(set, kPagesPerSheet);
  const LONG position = GetAttrInt(set, kStaplePosition);
  GetAttrInt(set, kOrientation);
  // Positions 257 and 514 give 0 and every other value gives 1, including 0.
  if (result) *result = position == 257 || position == 514 ? 0 : 1;
  return 1;
}

int CQvDdmKetrov::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Same positions and answers as for stapling; with a null `result` the punch position is not
  // read at all.
  if (result) *result = IsAny(set, kPunchPosition, {257, 514}) ? 0 : 1;
  return 1;
}
