// The setting converters of CQvDdmDumarelPL_a.
#pragma once

#include <array>

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace dumarel::pl {

using rule_values::X;
using words::kOne;

// Gate value lists of the installed options.
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kTwoOrThree[] = {2, 3, kListEnd};
inline constexpr LONG kZeroOnly[] = {0, kListEnd};
inline constexpr LONG kEleven[] = {11, kListEnd};
inline constexpr LONG kFour[] = {4, kListEnd};
inline constexpr ConvGate kFinisherKind2{807, kTwo};
inline constexpr ConvGate kFinisherKind3{807, kThree};
inline constexpr ConvGate kAnyFinisher{807, kTwoOrThree};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kCentreTray{798, kOne};
inline constexpr ConvGate kFaceUpTray{780, kOne};
inline constexpr ConvGate kNoStaple{320, kZeroOnly};

// Only the empty value: the twenty-two targets back to their defaults, the output bin by the installed trays.
inline constexpr DWORD kSetDefaultT[] = {8,   262, 265, 481, 320, 326, 267, 325, 321,  332, 336,
                                         339, 334, 331, 444, 266, 4102, 388, 341, 344, 271, 4097};
constexpr std::array<Arg, 23> SetDefaultRow(LONG outputBin) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, outputBin, 48, 0, 0, 0, 264, 0};
}
inline constexpr auto kSetDefaultCentreRows = SetDefaultRow(26);
inline constexpr auto kSetDefaultFinisherRows = SetDefaultRow(24);
inline constexpr auto kSetDefaultRows = SetDefaultRow(1);
inline constexpr ConvGate kWithCentreTray[] = {kCentreTray};
inline constexpr ConvGate kWithFinisherKind2[] = {kFinisherKind2};
inline constexpr ConverterSpec kSetDefaultCentre{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultCentreRows,
                                                 kWithCentreTray};
inline constexpr ConverterSpec kSetDefaultFinisher{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisherRows,
                                                   kWithFinisherKind2};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultCentre}, {&kSetDefaultFinisher}, {&kSetDefault}};
// The trays and the finisher are asked for the empty value only, once it is matched.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// Output destinations (444) and bins (266) by the finisher kind. "NotSpecified" follows the staple, and with
// the third kind and the booklet tray goes to the booklet tray for booklet finishing; it asks those settings
// for this word only. The other words are the tables by finisher kind and tray.
inline constexpr WordGate kFaceUpNeedsTray[] = {{"FaceUpTray", "FaceUpTray", kFaceUpTray}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kKind2OutputRows[] = {
    "HighCapacityStacker", 1, 12,
    "FaceUpTray",          2, 15,
};
inline constexpr Arg kKind3OutputRows[] = {
    "HighCapacityStacker", 1,  12,
    "OutputTray",          14, 23,
    "FaceUpTray",          2,  15,
};
inline constexpr Arg kToStackerRows[] = {
    "NotSpecified", 0, 12,
};
inline constexpr Arg kCentreOutputRows[] = {
    "NotSpecified", 0,  26,
    "CenterTray",   13, 25,
    "FaceUpTray",   2,  15,
};
inline constexpr Arg kPlainOutputRows[] = {
    "NotSpecified", 0, 1,
    "FaceUpTray",   2, 15,
};
inline constexpr auto kKind2StapledRows = words::Rows(kToStackerRows, kKind2OutputRows);
inline constexpr auto kKind3StapledRows = words::Rows(kToStackerRows, kKind3OutputRows);
inline constexpr ConvGate kWithFinisherKind3[] = {kFinisherKind3};
inline constexpr ConverterSpec kOutputKind2{"AC_OutputSelection", 1168, kOutputSelectionT, kKind2StapledRows,
                                            kWithFinisherKind2, kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutputKind3{"AC_OutputSelection", 1168, kOutputSelectionT, kKind3StapledRows,
                                            kWithFinisherKind3, kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutputCentre{"AC_OutputSelection", 1168, kOutputSelectionT, kCentreOutputRows,
                                             kWithCentreTray, kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutputPlain{"AC_OutputSelection", 1168, kOutputSelectionT, kPlainOutputRows, {},
                                            kFaceUpNeedsTray};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputKind2}, {&kOutputKind3}, {&kOutputCentre}, {&kOutputPlain}};
inline constexpr ChoiceSpec kOutputSelectionChoice =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});
// Booklet finishing with the third kind and the booklet tray: saddle stitching (320 = 11), the folio fold
// (4097 = 4) or the saddle stapler on the booklet layout (496 = 1, 321 = 2).
bool BookletFinishing(const CAttrSet* set);
class AC_OutputSelection : public CStepwiseOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner, bool (*booklet)(const CAttrSet*) = BookletFinishing,
                              const ChoiceSpec& choices = kOutputSelectionChoice)
      : CStepwiseOutputSelection(owner, choices, kOutputSelectionT), booklet_(booklet) {}

 protected:
  LONG Bin(CAttrSet* set) override;

 private:
  bool (*booklet_)(const CAttrSet*);
};

