// The print-setting converters of CQvDdmQuintar: paper sizes by the device's group, trays 6 and 7 by the
// high-capacity feeder and tray 8 by the finisher, paper types, output by the finisher and the stacker, print
// type and mode, colour balance, trimming, square fold, creep, face-up output, and the keywords it withdraws.
#pragma once

#include "settingslib/models/tembrol/estvol_print.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/vantoro/vantoro_print.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace quintar {

using rule_values::X;
using tembrol::kFour;
using tembrol::kGroup1;
using tembrol::kGroups0234;
using tembrol::kGroups034;
using tembrol::kGroups12;
using tembrol::kTwo;
using tembrol::OutputRows;
using tembrol::SizeWord;
using tembrol::print2::RotatedRows;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kThreeOrFour[] = {3, 4, kListEnd};

// ---- paper sizes: paper size (8), paired size (327) and, on mixed sizes, the rotation (437)

inline constexpr SizeWord kLargeSizes[] = {
    {"A1", 270, X},
    {"A2", 66,  X},
};
inline constexpr SizeWord kPlainSizes[] = {
    {"A3",        8,   9},
    {"A4",        9,   8},
    {"A5",        11,  X},
    {"A6",        70,  X},
    {"B5",        13,  12},
    {"B6",        88,  X},
    {"SRA3",      261, X},
    {"A4Cover",   281, X},
    {"5X7",       279, X},
    {"8.5X11",    1,   3},
    {"8.5X13",    14,  X},
    {"8.5X14",    5,   X},
    {"9X11",      44,  X},
};
inline constexpr SizeWord kTenByEleven[] = {
    {"10X11", 45, X},
};
inline constexpr SizeWord kPlainTailSizes[] = {
    {"11X15",     276, X},
    {"11X17",     3,   1},
    {"12X18",     260, X},
    {"12.6X19.2", 284, X},
    {"13X18",     285, X},
    {"13X19",     286, X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  13},  // groups 1 and 2
    {"Hagaki",           43,  X},   // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"TokuA3",           314, X},
    {"TokuA4",           315, X},
    {"4X6",              278, X},   // groups 0, 2, 3 and 4
    {"5.5X8.5",          6,   X},   // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"B4",      "B4",        {804, kGroups12}},
    {"Hagaki",  "TokuA4",    {804, kGroup1}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
};

inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(RotatedRows<kLargeSizes>(), RotatedRows<kPlainSizes>()),
                                        RotatedRows<kTenByEleven>()),
                            RotatedRows<kPlainTailSizes>()),
                RotatedRows<tembrol::kUserSizeWords>()),
    RotatedRows<kGroupSizes>());
inline constexpr auto kPaperSizeKaiRows = words::Rows(kPaperSizeBaseRows, RotatedRows<tembrol::kKaiSizes>());
using tembrol::print2::kPaperSizeT;
inline constexpr auto kPaperSizeRows = words::Rows(kPaperSizeKaiRows, RotatedRows<tembrol::kKaiWSizes>());
// "16KAI" and "8KAI" with the 16K kind 0 (806), their W forms in group 2 with any other kind (or none).
inline constexpr WordGate kKaiKindGates[] = {
    {"16KAI",  "8KAI",  {806, words::kZero}},
    {"16KAIW", "8KAIW", {804, tembrol::kTwo}},
    {"16KAIW", "8KAIW", {806, words::kZero, true}},
};
inline constexpr auto kPaperSizeGates = words::Rows(kGroupGates, kKaiKindGates);
inline constexpr ConverterSpec kPaperSize =
    AskingConditions({"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperSizeGates},
                     ConvConditions::AfterTheTargets);
// The targets looked up first; on mixed sizes (498 = 1) the rotation is then cleared, whether or not the word
// is taken; then the group (804) and the 16K kind (806) are asked once.
class AC_PaperSize : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSize) {}
};

