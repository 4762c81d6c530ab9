// The print-setting converters of CQvDdmFenwil. Many words depend on the finishing options of the printer at
// hand, held as device items: staple finisher (807 = 4), punch unit (773 = 1), booklet tray (794 = 1),
// folded-paper tray (793 = 1), punch-hole setting (1058) and colour restriction (1106).
#pragma once

#include <array>
#include <utility>

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace fenwil {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kEleven[] = {11, kListEnd};
inline constexpr ConvGate kStapleFinisher{807, kFour};
inline constexpr ConvGate kNoStapleFinisher{807, kZero};
inline constexpr ConvGate kPunchUnit{773, kOne};
inline constexpr ConvGate kNoPunchUnit{773, kZero};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kFoldedTray{793, kOne};
inline constexpr ConvGate kSaddleStapled{320, kEleven};
inline constexpr ConvGate kColourAllowed{1106, kZero};
// The page is turned on the sheet at 2, 8 and 32 pages per sheet; landscape is orientation 2.
inline constexpr LONG kTurnedNup[] = {2, 8, 32, kListEnd};
inline constexpr ConvGate kTurned{295, kTurnedNup};
inline constexpr ConvGate kLandscape{7, kTwo};

// Only the empty value: eighteen job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 320, 326, 267, 325, 321, 404,
                                         405, 406, 331, 266, 388, 341, 344, 4097, 4112};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

// The second item (327) holds the other size of a size pair.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperSizeRows[] = {
    "A3",     8,   9,
    "A4",     9,   8,
    "A5",     11,  X,
    "B4",     12,  13,
    "B5",     13,  12,
    "8.5X11", 1,   3,
    "8.5X14", 5,   X,
    "11X17",  3,   1,
    "User1",  262, X,
    "User2",  263, X,
    "User3",  264, X,
    "User4",  265, X,
    "User5",  266, X,
    "User6",  287, X,
    "User7",  288, X,
    "User8",  289, X,
    "User9",  290, X,
    "User10", 291, X,
    "User11", 292, X,
    "User12", 293, X,
    "User13", 294, X,
    "User14", 295, X,
    "User15", 296, X,
    "User16", 297, X,
    "User17", 298, X,
    "User18", 299, X,
    "User19", 300, X,
    "User20", 301, X,
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr Arg kOutPaperSizeRows[] = {
    "SameAsPaperSize", 267,
    "A3",              8,
    "A4",              9,
    "A5",              11,
    "B4",              12,
    "B5",              13,
    "8.5X11",          1,
    "8.5X14",          5,
    "11X17",           3,
    "User1",           262,
    "User2",           263,
    "User3",           264,
    "User4",           265,
    "User5",           266,
    "User6",           287,
    "User7",           288,
    "User8",           289,
    "User9",           290,
    "User10",          291,
    "User11",          292,
    "User12",          293,
    "User13",          294,
    "User14",          295,
    "User15",          296,
    "User16",          297,
    "User17",          298,
    "User18",          299,
    "User19",          300,
    "User20",          301,
};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// The finishing bins only with a staple finisher or a punch unit fitted, the two trays only when fitted.
inline constexpr DWORD kOutBinT[] = {266};
inline constexpr Arg kOutBinRows[] = {
    "MainTray",        1,
    "Finisher",        12,
    "FoldedPaperTray", 20,
    "BookletTray",     21,
};
inline constexpr Arg kOutBinMainRows[] = {
    "MainTray", 1,
};
inline constexpr WordGate kOutBinTrays[] = {{"FoldedPaperTray", "FoldedPaperTray", kFoldedTray},
                                            {"BookletTray", "BookletTray", kBookletTray}};
inline constexpr ConvGate kWithStapleFinisher[] = {kStapleFinisher};
inline constexpr ConvGate kWithPunchUnit[] = {kPunchUnit};
inline constexpr ConverterSpec kOutBinStaple{"AC_OutBin", 1001, kOutBinT, kOutBinRows, kWithStapleFinisher,
                                             kOutBinTrays};
inline constexpr ConverterSpec kOutBinPunch{"AC_OutBin", 1001, kOutBinT, kOutBinRows, kWithPunchUnit, kOutBinTrays};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kOutBinMainRows};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinStaple}, {&kOutBinPunch}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = EveryConditionBeforeTheWords({"AC_OutBin", kOutBinChoices});

