// The print-setting converters of CQvDdmVreska and CQvDdmPrazel: paper sizes by the device's groups, paper
// types, output, print type and quality, OHP interleaf sheets, the Prazel colour levels and preview, the refused
// colour keywords and the device-option corrections.
#pragma once

#include <span>

#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace tembrol::vreska {

using tembrol::OutputRows;
using tembrol::Packed;
using tembrol::SizeWord;
using tembrol::print2::RotatedRows;

// ---- paper sizes: paper size (8), paired size (327) and, on mixed sizes, the rotation (437)

// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  13},  // groups 1 and 2
    {"B6",               88,  X},
    {"Hagaki",           43,  X},   // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU2",        71,  X},
    {"4X6",              278, X},   // groups 0, 2, 3 and 4
    {"C5",               28,  X},
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},   // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
};
inline constexpr WordGate kGroupGatesW[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
};

inline constexpr DWORD kPaperSizeT[] = {8, 327, 437};
inline constexpr DWORD kOutPaperSizeT[] = {262};

// The paper sizes: the plain ones, the user sizes, the group sizes, then one 8K/16K pair.
template <const auto& Groups, const auto& Kai>
constexpr auto PaperSizeRows() {
  return words::Rows(words::Rows(words::Rows(RotatedRows<print2::kPlainSizes>(),
                                             RotatedRows<tembrol::kUserSizeWords>()),
                                 RotatedRows<Groups>()),
                     RotatedRows<Kai>());
}
// The output sizes: "SameAsPaperSize", the plain ones without "A1", "A2" and "10X11", the group sizes, one pair.
template <const auto& Groups, const auto& Kai>
constexpr auto OutPaperSizeRows() {
  return words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<print2::kPlainOutputSizes>()),
                                 OutputRows<Groups>()),
                     OutputRows<Kai>());
}

// The paper-size group is asked before the 8K/16K kind, as the words name them.
inline constexpr DWORD kGroupThenKind[] = {804, 806};
inline constexpr auto kPaperSizeKaiRows = PaperSizeRows<kGroupSizes, tembrol::kKaiSizes>();
inline constexpr auto kPaperSizeKaiWRows = PaperSizeRows<kGroupSizes, tembrol::kKaiWSizes>();
inline constexpr ConverterSpec kPaperSizeKai{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeKaiRows,
                                             tembrol::kKaiKindZero, kGroupGates};
inline constexpr ConverterSpec kPaperSizeKaiW{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeKaiWRows, {},
                                              kGroupGatesW};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSizeKai}, {&kPaperSizeKaiW}};
// On mixed sizes (498 = 1) the rotation is cleared once the targets are there, before the paper-size group and
// the size kind are asked (each once, in the order of their words, before any word) and whether or not the word
// is taken.
inline constexpr ChoiceSpec AC_PaperSize = ClearingRotationForMixedSizes(
    EveryConditionBeforeTheWordsInOrder({"AC_PaperSize", kPaperSizeChoices}, kGroupThenKind));

inline constexpr auto kOutPaperSizeKaiRows = OutPaperSizeRows<kGroupSizes, tembrol::kKaiSizes>();
inline constexpr auto kOutPaperSizeKaiWRows = OutPaperSizeRows<kGroupSizes, tembrol::kKaiWSizes>();
inline constexpr ConverterSpec kOutPaperSizeKai{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeKaiRows,
                                                tembrol::kKaiKindZero, kGroupGates};
inline constexpr ConverterSpec kOutPaperSizeKaiW{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeKaiWRows, {},
                                                 kGroupGatesW};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSizeKai}, {&kOutPaperSizeKaiW}};
inline constexpr ChoiceSpec AC_OutPaperSize =
    EveryConditionBeforeTheWordsInOrder({"AC_OutPaperSize", kOutPaperSizeChoices}, kGroupThenKind);


// ---- paper types

