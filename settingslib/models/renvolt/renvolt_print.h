// The print-setting converters of CQvDdmRenvolt. Paper sizes follow the paper-size group (804) and the 8K/16K
// variant (806); output, staples, punching and folding follow the finisher (807), the booklet unit (794), the
// second exit tray (798), the side tray (780) and the punch unit (1058).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "settingslib/models/selmont/selmont_print.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace renvolt {

using rule_values::X;
using words::kOne;
using words::kZero;

inline constexpr LONG kFinisher10[] = {10, kListEnd};
inline constexpr LONG kFinisher3[] = {3, kListEnd};
inline constexpr LONG kFinisher7[] = {7, kListEnd};
inline constexpr LONG kFinisher37[] = {3, 7, kListEnd};
inline constexpr LONG kFinisher010[] = {0, 10, kListEnd};

// ---- defaults

// Only the empty value: 26 job settings back to their defaults; the output bin by the finisher and the
// second exit tray.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325,  321, 404, 405, 406,  336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
constexpr std::array<Arg, 27> SetDefaultRow(LONG outBin) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, outBin, 48, 0, 0, 0, 0, 264, 0};
}
inline constexpr auto kSetDefault12Rows = SetDefaultRow(12);
inline constexpr auto kSetDefault26Rows = SetDefaultRow(26);
inline constexpr auto kSetDefault1Rows = SetDefaultRow(1);
inline constexpr auto kSetDefault24Rows = SetDefaultRow(24);
inline constexpr ConvGate kFinisherIs10[] = {{807, kFinisher10}};
inline constexpr ConvGate kNoFinisherExit2[] = {{807, kZero}, {798, kOne}};
inline constexpr ConvGate kNoFinisher[] = {{807, kZero}};
inline constexpr ConverterSpec kSetDefaultFinisher10{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefault12Rows,
                                                     kFinisherIs10};
inline constexpr ConverterSpec kSetDefaultExit2{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefault26Rows,
                                                kNoFinisherExit2};
inline constexpr ConverterSpec kSetDefaultMainTray{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefault1Rows,
                                                   kNoFinisher};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefault24Rows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultFinisher10}, {&kSetDefaultExit2}, {&kSetDefaultMainTray}, {&kSetDefaultFinisher}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

// ---- paper sizes

// The paper sizes by group are Selmont's; the output sizes are the same less A1, A2, 10X11 and UserSetting.
using selmont::AC_PaperSize;
using selmont::OutPaperRows;
inline constexpr selmont::SizeWord kSameAsPaperSizeWord[] = {{"SameAsPaperSize", 267}};
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutAlwaysRows =
    words::Rows(OutPaperRows(kSameAsPaperSizeWord), OutPaperRows(selmont::kAlwaysSizes));
inline constexpr auto kOutGroup1Rows = words::Rows(kOutAlwaysRows, OutPaperRows(selmont::kGroup1Sizes));
inline constexpr auto kOutGroup2With8KRows = words::Rows(
    words::Rows(kOutAlwaysRows, OutPaperRows(selmont::kGroup2Sizes)), OutPaperRows(selmont::k8KSizes));
inline constexpr auto kOutGroup2Rows = words::Rows(words::Rows(kOutAlwaysRows, OutPaperRows(selmont::kGroup2Sizes)),
                                                   OutPaperRows(selmont::k8KWideSizes));
inline constexpr auto kOutGroupInchRows = words::Rows(kOutAlwaysRows, OutPaperRows(selmont::kGroupInchSizes));
inline constexpr ConverterSpec kOutGroup1{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup1Rows,
                                          selmont::kInGroup1};
inline constexpr ConverterSpec kOutGroup2With8K{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup2With8KRows,
                                                selmont::kInGroup2With8K};
inline constexpr ConverterSpec kOutGroup2{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroup2Rows,
                                          selmont::kInGroup2};
inline constexpr ConverterSpec kOutGroupInch{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutGroupInchRows,
                                             selmont::kInGroupInch};
inline constexpr ConverterSpec kOutAlways{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutAlwaysRows};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {
    {&kOutGroup1}, {&kOutGroup2With8K}, {&kOutGroup2}, {&kOutGroupInch}, {&kOutAlways},
};
inline constexpr ChoiceSpec AC_OutPaperSize = TargetsBeforeTheChoice({"AC_OutPaperSize", kOutPaperSizeChoices});

