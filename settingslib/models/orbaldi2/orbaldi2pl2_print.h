// The print-setting converters of CQvDdmOrbaldi2_PL2: the long papers as paper and output sizes, and the
// device-option members that take them back where the installed options do not print them.
#pragma once

#include "settingslib/models/orbaldi2/orbaldi2_print.h"
#include "settingslib/rules/mixed_size_paper_kit.h"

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

inline constexpr Arg kLongOutputRows[] = {
    "Long",  427,
    "LongA", 428,
    "LongB", 429,
};
inline constexpr WordGate kLongOutputGates[] = {
    {"Long", "LongB", {804, kGroups12}},
    {"Long", "LongB", {9502, kOne}},
    {"Long", "LongB", {807, kZero}},
};
inline constexpr auto kOutPaperSizeKaiRows = words::Rows(orbaldi2::kOutPaperSizeKaiRows, kLongOutputRows);
inline constexpr auto kOutPaperSizeKaiWRows = words::Rows(orbaldi2::kOutPaperSizeKaiWRows, kLongOutputRows);
inline constexpr auto kOutGroupGates = words::Rows(orbaldi2::kGroupGates, kLongOutputGates);
inline constexpr auto kOutGroupGatesW = words::Rows(orbaldi2::kGroupGatesW, kLongOutputGates);
inline constexpr ConverterSpec kOutPaperSizeKai{"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT,
                                                kOutPaperSizeKaiRows, tembrol::kKaiKindZero, kOutGroupGates};
inline constexpr ConverterSpec kOutPaperSizeKaiW{"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT,
                                                 kOutPaperSizeKaiWRows, {}, kOutGroupGatesW};
inline constexpr ConverterChoice kOutPaperSizeChoices[] = {{&kOutPaperSizeKai}, {&kOutPaperSizeKaiW}};
inline constexpr ChoiceSpec AC_OutPaperSize = TargetsBeforeTheChoice({"AC_OutPaperSize", kOutPaperSizeChoices});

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
