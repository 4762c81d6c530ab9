// The constraint rules of CQvDdmGrivoltIII, numbered by their place in the class's own rules (1 to 55), and its
// device-option converters.
#pragma once

#include "settingslib/models/grivolt/grivolt_a_rules.h"
#include "settingslib/models/grivolt3/grivolt3.h"
#include "settingslib/rules/shared_rows.h"

namespace grivolt::iii {

using rule_values::A;
using rule_values::P;
using rule_values::X;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmGrivoltIII";

// ---- N-up, folding, offset and barcode

// 1. N-up never with a poster; 16-up and 32-up not with a booklet.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeCols[] = {0, 1, 2};
inline constexpr const auto& kNupComposeRows = common::kNupBookletComposeWithout9Rows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn,
                                                   kNupComposeCols, kNupComposeRows, A};

// 2. "SameAsPaperSize" only without a fold, with the Z-fold or the Z-fold of mixed sizes.
inline constexpr RuleInput kOutFoldIn[] = {{262}, {4097}};
inline constexpr Arg kOutFoldRows[] = {
    kSameAsPaperSize, 0, A,
    kSameAsPaperSize, 1, A,
    kSameAsPaperSize, 6, A,
    kSameAsPaperSize, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldIn, {}, kOutFoldRows, A};

// 3 to 6. The Z-fold of mixed sizes: "SameAsPaperSize" with ten paper sizes, 1-up, from "Auto" or the manual
// feed, neither poster nor booklet.
int NotMixedZFold(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kMixSizeIn[] = {{262}, {8}};
inline constexpr Arg kMixSizeRows[] = {
    kSameAsPaperSize, 8,   A,
    kSameAsPaperSize, 9,   A,
    kSameAsPaperSize, 12,  A,
    kSameAsPaperSize, 13,  A,
    kSameAsPaperSize, 3,   A,
    kSameAsPaperSize, 1,   A,
    kSameAsPaperSize, 258, A,
    kSameAsPaperSize, 257, A,
    kSameAsPaperSize, 283, A,
    kSameAsPaperSize, 282, A,
};
inline constexpr RuleSpec CSR_FOLDING_MIXSIZEtoPAPERSIZE{"CSR_FOLDING_MIXSIZEtoPAPERSIZE", kOwner, kMixSizeIn, {},
                                                         kMixSizeRows, P, NotMixedZFold};
inline constexpr RuleInput kMixNupIn[] = {{4097}, {295}};
inline constexpr Arg kMixNupRows[] = {
    6, 1, A,
    6, X, P,
};
inline constexpr RuleSpec CSR_FOLDING_MIXSIZEtoNUPNUMBER{"CSR_FOLDING_MIXSIZEtoNUPNUMBER", kOwner, kMixNupIn, {},
                                                         kMixNupRows, A};
inline constexpr RuleInput kMixSourceIn[] = {{4097}, {265}};
inline constexpr Arg kMixSourceRows[] = {
    6, 7, A,
    6, 4, A,
    6, X, P,
};
inline constexpr RuleSpec CSR_FOLDING_MIXSIZEtoINPUTBIN{"CSR_FOLDING_MIXSIZEtoINPUTBIN", kOwner, kMixSourceIn, {},
                                                        kMixSourceRows, A};
inline constexpr RuleInput kMixComposeIn[] = {{4097}, {321}};
inline constexpr Arg kMixComposeRows[] = {
    6, 1, P,
    6, 2, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoZFOLDMIX{"CSR_PAGECOMPOSEtoZFOLDMIX", kOwner, kMixComposeIn, {},
                                                    kMixComposeRows, A};

// 7 to 9. A fold and OHP interleaving exclude each other; separator sheets only without a fold or with a
// Z-fold, and not with OHP interleaving.
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr Arg kFoldOhpRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldOhpIn, {},
                                                      kFoldOhpRows, P};
inline constexpr RuleInput kFoldSeparatorIn[] = {{4097}, {4116}};
inline constexpr Arg kFoldSeparatorRows[] = {
    0, X, A,
    1, X, A,
    6, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldSeparatorIn, {},
                                                      kFoldSeparatorRows, P};
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// 10, 11. The plain Z-fold without mixed-size printing, that of mixed sizes with it; the saddle stapler with
// collation.
inline constexpr RuleInput kFoldMixPrintIn[] = {{4097}, {498}};
inline constexpr Arg kFoldMixPrintRows[] = {
    1, 1, P,
    6, 0, P,
};
inline constexpr RuleSpec CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT", kOwner,
                                                                 kFoldMixPrintIn, {}, kFoldMixPrintRows, A};
