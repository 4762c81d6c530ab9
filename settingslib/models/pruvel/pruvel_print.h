// The print-setting converters of CQvDdmPruvel. Some words depend on the device options held as items: the
// folded-paper and booklet trays (793, 794), the paper-size group and the 8K/16K variant (804, 806), the
// finisher (807), the high-capacity feeder (810), the high-capacity stacker (823) and the punch unit (1058).
#pragma once

#include <array>

#include "settingslib/models/kelvaro/kelvaro_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace pruvel {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kEleven[] = {11, kListEnd};
inline constexpr ConvGate kTwoTrayFeeder{810, kTwo};
inline constexpr ConvGate kOneTrayFeeder{810, kThree};
inline constexpr ConvGate kFinisher{807, kZero, true};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kFoldedTray{793, kOne};

// ---- paper

// The paper-size groups (804) and the 8K/16K variant (806) that offer the words of a group.
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroup0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroup034[] = {0, 3, 4, kListEnd};
inline constexpr WordGate kSizeWordGates[] = {
    {"B4", "TokuA4", {804, kGroups12}},
    {"OhhukuHagakiYoko", "Hagaki", {804, kOne}},
    {"8KAI", "16KAIW", {804, kTwo}},
    {"8KAI", "16KAI", {806, kZero}},
    {"8KAIW", "16KAIW", {806, kZero, true}},
    {"4X6", "4X6", {804, kGroup0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroup034}},
};

// Paper size (8) and the other size of a size pair (327).
inline constexpr Arg kPaperSizeOwnRows[] = {
    "UserSetting",      256, X,
    "B4",               12,  13,
    "TokuA3",           314, X,
    "TokuA4",           315, X,
    "OhhukuHagakiYoko", 82,  X,
    "Hagaki",           43,  X,
    "8KAI",             257, 258,
    "16KAI",            258, 257,
    "8KAIW",            282, 283,
    "16KAIW",           283, 282,
    "4X6",              278, X,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8X10",             259, X,
    "8.46X12.4",        280, X,
};
inline constexpr auto kPaperSizeRows = words::Rows(kelvaro::kPaperSizeRows, kPaperSizeOwnRows);
// The size converters read every option condition once, after their targets and before any word.
inline constexpr ConverterSpec AC_PaperSize = AskingConditions(
    {"AC_PaperSize", 1041, kelvaro::kPaperSizeT, kPaperSizeRows, {}, kSizeWordGates}, ConvConditions::AfterTheTargets);

inline constexpr Arg kOutPaperOwnRows[] = {
    "B4",               12,
    "TokuA3",           314,
    "TokuA4",           315,
    "OhhukuHagakiYoko", 82,
    "Hagaki",           43,
    "8KAI",             257,
    "16KAI",            258,
    "8KAIW",            282,
    "16KAIW",           283,
    "4X6",              278,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8X10",             259,
    "8.46X12.4",        280,
};
inline constexpr auto kOutPaperRows = words::Rows(kelvaro::kOutPaperSizeRows, kOutPaperOwnRows);
inline constexpr ConverterSpec AC_OutPaperSize = AskingConditions(
    {"AC_OutPaperSize", 1002, kelvaro::kOutPaperSizeT, kOutPaperRows, {}, kSizeWordGates},
    ConvConditions::AfterTheTargets);

// The custom paper's edges: short edge 100.0 to 330.0 mm into 10 and 555, long edge 148.0 to 488.0 mm into 9
// and 556.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number,
                                                   1000, 3300};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number, 1480,
                                                   4880};

