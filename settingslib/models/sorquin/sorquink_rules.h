// The constraint rules of CQvDdmSorquinK, numbered by their place among the class's members (7 to 29), and its
// two device-option converters.
#pragma once

#include "settingslib/models/sorquin/sorquin_rules.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/value_kit.h"

namespace sorquink {

using rule_values::A;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmSorquinK";

// Foldings in the column order of the folding rules: none, Z, Z of mixed sizes, tri-fold outside and inside,
// folio, folio of several sheets.
inline constexpr Arg kFoldCols[] = {0, 1, 6, 2, 3, 4, 5};

// ---- mixed-size finishing: staple 9 or 10, punch 5 or the Z-fold of mixed sizes (4097 = 6)

// The rule allows when the set holds no mixed-size finishing.
int WithoutMixedFinishing(CMemberLists& owner, CAttrSet& set, int* result);

// 8. Mixed-size finishing only with "SameAsPaperSize" and one of ten paper sizes.
inline constexpr RuleInput kMixSizeIn[] = {{262}, {8}};
inline constexpr auto kMixSizeRows = GeneratedRows<3, 10>([](auto line) {
  for (LONG s : {8, 9, 12, 13, 3, 1, 258, 257, 283, 282}) line({kSameAsPaperSize, s, A});
});
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixSizeIn, {},
                                                        kMixSizeRows, P, WithoutMixedFinishing};