// Edges of the custom paper in 0.1 mm, each in both of its items.
using selmont::AC_CsutomPaperSizeS;
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, selmont::kCustomLongT,
                                                   ConvKind::Number, 980, 4830};

// ---- output bin and output selection

// The side tray and the centre upper tray need their options; the booklet tray the booklet unit.
inline constexpr WordGate kOutBinTrays[] = {
    {"SideJun", "SideJun", {780, kOne}},
    {"CenterUpperTray", "CenterUpperTray", {798, kOne}},
};
inline constexpr WordGate kOutBin3Trays[] = {
    {"SideJun", "SideJun", {780, kOne}},
    {"CenterUpperTray", "CenterUpperTray", {798, kOne}},
    {"BookletTray", "BookletTray", {794, kOne}},
};
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kSideTrayBin[] = {"SideJun", 15, 2};
inline constexpr Arg kCenterUpperBin[] = {"CenterUpperTray", 25, 13};
inline constexpr Arg kMainTray12[] = {"MainTray", 12, X};
inline constexpr Arg kFinisherBins7[] = {
    "MainTray", 24, X,
    "Finisher", 12, X,
};
inline constexpr Arg kFinisherBins3[] = {
    "MainTray",    24, X,
    "Finisher",    12, X,
    "OutputTray",  23, X,
    "BookletTray", 21, X,
};
inline constexpr Arg kMainTray26[] = {"MainTray", 26, X};
inline constexpr Arg kMainTray1[] = {"MainTray", 1, X};
template <class Middle>
constexpr auto OutBinRows(const Middle& middle) {
  return words::Rows(words::Rows(kSideTrayBin, middle), kCenterUpperBin);
}
inline constexpr auto kOutBin10Rows = OutBinRows(kMainTray12);
inline constexpr auto kOutBin3Rows = OutBinRows(kFinisherBins3);
inline constexpr auto kOutBin7Rows = OutBinRows(kFinisherBins7);
inline constexpr auto kOutBinExit2Rows = OutBinRows(kMainTray26);
inline constexpr auto kOutBinMainRows = OutBinRows(kMainTray1);
inline constexpr ConvGate kFinisherIs3[] = {{807, kFinisher3}};
inline constexpr ConvGate kFinisherIs7[] = {{807, kFinisher7}};
inline constexpr ConvGate kExit2Tray[] = {{798, kOne}};
inline constexpr ConverterSpec kOutBin10{"AC_OutBin", 1001, kOutBinT, kOutBin10Rows, kFinisherIs10, kOutBinTrays};
inline constexpr ConverterSpec kOutBin3{"AC_OutBin", 1001, kOutBinT, kOutBin3Rows, kFinisherIs3, kOutBin3Trays};
inline constexpr ConverterSpec kOutBin7{"AC_OutBin", 1001, kOutBinT, kOutBin7Rows, kFinisherIs7, kOutBinTrays};
inline constexpr ConverterSpec kOutBinExit2{"AC_OutBin", 1001, kOutBinT, kOutBinExit2Rows, kExit2Tray,
                                            kOutBinTrays};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kOutBinMainRows, {}, kOutBinTrays};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBin10}, {&kOutBin3}, {&kOutBin7}, {&kOutBinExit2}, {&kOutBinMain},
};
// Its conditions asked in the order of its words: the side tray, the finisher, the booklet unit, the second exit
// tray.
inline constexpr DWORD kOutBinConditionOrder[] = {780, 807, 794, 798};
inline constexpr ChoiceSpec AC_OutBin =
    EveryConditionBeforeTheWordsInOrder({"AC_OutBin", kOutBinChoices}, kOutBinConditionOrder);

