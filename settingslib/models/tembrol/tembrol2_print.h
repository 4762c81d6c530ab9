// The print-setting converters of CQvDdmTembrol2: paper sizes and trays by the device's groups and tray module,
// output, colour, layout and dual colour, and the device-option corrections.
#pragma once

#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace tembrol::print2 {

using tembrol::kFive;
using tembrol::kSeven;
using tembrol::kTen;
using tembrol::OutputRows;
using tembrol::PaperRows;
using tembrol::SizeWord;

// ---- paper sizes: paper size (8), paired size (327) and, on mixed sizes, the rotation (437)

inline constexpr SizeWord kPlainSizes[] = {
    {"A1",      270, X},
    {"A2",      66,  X},
    {"A3",      8,   9},
    {"A4",      9,   8},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  12},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   3},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
    {"10X11",   45,  X},
    {"11X15",   276, X},
    {"11X17",   3,   1},
};
// The output size takes the plain sizes without "A1", "A2" and "10X11".
inline constexpr SizeWord kPlainOutputSizes[] = {
    {"A3",      8,   X},
    {"A4",      9,   X},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   X},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
    {"11X15",   276, X},
    {"11X17",   3,   X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  13},  // groups 1 and 2
    {"B6",               88,  X},
    {"Hagaki",           43,  X},   // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU20",       420, X},
    {"JENVKAKU2",        71,  X},
    {"JENVKAKU6",        419, X},
    {"JENVCHOU3YOU",     269, X},
    {"JENVCHOU4",        74,  X},
    {"4X6",              278, X},   // groups 0, 2, 3 and 4
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"C4",               30,  X},
    {"C5",               28,  X},
    {"5.5X8.5",          6,   X},   // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
// {word, size, paired size, rotation (always left)}.
template <const auto& Words>
constexpr auto RotatedRows() {
  std::array<Arg, 4 * std::size(Words)> rows{};
  size_t at = 0;
  for (const SizeWord& w : Words) {
    rows[at++] = w.word;
    rows[at++] = w.code;
    rows[at++] = w.paired;
    rows[at++] = X;
  }
  return rows;
}
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(RotatedRows<kPlainSizes>(), RotatedRows<tembrol::kUserSizeWords>()), RotatedRows<kGroupSizes>());
inline constexpr auto kPaperSizeKaiRows = words::Rows(kPaperSizeBaseRows, RotatedRows<tembrol::kKaiSizes>());
inline constexpr DWORD kPaperSizeT[] = {8, 327, 437};
// Each word's conditions asked when that word is the value: the group (804), for the 8K/16K pairs then their kind
// (806: the plain pair at 0, the wide one otherwise).
inline constexpr WordGate kSizeWordGates[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVCHOU4", {804, kGroup1}},
    {"4X6",     "C5",        {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAIW",     {804, kTwo}},
    {"16KAI",   "8KAI",      {806, kZero}},
    {"16KAIW",  "8KAIW",     {806, kZero, true}},
};
inline constexpr auto kPaperSizeRows = words::Rows(kPaperSizeKaiRows, RotatedRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kSizeWordGates};
// The targets looked up first; on mixed sizes (498 = 1) the rotation is then cleared, whether or not the word is
// taken; then the words.
class AC_PaperSize : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSize) {}
};

inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kPlainOutputSizes>()), OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, {},
                                               kSizeWordGates};

// ---- trays: "Tray3" and "Tray4" only with the tray module (805)