inline constexpr Arg kUserTypeRows[] = {
    "User1", 13,
    "User2", 14,
    "User3", 15,
    "User4", 16,
    "User5", 17,
};
inline constexpr Arg kPaperTypeHeadRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Label",         9,
};
inline constexpr Arg kPaperTypeForApsHeadRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Label",         9,
};
inline constexpr auto kPaperTypeRows = words::Rows(kPaperTypeHeadRows, kUserTypeRows);
inline constexpr auto kPaperTypeForApsRows = words::Rows(kPaperTypeForApsHeadRows, kUserTypeRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// ---- output selection (444) and output bin (266): with the finisher of kind 7 the centre tray stays open to a
// device with the centre upper tray (798); every condition read once, in the tables' order, before the words

inline constexpr ChoiceSpec AC_OutBin = EveryConditionBeforeTheWords({"AC_OutBin", print2::kOutBinChoices});

// With the finisher of kind 7 "NotSpecified" takes 24 while staple, punch and folding are all off, else 12.
inline constexpr ConvGate kFinisherBFinishingOff[] = {
    {807, tembrol::kSeven}, {326, words::kZero}, {344, words::kZero}, {4097, words::kZero}};
inline constexpr Arg kOutputSelectionFinishingOffRows[] = {
    "NotSpecified",        0,  24,
    "HighCapacityStacker", 1,  12,
    "CenterTray",          13, 25,
    "FaceUpTray",          2,  15,
};
inline constexpr Arg kOutputSelectionFinishedRows[] = {
    "NotSpecified",        0,  12,
    "HighCapacityStacker", 1,  12,
    "CenterTray",          13, 25,
    "FaceUpTray",          2,  15,
};
inline constexpr ConverterSpec kOutputSelectionFinishingOff{"AC_OutputSelection", 1168, print2::kOutputSelectionT,
                                                            kOutputSelectionFinishingOffRows, kFinisherBFinishingOff,
                                                            print2::kOutputSelectionGates};
inline constexpr ConverterSpec kOutputSelectionFinished{"AC_OutputSelection", 1168, print2::kOutputSelectionT,
                                                        kOutputSelectionFinishedRows, print2::kFinisherB,
                                                        print2::kOutputSelectionGates};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&print2::kOutputSelectionFinisherA}, {&kOutputSelectionFinishingOff}, {&kOutputSelectionFinished},
    {&print2::kOutputSelectionCenterTray}, {&print2::kOutputSelectionPlain}};
inline constexpr ChoiceSpec AC_OutputSelection =
    EveryConditionBeforeTheWords({"AC_OutputSelection", kOutputSelectionChoices});

// ---- print type: the hard-disk types need the hard disk (771); the confidential box at 600 dots per inch
// while the resolution is chosen automatically (443 = 0)

inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 440, 271, 350, 20, 21, 968};
inline constexpr Arg kPrintTypeHeadRows[] = {
    "No",          0, 0, X, X, X, X, X, X, X, X, X, X, X,
    "CreateForm",  0, 1, X, X, X, X, X, X, X, X, X, X, X,
    "Yes",         1, 0, X, X, X, X, X, X, X, X, X, X, X,
    "SamplePrint", 2, 0, X, X, X, X, X, X, X, X, X, X, X,
    "Delayed",     4, 0, X, X, X, X, X, X, X, X, X, X, X,
};
inline constexpr Arg kSintenBoxAutoRow[] = {
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 1, 264, 300, 600, 600, 0,
};
inline constexpr Arg kSintenBoxRow[] = {
    "SintenBox",   3, 0, 0, 0, 0, 0, 0, 1, 264, 300, X, X, 0,
};
inline constexpr auto kPrintTypeAutoRows = words::Rows(kPrintTypeHeadRows, kSintenBoxAutoRow);
inline constexpr auto kPrintTypeRows = words::Rows(kPrintTypeHeadRows, kSintenBoxRow);
inline constexpr WordGate kHardDiskTypes[] = {{"Yes", "SintenBox", {771, kOne}}};
inline constexpr ConverterSpec kPrintTypeAuto{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeAutoRows,
                                              tembrol::kAutoResolution, kHardDiskTypes};
inline constexpr ConverterSpec kPrintTypeFixed{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kHardDiskTypes};
inline constexpr ConverterChoice kPrintTypeChoices[] = {{&kPrintTypeAuto}, {&kPrintTypeFixed}};
inline constexpr ChoiceSpec AC_PrintType = TargetsBeforeTheChoice({"AC_PrintType", kPrintTypeChoices});

// ---- print mode, resolution, barcode and screen

inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",     264, 300, 600, 600,
    "HighMinute", 257, 600, 600, 600,
};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",     264, 300, X, X,
    "HighMinute", 257, 600, X, X,
};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeAutoRows,
                                              tembrol::kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

inline constexpr Arg kResRows[] = {
    "200",  Packed(200),  200,  200,  2,
    "300",  Packed(300),  300,  300,  1,
    "600",  Packed(600),  600,  600,  3,
    "1200", Packed(1200), 1200, 1200, 4,
    "Auto", Packed(600),  600,  600,  0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, tembrol::kResT, kResRows};

// Bar codes print at 600 dots per inch, chosen automatically, with image compression, the document-property
// guarantee, image smoothing and image disposal off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, tembrol::kScreenAdjustT, kScreenAdjustRows};

// ---- folding direction and OHP interleaf sheets