// The output size takes the paper sizes without "A1", "A2", "10X11" and the user papers.
inline constexpr auto kOutPaperSizeBaseRows =
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kPlainSizes>()),
                            OutputRows<kPlainTailSizes>()),
                OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeKaiRows = words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>());
inline constexpr auto kOutPaperSizeRows = words::Rows(kOutPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
// The paper sizes' conditions, asked once after the target in the same order: the group (804), then the 16K
// kind (806).
inline constexpr ConverterSpec AC_OutPaperSize =
    AskingConditions({"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT, kOutPaperSizeRows, {}, kPaperSizeGates},
                     ConvConditions::AfterTheTargets);

// ---- trays: "Tray6" and "Tray7" by the high-capacity feeder (810), "Tray8" for covers and separators with the
// finisher of kind 4 (807)

inline constexpr Arg kFeeder2Rows[] = {
    "Tray6", 274,
    "Tray7", 268,
};
inline constexpr Arg kFeeder3Rows[] = {
    "Tray6", 273,
};
inline constexpr Arg kFeeder4Rows[] = {
    "Tray6", 275,
    "Tray7", 276,
};
inline constexpr Arg kTray8Row[] = {
    "Tray8", 264,
};
inline constexpr WordGate kTray8Gate[] = {{"Tray8", "Tray8", {807, kFour}}};
inline constexpr ConvGate kFeeder2[] = {{810, kTwo}};
inline constexpr ConvGate kFeeder3[] = {{810, kThree}};
inline constexpr ConvGate kFeeder4[] = {{810, kFour}};

// The trays of the paper and the OHP insert sheets: "Auto" first.
inline constexpr auto kSourceRows = tembrol::kPaperSourceRows;
inline constexpr auto kSourceRows2 = words::Rows(kSourceRows, kFeeder2Rows);
inline constexpr auto kSourceRows3 = words::Rows(kSourceRows, kFeeder3Rows);
inline constexpr auto kSourceRows4 = words::Rows(kSourceRows, kFeeder4Rows);
// The trays of covers and interposer sheets: no "Auto", "Tray8" last.
inline constexpr auto kCoverRows = words::Rows(tembrol::kTrayRows, kTray8Row);
inline constexpr auto kCoverRows2 = words::Rows(words::Rows(tembrol::kTrayRows, kFeeder2Rows), kTray8Row);
inline constexpr auto kCoverRows3 = words::Rows(words::Rows(tembrol::kTrayRows, kFeeder3Rows), kTray8Row);
inline constexpr auto kCoverRows4 = words::Rows(words::Rows(tembrol::kTrayRows, kFeeder4Rows), kTray8Row);
// The separator tray: "Off" first.
inline constexpr auto kSeparatorRows = words::Rows(tembrol::kOffTrayRow, kCoverRows);
inline constexpr auto kSeparatorRows2 = words::Rows(tembrol::kOffTrayRow, kCoverRows2);
inline constexpr auto kSeparatorRows3 = words::Rows(tembrol::kOffTrayRow, kCoverRows3);
inline constexpr auto kSeparatorRows4 = words::Rows(tembrol::kOffTrayRow, kCoverRows4);

// One tray converter: with a feeder of type 2, 3, 4 or none of them; `Gates` the words it gates (none when
// null). The feeder and the items the gates name are read once, after the target, before any word.
template <const char* const& Name, LONG Keyword, const auto& Targets, const auto& Rows2, const auto& Rows3,
          const auto& Rows4, const auto& Rows, const WordGate* Gates = nullptr, size_t GateCount = 0>
struct FeederTrays {
  static constexpr std::span<const WordGate> gates{Gates, GateCount};
  static constexpr ConverterSpec type2{Name, Keyword, Targets, Rows2, kFeeder2, gates};
  static constexpr ConverterSpec type3{Name, Keyword, Targets, Rows3, kFeeder3, gates};
  static constexpr ConverterSpec type4{Name, Keyword, Targets, Rows4, kFeeder4, gates};
  static constexpr ConverterSpec plain{Name, Keyword, Targets, Rows, {}, gates};
  static constexpr ConverterChoice choices[] = {{&type2}, {&type3}, {&type4}, {&plain}};
  static constexpr ChoiceSpec spec = EveryConditionBeforeTheWords({Name, choices});
};

inline constexpr const WordGate* kTray8 = kTray8Gate;
inline constexpr DWORD kOhpBinT[] = {389};
inline constexpr ChoiceSpec AC_PaperSource =
    FeederTrays<vantoro::kPaperSourceName, 1000, tembrol::kPaperSourceT, kSourceRows2, kSourceRows3, kSourceRows4,
                kSourceRows>::spec;
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    FeederTrays<vantoro::kOhpBinName, 1075, kOhpBinT, kSourceRows2, kSourceRows3, kSourceRows4, kSourceRows>::spec;
inline constexpr ChoiceSpec AC_FrontCoverBin =
    FeederTrays<vantoro::kFrontCoverBinName, 1138, tembrol::kFrontCoverBinT, kCoverRows2, kCoverRows3, kCoverRows4,
                kCoverRows, kTray8, 1>::spec;
inline constexpr ChoiceSpec AC_BackCoverBin =
    FeederTrays<vantoro::kBackCoverBinName, 1139, tembrol::kBackCoverBinT, kCoverRows2, kCoverRows3, kCoverRows4,
                kCoverRows, kTray8, 1>::spec;
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin =
    FeederTrays<vantoro::kInsertSheetBinName, 1140, tembrol::kInsertSheetBinT, kCoverRows2, kCoverRows3,
                kCoverRows4, kCoverRows, kTray8, 1>::spec;
inline constexpr ChoiceSpec AC_SeparatorSheet =
    FeederTrays<vantoro::kSeparatorSheetName, 1395, tembrol::kSeparatorSheetT, kSeparatorRows2, kSeparatorRows3,
                kSeparatorRows4, kSeparatorRows, kTray8, 1>::spec;

// ---- paper types; for automatic selection the heavier, film, label, coated and S1 types only with a feeder of
// type 3 or 4 (810)

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",              0,
    "Normal",               0,
    "NormalReverce",        22,
    "Recycle",              11,
    "Thick",                1,
    "SuperThick",           2,
    "Thin",                 12,
    "OHP",                  3,
    "Punched",              56,
    "Label1",               68,
    "Label2",               58,
    "Index1",               54,
    "Index2",               55,
    "Preprinted",           71,
    "PreprintedThin",       106,
    "PreprintedThick",      108,
    "PreprintedSuperThick", 110,
    "User1",                13,
    "User2",                14,
    "User3",                15,
    "User4",                16,
    "User5",                17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, tembrol::kPaperTypeT, kPaperTypeRows};

inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",               48,
    "Normal",                 0,
    "NormalReverce",          22,
    "Recycle",                11,
    "Thick",                  1,
    "Thin",                   12,
    "Punched",                56,
    "Index1",                 54,
    "Preprinted",             71,
    "PreprintedThin",         106,
    "PreprintedThick",        108,
    "User1",                  13,
    "User2",                  14,
    "User3",                  15,
    "User4",                  16,
    "User5",                  17,
    "SuperThick",             2,
    "OHP",                    3,
    "Label1",                 68,
    "Label2",                 58,
    "Index2",                 55,
    "CoatedPaper",            24,
    "CoatedPaperA",           66,
    "CoatedPaperB",           67,
    "CoatedPaper2",           29,
    "PreprintedSuperThick",   110,
    "PreprintedS1",           111,
    "PreprintedThickS1",      107,
    "PreprintedSuperThickS1", 109,
    "NormalS1",               61,
    "NormalReverceS1",        63,
    "RecycleS1",              62,
    "ThickS1",                64,
    "SuperThickS1",           65,
};
inline constexpr WordGate kFeederTypes[] = {{"SuperThick", "SuperThickS1", {810, kThreeOrFour}}};
inline constexpr ConverterSpec kPaperTypeForApsTable{"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT,
                                                     kPaperTypeForApsRows, {}, kFeederTypes};
