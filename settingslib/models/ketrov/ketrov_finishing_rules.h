// The finishing, layout and image constraint rules of CQvDdmKetrov: stapling, punching, folding, covers, page
// composition, mixed-size printing, OHP interleaving sheets, offset, forms, print types and resolution.
#pragma once

#include <array>
#include <span>
#include <type_traits>
#include <utility>

#include "settingslib/models/ketrov/ketrov_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/turn_blocks_kit.h"

namespace ketrov {

// Rows of entries {size, further values...} of `K` values each: form A (output size S, any paper size) for
// every entry, then form B (paper size S, "SameAsPaperSize"); `Forms` 1 gives form A only, 2 form B only.
template <size_t K, int Forms = 3, class E>
constexpr auto SizeFormRows(const E& entries, SizeInputs inputs) {
  constexpr size_t N = words::detail::Count<std::remove_cvref_t<E>>::value;
  static_assert(N % K == 0, "entries do not fill whole lines");
  constexpr size_t kRuns = Forms == 3 ? 2 : 1;
  std::array<Arg, N / K * (K + 1) * kRuns> rows{};
  size_t at = 0;
  for (int form = 1; form <= 2; ++form) {
    if (!(Forms & form)) continue;
    for (size_t e = 0; e < N; e += K) {
      const Arg size = entries[e];
      const Arg paper = form == 1 ? Arg(X) : size;
      const Arg output = form == 1 ? size : Arg(kSameAsPaperSize);
      rows[at++] = inputs == SizeInputs::PaperThenOutput ? paper : output;
      rows[at++] = inputs == SizeInputs::PaperThenOutput ? output : paper;
      for (size_t k = 1; k < K; ++k) rows[at++] = entries[e + k];
    }
  }
  return rows;
}

// One row {prefix..., t, results...} for each value t of `values`.
template <size_t Pre, size_t Post, size_t N>
constexpr auto RowsFor(std::array<Arg, Pre> prefix, const LONG (&values)[N], std::array<Arg, Post> results) {
  std::array<Arg, N * (Pre + 1 + Post)> rows{};
  size_t at = 0;
  for (LONG v : values) {
    for (Arg a : prefix) rows[at++] = a;
    rows[at++] = v;
    for (Arg a : results) rows[at++] = a;
  }
  return rows;
}

// Pre-checks and row-group conditions of these rules.
int FoldingOff(CMemberLists& owner, CAttrSet& set, int* result);
// Tries `rows` over the inputs and columns as a rule's own rows are tried, on a rule of its own: 1 with the
// result written when a row matched. For hooks that test items between blocks of rows.
int TryRows(CMemberLists& owner, CAttrSet& set, std::span<const RuleInput> inputs, std::span<const Arg> columns,
            std::span<const Arg> rows, int* result);
int NoMixedSizeFinishing(CMemberLists& owner, CAttrSet& set, int* result);
int BookletWithinMaximum(CMemberLists& owner, CAttrSet& set, int* result);
int FoldedFromAllowedTray(CMemberLists& owner, CAttrSet& set, int* result);
int FoldedIntoAllowedBin(CMemberLists& owner, CAttrSet& set, int* result);
int OhpPaperTypeFitsSource(CMemberLists& owner, CAttrSet& set, int* result);
int ZFoldingOff(CMemberLists& owner, CAttrSet& set, int* result);
int ApplicationNeedsNoUserName(CMemberLists& owner, CAttrSet& set, int* result);
bool StampSet(CMemberLists& owner, CAttrSet& set);
bool FrontCoverTrayIsOhpTray(CMemberLists& owner, CAttrSet& set);
bool BackCoverTrayIsOhpTray(CMemberLists& owner, CAttrSet& set);
bool InsertSheetTrayIsOhpTray(CMemberLists& owner, CAttrSet& set);
bool NoFirstInsertPosition(CMemberLists& owner, CAttrSet& set);
bool FormTextEmpty(CMemberLists& owner, CAttrSet& set);
bool NoDocumentName(CMemberLists& owner, CAttrSet& set);
bool UserNameGiven(CMemberLists& owner, CAttrSet& set);
bool ZFoldingWithUnalignedPages(CMemberLists& owner, CAttrSet& set);
// The staple mask of finisher type 10's helper, else of the size helper, as flags by bit.
void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);

inline constexpr auto kPortraitFlag = PortraitTest<&CQvDdmKetrov::LO_CSR_IS_PAPER_IN_PORTRAIT, 0>;
// The Z-fold direction rules ask for the sheet's orientation (`Portrait`) before they look at the Z-fold switch:
// group 0 (every value allowed) without Z-folding, else 1 for a portrait sheet and 2 for a landscape one.
template <GroupTest Portrait>
int ZFoldSheetStage(CMemberLists& owner, CAttrSet& set) {
  const bool portrait = Portrait(owner, set);
  if (GetAttrInt(&set, kZFolding) != 1) return 0;
  return portrait ? 1 : 2;
}
// The same for a rule whose rows do not depend on the orientation: group 0 without Z-folding, else 1.
template <GroupTest Portrait>
int ZFoldAskedStage(CMemberLists& owner, CAttrSet& set) {
  Portrait(owner, set);
  return GetAttrInt(&set, kZFolding) == 1 ? 1 : 0;
}
inline constexpr Arg kZFoldOffRows[] = {
    X, X, A,
};
// The positions' flags by mask bit: A, B, and the four-point bit.
inline constexpr int kBitA = 0, kBitB = 1, kBitQ = 8;

// ---- stapling, punching, folding and covers

// 17. Staple positions the effective output size allows, by the helper's mask; an unnamed code is prohibited.
// The rows without a staple come first; only then is the finisher read and the mask asked. With finisher type 10
// the corner codes follow one bit each (flags kCornerA, kCornerB), otherwise either bit.
inline constexpr int kCornerA = 16, kCornerB = 17;
inline constexpr RuleInput kStaplePositionIn[] = {{kStaplePosition}};
inline constexpr Arg kStaplePositionRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(kBitA, kBitB),
    774,  AnyFlag(kBitA, kBitB),
    259,  AnyFlag(kBitA, kBitB),
    260,  AnyFlag(kBitA, kBitB),
    515,  AnyFlag(kBitA, kBitB),
    516,  AnyFlag(kBitA, kBitB),
    771,  Flag(kBitA),
    1028, Flag(kBitA),
    257,  Flag(kBitB),
    514,  Flag(kBitB),
};
inline constexpr Arg kStaplePositionByFinisherRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(kBitA, kBitB),
    774,  AnyFlag(kBitA, kBitB),
    259,  Flag(kCornerA),
    260,  Flag(kCornerB),
    515,  Flag(kCornerB),
    516,  Flag(kCornerA),
    771,  Flag(kBitA),
    1028, Flag(kBitA),
    257,  Flag(kBitB),
    514,  Flag(kBitB),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, {}, kStaplePositionByFinisherRows, P, nullptr, {},
    StapleMaskFlags, FlagCall::AtFirstFlagRow};

