// The setting converters of CQvDvmdParvenke.
#pragma once

#include "settingslib/models/wideformat/parvenke.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/words.h"

namespace parvenke {

using words::kYesNoRows;
inline constexpr LONG kKeep = kAnyValue;

// The standard sizes, then the long sizes.
inline constexpr Arg kStandardPaperRows[] = {
    "A0", 257, "A1", 270, "A2", 66, "A3", 8, "A4", 9, "B1", 259, "B2", 260, "B3", 261, "B4", 12,
    "TokuA0_1", 295, "TokuA1_1", 296, "TokuA1_2", 297, "TokuA2_1", 298, "TokuA2_2", 299, "TokuA3_1", 258,
    "TokuA3_2", 268, "E-Arch", 269, "D-Arch", 293, "C-Arch", 271, "B-Arch", 272, "A-Arch", 294,
};
inline constexpr Arg kLongPaperRows[] = {
    "LongA0", 274, "LongA1", 275, "LongA2", 276, "LongA3", 277, "LongB1", 278, "LongB2", 279, "LongB3", 280,
    "LongB4", 281, "LongTokuA0_1", 282, "LongTokuA1_1", 283, "LongTokuA1_2", 284, "LongTokuA2_1", 285,
    "LongTokuA2_2", 286, "LongTokuA3_1", 300, "LongTokuA3_2", 301, "LongE-Arch", 302, "LongD-Arch", 303,
    "LongC-Arch", 304, "LongB-Arch", 292,
};
inline constexpr auto kPaperRows = words::Rows(kStandardPaperRows, kLongPaperRows);
inline constexpr Arg kOutPaperOwnRows[] = {
    "SameAsPaperSize", 267,
    "SamePrinterSize", 273,
    "FitToImageSize",  305,
};
inline constexpr auto kOutPaperRows = words::Rows(kOutPaperOwnRows, kPaperRows);

template <DWORD... Ids>
inline constexpr DWORD kItems[] = {Ids...};

inline constexpr RefusedSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134};
inline constexpr ConverterSpec kJobId{"AC_SPL_SetJobID", 1046, kItems<329>, ConvKind::Text, 0, 48};
inline constexpr ConverterChoice kJobIdChoices[] = {{&kJobId, JobModelOwner}};
inline constexpr ChoiceSpec AC_SPL_SetJobID{"AC_SPL_SetJobID", kJobIdChoices};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kItems<8>, kPaperRows};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kItems<262>, kOutPaperRows};
inline constexpr ConverterSpec AC_Scale{"AC_Scale", 1063, kItems<263>, ConvKind::Number, 22, 423};
inline constexpr Arg kPortLandRows[] = {"Port", 1, "Land", 2};
inline constexpr ConverterSpec AC_Orientation{"AC_Orientation", 1061, kItems<7>, kPortLandRows};
inline constexpr ConverterSpec AC_NupOrientation{"AC_NupOrientation", 1066, kItems<264>, kPortLandRows};
inline constexpr Arg kPageRotateRows[] = {"Yes", 3, "No", 0};
inline constexpr ConverterSpec AC_PageRotate{"AC_PageRotate", 1062, kItems<437>, kPageRotateRows};
// Pages per sheet (295), their order (264) and the orientation (7).
inline constexpr Arg kNupRows[] = {
    "1Up",              1, kKeep, kKeep,
    "2Up-Jun",          2, 1,     kKeep,
    "4Up-JunYOKO",      4, 3,     kKeep,
    "4Up-JunTATE",      4, 4,     kKeep,
    "2Up-Jun-PORT",     2, 1,     1,
    "2Up-Jun-LAND",     2, 1,     2,
    "4Up-JunYOKO-PORT", 4, 3,     1,
    "4Up-JunYOKO-LAND", 4, 3,     2,
    "4Up-JunTATE-PORT", 4, 4,     1,
    "4Up-JunTATE-LAND", 4, 4,     2,
};
inline constexpr ConverterSpec AC_FitToOutPaper{"AC_FitToOutPaper", 1003, kItems<295, 264, 7>, kNupRows};
inline constexpr ConverterSpec AC_Nup{"AC_Nup", 1053, kItems<295, 264, 7>, kNupRows};
inline constexpr Arg kOutBinRows[] = {
    "SamePrinter", 0,  "Size", 1,  "Mix", 2,   "Sorter", 3,  "Toptray", 14, "Bin1", 4,  "Bin2", 5,   "Bin3", 6,
    "Bin4",        7,  "Bin5", 8,  "Bin6", 9,  "Bin7", 10,   "Bin8", 11,    "Bin9", 12, "Bin10", 13,
};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kItems<377>, kOutBinRows};
inline constexpr Arg kSourceRows[] = {"Auto", 7, "Roll1", 1, "Roll2", 3, "Roll3", 2, "Roll4", 257, "MSI", 4};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kItems<13>, kSourceRows};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kItems<12>, ConvKind::Number, 1, 99};
inline constexpr Arg kCollateRows[] = {"Yes", 1, 1, "No", 0, 0};
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kItems<450, 18>, kCollateRows};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kItems<450, 18>, kCollateRows};
inline constexpr Arg kPaperTypeRows[] = {"SamePrinter", 32, "Normal", 31, "TracingPaper", 5, "Film", 6};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kItems<388>, kPaperTypeRows};
inline constexpr Arg kBindingRows[] = {"0mm", 1, "20mm", 2, "25mm", 3, "30mm", 4, "50mm", 5};
inline constexpr ConverterSpec AC_BindingMarginPlace{"AC_BindingMarginPlace", 1070, kItems<411>, kBindingRows};
inline constexpr Arg kPrintModeRows[] = {"Speed", 0, "Quality", 1, "Plan", 2};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kItems<333>, kPrintModeRows};
inline constexpr ConverterSpec AC_AdjustObjectContrast{"AC_AdjustObjectContrast", 1084, kItems<285>, ConvKind::Number,
                                                       -100, 100};
