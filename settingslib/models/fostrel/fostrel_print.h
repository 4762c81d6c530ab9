// The setting converters of CQvDdmFostrel_a.
#pragma once

#include <array>

#include "settingslib/models/dumarel/dumarelpl_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace fostrel {

using rule_values::X;
using words::kOne;
using words::kZero;
using dumarel::pl::kBookletTray;
using dumarel::pl::kCentreTray;
using dumarel::pl::kFaceUpTray;
using dumarel::pl::kFinisherKind3;
using dumarel::pl::kWithCentreTray;
using dumarel::pl::kWithFinisherKind2;

// Only the empty value: the twenty-six targets back to their defaults, the output bin by the installed trays.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481, 267, 325, 321,  404, 405,  406, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
constexpr std::array<Arg, 27> SetDefaultRow(LONG outputBin) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, outputBin, 48, 0, 0, 0, 0, 264, 0};
}
inline constexpr auto kSetDefaultCentreRows = SetDefaultRow(26);
inline constexpr auto kSetDefaultFinisherRows = SetDefaultRow(24);
inline constexpr auto kSetDefaultRows = SetDefaultRow(1);
inline constexpr ConverterSpec kSetDefaultCentre{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultCentreRows,
                                                 kWithCentreTray};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows,
                                                   kWithFinisherKind2};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultCentre}, {&kSetDefaultFinisher}, {&kSetDefault}};
// The trays and the finisher are asked for the empty value only, once it is matched.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// Paper words for every device, then those of the device's paper-size group (804; with group 2 the 8K/16K
// pair that 806 picks).
inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kEveryPaperRows[] = {
    "A1",          270,
    "A2",          66,
    "A3",          8,
    "A4",          9,
    "B5",          13,
    "A5",          11,
    "A6",          70,
    "8.5X11",      1,
    "8.5X14",      5,
    "5X7",         279,
    "8.5X13",      14,
    "9X11",        44,
    "10X11",       45,
    "11X15",       276,
    "11X17",       3,
    "A4Cover",     281,
    "C4",          30,
    "C5",          28,
    "UserSetting", 256,
    "User1",       262,
    "User2",       263,
    "User3",       264,
    "User4",       265,
    "User5",       266,
    "User6",       287,
    "User7",       288,
    "User8",       289,
    "User9",       290,
    "User10",      291,
    "User11",      292,
    "User12",      293,
    "User13",      294,
    "User14",      295,
    "User15",      296,
    "User16",      297,
    "User17",      298,
    "User18",      299,
    "User19",      300,
    "User20",      301,
};
inline constexpr Arg kGroup1PaperRows[] = {
    "B4",               12,
    "B6",               88,
    "Hagaki",           43,
    "JENVCHOU3YOU",     269,
    "OhhukuHagakiYoko", 82,
};
inline constexpr Arg kGroup2PaperRows[] = {
    "B4",      12,
    "B6",      88,
    "4X6",     278,
    "COM10",   20,
    "DL",      27,
    "Monarch", 37,
};
inline constexpr Arg k16KaiRows[] = {
    "16KAI", 258,
    "8KAI",  257,
};
inline constexpr Arg k16KaiWideRows[] = {
    "16KAIW", 283,
    "8KAIW",  282,
};
inline constexpr Arg kGroup034PaperRows[] = {
    "4X6",       278,
    "5.5X8.5",   6,
    "7.25X10.5", 7,
    "8X10",      259,
    "8.46X12.4", 280,
    "COM10",     20,
    "DL",        27,
    "Monarch",   37,
};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr ConvGate kInGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kInGroup2[] = {{804, kGroup2}};
inline constexpr ConvGate kInGroup2Kai[] = {{804, kGroup2}, {806, kZero}};
// The wide pair needs the variant as a number other than 0 (not missing).
inline constexpr ConvGate kInGroup2Wide[] = {{804, kGroup2}, {806, kZero, true, true}};
inline constexpr ConvGate kInGroups034[] = {{804, kGroups034}};
inline constexpr ConverterSpec kPaperEvery{"AC_PaperSize", 1041, kPaperSizeT, kEveryPaperRows};
inline constexpr ConverterSpec kPaperGroup1{"AC_PaperSize", 1041, kPaperSizeT, kGroup1PaperRows, kInGroup1};
inline constexpr ConverterSpec kPaperGroup2{"AC_PaperSize", 1041, kPaperSizeT, kGroup2PaperRows, kInGroup2};
inline constexpr ConverterSpec kPaperGroup2Kai{"AC_PaperSize", 1041, kPaperSizeT, k16KaiRows, kInGroup2Kai};
inline constexpr ConverterSpec kPaperGroup2Wide{"AC_PaperSize", 1041, kPaperSizeT, k16KaiWideRows, kInGroup2Wide};
inline constexpr ConverterSpec kPaperGroup034{"AC_PaperSize", 1041, kPaperSizeT, kGroup034PaperRows, kInGroups034};
inline constexpr ConverterChoice kPaperSizeChoices[] = {{&kPaperEvery},     {&kPaperGroup1},     {&kPaperGroup2},
                                                        {&kPaperGroup2Kai}, {&kPaperGroup2Wide}, {&kPaperGroup034}};
