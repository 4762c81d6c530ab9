// The constraint rules of CQvDdmTeskar4, and its device-option rules.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/turn_blocks_kit.h"

namespace teskar4 {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmTeskar4";

// ---- paper, trays and output

// 1, 2. With the finisher of kind 7 or 3 (one read), labels and OHP film from "Tray5", or asked for by automatic
// selection, go neither to the output tray nor to the stacker.
inline constexpr Arg kSelectTypeRows[] = {
    4, 9, A, A, A, P, P,
    4, 3, A, A, A, P, P,
};
// The finisher kind tested for 7, then, when it is not, for 3.
inline constexpr RuleGroup kSelectTypeGroups[] = {{807, 7, kSelectTypeRows}, {807, 3, kSelectTypeRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, orbaldi::kSelectTypeIn,
                                                      orbaldi::kOutputSelectCols, {}, 1, nullptr, kSelectTypeGroups};
inline constexpr Arg kSelectApsTypeRows[] = {
    7, 9, A, A, A, P, P,
    7, 3, A, A, A, P, P,
};
inline constexpr RuleGroup kSelectApsTypeGroups[] = {{807, 7, kSelectApsTypeRows}, {807, 3, kSelectApsTypeRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner,
                                                         orbaldi::kSelectApsTypeIn, orbaldi::kOutputSelectCols, {},
                                                         1, nullptr, kSelectApsTypeGroups};

// 3. The same for covers and insert sheets; the rows apply only while one comes from "Tray5".
inline constexpr Arg kCoverSelectTypeRows[] = {
    9, A, A, A, P, P,
    3, A, A, A, P, P,
};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {{807, 7, kCoverSelectTypeRows},
                                                      {807, 3, kCoverSelectTypeRows}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, orbaldi::kCoverSelectTypeIn, orbaldi::kOutputSelectCols, {}, 1,
    FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>, kCoverSelectTypeGroups};

// 4. These paper sizes print onto another output size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner,
                                                         orbaldi::kOutputPaperIn, {}, orbaldi::kOutputPaperRows};

// 5 to 9. The trays each printed size comes from: the paper, the OHP insert sheets, the covers and the insert
// sheets; "Tray6" feeds none of these sizes, the small ones come from "Tray5" only.
inline constexpr LONG kSourceSizes[] = {70, 11, 8,   88,  12,  6,  259, 280, 14,  5,   276, 3,  281, 44,
                                        258, 257, 283, 282, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
inline constexpr auto kSourceSizeRows =
    EffectiveSizeRows<kSourceSizes, 0, 7>(kSameAsPaperFirst, {}, orbaldi::SourceAnswers);
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kSourceSizes, 1, 6>(kSameAsPaperFirst, {1}, orbaldi::CoverTrayAnswers);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, orbaldi::kSourceSizeIn,
                                                     orbaldi::kSourceCols, kSourceSizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           orbaldi::kOhpTraySizeIn, orbaldi::kSourceCols,
                                                           kSourceSizeRows, 1, orbaldi::OhpSheetsOff};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        tembrol::kFrontCoverTrayIn, orbaldi::kCoverTrayCols,
                                                        kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       tembrol::kBackCoverTrayIn, orbaldi::kCoverTrayCols,
                                                       kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         tembrol::kInsertSheetTrayIn, orbaldi::kCoverTrayCols,
                                                         kCoverTraySizeRows};

// 10. Cards and envelopes print one-sided only.
inline constexpr LONG kSimplexSizes[] = {70, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
inline constexpr auto kDuplexOutRows = tembrol::SizeRows<kSimplexSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, tembrol::kDuplexOutIn,
                                               tembrol::kDuplexCols, kDuplexOutRows};

// 11. Cards and envelopes only on thick paper, of the tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 12. With the finisher of kind 7 or 3 the small sizes go to neither finisher bin.
inline constexpr LONG kSmallSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
inline constexpr auto kSmallBinRows = tembrol::SizeRows<kSmallSizes, 0, 2>({}, {P, P});
inline constexpr RuleGroup kOutBinSizeGroups[] = {
    {807, 7, kSmallBinRows},
    {807, 3, kSmallBinRows},
};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, tembrol::kOutBinSizeIn,
                                                orbaldi::kFinisherBinCols, {}, 1, nullptr, kOutBinSizeGroups};

