// The print-setting converters of CQvDdmSorquin4: paper sizes by the device's paper-size group (804) and 8K/16K
// variant (806), trays by the high-capacity feeder (810), output by the finisher kind (807), punch holes by the
// punch unit (1058), print type, mode and barcode, and the keywords this class refuses.
#pragma once

#include "settingslib/models/sorquin/sorquin_print.h"
#include "settingslib/models/vantoro/vantoro_print.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/shared_rows.h"

namespace sorquin4 {

using rule_values::X;
using tembrol::Packed;
using tembrol::SizeWord;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};

// ---- paper sizes: paper size (8), the other size of a size pair (327) and the rotation (437)

inline constexpr SizeWord kCommonSizes[] = {
    {"A1",      270, X},
    {"A2",      66,  X},
    {"A3",      8,   9},
    {"A4",      9,   8},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  12},
    {"B6",      88,  X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   3},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
    {"10X11",   45,  X},
    {"11X15",   276, X},
    {"11X17",   3,   1},
    {"12X18",   260, X},
};
// The sizes of the paper-size groups in the order of their gates.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  13},
    {"Hagaki",           43,  X},
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVKAKU20",       420, X},
    {"JENVKAKU6",        419, X},
    {"4X6",              278, X},
    {"16KAI",            258, 257},
    {"8KAI",             257, 258},
    {"16KAIW",           283, 282},
    {"8KAIW",            282, 283},
    {"5.5X8.5",          6,   X},
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr char kJenvKaku6[] = "JENVKAKU6";
inline constexpr auto& kGroupGates = sorquin::kSizeGroupGates<sorquin::kHagaki, kJenvKaku6, sorquin::kInchLast>;

using tembrol::print2::RotatedRows;
inline constexpr auto kPaperCommonRows =
    words::Rows(RotatedRows<kCommonSizes>(), RotatedRows<tembrol::kUserSizeWords>());
inline constexpr auto kPaperRows = words::Rows(kPaperCommonRows, RotatedRows<kGroupSizes>());
using tembrol::print2::kPaperSizeT;
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperRows, {}, kGroupGates};
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSize, sorquin::kSizeGroupAsks, true};

// The output size (262): "SameAsPaperSize", then the paper sizes but "A1", "A2", "10X11" and the user papers.
inline constexpr SizeWord kOutputSizes[] = {
    {"A3",      8,   X},
    {"A4",      9,   X},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  X},
    {"B6",      88,  X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   X},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
    {"11X15",   276, X},
    {"11X17",   3,   X},
    {"12X18",   260, X},
};
using tembrol::OutputRows;
inline constexpr auto kOutPaperCommonRows = words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kOutputSizes>());
inline constexpr auto kOutPaperRows = words::Rows(kOutPaperCommonRows, OutputRows<kGroupSizes>());
using tembrol::kOutPaperSizeT;
inline constexpr ConverterSpec kOutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperRows, {}, kGroupGates};
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSize, sorquin::kSizeGroupAsks, false};

// ---- trays: "Tray6" 11 with the one-tray feeder (810 = 1), "Tray6" 274 and "Tray7" 268 with the two-tray
// feeder (810 = 2), "Tray8" for covers and separators with the finisher of kind 4 (807)

inline constexpr Arg kFeeder1Rows[] = {
    "Tray6", 11,
};
inline constexpr Arg kFeeder2Rows[] = {
    "Tray6", 274,
    "Tray7", 268,
};
inline constexpr ConvGate kFeeder1[] = {{810, kOne}};
inline constexpr ConvGate kFeeder2[] = {{810, kTwo}};

inline constexpr auto kSourceRows = tembrol::kPaperSourceRows;
inline constexpr auto kSourceRows1 = words::Rows(kSourceRows, kFeeder1Rows);
inline constexpr auto kSourceRows2 = words::Rows(kSourceRows, kFeeder2Rows);
inline constexpr auto kCoverRows = words::Rows(tembrol::kTrayRows, vantoro::kTray8Row);
inline constexpr auto kCoverRows1 =
    words::Rows(words::Rows(tembrol::kTrayRows, kFeeder1Rows), vantoro::kTray8Row);
inline constexpr auto kCoverRows2 =
    words::Rows(words::Rows(tembrol::kTrayRows, kFeeder2Rows), vantoro::kTray8Row);
