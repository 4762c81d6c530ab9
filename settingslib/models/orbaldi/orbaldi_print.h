// The print-setting converters of CQvDdmOrbaldiPL_uKRW: paper, trays and output; finishing, quality and covers;
// and the device-option members that take back what the installed options no longer allow.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/words.h"

namespace orbaldi {

using rule_values::X;
using tembrol::OutputRows;
using tembrol::PaperRows;
using tembrol::SizeWord;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kSeven[] = {7, kListEnd};
inline constexpr LONG kTen[] = {10, kListEnd};
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kFour[] = {4, kListEnd};

// ---- margins

// The papers that margins are checked against: the Tembrol line's, with "SRA3" and "12X18".
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},      {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},    {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159}, {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},  {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},   {"11X15", 2794, 3810},     {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"Hagaki", 1000, 1480},  {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},      {"C5", 1620, 2290},        {"COM10", 1048, 2413},
    {"DL", 1100, 2200},        {"Monarch", 984, 1905},  {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

// ---- paper sizes: the words every paper-size group has, then the group's words (as the Tembrol line's)

inline constexpr SizeWord kMidSizes[] = {
    {"A3",      8,   9},
    {"A4",      9,   8},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  12},
    {"SRA3",    261, X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   3},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
};
inline constexpr SizeWord kTailSizes[] = {
    {"11X15", 276, X},
    {"11X17", 3,   1},
    {"12X18", 260, X},
    {"C4",    30,  X},
    {"C5",    28,  X},
};

inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(PaperRows<tembrol::kLargeSizes>(), PaperRows<kMidSizes>()),
                                        PaperRows<tembrol::kTenByEleven>()),
                            PaperRows<kTailSizes>()),
                PaperRows<tembrol::kUserSizeWords>()),
    PaperRows<tembrol::kGroupSizes>());
inline constexpr auto kPaperSizeKaiRows = words::Rows(kPaperSizeBaseRows, PaperRows<tembrol::kKaiSizes>());
inline constexpr auto kPaperSizeKaiWRows = words::Rows(kPaperSizeBaseRows, PaperRows<tembrol::kKaiWSizes>());
// The group's words by the paper-size group (804); "16KAI" and "8KAI" in group 2 with the 8K/16K kind 0 (806),
// their W forms in group 2 with any other kind (or none).
inline constexpr WordGate kKaiKindGates[] = {
    {"16KAI",  "8KAI",  {806, kZero}},
    {"16KAIW", "8KAIW", {804, kTwo}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};
inline constexpr auto kSizeGates = words::Rows(tembrol::kGroupGates, kKaiKindGates);
// The conditions, each read on its own after the targets and before any word: the group tested against 0 to 4,
// then the kind against 0.
inline constexpr DWORD kSizeAsks[] = {804, 804, 804, 804, 804, 806};
inline constexpr auto kPaperSizeRows = words::Rows(kPaperSizeKaiRows, PaperRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, tembrol::kPaperSizeT, kPaperSizeRows, {}, kSizeGates};
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSize, kSizeAsks, false};

inline constexpr auto kOutPaperSizeBaseRows =
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kMidSizes>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kGroupSizes>());
inline constexpr auto kOutPaperSizeKaiRows = words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>());
inline constexpr auto kOutPaperSizeKaiWRows = words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr auto kOutPaperSizeRows = words::Rows(kOutPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kOutPaperSize{"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT, kOutPaperSizeRows, {},
                                             kSizeGates};
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSize, kSizeAsks, false};

// ---- trays: "Tray6" needs the sixth tray (810)

