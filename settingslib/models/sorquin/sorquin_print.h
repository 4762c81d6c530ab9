// The print-setting converters of CQvDdmSorquin that take the place of inherited ones, its new ones and those
// it refuses. Words that need an option read it from the device items: the high-capacity feeder (810, 1 or
// 2), finisher kind (807, 3 or 4), booklet tray (794), folded-paper tray (793) and the paper-size group (804)
// with its 8K/16K variant (806).
#pragma once

#include "settingslib/models/grivolt/grivoltii_print.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace sorquin {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr ConvGate kFeeder1{810, kOne};
inline constexpr ConvGate kFeeder2{810, kTwo};
inline constexpr ConvGate kWithFeeder2[] = {kFeeder2};

// ---- colour

// Black and white only.
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, grivolt::kColorModeT,
                                                   kColorModeRows};

// ---- paper sizes and the custom size

// The paper-size words by the device's paper-size group (804) and 8K/16K variant (806): the targets looked up
// (a missing one refuses), then the group asked against each of 0 to 4 and the variant against 0, then, where
// the keyword clears the rotation, mixed sizes (498 = 1) set the rotation, the last target, to 0 whatever the
// word; then the words, without regard to case. B4 in groups 1 and 2, the Japanese sizes in group 1, 4X6 in
// every group but 1, the 8K/16K pairs in group 2 (the plain pair with variant 0, the wide one otherwise), the
// inch sizes in groups 0, 3 and 4.
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr DWORD kSizeGroupAsks[] = {804, 804, 804, 804, 804, 806};
// The gates of the group words, from the first Japanese size, 4X6, the first plain and wide 8K/16K pair and the
// first inch size to the last of each.
template <const char* Japanese1, const char* JapaneseN, const char* InchN>
inline constexpr WordGate kSizeGroupGates[] = {
    {"B4", "B4", {804, kGroups12}},
    {Japanese1, JapaneseN, {804, kOne}},
    {"4X6", "4X6", {804, kGroups0234}},
    {"16KAI", "8KAIW", {804, kTwo}},
    {"16KAI", "8KAI", {806, kZero}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
    {"5.5X8.5", InchN, {804, kGroups034}},
};
inline constexpr char kHagaki[] = "Hagaki";
inline constexpr char kOhhukuHagakiYoko[] = "OhhukuHagakiYoko";
inline constexpr char kInchLast[] = "8.46X12.4";

// Paper size (8) and the other size of a size pair (327): the words every paper-size group (804) has.
inline constexpr Arg kPaperCommonRows[] = {
    "A1",          270, X,
    "A2",          66,  X,
    "A3",          8,   9,
    "A4",          9,   8,
    "B5",          13,  12,
    "A5",          11,  X,
    "B6",          88,  X,
    "A6",          70,  X,
    "8.5X11",      1,   3,
    "8.5X14",      5,   X,
    "5X7",         279, X,
    "8.5X13",      14,  X,
    "9X11",        44,  X,
    "10X11",       45,  X,
    "11X15",       276, X,
    "11X17",       3,   1,
    "12X18",       260, X,
    "A4Cover",     281, X,
    "C4",          30,  X,
    "C5",          28,  X,
    "UserSetting", 256, X,
    "User1",       262, X,
    "User2",       263, X,
    "User3",       264, X,
    "User4",       265, X,
    "User5",       266, X,
    "User6",       287, X,
    "User7",       288, X,
    "User8",       289, X,
    "User9",       290, X,
    "User10",      291, X,
    "User11",      292, X,
    "User12",      293, X,
    "User13",      294, X,
    "User14",      295, X,
    "User15",      296, X,
    "User16",      297, X,
    "User17",      298, X,
    "User18",      299, X,
    "User19",      300, X,
    "User20",      301, X,
};
// The group words in the order of their gates.
inline constexpr Arg kPaperGroupRows[] = {
    "B4",               12,  13,
    "Hagaki",           43,  X,
    "OhhukuHagakiYoko", 82,  X,
    "4X6",              278, X,
    "16KAI",            258, 257,
    "8KAI",             257, 258,
    "16KAIW",           283, 282,
    "8KAIW",            282, 283,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8X10",             259, X,
    "8.46X12.4",        280, X,
};
inline constexpr auto kPaperRows = words::Rows(kPaperCommonRows, kPaperGroupRows);
inline constexpr auto& kPaperGates = kSizeGroupGates<kHagaki, kOhhukuHagakiYoko, kInchLast>;
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, grivolt::kPaperSizeT, kPaperRows, {}, kPaperGates};
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSize, kSizeGroupAsks, false};