inline constexpr Arg kTrayRows[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
};
inline constexpr auto kPaperSourceRows = words::Rows(std::to_array<Arg>({"Auto", 7}), kTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kPaperSourceRows};

inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

// The high byte holds the first number of the division, the low byte the second.
inline constexpr DWORD kPosterDivisionT[] = {296};
using words::kPosterDivisionRows;
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",    0,
    "Normal",     0,
    "Thick",      1,
    "SuperThick", 2,
    "User1",      13,
    "User2",      14,
    "User3",      15,
    "User4",      16,
    "User5",      17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr Arg kPrintTypeRows[] = {
    "No", 0,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

using dumarel::AC_CoverType;

// ---- stapling and punching

// A position word and its two placements on the sheet: `same` when the page's turn and the landscape
// orientation agree (both or neither), `differ` otherwise. A word ending in LAND sets landscape, one ending in
// PORT portrait, and is placed by the orientation it sets.
struct Placement {
  const char* plain;
  const char* land;  // null: the word has no LAND and PORT forms
  const char* port;
  LONG code, same, differ;
};

inline constexpr Placement kStaplePlacements[] = {
    {"LeftDouble", "LeftDoubleLAND", "LeftDoublePORT", 1, 771, 514},
    {"UpperLeft", "UpperLeftLAND", "UpperLeftPORT", 2, 259, 515},
    {"UpperDouble", "UpperDoubleLAND", "UpperDoublePORT", 3, 257, 771},
    {"UpperRight", "UpperRightLAND", "UpperRightPORT", 4, 260, 259},
    {"RightDouble", "RightDoubleLAND", "RightDoublePORT", 5, 1028, 257},
    {"BottomRight", nullptr, nullptr, 6, 516, 260},
    {"BottomDouble", nullptr, nullptr, 7, 514, 1028},
    {"BottomLeft", nullptr, nullptr, 8, 515, 516},
};
inline constexpr Placement kPunchPlacements[] = {
    {"Left", "LeftLAND", "LeftPORT", 1, 771, 514},
    {"Upper", "UpperLAND", "UpperPORT", 2, 257, 771},
    {"Right", "RightLAND", "RightPORT", 3, 1028, 257},
    {"Bottom", nullptr, nullptr, 4, 514, 1028},
};

// Position rows for a page that is `turned` on the sheet in `landscape`: the plain words, then the LAND and
// PORT words; each line is the word, the code, the placement, 0 (not mixed sizes), the orientation and `Tail`
// values left unchanged. Gives the lines in an array with room for the longest list, and their length.
template <size_t Tail, size_t N>
constexpr auto PlacementRows(const Placement (&list)[N], bool turned, bool landscape) {
  std::array<Arg, 3 * N * (5 + Tail)> out{};
  size_t at = 0;
  auto line = [&](const char* word, const Placement& p, bool same, LONG orientation) {
    out[at++] = word;
    out[at++] = p.code;
    out[at++] = same ? p.same : p.differ;
    out[at++] = 0;
    out[at++] = orientation;
    for (size_t i = 0; i < Tail; ++i) out[at++] = X;
  };
  for (const Placement& p : list) line(p.plain, p, turned == landscape, X);
  for (const Placement& p : list)
    if (p.land) {
      line(p.land, p, turned, words::kLandscape);
      line(p.port, p, !turned, words::kPortrait);
    }
  return std::pair{out, at};
}

// The lines that a generator made, in an array of their own length.
template <auto Make>
constexpr auto Trim() {
  constexpr auto made = Make();
  std::array<Arg, made.second> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = made.first[i];
  return out;
}

// Staple (320), staple position (326), mixed-size stapling (342), orientation (7), folding (4097) and saddle
// stapler (4112).
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7, 4097, 4112};
// "None" after saddle stitching also ends folding and the saddle stapler.
inline constexpr Arg kStapleNoneRows[] = {
    "None", 0, 0, 0, X, 0, 0,
    "None", 0, 0, 0, X, X, X,
};
inline constexpr Arg kStapleMixRows[] = {
    "MixSize",  9,  1542, 1, X, X, X,
    "MixSize2", 10, 1799, 1, X, X, X,
};
// Only with the booklet tray, whatever the staple finisher.
inline constexpr Arg kSaddleStichRows[] = {
    "SaddleStich", 11, 2056, 0, X, 5, 2,
};
template <bool Turned, bool Landscape>
constexpr auto StapleRows() {
  constexpr auto placed = Trim<[] { return PlacementRows<2>(kStaplePlacements, Turned, Landscape); }>();
  return words::Rows(words::Rows(words::Rows(kStapleNoneRows, placed), kStapleMixRows), kSaddleStichRows);
}
inline constexpr auto kStapleSameTurned = StapleRows<true, true>();
inline constexpr auto kStapleDifferTurned = StapleRows<true, false>();
inline constexpr auto kStapleDifferUpright = StapleRows<false, true>();
inline constexpr auto kStapleSameUpright = StapleRows<false, false>();
inline constexpr auto kStapleUnfittedRows = words::Rows(kStapleNoneRows, kSaddleStichRows);
inline constexpr WordGate kStapleWordGates[] = {{"None", "None", kSaddleStapled},
                                                {"SaddleStich", "SaddleStich", kBookletTray}};