inline constexpr RuleInput kFoldCollateIn[] = {{18}, {4112}};
inline constexpr Arg kFoldCollateRows[] = {
    0, 1, P,
    0, 2, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, kFoldCollateIn, {}, kFoldCollateRows,
                                               A};

// 12 to 17. An offset every N units without collation; every N pages only 1-up, without poster, booklet, OHP
// interleaving, covers, insert sheets and page save.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {4121}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows, A};
inline constexpr RuleInput kOffsetNupIn[] = {{4121}, {295}};
inline constexpr Arg kOffsetNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows, A};
inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows, A};
inline constexpr RuleInput kOffsetOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kOffsetOhpRows, A};
inline constexpr RuleInput kOffsetCoverIn[] = {{4121}, {404}, {405}, {406}};
inline constexpr Arg kOffsetCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {},
                                                kOffsetCoverRows, A};
inline constexpr RuleInput kPageSaveOffsetIn[] = {{4121}, {1032}};
inline constexpr Arg kPageSaveOffsetRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kPageSaveOffsetRows, A};

// 18 to 20. The barcode mode only with the resolution "Auto", without toner save and "Usuzumi".
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};
inline constexpr RuleInput kBarcodeTonerIn[] = {{968}, {488}};
inline constexpr Arg kBarcodeOnRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, kBarcodeTonerIn, {},
                                                     kBarcodeOnRows, A};
inline constexpr RuleInput kBarcodeUsuzumiIn[] = {{968}, {486}};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, kBarcodeUsuzumiIn, {},
                                                   kBarcodeOnRows, A};

// 21. The inherited staple rule on collation, switched off.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, {}, {}, {}};

// 22. The Z-fold of mixed sizes by its direction (4098), paper size and orientation (columns portrait,
// landscape): "Left" refuses the small sizes and needs landscape for the large ones, "Right" needs portrait
// for the large ones.
inline constexpr RuleInput kMixDirectionIn[] = {{4097}, {8}, {4098}, {7}};
inline constexpr Arg kMixDirectionCols[] = {1, 2};
inline constexpr Arg kMixDirectionRows[] = {
    6, 9,   0, P, P,
    6, 13,  0, P, P,
    6, 1,   0, P, P,
    6, 258, 0, P, P,
    6, 283, 0, P, P,
    6, 8,   0, P, A,
    6, 12,  0, P, A,
    6, 3,   0, P, A,
    6, 257, 0, P, A,
    6, 282, 0, P, A,
    6, 8,   1, A, P,
    6, 12,  1, A, P,
    6, 3,   1, A, P,
    6, 257, 1, A, P,
    6, 282, 1, A, P,
};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", kOwner,
                                                                  kMixDirectionIn, kMixDirectionCols,
                                                                  kMixDirectionRows, A};

// ---- tab paper (4120, any nonzero value prints tabs)

// Rows over (4120, one value): the value needed, or refused, while tabs print.
template <LONG V>
inline constexpr Arg kTabNeedsRows[] = {
    0, X, A,
    X, V, A,
    X, X, P,
};
template <LONG V>
inline constexpr Arg kTabRefusesRows[] = {
    0, X, A,
    X, V, P,
};

