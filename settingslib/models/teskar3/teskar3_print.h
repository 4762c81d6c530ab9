// The setting converters of CQvDdmTeskarIII.
#pragma once

#include <array>

#include "settingslib/models/dumarel/dumarelpl_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_selection_kit.h"
#include "settingslib/rules/words.h"

namespace teskar3 {

using rule_values::X;
using words::kOne;
using words::kZero;

// Gate value lists of the installed options.
inline constexpr LONG kSeven[] = {7, kListEnd};
inline constexpr LONG kTen[] = {10, kListEnd};
inline constexpr LONG kThree[] = {3, kListEnd};
inline constexpr ConvGate kBigTray{810, kOne};
// Types 3, 7 and 10 are told apart by the one attribute 807, so at most one of the three finisher
// gates can pass. The tray gates read attributes of their own and can hold together with any
// finisher type.
inline constexpr ConvGate kFinisher10{807, kTen};
inline constexpr ConvGate kFinisher7{807, kSeven};
inline constexpr ConvGate kFinisher3{807, kThree};
inline constexpr ConvGate kBookletTray{794, kOne};
inline constexpr ConvGate kInnerTray{798, kOne};
inline constexpr ConvGate kSideTray{780, kOne};

inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

// Tray words; "Tray6" only with the big tray.
inline constexpr Arg kAutoRows[] = {
    "Auto", words::kAutoTray,
};
// The cover and insert-sheet bins use these rows alone, so "Auto" is no word for them. The paper
// source and the OHP insert-sheet bin put kAutoRows in front, the separator sheets "Off". A tray
// added here therefore reaches all six settings.
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", words::kTray3,
    "Tray4", words::kTray4,
    "Tray5", words::kTray5,
    "MSI",   words::kMsi,
    "Tray6", words::kTray6,
};
// The gate names one word, so machines with and without the big tray can share a row table. Any
// further spec built on kTrayRows has to carry it as well, or it would take "Tray6" with 810 at 0.
inline constexpr WordGate kTray6NeedsBigTray[] = {{"Tray6", "Tray6", kBigTray}};
inline constexpr auto kSourceRows = words::Rows(kAutoRows, kTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {},
                                              kTray6NeedsBigTray};
inline constexpr DWORD kFrontCoverBinT[] = {407};
inline constexpr ConverterSpec AC_FrontCoverBin{"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows, {},
                                                kTray6NeedsBigTray};
inline constexpr DWORD kBackCoverBinT[] = {408};
inline constexpr ConverterSpec AC_BackCoverBin{"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows, {},
                                               kTray6NeedsBigTray};
inline constexpr DWORD kInsertSheetBinT[] = {409};
inline constexpr ConverterSpec AC_InsertSheetInterposerBin{"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT,
                                                           kTrayRows, {}, kTray6NeedsBigTray};
inline constexpr DWORD kOhpInsertSheetBinT[] = {389};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOhpInsertSheetBinT, kSourceRows,
                                                    {}, kTray6NeedsBigTray};
inline constexpr Arg kSeparatorOffRows[] = {
    "Off", 0,
};
// "Off" writes 0 to 4116, the same value TakeBackTray writes when the separator sheets lose their
// tray.
inline constexpr auto kSeparatorRows = words::Rows(kSeparatorOffRows, kTrayRows);
inline constexpr DWORD kSeparatorSheetT[] = {4116};
inline constexpr ConverterSpec AC_SeparatorSheet{"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorRows, {},
                                                 kTray6NeedsBigTray};

// Output bins (266) and the side-tray destination (444) by the finisher type and the inner output tray.
inline constexpr DWORD kOutBinT[] = {266, 444};
// Each row is a word, its bin for 266 and its value for 444, in the order of kOutBinT; X leaves
// 444 as it is. Type 10 needs two tables because the inner tray changes the number behind the same
// word: "MainTray" is 26 with the tray and 1 without it.
inline constexpr Arg kOutBin10InnerRows[] = {
    "SideJun",         15, 2,
    "Finisher",        12, X,
    "MainTray",        26, X,
    "CenterUpperTray", 25, X,
};
inline constexpr Arg kOutBin10Rows[] = {
    "SideJun",  15, 2,
    "Finisher", 12, X,
    "MainTray", 1,  X,
};
inline constexpr Arg kOutBin7Rows[] = {
    "SideJun",         15, 2,
    "Finisher",        12, X,
    "MainTray",        24, X,
    "CenterUpperTray", 25, X,
};
// Bin 23 appears in this table only, so it has no meaning once the type is no longer 3;
// DEVAC_Finisher moves a stored 23 to another bin for types 0, 7 and 10.
inline constexpr Arg kOutBin3Rows[] = {
    "SideJun",         15, 2,
    "MainTray",        24, X,
    "Finisher",        12, X,
    "OutputTray",      23, X,
    "BookletTray",     21, X,
    "CenterUpperTray", 25, X,
};
inline constexpr Arg kOutBinInnerRows[] = {
    "SideJun",         15, 2,
    "MainTray",        26, X,
    "CenterUpperTray", 25, X,
};
inline constexpr Arg kOutBinRows[] = {
    "SideJun",  15, 2,
    "MainTray", 1,  X,
};
inline constexpr WordGate kSideJunGate[] = {{"SideJun", "SideJun", kSideTray}};
// Types 7 and 3 have one table each whatever the inner tray, since their "MainTray" stays 24. The
// tray must then be checked on the word "CenterUpperTray" itself, while kOutBin10InnerRows and
// kOutBinInnerRows are reached only with the tray and need no such gate.
inline constexpr WordGate kCentreGates[] = {{"SideJun", "SideJun", kSideTray},
                                            {"CenterUpperTray", "CenterUpperTray", kInnerTray}};