// 18. Punch positions the effective output size and hole count allow; an unnamed code is prohibited.
inline constexpr RuleInput kPunchPositionIn[] = {{kPunchPosition}};
inline constexpr Arg kPunchPositionRows[] = {
    0,    A,
    1542, A,
    771,  Flag(kBitA),
    257,  Flag(kBitB),
    1028, Flag(kBitA),
    514,  Flag(kBitB),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, {}, kPunchPositionRows, P, nullptr, {},
    MaskFlags<&CQvDdmKetrov::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 19. With folding on only these effective sizes fold; tri-folds only "A4", "8.5X11" and user sizes.
inline constexpr RuleInput kFoldingSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kFoldingType}};
inline constexpr Arg kFoldingCols[] = {4, 5, 2, 3};
inline constexpr Arg kFoldSizes[] = {
    9,   A, A, A, A,
    8,   A, A, P, P,
    12,  A, A, P, P,
    1,   A, A, A, A,
    280, A, A, P, P,
    14,  A, A, P, P,
    5,   A, A, P, P,
    276, A, A, P, P,
    3,   A, A, P, P,
    285, A, A, P, P,
    257, A, A, P, P,
    282, A, A, P, P,
};
inline constexpr auto kFoldUserSizes = RowsFor<1, 4>({kSameAsPaperSize}, words::kUserSizes, {A, A, A, A});
inline constexpr Arg kFoldSizes16[] = {
    13,  A, A, P, P,
    7,   A, A, P, P,
    260, A, A, P, P,
    261, A, A, P, P,
    258, A, A, P, P,
    283, A, A, P, P,
};
inline constexpr auto kFoldSizeRows =
    words::Rows(SizeFormRows<5>(kFoldSizes, SizeInputs::OutputThenPaper), kFoldUserSizes);
inline constexpr auto kFoldOnlySizes16 = SizeFormRows<5>(kFoldSizes16, SizeInputs::OutputThenPaper);
inline constexpr auto kFoldSizeRows16 = words::Rows(kFoldSizeRows, kFoldOnlySizes16);
// Folding off allows; otherwise the rows for every finisher, then, with finisher type 16 (read only when none
// matched), its own sizes.
int FoldingSizes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, kFoldingSizeIn, kFoldingCols, {}, P,
                                                 FoldingSizes};

// 20. Mixed-size stapling or punching only on these paper sizes at their own size.
inline constexpr RuleInput kMixSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kStaplePosition}, {kPunchPosition}};
inline constexpr LONG kMixSizes[] = {8,   9,   12,  13,  3,   1,   258, 257, 283, 282, 262, 263, 264, 265, 266,
                                     287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr auto kMixSizeRows =
    words::Rows(words::Rows(RowsFor<1, 3>({kSameAsPaperSize}, kMixSizes, {1542, X, A}),
                            RowsFor<1, 3>({kSameAsPaperSize}, kMixSizes, {1799, X, A})),
                RowsFor<1, 3>({kSameAsPaperSize}, kMixSizes, {X, 1542, A}));
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixSizeIn, {},
                                                        kMixSizeRows, P, NoMixedSizeFinishing};

// 21. Mixed-size finishing excludes a duplex side per paper size.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX =
    common::OwnedBy(tembrol::CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX, kOwner);

// ---- page composition, mixed-size printing, booklets and binding margin (page compose type in columns)

inline constexpr Arg kComposeCols[] = {0, 1, 2};

// 22. Mixed-size printing only without poster or booklet.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT =
    common::OwnedBy(tembrol::CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT, kOwner);