// "NotSpecified" by the finisher and what the job staples, punches and folds; the other words by their options.
inline constexpr WordGate kSelectionTrays[] = {
    {"CenterTray", "CenterTray", {798, kOne}},
    {"FaceUpTray", "FaceUpTray", {780, kOne}},
};
inline constexpr WordGate kFaceUpTray[] = {{"FaceUpTray", "FaceUpTray", {780, kOne}}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
constexpr std::array<Arg, 3> NotSpecified(LONG bin) { return {"NotSpecified", 0, bin}; }
inline constexpr Arg kFaceUpSelection[] = {"FaceUpTray", 2, 15};
inline constexpr Arg kCenterSelection[] = {"CenterTray", 13, 25};
inline constexpr Arg kStackerSelection[] = {"HighCapacityStacker", 1, 12};
inline constexpr auto kStackerOutputSelection = words::Rows(kStackerSelection, std::array<Arg, 3>{"OutputTray", 14, 23});
template <class Others>
constexpr auto SelectionRows(LONG bin, const Others& others) {
  return words::Rows(words::Rows(NotSpecified(bin), others), kFaceUpSelection);
}
inline constexpr auto kSelection10Rows = SelectionRows(12, kCenterSelection);
inline constexpr auto kSelection7PlainRows = SelectionRows(24, kStackerSelection);
inline constexpr auto kSelection7Rows = SelectionRows(12, kStackerSelection);
inline constexpr auto kSelection3BookletRows = SelectionRows(21, kStackerOutputSelection);
inline constexpr auto kSelection3PlainRows = SelectionRows(24, kStackerOutputSelection);
inline constexpr auto kSelection3PunchRows = SelectionRows(23, kStackerOutputSelection);
inline constexpr auto kSelection3Rows = SelectionRows(12, kStackerOutputSelection);
inline constexpr auto kSelectionExit2Rows = SelectionRows(26, kCenterSelection);
inline constexpr auto kSelectionMainRows = words::Rows(NotSpecified(1), kFaceUpSelection);
inline constexpr ConvGate kFinisher7Plain[] = {{807, kFinisher7}, {320, kZero}, {341, kZero}, {4097, kZero}};
inline constexpr ConvGate kFinisher3Booklet[] = {{807, kFinisher3}, {794, kOne}, {4112, kZero, true}};
inline constexpr ConvGate kFinisher3Plain[] = {{807, kFinisher3}, {320, kZero}, {341, kZero}};
inline constexpr ConvGate kFinisher3Punch[] = {{807, kFinisher3}, {320, kZero}};
inline constexpr ConvGate kOtherFinisherExit2[] = {{807, kFinisher37, true}, {798, kOne}};
inline constexpr ConverterSpec kSelection10{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection10Rows,
                                            kFinisherIs10, kSelectionTrays};
inline constexpr ConverterSpec kSelection7Plain{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection7PlainRows,
                                                kFinisher7Plain, kFaceUpTray};
inline constexpr ConverterSpec kSelection7{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection7Rows,
                                           kFinisherIs7, kFaceUpTray};
inline constexpr ConverterSpec kSelection3Booklet{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                  kSelection3BookletRows, kFinisher3Booklet, kFaceUpTray};
inline constexpr ConverterSpec kSelection3Plain{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection3PlainRows,
                                                kFinisher3Plain, kFaceUpTray};
inline constexpr ConverterSpec kSelection3Punch{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection3PunchRows,
                                                kFinisher3Punch, kFaceUpTray};
inline constexpr ConverterSpec kSelection3{"AC_OutputSelection", 1168, kOutputSelectionT, kSelection3Rows,
                                           kFinisherIs3, kFaceUpTray};
inline constexpr ConverterSpec kSelectionExit2{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionExit2Rows,
                                               kOtherFinisherExit2, kSelectionTrays};
inline constexpr ConverterSpec kSelectionMain{"AC_OutputSelection", 1168, kOutputSelectionT, kSelectionMainRows, {},
                                              kFaceUpTray};
// The rows by finisher type and tray, "NotSpecified" by what the job staples, punches, folds and binds: every
// item these conditions name is read once, after the targets, before any word.
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kSelection10},      {&kSelection7Plain}, {&kSelection7}, {&kSelection3Booklet}, {&kSelection3Plain},
    {&kSelection3Punch}, {&kSelection3},      {&kSelectionExit2}, {&kSelectionMain},
};
inline constexpr ChoiceSpec AC_OutputSelection =
    EveryConditionBeforeTheWords({"AC_OutputSelection", kOutputSelectionChoices});

inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows};