inline constexpr WordGate kKind3Gates[] = {{"SideJun", "SideJun", kSideTray},
                                           {"BookletTray", "BookletTray", kBookletTray},
                                           {"CenterUpperTray", "CenterUpperTray", kInnerTray}};
inline constexpr ConvGate k10WithInner[] = {kFinisher10, kInnerTray};
inline constexpr ConvGate k10[] = {kFinisher10};
inline constexpr ConvGate k7[] = {kFinisher7};
inline constexpr ConvGate k3[] = {kFinisher3};
inline constexpr ConvGate kWithInner[] = {kInnerTray};
inline constexpr ConverterSpec kOutBin10Inner{"AC_OutBin", 1001, kOutBinT, kOutBin10InnerRows, k10WithInner,
                                              kSideJunGate};
inline constexpr ConverterSpec kOutBin10{"AC_OutBin", 1001, kOutBinT, kOutBin10Rows, k10, kSideJunGate};
inline constexpr ConverterSpec kOutBin7{"AC_OutBin", 1001, kOutBinT, kOutBin7Rows, k7, kCentreGates};
inline constexpr ConverterSpec kOutBin3{"AC_OutBin", 1001, kOutBinT, kOutBin3Rows, k3, kKind3Gates};
inline constexpr ConverterSpec kOutBinInner{"AC_OutBin", 1001, kOutBinT, kOutBinInnerRows, kWithInner, kSideJunGate};
inline constexpr ConverterSpec kOutBin{"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kSideJunGate};
// The order matters, because the gates overlap. With 807 at 10 and 798 at 1, both type 10 specs
// and kOutBinInner would fit, so the one with two gates stands first; behind kOutBin10 it would
// never be reached and "CenterUpperTray" would be lost. kOutBin has no gates and must stay last as
// the fallback.
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBin10Inner}, {&kOutBin10},    {&kOutBin7},
                                                     {&kOutBin3},       {&kOutBinInner}, {&kOutBin}};
inline constexpr ChoiceSpec AC_OutBin = TargetsBeforeTheChoice({"AC_OutBin", kOutBinChoices});