inline constexpr Arg kTray6Row[] = {
    "Tray6", words::kTray6,
};
inline constexpr WordGate kTray6NeedsSixthTray[] = {{"Tray6", "Tray6", {810, kOne}}};
inline constexpr auto kTrayRows = words::Rows(tembrol::kTrayRows, kTray6Row);
inline constexpr auto kSourceRows = words::Rows(tembrol::kAutoTrayRow, kTrayRows);
inline constexpr auto kSeparatorSheetRows = words::Rows(tembrol::kOffTrayRow, kTrayRows);
inline constexpr DWORD kOhpSheetBinT[] = {389};
// The sixth tray asked at its own word (the classic Orbaldi), or once after the target is looked up.
inline constexpr ConverterSpec kPaperSourceAtItsWord{"AC_PaperSource", 1000, tembrol::kPaperSourceT, kSourceRows, {},
                                                     kTray6NeedsSixthTray};
inline constexpr ConverterSpec kOhpSheetBinAtItsWord{"AC_OHPInsertSheetBin", 1075, kOhpSheetBinT, kSourceRows, {},
                                                     kTray6NeedsSixthTray};
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(kPaperSourceAtItsWord, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    AskingConditions(kOhpSheetBinAtItsWord, ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, tembrol::kFrontCoverBinT, kTrayRows, {},
                                                kTray6NeedsSixthTray};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, tembrol::kBackCoverBinT, kTrayRows, {},
                                               kTray6NeedsSixthTray};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           tembrol::kInsertSheetBinT, kTrayRows, {},
                                                           kTray6NeedsSixthTray};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, tembrol::kSeparatorSheetT,
                                                 kSeparatorSheetRows, {}, kTray6NeedsSixthTray};

// ---- defaults: the output bin by the finisher (807) and the centre tray (798)

inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267,  325, 321, 404,  405, 406,  336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
constexpr auto SetDefaultRows(LONG bin) {
  return std::array<Arg, 27>{"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, bin, 48, 0, 0, 0, 0, 264, 0};
}
inline constexpr auto kSetDefaultFinisherARows = SetDefaultRows(12);
inline constexpr auto kSetDefaultCenterTrayRows = SetDefaultRows(26);
inline constexpr auto kSetDefaultMainTrayRows = SetDefaultRows(1);
inline constexpr auto kSetDefaultFinisherRows = SetDefaultRows(24);
inline constexpr ConverterSpec kSetDefaultFinisherA{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherARows,
                                                    tembrol::kFinisherA};
inline constexpr ConverterSpec kSetDefaultCenterTray{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                     kSetDefaultCenterTrayRows, tembrol::kNoFinisherInnerTray};
inline constexpr ConverterSpec kSetDefaultMainTray{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultMainTrayRows,
                                                   tembrol::kNoFinisher};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultFinisherA}, {&kSetDefaultCenterTray}, {&kSetDefaultMainTray}, {&kSetDefaultFinisher}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

// ---- output bin (266) and output selection (444): by the finisher kind, then the centre tray; the side tray
// (780) adds its own bin, the booklet tray (794) its own to the finisher of kind 3

inline constexpr ConvGate kFinisher10[] = {{807, kTen}};
inline constexpr ConvGate kFinisher7[] = {{807, kSeven}};
inline constexpr ConvGate kFinisher3[] = {{807, kThree}};
inline constexpr ConvGate kCenterTray[] = {{798, kOne}};
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kSideJunRow[] = {
    "SideJun", 15, 2,
};
inline constexpr WordGate kSideJunGates[] = {
    {"SideJun", "SideJun", {780, kOne}},
};
inline constexpr WordGate kSideJunCenterGates[] = {
    {"SideJun",         "SideJun",         {780, kOne}},
    {"CenterUpperTray", "CenterUpperTray", {798, kOne}},
};
inline constexpr WordGate kSideJunBookletCenterGates[] = {
    {"SideJun",         "SideJun",         {780, kOne}},
    {"BookletTray",     "BookletTray",     {794, kOne}},
    {"CenterUpperTray", "CenterUpperTray", {798, kOne}},
};
inline constexpr auto kOutBinFinisher10Rows = words::Rows(kSideJunRow, std::array<Arg, 6>{
    "MainTray",        12, X,
    "CenterUpperTray", 25, 13,
});
inline constexpr auto kOutBinFinisher7Rows = words::Rows(kSideJunRow, std::array<Arg, 9>{
    "MainTray",        24, X,
    "Finisher",        12, X,
    "CenterUpperTray", 25, 13,
});
inline constexpr auto kOutBinFinisher3Rows = words::Rows(kSideJunRow, std::array<Arg, 15>{
    "MainTray",        24, X,
    "Finisher",        12, X,
    "OutputTray",      23, X,
    "BookletTray",     21, X,
    "CenterUpperTray", 25, 13,
});
inline constexpr auto kOutBinCenterTrayRows = words::Rows(kSideJunRow, std::array<Arg, 6>{
    "MainTray",        26, X,
    "CenterUpperTray", 25, 13,
});
inline constexpr auto kOutBinMainTrayRows = words::Rows(kSideJunRow, std::array<Arg, 3>{
    "MainTray", 1, X,
});
inline constexpr ConverterSpec kOutBinFinisher10{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher10Rows, kFinisher10,
                                                 kSideJunCenterGates};