// 13. The sizes of rule 4 need the oversize display.
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner,
                                                         orbaldi::kOversizeIn, {}, orbaldi::kOversizeDisplayRows};

// 14. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr LONG kTray5OneSidedTypes[] = {22, 1, 2, 3, 9};
inline constexpr LONG kAutoOneSidedTypes[] = {22, 1, 2, 12, 3, 9};
inline constexpr auto kDuplexTypeRows =
    words::GeneratedRows<6, std::size(kTray5OneSidedTypes) + std::size(kAutoOneSidedTypes)>([](auto line) {
      for (LONG t : kTray5OneSidedTypes) line({t, X, words::kTray5, A, P, P});
      for (LONG t : kAutoOneSidedTypes) line({X, t, words::kAutoTray, A, P, P});
    });
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, tembrol::kDuplexTypeIn,
                                                tembrol::kDuplexCols, kDuplexTypeRows};

// ---- stapling and folding

// 1. Staple positions the printed size allows, by the bits of the finisher's staple fact (as the Orbaldi rule,
// on this class's fact).
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, orbaldi::kStaplePositionIn, {}, orbaldi::kStaplePositionByKindRows, 0,
    nullptr, {}, orbaldi::StapleMaskByFinisher, FlagCall::AtFirstFlagRow};

// 2. Folding only for these printed sizes, user sizes only at their own size (the Tembrol line's rows); the
// rows apply while folding is on.
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, tembrol::kFoldingSizeIn, {},
                                                 tembrol::kFoldingSizeRows, 0, tembrol::FoldingOff};