// 9. Mixed-size finishing needs mixed-size printing (498), the plain Z-fold needs it off.
inline constexpr RuleInput kMixPrintIn[] = {{320}, {341}, {4097}, {498}};
inline constexpr Arg kMixPrintRows[] = {
    9,  X, X, 0, P,
    10, X, X, 0, P,
    X,  5, X, 0, P,
    X,  X, 1, 1, P,
    X,  X, 6, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", kOwner, kMixPrintIn, {}, kMixPrintRows, A};

// 10. Mixed-size finishing only at one page per sheet.
inline constexpr RuleInput kMixNupIn[] = {{320}, {341}, {4097}, {295}};
inline constexpr Arg kMixNupRows[] = {
    9,  X, X, 1, A,
    9,  X, X, X, P,
    10, X, X, 1, A,
    10, X, X, X, P,
    X,  5, X, 1, A,
    X,  5, X, X, P,
    X,  X, 6, 1, A,
    X,  X, 6, X, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                  kMixNupIn, {}, kMixNupRows, A};

// 11. Mixed-size finishing takes its paper from "Auto" or tray 5 only.
inline constexpr RuleInput kMixTrayIn[] = {{320}, {341}, {4097}, {265}};
inline constexpr Arg kMixTrayRows[] = {
    9,  X, X, 7, A,
    9,  X, X, 4, A,
    9,  X, X, X, P,
    10, X, X, 7, A,
    10, X, X, 4, A,
    10, X, X, X, P,
    X,  5, X, 7, A,
    X,  5, X, 4, A,
    X,  5, X, X, P,
    X,  X, 6, 7, A,
    X,  X, 6, 4, A,
    X,  X, 6, X, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixTrayIn, {}, kMixTrayRows, A};

// 12. Mixed-size finishing without a binding margin (267).
inline constexpr RuleInput kMarginMixIn[] = {{267}, {320}, {341}, {4097}};
inline constexpr Arg kMarginMixRows[] = {
    0, X,  X, X, A,
    X, 9,  X, X, P,
    X, 10, X, X, P,
    X, X,  5, X, P,
    X, X,  X, 6, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXPRINT{"CSR_MARGINSIDEtoMIXPRINT", kOwner, kMarginMixIn, {},
                                                   kMarginMixRows, A};

// 13. The combinations of staple, punch and folding mixed-size finishing allows.
inline constexpr RuleInput kMixFinishIn[] = {{320}, {341}, {4097}};
inline constexpr Arg kMixFinishRows[] = {
    9,  0, X, A,
    9,  5, X, A,
    9,  X, 0, A,
    9,  X, 6, A,
    10, 0, X, A,
    10, 5, X, A,
    10, X, 0, A,
    10, X, 6, A,
    0,  5, X, A,
    X,  5, 0, A,
    X,  5, 6, A,
    0,  X, 6, A,
    X,  0, 6, A,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, kMixFinishIn, {}, kMixFinishRows, P,
                                                                     WithoutMixedFinishing};

// 18. The Z-fold of mixed sizes by direction (4098, 0 left) and orientation (columns portrait, landscape): left
// never for the five smaller sizes; for the five larger left needs landscape, right portrait.
inline constexpr RuleInput kZFoldMixIn[] = {{4097}, {8}, {4098}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr auto kZFoldMixRows = GeneratedRows<5, 15>([](auto line) {
  for (LONG s : {9, 13, 1, 258, 283}) line({6, s, 0, P, P});
  for (LONG s : {8, 12, 3, 257, 282}) line({6, s, 0, P, A});
  for (LONG s : {8, 12, 3, 257, 282}) line({6, s, 1, A, P});
});
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZFoldMixIn, kOrientationCols, kZFoldMixRows, A};

// ---- folding

// 7. With "SameAsPaperSize" no folding, the Z-fold or the Z-fold of mixed sizes only.
inline constexpr RuleInput kOutFoldIn[] = {{262}, {8}, {4097}};
inline constexpr Arg kOutFoldRows[] = {
    kSameAsPaperSize, X, 0, A,
    kSameAsPaperSize, X, 1, A,
    kSameAsPaperSize, X, 6, A,
    kSameAsPaperSize, X, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldIn, {}, kOutFoldRows, A};

// 14. Paper from tray 3, tray 4 and the feeders' trays is not folded.
inline constexpr RuleInput kFoldTrayIn[] = {{265}, {4097}};
inline constexpr auto kFoldTrayRows = GeneratedRows<8, 5>([](auto line) {
  for (LONG t : {2, 257, 11, 273, 268}) line({t, A, P, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldTrayIn, kFoldCols,
                                                kFoldTrayRows, A};

// 15. Z-folds to a main tray or the finisher, tri-folds to the folded-paper tray, folios to the booklet tray
// (columns the main trays 1 and 23, finisher 12, booklet 21, folded-paper 20).
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kBinCols[] = {1, 23, 12, 21, 20};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, A, A, A,
    1, A, A, A, P, P,
    6, A, A, A, P, P,
    2, P, P, P, P, A,
    3, P, P, P, P, A,
    4, P, P, P, A, P,
    5, P, P, P, A, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kBinCols, kFoldBinRows, A};

// 16. Staples with no folding or the Z-fold, the mixed-size staples with the Z-fold of mixed sizes, the saddle
// stitch with the folio of several sheets.
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr auto kFoldStapleRows = GeneratedRows<8, 11>([](auto line) {
  for (LONG s = 1; s <= 8; ++s) line({s, A, A, P, P, P, P, P});
  for (LONG s : {9, 10}) line({s, A, P, A, P, P, P, P});
  line({11, A, P, P, P, P, P, A});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldCols,
                                              kFoldStapleRows, A};

// 17. Punching with no folding or the Z-fold, mixed-size punching with the Z-fold of mixed sizes.
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr auto kFoldPunchRows = GeneratedRows<8, 5>([](auto line) {
  for (LONG p = 1; p <= 4; ++p) line({p, A, A, P, P, P, P, P});
  line({5, A, P, A, P, P, P, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldCols, kFoldPunchRows,
                                             A};

// 19. Tri-folds and the single-sheet folio without covers or insert sheets.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
inline constexpr auto kFoldCoverRows = GeneratedRows<5, 9>([](auto line) {
  for (LONG f : {2, 3, 4}) line({f, 1, X, X, P});
  for (LONG f : {2, 3, 4}) line({f, X, 1, X, P});
  for (LONG f : {2, 3, 4}) line({f, X, X, 1, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows, A};

// 20. Folding by paper type: from tray 5 by its type (388), from "Auto" by the type for automatic selection
// (4102).
inline constexpr RuleInput kTypeFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr Arg kTypeFoldRows[] = {
    56, X,  4, A, A, A, A, A, P, P,
    1,  X,  4, A, P, P, P, P, A, A,
    2,  X,  4, A, P, P, P, P, A, A,
    9,  X,  4, A, P, P, P, P, P, P,
    54, X,  4, A, P, P, P, P, P, P,
    55, X,  4, A, P, P, P, P, P, P,
    3,  X,  4, A, P, P, P, P, P, P,
    X,  56, 7, A, A, A, A, A, P, P,
    X,  1,  7, A, P, P, P, P, A, A,
    X,  54, 7, A, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldIn, kFoldCols,
                                                 kTypeFoldRows, A};

// 21. Folding without a poster, booklets only with the folio of several sheets (columns page composition 0, 1,
// 2).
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

// 22. Folding without OHP interleaf sheets (columns 481 on, off); any other value refused.
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr Arg kFoldOhpRows[] = {
    0, A, A,
    1, P, A,
    6, P, A,
    2, P, A,
    3, P, A,
    4, P, A,
    5, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldOhpIn, kOnOffCols,
                                                      kFoldOhpRows, P};

// 23. Tab printing (967) without folding.
inline constexpr RuleInput kTabFoldIn[] = {{967}, {4097}};
inline constexpr Arg kTabFoldRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, kTabFoldIn, {}, kTabFoldRows, P};

// ---- separator sheets (4116, 0 off)

// 24. Separator sheets only with no folding or a Z-fold.
inline constexpr RuleInput kFoldSeparatorIn[] = {{4097}, {4116}};
inline constexpr Arg kFoldSeparatorRows[] = {
    0, X, A,
    1, X, A,
    6, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldSeparatorIn, {},
                                                      kFoldSeparatorRows, P};

// 25. No separator sheets with OHP interleaf sheets.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// ---- barcode mode (968)

// 26. Not into the confidential box (334 = 3).
inline constexpr RuleInput kBarcodeBoxIn[] = {{968}, {334}};
inline constexpr Arg kBarcodeBoxRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, kBarcodeBoxIn, {},
                                                      kBarcodeBoxRows, A};

// 27. Only at the automatic resolution (443 = 0).
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};

// 28, 29. Neither with toner save (488) nor with light-ink printing (486).
inline constexpr RuleInput kBarcodeTonerIn[] = {{968}, {488}};
inline constexpr RuleInput kBarcodeLightIn[] = {{968}, {486}};
inline constexpr Arg kBothOnRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, kBarcodeTonerIn, {},
                                                     kBothOnRows, A};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, kBarcodeLightIn, {},
                                                   kBothOnRows, A};

// ---- device-option converters: each corrects what the device cannot carry out, and answers 1

// 30. Without the folded-paper tray (793 = 0) the Z-folds and tri-folds go: to the main tray of the finisher
// kind (23 with finisher 3, 1 with finisher 4), no folding, no Z-fold.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// 31. A tray of a feeder that is not installed (810: 0 none, 1 the one-tray feeder, 2 the two-tray one) falls
// back: the paper source and the interleaf tray (interleaf sheets off) to "Auto", the cover and insert-sheet
// trays to Tray1, separator sheets off. Each tray setting is tested whatever the feeder.
inline constexpr LONG kNoFeederTrays[] = {11, 273, 268};
inline constexpr LONG kOneTrayFeederLacks[] = {273, 268};
inline constexpr LONG kTwoTrayFeederLacks[] = {11};
inline constexpr LackingTrays kFeederLacks[] = {
    {0, kNoFeederTrays}, {1, kOneTrayFeederLacks}, {2, kTwoTrayFeederLacks}};
inline constexpr TrayFallbackSpec DEVAC_OptionHCFSelect{
    .name = "DEVAC_OptionHCFSelect", .optionId = 810, .choices = kFeederLacks,
    .writes = TrayWrites::kEveryTarget,
    .testsEveryTray = true};

}  // namespace sorquink
