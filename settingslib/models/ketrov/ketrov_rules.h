// The constraint rules, rule-helper facts and device-option members of CQvDdmKetrov.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/ketrov/ketrov.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/value_kit.h"

namespace ketrov {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmKetrov";

using value_tests::OneOf;

// ---- rule-helper facts: the rows run over (paper size, output size), each size first as the output size
// with any paper size, then as the paper size printed at its own size.
inline constexpr SizeOrder kOutputSizeFirst{SizeInputs::PaperThenOutput, SizeRuns::OutputFirst};
inline constexpr RuleInput kSizeFactIn[] = {{kPaperSize}, {kOutputPaperSize}};
inline constexpr LONG kSixteen[] = {16, kListEnd};
// A user paper size opens every position, whatever the output size.
inline constexpr Arg kUserSizeStaples[] = {
    X, X, 35,
};

// Staple masks by effective output size.
inline constexpr SizeAnswer<1> kStapleMasks[] = {
    {9, {35}},   {8, {34}},   {13, {1}},   {12, {34}},  {7, {1}},    {1, {35}},   {280, {34}}, {14, {34}}, {5, {34}},
    {276, {34}}, {3, {34}},   {281, {1}},  {44, {1}},   {258, {33}}, {257, {34}}, {283, {33}}, {282, {34}},
};
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kOutputSizeFirst, kStapleMasks);
// "8X10" and "12X18" by the finisher type, for a paper size that is not a user size.
inline constexpr Arg kStapleFinisher16Rows[] = {
    X,   259, 3,
    X,   260, 32,
    259, 267, 3,
    260, 267, 32,
};
inline constexpr Arg kStapleOtherFinisherRows[] = {
    X,   259, 1,
    259, 267, 1,
};
inline constexpr FactGroup kStapleTails[] = {
    {kPaperSize, words::kUserSizeList, kUserSizeStaples},
    {kFinisher, kSixteen, kStapleFinisher16Rows, true},
    {0, {}, kStapleOtherFinisherRows, true},
};
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, kStapleMaskRows,
                                      kStapleTails};

// Staple masks for finisher type 10.
inline constexpr SizeAnswer<1> kStapleMasksA[] = {
    {9, {3}}, {8, {2}},   {13, {1}},  {12, {2}},  {7, {1}},   {1, {3}},   {14, {2}},
    {5, {2}}, {3, {2}},   {258, {1}}, {257, {2}}, {283, {1}}, {282, {2}},
};
inline constexpr auto kStapleMaskRowsA = EffectiveSizeRows(kOutputSizeFirst, kStapleMasksA);
inline constexpr FactGroup kStapleTailsA[] = {{kPaperSize, words::kUserSizeList, kUserSizeStaples}};
inline constexpr FactSpec kStapleFactA{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A", kSizeFactIn, {}, kStapleMaskRowsA,
                                       kStapleTailsA};

// Punch masks by effective output size and hole count (two, three, four holes).
inline constexpr RuleInput kPunchFactIn[] = {{kPaperSize}, {kOutputPaperSize}, {kPunchHoles}};
inline constexpr Arg kHoleCols[] = {0, 2, 1};
inline constexpr SizeAnswer<3> kPunchMasks[] = {
    {9, {3, 1, 1}},   {8, {2, 2, 2}},   {13, {1, 1, 0}},  {12, {2, 2, 0}},  {7, {1, 1, 1}},   {1, {3, 1, 1}},
    {280, {2, 0, 0}}, {14, {2, 0, 0}},  {5, {2, 0, 0}},   {276, {2, 2, 2}}, {3, {2, 2, 2}},   {281, {1, 1, 1}},
    {44, {1, 1, 1}},  {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}},
};
inline constexpr auto kPunchMaskRows = EffectiveSizeRows(kOutputSizeFirst, kPunchMasks);
inline constexpr Arg kUserSizePunches[] = {
    X, X, 3, 3, 3,
};
inline constexpr Arg kPunchFinisher16Rows[] = {
    X,   259, 3, 1, 0,
    259, 267, 3, 1, 0,
};
inline constexpr Arg kPunchOtherFinisherRows[] = {
    X,   259, 1, 1, 0,
    259, 267, 1, 1, 0,
};
inline constexpr FactGroup kPunchTails[] = {
    {kPaperSize, words::kUserSizeList, kUserSizePunches},
    {kFinisher, kSixteen, kPunchFinisher16Rows, true},
    {0, {}, kPunchOtherFinisherRows, true},
};
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kHoleCols, kPunchMaskRows,
                                     kPunchTails};