inline constexpr Arg kTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray5", 4,
    "MSI",   4,
    "Tray3", 2,
    "Tray4", 257,
};
inline constexpr Arg kAutoTrayRow[] = {
    "Auto", 7,
};
inline constexpr Arg kOffTrayRow[] = {
    "Off", 0,
};
inline constexpr auto kPaperSourceRows = words::Rows(kAutoTrayRow, kTrayRows);
inline constexpr auto kSeparatorSheetRows = words::Rows(kOffTrayRow, kTrayRows);
inline constexpr WordGate kTrayModuleTrays[] = {{"Tray3", "Tray4", {805, kOne}}};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, tembrol::kPaperSourceT, kPaperSourceRows, {},
                                              kTrayModuleTrays};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, tembrol::kFrontCoverBinT, kTrayRows, {},
                                                kTrayModuleTrays};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, tembrol::kBackCoverBinT, kTrayRows, {},
                                               kTrayModuleTrays};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           tembrol::kInsertSheetBinT, kTrayRows, {},
                                                           kTrayModuleTrays};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, tembrol::kSeparatorSheetT,
                                                 kSeparatorSheetRows, {}, kTrayModuleTrays};

// ---- paper types

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label1",              68,
    "Label2",              58,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "Envelope",            26,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows};

// ---- output bin (266) and output selection (444) by the finisher (807), the centre upper tray (798) and the
// side tray (780)

inline constexpr ConvGate kFinisherB[] = {{807, kSeven}};
inline constexpr ConvGate kFinisherA[] = {{807, kTen}};
inline constexpr ConvGate kCenterTrayDevice[] = {{798, kOne}};
inline constexpr WordGate kOutBinGates[] = {
    {"SideJun",         "SideJun",         {780, kOne}},
    {"CenterUpperTray", "CenterUpperTray", {798, kOne}},
};
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinFinisherBRows[] = {
    "SideJun",         15, 2,
    "MainTray",        24, X,
    "CenterUpperTray", 25, 13,
    "Finisher",        12, X,
};
inline constexpr Arg kOutBinFinisherARows[] = {
    "SideJun",         15, 2,
    "MainTray",        12, X,
    "CenterUpperTray", 25, 13,
};
inline constexpr Arg kOutBinCenterTrayRows[] = {
    "SideJun",         15, 2,
    "MainTray",        26, X,
    "CenterUpperTray", 25, 13,
};
inline constexpr Arg kOutBinRows[] = {
    "SideJun",         15, 2,
    "MainTray",        1,  X,
    "CenterUpperTray", 25, 13,
};
inline constexpr ConverterSpec kOutBinFinisherB{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherBRows, kFinisherB,
                                                kOutBinGates};
inline constexpr ConverterSpec kOutBinFinisherA{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherARows, kFinisherA,
                                                kOutBinGates};
inline constexpr ConverterSpec kOutBinCenterTray{"AC_OutBin", 1001, kOutBinT, kOutBinCenterTrayRows,
                                                 kCenterTrayDevice, kOutBinGates};
inline constexpr ConverterSpec kOutBinPlain{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinGates};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinFinisherB}, {&kOutBinFinisherA}, {&kOutBinCenterTray}, {&kOutBinPlain}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

inline constexpr WordGate kOutputSelectionGates[] = {
    {"CenterTray", "CenterTray", {798, kOne}},
    {"FaceUpTray", "FaceUpTray", {780, kOne}},
};
inline constexpr WordGate kFaceUpGate[] = {{"FaceUpTray", "FaceUpTray", {780, kOne}}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputSelectionFinisherARows[] = {
    "NotSpecified", 0,  12,
    "CenterTray",   13, 25,
    "FaceUpTray",   2,  15,
};
inline constexpr Arg kOutputSelectionFinishedRows[] = {
    "NotSpecified",        0, 12,
    "FaceUpTray",          2, 15,
    "HighCapacityStacker", 1, 12,
};
inline constexpr Arg kOutputSelectionCenterTrayRows[] = {
    "NotSpecified", 0,  26,
    "CenterTray",   13, 25,
    "FaceUpTray",   2,  15,
};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0,  1,
    "CenterTray",   13, 25,
    "FaceUpTray",   2,  15,
};
inline constexpr ConverterSpec kOutputSelectionFinisherA{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                         kOutputSelectionFinisherARows, kFinisherA,
                                                         kOutputSelectionGates};
inline constexpr ConverterSpec kOutputSelectionFinished{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                        kOutputSelectionFinishedRows, kFinisherB, kFaceUpGate};
inline constexpr ConverterSpec kOutputSelectionCenterTray{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                          kOutputSelectionCenterTrayRows, kCenterTrayDevice,
                                                          kOutputSelectionGates};