// ---- trays (no option gates them)

inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, selmont::kPaperSourceT,
                                              selmont::kAutoTrayRows};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, selmont::kOhpInsertSheetBinT,
                                                    selmont::kAutoTrayRows};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, selmont::kFrontCoverBinT,
                                                selmont::kTrayWords};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, selmont::kBackCoverBinT,
                                               selmont::kTrayWords};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140,
                                                           selmont::kInsertSheetBinT, selmont::kTrayWords};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, selmont::kSeparatorSheetT,
                                                 selmont::kOffTrayRows};

using selmont::AC_BackCover;
using selmont::AC_InsertSheetInterposer;
using selmont::AC_TopCover;
// Up to twenty insert positions, a new page going into the first free position.
inline constexpr InsertSheetPositions AC_InsertSheetPos{"AC_InsertSheetPos", 1141, 415, 20, 2, 9999};

using selmont::AC_PaperColorAPS;
using selmont::AC_PaperType;
using selmont::AC_PaperTypeForAPS;

// ---- staples

// The finishing code of a staple or punch position: `turned` when the page images turn (see StapleRows).
struct FinishPosition {
  const char* word;
  LONG position, plain, turned;
  bool oriented;  // also offered as "<word>LAND" and "<word>PORT"
};
inline constexpr FinishPosition kCornerStaples[] = {
    {"UpperLeft", 2, 259, 515, true},
    {"UpperRight", 4, 260, 259, true},
    {"BottomRight", 6, 516, 260, false},
    {"BottomLeft", 8, 515, 516, false},
};
inline constexpr FinishPosition kDoubleStaples[] = {
    {"LeftDouble", 1, 771, 514, true},
    {"UpperDouble", 3, 257, 771, true},
    {"RightDouble", 5, 1028, 257, true},
    {"BottomDouble", 7, 514, 1028, false},
};

// The literal "<word>LAND" and "<word>PORT" texts of the oriented positions.
struct OrientedWords {
  const char* land;
  const char* port;
};
constexpr OrientedWords Oriented(std::string_view word) {
  if (word == "UpperLeft") return {"UpperLeftLAND", "UpperLeftPORT"};
  if (word == "UpperRight") return {"UpperRightLAND", "UpperRightPORT"};
  if (word == "LeftDouble") return {"LeftDoubleLAND", "LeftDoublePORT"};
  if (word == "UpperDouble") return {"UpperDoubleLAND", "UpperDoublePORT"};
  if (word == "RightDouble") return {"RightDoubleLAND", "RightDoublePORT"};
  if (word == "Left") return {"LeftLAND", "LeftPORT"};
  if (word == "Upper") return {"UpperLAND", "UpperPORT"};
  if (word == "Right") return {"RightLAND", "RightPORT"};
  return {nullptr, nullptr};
}

// The lines a list of positions takes: one per position, three for an oriented one.
template <size_t N>
constexpr size_t PositionLines(const FinishPosition (&list)[N]) {
  size_t lines = 0;
  for (const FinishPosition& p : list) lines += p.oriented ? 3 : 1;
  return lines;
}
// Rows {word, position, code, mixed 0, orientation, then `Tail` leaves}: with N-up that turns the page images
// (`nupTurns`: 2, 8 or 32 pages per sheet) and the orientation `landscape`, a plain word takes the turned code
// when exactly one of the two holds; "LAND" words set landscape and take it unless the N-up turns (or, with
// `landLikePort`, when it turns), "PORT" words set portrait and take it when the N-up turns.
template <size_t Lines, size_t Tail, size_t N>
constexpr auto PositionRows(const FinishPosition (&list)[N], bool nupTurns, bool landscape, bool landLikePort = false) {
  std::array<Arg, Lines*(5 + Tail)> rows{};
  size_t at = 0;
  auto line = [&](const char* word, LONG position, LONG code, Arg orientation) {
    rows[at++] = word;
    rows[at++] = position;
    rows[at++] = code;
    rows[at++] = 0;
    rows[at++] = orientation;
    for (size_t k = 0; k < Tail; ++k) rows[at++] = X;
  };
  for (const FinishPosition& p : list) {
    line(p.word, p.position, nupTurns != landscape ? p.turned : p.plain, X);
    if (!p.oriented) continue;
    const OrientedWords w = Oriented(p.word);
    line(w.land, p.position, nupTurns != landLikePort ? p.plain : p.turned, words::kLandscape);
    line(w.port, p.position, nupTurns ? p.turned : p.plain, words::kPortrait);
  }
  return rows;
}

