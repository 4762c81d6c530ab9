// The print-setting converters of CQvDdmGrivolt_a, the base of the production printers. The tables it shares
// with the monochrome printers come from grivolt_print.h. Words that need an option read it from the device
// items: finisher kind (807), booklet tray (794), large tray (769), offset tray (770), side tray (780),
// paper-size group (804), 8K/16K variant (806) and the punch unit (1058).
#pragma once

#include <array>
#include <string_view>

#include "settingslib/models/grivolt/grivolt_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace grivolt::production {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// The converters that are the monochrome printers' own.
using grivolt::AC_BackCover;
using grivolt::AC_BackCoverBin;
using grivolt::AC_CoverType;
using grivolt::AC_DirectionOfFolding;
using grivolt::AC_Folding;
using grivolt::AC_FrontCoverBin;
using grivolt::AC_InsertSheetInterposer;
using grivolt::AC_InsertSheetInterposerBin;
using grivolt::AC_InsertSheetPos;
using grivolt::AC_PaperSource;
using grivolt::AC_PrintToCover;
using grivolt::AC_PrintType;
using grivolt::AC_TopCover;
using grivolt::AC_TrustMarking;
using grivolt::AC_UseSaddleStapler;

inline constexpr ConvGate kSideTray{780, kOne};
inline constexpr ConvGate kFinisherFitted{807, kZero, true};

// ---- defaults and colour

// Only the empty value: twenty-three job settings back to their defaults.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325,  321, 332, 336, 339,
                                         293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0, 264,
};
inline constexpr ConverterSpec AC_SPL_SetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// ---- paper sizes

// The common words, then the words of the paper-size groups (804), each known only under its condition, asked
// when that word is the value; the 8K/16K pairs also by their variant (806: the plain ones at 0, the wide ones at
// another number, so not when it is missing).
inline constexpr Arg kGroupWordRows[] = {
    "B4",               12,  13,
    "Hagaki",           43,  X,
    "JENVCHOU3",        73,  X,
    "OhhukuHagakiYoko", 82,  X,
    "4X6",              278, X,
    "16KAI",            258, X,
    "8KAI",             257, X,
    "16KAIW",           283, X,
    "8KAIW",            282, X,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8X10",             259, X,
    "8.46X12.4",        280, X,
};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr WordGate kGroupWordGates[] = {
    {"B4",      "B4",               {804, kGroups12}},
    {"Hagaki",  "OhhukuHagakiYoko", {804, kGroup1}},
    {"4X6",     "4X6",              {804, kGroups0234}},
    {"16KAI",   "8KAIW",            {804, kGroup2}},
    {"16KAI",   "8KAI",             {806, kZero}},
    {"16KAIW",  "8KAIW",            {806, kZero, true, true}},
    {"5.5X8.5", "8.46X12.4",        {804, kGroup034}},
};
// Group 2 with the plain 8K/16K variant, for the later classes' tables.
inline constexpr ConvGate kInGroup2Plain[] = {{804, kGroup2}, {806, kZero}};
inline constexpr auto kPaperSizeAllRows = words::Rows(kPaperCommonRows, kGroupWordRows);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeAllRows, {},
                                            kGroupWordGates};

// The output size has the paper size's words less "A1", "A2" and "10X11", and "SameAsPaperSize".
template <const auto& Rows>
constexpr auto FirstValuesWithout(std::string_view skipped) {
  std::array<Arg, std::size(Rows) / 3 * 2 - 2> out{};
  size_t at = 0;
  for (size_t line = 0; line < std::size(Rows) / 3; ++line) {
    if (skipped == Rows[3 * line].text()) continue;
    if (at + 2 > out.size()) throw "the skipped word is not in the rows";
    out[at++] = Rows[3 * line];
    out[at++] = Rows[3 * line + 1];
  }
  return out;
}
inline constexpr auto kOutPaperCommonRows =
    words::Rows(kSameAsPaperRows, FirstValuesWithout<kPaperSizeRows>("10X11"));