inline constexpr ConvGate kNoStapler[] = {kNoStapleFinisher};
inline constexpr ConvGate kTurnedLandscape[] = {kTurned, kLandscape};
inline constexpr ConvGate kTurnedOnly[] = {kTurned};
inline constexpr ConvGate kLandscapeOnly[] = {kLandscape};
inline constexpr ConverterSpec kStapleUnfitted{"AC_Staple", 1006, kStapleT, kStapleUnfittedRows, kNoStapler,
                                               kStapleWordGates};
inline constexpr ConverterSpec kStapleTL{"AC_Staple", 1006, kStapleT, kStapleSameTurned, kTurnedLandscape,
                                         kStapleWordGates};
inline constexpr ConverterSpec kStapleT_{"AC_Staple", 1006, kStapleT, kStapleDifferTurned, kTurnedOnly,
                                         kStapleWordGates};
inline constexpr ConverterSpec kStapleL{"AC_Staple", 1006, kStapleT, kStapleDifferUpright, kLandscapeOnly,
                                        kStapleWordGates};
inline constexpr ConverterSpec kStapleUpright{"AC_Staple", 1006, kStapleT, kStapleSameUpright, {}, kStapleWordGates};
inline constexpr ConverterChoice kStapleChoices[] = {
    {&kStapleUnfitted}, {&kStapleTL}, {&kStapleT_}, {&kStapleL}, {&kStapleUpright}};
inline constexpr ChoiceSpec AC_Staple = EveryConditionBeforeTheWords({"AC_Staple", kStapleChoices});

// Punch (341), punch position (344), mixed-size punching (343) and orientation (7).
inline constexpr DWORD kPunchT[] = {341, 344, 343, 7};
inline constexpr Arg kPunchNoneRows[] = {
    "None", 0, 0, 0, X,
};
inline constexpr Arg kPunchMixRows[] = {
    "MixSize", 5, 1542, 1, X,
};
template <bool Turned, bool Landscape>
constexpr auto PunchRows() {
  constexpr auto placed = Trim<[] { return PlacementRows<0>(kPunchPlacements, Turned, Landscape); }>();
  return words::Rows(words::Rows(kPunchNoneRows, placed), kPunchMixRows);
}
inline constexpr auto kPunchSameTurned = PunchRows<true, true>();
inline constexpr auto kPunchDifferTurned = PunchRows<true, false>();
inline constexpr auto kPunchDifferUpright = PunchRows<false, true>();
inline constexpr auto kPunchSameUpright = PunchRows<false, false>();
inline constexpr ConvGate kNoPuncher[] = {kNoPunchUnit};
inline constexpr ConverterSpec kPunchUnfitted{"AC_Punch", 1042, kPunchT, kPunchNoneRows, kNoPuncher};
inline constexpr ConverterSpec kPunchTL{"AC_Punch", 1042, kPunchT, kPunchSameTurned, kTurnedLandscape};
inline constexpr ConverterSpec kPunchT_{"AC_Punch", 1042, kPunchT, kPunchDifferTurned, kTurnedOnly};
inline constexpr ConverterSpec kPunchL{"AC_Punch", 1042, kPunchT, kPunchDifferUpright, kLandscapeOnly};
inline constexpr ConverterSpec kPunchUpright{"AC_Punch", 1042, kPunchT, kPunchSameUpright};
inline constexpr ConverterChoice kPunchChoices[] = {
    {&kPunchUnfitted}, {&kPunchTL}, {&kPunchT_}, {&kPunchL}, {&kPunchUpright}};