// Targets: position, finishing code, mixed sizes, orientation, folding, saddle stapler.
inline constexpr DWORD kStapleT[] = {320, 326, 342, 7, 4097, 4112};
inline constexpr Arg kStapleNoneRows[] = {
    "None", 0, 0, 0, X, 0, 0,
    "None", 0, 0, 0, X, X, X,
};
inline constexpr Arg kStapleMixRows[] = {"MixSize", 9, 1542, 1, X, X, X};
inline constexpr Arg kStapleMix2Rows[] = {"MixSize2", 10, 1799, 1, X, X, X};
inline constexpr Arg kSaddleRows[] = {"SaddleStich", 11, 2056, 0, X, 5, 2};
constexpr auto StapleRows(bool nupTurns, bool landscape) {
  const auto corners = PositionRows<PositionLines(kCornerStaples), 2>(kCornerStaples, nupTurns, landscape);
  const auto doubles = PositionRows<PositionLines(kDoubleStaples), 2>(kDoubleStaples, nupTurns, landscape);
  return words::Rows(
      words::Rows(words::Rows(words::Rows(words::Rows(kStapleNoneRows, corners), kStapleMixRows), doubles),
                  kStapleMix2Rows),
      kSaddleRows);
}
// "None" after a saddle stitch also ends the folding; the corner positions and "MixSize" need a finisher, the
// double positions and "MixSize2" one other than configuration 10; the saddle stitch the booklet unit.
inline constexpr LONG kSaddleStitch[] = {11, kListEnd};
// In the order the word tables name them: the finisher of the positions, then the saddle stitch of "None".
inline constexpr WordGate kStapleGates[] = {
    {"UpperLeft", "MixSize", {807, kZero, true}},
    {"LeftDouble", "MixSize2", {807, kFinisher010, true}},
    {"None", "None", {320, kSaddleStitch}},
    {"SaddleStich", "SaddleStich", {794, kOne}},
};
inline constexpr LONG kTurningNup[] = {2, 8, 32, kListEnd};
inline constexpr LONG kLandscapeOnly[] = {words::kLandscape, kListEnd};
inline constexpr ConvGate kTurnedLandscape[] = {{295, kTurningNup}, {7, kLandscapeOnly}};
inline constexpr ConvGate kTurnedPortrait[] = {{295, kTurningNup}, {7, kLandscapeOnly, true}};
inline constexpr ConvGate kUprightLandscape[] = {{295, kTurningNup, true}, {7, kLandscapeOnly}};
// The same sheets, the orientation asked before the pages per sheet.
inline constexpr ConvGate kLandscapeTurned[] = {{7, kLandscapeOnly}, {295, kTurningNup}};
inline constexpr ConvGate kPortraitTurned[] = {{7, kLandscapeOnly, true}, {295, kTurningNup}};
inline constexpr ConvGate kLandscapeUpright[] = {{7, kLandscapeOnly}, {295, kTurningNup, true}};
inline constexpr auto kStapleTurnedLandscapeRows = StapleRows(true, true);
inline constexpr auto kStapleTurnedPortraitRows = StapleRows(true, false);
inline constexpr auto kStapleUprightLandscapeRows = StapleRows(false, true);
inline constexpr auto kStapleUprightPortraitRows = StapleRows(false, false);
inline constexpr ConverterSpec kStapleTurnedLandscape{"AC_Staple", 1006, kStapleT, kStapleTurnedLandscapeRows,
                                                      kLandscapeTurned, kStapleGates};
inline constexpr ConverterSpec kStapleTurnedPortrait{"AC_Staple", 1006, kStapleT, kStapleTurnedPortraitRows,
                                                     kPortraitTurned, kStapleGates};
inline constexpr ConverterSpec kStapleUprightLandscape{"AC_Staple", 1006, kStapleT, kStapleUprightLandscapeRows,
                                                       kLandscapeUpright, kStapleGates};