// The tray words: "Tray6" and "Tray7" of the two-tray feeder (810 = 2), "Tray6" of the one-tray feeder
// (810 = 3), "Tray8" the interposer.
inline constexpr Arg kFixedTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr Arg kTwoTrayFeederRows[] = {
    "Tray6", 273,
    "Tray7", 268,
};
inline constexpr Arg kOneTrayFeederRows[] = {
    "Tray6", 274,
};
inline constexpr Arg kAutoRows[] = {
    "Auto", 7,
};
inline constexpr Arg kInterposerRows[] = {
    "Tray8", 264,
};
inline constexpr Arg kOffRows[] = {
    "Off", 0,
};
inline constexpr WordGate kTwoTrayWords[] = {{"Tray6", "Tray7", kTwoTrayFeeder}};
inline constexpr ConvGate kOneTrayOnly[] = {kOneTrayFeeder};
// The words of a tray converter with the one-tray feeder, and otherwise.
template <size_t N>
struct TrayWords {
  std::array<Arg, N + std::size(kOneTrayFeederRows)> oneTray;
  std::array<Arg, N + std::size(kTwoTrayFeederRows)> other;
};
template <class Lead>
constexpr auto MakeTrayWords(const Lead& lead) {
  constexpr size_t n = words::detail::Count<Lead>::value;
  return TrayWords<n>{words::Rows(lead, kOneTrayFeederRows), words::Rows(lead, kTwoTrayFeederRows)};
}
inline constexpr auto kSourceTrays = MakeTrayWords(words::Rows(kAutoRows, kFixedTrayRows));
inline constexpr auto kSheetTrays = MakeTrayWords(words::Rows(kFixedTrayRows, kInterposerRows));
inline constexpr auto kSeparatorTrays = MakeTrayWords(words::Rows(kOffRows, words::Rows(kFixedTrayRows, kInterposerRows)));

inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec kPaperSourceOneTray{"AC_PaperSource", 1000, kPaperSourceT, kSourceTrays.oneTray,
                                                   kOneTrayOnly};
inline constexpr ConverterSpec kPaperSourceOther{"AC_PaperSource", 1000, kPaperSourceT, kSourceTrays.other, {},
                                                 kTwoTrayWords};
inline constexpr ConverterChoice kPaperSourceChoices[] = {{&kPaperSourceOneTray}, {&kPaperSourceOther}};
// The feeder is read once, after the target and before any word.
inline constexpr ChoiceSpec AC_PaperSource = EveryConditionBeforeTheWords({"AC_PaperSource", kPaperSourceChoices});

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",       0,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thin",          12,
    "Thick",         1,
    "SuperThick",    2,
    "OHP",           3,
    "Punched",       56,
    "Label1",        68,
    "Label2",        58,
    "Index1",        54,
    "Index2",        55,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// From "SuperThick" on only with the one-tray feeder.
inline constexpr WordGate kOneTrayFeederTypes[] = {{"SuperThick", "SuperThickS1", kOneTrayFeeder}};
// The feeder is read once, after the target and before any word.
inline constexpr ConverterSpec AC_PaperTypeForAPS =
    AskingConditions({"AC_PaperTypeForAPS", 1182, kelvaro::kPaperTypeForAPST, kelvaro::kPaperTypeForAPSFeederRows, {},
                      kOneTrayFeederTypes},
                     ConvConditions::AfterTheTargets);

inline constexpr DWORD kPaperColorAPST[] = {4115};
inline constexpr Arg kPaperColorAPSRows[] = {
    "White",     0,
    "Blue",      1,
    "Yellow",    2,
    "Green",     3,
    "Pink",      4,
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
    "Clear",     18,
};
inline constexpr ConverterSpec AC_PaperColorAPS{"AC_PaperColorAPS", 1397, kPaperColorAPST, kPaperColorAPSRows};

// ---- output and finishing