// ---- constraint rules

// 1. A sample print needs more than one copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(tembrol::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. OHP interleaving sheets only with one copy; it starts at 0, so any other value of 481 is prohibited.
inline constexpr RuleInput kOhpCopiesIn[] = {{kOhpSheets}, {kCopies}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kOhpCopiesIn, {}, kOhpCopiesRows, P};

// 3. Output selections of special paper types from "Tray5", by finisher type: the blocks in turn, the finisher
// type read at each block reached, until a row matches.
inline constexpr Arg kOutputSelectionCols[] = {0, 2, 13, 14, 1};
inline constexpr RuleInput kOutputSelectTypeIn[] = {{kPaperSource}, {kPaperType}, {kOutputSelection}};
inline constexpr Arg kOutputSelectType10Rows[] = {
    4, 84, P, A, A, A, P,
    4, 85, P, A, A, A, P,
};
inline constexpr Arg kOutputSelectType7Rows[] = {
    4, 84, A, A, A, A, P,
    4, 85, A, A, A, A, P,
    4, 9,  A, A, A, A, P,
    4, 3,  A, A, A, A, P,
    4, 26, A, A, A, A, P,
};
inline constexpr Arg kOutputSelectType16Rows[] = {
    4, 9,  A, A, A, A, P,
    4, 3,  A, A, A, A, P,
    4, 26, A, A, A, A, P,
};
inline constexpr RuleGroup kOutputSelectTypeGroups[] = {{kFinisher, 10, kOutputSelectType10Rows},
                                                        {kFinisher, 7, kOutputSelectType7Rows},
                                                        {kFinisher, 16, kOutputSelectType16Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kOutputSelectTypeIn,
                                                      kOutputSelectionCols, {}, A, nullptr,
                                                      kOutputSelectTypeGroups, nullptr, FlagCall::BeforeRows,
                                                      nullptr, GroupCall::EachAfterOwnRows};

// 4. The same for automatic paper selection.
inline constexpr RuleInput kOutputSelectApsIn[] = {{kPaperSource}, {kApsPaperType}, {kOutputSelection}};
inline constexpr Arg kOutputSelectAps10Rows[] = {
    7, 84, A, A, A, A, P,
    7, 85, A, A, A, A, P,
};
inline constexpr Arg kOutputSelectAps7Rows[] = {
    7, 84, A, A, A, A, P,
    7, 85, A, A, A, A, P,
    7, 9,  A, A, A, P, P,
    7, 3,  A, A, A, P, P,
    7, 26, A, A, A, P, P,
};
inline constexpr Arg kOutputSelectAps16Rows[] = {
    7, 9,  A, A, A, A, P,
    7, 3,  A, A, A, A, P,
    7, 26, A, A, A, A, P,
};
inline constexpr RuleGroup kOutputSelectApsGroups[] = {{kFinisher, 10, kOutputSelectAps10Rows},
                                                       {kFinisher, 7, kOutputSelectAps7Rows},
                                                       {kFinisher, 16, kOutputSelectAps16Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner,
                                                         kOutputSelectApsIn, kOutputSelectionCols, {}, A, nullptr,
                                                         kOutputSelectApsGroups, nullptr, FlagCall::BeforeRows,
                                                         nullptr, GroupCall::EachAfterOwnRows};

// 5. The same when a cover or insert sheet comes from "Tray5" (the owner's cover-tray helper decides that).
inline constexpr RuleInput kCoverOutBinIn[] = {{kPaperType}, {kOutputSelection}};
inline constexpr Arg kCoverOutBin10Rows[] = {
    84, P, A, A, A, P,
    85, P, A, A, A, P,
};
inline constexpr Arg kCoverOutBin7Rows[] = {
    84, A, A, A, A, P,
    85, A, A, A, A, P,
    9,  A, A, A, A, P,
    3,  A, A, A, A, P,
    26, A, A, A, A, P,
};
inline constexpr Arg kCoverOutBin16Rows[] = {
    9,  A, A, A, A, P,
    3,  A, A, A, A, P,
    26, A, A, A, A, P,
};
inline constexpr RuleGroup kCoverOutBinGroups[] = {
    {kFinisher, 10, kCoverOutBin10Rows}, {kFinisher, 7, kCoverOutBin7Rows}, {kFinisher, 16, kCoverOutBin16Rows}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverOutBinIn, kOutputSelectionCols, {}, A,
    FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>, kCoverOutBinGroups, nullptr, FlagCall::BeforeRows, nullptr,
    GroupCall::EachAfterOwnRows};

// The oversize rows (paper size S, `other` = `value`) -> prohibited, tried in three stages as rows are: "A1",
// "A2" and "10X11"; then, with a finisher (807 read, not 0), the long papers; then, with the finisher type
// `large` (807 read again) and no side tray (780 read; with `SideTrayAsked` whatever 807 holds), "SRA3" and
// "12X18". No match allows.
int OversizeStages(CAttrSet& set, DWORD other, LONG value, LONG large, bool sideTrayAsked, int* result);
template <DWORD Other, LONG Value, LONG Large, bool SideTrayAsked = false>
int OversizeHook(CMemberLists&, CAttrSet& set, int* result) {
  return OversizeStages(set, Other, Value, Large, SideTrayAsked, result);
}

// 6. Oversize and long papers, and the large sizes of finisher type 10, cannot print at their own size; the
// long papers only with a finisher, the large sizes only without the side tray.
inline constexpr RuleInput kOutputPaperIn[] = {{kPaperSize}, {kOutputPaperSize}};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         {}, A, OversizeHook<kOutputPaperSize, 267, kFinisher10, true>};

// The sizes of the tray rules, and the trays each size may come from.
inline constexpr LONG kTraySizes[] = {70,  11,  8,  88,  12,  6,   259, 280, 14,  5,   276, 3,   281, 44,
                                      260, 261, 258, 257, 283, 282, 43,  82,  278, 279, 73,  420, 71,  419,
                                      269, 74,  31,  271, 272, 20,  37,  27,  30,  28,  427, 428, 429};
inline constexpr LONG kAnyTraySizes[] = {11, 8, 12, 6, 14, 5, 3, 258, 257, 283, 282};
inline constexpr LONG kLargeSizes[] = {260, 261};
// Columns: "Auto", "Tray1", "Tray2", "Tray3" (both codes), "Tray4" (both codes), "Tray5", "Tray6".
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 261, 262, 4, 11};
constexpr std::array<LONG, 9> TraysFor(LONG size) {
  if (OneOf(size, kAnyTraySizes)) return {A, A, A, A, A, P, P, A, P};
  if (OneOf(size, kLargeSizes)) return {A, P, A, A, A, P, P, A, P};
  return {P, P, P, P, P, P, P, A, P};
}
// The same without the "Auto" column.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 261, 262, 4, 11};
constexpr std::array<LONG, 8> CoverTraysFor(LONG size) {
  const std::array<LONG, 9> all = TraysFor(size);
  return {all[1], all[2], all[3], all[4], all[5], all[6], all[7], all[8]};
}
inline constexpr auto kTraySizeRows = EffectiveSizeRows<kTraySizes, 0, 9>(kSameAsPaperFirst, {}, TraysFor);
// Over a further input that must be on (1).
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kTraySizes, 1, 8>(kSameAsPaperFirst, {1}, CoverTraysFor);

