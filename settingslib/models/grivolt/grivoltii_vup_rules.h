// The constraint rules of CQvDdmGrivoltII_Vup, numbered by their place in the class's member list: the
// fold-type rules (3 to 12, 21, 22) and the mixed-size and Z-fold direction rules (13 to 20).
#pragma once

#include "settingslib/models/grivolt/grivoltii_rules.h"
#include "settingslib/models/grivolt/grivoltii_vup.h"
#include "settingslib/models/grivolt3/grivolt3_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/portrait_flag_kit.h"

namespace grivolt::ii::vup {

using rule_values::A;
using rule_values::P;
using rule_values::X;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmGrivoltII_Vup";

// ---- fold types

// 3. With "SameAsPaperSize" only no fold, the Z-fold and the Z-fold of mixed sizes.
inline constexpr RuleInput kOutPaperFoldIn[] = {{262}, {4097}};
inline constexpr const auto& kOutPaperFoldRows = grivolt::iii::kOutFoldRows;
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutPaperFoldIn, {}, kOutPaperFoldRows,
                                                A};

// 4. A fold (also an unknown one) not from "Tray3", "Tray4" or the large Tray6.
int FoldFromUnfitTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, A, FoldFromUnfitTray};

// 5. Each fold to its own bins (columns the main tray twice, the finisher, the booklet tray, the folded-paper
// tray, the ten mail boxes).
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinCols[] = {1, 23, 12, 21, 20, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A,
    1, A, A, A, P, P, P, P, P, P, P, P, P, P, P, P,
    6, A, A, A, P, P, P, P, P, P, P, P, P, P, P, P,
    2, P, P, P, P, A, P, P, P, P, P, P, P, P, P, P,
    3, P, P, P, P, A, P, P, P, P, P, P, P, P, P, P,
    4, P, P, P, A, P, P, P, P, P, P, P, P, P, P, P,
    5, P, P, P, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kFoldBinCols, kFoldBinRows,
                                              A};

// 6, 7. Staple and punch positions by the fold (columns no fold, Z-fold, Z-fold of mixed sizes, the tri-folds,
// the folios): corners and edges with the plain Z-fold, mixed sizes with the Z-fold of mixed sizes, the saddle
// staple with the folio of several sheets.
inline constexpr Arg kFoldCols[] = {0, 1, 6, 2, 3, 4, 5};
inline constexpr RuleInput kStapleFoldIn[] = {{320}, {4097}};
inline constexpr Arg kStapleFoldRows[] = {
    1,  A, A, P, P, P, P, P,
    2,  A, A, P, P, P, P, P,
    3,  A, A, P, P, P, P, P,
    4,  A, A, P, P, P, P, P,
    5,  A, A, P, P, P, P, P,
    6,  A, A, P, P, P, P, P,
    7,  A, A, P, P, P, P, P,
    8,  A, A, P, P, P, P, P,
    9,  A, P, A, P, P, P, P,
    10, A, P, A, P, P, P, P,
    11, A, P, P, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kStapleFoldIn, kFoldCols, kStapleFoldRows,
                                              A};
inline constexpr RuleInput kPunchFoldIn[] = {{341}, {4097}};
inline constexpr Arg kPunchFoldRows[] = {
    1, A, A, P, P, P, P, P,
    2, A, A, P, P, P, P, P,
    3, A, A, P, P, P, P, P,
    4, A, A, P, P, P, P, P,
    5, A, P, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kPunchFoldIn, kFoldCols, kPunchFoldRows, A};

// 8. A fold and OHP interleaf sheets exclude each other.
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr Arg kFoldOhpRows[] = {
    0, X, A,
    X, 0, A,
    X, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldOhpIn, {},
                                                      kFoldOhpRows, A};

// 9. A fold only on the plain, recycled, user and reverse-side papers and "Anything", punched paper only with
// the Z-folds and tri-folds (the bypass tray's paper type 388, else the automatic selection's 4102).
int FoldOnUnfitPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, {}, {}, {}, A, FoldOnUnfitPaper};