// Output selection (444) and output bin (266), by folding, the trays and stackers installed and the
// finishing set; hand-written for its steps.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The output bin: the booklet and folded-paper trays where installed, then the bins of the finisher (807)
// and the high-capacity stacker (823).
inline constexpr WordGate kOutBinTrays[] = {{"BookletTray", "BookletTray", kBookletTray},
                                            {"FoldedPaperTray", "FoldedPaperTray", kFoldedTray}};
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinTrayRows[] = {
    "BookletTray",     21,
    "FoldedPaperTray", 20,
};
inline constexpr Arg kOutBinStackerRows[] = {
    "MainTray", 28,
    "Stacker",  27,
};
inline constexpr Arg kOutBinFinisherRows[] = {
    "MainTray", 1,
    "Finisher", 12,
};
inline constexpr Arg kOutBinBothRows[] = {
    "MainTray",   28,
    "Finisher",   12,
    "Stacker",    27,
    "OutputTray", 1,
};
inline constexpr auto kOutBinStacker = words::Rows(kOutBinTrayRows, kOutBinStackerRows);
inline constexpr auto kOutBinFinisher = words::Rows(kOutBinTrayRows, kOutBinFinisherRows);
inline constexpr auto kOutBinBoth = words::Rows(kOutBinTrayRows, kOutBinBothRows);
inline constexpr ConvGate kStackerWithoutFinisher[] = {{807, kZero}, {823, kZero, true}};
inline constexpr ConvGate kFinisherWithoutStacker[] = {{807, kZero, true}, {823, kZero}};
inline constexpr ConverterSpec kOutBinOfStacker{"AC_OutBin", 1001, kOutBinT, kOutBinStacker,
                                                kStackerWithoutFinisher, kOutBinTrays};
inline constexpr ConverterSpec kOutBinOfFinisher{"AC_OutBin", 1001, kOutBinT, kOutBinFinisher,
                                                 kFinisherWithoutStacker, kOutBinTrays};
inline constexpr ConverterSpec kOutBinOfBoth{"AC_OutBin", 1001, kOutBinT, kOutBinBoth, {}, kOutBinTrays};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinOfStacker}, {&kOutBinOfFinisher}, {&kOutBinOfBoth}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// Staple position (320), its code (326), mixed-size stapling (342), orientation (7), folding (4097) and saddle
// use (4112). The positions need the finisher, saddle stitching the booklet tray; "None" after saddle
// stitching also ends its folding.
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7, 4097, 4112};
inline constexpr Arg kStapleNoneRows[] = {
    "None", 0, 0, 0, X, 0, 0,
    "None", 0, 0, 0, X, X, X,
};
inline constexpr Arg kStapleMixRows[] = {
    "MixSize",  9,  0x0606, 1, X, X, X,
    "MixSize2", 10, 0x0707, 1, X, X, X,
};
inline constexpr Arg kSaddleStichRows[] = {
    "SaddleStich", 11, 0x0808, 0, X, 5, 2,
};
template <int Turned, int Landscape, const auto& NoneRows = kStapleNoneRows>
constexpr auto StapleRows() {
  using namespace kelvaro;
  const auto plain = PlainPositionRows<2>(kStaplePositions, kStapleDetail[Turned][Landscape]);
  const auto turned = TurnedPositionRows<5, 2>(kStaplePositions, kStapleDetail[Turned]);
  return words::Rows(words::Rows(words::Rows(words::Rows(NoneRows, plain), kStapleMixRows), turned),
                     kSaddleStichRows);
}
inline constexpr auto kStapleTurnedLandscape = StapleRows<1, 1>();
inline constexpr auto kStapleTurnedPortrait = StapleRows<1, 0>();
inline constexpr auto kStapleLandscape = StapleRows<0, 1>();
inline constexpr auto kStaplePortrait = StapleRows<0, 0>();
inline constexpr WordGate kStapleWords[] = {{"None", "None", {320, kEleven}},
                                            {"LeftDouble", "RightDoublePORT", kFinisher},
                                            {"SaddleStich", "SaddleStich", kBookletTray}};
inline constexpr ConverterSpec kStapleTL{"AC_Staple", 1006, kStapleT, kStapleTurnedLandscape,
                                         kelvaro::kTurnedLandscape, kStapleWords};
inline constexpr ConverterSpec kStapleTP{"AC_Staple", 1006, kStapleT, kStapleTurnedPortrait, kelvaro::kTurnedOnly,
                                         kStapleWords};