inline constexpr ConverterSpec kStapleUprightPortrait{"AC_Staple", 1006, kStapleT, kStapleUprightPortraitRows, {},
                                                      kStapleGates};
inline constexpr ConverterChoice kStapleChoices[] = {
    {&kStapleTurnedLandscape}, {&kStapleTurnedPortrait}, {&kStapleUprightLandscape}, {&kStapleUprightPortrait}};
// Each test once before the words: the sheet's turn (orientation, pages per sheet), the finisher not 0 and again
// neither 0 nor 10, the saddle stitch of "None", the booklet unit.
inline constexpr ChoiceSpec AC_Staple = EachTestOnceBeforeTheWordsNegationAlike({"AC_Staple", kStapleChoices});

// ---- punching

inline constexpr FinishPosition kPunchEdges[] = {
    {"Left", 1, 771, 514, true},
    {"Upper", 2, 257, 771, true},
    {"Right", 3, 1028, 257, true},
    {"Bottom", 4, 514, 1028, false},
};
// Targets: position, position code, mixed sizes, orientation.
inline constexpr DWORD kPunchT[] = {341, 344, 343, 7};
inline constexpr Arg kPunchNoneRows[] = {"None", 0, 0, 0, X};
inline constexpr Arg kPunchMixRows[] = {"MixSize", 5, 1542, 1, X};
constexpr auto PunchRows(bool nupTurns, bool landscape) {
  const auto edges = PositionRows<PositionLines(kPunchEdges), 0>(kPunchEdges, nupTurns, landscape);
  return words::Rows(words::Rows(kPunchNoneRows, edges), kPunchMixRows);
}
// Every position but "None" needs a finisher of configuration 3 or 7 and a punch unit.
inline constexpr WordGate kPunchGates[] = {
    {"Left", "MixSize", {807, kFinisher37}},
    {"Left", "MixSize", {1058, kZero, true}},
};
inline constexpr auto kPunchTurnedLandscapeRows = PunchRows(true, true);
inline constexpr auto kPunchTurnedPortraitRows = PunchRows(true, false);
inline constexpr auto kPunchUprightLandscapeRows = PunchRows(false, true);
inline constexpr auto kPunchUprightPortraitRows = PunchRows(false, false);
inline constexpr ConverterSpec kPunchTurnedLandscape{"AC_Punch", 1042, kPunchT, kPunchTurnedLandscapeRows,
                                                     kLandscapeTurned, kPunchGates};
inline constexpr ConverterSpec kPunchTurnedPortrait{"AC_Punch", 1042, kPunchT, kPunchTurnedPortraitRows,
                                                    kPortraitTurned, kPunchGates};
inline constexpr ConverterSpec kPunchUprightLandscape{"AC_Punch", 1042, kPunchT, kPunchUprightLandscapeRows,
                                                      kLandscapeUpright, kPunchGates};
inline constexpr ConverterSpec kPunchUprightPortrait{"AC_Punch", 1042, kPunchT, kPunchUprightPortraitRows, {},
                                                     kPunchGates};
inline constexpr ConverterChoice kPunchChoices[] = {
    {&kPunchTurnedLandscape}, {&kPunchTurnedPortrait}, {&kPunchUprightLandscape}, {&kPunchUprightPortrait}};
inline constexpr ChoiceSpec AC_Punch = EveryConditionBeforeTheWords({"AC_Punch", kPunchChoices});

// Two holes unless the unit punches three only; four with the two-or-four unit; three with the three-hole
// units.
inline constexpr LONG kPunchUnit2[] = {2, kListEnd};
inline constexpr LONG kPunchUnit3[] = {3, kListEnd};
inline constexpr LONG kPunchUnit34[] = {3, 4, kListEnd};
inline constexpr WordGate kPunchHoleGates[] = {
    {"PunchHole2", "PunchHole2", {1058, kPunchUnit3, true}},
    {"PunchHole4", "PunchHole4", {1058, kPunchUnit2}},
    {"PunchHole3", "PunchHole3", {1058, kPunchUnit34}},
};
inline constexpr DWORD kPunchHolesT[] = {445};
inline constexpr Arg kPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
    "PunchHole3", 2,
};
inline constexpr ConverterSpec kNumOfPunchHoles{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kPunchHolesRows, {},
                                                kPunchHoleGates};