// 10. The tri-folds and the folio exclude every cover and insert sheet.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
inline constexpr Arg kFoldCoverRows[] = {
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
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows, A};

// 11. Every fold excludes the poster; only the folio of several sheets goes with the booklet (columns none,
// poster, booklet).
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kComposeFoldRows[] = {
    1, A, P, P,
    6, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows, A};

// 12. Tab printing excludes every fold.
inline constexpr RuleInput kTabFoldIn[] = {{967}, {4097}};
inline constexpr Arg kTabFoldRows[] = {
    0, X, A,
    1, 0, A,
    X, X, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, kTabFoldIn, {}, kTabFoldRows, A};

// 21, 22. The inherited Z-fold staple and punch rules, switched off.
inline constexpr RuleSpec CSR_ZFOLDtoSTAPLE{"CSR_ZFOLDtoSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ZFOLDtoPUNCH{"CSR_ZFOLDtoPUNCH", kOwner, {}, {}, {}};

// ---- mixed sizes and the Z-fold direction

// 13. Every mixed-size position (staples 9, 10, punch 5, the Z-fold of mixed sizes) needs 1-up.
inline constexpr RuleInput kMixNupIn[] = {{320}, {341}, {4097}, {295}};
inline constexpr Arg kMixNupRows[] = {
    9, X, X, 1, A,
    9, X, X, X, P,
    10, X, X, 1, A,
    10, X, X, X, P,
    X, 5, X, 1, A,
    X, 5, X, X, P,
    X, X, 6, 1, A,
    X, X, 6, X, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                   kMixNupIn, {}, kMixNupRows, A};

// 14. Every mixed-size position needs the paper source "Auto" or the bypass tray.
inline constexpr RuleInput kMixTrayIn[] = {{320}, {341}, {4097}, {265}};
inline constexpr Arg kMixTrayRows[] = {
    9, X, X, 7, A,
    9, X, X, 4, A,
    9, X, X, X, P,
    10, X, X, 7, A,
    10, X, X, 4, A,
    10, X, X, X, P,
    X, 5, X, 7, A,
    X, 5, X, 4, A,
    X, 5, X, X, P,
    X, X, 6, 7, A,
    X, X, 6, 4, A,
    X, X, 6, X, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                  kMixTrayIn, {}, kMixTrayRows, A};

// 15. A mixed-size position needs "SameAsPaperSize" and one of ten paper sizes.
int NoMixedPosition(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kMixSizeIn[] = {{262}, {8}};
using grivolt::iii::kMixSizeRows;
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixSizeIn, {},
                                                        kMixSizeRows, P, NoMixedPosition};

// 16. The mixed-size positions need mixed-size printing (498), the plain Z-fold excludes it.
inline constexpr RuleInput kMixPrintIn[] = {{320}, {341}, {4097}, {498}};
inline constexpr Arg kMixPrintRows[] = {
    9, X, X, 0, P,
    10, X, X, 0, P,
    X, 5, X, 0, P,
    X, X, 1, 1, P,
    X, X, 6, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", kOwner, kMixPrintIn, {}, kMixPrintRows, A};

// 17 to 19. With the plain Z-fold, punch and staple positions and binding sides by the Z-fold direction
// (columns "Left", "Right") and the sheet's orientation; the rows that hold for both sheets first, and the
// sheet's orientation asked only when none of them holds. Positions no row names are refused.
inline constexpr Arg kDirectionCols[] = {0, 1};
// The sheet operation answers every case, so nothing is read before it.
inline constexpr bool (*kPortraitSheet)(CMemberLists&, CAttrSet&) =
    PortraitWhereAnsweredTest<&CQvDdmGrivoltII_Vup::LO_CSR_NUPtoORIENTATION>;
// The sheet's rows, chosen once none of the rows for both sheets matched: 0 portrait, 1 landscape.
inline int ZFoldSheet(CMemberLists& owner, CAttrSet& set) { return kPortraitSheet(owner, set) ? 0 : 1; }
inline constexpr auto kZPunchFirst = std::to_array<Arg>({
    0, A, A,
    5, A, A,
});
inline constexpr auto kZPunchPortrait = std::to_array<Arg>({
    1, P, P,
    2, P, A,
    3, P, P,
    4, A, P,
});
inline constexpr auto kZPunchLandscape = std::to_array<Arg>({
    1, A, P,
    2, P, P,
    3, P, A,
    4, P, P,
});
inline constexpr RuleGroup kZPunchGroups[] = {{0, 0, kZPunchPortrait}, {0, 0, kZPunchLandscape}};
inline constexpr RuleInput kZPunchIn[] = {{341}, {4098}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{
    "CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kOwner, kZPunchIn, kDirectionCols, kZPunchFirst, P, NotZFolding,
    kZPunchGroups, nullptr, FlagCall::BeforeRows, ZFoldSheet, GroupCall::AfterOwnRows};

inline constexpr auto kZStapleFirst = std::to_array<Arg>({
    0,  A, A,
    9,  A, A,
    10, A, A,
});
inline constexpr auto kZStaplePortrait = std::to_array<Arg>({
    1, P, P,
    2, P, A,
    3, P, A,
    4, P, A,
    5, P, P,
    6, A, P,
    7, A, P,
    8, A, P,
});
inline constexpr auto kZStapleLandscape = std::to_array<Arg>({
    1, A, P,
    2, A, P,
    3, P, P,
    4, P, A,
    5, P, A,
    6, P, A,
    7, P, P,
    8, A, P,
});
inline constexpr RuleGroup kZStapleGroups[] = {{0, 0, kZStaplePortrait}, {0, 0, kZStapleLandscape}};
inline constexpr RuleInput kZStapleIn[] = {{320}, {4098}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{
    "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner, kZStapleIn, kDirectionCols, kZStapleFirst, P, NotZFolding,
    kZStapleGroups, nullptr, FlagCall::BeforeRows, ZFoldSheet, GroupCall::AfterOwnRows};

inline constexpr auto kZMarginFirst = std::to_array<Arg>({
    0, A, A,
    3, A, A,
    7, A, A,
    1, A, A,
    2, A, A,
});
inline constexpr auto kZMarginPortrait = std::to_array<Arg>({
    6, P, A,
    8, A, P,
    4, P, P,
    5, P, P,
});
inline constexpr auto kZMarginLandscape = std::to_array<Arg>({
    6, P, P,
    8, P, P,
    4, A, P,
    5, P, A,
});
inline constexpr RuleGroup kZMarginGroups[] = {{0, 0, kZMarginPortrait}, {0, 0, kZMarginLandscape}};
inline constexpr RuleInput kZMarginIn[] = {{267}, {4098}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{
    "CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner, kZMarginIn, kDirectionCols, kZMarginFirst, P, NotZFolding,
    kZMarginGroups, nullptr, FlagCall::BeforeRows, ZFoldSheet, GroupCall::AfterOwnRows};

// 20. With the Z-fold of mixed sizes: with "Left" the small sizes not at all and the large ones only in
// landscape, with "Right" the large ones only in portrait (columns portrait, landscape).
inline constexpr RuleInput kZMixIn[] = {{4097}, {8}, {4098}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr auto kZMixRows = words::GeneratedRows<5, 15>([](auto line) {
  for (LONG s : {9, 13, 1, 258, 283}) line({6, s, 0, P, P});
  for (LONG s : {8, 12, 3, 257, 282}) line({6, s, 0, P, A});
  for (LONG s : {8, 12, 3, 257, 282}) line({6, s, 1, A, P});
});
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZMixIn, kOrientationCols, kZMixRows, A};

}  // namespace grivolt::ii::vup