inline constexpr ChoiceSpec AC_Punch = TargetsBeforeTheChoice({"AC_Punch", kPunchChoices});

// ---- colour, quality and resolution

inline constexpr WordGate kAutoColour[] = {{"Auto", "Auto", kColourAllowed}};
inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "BlackAndWhite", 1,
    "Auto",          0,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode =
    AskingConditions({"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows, {}, kAutoColour},
                     ConvConditions::AfterTheTargets);

inline constexpr DWORD kPrintModeT[] = {271};
inline constexpr Arg kPrintModeRows[] = {
    "Normal", 264,
};
inline constexpr ConverterSpec AC_PrintMode{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};

inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResRows[] = {
    "Auto", 600, 600, 0,
    "200",  200, 200, 2,
    "300",  300, 300, 1,
    "600",  600, 600, 3,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// ---- covers and inserted sheets

using dumarel::AC_TopCover;
using dumarel::AC_BackCover;
using dumarel::AC_InsertSheetInterposer;

inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows};

// The page number of one more insert sheet (2 to 9999) in the first position 415 to 434 not above 0, so a
// position cleared in the middle is filled again and no filled one is overwritten; the empty value clears
// all twenty.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

// ---- finishing

// Saddle stapler (4112), staple (320), staple position (326), folding (4097). "No" while the stapler is
// already off writes only 4112; "Yes" and "Fold" need the booklet tray.
inline constexpr DWORD kUseSaddleStaplerT[] = {4112, 320, 326, 4097};
inline constexpr LONG kOff[] = {0, kListEnd};
inline constexpr Arg kUseSaddleStaplerRows[] = {
    "No",   0, X,  X,    X,
    "No",   0, 0,  0,    0,
    "Yes",  2, 11, 2056, 5,
    "Fold", 1, 0,  0,    5,
};
inline constexpr WordGate kSaddleStaplerGates[] = {{"No", "No", {4112, kOff}}, {"Yes", "Fold", kBookletTray}};
inline constexpr ConverterSpec AC_UseSaddleStapler =
    AskingConditions({"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT, kUseSaddleStaplerRows, {}, kSaddleStaplerGates},
                     ConvConditions::AfterTheTargets);

inline constexpr DWORD kEnableZFoldingT[] = {497, 4097};
inline constexpr Arg kEnableZFoldingRows[] = {
    "No",  0, 0,
    "Yes", 1, 1,
};
inline constexpr WordGate kZFoldNeedsTray[] = {{"Yes", "Yes", kFoldedTray}};
inline constexpr ConverterSpec AC_EnableZFolding =
    AskingConditions({"AC_EnableZFolding", 1166, kEnableZFoldingT, kEnableZFoldingRows, {}, kZFoldNeedsTray},
                     ConvConditions::AfterTheTargets);

// "NotSpecified" sets 444 to 0 and the output bin 266 from the fitted options and the finishing: the main tray
// without a staple finisher or punch unit; else the booklet tray for booklet folding (4097 4 or 5) or saddle
// stitching (320 11) when it is fitted; else the folded-paper tray for three-fold folding (4097 2 or 3) when
// it is fitted; else the main tray without staple, punch or Z-folding; else the finisher.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kToMainTray[] = {"NotSpecified", 0, 1};
inline constexpr Arg kToFinisher[] = {"NotSpecified", 0, 12};
inline constexpr Arg kToFoldedTray[] = {"NotSpecified", 0, 20};
inline constexpr Arg kToBookletTray[] = {"NotSpecified", 0, 21};
inline constexpr LONG kBookletFolds[] = {4, 5, kListEnd};
inline constexpr LONG kThreeFolds[] = {2, 3, kListEnd};
inline constexpr ConvGate kBookletFolding{4097, kBookletFolds};
inline constexpr ConvGate kThreeFolding{4097, kThreeFolds};
inline constexpr ConvGate kZFolding{4097, kOne};
inline constexpr ConvGate kNoStaple{320, kZero};
inline constexpr ConvGate kNoPunch{341, kZero};

// The choices of one fitted finisher, in the order of the steps above.
template <const ConvGate& Fitted>
struct OutputSelectionSteps {
  static constexpr ConvGate foldedBooklet[] = {Fitted, kBookletTray, kBookletFolding};
  static constexpr ConvGate stitchedBooklet[] = {Fitted, kBookletTray, kSaddleStapled};
  static constexpr ConvGate threeFold[] = {Fitted, kFoldedTray, kThreeFolding};
  static constexpr ConvGate zFold[] = {Fitted, kZFolding};
  static constexpr ConvGate plain[] = {Fitted, kNoStaple, kNoPunch};
  static constexpr ConvGate fitted[] = {Fitted};
  static constexpr ConverterSpec tables[] = {
      {"AC_OutputSelection", 1168, kOutputSelectionT, kToBookletTray, foldedBooklet},
      {"AC_OutputSelection", 1168, kOutputSelectionT, kToBookletTray, stitchedBooklet},
      {"AC_OutputSelection", 1168, kOutputSelectionT, kToFoldedTray, threeFold},
      {"AC_OutputSelection", 1168, kOutputSelectionT, kToFinisher, zFold},
      {"AC_OutputSelection", 1168, kOutputSelectionT, kToMainTray, plain},
      {"AC_OutputSelection", 1168, kOutputSelectionT, kToFinisher, fitted},
  };
};
using StapleSteps = OutputSelectionSteps<kStapleFinisher>;
using PunchSteps = OutputSelectionSteps<kPunchUnit>;
// The first step: neither the staple finisher nor the punch unit fitted.
inline constexpr ConvGate kNothingFitted[] = {{807, kFour, true}, {773, kOne, true}};
inline constexpr ConverterSpec kOutputSelectionPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kToMainTray,
                                                     kNothingFitted};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputSelectionPlain},  {&StapleSteps::tables[0]}, {&StapleSteps::tables[1]}, {&StapleSteps::tables[2]},
    {&StapleSteps::tables[3]}, {&StapleSteps::tables[4]}, {&StapleSteps::tables[5]}, {&PunchSteps::tables[0]},
    {&PunchSteps::tables[1]},  {&PunchSteps::tables[2]},  {&PunchSteps::tables[3]},  {&PunchSteps::tables[4]},
    {&PunchSteps::tables[5]},
};
// The targets, then each condition once in the order of the steps.
inline constexpr ChoiceSpec AC_OutputSelection =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});