// The output size (262): "SameAsPaperSize", then the paper size's words but "A1", "A2", "10X11" and the custom
// size, each with its first value.
constexpr bool NotAnOutputSize(LONG code) { return code == 270 || code == 66 || code == 45 || code == 256; }
inline constexpr auto kOutPaperCommonRows = words::GeneratedRows<2, 1 + 41 - 4>([](auto line) {
  line({"SameAsPaperSize", words::kSameAsPaperSize});
  for (size_t at = 0; at < std::size(kPaperCommonRows); at += 3)
    if (!NotAnOutputSize(kPaperCommonRows[at + 1].i)) line({kPaperCommonRows[at], kPaperCommonRows[at + 1]});
});
inline constexpr auto kOutPaperRows = words::Rows(kOutPaperCommonRows, grivolt::FirstValues<kPaperGroupRows>());
inline constexpr ConverterSpec kOutPaperSize{"AC_OutPaperSize", 1002, grivolt::kOutPaperSizeT, kOutPaperRows, {},
                                             kPaperGates};
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSize, kSizeGroupAsks, false};

// The custom size's edges in 0.1 mm, each to the device mode's item and the driver's own: the user papers'
// limits.
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, grivolt::pl2::kCustomShortT,
                                                   ConvKind::Number, 1000, 3050};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, grivolt::pl2::kCustomLongT,
                                                   ConvKind::Number, 1480, 4570};

// ---- trays

// The paper source (265) and the OHP interleaf tray (389): "Tray6" 11 on feeder 1, else 273 on feeder 2, and
// "Tray7" 268 on feeder 2; each row asks the feeder when its word is compared equal.
inline constexpr Arg kAutoRow[] = {
    "Auto", 7,
};
inline constexpr Arg kTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr auto kSourceRows = words::Rows(kAutoRow, kTrayRows);
inline constexpr Arg kFeederRows[] = {
    "Tray6", 11,
    "Tray6", 273,
    "Tray7", 268,
};
inline constexpr WordGate kFeederGates[] = {
    {"Tray6", "Tray6", kFeeder1}, {"Tray6", "Tray6", kFeeder2, 1}, {"Tray7", "Tray7", kFeeder2}};
inline constexpr auto kSourceTrayWords = words::Rows(kSourceRows, kFeederRows);
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, grivolt::kPaperSourceT, kSourceTrayWords, {},
                                              kFeederGates};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, grivolt::kOHPInsertSheetBinT,
                                                    kSourceTrayWords, {}, kFeederGates};

// The cover and insert-sheet trays (407, 408, 409): the paper sources but "Auto", and "Tray8" with finisher 4.
inline constexpr Arg kTray8Rows[] = {
    "Tray8", 264,
};
inline constexpr auto kCoverTrayWords = words::Rows(words::Rows(kTrayRows, kFeederRows), kTray8Rows);
inline constexpr auto kCoverTrayWordGates =
    words::Rows(kFeederGates, std::array<WordGate, 1>{{{"Tray8", "Tray8", grivolt::pl2::kFinisher4}}});
inline constexpr ConverterSpec AC_FrontCoverBin{grivolt::ii::kFrontCoverBinName, 1138, grivolt::kFrontCoverBinT,
                                                kCoverTrayWords, {}, kCoverTrayWordGates};
inline constexpr ConverterSpec AC_BackCoverBin{grivolt::ii::kBackCoverBinName, 1139, grivolt::kBackCoverBinT,
                                               kCoverTrayWords, {}, kCoverTrayWordGates};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{grivolt::ii::kInsertSheetBinName, 1140,
                                                           grivolt::kInsertSheetBinT, kCoverTrayWords, {},
                                                           kCoverTrayWordGates};

// The later generation's separator tables: one feeder's trays each.
inline constexpr Arg kFeeder1Rows[] = {
    "Tray6", 11,
};
inline constexpr Arg kFeeder2Rows[] = {
    "Tray6", 273,
    "Tray7", 268,
};
inline constexpr auto kCoverTray1Rows = words::Rows(words::Rows(kTrayRows, kFeeder1Rows), kTray8Rows);
inline constexpr auto kCoverTray2Rows = words::Rows(words::Rows(kTrayRows, kFeeder2Rows), kTray8Rows);
inline constexpr WordGate kCoverTray2Gates[] = {{"Tray8", "Tray8", grivolt::pl2::kFinisher4}};