inline constexpr ConverterSpec kOutBinFinisher7{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher7Rows, kFinisher7,
                                                kSideJunCenterGates};
inline constexpr ConverterSpec kOutBinFinisher3{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher3Rows, kFinisher3,
                                                kSideJunBookletCenterGates};
inline constexpr ConverterSpec kOutBinCenterTray{"AC_OutBin", 1001, kOutBinT, kOutBinCenterTrayRows, kCenterTray,
                                                 kSideJunGates};
inline constexpr ConverterSpec kOutBinMainTray{"AC_OutBin", 1001, kOutBinT, kOutBinMainTrayRows, {}, kSideJunGates};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinFinisher10}, {&kOutBinFinisher7}, {&kOutBinFinisher3}, {&kOutBinCenterTray}, {&kOutBinMainTray}};
// The targets, then the side tray, the centre tray, the finisher against each of 10, 7 and 3, and the booklet
// tray, each asked once before any word.
inline constexpr DWORD kOutBinConditions[] = {780, 798, 807, 807, 807, 794};
inline constexpr ChoiceSpec AC_OutBin =
    EachTestOnceBeforeTheWordsInOrder({"AC_OutBin", kOutBinChoices}, kOutBinConditions);

// Output selection and bin as (444, 266); the face-up tray needs the side tray, the centre tray its option.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kFaceUpRow[] = {
    "FaceUpTray", 2, 15,
};
inline constexpr WordGate kFaceUpGates[] = {
    {"FaceUpTray", "FaceUpTray", {780, kOne}},
};
inline constexpr WordGate kCenterFaceUpGates[] = {
    {"CenterTray", "CenterTray", {798, kOne}},
    {"FaceUpTray", "FaceUpTray", {780, kOne}},
};
template <LONG Bin>
inline constexpr auto kSelection7Rows = words::Rows(std::array<Arg, 6>{
    "NotSpecified",        0, Bin,
    "HighCapacityStacker", 1, 12,
}, kFaceUpRow);
template <LONG Bin>
inline constexpr auto kSelection3Rows = words::Rows(std::array<Arg, 9>{
    "NotSpecified",        0,  Bin,
    "HighCapacityStacker", 1,  12,
    "OutputTray",          14, 23,
}, kFaceUpRow);
inline constexpr auto kSelection10Rows = words::Rows(std::array<Arg, 6>{
    "NotSpecified", 0,  12,
    "CenterTray",   13, 25,
}, kFaceUpRow);
inline constexpr auto kSelectionCenterRows = words::Rows(std::array<Arg, 6>{
    "NotSpecified", 0,  26,
    "CenterTray",   13, 25,
}, kFaceUpRow);
inline constexpr auto kSelectionMainRows = words::Rows(std::array<Arg, 3>{
    "NotSpecified", 0, 1,
}, kFaceUpRow);
inline constexpr ConverterSpec kSelection10{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection10Rows,
                                            kFinisher10, kCenterFaceUpGates};
