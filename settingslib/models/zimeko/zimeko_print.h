// The print-setting converters of CQvDdmZimeko: the Tolvar trays again, output paper sizes, bins and
// selections with finisher type 17, paper types with OHP, folding, saddle stapling, staple-less staples,
// punching and the colour priority in black and white.
#pragma once

#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/models/tolvar/tolvar_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace zimeko {

using namespace ketrov;
using rule_values::X;

// ---- output paper sizes: the long papers with long-paper support and no finisher or the side tray; the
// group words by the paper size group and the 8K/16K kind.

inline constexpr Arg kOutPaperAlwaysRows[] = {
    "SameAsPaperSize", 267,
    "A3",              8,
    "A4",              9,
    "A5",              11,
    "A6",              70,
    "B5",              13,
    "A4Cover",         281,
    "5X7",             279,
    "8.5X11",          1,
    "8.5X13",          14,
    "8.5X14",          5,
    "9X11",            44,
    "11X15",           276,
    "11X17",           3,
    "C4",              30,
    "SRA3",            261,
    "12X18",           260,
};
inline constexpr Arg kOutPaperLongRows[] = {
    "Long",  427,
    "LongA", 428,
    "LongB", 429,
};
inline constexpr Arg kOutPaperGroup1Rows[] = {
    "B4",               12,
    "B6",               88,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "JENVKAKU20",       420,
    "JENVKAKU2",        71,
    "JENVKAKU6",        419,
    "JENVCHOU3YOU",     269,
    "JENVCHOU4",        74,
    "You2",             31,
    "You3",             271,
    "You4",             272,
};
inline constexpr Arg kOutPaperGroup2Rows[] = {
    "B4",      12,
    "B6",      88,
    "4X6",     278,
    "COM10",   20,
    "DL",      27,
    "Monarch", 37,
    "C5",      28,
};
inline constexpr Arg kOutPaperKaiRows[] = {
    "16KAI", 258,
    "8KAI",  257,
};
inline constexpr Arg kOutPaperKaiWideRows[] = {
    "16KAIW", 283,
    "8KAIW",  282,
};
inline constexpr Arg kOutPaperOtherGroupRows[] = {
    "4X6",       278,
    "5.5X8.5",   6,
    "7.25X10.5", 7,
    "8X10",      259,
    "8.46X12.4", 280,
    "COM10",     20,
    "DL",        27,
    "Monarch",   37,
    "C5",        28,
};
inline constexpr ConvGate kLongWithoutFinisher[] = {kLongPaperSupported, kWithoutFinisher};
inline constexpr ConvGate kLongWithSideTray[] = {kLongPaperSupported, kWithSideTray};
inline constexpr ConvGate kInGroup1[] = {kGroup1};
inline constexpr ConvGate kInGroup2[] = {kGroup2};
inline constexpr ConvGate kInGroup2Kai[] = {kGroup2, kKaiSizes};
inline constexpr ConvGate kInGroup2KaiWide[] = {kGroup2, kKaiWideSizes};
inline constexpr ConvGate kInOtherGroups[] = {kGroupNot1Or2};
inline constexpr ConverterSpec kOutPaperAlways{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperAlwaysRows};
inline constexpr ConverterSpec kOutPaperLongNoFinisher{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperLongRows,
                                                       kLongWithoutFinisher};
inline constexpr ConverterSpec kOutPaperLongSideTray{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperLongRows,
                                                     kLongWithSideTray};
inline constexpr ConverterSpec kOutPaperGroup1{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperGroup1Rows,
                                               kInGroup1};
inline constexpr ConverterSpec kOutPaperGroup2{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperGroup2Rows,
                                               kInGroup2};
inline constexpr ConverterSpec kOutPaperKai{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperKaiRows, kInGroup2Kai};
inline constexpr ConverterSpec kOutPaperKaiWide{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperKaiWideRows,
                                                kInGroup2KaiWide};
inline constexpr ConverterSpec kOutPaperOtherGroups{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperOtherGroupRows,
                                                    kInOtherGroups};
inline constexpr ConverterChoice kOutPaperChoices[] = {
    {&kOutPaperAlways}, {&kOutPaperLongNoFinisher}, {&kOutPaperLongSideTray}, {&kOutPaperGroup1},
    {&kOutPaperGroup2}, {&kOutPaperKai},           {&kOutPaperKaiWide},     {&kOutPaperOtherGroups}};
// Step by step, each step's test before its words.
inline constexpr ChoiceSpec AC_OutPaperSize = ConditionsBeforeTheirWords({"AC_OutPaperSize", kOutPaperChoices});

// ---- trays: those of the Tolvar printers; the separator sheets take them too after "Off".

// The tray module and the big tray asked only at the words they decide.
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(tolvar::AC_PaperSource, ConvConditions::AtTheirWord);
inline constexpr ConverterSpec AC_FrontCoverBin =
    AskingConditions(tolvar::AC_FrontCoverBin, ConvConditions::AtTheirWord);
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(tolvar::AC_BackCoverBin, ConvConditions::AtTheirWord);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    AskingConditions(tolvar::AC_InsertSheetInterposerBin, ConvConditions::AtTheirWord);
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorRows, {},
                                                 tolvar::kTrayGates};

