// The setting converters of CQvDdmFrelsk_a.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace frelsk {

using rule_values::X;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// Gate value lists and the installed options.
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kNormalMode[] = {264, kListEnd};
inline constexpr ConvGate kFinisher{773, kOne};
inline constexpr ConvGate kSideTray{780, kOne};
inline constexpr ConvGate kOffsetTray{770, kOne};
inline constexpr ConvGate kHardDisk{771, kOne};
inline constexpr ConvGate kLargeTrayModule{805, kTwo};
inline constexpr ConvGate kStandardTrayModule{805, kTwo, true};

// Only the empty value: the paper and finishing settings back to their defaults; the paper type is reset only
// from the listed types.
inline constexpr LONG kResetPaperTypes[] = {12, 7, 2, 8, 3, 9, 25, 29, 30, kListEnd};
inline constexpr ConvGate kResetType[] = {{388, kResetPaperTypes}};
inline constexpr DWORD kSetDefaultT[] = {8, 262, 265, 320, 326, 481, 267, 325, 321, 332,
                                         336, 339, 293, 334, 331, 444, 266, 4102, 388};
inline constexpr Arg kSetDefaultResetRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, 0,
};
inline constexpr Arg kSetDefaultRows[] = {
    "", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 48, X,
};
inline constexpr ConverterSpec kSetDefaultReset{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultResetRows,
                                                kResetType};
inline constexpr ConverterSpec kSetDefault{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultRows};
inline constexpr ConverterChoice kSetDefaultChoices[] = {{&kSetDefaultReset}, {&kSetDefault}};
inline constexpr ChoiceSpec AC_SPL_SetDefault = TargetsBeforeTheChoice({"AC_SPL_SetDefault", kSetDefaultChoices});

inline constexpr DWORD kColorModeT[] = {270};
inline constexpr Arg kColorModeRows[] = {
    "Auto",          0,
    "BlackAndWhite", 1,
};
inline constexpr ConverterSpec AC_SPL_SetColorMode{"AC_SPL_SetColorMode", 1076, kColorModeT, kColorModeRows};