// 23. to 25. Mixed-size printing needs "SameAsPaperSize", one page per sheet and folding off.
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoOUTPAPER = common::OwnedBy(tembrol::CSR_MIXSIZEPRINTtoOUTPAPER, kOwner);
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoNUPNUMBER = common::OwnedBy(tembrol::CSR_MIXSIZEPRINTtoNUPNUMBER, kOwner);
inline constexpr RuleInput kFoldMixIn[] = {{kMixedSizePrint}, {kFoldingType}};
inline constexpr Arg kFoldMixRows[] = {
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoMIXSIZEPRINT{"CSR_FOLDINGtoMIXSIZEPRINT", kOwner, kFoldMixIn, {},
                                                    kFoldMixRows};

// 26. Several pages per sheet exclude the poster, nine and more also the booklet.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(tembrol::CSR_NUPtoPAGECOMPOSETYPE, kOwner);

// 27. A poster carries no stamp (only while the stamp text is not empty).
inline constexpr RuleInput kComposeStampIn[] = {{kPageCompose}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleGroup kStampGroups[] = {{0, 0, kComposeStampRows, StampSet}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {}, {},
                                                     A, nullptr, kStampGroups};

// 28. Punching only without poster or booklet; unnamed values are prohibited.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION =
    common::OwnedBy(tembrol::CSR_PAGECOMPOSETYPEtoPUNCHPOSITION, kOwner);

// 29. One-sided printing excludes the booklet, long-edge the poster, short-edge both; unnamed values prohibited.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(tembrol::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 30. Stapling only without poster or booklet.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION =
    common::OwnedBy(tembrol::CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION, kOwner);

// 31. Folding modes 1 and 2 exclude the poster; unnamed values prohibited.
inline constexpr RuleSpec CSR_FINISHING_FOLDtoPAGECOMPOSETYPE =
    common::OwnedBy(tembrol::CSR_FINISHING_FOLDtoPAGECOMPOSETYPE, kOwner);

// 32. A booklet has neither a back cover nor insert sheets.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 33. A saddle-stitched booklet of specified parts holds no more sheets per part than the device allows.
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletWithinMaximum};

// 34. Automatic booklet partition not with folding mode 1.
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD =
    common::OwnedBy(tembrol::CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD, kOwner);

// 35. to 37. With saddle stitching covers and insert sheets come from none of the large-capacity trays.
inline constexpr Arg kSaddleTrayRows[] = {
    5, 1, A, A, A, A, P, P, A, P,
};
inline constexpr RuleInput kSaddleFrontIn[] = {{kFoldingType}, {kFrontCoverOn}, {kFrontCoverTray}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, kCoverTrayCols, kSaddleTrayRows};
inline constexpr RuleInput kSaddleBackIn[] = {{kFoldingType}, {kBackCoverOn}, {kBackCoverTray}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kSaddleBackIn, kCoverTrayCols, kSaddleTrayRows};
inline constexpr RuleInput kSaddleInsertIn[] = {{kFoldingType}, {kInsertSheetOn}, {kInsertSheetTray}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, kCoverTrayCols, kSaddleTrayRows};

// 38. to 40. Folding against the paper type: columns of the folding type.
inline constexpr Arg kFoldTypeCols[] = {0, 4, 5, 2, 3};
inline constexpr LONG kNoFoldTypes[] = {7, 8, 84, 85, 26, 24, 25, 29, 30, 9, 3};
inline constexpr LONG kFolioTypesAps[] = {36, 37, 38, 39};
inline constexpr LONG kNoFoldTypesAps[] = {40, 41, 42, 43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr LONG kThickTypes[] = {1, 2};
inline constexpr std::array<Arg, 5> kFoldNone{A, P, P, P, P};
inline constexpr std::array<Arg, 5> kFoldFolio{A, A, A, P, P};
inline constexpr std::array<Arg, 5> kFoldTri{A, P, P, A, A};
// The rows of one paper-type attribute after `prefix` (the paper source, or nothing) for every finisher type:
// the common types, then the lettered types of automatic selection where `aps`.
template <size_t Pre>
constexpr auto FoldTypeRows(std::array<Arg, Pre> prefix, bool aps) {
  constexpr LONG kThin[] = {12};
  constexpr LONG kPunched[] = {56};
  const auto common = words::Rows(words::Rows(RowsFor<Pre, 5>(prefix, kThin, kFoldNone),
                                              RowsFor<Pre, 5>(prefix, kPunched, kFoldTri)),
                                  RowsFor<Pre, 5>(prefix, kNoFoldTypes, kFoldNone));
  const auto lettered = words::Rows(RowsFor<Pre, 5>(prefix, kFolioTypesAps, kFoldFolio),
                                    RowsFor<Pre, 5>(prefix, kNoFoldTypesAps, kFoldNone));
  std::array<Arg, common.size() + lettered.size()> rows{};
  size_t at = 0;
  for (Arg a : common) rows[at++] = a;
  if (aps)
    for (Arg a : lettered) rows[at++] = a;
  return std::pair{rows, at};
}
constexpr std::span<const Arg> Used(const auto& rowsAndCount) {
  return std::span<const Arg>(rowsAndCount.first).first(rowsAndCount.second);
}
// Rows of the tray's paper type (the tail left unused), of the automatic selection's, and of a cover's; then
// "Thick" and "SuperThick", by the finisher type (read once, only when none of those rows matched).
inline constexpr auto kFoldTrayRows = FoldTypeRows<1>({kTray5}, false);
inline constexpr auto kFoldApsRows = FoldTypeRows<1>({kAuto}, true);
inline constexpr auto kFoldCoverRows = FoldTypeRows<0>({}, false);
inline constexpr auto kFoldTrayThick7 = RowsFor<1, 5>({kTray5}, kThickTypes, kFoldFolio);
inline constexpr auto kFoldTrayThick = RowsFor<1, 5>({kTray5}, kThickTypes, kFoldNone);
inline constexpr auto kFoldApsThick7 = RowsFor<1, 5>({kAuto}, kThickTypes, kFoldFolio);
inline constexpr auto kFoldApsThick = RowsFor<1, 5>({kAuto}, kThickTypes, kFoldNone);
inline constexpr auto kFoldCoverThick7 = RowsFor<0, 5>({}, kThickTypes, kFoldFolio);
inline constexpr auto kFoldCoverThick = RowsFor<0, 5>({}, kThickTypes, kFoldNone);
inline constexpr RuleGroup kFoldTrayGroups[] = {{kFinisher, kFinisher7, kFoldTrayThick7}, {0, 0, kFoldTrayThick}};
inline constexpr RuleInput kFoldTrayIn[] = {{kPaperSource}, {kPaperType}, {kFoldingType}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTrayIn, kFoldTypeCols,
                                                 Used(kFoldTrayRows), A, nullptr, kFoldTrayGroups, nullptr,
                                                 FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr RuleGroup kFoldApsGroups[] = {{kFinisher, kFinisher7, kFoldApsThick7}, {0, 0, kFoldApsThick}};
inline constexpr RuleInput kFoldApsIn[] = {{kPaperSource}, {kApsPaperType}, {kFoldingType}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsIn, kFoldTypeCols,
                                                    Used(kFoldApsRows), A, nullptr, kFoldApsGroups, nullptr,
                                                    FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
// While a cover or insert sheet comes from "Tray5".
inline constexpr RuleGroup kFoldCoverGroups[] = {{kFinisher, kFinisher7, kFoldCoverThick7},
                                                 {0, 0, kFoldCoverThick}};
inline constexpr RuleInput kFoldCoverIn[] = {{kPaperType}, {kFoldingType}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING",
                                                kOwner,
                                                kFoldCoverIn,
                                                kFoldTypeCols,
                                                Used(kFoldCoverRows),
                                                A,
                                                FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>,
                                                kFoldCoverGroups,
                                                nullptr,
                                                FlagCall::BeforeRows,
                                                nullptr,
                                                GroupCall::AfterOwnRows};

// 41. A back cover or insert sheets need folding mode 0.
inline constexpr RuleSpec CSR_FINISHING_FOLDtoCOVERSHEET =
    common::OwnedBy(tembrol::CSR_FINISHING_FOLDtoCOVERSHEET, kOwner);

// 42. A binding margin only without poster or booklet.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 43. Binding-margin sides that fit the sheet's orientation.
inline constexpr RuleInput kMarginNupIn[] = {{kBindingSide}};
inline constexpr Arg kMarginPortraitRows[] = {
    4, P,
    5, P,
    3, P,
    7, P,
};
inline constexpr Arg kMarginLandscapeRows[] = {
    6, P,
    8, P,
    1, P,
    2, P,
};
inline constexpr RuleGroup kMarginNupGroups[] = {{0, 0, kMarginPortraitRows, kPortraitFlag}};
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginNupIn,
                                                          {}, kMarginLandscapeRows, A, nullptr, kMarginNupGroups};

// 44. No mixed-size printing with a binding margin.
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = common::OwnedBy(tembrol::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);

// ---- binding margin, staple and punch positions

// 45. Staple positions the duplex side excludes.
using tembrol::kDuplexStapleIn;
using tembrol::kDuplexStapleRows;
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION = common::OwnedBy(tembrol::CSR_DUPLEXtoSTAPLEPOSITION, kOwner);

// 46. Punch positions the duplex side excludes.
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION =
    common::OwnedBy(tembrol::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION, kOwner);

// 47. Staple positions each binding-margin side allows; other combinations are prohibited.
using tembrol::kMarginStapleIn;
using tembrol::kMarginStapleRows;
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(tembrol::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// 48. Binding-margin sides each punch position excludes.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION =
    common::OwnedBy(tembrol::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);

// 49. The print-position adjustment only without a binding margin; unnamed values prohibited.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION =
    common::OwnedBy(tembrol::CSR_MARGINSIDEtoPRINTPOSITION, kOwner);

// 50. The print-position adjustment only without poster or booklet; unnamed values prohibited.
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE =
    common::OwnedBy(tembrol::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);

// ---- folding, collation and separator sheets

// 51. Collated output takes no separator sheets.
inline constexpr RuleInput kCollateSeparatorIn[] = {{kCollate}, {kSeparatorTray}};
inline constexpr Arg kCollateSeparatorRows[] = {
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_COLLATEtoSEPARATORSHEET{"CSR_COLLATEtoSEPARATORSHEET", kOwner, kCollateSeparatorIn, {},
                                                      kCollateSeparatorRows};

// 52. Folding and separator sheets exclude each other.
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET = common::OwnedBy(tembrol::CSR_FOLDINGtoSEPARATORSHEET, kOwner);

// 53. OHP interleaving sheets and separator sheets exclude each other.
inline constexpr RuleInput kOhpSeparatorIn[] = {{kOhpSheets}, {kSeparatorTray}};
inline constexpr Arg kOhpSeparatorRows[] = {
    1, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// 54. With folding modes 1 and 2 staple and punch are not both set.
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION =
    common::OwnedBy(tembrol::CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION, kOwner);

// 55. Stapling only into the finisher tray and only at a listed position; no staple, read after the inputs,
// allows with any bin.
inline constexpr RuleInput kOutBinStapleIn[] = {{kStaplePosition}, {kOutputBin}};
inline constexpr Arg kOutBinStapleRows[] = {
    16,   12, A,
    774,  12, A,
    771,  12, A,
    259,  12, A,
    257,  12, A,
    260,  12, A,
    1028, 12, A,
    516,  12, A,
    514,  12, A,
    515,  12, A,
    1542, 12, A,
    1799, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn, {},
                                                     kOutBinStapleRows, P, tembrol::AllowedWithoutStaple};

// 56. and 57. Trays that feed folded paper and bins that take it.
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, A,
                                                FoldedFromAllowedTray};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}, A, FoldedIntoAllowedBin};

// 58. and 59. Folding excludes stapling and punching.
inline constexpr Arg kNotBothRows[] = {
    0, X, A,
    X, 0, A,
    X, X, P,
};
inline constexpr RuleInput kFoldStapleIn[] = {{kStaplePosition}, {kFoldingType}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, {}, kNotBothRows};
inline constexpr RuleInput kFoldPunchIn[] = {{kPunchPosition}, {kFoldingType}};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, {}, kNotBothRows};

// 60. Tri-fold and folio folding exclude covers and insert sheets.
inline constexpr RuleInput kFoldCoverOnIn[] = {{kFoldingType}, {kFrontCoverOn}, {kBackCoverOn}, {kInsertSheetOn}};
inline constexpr Arg kFoldCoverOnRows[] = {
    2, 1, X, X, P,
    3, 1, X, X, P,
    4, 1, X, X, P,
    2, X, 1, X, P,
    3, X, 1, X, P,
    4, X, 1, X, P,
    2, X, X, 1, P,
    3, X, X, 1, P,
    4, X, X, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverOnIn, {}, kFoldCoverOnRows};

// ---- punching and stapling against paper type

// 61. to 63. Paper types that cannot be punched, from "Tray5", from automatic selection, as a cover.
inline constexpr Arg kPunchCols[] = {0, 771, 257, 1028, 514, 1542};
inline constexpr std::array<Arg, 6> kNoPunch{A, P, P, P, P, P};
inline constexpr LONG kNoPunchTypes[] = {56, 84, 85, 26, 9, 3};
inline constexpr LONG kNoPunchTypes7[] = {29, 30};
// The rows for 29 and 30 follow, only with finisher type 7 (read once the others did not match).
inline constexpr auto kPunchTrayRows = RowsFor<1, 6>({kTray5}, kNoPunchTypes, kNoPunch);
inline constexpr auto kPunchTrayRows7 = RowsFor<1, 6>({kTray5}, kNoPunchTypes7, kNoPunch);
inline constexpr RuleGroup kPunchTrayGroups[] = {{kFinisher, kFinisher7, kPunchTrayRows7}};
inline constexpr RuleInput kPunchTrayIn[] = {{kPaperSource}, {kPaperType}, {kPunchPosition}};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTrayIn, kPunchCols,
                                               kPunchTrayRows, A, nullptr, kPunchTrayGroups, nullptr,
                                               FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr auto kPunchApsRows = RowsFor<1, 6>({kAuto}, kNoPunchTypes, kNoPunch);
inline constexpr auto kPunchApsRows7 = RowsFor<1, 6>({kAuto}, kNoPunchTypes7, kNoPunch);
inline constexpr RuleGroup kPunchApsGroups[] = {{kFinisher, kFinisher7, kPunchApsRows7}};
inline constexpr RuleInput kPunchApsIn[] = {{kPaperSource}, {kApsPaperType}, {kPunchPosition}};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsIn, kPunchCols,
                                                  kPunchApsRows, A, nullptr, kPunchApsGroups, nullptr,
                                                  FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr auto kPunchCoverRows = RowsFor<0, 6>({}, kNoPunchTypes, kNoPunch);
inline constexpr auto kPunchCoverRows7 = RowsFor<0, 6>({}, kNoPunchTypes7, kNoPunch);
inline constexpr RuleGroup kPunchCoverGroups[] = {{kFinisher, kFinisher7, kPunchCoverRows7}};
inline constexpr RuleInput kPunchCoverIn[] = {{kPaperType}, {kPunchPosition}};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kPunchCoverIn,
                                                      kPunchCols, kPunchCoverRows, A,
                                                      FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>,
                                                      kPunchCoverGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                      GroupCall::AfterOwnRows};

// 64. Punching only into the output tray or the finisher tray.
inline constexpr RuleInput kOutBinPunchIn[] = {{kPunchPosition}, {kOutputBin}};
inline constexpr Arg kOutBinPunchRows[] = {
    0, X,  A,
    X, 23, A,
    X, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kOutBinPunchIn, {},
                                                    kOutBinPunchRows, P};

// 65. Uncollated output is neither folded nor saddle-stitched.
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE = common::OwnedBy(tembrol::CSR_FOLDINGtoCOLLATE, kOwner);

// 66. Mixed-size stapling with finisher type 10 by paper size and orientation.
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr Arg kFinisherMixRows[] = {
    267, 8,   1542, P, A,
    267, 9,   1542, A, P,
    267, 12,  1542, P, A,
    267, 13,  1542, A, P,
    267, 3,   1542, P, A,
    267, 1,   1542, A, P,
    267, 258, 1542, A, P,
    267, 257, 1542, P, A,
    267, 283, 1542, A, P,
    267, 282, 1542, P, A,
};
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE = common::OwnedBy(tembrol::CSR_FINISHERtoMIXSTAPLE, kOwner);

// 67. Staple and punch positions that collide with three or four holes, by the output sheet's size and, for
// some sizes, its orientation. Entries {size, punch, staple}.
inline constexpr Arg kThreeHoleEntries[] = {
    12,  257,  774,
    12,  514,  774,
    12,  257,  259,
    12,  257,  260,
    12,  514,  516,
    12,  514,  515,
    13,  771,  774,
    13,  771,  259,
    13,  771,  515,
    13,  1028, 260,
    13,  1028, 516,
    7,   771,  515,
    7,   1028, 260,
    259, 771,  774,
    259, 771,  259,
    259, 771,  515,
    259, 1028, 260,
    259, 1028, 516,
    257, 257,  259,
    257, 514,  516,
    282, 257,  259,
    282, 514,  516,
    258, 771,  515,
    258, 1028, 260,
    283, 771,  515,
    283, 1028, 260,
};
inline constexpr Arg kThreeHoleLandscapeEntries[] = {
    9,   1028, 774,
    13,  1028, 774,
    7,   1028, 774,
    259, 1028, 774,
    1,   1028, 774,
    281, 1028, 774,
    44,  1028, 774,
    258, 1028, 774,
    283, 1028, 774,
    8,   257,  774,
    276, 257,  774,
    3,   257,  774,
    257, 257,  774,
    282, 257,  774,
};
inline constexpr Arg kThreeHolePortraitEntries[] = {
    8,   514, 774,
    276, 514, 774,
    3,   514, 774,
    257, 514, 774,
    282, 514, 774,
};
// Block F1's entries up to "8.5X11" / 1028 / 260, then the rest.
inline constexpr Arg kFourHoleEntriesToLetter[] = {
    7,   771,  774,
    7,   771,  259,
    7,   771,  515,
    7,   1028, 260,
    7,   1028, 516,
    1,   771,  515,
    1,   1028, 260,
};
inline constexpr Arg kFourHoleEntriesAfterLetter[] = {
    276, 257,  259,
    276, 514,  516,
    3,   257,  259,
    3,   514,  516,
    44,  771,  515,
    44,  1028, 260,
    257, 257,  774,
    257, 514,  774,
    257, 257,  259,
    257, 257,  260,
    257, 514,  515,
    257, 514,  516,
    282, 257,  774,
    282, 514,  774,
    282, 257,  259,
    282, 257,  260,
    282, 514,  515,
    282, 514,  516,
    258, 771,  774,
    258, 771,  259,
    258, 771,  515,
    258, 1028, 260,
    258, 1028, 516,
    283, 771,  774,
    283, 771,  259,
    283, 771,  515,
    283, 1028, 260,
    283, 1028, 516,
};
inline constexpr auto kFourHoleEntries = words::Rows(kFourHoleEntriesToLetter, kFourHoleEntriesAfterLetter);
inline constexpr Arg kFourHoleLandscapeEntries[] = {
    9,   1028, 774,
    7,   1028, 774,
    1,   1028, 774,
    281, 1028, 774,
    44,  1028, 774,
    258, 1028, 774,
    283, 1028, 774,
    8,   257,  774,
    276, 257,  774,
    3,   257,  774,
};
inline constexpr Arg kFourHolePortraitEntries[] = {
    8,   514, 774,
    276, 514, 774,
    3,   514, 774,
};
inline constexpr Arg kFourHolePortraitFormB[] = {
    257, 514, 774,
    282, 514, 774,
};
// Each entry as a row prohibiting it, over the inputs (paper size, output size, punch, staple).
template <int Forms = 3, class E>
constexpr auto CollisionRows(const E& entries) {
  constexpr size_t kEntries = words::detail::Count<std::remove_cvref_t<E>>::value / 3;
  std::array<Arg, kEntries * 4> withResult{};
  for (size_t e = 0; e < kEntries; ++e) {
    for (size_t k = 0; k < 3; ++k) withResult[e * 4 + k] = entries[e * 3 + k];
    withResult[e * 4 + 3] = P;
  }
  return SizeFormRows<4, Forms>(withResult, SizeInputs::PaperThenOutput);
}
inline constexpr auto kT1Rows = CollisionRows(kThreeHoleEntries);
inline constexpr auto kT2Rows = CollisionRows(kThreeHoleLandscapeEntries);
inline constexpr auto kT3Rows = CollisionRows(kThreeHolePortraitEntries);
inline constexpr auto kF1Rows = CollisionRows(kFourHoleEntries);
inline constexpr auto kF2Rows = CollisionRows(kFourHoleLandscapeEntries);
inline constexpr auto kF3Rows =
    words::Rows(CollisionRows(kFourHolePortraitEntries), CollisionRows<2>(kFourHolePortraitFormB));
inline constexpr RuleInput kStaplePunchHolesIn[] = {{kPaperSize}, {kOutputPaperSize}, {kPunchPosition},
                                                    {kStaplePosition}};
// Three holes ask the sheet's turn before their rows, four holes only once the rows of every sheet hold none;
// other counts have no rows.
inline constexpr turn_blocks::TurnBlock kStaplePunchHoleBlocks[] = {
    {2, turn_blocks::TurnAsked::BeforeCommonRows, kT1Rows, kT3Rows, kT2Rows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, kF1Rows, kF3Rows, kF2Rows},
};
inline constexpr turn_blocks::TurnBlockRule kStaplePunchHoleRule{kStaplePunchHolesIn, kPunchHoles,
                                                                 kStaplePunchHoleBlocks, kPortraitFlag};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaplePunchHolesIn, {}, {}, A,
                                             turn_blocks::TurnBlocksHook<kStaplePunchHoleRule>};

