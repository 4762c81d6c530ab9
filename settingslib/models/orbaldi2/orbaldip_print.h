// The print-setting converters of CQvDdmOrbaldiP: paper and output sizes by the paper-size group with the long
// sizes, trays by the tray module, output bins and selections by the finisher, paper types, finishing, print
// type and quality; and the device-option members that take back what the installed options no longer allow.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "settingslib/models/orbaldi/orbaldi_print.h"
#include "settingslib/models/talmeq/talmeq_print.h"
#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/words.h"

namespace orbaldip {

using rule_values::X;
using words::kOne;
using words::kZero;

// ---- margins: the base's papers, then the long sizes (the "x3" ones wider than long, as listed)

inline constexpr PaperExtent kLongPapers[] = {
    {"LongAx3", 9000, 8910}, {"LongAx4", 9000, 11880}, {"LongBx3", 12000, 8910}, {"LongBx4", 12000, 11880}};
inline constexpr auto kPapers = words::Rows(orbaldi::kPapers, kLongPapers);

// ---- paper size (8) with its paired size (327), and the page layout it resets (321, 296, 437): the base's
// words by the paper-size group (804) and the 8K and 16K kind (806); before any word, with mixed sizes the
// rotation is cleared and leaving a long size resets the layout

// Rows of a table over the first targets, widened by `Extra` targets that every row leaves.
template <const auto& Rows, size_t Stride, size_t Extra>
constexpr auto Widened() {
  constexpr size_t kLines = std::size(Rows) / Stride;
  std::array<Arg, kLines*(Stride + Extra)> out{};
  size_t at = 0;
  for (size_t line = 0; line < kLines; ++line) {
    for (size_t k = 0; k < Stride; ++k) out[at++] = Rows[line * Stride + k];
    for (size_t k = 0; k < Extra; ++k) out[at++] = X;
  }
  return out;
}

inline constexpr DWORD kPaperSizeT[] = {8, 327, 321, 296, 437};
inline constexpr auto kPaperSizeNarrowRows =
    words::Rows(orbaldi::kPaperSizeKaiRows, tembrol::PaperRows<tembrol::kKaiWSizes>());
inline constexpr auto kPaperSizeRows = Widened<kPaperSizeNarrowRows, 3, 3>();
// "16KAI" and "8KAI" with the 16K kind 0 (806), their W forms with any other (or none).
inline constexpr WordGate kKaiKindGates[] = {
    {"16KAI",  "8KAI",  {806, kZero}},
    {"16KAIW", "8KAIW", {804, tembrol::kTwo}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};
inline constexpr auto kPaperSizeGates = words::Rows(tembrol::kGroupGates, kKaiKindGates);
inline constexpr ConverterSpec kPaperSize =
    AskingConditions({"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kPaperSizeGates},
                     ConvConditions::AfterTheTargets);

// The targets looked up once; then, whether or not the word is taken, the two adjustments; then the group (804)
// and the 16K kind (806) asked once.
class AC_PaperSize : public CTableConverter {
 public:
  explicit AC_PaperSize(CMemberLists& owner) : CTableConverter(owner, kPaperSize) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The long sizes, with paper-size group 1 or 2 and no finisher: one-up, simplex, portrait, no covers, insert
// sheets, folding, booklet or separator sheets.
inline constexpr DWORD kPaperSize2T[] = {8, 262, 321, 296, 453, 449, 382, 16, 295,
                                         404, 405, 406, 339, 267, 325, 4106, 4116};
inline constexpr Arg kPaperSize2Rows[] = {
    "LongAx3", 307, 311, 1, 259, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    "LongAx4", 308, 311, 1, 260, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    "LongBx3", 309, 312, 1, 259, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    "LongBx4", 310, 312, 1, 260, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
};
inline constexpr ConvGate kLongPaperGates[] = {{804, tembrol::kGroups12}, {807, kZero}};
// The targets looked up first, then the group and the finisher.
inline constexpr ConverterSpec AC_PaperSize2 = AskingConditions(
    {"AC_PaperSize2", 1041, kPaperSize2T, kPaperSize2Rows, kLongPaperGates}, ConvConditions::AfterTheTargets);

// ---- output size (262): the base's words, "LongA" and "LongB" with the group's "B4" and "B6"

inline constexpr Arg kLongOutputRows[] = {
    "LongA", 311,
    "LongB", 312,
};
inline constexpr WordGate kLongOutputGate[] = {{"LongA", "LongB", {804, tembrol::kGroups12}}};
inline constexpr auto kOutPaperSizeRows = words::Rows(orbaldi::kOutPaperSizeRows, kLongOutputRows);
inline constexpr auto kOutPaperSizeGates = words::Rows(kPaperSizeGates, kLongOutputGate);
// As the paper size: the group (804) and the 16K kind (806) asked once after the target, before any word.
inline constexpr ConverterSpec AC_OutPaperSize = AskingConditions(
    {"AC_OutPaperSize", 1002, tembrol::kOutPaperSizeT, kOutPaperSizeRows, {}, kOutPaperSizeGates},
    ConvConditions::AfterTheTargets);

// ---- output bin and output selection: the base's by the finisher of kind 7 or 3, the centre tray and the
// side tray; no finisher of kind 10, and the finisher of kind 7 counts as unfinished without staples and
// punching alone

inline constexpr ConverterChoice kOutBinChoices[] = {{&orbaldi::kOutBinFinisher7},
                                                     {&orbaldi::kOutBinFinisher3},
                                                     {&orbaldi::kOutBinCenterTray},
                                                     {&orbaldi::kOutBinMainTray}};
// The targets, then the side tray, the finisher, the centre tray and the booklet tray, each once, before any word.
inline constexpr DWORD kOutBinConditions[] = {780, 807, 798, 794};
inline constexpr ChoiceSpec AC_OutBin =
    EveryConditionBeforeTheWordsInOrder({"AC_OutBin", kOutBinChoices}, kOutBinConditions);

inline constexpr ConverterChoice kSelectionChoices[] = {{&orbaldi::kSelection7},
                                                        {&orbaldi::kSelection3},
                                                        {&orbaldi::kSelectionCenter},
                                                        {&orbaldi::kSelectionMain}};
inline constexpr ChoiceSpec kSelectionChoice = TargetsBeforeTheChoice({"AC_OutputSelection", kSelectionChoices});
// The targets, then the finisher, staple, punch, booklet tray, its folding, centre tray and side tray, each
// once, before any word; the bin of "NotSpecified" and the other words' choice are judged from those reads.
class AC_OutputSelection : public orbaldi::COrbaldiOutputSelection {
 public:
  explicit AC_OutputSelection(CMemberLists& owner);

 protected:
  LONG Bin(CAttrSet* set) override;
  int ConvertOther(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  std::vector<std::unique_ptr<CTableConverter>> tables_;
};

// ---- trays: "Tray2" with the tray module (805 = 1 or 2), "Tray3" and "Tray4" with its larger form (2),
// "Tray6" with the large-capacity tray (810)

inline constexpr LONG kModules12[] = {1, 2, kListEnd};
inline constexpr WordGate kTrayGates[] = {
    {"Tray2", "Tray2", {805, kModules12}},
    {"Tray3", "Tray4", {805, tembrol::kTwo}},
    {"Tray6", "Tray6", {810, kOne}},
};
// Each tray asks the tray module, then the large-capacity tray, once after its target, before any word.
inline constexpr ConverterSpec AC_PaperSource = AskingConditions(
    {"AC_PaperSource", 1000, tembrol::kPaperSourceT, orbaldi::kSourceRows, {}, kTrayGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_FrontCoverBin = AskingConditions(
    {"AC_FrontCoverBin", 1138, tembrol::kFrontCoverBinT, orbaldi::kTrayRows, {}, kTrayGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_BackCoverBin = AskingConditions(
    {"AC_BackCoverBin", 1139, tembrol::kBackCoverBinT, orbaldi::kTrayRows, {}, kTrayGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_InsertSheetInterposerBin = AskingConditions(
    {"AC_InsertSheetInterposerBin", 1140, tembrol::kInsertSheetBinT, orbaldi::kTrayRows, {}, kTrayGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_OHPInsertSheetBin = AskingConditions(
    {"AC_OHPInsertSheetBin", 1075, orbaldi::kOhpSheetBinT, orbaldi::kSourceRows, {}, kTrayGates},
    ConvConditions::AfterTheTargets);
inline constexpr ConverterSpec AC_SeparatorSheet = AskingConditions(
    {"AC_SeparatorSheet", 1395, tembrol::kSeparatorSheetT, orbaldi::kSeparatorSheetRows, {}, kTrayGates},
    ConvConditions::AfterTheTargets);

// ---- paper type for automatic selection: "Thin" with the large-capacity tray (810), asked once after the target
inline constexpr ConverterSpec AC_PaperTypeForAPS =
    AskingConditions(orbaldi::AC_PaperTypeForAPS, ConvConditions::AfterTheTargets);

// ---- finishing

// Position (326), mix-size flag (342), orientation (7) and folding (4097, kept): with a finisher.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner) : CAttrConverter(owner, "AC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Position (344), mix-size flag (343) and orientation (7): with the finisher of kind 3.
class AC_Punch : public CAttrConverter {
 public:
  explicit AC_Punch(CMemberLists& owner) : CAttrConverter(owner, "AC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Three holes with the punch unit of kind 3, else two.
inline constexpr ConverterChoice kPunchHolesChoices[] = {{&orbaldi::kPunchHoles3}, {&tembrol::kPunchHoles2}};
inline constexpr ChoiceSpec AC_NumOfPunchHoles = TargetsBeforeTheChoice({"AC_NumOfPunchHoles", kPunchHolesChoices});

// ---- print type (334) and form making (336): stored jobs with the hard disk (771) or the RAM disk (1429)

inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
    "Delayed",     4, 0,
};
inline constexpr Arg kPrintTypePlainRows[] = {
    "No",         0, 0,
    "CreateForm", 0, 1,
};
inline constexpr ConvGate kHardDisk[] = {{771, kOne}};
inline constexpr ConvGate kRamDisk[] = {{1429, kOne}};
inline constexpr ConverterSpec kPrintTypeHardDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, kHardDisk};
inline constexpr ConverterSpec kPrintTypeRamDisk{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, kRamDisk};
inline constexpr ConverterSpec kPrintTypePlain{"AC_PrintType", 1131, kPrintTypeT, kPrintTypePlainRows};
inline constexpr ConverterChoice kPrintTypeChoices[] = {
    {&kPrintTypeHardDisk}, {&kPrintTypeRamDisk}, {&kPrintTypePlain}};
inline constexpr ChoiceSpec AC_PrintType = TargetsBeforeTheChoice({"AC_PrintType", kPrintTypeChoices});

// ---- quality: bar codes at 600 dots per inch

using tembrol::Packed;
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, Packed(600), 600, 600, 0, 0, 0, 0, 0, 0, 0,
    "No",  0, X,           X,   X,   X, X, X, X, X, X, X,
};
static_assert(std::size(tembrol::kBarcodeModeT) == 11);
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, tembrol::kBarcodeModeT, kBarcodeModeRows};

// No sealed-box numbers.
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};

// ---- device options

// Paper and output sizes the device's paper-size group lacks go back to A4 (with A3 paired) and to the same as
// the paper; without group 1 or 2 also the long sizes (the layout reset with them).
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82};
inline constexpr LONG kSizeGroup034OutputLacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, 311, 312};
inline constexpr LONG kLayoutResetSizes[] = {307, 308, 309, 310};
inline constexpr PaperSizeGroupFallback kSizeGroupLacks[] = {
    {size_groups::k1, kSizeGroup1Lacks},
    {size_groups::k2, kSizeGroup2Lacks},
    {size_groups::k034, kSizeGroup034Lacks, kSizeGroup034OutputLacks, kLayoutResetSizes}};
inline constexpr SizeGroupTarget kLayoutReset[] = {{321, 0}, {296, 514}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{.name = "DEVAC_PaperSizeGroup",
                                                         .fallbacks = kSizeGroupLacks,
                                                         .companionId = 327,
                                                         .furtherTargets = kLayoutReset};
// Without hard disk or RAM disk no stored jobs.
class DEVAC_HDDtoPrintType : public CAttrConverter {
 public:
  explicit DEVAC_HDDtoPrintType(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDDtoPrintType") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The RAM disk needs the memory extension.
class DEVAC_RAMDisk : public CAttrConverter {
 public:
  explicit DEVAC_RAMDisk(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RAMDisk") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Settings on trays the tray module lacks go back to their defaults.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4,
                                                         kSourceOhpInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget};
// Output bins, selections and finishing without a finisher, and with the finisher of kind 7.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// With a finisher no long paper.
class DEVAC_Finisher2 : public CAttrConverter {
 public:
  explicit DEVAC_Finisher2(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher2") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Punch holes (445) and punch position (344) by the punch unit (1058).
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace orbaldip