inline constexpr ConverterSpec kOutputSelectionPlain{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                     kOutputSelectionRows, {}, kOutputSelectionGates};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputSelectionFinisherA}, {&kOutputSelectionFinished}, {&kOutputSelectionCenterTray},
    {&kOutputSelectionPlain}};
inline constexpr ChoiceSpec kOutputSelectionChoice =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});

// Output selection (444) and output bin (266): "NotSpecified" takes the bin by the finisher, with the finisher
// of kind 7 by whether staple, punch and folding are all off (asked for this word only); the other words are
// the tables by finisher and trays.
class AC_OutputSelection : public CStepwiseOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : AC_OutputSelection(owner, kOutputSelectionChoice) {}

 protected:
  AC_OutputSelection(CMemberLists& owner, const ChoiceSpec& choices)
      : CStepwiseOutputSelection(owner, choices, kOutputSelectionT) {}
  LONG Bin(CAttrSet* set) override;
};

inline constexpr Arg kMixPageOrientationRows[] = {
    "Port", 1,
    "Land", 2,
};
inline constexpr ConverterSpec AC_MixPageOrientation{"AC_MixPageOrientation", 1127, tembrol::kMixPageOrientationT,
                                                     kMixPageOrientationRows};

// ---- colour (270) and barcode mode (968): dual colour takes the hue (8240) where the device allows colour
// (1106) and has dual colour (9490), and switches the barcode off

// The colour mode: its targets looked up, then "Auto", "DualColor" and "BlackAndWhite" in turn, each asking its
// conditions (1106, 9490, 8240) at its word, or, `conditionsFirst`, every condition once before the words.
class AC_SPL_SetColorMode : public CAttrConverter {
 public:
  explicit AC_SPL_SetColorMode(CMemberLists& owner, bool conditionsFirst = false)
      : CAttrConverter(owner, "AC_SPL_SetColorMode"), conditionsFirst_(conditionsFirst) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  bool conditionsFirst_;
};
// The same asking every condition after the targets and before the words.
class AC_SPL_SetColorModeConditionsFirst : public AC_SPL_SetColorMode {
 public:
  explicit AC_SPL_SetColorModeConditionsFirst(CMemberLists& owner) : AC_SPL_SetColorMode(owner, true) {}
};

// A barcode clears a dual-colour mode (4 to 9) back to automatic colour.
inline constexpr LONG kDualColorModes[] = {4, 5, 6, 7, 8, 9, kListEnd};
inline constexpr ConvGate kInDualColor[] = {{270, kDualColorModes}};
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 291, 484, 470, 493, 270};
inline constexpr Arg kBarcodeModeDualRows[] = {
    "Yes", 1, Packed(300), 300, 300, 0, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X, X,
};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(300), 300, 300, 0, 0, 0, 0, 0, 0, 0, X,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec kBarcodeModeDual{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeDualRows,
                                                kInDualColor};
inline constexpr ConverterSpec kBarcodeModePlain{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};
inline constexpr ConverterChoice kBarcodeModeChoices[] = {{&kBarcodeModeDual}, {&kBarcodeModePlain}};
inline constexpr ChoiceSpec AC_BarcodeMode{"AC_BarcodeMode", kBarcodeModeChoices};

// ---- mixed sizes (498), their orientation alignment (8232), binding edge (8233) and rotation (437)

inline constexpr ConvGate kAligned[] = {{8232, kZero}};
inline constexpr DWORD kEnableMixsizeT[] = {498, 437};
inline constexpr Arg kEnableMixsizeAlignedRows[] = {
    "No",  0, X,
    "Yes", 1, 0,
};
inline constexpr Arg kEnableMixsizeRows[] = {
    "No",  0, 0,
    "Yes", 1, 0,
};
inline constexpr ConverterSpec kEnableMixsizeAligned{"AC_EnableMixsizePrint", 1167, kEnableMixsizeT,
                                                     kEnableMixsizeAlignedRows, kAligned};