// 68. to 71. Paper, covers and insert sheets from "Tray6" and the optional trays only where the helper allows
// the staple position.
inline constexpr Arg kLargeTrayRows[] = {
    11,  Flag(0),
    261, Flag(0),
    262, Flag(0),
};
inline constexpr Arg kLargeTrayOnRows[] = {
    1, 11,  Flag(0),
    1, 261, Flag(0),
    1, 262, Flag(0),
};
// The tray operations are called with 0 and 0 after their one flag.
inline constexpr auto kStapleTrayFlag = SlotFlags<&CQvDdmKetrov::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr RuleInput kSourceIn[] = {{kPaperSource}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceIn, {},
                                                       kLargeTrayRows, A, nullptr, {}, kStapleTrayFlag};
inline constexpr RuleInput kFrontCoverTrayIn[] = {{kFrontCoverOn}, {kFrontCoverTray}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontCoverTrayIn, {}, kLargeTrayOnRows, A, nullptr, {},
                                                             kStapleTrayFlag};
inline constexpr RuleInput kBackCoverTrayIn[] = {{kBackCoverOn}, {kBackCoverTray}};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            kBackCoverTrayIn, {}, kLargeTrayOnRows, A, nullptr, {},
                                                            kStapleTrayFlag};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{kInsertSheetOn}, {kInsertSheetTray}};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertSheetTrayIn, {}, kLargeTrayOnRows, A, nullptr,
                                                              {}, kStapleTrayFlag};