inline constexpr ConverterChoice kPaperTypeForApsChoices[] = {{&kPaperTypeForApsTable}};
inline constexpr ChoiceSpec AC_PaperTypeForAPS =
    EveryConditionBeforeTheWords({"AC_PaperTypeForAPS", kPaperTypeForApsChoices});

// ---- output bin (266, with 444 kept) by the booklet tray (794), the folded-paper tray (793), the finisher (807)
// and the high-capacity stacker (823)

inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kSpecialBinRows[] = {
    "BookletTray",     21, X,
    "FoldedPaperTray", 20, X,
};
inline constexpr WordGate kSpecialBinGates[] = {
    {"BookletTray",     "BookletTray",     {794, kOne}},
    {"FoldedPaperTray", "FoldedPaperTray", {793, kOne}},
};
inline constexpr Arg kStackerOnlyRows[] = {
    "MainTray", 28, X,
    "Stacker",  27, X,
};
inline constexpr Arg kFinisherOnlyRows[] = {
    "MainTray", 23, X,
    "Finisher", 12, X,
};
inline constexpr Arg kEveryBinRows[] = {
    "MainTray",   28, X,
    "OutputTray", 23, X,
    "Finisher",   12, X,
    "Stacker",    27, X,
};
inline constexpr auto kOutBinStackerRows = words::Rows(kSpecialBinRows, kStackerOnlyRows);
inline constexpr auto kOutBinFinisherRows = words::Rows(kSpecialBinRows, kFinisherOnlyRows);
inline constexpr auto kOutBinEveryRows = words::Rows(kSpecialBinRows, kEveryBinRows);
// No finisher with a stacker; a finisher without a stacker; every bin with both or with neither. Each case needs
// a set (an absent item of a set reads as not 0).
inline constexpr ConvGate kStackerOnly[] = {{807, kZero, false, true}, {823, kZero, true, false, false, true}};
inline constexpr ConvGate kFinisherOnly[] = {{807, kZero, true, false, false, true}, {823, kZero, false, true}};
inline constexpr ConvGate kNeitherUnit[] = {{807, kZero, false, true}, {823, kZero, false, true}};
inline constexpr ConvGate kBothUnits[] = {{807, kZero, true, false, false, true}, {823, kZero, true, false, false, true}};
inline constexpr ConverterSpec kOutBinStacker{"AC_OutBin", 1001, kOutBinT, kOutBinStackerRows, kStackerOnly,
                                              kSpecialBinGates};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherRows, kFinisherOnly,
                                               kSpecialBinGates};