inline constexpr ConverterSpec kStapleL{"AC_Staple", 1006, kStapleT, kStapleLandscape, kelvaro::kLandscapeOnly,
                                        kStapleWords};
inline constexpr ConverterSpec kStapleP{"AC_Staple", 1006, kStapleT, kStaplePortrait, {}, kStapleWords};
inline constexpr ConverterChoice kStapleChoices[] = {{&kStapleTL}, {&kStapleTP}, {&kStapleL}, {&kStapleP}};
inline constexpr ChoiceSpec AC_Staple = TargetsBeforeTheChoice({"AC_Staple", kStapleChoices});

// Punch position (341), its code (344), mixed-size punching (343) and orientation (7); the positions need the
// finisher, and both turned forms take the code of the upright page.
inline constexpr LONG kPunchUprightDetail[2][2][4] = {
    {{0x0303, 0x0101, 0x0404, 0x0202}, {0x0303, 0x0101, 0x0404, 0x0202}},
    {{0x0202, 0x0303, 0x0101, 0x0404}, {0x0202, 0x0303, 0x0101, 0x0404}},
};
template <int Turned, int Landscape>
constexpr auto PunchRows() {
  using namespace kelvaro;
  const auto plain = PlainPositionRows(kPunchPositions, kPunchDetail[Turned][Landscape]);
  const auto turned = TurnedPositionRows<3>(kPunchPositions, kPunchUprightDetail[Turned]);
  return words::Rows(words::Rows(words::Rows(kPunchNoneRows, plain), kPunchMixRows), turned);
}
inline constexpr auto kPunchTurnedLandscape = PunchRows<1, 1>();
inline constexpr auto kPunchTurnedPortrait = PunchRows<1, 0>();
inline constexpr auto kPunchLandscape = PunchRows<0, 1>();
inline constexpr auto kPunchPortrait = PunchRows<0, 0>();
inline constexpr WordGate kPunchWords[] = {{"Left", "RightPORT", kFinisher}};
inline constexpr ConverterSpec kPunchTL{"AC_Punch", 1042, kelvaro::kPunchT, kPunchTurnedLandscape,
                                        kelvaro::kTurnedLandscape, kPunchWords};
inline constexpr ConverterSpec kPunchTP{"AC_Punch", 1042, kelvaro::kPunchT, kPunchTurnedPortrait,
                                        kelvaro::kTurnedOnly, kPunchWords};
inline constexpr ConverterSpec kPunchL{"AC_Punch", 1042, kelvaro::kPunchT, kPunchLandscape, kelvaro::kLandscapeOnly,
                                       kPunchWords};
inline constexpr ConverterSpec kPunchP{"AC_Punch", 1042, kelvaro::kPunchT, kPunchPortrait, {}, kPunchWords};
inline constexpr ConverterChoice kPunchChoices[] = {{&kPunchTL}, {&kPunchTP}, {&kPunchL}, {&kPunchP}};
inline constexpr ChoiceSpec AC_Punch = TargetsBeforeTheChoice({"AC_Punch", kPunchChoices});

// Two or four holes with the two-and-four-hole unit (1058 = 2), three holes otherwise; the unit read once,
// after the target and before any word.
inline constexpr WordGate kPunchHoleWords[] = {{"PunchHole2", "PunchHole4", {1058, kTwo}},
                                               {"PunchHole3", "PunchHole3", {1058, kTwo, true}}};
inline constexpr ConverterSpec AC_NumOfPunchHoles =
    AskingConditions({"AC_NumOfPunchHoles", 1169, kelvaro::kNumOfPunchHolesT, kelvaro::kNumOfPunchHolesRows, {},
                      kPunchHoleWords},
                     ConvConditions::AfterTheTargets);

// The trays of the covers and insert sheets, the interposer included. The tray converters read the feeder once,
// after the target and before any word.
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr ConverterSpec kFrontCoverOneTray{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kSheetTrays.oneTray,
                                                  kOneTrayOnly};