inline constexpr Arg kResRows[] = {"400", 400, 400, "600", 600, 600, "200", 200, 200};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kItems<20, 21>, kResRows};
inline constexpr ConverterSpec AC_ColorToBlack{"AC_ColorToBlack", 1056, kItems<479>, kYesNoRows};
inline constexpr ConverterSpec kDocumentMonitor{"AC_DocumentMonitor", 1045, kItems<489>, kYesNoRows};
inline constexpr ConverterChoice kDocumentMonitorChoices[] = {{&kDocumentMonitor, JobModelOwner}};
inline constexpr ChoiceSpec AC_DocumentMonitor{"AC_DocumentMonitor", kDocumentMonitorChoices};
inline constexpr ConverterSpec AC_Zoom{"AC_Zoom", 1175, kItems<449>, kYesNoRows};
inline constexpr Arg kFoldingRows[] = {
    "SamePrinter", 0, "FoldingNone", 1, "Fan", 2,           "FanSingle", 3, "Cross", 4,
    "CrossSingle", 5, "Special",     6, "SpecialSingle", 7, "170mm",     8,
};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, kItems<376>, kFoldingRows};
inline constexpr ConverterSpec AC_FitToImageSize{"AC_FitToImageSize", 1268, kItems<470>, kYesNoRows};
inline constexpr Arg kCutRows[] = {"Auto", 1, "Custom", 0};
inline constexpr ConverterSpec AC_SynchronizedCut{"AC_SynchronizedCut", 1269, kItems<453>, kCutRows};
// The Windows 9x family cuts up to 3276.
inline constexpr ConverterSpec kCutLength9x{"AC_SynchronizedCutLength", 1270, kItems<373>, ConvKind::Number, 297, 3276};
inline constexpr ConverterSpec kCutLength{"AC_SynchronizedCutLength", 1270, kItems<373>, ConvKind::Number, 297, 15000};
inline constexpr ConverterChoice kCutLengthChoices[] = {{&kCutLength9x, Is9xFamilyOwner}, {&kCutLength}};
inline constexpr ChoiceSpec AC_SynchronizedCutLength{"AC_SynchronizedCutLength", kCutLengthChoices};
inline constexpr Arg kOutputOrientationRows[] = {"Auto", 0, "Port", 1, "Land", 2};
inline constexpr ConverterSpec AC_OutputOrientation{"AC_OutputOrientation", 1271, kItems<332>, kOutputOrientationRows};
inline constexpr ConverterSpec AC_PrintPreview{"AC_PrintPreview", 1272, kItems<474>, kYesNoRows};
inline constexpr ConverterSpec AC_PrintToFile{"AC_PrintToFile", 1273, kItems<475>, kYesNoRows};
inline constexpr ConverterSpec AC_ReversePrint{"AC_ReversePrint", 1274, kItems<451>, kYesNoRows};
inline constexpr Arg kFoldPositionRows[] = {"205mm", 1, "210mm", 2, "215mm", 3};
inline constexpr ConverterSpec AC_FoldingAdjustment{"AC_FoldingAdjustment", 1275, kItems<412>, kFoldPositionRows};
inline constexpr ConverterSpec AC_FoldingRotate{"AC_FoldingRotate", 1276, kItems<488>, kYesNoRows};
inline constexpr ConverterSpec AC_FoldingCornerFold{"AC_FoldingCornerFold", 1277, kItems<487>, kYesNoRows};
inline constexpr Arg kBalerRows[] = {"SamePrinter", 0, "Yes", 2, "No", 1};
inline constexpr ConverterSpec AC_Baler{"AC_Baler", 1278, kItems<379>, kBalerRows};
inline constexpr Arg kDestinationRows[] = {"SamePrinter", 0, "Rear", 1, "Front", 2};
inline constexpr ConverterSpec AC_OutputDestination{"AC_OutputDestination", 1279, kItems<381>, kDestinationRows};

}  // namespace parvenke