// This class's own output selection: the words other than "NotSpecified" are its rows in turn, each asking its
// conditions once its word is matched ("HighCapacityStacker" with either finisher kind, "OutputTray" with the
// third, "CenterTray" with neither and the centre tray, "FaceUpTray" with the side tray).
inline constexpr Arg kHighCapacityStackerRow[] = {"HighCapacityStacker", 1, 12};
inline constexpr Arg kOutputTrayOutputRow[] = {"OutputTray", 14, 23};
inline constexpr Arg kCenterTrayRow[] = {"CenterTray", 13, 25};
inline constexpr Arg kFaceUpTrayRow[] = {"FaceUpTray", 2, 15};
inline constexpr ConvGate kNoFinisherKind{807, kTwoOrThree, true};
inline constexpr ConvGate kWithEitherFinisher[] = {kAnyFinisher};
inline constexpr ConvGate kCentreWithoutFinisher[] = {kNoFinisherKind, kCentreTray};
inline constexpr ConvGate kWithFaceUpTray[] = {kFaceUpTray};
inline constexpr ConverterSpec kOutputStacker{"AC_OutputSelection", 1168, kOutputSelectionT, kHighCapacityStackerRow,
                                              kWithEitherFinisher};
inline constexpr ConverterSpec kOutputOutputTray{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputTrayOutputRow,
                                                 kWithFinisherKind3};
inline constexpr ConverterSpec kOutputCenterTray{"AC_OutputSelection", 1168, kOutputSelectionT, kCenterTrayRow,
                                                 kCentreWithoutFinisher};
inline constexpr ConverterSpec kOutputFaceUpTray{"AC_OutputSelection", 1168, kOutputSelectionT, kFaceUpTrayRow,
                                                 kWithFaceUpTray};
inline constexpr ConverterChoice kOutputRowChoices[] = {
    {&kOutputStacker}, {&kOutputOutputTray}, {&kOutputCenterTray}, {&kOutputFaceUpTray}};
inline constexpr ChoiceSpec kOutputRows = WordBeforeItsConditions({"AC_OutputSelection", kOutputRowChoices});
class COutputSelectionByRows : public AC_OutputSelection {
 public:
  explicit COutputSelectionByRows(CMemberLists& owner) : AC_OutputSelection(owner), rows_(owner, kOutputRows) {}

 protected:
  int ConvertOther(LONG keywordId, const char* value, CAttrSet* set) override {
    return rows_.Convert(keywordId, value, set);
  }

 private:
  CWordFirstChoiceConverter rows_;  // not a member of the lists: only this converter calls it
};