// Each word only with the punch unit, and only the one its hole setting (1058) names.
inline constexpr LONG kHoleSetting2[] = {0, kListEnd};
inline constexpr LONG kHoleSetting3[] = {1, kListEnd};
inline constexpr LONG kHoleSetting4[] = {2, kListEnd};
inline constexpr DWORD kNumOfPunchHolesT[] = {445};
inline constexpr Arg kNumOfPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole3", 2,
    "PunchHole4", 1,
};
inline constexpr WordGate kPunchHoleGates[] = {{"PunchHole2", "PunchHole2", {1058, kHoleSetting2}},
                                               {"PunchHole3", "PunchHole3", {1058, kHoleSetting3}},
                                               {"PunchHole4", "PunchHole4", {1058, kHoleSetting4}}};
// The punch unit and the hole setting are read once after the target, before the words are compared.
inline constexpr ConverterSpec AC_NumOfPunchHoles =
    AskingConditions({"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT, kNumOfPunchHolesRows, kWithPunchUnit,
                      kPunchHoleGates},
                     ConvConditions::AfterTheTargets);

// Folding (4097), saddle stapler (4112), staple (320), staple position (326), Z-folding (497). Booklet folds
// need the booklet tray, the others the folded-paper tray; after saddle stitching "FoldingNone" also clears
// the stapling and "FoldingFolioMulti" keeps the saddle stapler.
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
inline constexpr Arg kFoldingNoneRows[] = {
    "FoldingNone", 0, 0, 0, 0, 0,
    "FoldingNone", 0, 0, X, X, 0,
};
inline constexpr Arg kFoldingBookletRows[] = {
    "FoldingFolioMulti", 5, X, X, X, 0,
    "FoldingFolioMulti", 5, 1, X, X, 0,
    "FoldingFolio",      4, 0, X, X, 0,
};
inline constexpr Arg kFoldingTrayRows[] = {
    "FoldingZ",        1, 0, X, X, 1,
    "Folding3Outside", 2, 0, X, X, 0,
    "Folding3Inside",  3, 0, X, X, 0,
};
inline constexpr auto kFoldingAllRows = words::Rows(words::Rows(kFoldingNoneRows, kFoldingBookletRows),
                                                    kFoldingTrayRows);
