// The print-setting converters of CQvDdmOrbaldi2: paper sizes by the paper-size group, paper types, print mode,
// bar codes, and the layout and dual-colour words of the Tembrol 2 line; the trays of the tray-module model; and
// the device-option members that take back what the installed options no longer allow.
#pragma once

#include "settingslib/models/orbaldi/orbaldi_print.h"
#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/words.h"

namespace orbaldi2 {

using rule_values::X;
using tembrol::OutputRows;
using tembrol::PaperRows;
using tembrol::SizeWord;
using words::kOne;
using words::kZero;

// ---- margins: the base's papers, then the envelopes of paper-size group 1

inline constexpr PaperExtent kEnvelopePapers[] = {
    {"JENVKAKU20", 2290, 3240}, {"JENVKAKU2", 2400, 3320}, {"JENVKAKU6", 1620, 2290}, {"JENVCHOU3YOU", 1200, 2350},
    {"JENVCHOU4", 900, 2050},   {"You2", 1140, 1620},      {"You3", 980, 1480},       {"You4", 1050, 2350},
};
inline constexpr auto kPapers = words::Rows(orbaldi::kPapers, kEnvelopePapers);

// ---- paper sizes (8), paired size (327) and, on mixed sizes, the rotation (437): the sizes every group
// has, then the group's own (804), then 8K and 16K by their kind (806)

inline constexpr SizeWord kAllSizes[] = {
    {"A1",      270, X},
    {"A2",      66,  X},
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
    {"10X11",   45,  X},
    {"11X15",   276, X},
    {"11X17",   3,   1},
    {"12X18",   260, X},
};
// The output size takes these without "A1", "A2" and "10X11", and without the user sizes.
inline constexpr SizeWord kAllOutputSizes[] = {
    {"A3",      8,   X},
    {"A4",      9,   X},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  X},
    {"SRA3",    261, X},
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
inline constexpr SizeWord kGroupSizes[] = {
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
    {"You2",             31,  X},
    {"You3",             271, X},
    {"You4",             272, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"4X6",     "C5",        {804, tembrol::kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, tembrol::kGroups034}},
    {"B4",      "B6",        {804, tembrol::kGroups12}},
    {"Hagaki",  "You4",      {804, tembrol::kGroup1}},
    {"16KAI",   "8KAI",      {804, tembrol::kTwo}},
};

inline constexpr auto kPaperSizeBaseRows =
    words::Rows(words::Rows(tembrol::print2::RotatedRows<kAllSizes>(),
                            tembrol::print2::RotatedRows<tembrol::kUserSizeWords>()),
                tembrol::print2::RotatedRows<kGroupSizes>());
inline constexpr auto kPaperSizeKaiRows =
    words::Rows(kPaperSizeBaseRows, tembrol::print2::RotatedRows<tembrol::kKaiSizes>());
inline constexpr auto kPaperSizeKaiWRows =
    words::Rows(kPaperSizeBaseRows, tembrol::print2::RotatedRows<tembrol::kKaiWSizes>());
inline constexpr auto kPaperSizeRows =
    words::Rows(kPaperSizeKaiRows, tembrol::print2::RotatedRows<tembrol::kKaiWSizes>());
// "16KAI" and "8KAI" with the 16K kind 0 (806), their W forms with any other (or none).
inline constexpr WordGate kKaiKindGates[] = {
    {"16KAI",  "8KAI",  {806, kZero}},
    {"16KAIW", "8KAIW", {804, tembrol::kTwo}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};
inline constexpr auto kPaperSizeGates = words::Rows(kGroupGates, kKaiKindGates);
inline constexpr ConverterSpec kPaperSize =
    AskingConditions({"AC_PaperSize", 1041, tembrol::print2::kPaperSizeT, kPaperSizeRows, {}, kPaperSizeGates},
                     ConvConditions::AfterTheTargets);
// The targets looked up first; on mixed sizes (498 = 1) the rotation is then cleared, whether or not the word
// is taken; then the group (804) and the 16K kind (806) are asked once.
class AC_PaperSize : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSize) {}
};

