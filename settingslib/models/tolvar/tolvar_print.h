// The print-setting converters of CQvDdmTolvar: the Ketrov word tables under the Tolvar device options, and
// the Tolvar paper types and staple positions.
#pragma once

#include <array>

#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace tolvar {

using namespace ketrov;
using rule_values::X;

// Gate value lists and gates of the Tolvar options.
inline constexpr LONG kIsEleven[] = {11, kListEnd};
inline constexpr ConvGate kFinisherEleven{kFinisher, kIsEleven};
inline constexpr ConvGate kNotFinisherEleven{kFinisher, kIsEleven, true};
inline constexpr ConvGate kTrayModuleTwo{kTrayOption, kIsTwo};
inline constexpr ConvGate kWithEnvelopeTray{9473, kIsOne};

// ---- defaults

// Only the empty value: the 25 targets back to their defaults; the output bin follows the finisher.
inline constexpr DWORD kSetDefaultT[] = {kPaperSize,      kOutputPaperSize, kPaperSource,     kResetByDefault1,
                                         kStaplePosition, kBindingSide,     kBindingMargin,   kPageCompose,
                                         kFrontCoverOn,   kBackCoverOn,     kInsertSheetOn,   kFormCreation,
                                         kFormOverlay,    kImageQuality,    kPrintType,       kOffsetOutput,
                                         kOutputSelection, kOutputBin,      kApsPaperType,    kPaperType,
                                         kResetByDefault2, kPunchPosition,  kFoldingType,     kPrintMode,
                                         kFoldingMode};
constexpr std::array<Arg, 26> SetDefaultRow(LONG outputBin) {
  return {"", 9, 267, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, outputBin, 48, 0, 0, 0, 0, 264, 0};
}
inline constexpr auto kSetDefaultEleven = SetDefaultRow(12);
inline constexpr auto kSetDefaultInnerTray = SetDefaultRow(26);
inline constexpr auto kSetDefaultNoFinisher = SetDefaultRow(1);
inline constexpr auto kSetDefaultFinisher = SetDefaultRow(24);
inline constexpr ConvGate kFinisherElevenGate[] = {kFinisherEleven};
inline constexpr ConverterSpec kSetDefaultA{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultEleven,
                                            kFinisherElevenGate};
inline constexpr ConverterSpec kSetDefaultInner{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultInnerTray,
                                                kNoFinisherInnerTray};
inline constexpr ConverterSpec kSetDefaultMain{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultNoFinisher,
                                               kNoFinisherGate};
inline constexpr ConverterSpec kSetDefaultOther{"AC_SPL_SetDefault", 1134, kSetDefaultT, kSetDefaultFinisher};
inline constexpr ConverterChoice kSetDefaultChoices[] = {
    {&kSetDefaultA}, {&kSetDefaultInner}, {&kSetDefaultMain}, {&kSetDefaultOther}};
// The finisher and the inner tray are asked only once the empty value matched, each once.
inline constexpr ChoiceSpec AC_SPL_SetDefault = WordBeforeItsConditions({"AC_SPL_SetDefault", kSetDefaultChoices});

// ---- paper sizes