// ---- paper types: the Tolvar words and "OHP"; envelopes by automatic selection need the envelope tray.

inline constexpr Arg kOhpRows[] = {
    "OHP", 3,
};
inline constexpr auto kPaperTypeRows = words::Rows(tolvar::kPaperTypeRows, kOhpRows);
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};
inline constexpr auto kPaperTypeForAPSRows = words::Rows(tolvar::kPaperTypeForAPSRows, kOhpRows);
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows, {}, tolvar::kApsEnvelopeGate};

// ---- folding and saddle stapling: folio and saddle folds need the booklet tray, the tri-folds the
// folded-paper tray; "FoldingNone" clears the staple after the saddle folds.

inline constexpr LONG kSaddleFolds[] = {5, 7, kListEnd};
inline constexpr DWORD kFoldingT[] = {kFoldingType, kFoldingMode, kStaplePosition, kZFolding};
inline constexpr Arg kFoldingNoneRows[] = {
    "FoldingNone",        0, 0, 0, 0,
    "FoldingNone",        0, 0, X, 0,
};
inline constexpr Arg kBookletFoldRows[] = {
    "FoldingFolio",       4, 0, X, 0,
    "FoldingFolioMulti",  5, 1, X, 0,
    "FoldingSaddleStich", 7, 2, X, 0,
};
inline constexpr Arg kTriFoldRows[] = {
    "Folding3Outside",    2, 0, X, 0,
    "Folding3Inside",     3, 0, X, 0,
};
inline constexpr WordGate kFoldingNoneGates[] = {{"FoldingNone", "FoldingNone", {kFoldingType, kSaddleFolds}}};
inline constexpr ConvGate kBookletTrayGate[] = {kWithBookletTray};
inline constexpr ConvGate kFoldedTrayGate[] = {kWithFoldedTray};
inline constexpr ConverterSpec kFoldingNone{"AC_Folding", 1172, kFoldingT, kFoldingNoneRows, {}, kFoldingNoneGates};
inline constexpr ConverterSpec kBookletFolds{"AC_Folding", 1172, kFoldingT, kBookletFoldRows, kBookletTrayGate};
inline constexpr ConverterSpec kTriFolds{"AC_Folding", 1172, kFoldingT, kTriFoldRows, kFoldedTrayGate};
inline constexpr ConverterChoice kFoldingChoices[] = {{&kFoldingNone}, {&kBookletFolds}, {&kTriFolds}};
// Step by step, each tray's test before its folds.
inline constexpr ChoiceSpec AC_Folding = ConditionsBeforeTheirWords({"AC_Folding", kFoldingChoices});

inline constexpr Arg kSaddleStaplerOffRows[] = {
    "No",   0, X,
    "No",   0, 0,
};
inline constexpr Arg kSaddleStaplerOnRows[] = {
    "Yes",  2, 7,
    "Fold", 1, 5,
};
inline constexpr WordGate kSaddleStaplerOffGates[] = {{"No", "No", {kFoldingMode, kIsZero}}};
inline constexpr ConverterSpec kSaddleStaplerOff{"AC_UseSaddleStapler", 1165, kSaddleStaplerT, kSaddleStaplerOffRows,
                                                 {}, kSaddleStaplerOffGates};
inline constexpr ConverterSpec kSaddleStaplerOn{"AC_UseSaddleStapler", 1165, kSaddleStaplerT, kSaddleStaplerOnRows,
                                                kBookletTrayGate};
inline constexpr ConverterChoice kSaddleStaplerChoices[] = {{&kSaddleStaplerOff}, {&kSaddleStaplerOn}};
// "No" first, then the booklet tray's test before its words.
inline constexpr ChoiceSpec AC_UseSaddleStapler =
    ConditionsBeforeTheirWords({"AC_UseSaddleStapler", kSaddleStaplerChoices});

// ---- colour priority in black and white

inline constexpr DWORD kColorPriorityT[] = {988};
inline constexpr Arg kColorPriorityRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr ConverterSpec AC_ColorModePriorityWhenBlackandWhite{"AC_ColorModePriorityWhenBlackandWhite", 1483,
                                                                     kColorPriorityT, kColorPriorityRows};

// ---- hand-written converters

// "NotSpecified" and the stacker by the finisher type and the finishing settings, the centre and face-up
// trays by the installed trays.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Output bins by the side tray, the finisher type and the installed trays (the booklet and folded-paper trays
// asked only for their words).
class AC_OutBin : public CAttrConverter {
 public:
  explicit AC_OutBin(CMemberLists& owner) : CAttrConverter(owner, "AC_OutBin") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Staple positions: the word names a corner or edge of the page, the code follows the pages per sheet and the
// orientation, read only for a word whose code needs them (the LAND and PORT forms set the orientation and read
// the pages alone); the staple-less forms with finisher type 17; without a finisher only "None".
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Punch positions as the staple positions, with a punching finisher and a punch unit.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace zimeko