inline constexpr ConverterSpec kSelection7{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection7Rows<12>,
                                           kFinisher7, kFaceUpGates};
inline constexpr ConverterSpec kSelection3{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection3Rows<23>,
                                           kFinisher3, kFaceUpGates};
inline constexpr ConverterSpec kSelectionCenter{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionCenterRows,
                                                kCenterTray, kFaceUpGates};
inline constexpr ConverterSpec kSelectionMain{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionMainRows, {},
                                              kFaceUpGates};
// "NotSpecified" takes the bin by the finisher: with kind 10 (when `kind10`) the stacker; with kind 7 the main
// tray when staple, punch and (when `foldCounts`) folding are off; with kind 3 the booklet tray with the
// booklet tray and saddle finishing, else the stacker with a staple, else the main or output tray by the punch;
// else the centre or main tray. Those settings are asked for this word only; the other words are `choice`.
struct OrbaldiSelectionSteps {
  bool kind10;
  bool foldCounts;
};
class COrbaldiOutputSelection : public CStepwiseOutputSelection {
 public:
  COrbaldiOutputSelection(CMemberLists& owner, const ChoiceSpec& choice, OrbaldiSelectionSteps steps)
      : CStepwiseOutputSelection(owner, choice, kOutputSelectionT), steps_(steps) {}

 protected:
  LONG Bin(CAttrSet* set) override;

 private:
  OrbaldiSelectionSteps steps_;
};
inline constexpr ConverterChoice kSelectionChoices[] = {
    {&kSelection10}, {&kSelection7}, {&kSelection3}, {&kSelectionCenter}, {&kSelectionMain}};
inline constexpr ChoiceSpec kSelectionChoice = TargetsBeforeTheChoice({"AC_OutputSelection", kSelectionChoices});
class AC_OutputSelection : public COrbaldiOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : COrbaldiOutputSelection(owner, kSelectionChoice, {true, true}) {}
};

// ---- paper types: "SuperThick3" not with the finisher of kind 10 without the side tray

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
    "Thin",                12,
    "OHP",                 3,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr Arg kSuperThick3Rows[] = {
    "SuperThick3",        84,
    "SuperThick3Reverce", 85,
};
inline constexpr auto kPaperTypeAllRows = words::Rows(kPaperTypeRows, kSuperThick3Rows);
inline constexpr ConvGate kFinisher10WithoutSideTray[] = {{807, kTen}, {780, kOne, true}};
inline constexpr ConverterSpec kPaperTypeNoSuperThick3{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows,
                                                      kFinisher10WithoutSideTray};
inline constexpr ConverterSpec kPaperTypeAll{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeAllRows};
inline constexpr ConverterChoice kPaperTypeChoices[] = {{&kPaperTypeNoSuperThick3}, {&kPaperTypeAll}};
inline constexpr ChoiceSpec AC_PaperType = TargetsBeforeTheChoice({"AC_PaperType", kPaperTypeChoices});

// "Thin" needs the sixth tray.
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",            48,
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "OHP",                 3,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
    "ThickA",              36,
    "ThickB",              37,
    "ThickC",              38,
    "ThickS",              39,
    "SuperThickA",         40,
    "SuperThickB",         41,
    "SuperThickC",         42,
    "SuperThickD",         43,
    "SuperThickS",         44,
    "ThickReverceA",       73,
    "ThickReverceB",       74,
    "ThickReverceC",       75,
    "ThickReverceS",       76,
    "SuperThickReverceA",  77,
    "SuperThickReverceB",  78,
    "SuperThickReverceC",  79,
    "SuperThickReverceD",  80,
    "SuperThickReverceS",  81,
    "Thin",                12,
};
inline constexpr WordGate kThinNeedsSixthTray[] = {{"Thin", "Thin", {810, kOne}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows, {}, kThinNeedsSixthTray};

// ---- OHP insert sheets: each keyword with its own form of the words

inline constexpr DWORD kOhpSheetsT[] = {481};
inline constexpr DWORD kOhpSheetKindT[] = {441};
inline constexpr Arg kOhpSeetTypeRows[] = {
    "CopySeet",  1,
    "WhiteSeet", 0,
};
inline constexpr Arg kOhpSheetTypeRows[] = {
    "CopySheet",  1,
    "WhiteSheet", 0,
};
inline constexpr ConverterSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112, kOhpSheetsT, kYesNoRows};
inline constexpr ConverterSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262, kOhpSheetsT, kYesNoRows};
inline constexpr ConverterSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113, kOhpSheetKindT, kOhpSeetTypeRows};
inline constexpr ConverterSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263, kOhpSheetKindT,
                                                     kOhpSheetTypeRows};