inline constexpr auto kSeparatorRows = words::Rows(tembrol::kOffTrayRow, kCoverRows);
inline constexpr auto kSeparatorRows1 = words::Rows(tembrol::kOffTrayRow, kCoverRows1);
inline constexpr auto kSeparatorRows2 = words::Rows(tembrol::kOffTrayRow, kCoverRows2);

// One tray converter: with the one-tray feeder, the two-tray feeder, or neither; `Gates` the words it gates.
template <const char* const& Name, LONG Keyword, const auto& Targets, const auto& Rows1, const auto& Rows2,
          const auto& Rows, const WordGate* Gates = nullptr, size_t GateCount = 0>
struct TrayConverter {
  static constexpr std::span<const WordGate> gates{Gates, GateCount};
  // The finisher a tray needs is asked with the feeder, after the target and before the words.
  static constexpr ConverterSpec feeder1 =
      AskingConditions({Name, Keyword, Targets, Rows1, kFeeder1, gates}, ConvConditions::AfterTheTargets);
  static constexpr ConverterSpec feeder2 =
      AskingConditions({Name, Keyword, Targets, Rows2, kFeeder2, gates}, ConvConditions::AfterTheTargets);
  static constexpr ConverterSpec plain =
      AskingConditions({Name, Keyword, Targets, Rows, {}, gates}, ConvConditions::AfterTheTargets);
  static constexpr ConverterChoice choices[] = {{&feeder1}, {&feeder2}, {&plain}};
  static constexpr ChoiceSpec spec = TargetsBeforeTheChoice({Name, choices});
};
using vantoro::kBackCoverBinName;
using vantoro::kFrontCoverBinName;
using vantoro::kInsertSheetBinName;
using vantoro::kOhpBinName;
using vantoro::kPaperSourceName;
using vantoro::kSeparatorSheetName;
using vantoro::kTray8;
inline constexpr ChoiceSpec AC_PaperSource =
    TrayConverter<kPaperSourceName, 1000, tembrol::kPaperSourceT, kSourceRows1, kSourceRows2, kSourceRows>::spec;
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    TrayConverter<kOhpBinName, 1075, vantoro::kOhpBinT, kSourceRows1, kSourceRows2, kSourceRows>::spec;
inline constexpr ChoiceSpec AC_FrontCoverBin =
    TrayConverter<kFrontCoverBinName, 1138, tembrol::kFrontCoverBinT, kCoverRows1, kCoverRows2, kCoverRows, kTray8,
                  1>::spec;
inline constexpr ChoiceSpec AC_BackCoverBin =
    TrayConverter<kBackCoverBinName, 1139, tembrol::kBackCoverBinT, kCoverRows1, kCoverRows2, kCoverRows, kTray8,
                  1>::spec;
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin =
    TrayConverter<kInsertSheetBinName, 1140, tembrol::kInsertSheetBinT, kCoverRows1, kCoverRows2, kCoverRows, kTray8,
                  1>::spec;
inline constexpr ChoiceSpec AC_SeparatorSheet =
    TrayConverter<kSeparatorSheetName, 1395, tembrol::kSeparatorSheetT, kSeparatorRows1, kSeparatorRows2,
                  kSeparatorRows, kTray8, 1>::spec;

// ---- output bin (266, and 444 left) and output selection (444, 266) by the finisher kind (807)

inline constexpr Arg kOutBinFinisher4Rows[] = {
    "MainTray",        23, X,
    "Finisher",        12, X,
    "BookletTray",     21, X,
    "FoldedPaperTray", 20, X,
};
inline constexpr ConverterSpec kOutBinFinisher4{"AC_OutBin", 1001, vantoro::kOutBinT, kOutBinFinisher4Rows,
                                                vantoro::kFinisher4, vantoro::kFinisher4Trays};
inline constexpr ConverterChoice kOutBinChoices[] = {{&vantoro::kOutBinFinisher3Booklet},
                                                     {&vantoro::kOutBinFinisher3},
                                                     {&kOutBinFinisher4},
                                                     {&tembrol::kOutBinMainTray}};
inline constexpr ChoiceSpec AC_OutBin = EveryConditionBeforeTheWords({"AC_OutBin", kOutBinChoices});