inline constexpr ConverterSpec kFrontCoverOther{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kSheetTrays.other, {},
                                                kTwoTrayWords};
inline constexpr ConverterChoice kFrontCoverChoices[] = {{&kFrontCoverOneTray}, {&kFrontCoverOther}};
inline constexpr ChoiceSpec AC_FrontCoverBin =
    EveryConditionBeforeTheWords({"AC_FrontCoverBin", kFrontCoverChoices});
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec kBackCoverOneTray{"AC_BackCoverBin", 1139, kBackCoverBinT, kSheetTrays.oneTray,
                                                 kOneTrayOnly};
inline constexpr ConverterSpec kBackCoverOther{"AC_BackCoverBin", 1139, kBackCoverBinT, kSheetTrays.other, {},
                                               kTwoTrayWords};
inline constexpr ConverterChoice kBackCoverChoices[] = {{&kBackCoverOneTray}, {&kBackCoverOther}};
inline constexpr ChoiceSpec AC_BackCoverBin =
    EveryConditionBeforeTheWords({"AC_BackCoverBin", kBackCoverChoices});
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec kInsertSheetOneTray{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                   kSheetTrays.oneTray, kOneTrayOnly};
inline constexpr ConverterSpec kInsertSheetOther{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                 kSheetTrays.other, {}, kTwoTrayWords};
inline constexpr ConverterChoice kInsertSheetChoices[] = {{&kInsertSheetOneTray}, {&kInsertSheetOther}};
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin =
    EveryConditionBeforeTheWords({"AC_InsertSheetInterposerBin", kInsertSheetChoices});

// The OHP interleaving sheets from the paper sources' trays.
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr ConverterSpec kOhpBinOneTray{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceTrays.oneTray,
                                              kOneTrayOnly};
inline constexpr ConverterSpec kOhpBinOther{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceTrays.other,
                                            {}, kTwoTrayWords};
inline constexpr ConverterChoice kOhpBinChoices[] = {{&kOhpBinOneTray}, {&kOhpBinOther}};
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    EveryConditionBeforeTheWords({"AC_OHPInsertSheetBin", kOhpBinChoices});

// Separator sheets: off, or their tray, the interposer included.
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr ConverterSpec kSeparatorOneTray{"AC_SeparatorSheet", 1395, kSeparatorSheetT,
                                                 kSeparatorTrays.oneTray, kOneTrayOnly};
inline constexpr ConverterSpec kSeparatorOther{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorTrays.other,
                                               {}, kTwoTrayWords};
inline constexpr ConverterChoice kSeparatorChoices[] = {{&kSeparatorOneTray}, {&kSeparatorOther}};
inline constexpr ChoiceSpec AC_SeparatorSheet =
    EveryConditionBeforeTheWords({"AC_SeparatorSheet", kSeparatorChoices});

// ---- print quality and the family's own settings

inline constexpr DWORD kScreenT[] = {511};
inline constexpr Arg kScreenRows[] = {
    "Depth",      0,
    "Resolution", 1,
};
inline constexpr ConverterSpec AC_Screen{"AC_Screen", 1388, kScreenT, kScreenRows};

inline constexpr DWORD kSwitchDuplexInJobT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexInJobT, kYesNoRows};
inline constexpr DWORD kTabPrintT[] = {967};
inline constexpr ConverterSpec AC_TabPrint{"AC_TabPrint", 1389, kTabPrintT, kYesNoRows};
inline constexpr DWORD kBarcodeModeT[] = {968};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kYesNoRows};

inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResRows[] = {
    "Auto", 600,  600,  0,
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};

// The tab margin shift, 0 to 15.0 mm.
inline constexpr DWORD kTabMarginShiftLengthT[] = {4117};
inline constexpr ConverterSpec AC_TabMarginShiftLength{"AC_TabMarginShiftLength", 1398, kTabMarginShiftLengthT,
                                                       ConvKind::Number, 0, 150};

using kelvaro::AC_AdjustColorBalance;

}  // namespace pruvel