// 7. Paper sources allowed for the printed size.
inline constexpr RuleInput kSourceSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kPaperSource}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols,
                                                     kTraySizeRows};

// 8. OHP interleaving-sheet trays allowed for the printed size, while the sheets are on.
inline constexpr RuleInput kOhpTraySizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kOhpSheetTray}};
inline constexpr RuleGroup kOhpSheetsOff[] = {{kOhpSheets, 0, {}}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           kOhpTraySizeIn, kTrayCols, kTraySizeRows, A, nullptr,
                                                           kOhpSheetsOff};

// 9. and 10. Cover trays allowed for the printed size, while the cover is on.
inline constexpr RuleInput kFrontCoverSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kFrontCoverOn},
                                                  {kFrontCoverTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverSizeIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleInput kBackCoverSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kBackCoverOn}, {kBackCoverTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverSizeIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};

// 11. Insert-sheet trays allowed for the printed size, while insert sheets are on.
inline constexpr RuleInput kInsertSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kInsertSheetOn},
                                              {kInsertSheetTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSizeIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 12. A6, postcards, the small photo sizes, envelopes and long papers print on one side only.
inline constexpr LONG kOneSidedSizes[] = {70, 43, 82, 278, 279, 73, 420, 71, 419, 269, 74,
                                          31, 271, 272, 20, 37, 27, 30, 28, 427, 428, 429};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kOneSidedRows = EffectiveSizeRows<kOneSidedSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleInput kDuplexOutPaperIn[] = {{kOutputPaperSize}, {kPaperSize}, {kDuplex}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutPaperIn, kDuplexCols,
                                               kOneSidedRows};

// 13. Postcards and envelopes need thick paper (envelopes also "Envelope"), long papers thick paper; the paper
// type of "Tray5", else of the automatic selection, decides. The rule reads its values itself.
int PaperTypeFitsSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperTypeFitsSize};