inline constexpr auto kOutPaperSizeAllRows = words::Rows(kOutPaperCommonRows, FirstValues<kGroupWordRows>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeAllRows, {},
                                               kGroupWordGates};

// Offset stacking: "None" always, "Job" and "Set" with the offset tray or else the finisher, each asked only
// when such a word is the value.
inline constexpr ConverterChoice kOffsetCatchAtTheWord[] = {
    {&kOffsetCatchNone}, {&kOffsetCatchTray}, {&kOffsetCatchFinisher}};
inline constexpr ChoiceSpec AC_OffsetCatch = WordBeforeItsConditions({"AC_OffsetCatch", kOffsetCatchAtTheWord});

// ---- trays and bins

// Output bin (266) and output selection (444): the finisher's bins with the finisher, the side tray with it.
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinRows[] = {
    "MainTray",    1,  X,
    "Finisher",    12, X,
    "BookletTray", 21, X,
    "SideJun",     15, 2,
};
inline constexpr WordGate kOutBinGates[] = {{"Finisher", "BookletTray", kFinisher},
                                            {"BookletTray", "BookletTray", kBookletTray},
                                            {"SideJun", "SideJun", kSideTray}};
inline constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinGates};

// The OHP interleaf tray: the paper sources less "Tray5" and "MSI".
inline constexpr Arg kOhpTrayRows[] = {
    "Auto",  7,
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray6", 11,
};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kOhpTrayRows,
                                                    {}, kTray6Gate};

// ---- paper types

inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "OHP",                 3,
    "Punched",             56,
    "Label",               9,
    "Label1",              9,
    "Label2",              58,
    "Index1",              54,
    "Index2",              55,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "TackFilm",            6,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",      48,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thick",         1,
    "OHP",           3,
    "Punched",       56,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

// ---- print mode, resolution and document properties

inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr ConvGate kAutoRes{443, kZero};
inline constexpr ConvGate kKeepsDocProps{440, kOne};
inline constexpr ConvGate kNormalPrintMode{271, kNormalMode};