// 72. to 74. Paper types that cannot be stapled, from "Tray5", from automatic selection, as a cover: in steps,
// each asking its items when it is reached: while stapling, the common types; then, with finisher type 10 and
// stapling, its types; otherwise, with finisher type 7 and stapling, its types.
inline constexpr LONG kNoStapleTypes[] = {9, 3, 26};
inline constexpr LONG kNoStapleTypes10[] = {24, 25, 29, 30, 84, 85};
inline constexpr LONG kNoStapleTypes7[] = {84, 85};
struct StapleTypeSteps {
  std::span<const RuleInput> inputs;
  std::span<const Arg> rows, rows10, rows7;
};
int StapleTypeStepsCheck(CMemberLists& owner, CAttrSet& set, int* result, const StapleTypeSteps& steps);
template <const StapleTypeSteps& Steps>
int StapleTypeHook(CMemberLists& owner, CAttrSet& set, int* result) {
  return StapleTypeStepsCheck(owner, set, result, Steps);
}
// The cover rule: the steps only when the owner's cover-tray helper answers 0.
template <const StapleTypeSteps& Steps>
int CoverStapleTypeHook(CMemberLists& owner, CAttrSet& set, int* result) {
  if (FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>(owner, set, result)) return 1;
  return StapleTypeStepsCheck(owner, set, result, Steps);
}
inline constexpr auto kStapleTrayRows = RowsFor<1, 1>({kTray5}, kNoStapleTypes, {P});
inline constexpr auto kStapleTrayRows10 = RowsFor<1, 1>({kTray5}, kNoStapleTypes10, {P});
inline constexpr auto kStapleTrayRows7 = RowsFor<1, 1>({kTray5}, kNoStapleTypes7, {P});
inline constexpr RuleInput kStapleTypeIn[] = {{kPaperSource}, {kPaperType}};
inline constexpr StapleTypeSteps kStapleTraySteps{kStapleTypeIn, kStapleTrayRows, kStapleTrayRows10,
                                                  kStapleTrayRows7};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kStapleTypeIn, {}, {}, A,
                                                StapleTypeHook<kStapleTraySteps>};