inline constexpr auto kFoldingNoBookletRows = words::Rows(kFoldingNoneRows, kFoldingTrayRows);
inline constexpr WordGate kFoldingWordGates[] = {{"FoldingNone", "FoldingNone", kSaddleStapled},
                                                 {"FoldingFolioMulti", "FoldingFolioMulti", kSaddleStapled},
                                                 {"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr WordGate kFoldingNoBookletGates[] = {{"FoldingNone", "FoldingNone", kSaddleStapled},
                                                      {"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr ConvGate kWithBookletTray[] = {kBookletTray};
inline constexpr ConverterSpec kFoldingBooklet{"AC_Folding", 1172, kFoldingT, kFoldingAllRows, kWithBookletTray,
                                               kFoldingWordGates};
inline constexpr ConverterSpec kFoldingNoBooklet{"AC_Folding", 1172, kFoldingT, kFoldingNoBookletRows, {},
                                                 kFoldingNoBookletGates};
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingBooklet}, {&kFoldingNoBooklet}};
inline constexpr ChoiceSpec AC_Folding = EveryConditionBeforeTheWords({"AC_Folding", kFoldingChoices});

inline constexpr DWORD kDirectionOfZFoldingT[] = {4098};
inline constexpr Arg kDirectionOfZFoldingRows[] = {
    "Left",  0,
    "Right", 1,
};
inline constexpr ConverterSpec AC_DirectionOfZFolding{"AC_DirectionOfZFolding", 1173, kDirectionOfZFoldingT,
                                                      kDirectionOfZFoldingRows};

using dumarel::AC_PrintToCover;

inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};

// ---- keywords this model refuses (each takes the place of the inherited converter of its name; the two with
// keyword 0 replace nothing)

inline constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
inline constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
inline constexpr RefusedSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 0};
inline constexpr RefusedSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128};
inline constexpr RefusedSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_AdjustObjectLightness{"AC_AdjustObjectLightness", 1082};
inline constexpr RefusedSpec AC_AdjustObjectChroma{"AC_AdjustObjectChroma", 1083};
inline constexpr RefusedSpec AC_AdjustObjectContrast{"AC_AdjustObjectContrast", 1084};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileImage{"AC_ICCProfileImage", 1092};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_TextGrayGuarantee{"AC_TextGrayGuarantee", 1094};
inline constexpr RefusedSpec AC_GraphGrayGuarantee{"AC_GraphGrayGuarantee", 1098};
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};
inline constexpr RefusedSpec AC_TT_Substitute{"AC_TT_Substitute", 1009};
inline constexpr RefusedSpec AC_TTBitmap{"AC_TTBitmap", 0};
inline constexpr RefusedSpec AC_FormMake{"AC_FormMake", 1064};
inline constexpr RefusedSpec AC_FormPath{"AC_FormPath", 1013};
inline constexpr RefusedSpec AC_FormName{"AC_FormName", 1012};
inline constexpr RefusedSpec AC_DocumentMonitor{"AC_DocumentMonitor", 1045};
inline constexpr RefusedSpec AC_FontName{"AC_FontName", 1265};
inline constexpr RefusedSpec AC_FontSize{"AC_FontSize", 1266};
inline constexpr RefusedSpec AC_UserFontName{"AC_UserFontName", 1049};
inline constexpr RefusedSpec AC_UserFontSize{"AC_UserFontSize", 1050};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_GuaranteePrintDocProp{"AC_GuaranteePrintDocProp", 1163};
inline constexpr RefusedSpec AC_DelayedPrintHour{"AC_DelayedPrintHour", 1183};
inline constexpr RefusedSpec AC_DelayedPrintMinute{"AC_DelayedPrintMinute", 1184};
inline constexpr RefusedSpec AC_AdjustEachObject{"AC_AdjustEachObject", 1369};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

}  // namespace fenwil