inline constexpr ConverterChoice kNumOfPunchHolesChoices[] = {{&kNumOfPunchHoles}};
// The punch unit for each word's test in turn, before any word.
inline constexpr ChoiceSpec AC_NumOfPunchHoles =
    EachTestOnceBeforeTheWords({"AC_NumOfPunchHoles", kNumOfPunchHolesChoices});

// ---- saddle stapler and folding

// "No" ends a saddle stitch; "Yes" and "Fold" need the booklet unit.
inline constexpr WordGate kSaddleStaplerGates[] = {
    {"No", "No", {4112, kZero}},
    {"Yes", "Fold", {794, kOne}},
};
inline constexpr DWORD kSaddleStaplerT[] = {4112, 320, 326, 4097};
inline constexpr Arg kSaddleStaplerRows[] = {
    "No",   0, X,  X,    X,
    "No",   0, 0,  0,    0,
    "Yes",  2, 11, 2056, 5,
    "Fold", 1, 0,  0,    5,
};
inline constexpr ConverterSpec kUseSaddleStapler{"AC_UseSaddleStapler", 1165, kSaddleStaplerT, kSaddleStaplerRows, {},
                                                 kSaddleStaplerGates};
inline constexpr ConverterChoice kUseSaddleStaplerChoices[] = {{&kUseSaddleStapler}};
inline constexpr ChoiceSpec AC_UseSaddleStapler =
    EveryConditionBeforeTheWords({"AC_UseSaddleStapler", kUseSaddleStaplerChoices});

// "FoldingNone" after a multi fold also ends the saddle stitch; folding needs the booklet unit, and a multi
// fold without staples uses the saddle stapler's fold (the conditions asked in this order).
inline constexpr LONG kMultiFold[] = {5, kListEnd};
inline constexpr WordGate kFoldingGates[] = {
    {"FoldingNone", "FoldingNone", {4097, kMultiFold}},
    {"FoldingFolioMulti", "FoldingFolio", {794, kOne}},
    {"FoldingFolioMulti", "FoldingFolioMulti", {320, kZero}},
};
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326};
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",       0, 0, 0, 0,
    "FoldingNone",       0, 0, X, X,
    "FoldingFolioMulti", 5, 1, X, X,
    "FoldingFolioMulti", 5, X, X, X,
    "FoldingFolio",      4, 0, X, X,
};
inline constexpr ConverterSpec kFolding{"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFoldingGates};
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFolding}};
inline constexpr ChoiceSpec AC_Folding = EveryConditionBeforeTheWords({"AC_Folding", kFoldingChoices});

// ---- job type, poster and mailbox

using selmont::AC_PosterDivision;
inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr const auto& kPrintTypeRows = words::kPrintTypeBoxRows;
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};
// Mailbox numbers 1 to 200, kept as their text.
inline constexpr DWORD kMailboxT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kMailboxT, ConvKind::NumberText, 1,
                                                  200};

// ---- colour, print mode, resolution and image

using selmont::AC_GuaranteePrintDocProp;
using selmont::AC_ImageAutoAdjust;
using selmont::AC_PrintMode;
using selmont::AC_Qualitytype;
using selmont::AC_Res;
using selmont::AC_ScreenAdjust;
// "Auto" only where the device does not restrict colour.
inline constexpr ConverterChoice kColorModeChoices[] = {{&selmont::kColorMode}};
inline constexpr ChoiceSpec AC_SPL_SetColorMode =
    EveryConditionBeforeTheWords({"AC_SPL_SetColorMode", kColorModeChoices});
// The common converter of the keyword "GraphicDisposal" is taken off the list.
inline constexpr RefusedSpec AC_GraphicDisporsal{"AC_GraphicDisporsal", 1133};

// ---- on/off settings and the rest

using common::AC_DevmodeBufferCheck;
using selmont::AC_BarcodeMode;
using selmont::AC_DashedLineCycle;
using selmont::AC_NIERange;
using selmont::AC_PrintToCover;
using selmont::AC_SwitchDuplexInJob;
using selmont::AC_TrustMarking;
using selmont::AC_TTBitmap;

}  // namespace renvolt