// ---- output

// The output bins by the finisher kind, as the third class's.
// The finisher kind (807) is asked once its word compared equal, then the booklet tray (794) at "BookletTray"
// and the folded-paper tray (793) at "FoldedPaperTray".
class AC_OutBin : public CAttrConverter {
 public:
  explicit AC_OutBin(CMemberLists& owner) : CAttrConverter(owner, "AC_OutBin") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Output selection (444, 266): "NotSpecified" by the finisher kind, the booklet tray for saddle stitching or
// folio folding, with finisher 4 the folded-paper tray for tri-folding and the main tray only without a staple
// and offset catch; "HighCapacityStacker" with a finisher. Each item is read once, when its word first needs it.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- paper types

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "SuperThick",    2,
    "Thin",          12,
    "OHP",           3,
    "Punched",       56,
    "Label",         9,
    "Index1",        54,
    "Index2",        55,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, grivolt::kPaperTypeT, kPaperTypeRows};

inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "Thin",          12,
    "Punched",       56,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
    "Index1",        54,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, grivolt::kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

// ---- folding, the saddle stapler, print mode and resolution

// Folding (4097, 4112, 320, 326, 497): "FoldingNone" clears the staple too when the fold was 5; the folio
// foldings need the booklet tray, the others the folded-paper tray; each option is asked at its word.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
class AC_Folding : public CAttrConverter {
 public:
  explicit AC_Folding(CMemberLists& owner) : CAttrConverter(owner, "AC_Folding") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The saddle stapler (4112, 320, 326, 4097): "No" keeps the staple when the stapler was off; "Yes" and "Fold"
// need the booklet tray, asked at their words.
inline constexpr DWORD kUseSaddleStaplerT[] = {4112, 320, 326, 4097};
class AC_UseSaddleStapler : public CAttrConverter {
 public:
  explicit AC_UseSaddleStapler(CMemberLists& owner) : CAttrConverter(owner, "AC_UseSaddleStapler") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// "Normal" and "HighMinute", the resolution set only while it is automatic. The word is compared first; a word
// held asks the resolution choice, then, while it is automatic, whether the document's properties are kept;
// each item read once.
inline constexpr const auto& kPrintModeKeptRows = words::kPrintModeTwoGuaranteedRows;
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeTwoAuto300Rows;
inline constexpr const auto& kPrintModeFixedRows = words::kPrintModeTwoKeptRows;
inline constexpr ConverterSpec kPrintModeKept{"AC_PrintMode", 1078, grivolt::production::kPrintModeT,
                                             kPrintModeKeptRows, grivolt::production::kAutoResKept};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, grivolt::production::kPrintModeT,
                                             kPrintModeAutoRows, grivolt::production::kAutoResOnly};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, grivolt::production::kPrintModeT,
                                              kPrintModeFixedRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kPrintModeKept}, {&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

// Resolution with 1200 dpi; "Auto" is always 600.
inline constexpr ConverterSpec AC_Res = grivolt::ii::kResPlain;

// ---- duplex switching, dashed lines, tab paper and screen

using grivolt::ii::AC_DashedLineCycle;
using grivolt::ii::AC_SwitchDuplexInJob;
using grivolt::ii::AC_TabPrint;

inline constexpr DWORD kScreenT[] = {511};
inline constexpr Arg kScreenRows[] = {
    "Depth",      0,
    "Resolution", 1,
};
inline constexpr ConverterSpec AC_Screen{"AC_Screen", 1388, kScreenT, kScreenRows};

// ---- the keywords this class refuses

inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_TextSmoothing{"AC_TextSmoothing", 1095};
inline constexpr RefusedSpec AC_LineSmoothing{"AC_LineSmoothing", 1376};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
using grivolt::ii::AC_GraphGrayGuarantee;
using grivolt::ii::AC_TextGrayGuarantee;
inline constexpr RefusedSpec AC_TextTrapping{"AC_TextTrapping", 1097};
using grivolt::ii::AC_Trapping;
inline constexpr RefusedSpec AC_MTFCorrection{"AC_MTFCorrection", 1372};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

}  // namespace sorquin