inline constexpr ConverterSpec kOutBinNeither{"AC_OutBin", 1001, kOutBinT, kOutBinEveryRows, kNeitherUnit,
                                              kSpecialBinGates};
inline constexpr ConverterSpec kOutBinBoth{"AC_OutBin", 1001, kOutBinT, kOutBinEveryRows, kBothUnits,
                                           kSpecialBinGates};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinStacker}, {&kOutBinFinisher}, {&kOutBinNeither}, {&kOutBinBoth}};
// The special bins' trays first, as their words come first, then the finisher and the stacker.
inline constexpr DWORD kOutBinAsks[] = {794, 793, 807, 823};
inline constexpr ChoiceSpec AC_OutBin = EveryConditionBeforeTheWordsInOrder({"AC_OutBin", kOutBinChoices}, kOutBinAsks);

// The selection (444) and its bin (266): the booklet or folded-paper tray while that fold is chosen (with
// `perfectBinder` the binder's bin while perfect binding is on), then by the finisher and the stacker,
// "NotSpecified" following the finishing that is set.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner, bool perfectBinder = false)
      : CAttrConverter(owner, "AC_OutputSelection"), perfectBinder_(perfectBinder) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  bool perfectBinder_;
};

using tembrol::AC_OffsetCatch;

// ---- print type, mode, bar codes and screen