inline constexpr ConverterSpec kEnableMixsizePlain{"AC_EnableMixsizePrint", 1167, kEnableMixsizeT,
                                                   kEnableMixsizeRows};
inline constexpr ConverterChoice kEnableMixsizeChoices[] = {{&kEnableMixsizeAligned}, {&kEnableMixsizePlain}};
inline constexpr ChoiceSpec AC_EnableMixsizePrint =
    TargetsBeforeTheChoice({"AC_EnableMixsizePrint", kEnableMixsizeChoices});

inline constexpr DWORD kAlignMixPageOrientT[] = {8232, 8233, 437};
inline constexpr Arg kAlignMixPageOrientRows[] = {
    "Yes", 0, X, 0,
    "No",  1, 0, 0,
};
inline constexpr ConverterSpec AC_AlignMixPageOrient{"AC_AlignMixPageOrient", 1427, kAlignMixPageOrientT,
                                                     kAlignMixPageOrientRows};

inline constexpr DWORD kBindEdgeT[] = {8233};
inline constexpr Arg kBindEdgeRows[] = {
    "Pattern1", 0,
    "Pattern2", 1,
};
inline constexpr ConverterSpec AC_BindEdge{"AC_BindEdge", 1428, kBindEdgeT, kBindEdgeRows};

// ---- independent scaling (8229) with its vertical and horizontal scales; on, it clears zoom, N-up, image area
// and page composition, and needs the orientation present

inline constexpr DWORD kIndependentScalingT[] = {8229, 449, 295, 264, 7, 451, 321};
inline constexpr Arg kIndependentScalingRows[] = {
    "Yes", 1, 0, 1, 0, X, 0, 0,
    "No",  0, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_IndependentScaling{"AC_IndependentScaling", 1429, kIndependentScalingT,
                                                     kIndependentScalingRows};
inline constexpr DWORD kScalingVerticalT[] = {8230};
inline constexpr DWORD kScalingHorizontalT[] = {8231};
inline constexpr ConverterSpec AC_ScalingVertical{"AC_ScalingVertical", 1430, kScalingVerticalT, ConvKind::Number,
                                                  2500, 40000};
inline constexpr ConverterSpec AC_ScalingHorizontal{"AC_ScalingHorizontal", 1431, kScalingHorizontalT,
                                                    ConvKind::Number, 2500, 40000};

inline constexpr DWORD kClipCoordinateT[] = {8235};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};

inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};

inline constexpr DWORD kDualColorHueT[] = {8240};
inline constexpr Arg kDualColorHueRows[] = {
    "Red",     0,
    "Green",   1,
    "Blue",    2,
    "Cyan",    3,
    "Magenta", 4,
    "Yellow",  5,
};
inline constexpr ConverterSpec AC_DualColorHue{"AC_DualColorHue", 1435, kDualColorHueT, kDualColorHueRows};

inline constexpr DWORD kDualColorModeT[] = {8241};
inline constexpr Arg kDualColorModeRows[] = {
    "Lightness",  0,
    "Saturation", 1,
};
inline constexpr ConverterSpec AC_DualColorMode{"AC_DualColorMode", 1436, kDualColorModeT, kDualColorModeRows};

// ---- device options

// Paper and output sizes the device's paper-size group lacks: A4 (with A3 paired), and the same as the paper.
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 30, 28, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 420, 71, 419, 269, 74, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 73, 420, 71, 419, 269, 74, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};

// Without the side tray, its output goes to the main tray.
class DEVAC_SIDETRAY : public CAttrConverter {
 public:
  explicit DEVAC_SIDETRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SIDETRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the tray module, trays 3 and 4 go back to the automatic tray, tray 1 or off.
inline constexpr LackingTrays kModuleLacks[] = {{0, tray_modules::kTrays3To4}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, kModuleLacks, kSourceInsertTrays,
                                                         nullptr, TrayOptionReads::kOnce, {}, TrayWrites::kEveryTarget};

}  // namespace tembrol::print2