// Output selection (444) and bin (266) by the finisher type; "FaceUpTray" with the side tray in every branch.
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr WordGate kFaceUpNeedsTray[] = {{"FaceUpTray", "FaceUpTray", kSideTray}};
// The columns are the reverse of the output bin tables: first 444, then 266. "FaceUpTray" with 2,
// 15 thus leaves the same state as "SideJun" with 15, 2, and rows can't be copied between the two
// groups without swapping their numbers.
inline constexpr Arg kOutput10Rows[] = {
    "NotSpecified", 0, 12,
    "FaceUpTray",   2, 15,
};
inline constexpr Arg kOutput7Rows[] = {
    "NotSpecified",        0, 12,
    "HighCapacityStacker", 1, 12,
    "FaceUpTray",          2, 15,
};
// Four rows of three entries fill the array of 12, so a new row means raising that size by three.
// The argument goes into the bin column of "NotSpecified" alone; the bins of the other words are
// fixed.
constexpr std::array<Arg, 12> Kind3OutputRows(LONG notSpecifiedBin) {
  return {
      "NotSpecified",        0,  notSpecifiedBin,
      "HighCapacityStacker", 1,  12,
      "OutputTray",          14, 23,
      "FaceUpTray",          2,  15,
  };
}
inline constexpr auto kOutput3Rows = Kind3OutputRows(12);
// These rows are for the inner tray without a finisher. "NotSpecified" goes to 26 and "CenterTray"
// to 25, the bins that "MainTray" and "CenterUpperTray" have in kOutBinInnerRows.
inline constexpr Arg kOutputInnerRows[] = {
    "NotSpecified", 0,  26,
    "CenterTray",   13, 25,
    "FaceUpTray",   2,  15,
};
inline constexpr Arg kOutputRows[] = {
    "NotSpecified", 0, 1,
    "FaceUpTray",   2, 15,
};
inline constexpr ConverterSpec kOutput10{"AC_OutputSelection", 1168, kOutputSelectionT, kOutput10Rows, k10,
                                         kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutput7{"AC_OutputSelection", 1168, kOutputSelectionT, kOutput7Rows, k7,
                                        kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutput3{"AC_OutputSelection", 1168, kOutputSelectionT, kOutput3Rows, k3,
                                        kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutputInner{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputInnerRows,
                                            kWithInner, kFaceUpNeedsTray};
inline constexpr ConverterSpec kOutput{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputRows, {},
                                       kFaceUpNeedsTray};
// The finisher types come before the inner tray, so a machine with both uses its finisher's rows:
// 807 at 7 and 798 at 1 gives kOutput7, where "CenterTray" is not a word. The spec without gates
// closes the list.
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutput10}, {&kOutput7}, {&kOutput3}, {&kOutputInner}, {&kOutput}};
inline constexpr ChoiceSpec kOutputSelectionChoice =
    TargetsBeforeTheChoice({"AC_OutputSelection", kOutputSelectionChoices});
// "NotSpecified" asks the staple and punch (type 7) or the booklet tray, saddle stitching, folding and staple
// (type 3) for this word only; the other words are the tables by finisher type and tray.
class AC_OutputSelection : public CStepwiseOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner)
      : CStepwiseOutputSelection(owner, kOutputSelectionChoice, kOutputSelectionT) {}

 protected:
  LONG Bin(CAttrSet* set) override;
};

inline constexpr DWORD kBarcodeModeT[] = {968};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, words::kYesNoRows};

// Punch holes by the finisher's punch-hole setting (1058).
inline constexpr DWORD kPunchHolesT[] = {445};
// The stored value is a code and not the number of holes: 0 is two holes, 1 is four and 2 is
// three. Code that compares 445 must use these codes, as DEVAC_PunchHoleStatusToPunchHole does.
inline constexpr Arg kHoles24Rows[] = {
    "PunchHole2", 0,
    "PunchHole4", 1,
};
inline constexpr Arg kHoles23Rows[] = {
    "PunchHole2", 0,
    "PunchHole3", 2,
};
inline constexpr Arg kHoles2Rows[] = {
    "PunchHole2", 0,
};
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr ConvGate kHoleSetting1[] = {{1058, kOne}};
inline constexpr ConvGate kHoleSetting2[] = {{1058, kTwo}};
inline constexpr ConverterSpec kPunchHoles24{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kHoles24Rows, kHoleSetting1};
inline constexpr ConverterSpec kPunchHoles23{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kHoles23Rows, kHoleSetting2};
inline constexpr ConverterSpec kPunchHoles2{"AC_NumOfPunchHoles", 1169, kPunchHolesT, kHoles2Rows};
// The last spec has no gate and catches every setting of 1058 other than 1 and 2. With the setting
// at 0, for example, "PunchHole2" is still accepted and writes 0, while the three-hole and
// four-hole words are unknown.
inline constexpr ConverterChoice kPunchHolesChoices[] = {{&kPunchHoles24}, {&kPunchHoles23}, {&kPunchHoles2}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles = TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// Offset stacking: by pages or by units, with their counts.
inline constexpr DWORD kOffsetUnitT[] = {4121};
// The offset rules in teskar3_rules.h compare 4121 with these numbers, 1 for pages and 2 for
// units, so the values must stay in step with their rows.
inline constexpr Arg kOffsetUnitRows[] = {
    "No",    0,
    "Pages", 1,
    "Units", 2,
};
inline constexpr ConverterSpec AC_SpecifyOffsetUnit{"AC_SpecifyOffsetUnit", 1402, kOffsetUnitT, kOffsetUnitRows};
inline constexpr DWORD kSpecifyPagesT[] = {4124};
// The page count and the unit count go to separate attributes, and neither spec has a gate on
// 4121. Each count is therefore converted whatever unit is chosen, and the order of the three
// keywords doesn't matter to these specs.
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kSpecifyPagesT, ConvKind::Number, 2, 65000};
inline constexpr DWORD kSpecifyUnitsT[] = {4122};
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kSpecifyUnitsT, ConvKind::Number, 2, 9999};

// Staple positions by finisher type: corners and mixed sizes with any finisher, double staples not with the
// tenth type; "SaddleStich" with the booklet tray.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  // The positions have no row table here: words, finisher types and the booklet tray are all
  // handled in the body of Convert, so a new position is added there.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Punch positions with the seventh finisher type and its punch unit, or the third type.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace teskar3
