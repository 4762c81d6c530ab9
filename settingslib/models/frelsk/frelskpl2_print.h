// The setting converters of CQvDdmFrelskPL2_a: finisher kinds 1 and 3, the booklet tray, punching and folding.
#pragma once

#include <span>

#include "settingslib/models/frelsk/frelsk_print.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace frelsk::pl2 {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr LONG kOneOrThree[] = {1, 3, kListEnd};
inline constexpr ConvGate kFinisher1{807, kOne};
inline constexpr ConvGate kFinisher3{807, kThree};
inline constexpr ConvGate kAnyFinisher{807, kOneOrThree};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kSideTray{780, kOne};
inline constexpr ConvGate kOffsetTray{770, kOne};

// Only the empty value: the paper, finishing, punch and folding settings back to their defaults; the output bin
// is the main tray of the installed finisher and the paper type is reset only from the listed types.
inline constexpr ConvGate kFinisher3ResetType[] = {kFinisher3, {388, kResetPaperTypes}};
inline constexpr ConvGate kWithFinisher3[] = {kFinisher3};
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 320, 326, 481,  267, 325, 321, 332, 336,
                                         339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097};
inline constexpr Arg kSetDefaultFinisher3ResetRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 23, 48, 0, 0, 0, 0,
};
inline constexpr Arg kSetDefaultFinisher3Rows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 23, 48, X, 0, 0, 0,
};
inline constexpr Arg kSetDefaultResetRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0, 0, 0, 0,
};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, X, 0, 0, 0,
};
inline constexpr ConverterSpec kSetDefaultFinisher3Reset{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                         kSetDefaultFinisher3ResetRows, kFinisher3ResetType};
inline constexpr ConverterSpec kSetDefaultFinisher3{"AC_SPL_SetDefault", 1134, kSetDefaultT,
                                                    kSetDefaultFinisher3Rows, kWithFinisher3};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kResetType};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultFinisher3Reset}, {&kSetDefaultFinisher3}, {&kSetDefaultReset}, {&kSetDefault}};
// The finisher and the paper type asked only for the empty text, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// Output bins (266) by the installed finisher: its bin with kind 1; with kind 3 its own main tray and, with the
// booklet tray, the booklet bin; the side tray where installed. Each word asks its options where it is reached.
class AC_OutBin : public CAttrConverter {
 public:
  explicit AC_OutBin(CMemberLists& owner) : CAttrConverter(owner, "AC_OutBin") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Output destination (444) and the output bin (266) that an unspecified destination takes from the finisher.
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Offset stacking by job or set with the offset catch tray or either finisher, asked only for those words;
// "None" always.
inline constexpr ConvGate kWithOffsetTray[] = {kOffsetTray};
inline constexpr ConvGate kWithAnyFinisher[] = {kAnyFinisher};
inline constexpr std::span<const Arg> kOffsetStackedRows = std::span<const Arg>(kOffsetCatchRows).subspan(2);
inline constexpr ConverterSpec kOffsetCatchTray{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetStackedRows,
                                                kWithOffsetTray};
inline constexpr ConverterSpec kOffsetCatchFinisher{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetStackedRows,
                                                    kWithAnyFinisher};
inline constexpr ConverterChoice kOffsetCatchChoices[] = {
    {&frelsk::kOffsetCatchNone}, {&kOffsetCatchTray}, {&kOffsetCatchFinisher}};
inline constexpr ChoiceSpec AC_OffsetCatch = WordBeforeItsConditions({"AC_OffsetCatch", kOffsetCatchChoices});

// Saddle stapling (496) and folding (4097) need the booklet tray.
inline constexpr DWORD kUseSaddleStaplerT[] = {496};
inline constexpr Arg kUseSaddleStaplerRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr WordGate kYesNeedsBookletTray[] = {{"Yes", "Yes", kBookletTray}};
inline constexpr ConverterSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT,
                                                   kUseSaddleStaplerRows, {}, kYesNeedsBookletTray};

inline constexpr DWORD kFoldingT[] = {4097};
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",  0,
    "FoldingFolio", 4,
};
inline constexpr WordGate kFolioNeedsBookletTray[] = {{"FoldingFolio", "FoldingFolio", kBookletTray}};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFolioNeedsBookletTray};

// Punch holes (445): two holes with the punch unit setting 0, three otherwise.
inline constexpr DWORD kNumOfPunchHolesT[] = {445};
inline constexpr Arg kNumOfPunchHolesRows[] = {
    "PunchHole2", 0,
    "PunchHole3", 2,
};
inline constexpr WordGate kPunchHolesByUnit[] = {{"PunchHole2", "PunchHole2", {1058, kZero}},
                                                 {"PunchHole3", "PunchHole3", {1058, kZero, true}}};
inline constexpr ConverterSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169, kNumOfPunchHolesT,
                                                  kNumOfPunchHolesRows, {}, kPunchHolesByUnit};

// The paper margin (387) with its companion item (4110).
inline constexpr DWORD kPaperMarginT[] = {387, 4110};
inline constexpr Arg kPaperMarginRows[] = {
    "Yes", 1, 1,
    "No",  0, 1,
};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kPaperMarginRows};

// Staple position (320), its code (326), mixed-size stapling (342) and the orientation (7): positions with
// either finisher, saddle stitching with the booklet tray.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Punch position (341), its code (344), mixed-size punching (343) and the orientation (7): with finisher 3.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace frelsk::pl2
