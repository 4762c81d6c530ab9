// The print-setting converters of CQvDdmOrbaldi2_PL2: the long papers as paper and output sizes, and the
// device-option members that take them back where the installed options do not print them.
#pragma once

#include "settingslib/models/orbaldi2/orbaldi2_print.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace orbaldi2::pl2 {

// ---- the long papers (427 to 429): as paper size with paper-size group 1 or 2 and the long-paper option
// (9502), as output size also only without a finisher

inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr Arg kLongPaperSizeRows[] = {
    "Long",  427, X, X,
    "LongA", 428, X, X,
    "LongB", 429, X, X,
};
inline constexpr ConvGate kLongPaperGates[] = {{804, kGroups12}, {9502, kOne}};
inline constexpr ConverterSpec kPaperSize2{"AC_PaperSize2", 1041, tembrol::print2::kPaperSizeT, kLongPaperSizeRows,
                                           kLongPaperGates};
// The targets looked up first; on mixed sizes (498 = 1) the rotation is then cleared, before the word is matched.
class AC_PaperSize2 : public CMixedSizePaperTable {
 public:
  explicit AC_PaperSize2(CMemberLists& owner) : CMixedSizePaperTable(owner, kPaperSize2) {}
};

// The output size as steps, each asking its conditions before it compares its words: the sizes every group
// has; then by the paper-size group (804, read once) its own sizes, group 2 asking the 16K kind (806) after
// its own; then, in groups 1 and 2, the long sizes with the long-paper option and no finisher.
using tembrol::OutputRows;
using tembrol::SizeWord;
inline constexpr SizeWord kGroup1OutputSizes[] = {
    {"B4", 12, X},         {"B6", 88, X},          {"Hagaki", 43, X},    {"OhhukuHagakiYoko", 82, X},
    {"JENVCHOU3", 73, X},  {"JENVKAKU20", 420, X}, {"JENVKAKU2", 71, X}, {"JENVKAKU6", 419, X},
    {"JENVCHOU3YOU", 269, X}, {"JENVCHOU4", 74, X}, {"You2", 31, X},     {"You3", 271, X},
    {"You4", 272, X},
};
inline constexpr SizeWord kGroup2OutputSizes[] = {
    {"B4", 12, X}, {"B6", 88, X}, {"4X6", 278, X}, {"COM10", 20, X},
    {"DL", 27, X}, {"Monarch", 37, X}, {"C4", 30, X}, {"C5", 28, X},
};
inline constexpr SizeWord kGroup034OutputSizes[] = {
    {"4X6", 278, X},   {"5.5X8.5", 6, X}, {"7.25X10.5", 7, X}, {"8X10", 259, X}, {"8.46X12.4", 280, X},
    {"COM10", 20, X},  {"DL", 27, X},     {"Monarch", 37, X},  {"C4", 30, X},    {"C5", 28, X},
};
inline constexpr SizeWord kLongOutputSizes[] = {{"Long", 427, X}, {"LongA", 428, X}, {"LongB", 429, X}};
inline constexpr auto kCommonOutputRows =
    words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<orbaldi2::kAllOutputSizes>());
inline constexpr auto kGroup1OutputRows = OutputRows<kGroup1OutputSizes>();
inline constexpr auto kGroup2OutputRows = OutputRows<kGroup2OutputSizes>();
inline constexpr auto kKaiOutputRows = OutputRows<tembrol::kKaiSizes>();
inline constexpr auto kKaiWOutputRows = OutputRows<tembrol::kKaiWSizes>();
inline constexpr auto kGroup034OutputRows = OutputRows<kGroup034OutputSizes>();
inline constexpr auto kLongOutputRows = OutputRows<kLongOutputSizes>();
inline constexpr ConvGate kGroup1[] = {{804, tembrol::kGroup1}};
inline constexpr ConvGate kGroup2[] = {{804, tembrol::kTwo}};
inline constexpr ConvGate kGroup2Kai[] = {{804, tembrol::kTwo}, {806, kZero}};
inline constexpr ConvGate kGroup2KaiW[] = {{804, tembrol::kTwo}, {806, kZero, true}};
inline constexpr ConvGate kGroup034[] = {{804, tembrol::kGroups034}};
inline constexpr ConvGate kLongOutput[] = {{804, kGroups12}, {9502, kOne}, {807, kZero}};
inline constexpr auto& kOutT = tembrol::kOutPaperSizeT;
inline constexpr ConverterSpec kOutCommon{"AC_OutPaperSize", 1002, kOutT, kCommonOutputRows};
inline constexpr ConverterSpec kOutGroup1{"AC_OutPaperSize", 1002, kOutT, kGroup1OutputRows, kGroup1};
inline constexpr ConverterSpec kOutGroup2{"AC_OutPaperSize", 1002, kOutT, kGroup2OutputRows, kGroup2};
inline constexpr ConverterSpec kOutGroup2Kai{"AC_OutPaperSize", 1002, kOutT, kKaiOutputRows, kGroup2Kai};
inline constexpr ConverterSpec kOutGroup2KaiW{"AC_OutPaperSize", 1002, kOutT, kKaiWOutputRows, kGroup2KaiW};
inline constexpr ConverterSpec kOutGroup034{"AC_OutPaperSize", 1002, kOutT, kGroup034OutputRows, kGroup034};
inline constexpr ConverterSpec kOutLong{"AC_OutPaperSize", 1002, kOutT, kLongOutputRows, kLongOutput};
inline constexpr ConverterChoice kOutPaperSizeSteps[] = {
    {&kOutCommon}, {&kOutGroup1}, {&kOutGroup2}, {&kOutGroup2Kai}, {&kOutGroup2KaiW}, {&kOutGroup034}, {&kOutLong},
};
inline constexpr ChoiceSpec AC_OutPaperSize = ConditionsBeforeTheirWords({"AC_OutPaperSize", kOutPaperSizeSteps});

// ---- device options

// The paper-size group's sizes as in CQvDdmOrbaldi2, groups 0, 3 and 4 without the long papers as well.
inline constexpr LONG kGroup034Lacks[] = {12,  88,  43,  73,  420, 71,  419, 269, 74,  31, 271,
                                          272, 427, 428, 429, 258, 257, 283, 282, 82,  kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupLacks[] = {{size_groups::k1, orbaldi2::kGroup1Lacks},
                                                             {size_groups::k2, orbaldi2::kGroup2Lacks},
                                                             {size_groups::k034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupLacks, 804, 9, 267, 327,
                                                         8};

// Without the long-paper option (9502 = 0) long papers go to A4 and output sizes to the paper's size; with it a
// finisher (807 other than 0) takes no long output size.
class DEVAC_LongPaperSupport : public CAttrConverter {
 public:
  explicit DEVAC_LongPaperSupport(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_LongPaperSupport") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// With the finisher of kind 10 no "SRA3" or "12X18" output size and no "SuperThick3" paper.
class DEVAC_FinisherA : public CAttrConverter {
 public:
  explicit DEVAC_FinisherA(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FinisherA") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace orbaldi2::pl2