// Output bins (266) and the side-tray destination (444): the rows in turn, each asking its own conditions once
// its word is matched; the first row whose word and conditions hold decides.
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kSideJunRow[] = {"SideJun", 15, 2};
inline constexpr Arg kFinisherRow[] = {"Finisher", 12, X};
inline constexpr Arg kMainTrayKind2Row[] = {"MainTray", 24, X};
inline constexpr Arg kOutputTrayRow[] = {"OutputTray", 23, X};
inline constexpr Arg kBookletTrayRow[] = {"BookletTray", 21, X};
inline constexpr Arg kMainTrayCentreRow[] = {"MainTray", 26, X};
inline constexpr Arg kCenterUpperTrayRow[] = {"CenterUpperTray", 25, X};
inline constexpr Arg kMainTrayRow[] = {"MainTray", 1, X};
inline constexpr ConvGate kNotKind2{807, kTwo, true};
inline constexpr ConvGate kNoCentreTray{798, kOne, true};
inline constexpr ConvGate kWithSideTray[] = {kFaceUpTray};
inline constexpr ConvGate kWithAnyFinisher[] = {kAnyFinisher};
inline constexpr ConvGate kWithKind3[] = {kFinisherKind3};
inline constexpr ConvGate kKind3WithBookletTray[] = {kFinisherKind3, kBookletTray};
inline constexpr ConvGate kNotKind2WithCentre[] = {kNotKind2, kCentreTray};
inline constexpr ConvGate kNotKind2NoCentre[] = {kNotKind2, kNoCentreTray};
inline constexpr ConverterSpec kOutBinSideJun{"AC_OutBin", 1001, kOutBinT, kSideJunRow, kWithSideTray};
inline constexpr ConverterSpec kOutBinFinisher{"AC_OutBin", 1001, kOutBinT, kFinisherRow, kWithAnyFinisher};
inline constexpr ConverterSpec kOutBinMainKind2{"AC_OutBin", 1001, kOutBinT, kMainTrayKind2Row, kWithFinisherKind2};
inline constexpr ConverterSpec kOutBinOutputTray{"AC_OutBin", 1001, kOutBinT, kOutputTrayRow, kWithKind3};
inline constexpr ConverterSpec kOutBinBookletTray{"AC_OutBin", 1001, kOutBinT, kBookletTrayRow, kKind3WithBookletTray};
inline constexpr ConverterSpec kOutBinMainCentre{"AC_OutBin", 1001, kOutBinT, kMainTrayCentreRow, kNotKind2WithCentre};
inline constexpr ConverterSpec kOutBinCenterUpper{"AC_OutBin", 1001, kOutBinT, kCenterUpperTrayRow, kWithCentreTray};
inline constexpr ConverterSpec kOutBinMain{"AC_OutBin", 1001, kOutBinT, kMainTrayRow, kNotKind2NoCentre};
inline constexpr ConverterChoice kOutBinChoices[] = {
    {&kOutBinSideJun},    {&kOutBinFinisher},   {&kOutBinMainKind2},   {&kOutBinOutputTray},
    {&kOutBinBookletTray}, {&kOutBinMainCentre}, {&kOutBinCenterUpper}, {&kOutBinMain}};
inline constexpr ChoiceSpec AC_OutBin = WordBeforeItsConditions({"AC_OutBin", kOutBinChoices});

inline constexpr DWORD kTrueTypeBitmapT[] = {500};
inline constexpr ConverterSpec AC_TrueTypeBitmap{"AC_TrueTypeBitmap", 1115, kTrueTypeBitmapT, words::kYesNoRows};

// The family's staple words, and "SaddleStich" with the booklet tray; "None" and the mixed sizes do not look
// at the sheet.
inline constexpr SheetPositionSpec kStaple{"AC_Staple", 1006, {320, 326, 342, 7}, kStaplePositions, false};
class AC_Staple : public CSheetPositionConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CSheetPositionConverter(owner, kStaple) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Folio folding and the saddle stapler need the booklet tray.
inline constexpr WordGate kFolioNeedsBookletTray[] = {{"FoldingFolio", "FoldingFolio", kBookletTray}};
inline constexpr DWORD kFoldingT[] = {4097};
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",  0,
    "FoldingFolio", 4,
};
inline constexpr ConverterSpec AC_Folding{"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFolioNeedsBookletTray};

inline constexpr WordGate kYesNeedsBookletTray[] = {{"Yes", "Yes", kBookletTray}};
inline constexpr DWORD kUseSaddleStaplerT[] = {496};
inline constexpr Arg kUseSaddleStaplerRows[] = {
    "No",  0,
    "Yes", 1,
};
inline constexpr ConverterSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165, kUseSaddleStaplerT,
                                                   kUseSaddleStaplerRows, {}, kYesNeedsBookletTray};

}  // namespace dumarel::pl