// "SintenBox" also sets the print mode "Normal" at 200 and face-up output "Auto", and with the automatic
// resolution (443 = 0) 600 dots per inch.
inline constexpr DWORD kPrintTypeT[] = {334, 336, 404, 405, 406, 321, 267, 968, 440, 4120, 271, 350, 20, 21, 8234};
constexpr auto PrintTypeRows(Arg dpi) {
  return std::array<Arg, 6 * 16>{
      "No",          0, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
      "Yes",         1, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
      "SamplePrint", 2, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
      "Delayed",     4, 0, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
      "CreateForm",  0, 1, X, X, X, X, X, X, X, 0, X,   X,   X,   X,   X,
      "SintenBox",   3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 264, 200, dpi, dpi, 0,
  };
}
inline constexpr auto kPrintTypeAutoRows = PrintTypeRows(600);
inline constexpr auto kPrintTypeRows = PrintTypeRows(X);
inline constexpr ConverterSpec kPrintTypeAuto{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeAutoRows,
                                              tembrol::kAutoResolution};
inline constexpr ConverterSpec kPrintTypeFixed{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};
inline constexpr ConverterChoice kPrintTypeChoices[] = {{&kPrintTypeAuto}, {&kPrintTypeFixed}};
inline constexpr ChoiceSpec AC_PrintType = TargetsBeforeTheChoice({"AC_PrintType", kPrintTypeChoices});

// With the automatic resolution (443 = 0) the print mode sets 600 dots per inch too.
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

// Bar codes print at 600 dots per inch, the resolution fixed, with image compression, the document-property
// guarantee, image smoothing and image disposal off.
inline constexpr DWORD kBarcodeModeT[] = {968, 14, 20, 21, 443, 330, 440, 484, 470};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, tembrol::Packed(600), 600, 600, 0, 0, 0, 0, 0,
    "No",  0, X,                    X,   X,   X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr DWORD kScreenAdjustT[] = {4118};
inline constexpr Arg kScreenAdjustRows[] = {
    "Resolution", 1,
    "Depth",      3,
};
inline constexpr ConverterSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396, kScreenAdjustT, kScreenAdjustRows};

// ---- colour balance of black: on with the balance mode 0, off keeping the mode

inline constexpr DWORD kAdjustColorBalanceT[] = {391, 483};
inline constexpr Arg kAdjustColorBalanceRows[] = {
    "Yes", 0, 1,
    "No",  X, 0,
};
inline constexpr ConverterSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401, kAdjustColorBalanceT,
                                                     kAdjustColorBalanceRows};
using AC_AdjustColorLow = common::AC_AdjustColorLowBlack;
using AC_AdjustColorMid = common::AC_AdjustColorMidBlack;
using AC_AdjustColorHigh = common::AC_AdjustColorHighBlack;
// Secure boxes 1 to 500.
using AC_SintenBoxNumber = tembrol::estvol::AC_SintenBoxNumber;

// ---- trimming and square fold with their unit (828 = 1), creep, clipping, face-up output, alpha blending

// Each looks its target up before it asks for the unit.
inline constexpr ConvGate kTrimmerUnit[] = {{828, kOne}};
inline constexpr DWORD kTrimmingT[] = {974};
inline constexpr ConverterSpec kTrimmingTable{"AC_Trimming", 1410, kTrimmingT, kYesNoRows, kTrimmerUnit};
inline constexpr ConverterChoice kTrimmingChoices[] = {{&kTrimmingTable}};
inline constexpr ChoiceSpec AC_Trimming = TargetsBeforeTheChoice({"AC_Trimming", kTrimmingChoices});

