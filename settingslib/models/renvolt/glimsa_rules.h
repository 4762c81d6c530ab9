// The constraint rules and device options of CQvDdmGlimsa, numbered as the class builds them.
#pragma once

#include <array>

#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/renvolt/renvolt_options.h"
#include "settingslib/models/renvolt/renvolt_rules.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace glimsa {

using namespace rule_values;
using words::LinesOf;
using renvolt::TrayFlags;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmGlimsa";
using Model = CQvDdmGlimsa;

// Sizes only the bypass tray feeds, sizes printed one-sided only, sizes the finisher refuses.
inline constexpr LONG kBypassSizes[] = {70, 88, 6, 259, 280, 276, 281, 44, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
inline constexpr LONG kSimplexSizes[] = {70, 43, 82, 278, 269, 20, 37, 27, 30, 28};
inline constexpr LONG kFinisherRefusedSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};

// 1. The bypass sizes only from Tray5; user papers and the custom paper from the other trays within their range.
inline constexpr auto kSourceSizeRows = renvolt::TraySizeRows(kBypassSizes);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, renvolt::kSourceSizeIn,
                                                     renvolt::kTrayCols, kSourceSizeRows, 1, nullptr, {},
                                                     renvolt::kSourceFlags};

// 2. The same sizes for the OHP insert sheets' tray, while they are on.
inline constexpr auto kOhpBinSizeRows = renvolt::Tray5OnlyRows(kBypassSizes);
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           renvolt::kOhpBinSizeIn, renvolt::kTrayCols, kOhpBinSizeRows,
                                                           1, selmont::OhpInsertSheetsOff};

// 3. A user paper as the effective size must be registered and printable.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION =
    common::OwnedBy(renvolt::CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, kOwner);

// 4. The simplex sizes one-sided; user papers and the custom paper two-sided within the duplex range.
inline constexpr auto kDuplexSizeRows = selmont::DuplexSizeRows(kSimplexSizes, kSimplexSizes);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, selmont::kDuplexSizeIn,
                                               selmont::kDuplexCols, kDuplexSizeRows, 1, nullptr, {},
                                               renvolt::kDuplexFlags};

// 5. Staple positions by the output paper size's mask, as Renvolt's.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION =
    common::OwnedBy(renvolt::CSR_PAPERSIZEtoSTAPLEPOSITION, kOwner);

// 6. On finisher 7 the finisher refuses the small sizes and takes user papers and the custom paper by their
// fit (flags 0 to 19 and 81); output bin 23 always allows (its answer 12).
inline constexpr int kCustomFinisherFlag = 81;
inline constexpr Arg kTray23 = 12;
inline constexpr auto kFinisherSameRows = LinesOf<4>(
    kFinisherRefusedSizes, [](LONG s) { return std::array<Arg, 4>{kSameAsPaperSize, s, kTray23, P}; });
inline constexpr auto kFinisherOutputRows =
    LinesOf<4>(kFinisherRefusedSizes, [](LONG s) { return std::array<Arg, 4>{s, X, kTray23, P}; });
inline constexpr Arg kFinisherCustomRows[] = {267, 256, kTray23, Flag(kCustomFinisherFlag)};
inline constexpr auto kFinisherUserSameRows =
    LinesOf<4>(kUserSizes, [](LONG c) { return std::array<Arg, 4>{kSameAsPaperSize, c, kTray23, UserFlag(c)}; });
inline constexpr auto kFinisherUserOutputRows =
    LinesOf<4>(kUserSizes, [](LONG c) { return std::array<Arg, 4>{c, X, kTray23, UserFlag(c)}; });
inline constexpr auto kFinisherSizeRows = words::Rows(
    words::Rows(words::Rows(words::Rows(kFinisherSameRows, kFinisherCustomRows), kFinisherUserSameRows),
                kFinisherOutputRows),
    kFinisherUserOutputRows);
inline constexpr RuleGroup kFinisherSizeGroups[] = {{807, 7, kFinisherSizeRows}};
inline constexpr FlagProvider kFinisherSizeFlags =
    JoinFlags<TwoFlagArrays<Model, &Model::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<TwoFlagArrays<Model, &Model::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER>, kCustomFinisherFlag - 40>>;
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, renvolt::kOutBinSizeIn,
                                                renvolt::kOutBinCols, {}, 1, nullptr, kFinisherSizeGroups,
                                                kFinisherSizeFlags};