inline constexpr DWORD kDirectionOfFoldingT[] = {4099};
inline constexpr Arg kDirectionOfFoldingRows[] = {
    "Inside",  0,
    "Outside", 1,
};
inline constexpr ConverterSpec AC_DirectionOfFolding{"AC_DirectionOfFolding", 1174, kDirectionOfFoldingT,
                                                     kDirectionOfFoldingRows};

// Two keywords each for the interleaf sheet and its kind.
inline constexpr DWORD kOHPInsertSheetT[] = {481};
inline constexpr ConverterSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112, kOHPInsertSheetT, kYesNoRows};
inline constexpr ConverterSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262, kOHPInsertSheetT, kYesNoRows};
inline constexpr DWORD kOHPInsertSheetTypeT[] = {441};
inline constexpr Arg kOHPInsertSeetTypeRows[] = {
    "CopySeet",  1,
    "WhiteSeet", 0,
};
inline constexpr Arg kOHPInsertSheetTypeRows[] = {
    "CopySheet",  1,
    "WhiteSheet", 0,
};
inline constexpr ConverterSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113, kOHPInsertSheetTypeT,
                                                    kOHPInsertSeetTypeRows};
inline constexpr ConverterSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263, kOHPInsertSheetTypeT,
                                                     kOHPInsertSheetTypeRows};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr Arg kOHPInsertSheetBinRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT,
                                                    kOHPInsertSheetBinRows};

// ---- refused colour and image-quality keywords

inline constexpr RefusedSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406};
inline constexpr RefusedSpec AC_UseDmColor{"AC_UseDmColor", 1424};

// ---- device options

// Paper and output sizes the device's paper-size group lacks: A4 with A3 paired, and the same as the paper. The
// group is tested 1, then 2, then 0, 3 or 4, each test only when the one before did not hold.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 28, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupLacks[] = {
    {size_groups::k1, kGroup1Lacks}, {size_groups::k2, kGroup2Lacks}, {size_groups::k034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{.name = "DEVAC_PaperSizeGroup",
                                                         .fallbacks = kSizeGroupLacks,
                                                         .companionId = 327,
                                                         .groupsInTurn = true};

// Without the side tray (780 = 0) output to the side tray goes to the main tray; the targets looked up first.
class DEVAC_SIDETRAY : public CAttrConverter {
 public:
  explicit DEVAC_SIDETRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SIDETRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the hard disk (771 = 0) the print type goes back to normal print and the booklet unit counts as absent;
// the targets looked up first.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};

// The Tembrol defaults, their options asked right after the targets.
inline constexpr ChoiceSpec AC_SPL_SetDefault =
    TargetsBeforeTheChoice({"AC_SPL_SetDefault", tembrol::kSetDefaultChoices});

}  // namespace tembrol::vreska

// CQvDdmPrazel: its paper sizes with "JENVKAKU6", paper types, box numbers to 500, black colour levels, the preview
// and the refused folding-direction and interleaf-sheet keywords.
namespace tembrol::prazel {

using tembrol::OutputRows;
using tembrol::SizeWord;
using vreska::OutPaperSizeRows;
using vreska::PaperSizeRows;

inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  13},  // groups 1 and 2
    {"B6",               88,  X},
    {"Hagaki",           43,  X},   // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU2",        71,  X},
    {"JENVKAKU6",        419, X},
    {"4X6",              278, X},   // groups 0, 2, 3 and 4
    {"C5",               28,  X},
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},   // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU6", {804, kGroup1}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
};
inline constexpr WordGate kGroupGatesW[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU6", {804, kGroup1}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
};

inline constexpr auto kPaperSizeKaiRows = PaperSizeRows<kGroupSizes, tembrol::kKaiSizes>();
inline constexpr auto kPaperSizeKaiWRows = PaperSizeRows<kGroupSizes, tembrol::kKaiWSizes>();
inline constexpr ConverterSpec kPaperSizeKai{"AC_PaperSize", 1041, vreska::kPaperSizeT, kPaperSizeKaiRows,
                                             tembrol::kKaiKindZero, kGroupGates};
inline constexpr ConverterSpec kPaperSizeKaiW{"AC_PaperSize", 1041, vreska::kPaperSizeT, kPaperSizeKaiWRows, {},
                                              kGroupGatesW};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperSizeKai}, {&kPaperSizeKaiW}};
// On mixed sizes (498 = 1) the rotation is cleared once the targets are there, before the paper-size group and
// the size kind are asked (each once, in the order of their words, before any word) and whether or not the word
// is taken.
inline constexpr ChoiceSpec AC_PaperSize = ClearingRotationForMixedSizes(
    EveryConditionBeforeTheWordsInOrder({"AC_PaperSize", kPaperSizeChoices}, vreska::kGroupThenKind));