inline constexpr LONG kTrimmingMax = 200, kTrimmingMin = 20, kTrimmingDefault = 80;
// The amount trimmed for the entered width (4125), only with the unit.
class AC_TrimmingSize : public CAttrConverter {
 public:
  explicit AC_TrimmingSize(CMemberLists& owner) : CAttrConverter(owner, "AC_TrimmingSize") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

inline constexpr DWORD kSquareFoldT[] = {975};
inline constexpr ConverterSpec kSquareFoldTable{"AC_SquareFold", 1411, kSquareFoldT, kYesNoRows, kTrimmerUnit};
inline constexpr ConverterChoice kSquareFoldChoices[] = {{&kSquareFoldTable}};
inline constexpr ChoiceSpec AC_SquareFold = TargetsBeforeTheChoice({"AC_SquareFold", kSquareFoldChoices});
inline constexpr DWORD kSquareFoldStrengthT[] = {4126};
inline constexpr Arg kSquareFoldStrengthRows[] = {
    "Strong",    0,
    "Strongish", 1,
    "Normal",    2,
    "Weakish",   3,
    "Weak",      4,
};
inline constexpr ConverterSpec kSquareFoldStrengthTable{"AC_SquareFoldStrength", 1416, kSquareFoldStrengthT,
                                                        kSquareFoldStrengthRows, kTrimmerUnit};
inline constexpr ConverterChoice kSquareFoldStrengthChoices[] = {{&kSquareFoldStrengthTable}};
inline constexpr ChoiceSpec AC_SquareFoldStrength =
    TargetsBeforeTheChoice({"AC_SquareFoldStrength", kSquareFoldStrengthChoices});
inline constexpr DWORD kCreepT[] = {976};
inline constexpr ConverterSpec AC_Creep{"AC_Creep", 1412, kCreepT, kYesNoRows};
inline constexpr DWORD kCreepPapertypeT[] = {4127};
inline constexpr Arg kCreepPapertypeRows[] = {
    "Normal", 0,
    "Thick",  1,
    "Manual", 2,
};
inline constexpr ConverterSpec AC_CreepPapertype{"AC_CreepPapertype", 1417, kCreepPapertypeT, kCreepPapertypeRows};
inline constexpr DWORD kCreepSizeT[] = {4128};
inline constexpr ConverterSpec AC_CreepSize{"AC_CreepSize", 1414, kCreepSizeT, ConvKind::Number, 0, 150};
inline constexpr DWORD kCreepMarginSizeT[] = {4129};
inline constexpr ConverterSpec AC_CreepMarginSize{"AC_CreepMarginSize", 1415, kCreepMarginSizeT, ConvKind::Number, 0,
                                                  200};
inline constexpr DWORD kClipCoordinateT[] = {8235};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};
inline constexpr DWORD kFaceUpDownT[] = {8234};
inline constexpr Arg kFaceUpDownRows[] = {
    "Auto",            0,
    "FaceUp",          1,
    "FaceDownReverse", 2,
    "FaceDown",        3,
    "FaceUpReverse",   4,
};
inline constexpr ConverterSpec AC_FaceUpDown{"AC_FaceUpDown", 1433, kFaceUpDownT, kFaceUpDownRows};
inline constexpr DWORD kPseudoAlphablendT[] = {8242};
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   words::kPseudoAlphablendRows};

// ---- keywords this model withdraws: each member takes the place of the inherited one and accepts nothing

inline constexpr RefusedSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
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
inline constexpr RefusedSpec AC_SpecifyMailBoxBin{"AC_SpecifyMailBoxBin", 1407};
inline constexpr RefusedSpec AC_GradationEnhance{"AC_GradationEnhance", 1418};
inline constexpr RefusedSpec AC_TextSmoothing{"AC_TextSmoothing", 1095};
inline constexpr RefusedSpec AC_LineSmoothing{"AC_LineSmoothing", 1376};

// ---- the first member: the settings back to the model's defaults (only the empty value)

inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 326, 481, 267, 325,  321, 332, 336, 339,
                                         293, 334, 331, 444, 266, 4102, 388, 344, 4097, 4112};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, words::kSameAsPaperSize, words::kAutoTray, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 23, 48, X, 0, 0, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

}  // namespace quintar