// Paper-size groups (804) that know a regional paper.
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
// Paper words: the paper code and its companion (twice or half the size); regional papers only in their
// paper-size groups.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270, X,
    "A2",               66,  X,
    "A3",               8,   9,
    "A4",               9,   8,
    "B5",               13,  12,
    "A5",               11,  X,
    "A6",               70,  X,
    "SRA3",             261, X,
    "8.5X11",           1,   3,
    "8.5X14",           5,   X,
    "5X7",              279, X,
    "8.5X13",           14,  X,
    "9X11",             44,  X,
    "10X11",            45,  X,
    "11X15",            276, X,
    "11X17",            3,   1,
    "12X18",            260, X,
    "A4Cover",          281, X,
    "User1",            262, X,
    "User2",            263, X,
    "User3",            264, X,
    "User4",            265, X,
    "User5",            266, X,
    "User6",            287, X,
    "User7",            288, X,
    "User8",            289, X,
    "User9",            290, X,
    "User10",           291, X,
    "User11",           292, X,
    "User12",           293, X,
    "User13",           294, X,
    "User14",           295, X,
    "User15",           296, X,
    "User16",           297, X,
    "User17",           298, X,
    "User18",           299, X,
    "User19",           300, X,
    "User20",           301, X,
    "4X6",              278, X,
    "5.5X8.5",          6,   X,
    "7.25X10.5",        7,   X,
    "8X10",             259, X,
    "8.46X12.4",        280, X,
    "B4",               12,  13,
    "B6",               88,  X,
    "16KAI",            258, X,
    "8KAI",             257, X,
    "Hagaki",           43,  X,
    "JENVCHOU3",        73,  X,
    "OhhukuHagakiYoko", 82,  X,
};
inline constexpr WordGate kPaperGroups[] = {
    {"4X6", "4X6", {804, kGroups0234}},   {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"B4", "B6", {804, kGroups12}},       {"16KAI", "8KAI", {804, kGroup2}},
    {"Hagaki", "OhhukuHagakiYoko", {804, kGroup1}},
};
inline constexpr ConverterSpec AC_PaperSize =
    AskingConditions({"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperGroups},
                     ConvConditions::AfterTheTargets);

// The output size: "SameAsPaperSize", then the paper words but those the output size cannot take, with their
// paper code alone.
inline constexpr std::string_view kNoOutputSize[] = {"A1", "A2", "10X11"};
inline constexpr auto kOutPaperSizeRows = [] {
  constexpr size_t kLines = std::size(kPaperSizeRows) / 3;
  std::array<Arg, 2 * (1 + kLines - std::size(kNoOutputSize))> rows{};
  size_t at = 0;
  rows[at++] = "SameAsPaperSize";
  rows[at++] = words::kSameAsPaperSize;
  for (size_t line = 0; line < kLines; ++line) {
    const std::string_view word = kPaperSizeRows[3 * line].text();
    bool dropped = false;
    for (std::string_view d : kNoOutputSize) dropped = dropped || d == word;
    if (dropped) continue;
    rows[at++] = kPaperSizeRows[3 * line];
    rows[at++] = kPaperSizeRows[3 * line + 1];
  }
  if (at != rows.size()) throw "an output-size word is missing";
  return rows;
}();
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr ConverterSpec AC_OutPaperSize =
    AskingConditions({"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, {}, kPaperGroups},
                     ConvConditions::AfterTheTargets);

// Output bins (266) and destinations (444): the side tray and the finisher only where installed.
inline constexpr DWORD kOutBinT[] = {266, 444};
inline constexpr Arg kOutBinRows[] = {
    "MainTray", 1,  X,
    "SideJun",  15, 2,
    "Finisher", 12, X,
};
inline constexpr WordGate kOutBinOptions[] = {{"SideJun", "SideJun", kSideTray}, {"Finisher", "Finisher", kFinisher}};
inline constexpr ConverterSpec AC_OutBin =
    AskingConditions({"AC_OutBin", 1001, kOutBinT, kOutBinRows, {}, kOutBinOptions},
                     ConvConditions::AfterTheTargets);

// Tray words: the third and fourth trays of the installed tray module (the large ones with module 2).
inline constexpr Arg kAutoTrayRows[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kTrayRows[] = {
    "Tray1",      words::kTray1,
    "Tray2",      words::kTray2,
    "Tray5",      words::kTray5,
    "MSI",        words::kMsi,
    "Tray3Large", 261,
    "Tray4Large", 262,
    "Tray3",      words::kTray3,
    "Tray4",      words::kTray4,
};
inline constexpr auto kTrayWithAutoRows = words::Rows(kAutoTrayRows, kTrayRows);
inline constexpr WordGate kTrayModules[] = {{"Tray3Large", "Tray4Large", kLargeTrayModule},
                                            {"Tray3", "Tray4", kStandardTrayModule}};
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec AC_PaperSource =
    AskingConditions({"AC_PaperSource", 1000, kPaperSourceT, kTrayWithAutoRows, {}, kTrayModules},
                     ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_OHPInsertSheetBin =
    AskingConditions({"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kTrayWithAutoRows, {}, kTrayModules},
                     ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_CoverBin =
    AskingConditions({"AC_CoverBin", 1130, kCoverBinT, kTrayRows, {}, kTrayModules},
                     ConvConditions::AfterTheTargets);

// Offset stacking by job or set only with the offset catch tray or the finisher.
inline constexpr ConvGate kWithOffsetTray[] = {kOffsetTray};
inline constexpr ConvGate kWithFinisher[] = {kFinisher};
inline constexpr DWORD kOffsetCatchT[] = {331};
inline constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
    "Job",  1,
    "Set",  2,
};
inline constexpr ConverterSpec kOffsetCatchTray{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                kWithOffsetTray};
inline constexpr ConverterSpec kOffsetCatchFinisher{"AC_OffsetCatch", 1055, kOffsetCatchT, kOffsetCatchRows,
                                                    kWithFinisher};
using dumarel::kOffsetCatchNone;
inline constexpr ConverterChoice kOffsetCatchChoices[] = {
    {&kOffsetCatchTray}, {&kOffsetCatchFinisher}, {&kOffsetCatchNone}};
inline constexpr ChoiceSpec AC_OffsetCatch = TargetsBeforeTheChoice({"AC_OffsetCatch", kOffsetCatchChoices});

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Unsetup",             0,
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thin",                12,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "OHP",                 3,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// Stored, sample and delayed printing need the hard disk.
inline constexpr DWORD kPrintTypeT[] = {334};
using words::kPrintTypeRows;
inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "Delayed", kHardDisk}};
inline constexpr ConverterSpec AC_PrintType =
    AskingConditions({"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kPrintTypeNeedsDisk},
                     ConvConditions::AfterTheTargets);

inline constexpr DWORD kCoverTypeT[] = {332};
inline constexpr Arg kCoverTypeRows[] = {
    "None",  0,
    "Top",   1,
    "Blank", 2,
};
inline constexpr ConverterSpec AC_CoverType{"AC_CoverType", 1129, kCoverTypeT, kCoverTypeRows};

// Print mode (271, 350); with the automatic resolution (443 = 0) also the resolution (20, 21), which follows
// the document-property guarantee (440).
inline constexpr ConvGate kAutoResGuaranteed[] = {{443, kZero}, {440, kOne}};
inline constexpr ConvGate kAutoRes[] = {{443, kZero}};
inline constexpr DWORD kPrintModeT[] = {271, 350, 20, 21};
inline constexpr const auto& kPrintModeGuaranteedRows = words::kPrintModeThreeGuaranteedRows;
inline constexpr const auto& kPrintModeAutoRows = words::kPrintModeThreeAuto300Rows;
inline constexpr const auto& kPrintModeRows = words::kPrintModeThreeKeptRows;
inline constexpr ConverterSpec kPrintModeGuaranteed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeGuaranteedRows,
                                                    kAutoResGuaranteed};
inline constexpr ConverterSpec kPrintModeAuto{"AC_PrintMode", 1078, kPrintModeT, kPrintModeAutoRows, kAutoRes};
inline constexpr ConverterSpec kPrintModeFixed{"AC_PrintMode", 1078, kPrintModeT, kPrintModeRows};
inline constexpr ConverterChoice kPrintModeChoices[] = {
    {&kPrintModeGuaranteed}, {&kPrintModeAuto}, {&kPrintModeFixed}};
inline constexpr ChoiceSpec AC_PrintMode = TargetsBeforeTheChoice({"AC_PrintMode", kPrintModeChoices});

// Resolution (20, 21) and its word (443); "Auto" is 300 only in the normal print mode without the guarantee.
inline constexpr LONG kOneList[] = {1, kListEnd};
inline constexpr ConvGate kNormalUnguaranteed[] = {{271, kNormalMode}, {440, kOneList, true}};
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr const auto& kResNormalRows = words::kResAuto300Rows;
using words::kResRows;
inline constexpr ConverterSpec kResNormal{"AC_Res", 1007, kResT, kResNormalRows, kNormalUnguaranteed};
inline constexpr ConverterSpec kRes{"AC_Res", 1007, kResT, kResRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResNormal}, {&kRes}};
inline constexpr ChoiceSpec AC_Res = TargetsBeforeTheChoice({"AC_Res", kResChoices});

// The document-property guarantee (440); in the normal print mode (271 = 264) also 350 and the resolution.
using dumarel::kGuaranteeNormal;
using dumarel::kGuarantee;
inline constexpr ConverterChoice kGuaranteeChoices[] = {{&kGuaranteeNormal}, {&kGuarantee}};
inline constexpr ChoiceSpec AC_GuaranteePrintDocProp =
    TargetsBeforeTheChoice({"AC_GuaranteePrintDocProp", kGuaranteeChoices});

// Output destination (444) and the output bin it gives (266): unspecified goes to the finisher with a finisher
// that staples (320) or offsets (331) without the offset catch tray; the stacker needs the finisher, the face-up
// tray the side tray.
inline constexpr ConvGate kFinisherStapling[] = {kFinisher, {320, kZero, true}};
inline constexpr ConvGate kFinisherOffsetting[] = {kFinisher, {770, kOne, true}, {331, kZero, true}};
inline constexpr DWORD kOutputSelectionT[] = {444, 266};
inline constexpr Arg kOutputToFinisherRows[] = {
    "NotSpecified",        0, 12,
    "HighCapacityStacker", 1, 12,
    "FaceUpTray",          2, 15,
};
inline constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified",        0, 1,
    "HighCapacityStacker", 1, 12,
    "FaceUpTray",          2, 15,
};
inline constexpr WordGate kOutputOptions[] = {{"HighCapacityStacker", "HighCapacityStacker", kFinisher},
                                              {"FaceUpTray", "FaceUpTray", kSideTray}};
inline constexpr ConverterSpec kOutputStapling{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputToFinisherRows,
                                               kFinisherStapling, kOutputOptions};
inline constexpr ConverterSpec kOutputOffsetting{"AC_OutputSelection", 1168, kOutputSelectionT,
                                                 kOutputToFinisherRows, kFinisherOffsetting, kOutputOptions};
inline constexpr ConverterSpec kOutputSelection{"AC_OutputSelection", 1168, kOutputSelectionT, kOutputSelectionRows,
                                                {}, kOutputOptions};
inline constexpr ConverterChoice kOutputSelectionChoices[] = {
    {&kOutputStapling}, {&kOutputOffsetting}, {&kOutputSelection}};
inline constexpr ChoiceSpec AC_OutputSelection =
    EveryConditionBeforeTheWords({"AC_OutputSelection", kOutputSelectionChoices});

inline constexpr DWORD kPaperTypeForAPST[] = {4102};
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",      48,
    "HighQuality",   10,
    "Normal",        0,
    "NormalReverce", 22,
    "Recycle",       11,
    "Thin",          12,
    "ThickF",        31,
    "Thick",         1,
    "OHP",           3,
    "CoatedPaperF",  45,
    "CoatedPaper",   24,
    "User1",         13,
    "User2",         14,
    "User3",         15,
    "User4",         16,
    "User5",         17,
    "ThickFA",       32,
    "ThickFB",       33,
    "ThickFC",       34,
    "ThickFS",       35,
    "ThickA",        36,
    "ThickB",        37,
    "ThickC",        38,
    "ThickS",        39,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST,
                                                  kPaperTypeForAPSRows};

inline constexpr DWORD kTextSmoothingT[] = {475};
inline constexpr DWORD kTextTrappingT[] = {485};
inline constexpr DWORD kPaperMarginT[] = {387};
inline constexpr ConverterSpec AC_TextSmoothing{"AC_TextSmoothing", 1095, kTextSmoothingT, kYesNoRows};
inline constexpr ConverterSpec AC_TextTrapping{"AC_TextTrapping", 1097, kTextTrappingT, kYesNoRows};
using dumarel::AC_TrustMarking;
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kYesNoRows};

inline constexpr DWORD kImageAutoAdjustT[] = {291};
using words::kImageAutoAdjustRows;
inline constexpr ConverterSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101, kImageAutoAdjustT,
                                                  kImageAutoAdjustRows};

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Presentation", 4,
    "Photo",        2,
    "Web",          6,
    "POP",          9,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};

// Inherited keywords this family refuses.
inline constexpr RefusedSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356};
inline constexpr RefusedSpec AC_NumColors{"AC_NumColors", 1355};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_SintenBoxPassword{"AC_SintenBoxPassword", 1159};

// Staple position (320), its code (326) and the orientation (7): positions only with the finisher.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace frelsk