// 7. Punch edges by the output paper size's mask, as Renvolt's.
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION = common::OwnedBy(renvolt::CSR_PAPERSIZEtoPUNCHPOSITION, kOwner);

// 8. Folding needs an output size that folds or a user paper that folds.
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, renvolt::kFoldingSizeIn, {},
                                                 renvolt::kFoldSizeRows, P, renvolt::NoFolding, {},
                                                 SlotFlags<&Model::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION>,
                                                 FlagCall::BeforeHook};

// 9. Postcards, envelopes, 4X6 and 5X7 only on Thick and SuperThick; OHP film not on a custom or user paper.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1, PaperTypeBySize};

// 10. Paper types printed one-sided only, from Tray5 and by automatic selection.
inline constexpr LONG kOneSidedTypes[] = {22, 1, 2, 9, 3};
inline constexpr auto kDuplexTypeRows = selmont::OneSidedTypeRows(kOneSidedTypes, kOneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, selmont::kDuplexTypeIn,
                                                selmont::kDuplexCols, kDuplexTypeRows};

// 11, 12. Labels and film not to the high-capacity stacker, from Tray5 and by automatic selection.
inline constexpr Arg kTray5StackerRows[] = {
    4, 9, 1, P,
    4, 3, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner,
                                                      renvolt::kSelectionTypeIn, {}, kTray5StackerRows};
inline constexpr Arg kAutoStackerRows[] = {
    7, 9, 1, P,
    7, 3, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner,
                                                         renvolt::kSelectionApsIn, {}, kAutoStackerRows};

// 13. The same with a cover from Tray5.
inline constexpr Arg kCoverStackerRows[] = {
    9, 1, P,
    3, 1, P,
};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner,
                                                       renvolt::kCoverSelectionIn, {}, kCoverStackerRows, 1,
                                                       renvolt::kNoCoverFromTray5};

// 14 to 16. Paper types that staples refuse: with the saddle stitch NormalReverce and Thin, with any staple
// labels and film; from Tray5, by automatic selection and with a cover from Tray5.
inline constexpr LONG kSaddleRefusedTypes[] = {22, 12};
inline constexpr LONG kStapleRefusedTypes[] = {9, 3};
// The two groups are tried in turn, each condition asked as it is reached.
template <class Saddles, class Staples>
struct StapleTypeRows {
  static constexpr RuleGroup groups[] = {
      {0, 0, Saddles::rows, renvolt::Saddle},
      {0, 0, Staples::rows, renvolt::Stapled},
  };
};
struct Tray5SaddleTypes {
  static constexpr auto rows = renvolt::SourceTypeRows(words::kTray5, kSaddleRefusedTypes);
};
struct Tray5StapleTypes {
  static constexpr auto rows = renvolt::SourceTypeRows(words::kTray5, kStapleRefusedTypes);
};
struct AutoSaddleTypes {
  static constexpr auto rows = renvolt::SourceTypeRows(words::kAutoTray, kSaddleRefusedTypes);
};
struct AutoStapleTypes {
  static constexpr auto rows = renvolt::SourceTypeRows(words::kAutoTray, kStapleRefusedTypes);
};
struct CoverSaddleTypes {
  static constexpr auto rows = renvolt::TypeRows(kSaddleRefusedTypes);
};
struct CoverStapleTypes {
  static constexpr auto rows = renvolt::TypeRows(kStapleRefusedTypes);
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, renvolt::kOutBinTypeIn, {}, {}, 1,
                                                nullptr, StapleTypeRows<Tray5SaddleTypes, Tray5StapleTypes>::groups, nullptr,
                                                FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, renvolt::kOutBinApsIn, {}, {}, 1,
                                                   nullptr, StapleTypeRows<AutoSaddleTypes, AutoStapleTypes>::groups, nullptr,
                                                   FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, renvolt::kCoverTypeIn, {}, {}, 1,
                                                  renvolt::kNoCoverFromTray5,
                                                  StapleTypeRows<CoverSaddleTypes, CoverStapleTypes>::groups, nullptr,
                                                  FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 17, 18, 25. Staples, folding and punching need the finisher tray.
inline constexpr Arg kNoneOrFinisherRows[] = {
    0, X,  A,
    X, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, renvolt::kOutBinStapleIn,
                                                     {}, kNoneOrFinisherRows, P};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, renvolt::kFoldOutBinIn, {},
                                              kNoneOrFinisherRows, P};