// The Ketrov paper words; "C4" is known in every paper size group.
inline constexpr WordGate kPaperSizeGates[] = {
    {"B4", "B6", kGroup1Or2},         {"Hagaki", "You4", kGroup1},  {"4X6", "Monarch", kGroupNot1},
    {"C5", "C5", kGroupNot1},         {"16KAI", "8KAIW", kGroup2},  {"16KAI", "8KAI", kKaiSizes},
    {"16KAIW", "8KAIW", kKaiWideSizes}, {"5.5X8.5", "8.46X12.4", kGroupNot1Or2},
};
inline constexpr ConverterSpec kPaperSizeTable =
    AskingConditions({"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperSizeGates},
                     ConvConditions::AfterTheTargets);
// The long papers wherever the device supports them.
inline constexpr ConvGate kLongPaperGate[] = {kLongPaperSupported};
inline constexpr ConverterSpec kPaperSize2Table{"AC_PaperSize2", 1041, kPaperSizeT, kPaperSize2Rows,
                                                kLongPaperGate};

// Output paper sizes; "12X18" and "SRA3" unless finisher type 11 stands without the side tray.
inline constexpr WordGate kOutPaperGates[] = {
    {"B4", "B6", kGroup1Or2},           {"Hagaki", "You4", kGroup1},   {"4X6", "Monarch", kGroupNot1},
    {"C5", "C5", kGroupNot1},           {"5.5X8.5", "8.46X12.4", kGroupNot1Or2}, {"16KAI", "8KAIW", kGroup2},
    {"16KAI", "8KAI", kKaiSizes},       {"16KAIW", "8KAIW", kKaiWideSizes}, {"Long", "LongB", kWithoutFinisher},
    {"Long", "LongB", kLongPaperSupported},
};
inline constexpr ConvGate kNotFinisherElevenGate[] = {kNotFinisherEleven};
inline constexpr ConverterSpec kOutPaperNotFinisherEleven{"AC_OutPaperSize", 1002, kOutPaperSizeT,
                                                          kOutPaperSizeLargeRows, kNotFinisherElevenGate,
                                                          kOutPaperGates};
inline constexpr ConverterSpec kOutPaperSideTray{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeLargeRows,
                                                 kSideTrayGate, kOutPaperGates};
inline constexpr ConverterSpec kOutPaperSmall{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, {},
                                              kOutPaperGates};
inline constexpr ConverterChoice kOutPaperChoices[] = {
    {&kOutPaperNotFinisherEleven}, {&kOutPaperSideTray}, {&kOutPaperSmall}};
// Every option, the word conditions too, is read once after the target, in the order of the checks: the long
// papers (long paper support, then the finisher), the groups and kinds, then the side tray of the large sizes.
inline constexpr DWORD kOutPaperAsks[] = {kLongPaper, kFinisher, kPaperSizeGroup, kKaiKind, kSideTray};
inline constexpr ChoiceSpec AC_OutPaperSize =
    EveryConditionBeforeTheWordsInOrder({"AC_OutPaperSize", kOutPaperChoices}, kOutPaperAsks);

// ---- trays: "Tray3" and "Tray4" take the tray module's codes with module 2; "Tray6" needs the big tray. Both
// options are asked once, after the target.

inline constexpr WordGate kTrayGates[] = {{"Tray3", "Tray3", kTrayModuleTwo},
                                          {"Tray4", "Tray4", kTrayModuleTwo},
                                          {"Tray6", "Tray6", kWithHighCapacity}};
constexpr ConverterSpec TrayTable(ConverterSpec spec) {
  return AskingConditions(spec, ConvConditions::AfterTheTargets);
}
inline constexpr ConverterSpec AC_PaperSource =
    TrayTable({"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {}, kTrayGates});
inline constexpr ConverterSpec AC_FrontCoverBin =
    TrayTable({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows, {}, kTrayGates});
inline constexpr ConverterSpec AC_BackCoverBin =
    TrayTable({"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows, {}, kTrayGates});
inline constexpr ConverterSpec AC_InsertSheetInterposerBin =
    TrayTable({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kTrayRows, {}, kTrayGates});

// ---- output bins: checks in turn, the first that holds wins; each asks its option anew before its words, the
// booklet and folded trays their own option only at their word (without it the checks go on).

inline constexpr Arg kOutBinFinisherMainRows[] = {"MainTray", 24, X, "Finisher", 12, X};
inline constexpr Arg kOutBinSixteenRows[] = {"OutputTray", 23, X, "BookletTray", 21, X, "FoldedPaperTray", 20, X};
inline constexpr WordGate kOutBinSixteenGates[] = {{"BookletTray", "BookletTray", kWithBookletTray},
                                                   {"FoldedPaperTray", "FoldedPaperTray", kWithFoldedTray}};
inline constexpr Arg kOutBinInnerRows[] = {"MainTray", 26, X, "CenterUpperTray", 25, 13};
inline constexpr ConverterSpec kOutBinSide{"AC_OutBin", 1001, kOutBinT, kWordSideRows, kSideTrayGate};
inline constexpr ConverterSpec kOutBinEleven{"AC_OutBin", 1001, kOutBinT, kWordMainTen, kFinisherElevenGate};
inline constexpr ConverterSpec kOutBinSevenOrSixteen{"AC_OutBin", 1001, kOutBinT, kOutBinFinisherMainRows,
                                                     kFinisherSevenOrSixteen};
inline constexpr ConverterSpec kOutBinSixteen{"AC_OutBin", 1001, kOutBinT, kOutBinSixteenRows, kFinisherSixteenGate,
                                              kOutBinSixteenGates};
inline constexpr ConverterSpec kOutBinInnerTrays{"AC_OutBin", 1001, kOutBinT, kOutBinInnerRows, kInnerTrayGate};
inline constexpr ConverterSpec kOutBinMainTray{"AC_OutBin", 1001, kOutBinT, kWordMainOther};
inline constexpr ConverterChoice kOutBinChoices[] = {{&kOutBinSide},    {&kOutBinEleven},     {&kOutBinSevenOrSixteen},
                                                     {&kOutBinSixteen}, {&kOutBinInnerTrays}, {&kOutBinMainTray}};
// Checks 1 to 5; the finisher's check 3 is two choices, 7 or 16 and only 16.
inline constexpr unsigned char kOutBinSteps[] = {1, 2, 3, 3, 4, 5};
inline constexpr ChoiceSpec AC_OutBin =
    ConditionsBeforeTheirWordsPassingOnByStep({"AC_OutBin", kOutBinChoices}, kOutBinSteps);

// ---- paper types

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
    "Hagaki",              18,
    "Label",               9,
    "CoatedPaper",         24,
    "CoatedPaperReverce",  25,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "Envelope",            26,
    "Punched",             56,
    "User1",               13,
    "User2",               14,
    "User3",               15,
    "User4",               16,
    "User5",               17,
    "SuperThick3",         84,
    "SuperThick3Reverce",  85,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// Paper types of the automatic paper selection; envelopes need the envelope tray.
inline constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",            48,
    "HighQuality",         10,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "SuperThick3",         84,
    "SuperThick3Reverce",  85,
    "Thin",                12,
    "Punched",             56,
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
    "ThickA",              36,
    "ThickB",              37,
    "ThickC",              38,
    "ThickS",              39,
    "SuperThickA",         40,
    "Hagaki",              18,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
    "SuperThickS",         44,
    "ThickReverceA",       73,
    "ThickReverceB",       74,
    "ThickReverceC",       75,
    "ThickReverceS",       76,
    "SuperThickReverceA",  77,
    "SuperThickReverceS",  81,
    "CoatedPaperA",        66,
    "CoatedPaperB",        67,
    "HighQualityA",        112,
    "HighQualityB",        113,
    "CoatAReverce",        121,
    "CoatBReverce",        122,
    "CoatC",               120,
    "CoatCReverce",        123,
    "Coat2A",              124,
    "Coat2AReverce",       125,
    "Coat3A",              126,
    "Coat3AReverce",       128,
    "Coat3B",              127,
    "Coat3BReverce",       129,
    "PlusThickA",          114,
    "PlusThickB",          115,
    "PlusThickS",          116,
    "PlusThickAReverce",   117,
    "PlusThickBReverce",   118,
    "PlusThickSReverce",   119,
    "Envelope",            26,
};
inline constexpr WordGate kApsEnvelopeGate[] = {{"Envelope", "Envelope", kWithEnvelopeTray}};
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(
    {"AC_PaperTypeForAPS", 1182, kPaperTypeForAPST, kPaperTypeForAPSRows, {}, kApsEnvelopeGate},
    ConvConditions::AfterTheTargets);

// ---- the OHP interleaf keywords are refused

inline constexpr RefusedSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075};
inline constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
inline constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};

// ---- hand-written converters

// The paper sizes look their targets up first; with mixed-size printing on the page rotation is then cleared,
// also when the word is refused; then the options they read are asked once.
class AC_PaperSize : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSizeTable) {}
};
class AC_PaperSize2 : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize2(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSize2Table) {}
};

// The output selection and its bin by the finisher, the inner and side trays ("NotSpecified" also by the
// finishing settings).
class AC_OutputSelection : public CAttrConverter {
 public:
  explicit AC_OutputSelection(CMemberLists& owner) : CAttrConverter(owner, "AC_OutputSelection") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Staple positions: the word names a corner or edge of the page, the code follows the orientation and the
// pages per sheet (or the LAND and PORT forms set the orientation); without a finisher only "None".
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace tolvar