// 23. Tabs only from "Auto", the large Tray6 and the manual feed.
int TabFromTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, {}, {}, {}, A, TabFromTray};
// 24. Not with the "SintenBox" print type.
inline constexpr RuleInput kTabShintenIn[] = {{4120}, {334}};
inline constexpr RuleSpec CSR_TABPRINTtoSHINTENBOX{"CSR_TABPRINTtoSHINTENBOX", kOwner, kTabShintenIn, {},
                                                   kTabRefusesRows<3>, A};
// 25. From "Auto" or the manual feed only on index paper.
int TabOnIndexPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, {}, {}, {}, A, TabOnIndexPaper};
// 26 to 29. Collated, 1-up, simplex, not as a poster.
inline constexpr RuleInput kTabCollateIn[] = {{4120}, {18}};
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE{"CSR_TABPRINTtoCOLLATE", kOwner, kTabCollateIn, {},
                                                kTabRefusesRows<0>, A};
inline constexpr RuleInput kTabNupIn[] = {{4120}, {295}};
inline constexpr RuleSpec CSR_TABPRINTtoNUP{"CSR_TABPRINTtoNUP", kOwner, kTabNupIn, {}, kTabNeedsRows<1>, A};
inline constexpr RuleInput kTabDuplexIn[] = {{4120}, {16}};
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX{"CSR_TABPRINTtoDUPLEX", kOwner, kTabDuplexIn, {}, kTabNeedsRows<1>, A};
inline constexpr RuleInput kTabComposeIn[] = {{4120}, {321}};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kOwner, kTabComposeIn, {},
                                                    kTabRefusesRows<1>, A};
// 30. No cover or insert sheet.
int TabWithoutCovers(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoCOVER{"CSR_TABPRINTtoCOVER", kOwner, {}, {}, {}, A, TabWithoutCovers};
// 31. No OHP interleaving.
inline constexpr RuleInput kTabOhpIn[] = {{4120}, {481}};
inline constexpr Arg kTabOhpRows[] = {
    1, 1, P,
    2, 1, P,
    3, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET{"CSR_TABPRINTtoOHPINSERTSHEET", kOwner, kTabOhpIn, {},
                                                       kTabOhpRows, A};
// 32 to 34. No staple, punch or fold.
inline constexpr RuleInput kTabStapleIn[] = {{4120}, {320}};
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE{"CSR_TABPRINTtoSTAPLE", kOwner, kTabStapleIn, {}, kTabNeedsRows<0>, A};
inline constexpr RuleInput kTabPunchIn[] = {{4120}, {341}};
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH{"CSR_TABPRINTtoPUNCH", kOwner, kTabPunchIn, {}, kTabNeedsRows<0>, A};
inline constexpr RuleInput kTabFoldIn[] = {{4120}, {4097}};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, kTabFoldIn, {}, kTabNeedsRows<0>, A};
// 35. Only on A4 or 8.5X11, the output size or else the paper size.
int TabOnTabSizes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kOwner, {}, {}, {}, A, TabOnTabSizes};
// 36. From the manual feed not turned "YOKO".
inline constexpr RuleInput kTabMsiIn[] = {{4120}, {265}, {438}};
inline constexpr Arg kTabMsiRows[] = {
    0, 4, X, A,
    X, 4, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT{"CSR_TABPRINTtoMSIORIENT", kOwner, kTabMsiIn, {}, kTabMsiRows, A};
// 37. The inherited rule on the output bin, switched off.
inline constexpr RuleSpec CSR_TABPRINTtoOUTBIN{"CSR_TABPRINTtoOUTBIN", kOwner, {}, {}, {}};

// ---- folding, output and label paper

// 38 to 41. The Z-fold of mixed sizes to the main or finisher tray; no fold from Tray3, Tray4 or the small
// feeder's Tray6; the paper types that fold; no heavy or special paper to a mail box.
int MixedZFoldToMainOrFinisher(CMemberLists& owner, CAttrSet& set, int* result);
int FoldFromFoldingTrays(CMemberLists& owner, CAttrSet& set, int* result);
int FoldOnFoldingTypes(CMemberLists& owner, CAttrSet& set, int* result);
int MailBoxOnPlainTypes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_ZFOLDMIXtoOUTBIN{"CSR_ZFOLDMIXtoOUTBIN", kOwner, {}, {}, {}, A,
                                               MixedZFoldToMainOrFinisher};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, A, FoldFromFoldingTrays};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, {}, {}, {}, A, FoldOnFoldingTypes};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoPAPERTYPE{"CSR_OUTPUTSELECTIONtoPAPERTYPE", kOwner, {}, {}, {}, A,
                                                         MailBoxOnPlainTypes};