// 19, 20. Labels and film do not fold, from Tray5 and by automatic selection.
inline constexpr Arg kTray5FoldRows[] = {
    4, X, 0, A,
    4, 9, X, P,
    4, 3, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, renvolt::kFoldTypeIn, {},
                                                 kTray5FoldRows};
inline constexpr Arg kAutoFoldRows[] = {
    7, X, 0, A,
    7, 9, X, P,
    7, 3, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, renvolt::kFoldApsIn, {},
                                                    kAutoFoldRows};

// 21. With a cover from Tray5, labels and film not with the multi fold.
inline constexpr Arg kCoverFoldRows[] = {
    9, 5, P,
    3, 5, P,
};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, renvolt::kCoverFoldIn, {},
                                                kCoverFoldRows, 1, renvolt::kNoCoverFromTray5};

// 22 to 24. Labels and film are not punched, from Tray5, by automatic selection and with a cover from Tray5.
inline constexpr LONG kNoPunchTypes[] = {9, 3};
inline constexpr auto kPunchTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{4, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, renvolt::kPunchTypeIn,
                                               renvolt::kPunchCols, kPunchTypeRows};
inline constexpr auto kPunchApsRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{7, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, renvolt::kPunchApsIn,
                                                  renvolt::kPunchCols, kPunchApsRows};
inline constexpr auto kCoverPunchRows =
    LinesOf<7>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 7>{t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, renvolt::kCoverPunchIn,
                                                      renvolt::kPunchCols, kCoverPunchRows, 1,
                                                      renvolt::kNoCoverFromTray5};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, renvolt::kOutBinPunchIn, {},
                                                    kNoneOrFinisherRows, P};

// 26. No OHP insert sheets to the high-capacity stacker.
inline constexpr RuleInput kStackerOhpIn[] = {{444}, {481}};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kStackerOhpIn, {}, selmont::kBothOnRows};

// 27, 29. Renvolt's restrictions switched off.
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};

// 28. 1200 dpi not in the normal print mode.
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, selmont::kPrintModeResIn,
                                                    {}, kPrintModeResRows};

// ---- device options

// No colour restriction to apply; without the duplex unit one-sided; Cremlo's converter does it.
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};
using cremlo::DEVAC_DuplexUnit;

// Without the tray module (805 = 0) the settings that select Tray4 move: the source and the OHP insert sheets'
// tray to Auto (the insert sheets off), the cover trays to Tray1, the separator sheet off.
class DEVAC_TRAYMODULESELECT : public CAttrConverter {
 public:
  explicit DEVAC_TRAYMODULESELECT(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TRAYMODULESELECT") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The finisher's bins, selections and positions, without Renvolt's finisher-7 moves.
inline constexpr LONG kFinisherBins[] = {12, 24, kListEnd};
inline constexpr LONG kFinisherSelections[] = {1, kListEnd};
inline constexpr LONG kMainTrayBins[] = {24, kListEnd};
inline constexpr renvolt::FinisherPolicy kFinisherPolicy{kFinisherBins, kFinisherSelections, kMainTrayBins, false};
class DEVAC_Finisher : public renvolt::CFinisherConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CFinisherConverter(owner, kFinisherPolicy) {}
};

// The numbers of holes the punch unit (1058) offers: three not with the two-or-four unit, four not with the
// two-or-three unit, two only with any other.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The sizes each paper-size group lacks; group 1 is Renvolt's.
inline constexpr LONG kGroup2Lacks[] = {43, 269, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 269, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupFallbacks[] = {
    {renvolt::kGroup1, renvolt::kGroup1Lacks}, {renvolt::kGroup2, kGroup2Lacks}, {renvolt::kGroups034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupFallbacks, 804, 9, 267,
                                                         327, 8};

// The booklet tray needs the hard disk; the second exit tray excludes finishers 10 and 7; the punch units
// each finisher takes.
inline constexpr RuleInput kHddBookletIn[] = {{771}, {794}};
inline constexpr Arg kHddBookletRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, kHddBookletIn, {}, kHddBookletRows};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 10, P,
    1, 7,  P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, renvolt::kExit2FinisherIn, {},
                                                 kExit2FinisherRows};
inline constexpr Arg kFinisherPunchRows[] = {
    10, 0, A,
    0,  0, A,
    7,  0, A,
    7,  1, A,
    7,  2, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, renvolt::kFinisherPunchIn,
                                                     {}, kFinisherPunchRows, P};

}  // namespace glimsa