inline constexpr auto kOutPaperSizeBaseRows =
    words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kAllOutputSizes>()), OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeRows =
    words::Rows(words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
// The target looked up first, then the group (804) and the 16K kind (806) asked once, before any word.
inline constexpr ConverterSpec AC_OutPaperSize = AskingConditions(
    {"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT, kOutPaperSizeRows, {}, kPaperSizeGates},
    ConvConditions::AfterTheTargets);

// ---- paper types: the base's with envelopes; "SuperThick3" not with the finisher of kind 10 without the
// side tray

inline constexpr Arg kEnvelopeRow[] = {
    "Envelope", 26,
};
inline constexpr auto kPaperTypeRows = words::Rows(orbaldi::kPaperTypeRows, kEnvelopeRow);
inline constexpr auto kPaperTypeAllRows = words::Rows(kPaperTypeRows, orbaldi::kSuperThick3Rows);
inline constexpr ConverterSpec kPaperTypeNoSuperThick3{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows,
                                                      orbaldi::kFinisher10WithoutSideTray};
inline constexpr ConverterSpec kPaperTypeAll{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeAllRows};
inline constexpr ConverterChoice kPaperTypeChoices[] = {{&kPaperTypeNoSuperThick3}, {&kPaperTypeAll}};
inline constexpr ChoiceSpec AC_PaperType = TargetsBeforeTheChoice({"AC_PaperType", kPaperTypeChoices});

// "Thin" needs the sixth tray, asked before any word.
inline constexpr auto kPaperTypeForApsRows = words::Rows(orbaldi::kPaperTypeForApsRows, kEnvelopeRow);
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(
    {"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT, kPaperTypeForApsRows, {}, orbaldi::kThinNeedsSixthTray},
    ConvConditions::AfterTheTargets);

// ---- print mode: with the automatic resolution choice (443 = 0) at 600 dots per inch

inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",      264, 200, 600, 600,
    "HighQuality", 776, 600, 600, 600,
    "HighMinute",  257, 300, 600, 600,
};
inline constexpr Arg kPrintModeRows[] = {
    "Normal",      264, 300, X, X,
    "HighQuality", 776, 600, X, X,
    "HighMinute",  257, 300, X, X,
};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeAutoRows,
                                              tembrol::kAutoResolution};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, tembrol::kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// ---- bar codes at 600 dots per inch; a bar code clears a dual-colour mode back to automatic colour

using tembrol::Packed;
inline constexpr Arg kBarcodeModeDualRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X, X,
};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0, 0, 0, 0, X,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X, X,
};
inline constexpr ConverterSpec kBarcodeModeDual{"AC_BarcodeMode", 1386, tembrol::print2::kBarcodeModeT,
                                                kBarcodeModeDualRows, tembrol::print2::kInDualColor};
inline constexpr ConverterSpec kBarcodeModePlain{"AC_BarcodeMode", 1386, tembrol::print2::kBarcodeModeT,
                                                 kBarcodeModeRows};
inline constexpr ConverterChoice kBarcodeModeChoices[] = {{&kBarcodeModeDual}, {&kBarcodeModePlain}};
inline constexpr ChoiceSpec AC_BarcodeMode = TargetsBeforeTheChoice({"AC_BarcodeMode", kBarcodeModeChoices});

// ---- trays of the tray-module model: "Tray4" with the tray module (805), "Tray6" with it and the sixth tray
// (810), both asked once before any word

inline constexpr WordGate kTrayModuleGates[] = {
    {"Tray4", "Tray4", {805, kOne}},
    {"Tray6", "Tray6", {805, kOne}},
    {"Tray6", "Tray6", {810, kOne}},
};
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(
    {"AC_PaperSource", 1000, tembrol::kPaperSourceT, orbaldi::kSourceRows, {}, kTrayModuleGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_OHPInsertSheetBin = AskingConditions(
    {"AC_OHPInsertSheetBin", 1075, orbaldi::kOhpSheetBinT, orbaldi::kSourceRows, {}, kTrayModuleGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_FrontCoverBin = AskingConditions(
    {"AC_FrontCoverBin", 1138, tembrol::kFrontCoverBinT, orbaldi::kTrayRows, {}, kTrayModuleGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(
    {"AC_BackCoverBin", 1139, tembrol::kBackCoverBinT, orbaldi::kTrayRows, {}, kTrayModuleGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = AskingConditions(
    {"AC_InsertSheetInterposerBin", 1140, tembrol::kInsertSheetBinT, orbaldi::kTrayRows, {}, kTrayModuleGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_SeparatorSheet = AskingConditions(
    {"AC_SeparatorSheet", 1395, tembrol::kSeparatorSheetT, orbaldi::kSeparatorSheetRows, {}, kTrayModuleGates},
    ConvConditions::AfterTheTargets);

// ---- device options

// Paper and output sizes the device's paper-size group lacks: A4 (with A3 paired), and the same as the paper.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 30, 28, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 420, 71, 419, 269, 74, 31, 271, 272, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12,  88,  43,  73,  420, 71,  419, 269, 74,
                                          31,  271, 272, 258, 257, 283, 282, 82,  kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupLacks[] = {
    {size_groups::k1, kGroup1Lacks}, {size_groups::k2, kGroup2Lacks}, {size_groups::k034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupLacks, 804, 9, 267, 327,
                                                         8};

// With the finisher of kind 10 and no output selection, "SuperThick3" paper becomes plain: a postcard or
// envelope paper size with it goes to A4, else such an output size to the paper's size.
class DEVAC_AFinisher : public CAttrConverter {
 public:
  explicit DEVAC_AFinisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_AFinisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the tray module (805 = 0) settings on "Tray4" go back to "Auto", "Tray1" or "Off".
inline constexpr LackingTrays kModuleLacks[] = {{0, tray_modules::kTray4}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, kModuleLacks,
                                                         kSourceInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget};

}  // namespace orbaldi2