inline constexpr auto kOutPaperSizeKaiRows = OutPaperSizeRows<kGroupSizes, tembrol::kKaiSizes>();
inline constexpr auto kOutPaperSizeKaiWRows = OutPaperSizeRows<kGroupSizes, tembrol::kKaiWSizes>();
inline constexpr ConverterSpec kOutPaperSizeKai{"AC_OutPaperSize", 1002, vreska::kOutPaperSizeT,
                                                kOutPaperSizeKaiRows, tembrol::kKaiKindZero, kGroupGates};
inline constexpr ConverterSpec kOutPaperSizeKaiW{"AC_OutPaperSize", 1002, vreska::kOutPaperSizeT,
                                                 kOutPaperSizeKaiWRows, {}, kGroupGatesW};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSizeKai}, {&kOutPaperSizeKaiW}};
inline constexpr ChoiceSpec AC_OutPaperSize =
    EveryConditionBeforeTheWordsInOrder({"AC_OutPaperSize", kOutPaperSizeChoices}, vreska::kGroupThenKind);

// Paper types of the tray (388) and of the automatic selection (4102), in the order each is matched.
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",           0,
    "Normal",            0,
    "Thick",             1,
    "ThickReverce",      7,
    "SuperThick",        2,
    "SuperThickReverce", 8,
    "HighQuality",       10,
    "Recycle",           11,
    "User1",             13,
    "User2",             14,
    "User3",             15,
    "User4",             16,
    "User5",             17,
    "NormalReverce",     22,
    "Envelope",          26,
    "Label2",            58,
    "Label1",            68,
};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",           48,
    "Normal",             0,
    "Thick",              1,
    "ThickReverce",       7,
    "SuperThick",         2,
    "SuperThickReverce",  8,
    "HighQuality",        10,
    "Recycle",            11,
    "User1",              13,
    "User2",              14,
    "User3",              15,
    "User4",              16,
    "User5",              17,
    "NormalReverce",      22,
    "ThickA",             36,
    "ThickB",             37,
    "ThickC",             38,
    "ThickS",             39,
    "SuperThickA",        40,
    "SuperThickB",        41,
    "SuperThickC",        42,
    "SuperThickD",        43,
    "SuperThickS",        44,
    "Label2",             58,
    "Label1",             68,
    "ThickReverceA",      73,
    "ThickReverceB",      74,
    "ThickReverceC",      75,
    "ThickReverceS",      76,
    "SuperThickReverceA", 77,
    "SuperThickReverceB", 78,
    "SuperThickReverceC", 79,
    "SuperThickReverceD", 80,
    "SuperThickReverceS", 81,
    "SuperThick3",        84,
    "SuperThick3Reverce", 85,
    "Label3",             87,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows};

// A confidential box number from 1 to 500; the text itself is written.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT,
                                                  ConvKind::NumberText, 1, 500};

// The tone levels of black alone.
using common::AC_AdjustColorHighBlack;
using common::AC_AdjustColorLowBlack;
using common::AC_AdjustColorMidBlack;

inline constexpr DWORD kPreviewDeviceT[] = {8277};
inline constexpr Arg kPreviewDeviceRows[] = {
    "PrinterSetting", 0,
    "No",             1,
    "Yes",            2,
};
inline constexpr ConverterSpec AC_PreviewDevice{"AC_PreviewDevice", 1439, kPreviewDeviceT, kPreviewDeviceRows};

// The folding direction and the interleaf sheets are refused again.
inline constexpr RefusedSpec AC_DirectionOfFolding{"AC_DirectionOfFolding", 1174};
inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
inline constexpr RefusedSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075};

// The paper-size groups with "JENVKAKU6" lacked by groups 0, 2, 3 and 4.
inline constexpr LONG kGroup2Lacks[] = {43, 73, 419, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 419, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupLacks[] = {
    {size_groups::k1, vreska::kGroup1Lacks}, {size_groups::k2, kGroup2Lacks}, {size_groups::k034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{.name = "DEVAC_PaperSizeGroup",
                                                         .fallbacks = kSizeGroupLacks,
                                                         .companionId = 327,
                                                         .groupsInTurn = true};

// Trays the tray module (805) does not offer: "Tray2" to "Tray4" without it, "Tray3" and "Tray4" with modules 1
// and 2; the paper source goes to "Auto", cover and insert trays to "Tray1", separator sheets off.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4EitherModule,
                                                         kSourceInsertTrays, nullptr, TrayOptionReads::kPerChoice, {},
                                                         TrayWrites::kEveryTarget};

}  // namespace tembrol::prazel