inline constexpr auto kStapleApsRows = RowsFor<1, 1>({kAuto}, kNoStapleTypes, {P});
inline constexpr auto kStapleApsRows10 = RowsFor<1, 1>({kAuto}, kNoStapleTypes10, {P});
inline constexpr auto kStapleApsRows7 = RowsFor<1, 1>({kAuto}, kNoStapleTypes7, {P});
inline constexpr RuleInput kStapleApsIn[] = {{kPaperSource}, {kApsPaperType}};
inline constexpr StapleTypeSteps kStapleApsSteps{kStapleApsIn, kStapleApsRows, kStapleApsRows10, kStapleApsRows7};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kStapleApsIn, {}, {}, A,
                                                   StapleTypeHook<kStapleApsSteps>};
inline constexpr auto kStapleCoverRows = RowsFor<0, 1>({}, kNoStapleTypes, {P});
inline constexpr auto kStapleCoverRows10 = RowsFor<0, 1>({}, kNoStapleTypes10, {P});
inline constexpr auto kStapleCoverRows7 = RowsFor<0, 1>({}, kNoStapleTypes7, {P});
inline constexpr RuleInput kStapleCoverIn[] = {{kPaperType}};
inline constexpr StapleTypeSteps kStapleCoverSteps{kStapleCoverIn, kStapleCoverRows, kStapleCoverRows10,
                                                   kStapleCoverRows7};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{
    "CSR_COVERBINtoPAPERTYPE", kOwner, kStapleCoverIn, {}, {}, A,
    CoverStapleTypeHook<kStapleCoverSteps>};

// 75. Staple positions each punch position excludes.
inline constexpr const auto& kStaplePunchIn = tembrol::kStaplePunchPositionIn;
inline constexpr const auto& kStaplePunchRows = tembrol::kStaplePunchPositionRows;
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION =
    common::OwnedBy(tembrol::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);

// ---- OHP interleaving sheets

// 76. Transparencies from automatic selection or "Tray5" need the paper type OHP.
inline constexpr RuleInput kOhpTypeIn[] = {{kPaperSource}, {kPaperType}, {kApsPaperType}, {kOhpSheets}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpTypeIn, {}, {},
                                                        A, OhpPaperTypeFitsSource};

// 77. Interleaving sheets not from "Tray5" when the paper type is OHP.
inline constexpr RuleInput kOhpTrayTypeIn[] = {{kOhpSheetTray}, {kOhpSheets}, {kPaperType}};
inline constexpr Arg kOhpTrayTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner,
                                                           kOhpTrayTypeIn, {}, kOhpTrayTypeRows};

// 78. to 80. A cover or insert sheet and the interleaving sheets never share a tray.
inline constexpr Arg kOnWithOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontCoverOhpIn[] = {{kFrontCoverOn}, {kOhpSheets}};
inline constexpr RuleGroup kFrontCoverOhpGroups[] = {{0, 0, kOnWithOhpRows, FrontCoverTrayIsOhpTray}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontCoverOhpIn, {}, {}, A, nullptr,
                                                               kFrontCoverOhpGroups};
inline constexpr RuleInput kBackCoverOhpIn[] = {{kBackCoverOn}, {kOhpSheets}};
inline constexpr RuleGroup kBackCoverOhpGroups[] = {{0, 0, kOnWithOhpRows, BackCoverTrayIsOhpTray}};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackCoverOhpIn, {}, {}, A, nullptr,
                                                              kBackCoverOhpGroups};
inline constexpr RuleInput kInsertSheetOhpIn[] = {{kInsertSheetOn}, {kOhpSheets}};
inline constexpr RuleGroup kInsertSheetOhpGroups[] = {{0, 0, kOnWithOhpRows, InsertSheetTrayIsOhpTray}};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertSheetOhpIn, {}, {}, A, nullptr,
                                                             kInsertSheetOhpGroups};

// 81. and 82. Interleaving sheets not with duplex nor with the stacker or output tray selections.
inline constexpr RuleInput kDuplexOhpIn[] = {{kDuplex}, {kOhpSheets}};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexOhpIn, kOnOffCols,
                                                     kDuplexOhpRows};
inline constexpr RuleInput kSelectionOhpIn[] = {{kOutputSelection}, {kOhpSheets}};
inline constexpr Arg kSelectionOhpRows[] = {
    1,  P, A,
    14, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOnOffCols, kSelectionOhpRows};

// 83. to 86. Stapling, punching, folding and the folding modes exclude interleaving sheets.
inline constexpr Arg kFinishingOhpRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleInput kStapleOhpIn[] = {{kStaplePosition}, {kOhpSheets}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, {}, kFinishingOhpRows};
inline constexpr RuleInput kPunchOhpIn[] = {{kPunchPosition}, {kOhpSheets}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, kPunchOhpIn,
                                                            {}, kFinishingOhpRows};
inline constexpr RuleInput kFoldOhpIn[] = {{kFoldingType}, {kOhpSheets}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldOhpIn, {},
                                                      kFinishingOhpRows};