// 3, 4. Labels and OHP film (and thin paper asked for by automatic selection) are not folded; plain
// reverse-side paper not saddle-stitched.
inline constexpr Arg kFoldTypeRows[] = {
    4, X, 0, A,
    4, 9, X, P,
    4, 3, X, P,
};
inline constexpr Arg kFoldTypeSaddleRows[] = {
    4, 22, 5, P,
};
// The saddle stapler use is read only when the rows before its own matched none.
inline constexpr RuleGroup kFoldTypeGroups[] = {{4112, 2, kFoldTypeSaddleRows}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, tembrol::kFoldTypeIn, {},
                                                 kFoldTypeRows, 1, nullptr, kFoldTypeGroups,
                                                 nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr Arg kFoldApsTypeRows[] = {
    7, X,  0, A,
    7, 12, X, P,
    7, 9,  X, P,
    7, 3,  X, P,
};
inline constexpr Arg kFoldApsTypeSaddleRows[] = {
    7, 22, 5, P,
};
inline constexpr RuleGroup kFoldApsTypeGroups[] = {{4112, 2, kFoldApsTypeSaddleRows}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, tembrol::kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows, 1, nullptr, kFoldApsTypeGroups,
                                                    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// ---- folding, collation and punching

// 1. With a cover or insert sheet from "Tray5", labels and OHP film are not folded; plain reverse-side paper
// not saddle-stitched.
inline constexpr Arg kCoverFoldRows[] = {
    9, 5, P,
    3, 5, P,
};
inline constexpr Arg kCoverFoldSaddleRows[] = {
    22, 5, P,
};
inline constexpr RuleGroup kCoverFoldGroups[] = {{4112, 2, kCoverFoldSaddleRows}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, tembrol::kCoverFoldIn, {},
                                                kCoverFoldRows, 1,
                                                FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>,
                                                kCoverFoldGroups,
                                                nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 2. Collated offset per set needs the hard disk or the RAM disk.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {1429}, {771}, {331}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 0, 0, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoCOLLATE{"CSR_OFFSETCATCHtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};

// 3 to 5. Labels and OHP film (with the finisher of kind 3 also the heaviest paper) are not punched: from
// "Tray5", asked for by automatic selection, or with covers from "Tray5".
inline constexpr Arg kPunchTypeRows[] = {
    4, 9, A, P, P, P, P, P,
    4, 3, A, P, P, P, P, P,
};
inline constexpr Arg kPunchTypeHeavyRows[] = {
    4, 2, A, P, P, P, P, P,
};
// The heaviest paper's row only once the rows before it did not decide, and only with finisher 3.
inline constexpr RuleGroup kPunchTypeGroups[] = {{807, 3, kPunchTypeHeavyRows}};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, tembrol::kPunchTypeIn,
                                               tembrol::kPunchCols, kPunchTypeRows, 1, nullptr, kPunchTypeGroups,
                                               nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr Arg kPunchApsTypeRows[] = {
    7, 9, A, P, P, P, P, P,
    7, 3, A, P, P, P, P, P,
};
inline constexpr Arg kPunchApsTypeHeavyRows[] = {
    7, 2, A, P, P, P, P, P,
};
inline constexpr RuleGroup kPunchApsTypeGroups[] = {{807, 3, kPunchApsTypeHeavyRows}};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, tembrol::kPunchApsTypeIn,
                                                  tembrol::kPunchCols, kPunchApsTypeRows, 1, nullptr,
                                                  kPunchApsTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                  GroupCall::AfterOwnRows};
inline constexpr Arg kCoverPunchRows[] = {
    9, A, P, P, P, P, P,
    3, A, P, P, P, P, P,
};
inline constexpr Arg kCoverPunchHeavyRows[] = {
    2, A, P, P, P, P, P,
};
inline constexpr RuleGroup kCoverPunchGroups[] = {{807, 3, kCoverPunchHeavyRows}};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, tembrol::kCoverPunchIn,
                                                      tembrol::kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>,
                                                      kCoverPunchGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                      GroupCall::AfterOwnRows};

// ---- staple against a three- or four-hole punch, by printed size; for some sizes the punched edge follows
// the sheet's orientation

struct PunchStaple {
  LONG size, punch, staple;
};
inline constexpr PunchStaple kThreeHolePairs[] = {
    {12, 257, 774},   {12, 514, 774},   {12, 257, 259},   {12, 257, 260},  {12, 514, 516},  {12, 514, 515},
    {13, 771, 774},   {13, 771, 259},   {13, 771, 515},   {13, 1028, 260}, {13, 1028, 516},
    {7, 771, 515},    {7, 1028, 260},
    {259, 771, 774},  {259, 771, 259},  {259, 771, 515},  {259, 1028, 260}, {259, 1028, 516},
    {257, 257, 259},  {257, 514, 516},  {282, 257, 259},  {282, 514, 516},
    {258, 771, 515},  {258, 1028, 260}, {283, 771, 515},  {283, 1028, 260},
};
inline constexpr PunchStaple kThreeHoleLandscapePairs[] = {
    {9, 1028, 774},  {13, 1028, 774},  {7, 1028, 774},   {259, 1028, 774}, {1, 1028, 774},  {281, 1028, 774},
    {44, 1028, 774}, {258, 1028, 774}, {283, 1028, 774}, {8, 257, 774},    {276, 257, 774}, {3, 257, 774},
    {257, 257, 774}, {282, 257, 774},
};
inline constexpr PunchStaple kThreeHolePortraitPairs[] = {
    {8, 514, 774}, {276, 514, 774}, {3, 514, 774}, {257, 514, 774}, {282, 514, 774},
};
inline constexpr PunchStaple kFourHolePairs[] = {
    {7, 771, 774},    {7, 771, 259},    {7, 771, 515},    {7, 1028, 260},   {7, 1028, 516},
    {1, 771, 515},    {1, 1028, 260},   {276, 257, 259},  {276, 514, 516},  {3, 257, 259},    {3, 514, 516},
    {44, 771, 515},   {44, 1028, 260},
    {257, 257, 774},  {257, 514, 774},  {257, 257, 259},  {257, 257, 260},  {257, 514, 515},  {257, 514, 516},
    {282, 257, 774},  {282, 514, 774},  {282, 257, 259},  {282, 257, 260},  {282, 514, 515},  {282, 514, 516},
    {258, 771, 774},  {258, 771, 259},  {258, 771, 515},  {258, 1028, 260}, {258, 1028, 516},
    {283, 771, 774},  {283, 771, 259},  {283, 771, 515},  {283, 1028, 260}, {283, 1028, 516},
};
inline constexpr PunchStaple kFourHoleLandscapePairs[] = {
    {9, 1028, 774},  {7, 1028, 774},   {1, 1028, 774}, {281, 1028, 774}, {44, 1028, 774},
    {258, 1028, 774}, {283, 1028, 774}, {8, 257, 774},  {276, 257, 774},  {3, 257, 774},
};
// In portrait the large sizes as output sizes, and also the 8K sizes as paper sizes printed at their own size.
inline constexpr PunchStaple kFourHolePortraitOutputPairs[] = {{8, 514, 774}, {276, 514, 774}, {3, 514, 774}};
inline constexpr PunchStaple kFourHolePortraitPaperPairs[] = {
    {8, 514, 774}, {276, 514, 774}, {3, 514, 774}, {257, 514, 774}, {282, 514, 774}};

// The refused rows over the inputs 8, 262, 344, 326: each pair as output size (any paper), then each pair as
// paper size printed "SameAsPaperSize"; each row answers `Result`.
template <const auto& AsOutput, const auto& AsPaper, int Result = P>
constexpr auto PunchStapleRows() {
  return words::GeneratedRows<5, std::size(AsOutput) + std::size(AsPaper)>([](auto line) {
    for (const PunchStaple& p : AsOutput) line({X, p.size, p.punch, p.staple, Result});
    for (const PunchStaple& p : AsPaper) line({p.size, kSameAsPaperSize, p.punch, p.staple, Result});
  });
}
template <const auto& Pairs, int Result = P>
constexpr auto PairRows() {
  return PunchStapleRows<Pairs, Pairs, Result>();
}
// The number of holes is read once; the sheet's turn is asked before the three-hole rows common to either turn
// and only after the four-hole ones; then only the rows of that turn are tried.
inline constexpr auto kThreeHoleRows = PairRows<kThreeHolePairs>();
inline constexpr auto kThreeHoleLandscapeRows = PairRows<kThreeHoleLandscapePairs>();
inline constexpr auto kThreeHolePortraitRows = PairRows<kThreeHolePortraitPairs>();
inline constexpr auto kFourHoleRows = PairRows<kFourHolePairs>();
inline constexpr auto kFourHoleLandscapeRows = PairRows<kFourHoleLandscapePairs>();
inline constexpr auto kFourHolePortraitRows =
    PunchStapleRows<kFourHolePortraitOutputPairs, kFourHolePortraitPaperPairs>();
inline constexpr turn_blocks::TurnBlock kHoleBlocks[] = {
    {2, turn_blocks::TurnAsked::BeforeCommonRows, kThreeHoleRows, kThreeHolePortraitRows, kThreeHoleLandscapeRows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, kFourHoleRows, kFourHolePortraitRows, kFourHoleLandscapeRows},
};
inline constexpr turn_blocks::TurnBlockRule kHoleBlockRule{
    tembrol::kStaplePunchIn, 445, kHoleBlocks, PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, tembrol::kStaplePunchIn, {}, {}, 1,
                                             turn_blocks::TurnBlocksHook<kHoleBlockRule>};

// ---- trays, staple positions and paper types

// 1 to 4. "Tray6" as paper, cover or insert-sheet tray only with the staple positions this class's tray fact
// allows.
inline constexpr FlagProvider kTrayStapleFlag = FactFlag<&CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, orbaldi::kSourceIn, {},
                                                       orbaldi::kTray6Rows, 1, nullptr, {}, kTrayStapleFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             orbaldi::kFrontCoverTrayIn, {}, orbaldi::kCoverTray6Rows,
                                                             1, nullptr, {}, kTrayStapleFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            orbaldi::kBackCoverTrayIn, {}, orbaldi::kCoverTray6Rows, 1,
                                                            nullptr, {}, kTrayStapleFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              orbaldi::kInsertSheetTrayIn, {},
                                                              orbaldi::kCoverTray6Rows, 1, nullptr, {},
                                                              kTrayStapleFlag};

// 5 to 7. While stapling, "Tray5" (or automatic selection, or covers from "Tray5") feeds no labels or OHP film.
inline constexpr Arg kStapleTypeRows[] = {
    4, 9, P,
    4, 3, P,
};
inline constexpr RuleGroup kStapleTypeGroups[] = {{0, 0, kStapleTypeRows, orbaldi::Stapling}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, orbaldi::kStapleTypeIn, {}, {}, 1,
                                                nullptr, kStapleTypeGroups};
inline constexpr RuleGroup kStapleApsTypeGroups[] = {{0, 0, orbaldi::kStapleApsTypeRows, orbaldi::Stapling}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, orbaldi::kStapleApsTypeIn, {},
                                                   {}, 1, nullptr, kStapleApsTypeGroups};
inline constexpr Arg kCoverStapleTypeRows[] = {
    9, P,
    3, P,
};
inline constexpr RuleGroup kCoverStapleTypeGroups[] = {{0, 0, kCoverStapleTypeRows, orbaldi::Stapling}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, orbaldi::kCoverStapleTypeIn, {},
                                                  {}, 1, FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>,
                                                  kCoverStapleTypeGroups};

// ---- OHP insert sheets, print mode and stored jobs

// 1. OHP insert sheets do not come from the tray that feeds the paper, but for "Auto"; the row applies only
// while the two trays are the same.
// Both trays are read first, then the row built from them is tested.
int PaperFromOhpTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kSourceOhpTrayIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner,
                                                          kSourceOhpTrayIn, {}, {}, 1, PaperFromOhpTray};