// ---- quality and resolution

using tembrol::Packed;
// Bar codes print at 600 dots per inch with the resolution choice, image compression, the document-property
// guarantee, automatic image adjustment, image smoothing, image disposal and trapping off.
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, tembrol::kBarcodeModeT, kBarcodeModeRows};

// With the automatic resolution choice (443 = 0) the print mode prints at 600 dots per inch.
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeThreeGuaranteedRows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeKeptRows;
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

inline constexpr DWORD kGradationEnhanceT[] = {979};
inline constexpr DWORD kTrustMarkingT[] = {504};
inline constexpr ConverterSpec AC_GradationEnhance{"AC_GradationEnhance", 1418, kGradationEnhanceT, kYesNoRows};
inline constexpr ConverterSpec AC_TrustMarking{"AC_TrustMarking", 1379, kTrustMarkingT, kYesNoRows};
inline constexpr RefusedSpec AC_SpecifyOffsetUnit{"AC_SpecifyOffsetUnit", 1402};

// ---- punch holes (445) by the punch unit (1058): the Tembrol line's, and three holes only with unit 3

inline constexpr Arg kPunchHoles3Rows[] = {
    "PunchHole3", 2,
};
inline constexpr ConvGate kPunchUnit3[] = {{1058, kThree}};
inline constexpr ConverterSpec kPunchHoles3{"AC_NumOfPunchHoles", 1169, tembrol::kPunchHolesT, kPunchHoles3Rows,
                                            kPunchUnit3};
inline constexpr ConverterChoice kPunchHolesChoices[] = {
    {&tembrol::kPunchHoles24}, {&tembrol::kPunchHoles23}, {&kPunchHoles3}, {&tembrol::kPunchHoles2}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles = TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// Position (326), mix-size flag (342), orientation (7) and folding (4097, kept): no finisher only "None", the
// finisher of kind 10 no double positions.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Position (344), mix-size flag (343) and orientation (7): with the finisher of kind 7 or 3 and a punch unit.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device options: settings the installed options no longer allow go back

// Without the sixth tray (810 = 0): "Tray6" sources, trays and "Thin" automatic paper back to their defaults.
// The gate is asked before the targets are looked up, or (GateAt::AfterTheTargets) once they are found.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner,
                                 value_tests::GateAt gate = value_tests::GateAt::BeforeTheTargets)
      : CAttrConverter(owner, "DEVAC_OptionHCFSelect"), gate_(gate) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  value_tests::GateAt gate_;
};
class DEVAC_OptionHCFSelectAfterTheTargets : public DEVAC_OptionHCFSelect {
 public:
  explicit DEVAC_OptionHCFSelectAfterTheTargets(CMemberLists& owner)
      : DEVAC_OptionHCFSelect(owner, value_tests::GateAt::AfterTheTargets) {}
};
// Output bins, selections and finishing positions by the finisher kind (807).
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// With the finisher of kind 10 and no output selection: envelopes and cards of "SuperThick3" paper go back.
class DEVAC_AFinisher : public CAttrConverter {
 public:
  explicit DEVAC_AFinisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_AFinisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Punch holes (445) and punch position (344) by the punch unit (1058).
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace orbaldi