// 14. Output bins allowed for a size, by finisher type ("OutputTray", "Finisher", "SideJun").
inline constexpr Arg kOutBinCols[] = {23, 12, 15};
inline constexpr LONG kLongSizes[] = {427, 428, 429};
inline constexpr LONG kOutBinSizes1[] = {260, 261, 271, 427, 428, 429};
inline constexpr LONG kOutBinSizes2[] = {70, 11, 88, 6,  43, 82, 278, 279, 73,  269, 71,  20, 37,
                                         27, 30, 28, 31, 271, 272, 74, 420, 419, 427, 428, 429};
inline constexpr LONG kOutputTraySizes[] = {70, 11, 88, 6, 82, 279, 73, 71, 30, 28};
constexpr std::array<LONG, 3> Bins1(LONG size) {
  return OneOf(size, kLongSizes) ? std::array<LONG, 3>{P, P, P} : std::array<LONG, 3>{P, P, A};
}
constexpr std::array<LONG, 3> Bins2(LONG size) {
  if (OneOf(size, kLongSizes)) return {P, P, P};
  return OneOf(size, kOutputTraySizes) ? std::array<LONG, 3>{A, P, A} : std::array<LONG, 3>{P, P, A};
}
inline constexpr auto kOutBinRows1 = EffectiveSizeRows<kOutBinSizes1, 0, 3>(kSameAsPaperFirst, {}, Bins1);
inline constexpr auto kOutBinRows2 = EffectiveSizeRows<kOutBinSizes2, 0, 3>(kSameAsPaperFirst, {}, Bins2);
inline constexpr auto kOutBinRows3 = EffectiveSizeRows<kLongSizes, 0, 3>(kSameAsPaperFirst, {}, Bins1);
inline constexpr RuleInput kSizeOutBinIn[] = {{kOutputPaperSize}, {kPaperSize}, {kOutputBin}};
// The finisher is read before each block, in this order: 10 or 7, then 7 or 16, then 0; the first matching row
// decides.
int OutBinBlocksBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kSizeOutBinIn, kOutBinCols, {}, A,
                                                OutBinBlocksBySize};

// 15. Oversize papers need the display-oversize setting (by the paper size itself).
inline constexpr RuleInput kDisplayOversizeIn[] = {{kPaperSize}, {kDisplayOversize}};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner,
                                                         kDisplayOversizeIn, {}, {}, A,
                                                         OversizeHook<kDisplayOversize, 0, kFinisher10, true>};