// Print mode (271), its code (350) and the resolution (20, 21), set only while the resolution is automatic.
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr Arg kPrintModeKeptRows[] = {
    "Normal",      264,  200, 600, 600,
    "HighQuality", 776,  400, 600, 600,
    "Polish",      1288, 600, 600, 600,
};
inline constexpr Arg kPrintModeAutoRows[] = {
    "Normal",      264,  200, 300, 300,
    "HighQuality", 776,  400, 600, 600,
    "Polish",      1288, 600, 600, 600,
};
inline constexpr Arg kPrintModeFixedRows[] = {
    "Normal",      264,  200, X, X,
    "HighQuality", 776,  400, X, X,
    "Polish",      1288, 600, X, X,
};
inline constexpr ConvGate kAutoResKept[] = {kAutoRes, kKeepsDocProps};
inline constexpr ConvGate kAutoResOnly[] = {kAutoRes};
// A word asks the resolution choice, and "Normal" then, with automatic resolution, whether the document's
// properties are kept; each item read once.
inline constexpr std::span<const Arg> kNormalKeptRows{kPrintModeKeptRows, 5};  // "Normal" alone
inline constexpr ConverterSpec kNormalKept{"AC_PrintMode", 1078, kPrintModeT, kNormalKeptRows, kAutoResKept};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows, kAutoResOnly};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeFixedRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {{&kNormalKept}, {&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = WordBeforeItsConditions({"AC_PrintMode", kPrintModeChoices});

// Resolution (20, 21) and its choice (443); "Auto" is 300 only in normal print mode without the document's
// properties kept, which only "Auto" asks.
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr const auto& kResLowAutoRows = words::kResAuto300Rows;
using words::kResRows;
inline constexpr ConvGate kNormalNotKept[] = {kNormalPrintMode, {440, kOne, true}};
inline constexpr ConverterSpec kResLowAuto{"AC_Res", 1007, kResT, kResLowAutoRows, kNormalNotKept};
inline constexpr ConverterSpec kResPlain{"AC_Res", 1007, kResT, kResRows};
inline constexpr std::span<const Arg> kResAutoLowRows{kResLowAutoRows + 12, 4};  // "Auto" alone
inline constexpr ConverterSpec kResAutoLow{"AC_Res", 1007, kResT, kResAutoLowRows, kNormalNotKept};
inline constexpr ConverterChoice kResChoices[] = {{&kResAutoLow}, {&kResPlain}};
inline constexpr ChoiceSpec AC_Res = WordBeforeItsConditions({"AC_Res", kResChoices});

// Keeping the document's properties (440); in normal print mode also the mode code and the resolution.
inline constexpr DWORD kGuaranteeT[] = {440, 350, 20, 21};
using words::kGuaranteeNormalRows;
inline constexpr Arg kGuaranteeRows[] = {
    "Yes", 1, X, X, X,
    "No",  0, X, X, X,
};
inline constexpr ConvGate kInNormalMode[] = {kNormalPrintMode};
inline constexpr ConverterSpec kGuaranteeNormal{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeNormalRows,
                                                kInNormalMode};
inline constexpr ConverterSpec kGuaranteePlain{"AC_GuaranteePrintDocProp", 1163, kGuaranteeT, kGuaranteeRows};
inline constexpr ConverterChoice kGuaranteeChoices[] = {{&kGuaranteeNormal}, {&kGuaranteePlain}};
inline constexpr ChoiceSpec AC_GuaranteePrintDocProp =
    WordBeforeItsConditions({"AC_GuaranteePrintDocProp", kGuaranteeChoices});

// ---- stapling and punching

// Staple and punch words ask what decides them, each item once: every position but "None" and saddle stitching
// the finisher first; a plain position then the orientation and the pages per sheet, a LAND or PORT word (whose
// orientation it writes) the pages alone; saddle stitching the booklet tray.
inline constexpr ConvGate kFinisherLandscapeTurned[] = {kFinisherFitted, kLandscape, kTurned};
inline constexpr ConvGate kFinisherLandscape[] = {kFinisherFitted, kLandscape};
inline constexpr ConvGate kFinisherTurned[] = {kFinisherFitted, kTurned};
inline constexpr ConvGate kFinisherOnly[] = {kFinisherFitted};
// The plain positions as placed on a turned sheet or not, with the mixed-size words when `Mixed`.
template <const auto& Places, LONG MixFrom, bool Turned, bool Mixed>
inline constexpr auto kSheetRows = words::GeneratedRows<5, std::size(Places) + (Mixed ? (MixFrom == 9 ? 2 : 1) : 0)>(
    [](auto line) {
      for (const Placement& p : Places) line({p.plain, p.code, Turned ? p.differ : p.same, 0, X});
      if (Mixed) {
        line({"MixSize", MixFrom, 1542, 1, X});
        if (MixFrom == 9) line({"MixSize2", 10, 1799, 1, X});
      }
    });
constexpr size_t LandCount(std::span<const Placement> places) {
  size_t n = 0;
  for (const Placement& p : places) n += p.land ? 2 : 0;
  return n;
}
// The LAND and PORT words by the pages per sheet alone.
template <const auto& Places, bool Turned>
inline constexpr auto kPageRows = words::GeneratedRows<5, LandCount(Places)>([](auto line) {
  for (const Placement& p : Places)
    if (p.land) {
      line({p.land, p.code, Turned ? p.same : p.differ, 0, words::kLandscape});
      line({p.port, p.code, Turned ? p.differ : p.same, 0, words::kPortrait});
    }
});
inline constexpr Arg kStapleNoneRows[] = {"None", 0, 0, 0, X};
inline constexpr Arg kSaddleStichRows[] = {"SaddleStich", 11, 2056, 0, X};
inline constexpr ConverterSpec kStapleNone{"AC_Staple", 1006, kStapleT, kStapleNoneRows};
inline constexpr ConverterSpec kStapleLandscapeTurned{"AC_Staple", 1006, kStapleT, kSheetRows<kStaplePlacements, 9, false, false>,
                                         kFinisherLandscapeTurned};
inline constexpr ConverterSpec kStapleLandscape{"AC_Staple", 1006, kStapleT, kSheetRows<kStaplePlacements, 9, true, false>,
                                        kFinisherLandscape};
inline constexpr ConverterSpec kStapleTurned{"AC_Staple", 1006, kStapleT, kSheetRows<kStaplePlacements, 9, true, false>,
                                         kFinisherTurned};
inline constexpr ConverterSpec kStaplePlain{"AC_Staple", 1006, kStapleT, kSheetRows<kStaplePlacements, 9, false, true>,
                                            kFinisherOnly};
inline constexpr ConverterSpec kStaplePageT{"AC_Staple", 1006, kStapleT, kPageRows<kStaplePlacements, true>, kFinisherTurned};
inline constexpr ConverterSpec kStaplePage{"AC_Staple", 1006, kStapleT, kPageRows<kStaplePlacements, false>, kFinisherOnly};
inline constexpr ConverterSpec kStapleSaddle{"AC_Staple", 1006, kStapleT, kSaddleStichRows, kWithBookletTray};
inline constexpr ConverterChoice kStapleChoices[] = {{&kStapleNone}, {&kStapleLandscapeTurned},    {&kStapleLandscape},
                                                     {&kStapleTurned},   {&kStaplePlain}, {&kStaplePageT},
                                                     {&kStaplePage}, {&kStapleSaddle}};
inline constexpr ChoiceSpec AC_Staple = WordBeforeItsConditions({"AC_Staple", kStapleChoices});

// Punch (341), punch code (344), mixed sizes (343), orientation (7), the words asking as the staple words do.
inline constexpr Arg kPunchNoneRows[] = {"None", 0, 0, 0, X};
inline constexpr ConverterSpec kPunchNone{"AC_Punch", 1042, kPunchT, kPunchNoneRows};
inline constexpr ConverterSpec kPunchLandscapeTurned{"AC_Punch", 1042, kPunchT, kSheetRows<kPunchPlacements, 5, false, false>,
                                        kFinisherLandscapeTurned};
inline constexpr ConverterSpec kPunchLandscape{"AC_Punch", 1042, kPunchT, kSheetRows<kPunchPlacements, 5, true, false>,
                                       kFinisherLandscape};
inline constexpr ConverterSpec kPunchTurned{"AC_Punch", 1042, kPunchT, kSheetRows<kPunchPlacements, 5, true, false>,
                                        kFinisherTurned};
inline constexpr ConverterSpec kPunchPlain{"AC_Punch", 1042, kPunchT, kSheetRows<kPunchPlacements, 5, false, true>,
                                           kFinisherOnly};
inline constexpr ConverterSpec kPunchPageT{"AC_Punch", 1042, kPunchT, kPageRows<kPunchPlacements, true>, kFinisherTurned};
inline constexpr ConverterSpec kPunchPage{"AC_Punch", 1042, kPunchT, kPageRows<kPunchPlacements, false>, kFinisherOnly};
inline constexpr ConverterChoice kPunchChoices[] = {{&kPunchNone},  {&kPunchLandscapeTurned},    {&kPunchLandscape},    {&kPunchTurned},
                                                    {&kPunchPlain}, {&kPunchPageT}, {&kPunchPage}};
inline constexpr ChoiceSpec AC_Punch = WordBeforeItsConditions({"AC_Punch", kPunchChoices});

// The hole count: two holes with the two-hole unit (1058 = 0), three otherwise, each asked at its word.
inline constexpr Arg kHoleCountRows[] = {
    "PunchHole2", 0,
    "PunchHole3", 2,
};
inline constexpr WordGate kHoleCountGates[] = {{"PunchHole2", "PunchHole2", kTwoHoleUnit},
                                               {"PunchHole3", "PunchHole3", {1058, kZero, true}}};
inline constexpr ConverterSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT, kHoleCountRows, {},
                                                  kHoleCountGates};

// ---- output selection

// Output selection (444) and output bin (266) as for the monochrome printers, and the face-up tray with the
// side tray.
inline constexpr Arg kFaceUpRows[] = {
    "FaceUpTray", 2, 15,
};
inline constexpr WordGate kFaceUpGate[] = {{"FaceUpTray", "FaceUpTray", kSideTray}};
inline constexpr auto kBookletOutRows = words::Rows(kToBookletTrayRows, kFaceUpRows);
inline constexpr auto kMainOutRows = words::Rows(kToMainTrayRows, kFaceUpRows);
inline constexpr auto kFinisherOutRows = words::Rows(kToFinisherRows, kFaceUpRows);
inline constexpr auto kPlainOutRows = words::Rows(kNoFinisherRows, kFaceUpRows);
inline constexpr ConverterSpec kOutputStitched{"AC_OutputSelection", 1168, kOutputSelectionT, kBookletOutRows,
                                               kStitched, kFaceUpGate};
inline constexpr ConverterSpec kOutputFolio{"AC_OutputSelection", 1168, kOutputSelectionT, kBookletOutRows, kFolio,
                                            kFaceUpGate};
inline constexpr ConverterSpec kOutputSaddle{"AC_OutputSelection", 1168, kOutputSelectionT, kBookletOutRows,
                                             kSaddleBooklet, kFaceUpGate};
inline constexpr ConverterSpec kOutputUnstapled{"AC_OutputSelection", 1168, kOutputSelectionT, kMainOutRows,
                                                kUnstapled, kFaceUpGate};
inline constexpr ConverterSpec kOutputFinisher{"AC_OutputSelection", 1168, kOutputSelectionT, kFinisherOutRows,
                                               kWithFinisher, kFaceUpGate};
inline constexpr ConverterSpec kOutputPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kPlainOutRows, {},
                                            kFaceUpGate};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {{&kOutputStitched}, {&kOutputFolio},
                                                              {&kOutputSaddle},   {&kOutputUnstapled},
                                                              {&kOutputFinisher}, {&kOutputPlain}};