// The words for every device first; past them the group is asked once, and 806 once the 8K pair is reached.
inline constexpr ChoiceSpec AC_PaperSize = ConditionsBeforeTheirWords({"AC_PaperSize", kPaperSizeChoices});

// The custom paper's shorter and longer side in 0.1 mm, each into the paper item and the rules' item.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number, 889,
                                                   2970};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number, 984,
                                                   4320};

inline constexpr DWORD kPosterDivisionT[] = {296};
inline constexpr Arg kPosterDivisionRows[] = {
    "1X2", 0x0102,
    "2X2", 0x0202,
    "3X3", 0x0303,
    "4X4", 0x0404,
};
inline constexpr ConverterSpec AC_PosterDivision{"AC_PosterDivision", 1067, kPosterDivisionT, kPosterDivisionRows};

// The saddle stapler (4112) with the staple (320, 326) and folding (4097): "No" asks whether saddle finishing
// was on and then clears the others too; "Yes" and "Fold" need the booklet unit, "Fold" also `foldGate` when
// given, and ask nothing else.
class AC_UseSaddleStapler : public CAttrConverter {
 public:
  explicit AC_UseSaddleStapler(CMemberLists& owner, const ConvGate* foldGate = nullptr)
      : CAttrConverter(owner, "AC_UseSaddleStapler"), foldGate_(foldGate) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ConvGate* foldGate_;
};

// Folding (4097) with saddle finishing (4112) and the staple (320, 326): "FoldingNone" asks whether the fold was
// a booklet fold and then clears the staple too; the folds need the booklet unit, "FoldingFolioMulti" also
// `multiGate` when given, and only "FoldingFolioMulti" asks the staple (none turns the stapler to folding).
class AC_Folding : public CAttrConverter {
 public:
  explicit AC_Folding(CMemberLists& owner, const ConvGate* multiGate = nullptr)
      : CAttrConverter(owner, "AC_Folding"), multiGate_(multiGate) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ConvGate* multiGate_;
};

// Staple positions with a finisher, saddle stitching with the booklet unit; "None" after saddle stitching
// also clears the fold and the stapler.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Punch positions with the third finisher kind; the "LAND" and "PORT" words keep the code of the sheet's own
// page count and differ only in the orientation they write.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Output selection: as the DumarelPL class, the booklet tray for saddle stitching or any fold with the third
// finisher kind; the other words test the finisher kinds and then the centre tray in turn.
bool BookletFinishing(const CAttrSet* set);
inline constexpr ChoiceSpec kOutputSelectionInTurn =
    TargetsBeforeTheGatesInTurn({"AC_OutputSelection", dumarel::pl::kOutputSelectionChoices});
class AC_OutputSelection : public dumarel::pl::AC_OutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner)
      : dumarel::pl::AC_OutputSelection(owner, fostrel::BookletFinishing, kOutputSelectionInTurn) {}
};

inline constexpr DWORD kSwitchDuplexT[] = {963};
inline constexpr ConverterSpec AC_SwitchDuplexInJob{"AC_SwitchDuplexInJob", 1384, kSwitchDuplexT, words::kYesNoRows};

using dumarel::AC_AdjustColorBalance;

}  // namespace fostrel
