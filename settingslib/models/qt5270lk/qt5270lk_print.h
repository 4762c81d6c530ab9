// The setting converters of CQvDdmQT5270LK: new settings, the family's and the QT5200LK's replaced, and the
// keywords it withdraws.
#pragma once

#include <array>
#include <string_view>

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/models/qt5200lk/qt5200lk_print.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace qt5270lk {

using rule_values::X;
using words::kYesNoRows;

// ---- numbers

inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};
inline constexpr DWORD kSpecifyPagesT[] = {4124};
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kSpecifyPagesT, ConvKind::Number, 2, 65000};
inline constexpr DWORD kSpecifyUnitsT[] = {4122};
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kSpecifyUnitsT, ConvKind::Number, 2, 9999};
inline constexpr DWORD kScalingVerticalT[] = {8230};
inline constexpr ConverterSpec AC_ScalingVertical{"AC_ScalingVertical", 1430, kScalingVerticalT, ConvKind::Number,
                                                  2500, 40000};
inline constexpr DWORD kScalingHorizontalT[] = {8231};
inline constexpr ConverterSpec AC_ScalingHorizontal{"AC_ScalingHorizontal", 1431, kScalingHorizontalT,
                                                    ConvKind::Number, 2500, 40000};

// ---- on/off settings

inline constexpr DWORD kCollateT[] = {18};
inline constexpr ConverterSpec AC_Collate{"AC_Collate", 1044, kCollateT, kYesNoRows};
inline constexpr ConverterSpec AC_DepartmentSort{"AC_DepartmentSort", 1073, kCollateT, kYesNoRows};
inline constexpr DWORD kSwitchDuplexInJobT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexInJobT, kYesNoRows};
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows};
inline constexpr DWORD kDisplayOversizePaperT[] = {8194};
inline constexpr ConverterSpec AC_DisplayOversizePaper{"AC_DisplayOversizePaper", 1423, kDisplayOversizePaperT,
                                                       kYesNoRows};
inline constexpr DWORD kDisplayWarningT[] = {8196};
inline constexpr ConverterSpec AC_DisplayWarning{"AC_DisplayWarning", 1425, kDisplayWarningT, kYesNoRows};
inline constexpr DWORD kSpecifyMarginsT[] = {8193};
inline constexpr ConverterSpec AC_SpecifyMargins{"AC_SpecifyMargins", 1422, kSpecifyMarginsT, kYesNoRows};
inline constexpr DWORD kClipCoordinateT[] = {8235};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};

// ---- word settings

inline constexpr DWORD kFormMakeT[] = {339};
inline constexpr Arg kFormMakeRows[] = {
    "None",         0,
    "OverlayPrint", 1,
};
inline constexpr ConverterSpec AC_FormMake{"AC_FormMake", 1064, kFormMakeT, kFormMakeRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

inline constexpr DWORD kBindEdgeT[] = {8233};
inline constexpr Arg kBindEdgeRows[] = {
    "Pattern1", 0,
    "Pattern2", 1,
};
inline constexpr ConverterSpec AC_BindEdge{"AC_BindEdge", 1428, kBindEdgeT, kBindEdgeRows};

inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};

// Colour universal-design printing.
inline constexpr DWORD kColorUDPrintT[] = {8198};
inline constexpr Arg kColorUDPrintRows[] = {
    "None",      0,
    "TextLight", 1,
    "TextDark",  2,
    "UnderLine", 3,
};
inline constexpr ConverterSpec AC_ColorUDPrint{"AC_ColorUDPrint", 1421, kColorUDPrintT, kColorUDPrintRows};

// The poster division: the first number of the word times 256 plus the second.
inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

// Offset output (331) and the unit of an offset step (4121).
inline constexpr DWORD kOffsetCatchT[] = {331, 4121};
inline constexpr Arg kOffsetCatchRows[] = {
    "None",  0, 0,
    "Job",   1, 0,
    "Set",   2, 0,
    "Pages", 0, 1,
    "Units", 0, 2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};

// The separator-sheet tray, or "Off".
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr Arg kSeparatorSheetRows[] = {
    "Off",   0,
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorSheetRows};

// The paper colour for automatic paper selection.
inline constexpr DWORD kPaperColorAPST[] = {4115};
inline constexpr Arg kPaperColorAPSRows[] = {
    "White",     0,
    "Blue",      1,
    "Yellow",    2,
    "Green",     3,
    "Pink",      4,
    "Clear",     18,
    "Ivory",     5,
    "Gray",      6,
    "Buff",      7,
    "Goldenrod", 8,
    "Red",       9,
    "Orange",    10,
    "Define1",   11,
    "Define2",   12,
    "Define3",   13,
    "Define4",   14,
    "Define5",   15,
    "Other",     16,
    "Auto",      17,
};
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColorAPST, kPaperColorAPSRows};

// Paper types, and those for automatic paper selection.
inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Label",         9,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

