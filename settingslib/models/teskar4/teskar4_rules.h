// The constraint rules of CQvDdmTeskar4, and its device-option rules.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace teskar4 {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmTeskar4";

// ---- paper, trays and output

// 1, 2. With the finisher of kind 7 or 3, labels and OHP film from "Tray5", or asked for by automatic
// selection, go neither to the output tray nor to the stacker.
inline constexpr Arg kSelectTypeRows[] = {
    4, 9, A, A, A, P, P,
    4, 3, A, A, A, P, P,
};
inline constexpr RuleGroup kSelectTypeGroups[] = {
    {807, 7, kSelectTypeRows},
    {807, 3, kSelectTypeRows},
};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, orbaldi::kSelectTypeIn,
                                                      orbaldi::kOutputSelectCols, {}, 1, nullptr, kSelectTypeGroups};
inline constexpr Arg kSelectApsTypeRows[] = {
    7, 9, A, A, A, P, P,
    7, 3, A, A, A, P, P,
};
inline constexpr RuleGroup kSelectApsTypeGroups[] = {
    {807, 7, kSelectApsTypeRows},
    {807, 3, kSelectApsTypeRows},
};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner,
                                                         orbaldi::kSelectApsTypeIn, orbaldi::kOutputSelectCols, {},
                                                         1, nullptr, kSelectApsTypeGroups};

// 3. The same for covers and insert sheets; the rows apply only while one comes from "Tray5".
inline constexpr Arg kCoverSelectTypeRows[] = {
    9, A, A, A, P, P,
    3, A, A, A, P, P,
};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {
    {807, 7, kCoverSelectTypeRows},
    {807, 3, kCoverSelectTypeRows},
};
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
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, orbaldi::kStaplePositionIn, {}, orbaldi::kStaplePositionRows, 0,
    nullptr, orbaldi::kStaplePositionGroups, orbaldi::StapleMaskByFinisher};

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
inline constexpr auto kFoldTypeSaddleAllRows = words::Rows(kFoldTypeRows, kFoldTypeSaddleRows);
inline constexpr RuleGroup kFoldTypeGroups[] = {{4112, 2, kFoldTypeSaddleAllRows}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, tembrol::kFoldTypeIn, {},
                                                 kFoldTypeRows, 1, nullptr, kFoldTypeGroups};
inline constexpr Arg kFoldApsTypeRows[] = {
    7, X,  0, A,
    7, 12, X, P,
    7, 9,  X, P,
    7, 3,  X, P,
};
inline constexpr Arg kFoldApsTypeSaddleRows[] = {
    7, 22, 5, P,
};
inline constexpr auto kFoldApsTypeSaddleAllRows = words::Rows(kFoldApsTypeRows, kFoldApsTypeSaddleRows);
inline constexpr RuleGroup kFoldApsTypeGroups[] = {{4112, 2, kFoldApsTypeSaddleAllRows}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, tembrol::kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows, 1, nullptr, kFoldApsTypeGroups};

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