// 16. Reverse-side, thin, OHP, label and envelope paper print on one side only, from "Tray5" by the paper type,
// with automatic selection by its paper type.
inline constexpr LONG kOneSidedTrayTypes[] = {22, 7, 8, 85, 12, 3, 9, 25, 30, 26};
inline constexpr LONG kOneSidedApsTypes[] = {22, 7, 8, 85, 3, 9, 12, 25, 30, 26, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kDuplexTypeRows = [] {
  std::array<Arg, (std::size(kOneSidedTrayTypes) + std::size(kOneSidedApsTypes)) * 6> rows{};
  size_t at = 0;
  for (LONG t : kOneSidedTrayTypes)
    for (Arg a : {Arg(t), Arg(X), Arg(4), Arg(A), Arg(P), Arg(P)}) rows[at++] = a;
  for (LONG t : kOneSidedApsTypes)
    for (Arg a : {Arg(X), Arg(t), Arg(7), Arg(A), Arg(P), Arg(P)}) rows[at++] = a;
  return rows;
}();
inline constexpr RuleInput kDuplexTypeIn[] = {{kPaperType}, {kApsPaperType}, {kPaperSource}, {kDuplex}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// ---- device rules

// A booklet tray not with finisher types 0 and 10, a folded-paper tray not with 0, 10 and 7.
inline constexpr RuleInput kFinisherBookletIn[] = {{kFinisher}, {kBookletTray}, {kFoldedPaperTray}};
inline constexpr Arg kFinisherBookletRows[] = {
    0,  1, X, P,
    10, 1, X, P,
    0,  X, 1, P,
    10, X, 1, P,
    7,  X, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn,
                                                       {}, kFinisherBookletRows};

// The inner output tray not with finisher types 10, 7 and 16.
inline constexpr RuleInput kExit2FinisherIn[] = {{kInnerTray}, {kFinisher}};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 10, P,
    1, 7,  P,
    1, 16, P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kExit2FinisherIn, {},
                                                 kExit2FinisherRows};

// A punch unit not with finisher types 10 and 0.
inline constexpr RuleInput kFinisherPunchIn[] = {{kFinisher}, {kPunchUnit}};
inline constexpr Arg kFinisherPunchRows[] = {
    10, 2, P,
    10, 4, P,
    0,  2, P,
    0,  4, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows};

// A job owner of kind 7 without an account pop-up needs the owner's name: the owner's name, then its row; only
// when that did not refuse, the user's name, then its row. A row counts only while its name text is present and
// empty.
bool AdminOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
bool UserOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{kAdminAccountPopUp}, {kJobOwnerKind}, {kUserAccountPopUp},
                                            {kUserJobOwnerKind}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, A,
                                              JobOwnerNamesGiven};

// The job-end mail needs a mail address.
bool ReportAddressEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kJobEndReportIn[] = {{kJobEndMail}, {kJobReportAddress, kAttrString}};
inline constexpr Arg kJobEndReportRows[] = {
    1, X, P,
};
inline constexpr RuleGroup kJobEndReportGroups[] = {{0, 0, kJobEndReportRows, ReportAddressEmpty}, {0, 0, {}}};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kJobEndReportIn, {}, {}, A, nullptr, kJobEndReportGroups};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 30, 28, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 420, 71, 419, 269, 74, 31, 271, 272, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12,  88,  43,  73,  420, 71,  419, 269, 74, 31,      271,
                                              272, 427, 428, 429, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_LongPaperSupport : public CAttrConverter {
 public:
  explicit DEVAC_LongPaperSupport(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_LongPaperSupport") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_EXIT2TRAY : public CAttrConverter {
 public:
  explicit DEVAC_EXIT2TRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_EXIT2TRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_FinisherA : public CAttrConverter {
 public:
  explicit DEVAC_FinisherA(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FinisherA") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_SIDETRAY : public CAttrConverter {
 public:
  explicit DEVAC_SIDETRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SIDETRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace ketrov