// The resolution packed (horizontal times 65536 plus vertical), its two halves, and the resolution mode.
inline constexpr DWORD kResT[] = {14, 20, 21, 443};
inline constexpr Arg kResRows[] = {
    "200",  13107400, 200,  200,  2,
    "300",  19661100, 300,  300,  1,
    "600",  39322200, 600,  600,  3,
    "1200", 78644400, 1200, 1200, 4,
    "Auto", 39322200, 600,  600,  0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// The barcode mode sets the resolution to "Auto" and the image options off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 39322200, 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,        X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// Independent scaling takes one page per sheet at full size without composition.
inline constexpr DWORD kIndependentScalingT[] = {8229, 449, 295, 264, 7, 451, 321};
inline constexpr Arg kIndependentScalingRows[] = {
    "Yes", 1, 0, 1, 0, X, 0, 0,
    "No",  0, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_IndependentScaling{"AC_IndependentScaling", 1429, kIndependentScalingT,
                                                     kIndependentScalingRows};

// Mixed-size pages keep their own orientation (8232 = 0), the bind edge and the rotation.
inline constexpr DWORD kAlignMixPageOrientT[] = {8232, 8233, 437};
inline constexpr Arg kAlignMixPageOrientRows[] = {
    "Yes", 0, X, 0,
    "No",  1, 0, 0,
};
inline constexpr ConverterSpec AC_AlignMixPageOrient{"AC_AlignMixPageOrient", 1427, kAlignMixPageOrientT,
                                                     kAlignMixPageOrientRows};

// Mixed-size printing and the rotation: "No" keeps the rotation while mixed-size pages keep their own
// orientation.
inline constexpr DWORD kEnableMixsizePrintT[] = {498, 437};
inline constexpr LONG kZero[] = {0, kListEnd};
inline constexpr ConvGate kOwnOrientation[] = {{8232, kZero}};
inline constexpr Arg kMixsizeOwnOrientationRows[] = {
    "No",  0, X,
};
inline constexpr Arg kMixsizeRows[] = {
    "No",  0, 0,
    "Yes", 1, 0,
};
inline constexpr ConverterSpec kMixsizeOwnOrientation{"AC_EnableMixsizePrint", 1167, kEnableMixsizePrintT,
                                                      kMixsizeOwnOrientationRows, kOwnOrientation};
inline constexpr ConverterSpec kMixsize{"AC_EnableMixsizePrint", 1167, kEnableMixsizePrintT, kMixsizeRows};
inline constexpr ConverterChoice kMixsizeChoices[] = {{&kMixsizeOwnOrientation}, {&kMixsize}};
inline constexpr ChoiceSpec AC_EnableMixsizePrint = WordBeforeItsConditions({"AC_EnableMixsizePrint", kMixsizeChoices});

// ---- paper and output

// Output sizes: the family's output words without the user papers.
inline constexpr auto kOutPaperSizeRows = [] {
  constexpr size_t kLines = std::size(dumarel::kOutPaperSizeRows) / 2;
  constexpr size_t kUsers = std::size(words::kUserSizes);
  std::array<Arg, 2 * (kLines - kUsers)> rows{};
  size_t at = 0;
  for (size_t line = 0; line < kLines; ++line) {
    if (std::string_view(dumarel::kOutPaperSizeRows[2 * line].text()).starts_with("User")) continue;
    rows[at++] = dumarel::kOutPaperSizeRows[2 * line];
    rows[at++] = dumarel::kOutPaperSizeRows[2 * line + 1];
  }
  if (at != rows.size()) throw "a user paper is missing from the output words";
  return rows;
}();
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, dumarel::kOutPaperSizeT, kOutPaperSizeRows,
                                               {}, dumarel::kPaperGroups};

// Output bins: the main tray always, the side tray and the two centre trays with their options.
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinRows[] = {
    "MainTray",        1,  X,
    "SideJun",         15, 2,
    "CenterLowerTray", 26, X,
    "CenterUpperTray", 25, X,
};
inline constexpr WordGate kOutBinOptions[] = {{"SideJun", "SideJun", dumarel::kSideTray},
                                              {"CenterLowerTray", "CenterUpperTray", dumarel::kExit2Tray}};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinOptions};

// The print type; "CreateForm" is form creation, "SintenBox" a mailbox print in the normal print mode with
// the document's own properties kept, without covers, insert sheets, composition, binding or barcodes.
inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440, 271};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0, X, X, X, X, X, X, X, X,
    "Yes",         1, 0, X, X, X, X, X, X, X, X,
    "SamplePrint", 2, 0, X, X, X, X, X, X, X, X,
    "Delayed",     4, 0, X, X, X, X, X, X, X, X,
    "CreateForm",  0, 1, X, X, X, X, X, X, X, X,
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1, 264,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// ---- withdrawn keywords

inline constexpr RefusedSpec AC_Staple{"AC_Staple", 1006};
inline constexpr RefusedSpec AC_Punch{"AC_Punch", 1042};
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_TrustMarking{"AC_TrustMarking", 1379};
inline constexpr RefusedSpec AC_StampTypeAS{"AC_StampTypeAS", 1377};
inline constexpr RefusedSpec AC_StampPositionAS{"AC_StampPositionAS", 1378};

}  // namespace qt5270lk