// 2. No OHP insert sheets to the stacker or the output tray.
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kOhpOnOffCols[] = {1, 0};
inline constexpr Arg kSelectionOhpRows[] = {
    1,  P, A,
    14, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOhpOnOffCols, kSelectionOhpRows};

// 3, 4. No OHP insert sheets with any offset output.
inline constexpr RuleInput kOffsetOhpIn[] = {{331}, {4121}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 0, 1, P,
    2, 0, 1, P,
    0, 1, 1, P,
    0, 2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                          kOffsetOhpRows};
inline constexpr RuleInput kOffsetUnitOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetUnitOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetUnitOhpIn,
                                                         {}, kOffsetUnitOhpRows};

// 5. 1200 dots per inch only with "HighMinute".
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, orbaldi::kPrintModeResIn,
                                                    {}, kPrintModeResRows};

// 6. Without the hard disk and the RAM disk no stored-job print type.
inline constexpr RuleInput kDiskPrintTypeIn[] = {{334}, {771}, {1429}};
inline constexpr Arg kDiskPrintTypeRows[] = {
    0, 0, 0, A,
    X, 0, 0, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kDiskPrintTypeIn, {}, kDiskPrintTypeRows};

// 7. Switched off: the colour mode against colour management.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};

// ---- device options

// A hard disk and a RAM disk not both.
inline constexpr RuleInput kRamDiskIn[] = {{771}, {1429}};
inline constexpr Arg kRamDiskRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD{"DEVCSR_RAMDisktoHDD", kOwner, kRamDiskIn, {}, kRamDiskRows};

// Only these finishers with these punch units: the Orbaldi pairs and the finisher of kind 3 with setting 4.
inline constexpr Arg kFinisherPunchExtraRows[] = {
    3, 4, A,
};
inline constexpr auto kFinisherPunchRows = words::Rows(orbaldi::kFinisherPunchRows, kFinisherPunchExtraRows);
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, orbaldi::kFinisherPunchIn,
                                                     {}, kFinisherPunchRows, 0};

// The booklet tray needs the hard disk.
inline constexpr RuleInput kDiskBookletIn[] = {{771}, {794}};
inline constexpr Arg kDiskBookletRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoBookletTray{"DEVCSR_HDDtoBookletTray", kOwner, kDiskBookletIn, {},
                                                  kDiskBookletRows};

}  // namespace teskar4