inline constexpr RuleInput kFoldModeOhpIn[] = {{kFoldingMode}, {kOhpSheets}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoOHPINSERTSHEET{"CSR_FINISHING_FOLDtoOHPINSERTSHEET", kOwner,
                                                             kFoldModeOhpIn, {}, kFinishingOhpRows};

// ---- covers, offset, forms and print type

// 87. A booklet with a partition has no front cover.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = common::OwnedBy(tembrol::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);

// 88. Insert sheets need a first position.
inline constexpr RuleInput kInsertPosIn[] = {{kInsertSheetOn}, {kInsertSheetTray}, {kFirstInsertPosition}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleGroup kInsertPosGroups[] = {{0, 0, kInsertPosRows, NoFirstInsertPosition}};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn,
                                                          {}, {}, A, nullptr, kInsertPosGroups};

// 89. A poster has no covers nor insert sheets.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 90. Poster and booklet against the folding type and mode.
inline constexpr RuleInput kComposeFoldIn[] = {{kFoldingType}, {kFoldingMode}, {kPageCompose}};
inline constexpr Arg kComposeFoldRows[] = {
    4, X, A, P, P,
    5, 1, A, P, A,
    5, 2, A, P, A,
    2, X, A, P, P,
    3, X, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows};

// 91. to 95. The offset unit against collation, pages per sheet, page composition, covers and page save.
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE = common::OwnedBy(tembrol::CSR_OFFSETUNITTtoCOLLATE, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP = common::OwnedBy(tembrol::CSR_OFFSETUNITTtoNUP, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE = common::OwnedBy(tembrol::CSR_OFFSETUNITTtoPAGECOMPOSE, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER = common::OwnedBy(tembrol::CSR_OFFSETUNITtoCOVER, kOwner);
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT = common::OwnedBy(tembrol::CSR_PAGESAVEtoOFFSETUNIT, kOwner);

// 108. to 110. Form creation and form overlay against each other, pages per sheet and page composition.
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY = common::OwnedBy(tembrol::CSR_CREATEFORM_FORMOVERLAY, kOwner);
inline constexpr LONG kSeveralPages[] = {2, 4, 8, 9, 16, 32};
inline constexpr auto kNupFormRows = words::Rows(RowsFor<0, 3>({}, kSeveralPages, {1, X, P}),
                                                 RowsFor<0, 3>({}, kSeveralPages, {X, 1, P}));
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(tembrol::CSR_NUPtoFORM, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 111. to 114. Confidential, sample and box prints against collation, the document name and the user name.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(tembrol::CSR_PRINTTYPEtoCOLLATE, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoBOXNUMBER = common::OwnedBy(tembrol::CSR_PRINTTYPEtoBOXNUMBER, kOwner);
inline constexpr RuleInput kDocNameIn[] = {{kPrintType}, {kDocNameKind}};
inline constexpr Arg kDocNameRows[] = {
    3, 0, P,
};
inline constexpr RuleGroup kDocNameGroups[] = {{0, 0, kDocNameRows, NoDocumentName}};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, kDocNameIn, {}, {}, A,
                                                      nullptr, kDocNameGroups};
inline constexpr RuleInput kUserNameIn[] = {{kPrintType}, {kConfidentialUser}};
inline constexpr Arg kUserNameGivenRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kUserNameMissingRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kUserNameGroups[] = {{0, 0, kUserNameGivenRows, UserNameGiven}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {},
                                                  kUserNameMissingRows, A, ApplicationNeedsNoUserName,
                                                  kUserNameGroups};

// 116. Form creation needs a form directory and a form name.
inline constexpr RuleInput kFormNameIn[] = {{kFormCreation}, {kFormDirectory, kAttrString}, {kFormName, kAttrString}};
inline constexpr Arg kFormNameRows[] = {
    1, X, X, P,
};
inline constexpr RuleGroup kFormNameGroups[] = {{0, 0, kFormNameRows, FormTextEmpty}};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormNameIn, {}, {},
                                                        A, nullptr, kFormNameGroups};

// ---- colour, resolution, barcode and emphasis print

// 96. High-quality and normal print modes not at 1200 dpi.
inline constexpr RuleInput kPrintModeResIn[] = {{kPrintMode}, {kResolutionCode}};
inline constexpr const auto& kPrintModeResRows = common::kPrintModeQualityResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 97. Barcodes print only at the automatic resolution; other barcode modes are prohibited.
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION = common::OwnedBy(tembrol::CSR_BARCODEMODEtoRESOLUTION, kOwner);

// 98. No barcodes with the two-colour modes.
inline constexpr RuleInput kDualBarcodeIn[] = {{kColorMode}, {kBarcodeMode}};
inline constexpr Arg kDualBarcodeRows[] = {
    4, 1, P,
    5, 1, P,
    6, 1, P,
    7, 1, P,
    8, 1, P,
    9, 1, P,
};
inline constexpr RuleSpec CSR_DUALCOLORtoBARCODE{"CSR_DUALCOLORtoBARCODE", kOwner, kDualBarcodeIn, {},
                                                 kDualBarcodeRows};

// 99. Black and white takes only the "Offer" image adjustment.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 100. No 1200 dpi on "A1" and "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 101. to 103. Emphasis print against light print, a stamp and headers and footers.
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI =
    common::OwnedBy(tembrol::CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI, kOwner);
inline constexpr RuleInput kEmphasisIn[] = {{kEmphasisPrint}};
inline constexpr Arg kEmphasisStampRows[] = {
    0, A,
    X, P,
};
inline constexpr RuleGroup kEmphasisStampGroups[] = {{0, 0, kEmphasisStampRows, StampSet}};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoSTAMP{"CSR_UNIVERSALEMPHASISPRINTtoSTAMP", kOwner, kEmphasisIn,
                                                            {}, {}, A, nullptr, kEmphasisStampGroups};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER =
    common::OwnedBy(tembrol::CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER, kOwner);

// 115. Barcodes not with box storage.
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX = common::OwnedBy(tembrol::CSR_BARCODEMODEtoSHINTENBOX, kOwner);

// 130. Always allows.
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, {}, {}, {}};

// ---- punch trays, mixed-size finishing and Z-folding

// 104. to 107. Paper, covers and insert sheets from "Tray6" and the optional trays only where the helper
// allows the punch position.
inline constexpr auto kPunchTrayFlag = SlotFlags<&CQvDdmKetrov::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceIn, {},
                                                      kLargeTrayRows, A, nullptr, {}, kPunchTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoPUNCHPOSITION{"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                            kFrontCoverTrayIn, {}, kLargeTrayOnRows, A, nullptr, {},
                                                            kPunchTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoPUNCHPOSITION{"CSR_BACKCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                           kBackCoverTrayIn, {}, kLargeTrayOnRows, A, nullptr, {},
                                                           kPunchTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoPUNCHPOSITION{"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", kOwner,
                                                             kInsertSheetTrayIn, {}, kLargeTrayOnRows, A, nullptr,
                                                             {}, kPunchTrayFlag};

// 117. Mixed-size finishing needs mixed-size printing.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT =
    common::OwnedBy(tembrol::CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT, kOwner);

// 118. Mixed-size stapling excludes the punch positions, mixed-size punching the staple positions.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH =
    common::OwnedBy(tembrol::CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH, kOwner);

// 119. to 121. Paper types that cannot be Z-folded, from "Tray5", from automatic selection, as a cover.
inline constexpr LONG kNoZFoldTypes[] = {12, 1, 7, 2, 8, 84, 85, 26, 24, 25, 29, 30, 9, 3};
inline constexpr LONG kNoZFoldTypesAps[] = {12, 1,  7,  2,  8,  84, 85, 26, 24, 25, 29, 30, 9,  3,  36, 37,
                                            38, 39, 40, 41, 42, 43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kZFoldTrayRows = RowsFor<1, 2>({kTray5}, kNoZFoldTypes, {1, P});
inline constexpr RuleInput kZFoldTrayIn[] = {{kPaperSource}, {kPaperType}, {kZFolding}};
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner, kZFoldTrayIn, {},
                                                   kZFoldTrayRows};
inline constexpr auto kZFoldApsRows = RowsFor<1, 2>({kAuto}, kNoZFoldTypesAps, {1, P});
inline constexpr RuleInput kZFoldApsIn[] = {{kPaperSource}, {kApsPaperType}, {kZFolding}};
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, kZFoldApsIn, {},
                                                      kZFoldApsRows};
inline constexpr auto kZFoldCoverRows = RowsFor<0, 2>({}, kNoZFoldTypes, {1, P});
inline constexpr RuleInput kZFoldCoverIn[] = {{kPaperType}, {kZFolding}};
inline constexpr RuleSpec CSR_COVERBINtoZ_FOLDING{"CSR_COVERBINtoZ_FOLDING", kOwner, kZFoldCoverIn, {},
                                                  kZFoldCoverRows, A,
                                                  FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>};

// 122. to 124. With Z-folding on, the binding margin, punch and staple positions its direction allows (by the
// sheet's orientation); other values are prohibited.
inline constexpr RuleInput kZMarginIn[] = {{kBindingSide}, {kZFoldingDirection}};
inline constexpr Arg kZMarginPortraitRows[] = {
    0, X, A,
    8, 0, A,
    6, 1, A,
};
inline constexpr Arg kZMarginLandscapeRows[] = {
    0, X, A,
    4, 0, A,
    5, 1, A,
};
inline constexpr RuleGroup kZMarginGroups[] = {
    {0, 0, kZFoldOffRows}, {0, 0, kZMarginPortraitRows}, {0, 0, kZMarginLandscapeRows}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner,
                                                                kZMarginIn, {}, {}, P, nullptr, kZMarginGroups,
                                                                nullptr, FlagCall::BeforeRows,
                                                                ZFoldSheetStage<kPortraitFlag>};
inline constexpr RuleInput kZPunchIn[] = {{kPunchPosition}, {kZFoldingDirection}};
inline constexpr Arg kZPunchRows[] = {
    0,    X, A,
    1542, X, A,
    1028, X, A,
    771,  X, A,
    514,  0, A,
    257,  1, A,
};
inline constexpr RuleGroup kZPunchGroups[] = {{0, 0, kZFoldOffRows}, {0, 0, kZPunchRows}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kOwner, kZPunchIn, {},
                                                           {}, P, nullptr, kZPunchGroups, nullptr,
                                                           FlagCall::BeforeRows, ZFoldAskedStage<kPortraitFlag>};
inline constexpr RuleInput kZStapleIn[] = {{kStaplePosition}, {kZFoldingDirection}};
inline constexpr Arg kZStapleAnyRows[] = {
    0,    X, A,
    1542, X, A,
    1799, X, A,
    1028, X, A,
    771,  X, A,
};
inline constexpr Arg kZStaplePortrait[] = {
    774, 1, A,
    259, 1, A,
    260, 1, A,
    257, 1, A,
    515, 0, A,
    516, 0, A,
    514, 0, A,
};
inline constexpr Arg kZStapleLandscape[] = {
    774, 0, A,
    515, 0, A,
    516, 0, A,
    514, 0, A,
    259, 1, A,
    260, 1, A,
    257, 1, A,
};
inline constexpr auto kZStaplePortraitRows = words::Rows(kZStapleAnyRows, kZStaplePortrait);
inline constexpr auto kZStapleLandscapeRows = words::Rows(kZStapleAnyRows, kZStapleLandscape);
inline constexpr RuleGroup kZStapleGroups[] = {
    {0, 0, kZFoldOffRows}, {0, 0, kZStaplePortraitRows}, {0, 0, kZStapleLandscapeRows}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner, kZStapleIn,
                                                            {}, {}, P, nullptr, kZStapleGroups, nullptr,
                                                            FlagCall::BeforeRows, ZFoldSheetStage<kPortraitFlag>};

// 125. Binding-margin sides by duplex side and the sheet's orientation.
inline constexpr RuleInput kDuplexMarginIn[] = {{kBindingSide}, {kDuplex}};
inline constexpr const auto& kDuplexMarginPortraitRows = common::kMarginDuplexPortraitRows;
inline constexpr const auto& kDuplexMarginLandscapeRows = common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kDuplexMarginGroups[] = {{0, 0, kDuplexMarginPortraitRows, kPortraitFlag}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kDuplexMarginIn, kDuplexCols,
    kDuplexMarginLandscapeRows, A, nullptr, kDuplexMarginGroups};

// 126. and 129. Z-folding excludes the folding modes and folding.
inline constexpr Arg kOffOrNotOnRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleInput kFoldModeZIn[] = {{kFoldingMode}, {kZFolding}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoZ_FOLDING{"CSR_FINISHING_FOLDtoZ_FOLDING", kOwner, kFoldModeZIn, {},
                                                        kOffOrNotOnRows};
inline constexpr RuleInput kFoldZIn[] = {{kFoldingType}, {kZFolding}};
inline constexpr RuleSpec CSR_FOLDINGtoZ_FOLDING{"CSR_FOLDINGtoZ_FOLDING", kOwner, kFoldZIn, {}, kOffOrNotOnRows};

// 127. Z-folded mixed page orientations by size, direction and orientation.
inline constexpr LONG kSmallMixSizes[] = {9, 13, 1, 258, 283};
inline constexpr LONG kLargeMixSizes[] = {8, 12, 3, 257, 282};
template <size_t Pre>
constexpr auto ZMixRows(std::array<Arg, Pre> prefix) {
  return words::Rows(words::Rows(RowsFor<Pre, 3>(prefix, kSmallMixSizes, {0, P, P}),
                                 RowsFor<Pre, 3>(prefix, kLargeMixSizes, {0, P, A})),
                     RowsFor<Pre, 3>(prefix, kLargeMixSizes, {1, A, P}));
}
inline constexpr auto kZMixRows =
    words::Rows(words::Rows(ZMixRows<2>({9, X}), ZMixRows<2>({10, X})), ZMixRows<2>({X, 5}));
inline constexpr RuleGroup kZMixGroups[] = {{0, 0, kZMixRows, ZFoldingWithUnalignedPages}};
inline constexpr RuleInput kZMixIn[] = {{kStaplePosition}, {kPunchPosition}, {kPaperSize}, {kZFoldingDirection},
                                        {kOrientation}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZMixIn, kOrientationCols, {}, A, nullptr,
                                                               kZMixGroups};

// 128. Z-folding excludes interleaving sheets.
inline constexpr RuleInput kZOhpIn[] = {{kZFolding}, {kOhpSheets}};
inline constexpr Arg kZOhpRows[] = {
    0, X, A,
    1, 1, P,
};
inline constexpr RuleSpec CSR_Z_FOLDtoOHPINSERTSHEET{"CSR_Z_FOLDtoOHPINSERTSHEET", kOwner, kZOhpIn, {}, kZOhpRows};

}  // namespace ketrov