// The set classified first, each test once (finisher, booklet output, no staple, side tray): the staple is asked
// for saddle stitching and again for no staple.
inline constexpr ChoiceSpec AC_OutputSelection =
    EachTestOnceBeforeTheWords({"AC_OutputSelection", kOutputSelectionChoices});

// ---- image quality

inline constexpr DWORD kTextSmoothingT[] = {475};
inline constexpr DWORD kTextTrappingT[] = {485};
inline constexpr DWORD kMTFCorrectionT[] = {507};
inline constexpr DWORD kLineSmoothingT[] = {478};
inline constexpr ConverterSpec AC_TextSmoothing{"AC_TextSmoothing", 1095, kTextSmoothingT, kYesNoRows};
inline constexpr ConverterSpec AC_TextTrapping{"AC_TextTrapping", 1097, kTextTrappingT, kYesNoRows};
inline constexpr ConverterSpec AC_MTFCorrection{"AC_MTFCorrection", 1372, kMTFCorrectionT, kYesNoRows};
inline constexpr ConverterSpec AC_LineSmoothing{"AC_LineSmoothing", 1376, kLineSmoothingT, kYesNoRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Presentation", 4,
    "Photo",        2,
    "Draw",         3,
    "Web",          6,
    "POP",          9,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};

}  // namespace grivolt::production