// 42 to 45. Label paper (68) from the manual feed (388) or chosen by automatic selection (4102): simplex, no
// saddle stitching, no saddle fold, no fold (columns fold types 0 to 5).
inline constexpr Arg kLabel = 68;
inline constexpr RuleInput kLabelDuplexIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr Arg kLabelDuplexCols[] = {1, 2, 3};
inline constexpr Arg kLabelDuplexRows[] = {
    kLabel, X,      4, A, P, P,
    X,      kLabel, 7, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE_Grivolt3{"CSR_DUPLEXtoPAPERTYPE_Grivolt3", kOwner, kLabelDuplexIn,
                                                         kLabelDuplexCols, kLabelDuplexRows, A};
inline constexpr RuleInput kLabelSaddleIn[] = {{388}, {4102}, {265}, {4112}};
inline constexpr Arg kLabelSaddleStapleRows[] = {
    kLabel, X,      4, 2, P,
    X,      kLabel, 7, 2, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING_Grivolt3{
    "CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING_Grivolt3", kOwner, kLabelSaddleIn, {}, kLabelSaddleStapleRows, A};
inline constexpr Arg kLabelSaddleFoldRows[] = {
    kLabel, X,      4, 1, P,
    X,      kLabel, 7, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoFINISHINGFOLD_Grivolt3{"CSR_INPUTBINtoFINISHINGFOLD_Grivolt3", kOwner,
                                                               kLabelSaddleIn, {}, kLabelSaddleFoldRows, A};

// 46 to 49. Label paper on the manual feed while a cover comes from it: no saddle stitching, saddle fold,
// staple (columns positions 0 to 11) or punch (columns 0 to 5); without such a cover the rules allow.
inline constexpr auto kCoverFromManualFeed = production::kCoverHook;
inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {4112}};
inline constexpr Arg kCoverSaddleStapleRows[] = {
    kLabel, 2, P,
};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER_Grivolt3{"CSR_COVERBINtoUSE_SADDLESTAPLER_Grivolt3",
                                                                   kOwner, kCoverSaddleIn, {}, kCoverSaddleStapleRows,
                                                                   A, kCoverFromManualFeed};
inline constexpr Arg kCoverSaddleFoldRows[] = {
    kLabel, 1, P,
};
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD_Grivolt3{"CSR_COVERBINtoFINISHINGFOLD_Grivolt3", kOwner,
                                                               kCoverSaddleIn, {}, kCoverSaddleFoldRows, A,
                                                               kCoverFromManualFeed};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr RuleInput kCoverStapleIn[] = {{388}, {320}};
inline constexpr Arg kCoverStapleRows[] = {
    kLabel, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE_Grivolt3{"CSR_COVERBINtoPAPERTYPE_Grivolt3", kOwner, kCoverStapleIn,
                                                           kStapleCols, kCoverStapleRows, A, kCoverFromManualFeed};
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {341}};
inline constexpr Arg kCoverPunchRows[] = {
    kLabel, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION_Grivolt3{"CSR_COVERBINtoPUNCHPOSITION_Grivolt3", kOwner,
                                                               kCoverPunchIn, kPunchCols, kCoverPunchRows, A,
                                                               kCoverFromManualFeed};

// 50 to 55. Label paper from the manual feed (265 = 4, 388) or by automatic selection (265 = 7, 4102): no
// staple, no punch, no fold, and only the main trays (columns 1, 23, 12, 21 and, from the manual feed, 20).
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}, {320}};
inline constexpr RuleInput kStapleTypeApsIn[] = {{265}, {4102}, {320}};
inline constexpr Arg kManualStapleRows[] = {
    4, kLabel, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr Arg kApsStapleRows[] = {
    7, kLabel, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE_Grivolt3{"CSR_STAPLEtoPAPERTYPE_Grivolt3", kOwner, kStapleTypeIn,
                                                         kStapleCols, kManualStapleRows, A};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPEAPS_Grivolt3{"CSR_STAPLEtoPAPERTYPEAPS_Grivolt3", kOwner,
                                                            kStapleTypeApsIn, kStapleCols, kApsStapleRows, A};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr RuleInput kPunchTypeApsIn[] = {{265}, {4102}, {341}};
inline constexpr Arg kManualPunchRows[] = {
    4, kLabel, A, P, P, P, P, P,
};
inline constexpr Arg kApsPunchRows[] = {
    7, kLabel, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS_Grivolt3{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS_Grivolt3", kOwner,
                                                                   kPunchTypeApsIn, kPunchCols, kApsPunchRows, A};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE_Grivolt3{"CSR_PUNCHPOSITIONtoPAPERTYPE_Grivolt3", kOwner,
                                                                kPunchTypeIn, kPunchCols, kManualPunchRows, A};
inline constexpr RuleInput kLabelFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr Arg kLabelFoldRows[] = {
    kLabel, X,      4, A, P, P, P, P, P,
    X,      kLabel, 7, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING_Grivolt3{"CSR_PAPERTYPEtoFOLDING_Grivolt3", kOwner, kLabelFoldIn,
                                                          kPunchCols, kLabelFoldRows, A};
inline constexpr RuleInput kBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr Arg kManualBinCols[] = {1, 23, 12, 21, 20};
inline constexpr Arg kManualBinRows[] = {
    4, kLabel, A, A, P, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE_Grivolt3{"CSR_OUTBINtoPAPERTYPE_Grivolt3", kOwner, kBinTypeIn,
                                                         kManualBinCols, kManualBinRows, A};
inline constexpr RuleInput kBinTypeApsIn[] = {{265}, {4102}, {266}};
inline constexpr Arg kApsBinCols[] = {1, 23, 12, 21};
inline constexpr Arg kApsBinRows[] = {
    7, kLabel, A, A, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS_Grivolt3{"CSR_OUTBINtoPAPERTYPEAPS_Grivolt3", kOwner,
                                                            kBinTypeApsIn, kApsBinCols, kApsBinRows, A};

// ---- device-option converters

// Without the folded-paper tray (793 = 0) the Z-folds and tri-folds end, and the output goes to the main tray
// of the finisher (807 = 3: 23, 4: 1).
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Label paper for automatic selection (4102 = 68) becomes "Anything" without the large-capacity tray of kind 3.
class DEVAC_OptionHCFSelect_Grivolt3 : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect_Grivolt3(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_OptionHCFSelect_Grivolt3") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The separator sheets' Tray6 of a large-capacity tray the device lacks, and Tray8 without finisher 4, end.
class DEVAC_DeviceOption_SeparatorSheet : public CAttrConverter {
 public:
  explicit DEVAC_DeviceOption_SeparatorSheet(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_DeviceOption_SeparatorSheet") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the mail-box sorter (772 = 0) the mail-box outputs go to the main tray and the bins' assignment to
// the application.
class DEVAC_MailBox : public CAttrConverter {
 public:
  explicit DEVAC_MailBox(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBox") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace grivolt::iii