// With finisher 4 "NotSpecified" goes to the finisher's main tray (23) without a staple and offset catch.
inline constexpr auto kSelectionMainRows = words::Rows(vantoro::NotSpecifiedRows(23), vantoro::kHighCapacityRow);
inline constexpr ConverterSpec kSelF4Unfinished{"AC_OutputSelection", 1168, vantoro::kOutputSelectionT,
                                                kSelectionMainRows, vantoro::kF4Unfinished};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&vantoro::kSelF3Folio},     {&vantoro::kSelF3Unstapled}, {&vantoro::kSelF3},
    {&vantoro::kSelF4Folio},     {&vantoro::kSelF4ThreeFold}, {&kSelF4Unfinished},
    {&vantoro::kSelF4},          {&tembrol::kOutputSelectionMainTray}};
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});

// ---- punch holes (445) by the punch unit (1058): 2 and 4 holes with unit 2, 2 and 3 with unit 4, 3 alone with
// unit 3, else 2 holes only

inline constexpr ConverterChoice kPunchHolesChoices[] = {
    {&tembrol::kPunchHoles24}, {&tembrol::kPunchHoles23}, {&vantoro::kPunchHoles3}, {&tembrol::kPunchHoles2}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles = TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// ---- paper types: the first generation's words and codes

using sorquin::AC_PaperType;
using sorquin::AC_PaperTypeForAPS;

// ---- print type, print mode and barcode

// As the Vantoro print type, the mailbox print type also setting the print mode (271) to 264.
inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440, 4120, 271};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0, X, X, X, X, X, X, X, 0, X,
    "Yes",         1, 0, X, X, X, X, X, X, X, 0, X,
    "SamplePrint", 2, 0, X, X, X, X, X, X, X, 0, X,
    "Delayed",     4, 0, X, X, X, X, X, X, X, 0, X,
    "CreateForm",  0, 1, X, X, X, X, X, X, X, 0, X,
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 264,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

// "Normal" and "HighMinute"; with the automatic resolution (443 = 0) 600 dots per inch as well.
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeTwoGuaranteedRows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeTwoKeptRows;
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeAutoRows,
                                              tembrol::kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// Bar codes print at the automatic 600 dots per inch with image compression, the document-property guarantee,
// image smoothing and image disposal off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

// ---- the new converters, the confidential box, screen and colour balance

inline constexpr DWORD kClipCoordinateT[] = {8235};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};
inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};

// A confidential box number from 1 to 500; the text itself is written.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT, ConvKind::NumberText,
                                                  1, 500};

inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, tembrol::kScreenAdjustT, kScreenAdjustRows};

// Black only: "Yes" adjusts black (391 = 0) and switches the balance on (483).
inline constexpr DWORD kAdjustColorBalanceT[] = {391, 483};
inline constexpr Arg kAdjustColorBalanceRows[] = {
    "Yes", 0, 1,
    "No",  X, 0,
};
inline constexpr ConverterSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401, kAdjustColorBalanceT,
                                                     kAdjustColorBalanceRows};
using common::AC_AdjustColorHighBlack;
using common::AC_AdjustColorLowBlack;
using common::AC_AdjustColorMidBlack;

// ---- the keywords this class refuses

inline constexpr RefusedSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076};
using sorquin::AC_AdjustObjectChroma;
using sorquin::AC_AdjustQuality;
using sorquin::AC_GrayH;
using sorquin::AC_ICCProfileImageFile;
using sorquin::AC_ICCProfileMonitorFile;
using sorquin::AC_ImageAutoAdjust;
using sorquin::AC_IntentType;
using sorquin::AC_LineSmoothing;
using sorquin::AC_NIERange;
using sorquin::AC_ProfileGamma;
using sorquin::AC_ProfileType;
using sorquin::AC_ProfileWhitePoint;
using sorquin::AC_Qualitytype;
using sorquin::AC_TextSmoothing;
using sorquin::AC_VagueAuto;
inline constexpr RefusedSpec AC_SpecifyMailBoxBin{"AC_SpecifyMailBoxBin", 1407};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406};
inline constexpr RefusedSpec AC_GradationEnhance{"AC_GradationEnhance", 1418};
inline constexpr RefusedSpec AC_UseDmColor{"AC_UseDmColor", 1424};

// ---- the papers that margins are checked against, the third generation's fax drivers' as well
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},     {"12X18", 3048, 4572},
    {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVKAKU20", 2290, 3240},
    {"JENVKAKU6", 1620, 2290}, {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},
    {"8KAIW", 2700, 3900},
};
static_assert(std::size(kPapers) == 32);

}  // namespace sorquin4
