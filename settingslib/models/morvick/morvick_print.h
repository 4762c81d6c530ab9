// The print-setting converters of CQvDdmMorvick: those equal to another family's are taken by `using`, the
// rest are its own.
#pragma once

#include "settingslib/models/bilvarn/bilvarn_print.h"
#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/models/mirvash/mirvash_print.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

class CMemberLists;

namespace morvick {

using words::kOne;
using words::kYesNoRows;

using lorvan::AC_SPL_SetDefault;

// The papers of the Mirvash family and "A6".
inline constexpr Arg kA6Row[] = {
    "A6", 70,
};
inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr auto kPaperSizeRows = words::Rows(mirvash::kPaperSizeRows, kA6Row);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeRows = words::Rows(mirvash::kOutPaperSizeRows, kA6Row);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

using lorvan::AC_Collate;
using lorvan::AC_DepartmentSort;
using lorvan::AC_OutBin;
// "Tray2" only with the tray module (805 = 1); the cover and insert trays have no "Auto".
inline constexpr ConverterSpec AC_PaperSource = lorvan::kPaperSource;
inline constexpr ConverterSpec AC_FrontCoverBin = lorvan::kFrontCoverBin;
inline constexpr ConverterSpec AC_BackCoverBin = lorvan::kBackCoverBin;
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = lorvan::kInsertSheetInterposerBin;

// Paper types: the Mirvash family's and these; "SuperThick3" only for the paper type, "Anything" only for
// automatic tray selection.
inline constexpr Arg kMorePaperTypeRows[] = {
    "Unsetup",      0,
    "CoatedPaper",  24,
    "CoatedPaper2", 29,
    "Preprinted",   71,
    "CoatedPaper3", 59,
};
inline constexpr auto kPaperTypeBothRows = words::Rows(mirvash::kPaperTypeRows, kMorePaperTypeRows);
inline constexpr Arg kSuperThick3Row[] = {
    "SuperThick3", 84,
};
inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr auto kPaperTypeRows = words::Rows(kPaperTypeBothRows, kSuperThick3Row);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr auto kPaperTypeForAPSRows = words::Rows(mirvash::kAnythingRow, kPaperTypeBothRows);
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

// Print type (334) and form creation (336): confidential and sample prints need the RAM disk (1429 = 1), a fax
// one of the fax models.
bool IsFaxModelOwner(CMemberLists& owner);
inline constexpr WordGate kStoredPrintsNeedRamDisk[] = {{"Yes", "SamplePrint", {1429, kOne}}};
inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
    "No",          0, 0,
    "CreateForm",  0, 1,
};
inline constexpr Arg kFaxPrintTypeRow[] = {
    "Fax", 5, 0,
};
inline constexpr auto kFaxModelPrintTypeRows = words::Rows(kPrintTypeRows, kFaxPrintTypeRow);
// The RAM disk is asked after the targets, before any word.
inline constexpr ConverterSpec kFaxModelPrintType = AskingConditions(
    {"AC_PrintType", 1131, kPrintTypeT, kFaxModelPrintTypeRows, {}, kStoredPrintsNeedRamDisk},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec kPrinterPrintType = AskingConditions(
    {"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kStoredPrintsNeedRamDisk}, ConvConditions::AfterTheTargets);
inline constexpr ConverterChoice kPrintTypeChoices[] = {{&kFaxModelPrintType, IsFaxModelOwner},
                                                        {&kPrinterPrintType}};
inline constexpr ChoiceSpec AC_PrintType{"AC_PrintType", kPrintTypeChoices};

// A text of at most 12 bytes.
using bilvarn::AC_ConfidentialDocumentName;

// "Auto" colour, and the colour adjustments other than "Offer", only without the colour restriction
// (1106 = 0); the print mode by the colour mode.
inline constexpr ConverterSpec AC_SPL_SetColorMode = lorvan::kColorMode;
using lorvan::AC_PrintMode;
inline constexpr ConverterSpec AC_AdjustQuality = lorvan::kAdjustQuality;
using lorvan::AC_Qualitytype;
using lorvan::AC_ImageAutoAdjust;
using lorvan::AC_Res;
using lorvan::AC_TonerSave;
using lorvan::AC_TTBitmap;
using lorvan::AC_FormMake;
inline constexpr const ConverterSpec& AC_UserFontName = mirvash::kUserFontName;
inline constexpr const ConverterSpec& AC_FontName = mirvash::kFontName;
using lorvan::AC_GuaranteePrintDocProp;
using lorvan::AC_TopCover;
using lorvan::AC_BackCover;
using lorvan::AC_InsertSheetInterposer;
using lorvan::AC_NupFrame;
using lorvan::AC_PaperMargin;
using lorvan::AC_ErrorReport;
using lorvan::AC_PrintToCover;
using lorvan::AC_AdjusutSharpness;
using lorvan::AC_ScreenAdjust;
using lorvan::AC_SwitchMonoPrint;
using lorvan::AC_SpecifyMargins;
using lorvan::AC_DisplayOversizePaper;
using lorvan::AC_UseDmColor;
using lorvan::AC_PseudoAlphablend;
using lorvan::AC_LetterheadDuplex;
using lorvan::AC_PassThrough;

// The page number of one more insert sheet (2 to 9999) into the first free position of 415 to 434; the empty
// value clears all twenty.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// Pages per sheet, page order and orientation: the common words without nine pages per sheet.
// The layout words look their targets up before the word is compared.
using AC_FitToOutPaper = common::AC_FitToOutPaperTargetsFirst;
using AC_Nup = common::AC_NupTargetsFirst;

// Barcodes at 600 dpi with the automatic resolution choice; "No" leaves the other targets.
using rule_values::X;
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 470, 493};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, lorvan::Packed(600), 600, 600, 0, 0, 0, 0,
    "No",  0, X,                   X,   X,   X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr DWORD kElectronicSortT[] = {509};
inline constexpr ConverterSpec AC_ElectronicSort{"AC_ElectronicSort", 1477, kElectronicSortT, kYesNoRows};

// Inherited keywords this model refuses.
using lorvan::AC_OHPInsertSeet;
using lorvan::AC_OHPInsertSheet;
using lorvan::AC_OHPInsertSheetType;
using lorvan::AC_SintenBoxNumber;
using lorvan::AC_SintenBoxPassword;
using lorvan::AC_MixPageOrientation;
using lorvan::AC_TextGrayGuarantee;
using lorvan::AC_TextColorToBlack;
using lorvan::AC_GraphGrayGuarantee;
using lorvan::AC_GraphColorToBlack;
inline constexpr RefusedSpec AC_Graph0PathClose{"AC_Graph0PathClose", 1104};
using lorvan::AC_GraphicDisporsal;
using lorvan::AC_ImageSmoothing;
using lorvan::AC_ColorToBlack;
inline constexpr RefusedSpec AC_ColorToBlack2{"AC_ColorToBlack2", 1176};
using lorvan::AC_PrintArea;
using lorvan::AC_EnableMixsizePrint;
using lorvan::AC_DelayedPrintHour;
using lorvan::AC_DelayedPrintMinute;
using lorvan::AC_DevmodeBufferCheck;

}  // namespace morvick
