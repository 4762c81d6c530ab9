// The constraint rules, rule-helper facts and device-option members of CQvDdmZimeko.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/ketrov/ketrov_rules.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/models/tolvar/tolvar_rules.h"
#include "settingslib/models/zimeko/zimeko.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/turn_blocks_kit.h"
#include "settingslib/rules/words.h"

namespace zimeko {

using namespace rule_values;
using ketrov::kApsPaperType, ketrov::kBindingSide, ketrov::kDuplex, ketrov::kFinisher, ketrov::kFoldingType,
    ketrov::kFoldingMode, ketrov::kOutputBin, ketrov::kOutputPaperSize, ketrov::kOutputSelection,
    ketrov::kPaperSize, ketrov::kPaperSource, ketrov::kPaperType, ketrov::kPunchPosition, ketrov::kPunchHoles,
    ketrov::kSideTray, ketrov::kStaplePosition, ketrov::kZFolding, ketrov::kPageCompose, ketrov::kFrontCoverOn,
    ketrov::kBackCoverOn, ketrov::kInsertSheetOn, ketrov::kFrontCoverTray, ketrov::kBackCoverTray,
    ketrov::kInsertSheetTray;
using tolvar::EachCode;

inline constexpr const char* kOwner = "CQvDdmZimeko";
inline constexpr DWORD kEnvelopeTray = 9473;

// The effective output size: "SameAsPaperSize" with each paper size first, then each output size with any.
inline constexpr SizeOrder kSameAsFirst{SizeInputs::OutputThenPaper, SizeRuns::SameAsPaperFirst};
// The facts' layout: paper size then output size, each output size with any paper size first.
inline constexpr SizeOrder kOutputSizeFirst{SizeInputs::PaperThenOutput, SizeRuns::OutputFirst};
// The folding rule's layout: output size then paper size, each output size with any paper size first.
inline constexpr SizeOrder kOutputThenSameAs{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst};

// ---- size lists

inline constexpr LONG kSmallSizes[] = {70, 88, 259, 280, 276, 281, 44, 82, 278, 427, 428, 429};
inline constexpr LONG kStandardSizes[] = {11, 8, 12, 6, 14, 5, 3, 258, 257, 283, 282, 43};
inline constexpr LONG kWideSizes[] = {260, 261};
inline constexpr LONG kEnvelopeSizes[] = {279, 73, 420, 71, 419, 269, 74, 31, 271, 272, 20, 37, 27, 30, 28};
inline constexpr LONG kLongSizes[] = {427, 428, 429};

// The staple-less positions in the order the paper-type rules take them.
inline constexpr LONG kStapleLessPositions[] = {4353, 4610, 4867, 5124, 4355, 4356, 4612, 4611, 4870, 5638, 5895};

// ---- rule-helper facts

// Staple masks by effective output size, with the sizes of finisher types 16 and 17.
inline constexpr RuleInput kSizeFactIn[] = {{kPaperSize}, {kOutputPaperSize}};
inline constexpr LONG kSixteen[] = {16, kListEnd};
inline constexpr LONG kSeventeen[] = {17, kListEnd};
inline constexpr LONG kSeven[] = {7, kListEnd};
inline constexpr Arg kStapleFinisher17Rows[] = {
    X,   11,  1,
    X,   259, 1,
    11,  267, 1,
    259, 267, 1,
};
inline constexpr FactGroup kStapleTails[] = {
    {kPaperSize, words::kUserSizeList, ketrov::kUserSizeStaples},
    {kFinisher, kSixteen, ketrov::kStapleFinisher16Rows},
    {kFinisher, kSeventeen, kStapleFinisher17Rows, true},
    {0, {}, ketrov::kStapleOtherFinisherRows, true},
};
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, tolvar::kStapleMaskRows,
                                      kStapleTails};

// Punch masks by effective output size and hole count (two, three, four holes); "B5", "8X10" and "A5" by the
// finisher type.
inline constexpr RuleInput kPunchFactIn[] = {{kPaperSize}, {kOutputPaperSize}, {kPunchHoles}};
inline constexpr SizeAnswer<3> kPunchMasks[] = {
    {9, {3, 1, 1}},   {8, {2, 2, 2}},   {12, {2, 2, 0}},  {7, {1, 1, 1}},   {1, {3, 1, 1}},   {280, {2, 0, 0}},
    {14, {2, 0, 0}},  {5, {2, 0, 0}},   {276, {2, 2, 2}}, {3, {2, 2, 2}},   {281, {1, 1, 1}}, {44, {1, 1, 1}},
    {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}},
};
inline constexpr auto kPunchMaskRows = EffectiveSizeRows(kOutputSizeFirst, kPunchMasks);
inline constexpr SizeAnswer<3> kPunch16[] = {{13, {1, 1, 0}}, {259, {3, 1, 0}}};
inline constexpr SizeAnswer<3> kPunch7[] = {{13, {1, 1, 0}}, {259, {1, 1, 0}}};
inline constexpr SizeAnswer<3> kPunchOther[] = {{11, {3, 0, 0}}, {13, {3, 1, 0}}, {259, {1, 1, 0}}};
inline constexpr auto kPunch16Rows = EffectiveSizeRows(kOutputSizeFirst, kPunch16);
inline constexpr auto kPunch7Rows = EffectiveSizeRows(kOutputSizeFirst, kPunch7);
inline constexpr auto kPunchOtherRows = EffectiveSizeRows(kOutputSizeFirst, kPunchOther);
inline constexpr FactGroup kPunchTails[] = {
    {kPaperSize, words::kUserSizeList, ketrov::kUserSizePunches},
    {kFinisher, kSixteen, kPunch16Rows},
    {kFinisher, kSeven, kPunch7Rows, true},
    {0, {}, kPunchOtherRows, true},
};
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, ketrov::kHoleCols,
                                     kPunchMaskRows, kPunchTails};

// ---- constraint rules

// Tests of the device options that choose row groups (an absent option is no value).
bool FinisherWithoutSideTray(CMemberLists& owner, CAttrSet& set);
bool FinisherElevenWithSideTray(CMemberLists& owner, CAttrSet& set);

// 1. Paper sizes printed only at another output size, by the finisher and the side tray: the rows of every
// finisher, then the long sizes, then the large ones, each condition asked (one read per item) as its rows are
// reached.
bool FinisherElevenWithoutSideTray(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOutputPaperIn[] = {{kPaperSize}, {kOutputPaperSize}};
inline constexpr RuleGroup kOversizeGroups[] = {{0, 0, tolvar::kLongSizeRows, FinisherWithoutSideTray},
                                                {0, 0, tolvar::kLargeSizeRows, FinisherElevenWithoutSideTray}};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{
    "CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {}, tolvar::kOversizeRows, A, nullptr, kOversizeGroups,
    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 2. Output bins ("OutputTray", "Finisher") the effective output size cannot reach, by finisher type.
inline constexpr Arg kOutBinCols[] = {23, 12};
inline constexpr RuleInput kSizeOutBinIn[] = {{kOutputPaperSize}, {kPaperSize}, {kOutputBin}};
inline constexpr LONG kFinisher11Sizes[] = {70, 11, 88, 6,  43, 82, 278, 279, 73,  269, 71,
                                            20, 37, 27, 30, 28, 31, 271, 272, 74,  420, 419};
inline constexpr LONG kFinisher11LargeSizes[] = {260, 261, 427, 428, 429};
inline constexpr LONG kFolderOutputTraySizes[] = {70, 88, 6, 43, 278, 279, 73, 71, 30, 28};
inline constexpr LONG kFolderNeitherSizes[] = {82, 269, 20, 37, 27, 31, 271, 272, 74, 420, 419};
inline constexpr LONG kA5[] = {11};
template <const auto& Sizes>
constexpr auto BinRows(LONG outputTray, LONG finisher) {
  return EffectiveSizeRows<Sizes, 0, 2>(kSameAsFirst, {},
                                        [=](LONG) { return std::array<LONG, 2>{outputTray, finisher}; });
}
inline constexpr auto kLongBinRows = BinRows<kLongSizes>(P, P);
inline constexpr auto kEleven = BinRows<kFinisher11Sizes>(P, A);
inline constexpr auto kElevenSideTrayRows = words::Rows(kEleven, BinRows<kFinisher11LargeSizes>(P, A));
inline constexpr auto kElevenRows = words::Rows(kEleven, BinRows<kFinisher11LargeSizes>(P, P));
inline constexpr auto kFolderRows = words::Rows(
    kLongBinRows, words::Rows(BinRows<kFolderOutputTraySizes>(A, P), BinRows<kFolderNeitherSizes>(P, P)));
inline constexpr auto kFolder7Rows =
    words::Rows(kFolderRows, words::Rows(BinRows<kA5>(A, P), BinRows<kWideSizes>(P, P)));
inline constexpr auto kFolder17Rows =
    words::Rows(kFolderRows, words::Rows(BinRows<kA5>(P, A), BinRows<kWideSizes>(P, P)));
inline constexpr auto kFolder16Rows =
    words::Rows(kFolderRows, words::Rows(BinRows<kA5>(A, P), BinRows<kWideSizes>(A, A)));
inline constexpr RuleGroup kOutBinGroups[] = {
    {kFinisher, 0, {}},
    {0, 0, kElevenSideTrayRows, FinisherElevenWithSideTray},
    {kFinisher, 11, kElevenRows},
    {kFinisher, 7, kFolder7Rows},
    {kFinisher, 17, kFolder17Rows},
    {kFinisher, 16, kFolder16Rows},
};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kSizeOutBinIn, kOutBinCols,
                                                kLongBinRows, A, nullptr, kOutBinGroups};

// 3. Paper sources the effective output size may come from; envelopes by the envelope tray, after the others.
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 261, 262, 4, 11};
inline constexpr RuleInput kSourceSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kPaperSource}};
template <const auto& Sizes, size_t Extra, size_t Cols>
constexpr auto TrayRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> trays) {
  return EffectiveSizeRows<Sizes, Extra, Cols>(kSameAsFirst, extra, [=](LONG) { return trays; });
}
inline constexpr std::array<LONG, 9> kBypassOnly{P, P, P, P, P, P, P, A, P};
inline constexpr std::array<LONG, 9> kStandardTrays{A, A, A, A, A, P, P, A, P};
inline constexpr std::array<LONG, 9> kWideTrays{A, P, A, A, A, P, P, A, P};
inline constexpr std::array<LONG, 9> kEnvelopeTrays{A, A, P, P, P, P, P, A, P};
inline constexpr auto kSourceSizeRows =
    words::Rows(words::Rows(TrayRows<kSmallSizes, 0, 9>({}, kBypassOnly), TrayRows<kStandardSizes, 0, 9>({}, kStandardTrays)),
                TrayRows<kWideSizes, 0, 9>({}, kWideTrays));
// The envelope rows after all others, by the envelope tray read only then.
inline constexpr auto kSourceEnvelopeTrayRows = TrayRows<kEnvelopeSizes, 0, 9>({}, kEnvelopeTrays);
inline constexpr auto kSourceBypassRows = TrayRows<kEnvelopeSizes, 0, 9>({}, kBypassOnly);
inline constexpr RuleGroup kSourceSizeGroups[] = {{kEnvelopeTray, 1, kSourceEnvelopeTrayRows},
                                                  {0, 0, kSourceBypassRows}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, A, nullptr, kSourceSizeGroups,
    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 4. to 6. The same for the cover and insert-sheet trays while they are on, without "Auto".
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 261, 262, 4, 11};
constexpr std::array<LONG, 8> WithoutAuto(const std::array<LONG, 9>& trays) {
  return {trays[1], trays[2], trays[3], trays[4], trays[5], trays[6], trays[7], trays[8]};
}
inline constexpr auto kCoverSizeRows = words::Rows(
    words::Rows(TrayRows<kSmallSizes, 1, 8>({1}, WithoutAuto(kBypassOnly)),
                TrayRows<kStandardSizes, 1, 8>({1}, WithoutAuto(kStandardTrays))),
    TrayRows<kWideSizes, 1, 8>({1}, WithoutAuto(kWideTrays)));
inline constexpr auto kCoverEnvelopeTrayRows = TrayRows<kEnvelopeSizes, 1, 8>({1}, WithoutAuto(kEnvelopeTrays));
inline constexpr auto kCoverBypassRows = TrayRows<kEnvelopeSizes, 1, 8>({1}, WithoutAuto(kBypassOnly));
inline constexpr RuleGroup kCoverSizeGroups[] = {{kEnvelopeTray, 1, kCoverEnvelopeTrayRows}, {0, 0, kCoverBypassRows}};
inline constexpr RuleInput kFrontCoverSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kFrontCoverOn},
                                                  {kFrontCoverTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{
    "CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverSizeIn, kCoverTrayCols, kCoverSizeRows, A, nullptr,
    kCoverSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr RuleInput kBackCoverSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kBackCoverOn}, {kBackCoverTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{
    "CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverSizeIn, kCoverTrayCols, kCoverSizeRows, A, nullptr,
    kCoverSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr RuleInput kInsertSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kInsertSheetOn},
                                              {kInsertSheetTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{
    "CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSizeIn, kCoverTrayCols, kCoverSizeRows, A, nullptr,
    kCoverSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 7. Envelope, postcard and long sizes need their paper types (of the bypass tray, or of the automatic
// selection).
int PaperTypeFitsSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperTypeFitsSize};

// 8. Each folding into the bin it needs, by the finisher type.
int FoldingReachesBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}, A, FoldingReachesBin};

// 9. With finisher types 7 and 17, no folio fold into the high-capacity stacker.
inline constexpr RuleInput kFoldingSelectionIn[] = {{kFoldingType}, {kOutputSelection}};
inline constexpr Arg kFoldingSelectionRows[] = {
    4, 1, P,
};
bool Finisher7Or17(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kFoldingSelectionGroups[] = {{0, 0, kFoldingSelectionRows, Finisher7Or17}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTPUTSELECTION{"CSR_FOLDINGtoOUTPUTSELECTION", kOwner, kFoldingSelectionIn,
                                                       {}, {}, A, nullptr, kFoldingSelectionGroups};

// 10. Paper types that refuse duplex printing, from the bypass tray or by the automatic selection.
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleInput kDuplexTypeIn[] = {{kPaperType}, {kApsPaperType}, {kPaperSource}, {kDuplex}};
inline constexpr LONG kDuplexTrayTypes[] = {22, 7, 8, 85, 18, 26, 25, 30, 60, 9, 3};
inline constexpr LONG kDuplexApsTypes[] = {22, 7,  8,  85, 18, 26,  25,  30,  60,  9,   3,   73,  74,
                                           75, 76, 77, 81, 117, 118, 119, 121, 122, 123, 125, 128, 129};
inline constexpr auto kDuplexTypeRows = words::Rows(
    EachCode<6>(kDuplexTrayTypes, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
    EachCode<6>(kDuplexApsTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 11. to 13. Foldings by paper type (from the bypass tray, by the automatic selection, and of the body with a
// cover or insert sheet from the bypass tray): no tri-fold, no folding at all, or only the tri-folds.
inline constexpr Arg kFoldCols[] = {0, 4, 5, 7, 2, 3};
enum class Fold { NoTriFold, None, TriFoldOnly };
struct FoldAnswer {
  LONG type;
  Fold fold;
};
constexpr std::array<LONG, 6> FoldResults(Fold f) {
  switch (f) {
    case Fold::NoTriFold: return {A, A, A, A, P, P};
    case Fold::None: return {A, P, P, P, P, P};
    case Fold::TriFoldOnly: return {A, P, P, P, A, A};
  }
  return {};
}
// Rows over (the fixed inputs, the paper type, the columns) in table order.
template <size_t Fixed, size_t N>
constexpr auto FoldRows(std::array<LONG, Fixed> fixed, const FoldAnswer (&table)[N]) {
  std::array<Arg, N * (Fixed + 1 + 6)> rows{};
  size_t at = 0;
  for (const FoldAnswer& f : table) {
    for (LONG v : fixed) rows[at++] = v;
    rows[at++] = f.type;
    for (LONG r : FoldResults(f.fold)) rows[at++] = r;
  }
  return rows;
}
template <size_t N>
constexpr auto TypesFold(const LONG (&types)[N], Fold f) {
  std::array<FoldAnswer, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = {types[i], f};
  return out;
}
template <size_t Fixed, size_t N>
constexpr auto FoldRows(std::array<LONG, Fixed> fixed, const std::array<FoldAnswer, N>& table) {
  FoldAnswer plain[N]{};
  for (size_t i = 0; i < N; ++i) plain[i] = table[i];
  return FoldRows(fixed, plain);
}
inline constexpr FoldAnswer kFoldHead[] = {
    {56, Fold::TriFoldOnly}, {1, Fold::NoTriFold}, {7, Fold::None}, {2, Fold::NoTriFold}};
inline constexpr LONG kUnfoldedTypes[] = {8, 84, 85, 18, 26, 25, 30, 59, 60, 9, 3};
inline constexpr LONG kThinCoatedTypes[] = {12, 24, 29};
inline constexpr auto kFoldTypeTable = words::Rows(kFoldHead, TypesFold(kUnfoldedTypes, Fold::None));
inline constexpr auto kFoldThin16 = TypesFold(kThinCoatedTypes, Fold::NoTriFold);
inline constexpr auto kFoldThinOther = TypesFold(kThinCoatedTypes, Fold::None);
// The finisher type is read once, when the rows reach the thin and coated types.
inline constexpr auto kFoldTypeRows = FoldRows<1>({4}, kFoldTypeTable);
inline constexpr auto kFoldTypeThin16Rows = FoldRows<1>({4}, kFoldThin16);
inline constexpr auto kFoldTypeThinRows = FoldRows<1>({4}, kFoldThinOther);
inline constexpr RuleGroup kFoldTypeGroups[] = {{kFinisher, 16, kFoldTypeThin16Rows}, {0, 0, kFoldTypeThinRows}};
inline constexpr RuleInput kFoldTypeIn[] = {{kPaperSource}, {kPaperType}, {kFoldingType}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{
    "CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn, kFoldCols, kFoldTypeRows, A, nullptr, kFoldTypeGroups, nullptr,
    FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

inline constexpr LONG kApsBiFoldTypes[] = {36, 37, 38, 39};
inline constexpr LONG kApsUnfoldedTypes[] = {73, 74, 75, 76};
inline constexpr LONG kApsBiFoldTypes2[] = {40, 44};
inline constexpr LONG kApsUnfoldedTypes2[] = {77, 81, 114, 115, 116, 117, 118, 119, 126, 127, 128, 129};
inline constexpr LONG kApsThinCoatedTypes[] = {12, 24, 29, 66, 67, 120, 121, 122, 123, 124, 125};
inline constexpr auto kFoldApsTable = words::Rows(
    words::Rows(kFoldTypeTable, TypesFold(kApsBiFoldTypes, Fold::NoTriFold)),
    words::Rows(words::Rows(TypesFold(kApsUnfoldedTypes, Fold::None), TypesFold(kApsBiFoldTypes2, Fold::NoTriFold)),
                TypesFold(kApsUnfoldedTypes2, Fold::None)));
inline constexpr auto kFoldApsRows16 = FoldRows<1>({7}, TypesFold(kApsThinCoatedTypes, Fold::NoTriFold));
inline constexpr auto kFoldApsRowsOther = FoldRows<1>({7}, TypesFold(kApsThinCoatedTypes, Fold::None));
inline constexpr auto kFoldApsRows = FoldRows<1>({7}, kFoldApsTable);
inline constexpr RuleGroup kFoldApsGroups[] = {{kFinisher, 16, kFoldApsRows16}, {0, 0, kFoldApsRowsOther}};
inline constexpr RuleInput kFoldApsIn[] = {{kPaperSource}, {kApsPaperType}, {kFoldingType}};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{
    "CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsIn, kFoldCols, kFoldApsRows, A, nullptr, kFoldApsGroups, nullptr,
    FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

inline constexpr auto kCoverFoldRows = FoldRows<0>({}, kFoldTypeTable);
inline constexpr auto kCoverFoldThin16Rows = FoldRows<0>({}, kFoldThin16);
inline constexpr auto kCoverFoldThinRows = FoldRows<0>({}, kFoldThinOther);
inline constexpr RuleGroup kCoverFoldGroups[] = {{kFinisher, 16, kCoverFoldThin16Rows}, {0, 0, kCoverFoldThinRows}};
inline constexpr RuleInput kCoverFoldIn[] = {{kPaperType}, {kFoldingType}};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{
    "CSR_COVERBINtoFOLDING", kOwner, kCoverFoldIn, kFoldCols, kCoverFoldRows, A,
    FactHook<&CQvDdmZimeko::LO_CSR_COVERBINtoCOVERTYPE>, kCoverFoldGroups, nullptr, FlagCall::BeforeRows, nullptr,
    GroupCall::AfterOwnRows};

// 14. Off for this model.
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, {}, {}, {}};

// 15. to 17. Paper types the high-capacity stacker refuses (from the bypass tray, by the automatic selection,
// of the body with a cover or insert sheet from the bypass tray), more with finisher types 7 and 17.
inline constexpr Arg kOutputSelectCols[] = {0, 2, 13, 14, 1};
template <size_t Fixed, size_t N>
constexpr auto StackerRows(std::array<LONG, Fixed> fixed, const LONG (&types)[N]) {
  std::array<Arg, N * (Fixed + 1 + 5)> rows{};
  size_t at = 0;
  for (LONG t : types) {
    for (LONG v : fixed) rows[at++] = v;
    rows[at++] = t;
    for (LONG r : {A, A, A, A, P}) rows[at++] = r;
  }
  return rows;
}
inline constexpr LONG kStackerTypes[] = {9, 26, 18, 3};
inline constexpr LONG kStacker7Types[] = {84, 85, 59, 60};
inline constexpr LONG kStacker7ApsTypes[] = {84, 85, 59, 60, 114, 115, 116, 117, 118, 119, 126, 127, 128, 129};
inline constexpr LONG kStacker17ApsTypes[] = {127, 129};

inline constexpr auto kOutputSelectTypeRows = StackerRows<1>({4}, kStackerTypes);
// The finisher type is read only when the rows of every finisher matched none, once for each further list.
inline constexpr auto kOutputSelectType7Rows = StackerRows<1>({4}, kStacker7Types);
inline constexpr RuleGroup kOutputSelectTypeGroups[] = {{kFinisher, 7, kOutputSelectType7Rows}};
inline constexpr RuleInput kOutputSelectTypeIn[] = {{kPaperSource}, {kPaperType}, {kOutputSelection}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{
    "CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kOutputSelectTypeIn, kOutputSelectCols, kOutputSelectTypeRows, A, nullptr,
    kOutputSelectTypeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

inline constexpr auto kOutputSelectApsRows = StackerRows<1>({7}, kStackerTypes);
inline constexpr auto kOutputSelectAps7Rows = StackerRows<1>({7}, kStacker7ApsTypes);
inline constexpr auto kOutputSelectAps17Rows = StackerRows<1>({7}, kStacker17ApsTypes);
inline constexpr RuleGroup kOutputSelectApsGroups[] = {{kFinisher, 7, kOutputSelectAps7Rows},
                                                       {kFinisher, 17, kOutputSelectAps17Rows}};
inline constexpr RuleInput kOutputSelectApsIn[] = {{kPaperSource}, {kApsPaperType}, {kOutputSelection}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{
    "CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kOutputSelectApsIn, kOutputSelectCols, kOutputSelectApsRows, A,
    nullptr, kOutputSelectApsGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

inline constexpr auto kCoverStackerRows = StackerRows<0>({}, kStackerTypes);
inline constexpr auto kCoverStacker7Rows = StackerRows<0>({}, kStacker7Types);
inline constexpr RuleGroup kCoverStackerGroups[] = {{kFinisher, 7, kCoverStacker7Rows}};
inline constexpr RuleInput kCoverStackerIn[] = {{kPaperType}, {kOutputSelection}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverStackerIn, kOutputSelectCols, kCoverStackerRows, A,
    FactHook<&CQvDdmZimeko::LO_CSR_COVERBINtoCOVERTYPE>, kCoverStackerGroups, nullptr, FlagCall::BeforeRows, nullptr,
    GroupCall::EachAfterOwnRows};

// 18. to 20. Paper types that cannot be punched (from the bypass tray, by the automatic selection, of the body
// with a cover or insert sheet from the bypass tray), more with finisher types 7 and 17.
inline constexpr Arg kPunchCols[] = {0, 771, 257, 1028, 514, 1542};
template <size_t Fixed, size_t N>
constexpr auto UnpunchedRows(std::array<LONG, Fixed> fixed, const LONG (&types)[N]) {
  std::array<Arg, N * (Fixed + 1 + 6)> rows{};
  size_t at = 0;
  for (LONG t : types) {
    for (LONG v : fixed) rows[at++] = v;
    rows[at++] = t;
    for (LONG r : {A, P, P, P, P, P}) rows[at++] = r;
  }
  return rows;
}
inline constexpr LONG kUnpunchedTypes[] = {56, 84, 85, 18, 26, 9, 3, 59, 60};
inline constexpr LONG kUnpunchedApsTypes[] = {56, 84, 85, 18, 26, 9,   3,   59,  60,  114,
                                              115, 116, 117, 118, 119, 126, 127, 128, 129};
inline constexpr LONG kUnpunchedFolderTypes[] = {29, 30};
inline constexpr LONG kUnpunchedFolderApsTypes[] = {29, 30, 124, 125};

// The finisher type is read once, only when the rows of every finisher matched none.
inline constexpr auto kPunchTypeRows = UnpunchedRows<1>({4}, kUnpunchedTypes);
inline constexpr auto kPunchTypeFolderRows = UnpunchedRows<1>({4}, kUnpunchedFolderTypes);
inline constexpr RuleGroup kPunchTypeGroups[] = {{0, 0, kPunchTypeFolderRows, Finisher7Or17}};
inline constexpr RuleInput kPunchTypeIn[] = {{kPaperSource}, {kPaperType}, {kPunchPosition}};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows, A, nullptr, kPunchTypeGroups, nullptr,
                                               FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

inline constexpr auto kPunchApsRows = UnpunchedRows<1>({7}, kUnpunchedApsTypes);
inline constexpr auto kPunchApsFolderRows = UnpunchedRows<1>({7}, kUnpunchedFolderApsTypes);
inline constexpr RuleGroup kPunchApsGroups[] = {{0, 0, kPunchApsFolderRows, Finisher7Or17}};
inline constexpr RuleInput kPunchApsIn[] = {{kPaperSource}, {kApsPaperType}, {kPunchPosition}};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsIn, kPunchCols,
                                                  kPunchApsRows, A, nullptr, kPunchApsGroups, nullptr,
                                                  FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

inline constexpr auto kCoverPunchRows = UnpunchedRows<0>({}, kUnpunchedTypes);
inline constexpr auto kCoverPunchFolderRows = UnpunchedRows<0>({}, kUnpunchedFolderTypes);
inline constexpr RuleGroup kCoverPunchGroups[] = {{0, 0, kCoverPunchFolderRows, Finisher7Or17}};
inline constexpr RuleInput kCoverPunchIn[] = {{kPaperType}, {kPunchPosition}};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{
    "CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn, kPunchCols, kCoverPunchRows, A,
    FactHook<&CQvDdmZimeko::LO_CSR_COVERBINtoCOVERTYPE>, kCoverPunchGroups, nullptr, FlagCall::BeforeRows, nullptr,
    GroupCall::EachAfterOwnRows};

// 21. Punch positions along the edges the punch mask of the effective output size opens; it starts at 0.
inline constexpr RuleInput kPunchPositionIn[] = {{kPunchPosition}};
inline constexpr Arg kPunchPositionRows[] = {
    0,    A,
    1542, A,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, {}, kPunchPositionRows, P, nullptr, {},
    MaskFlags<&CQvDdmZimeko::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 22. Mixed-size stapling and punching only at the paper's own size, for the sizes listed; it starts at 0 on
// that path.
int WithoutMixedSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kMixedSizes[] = {8,   9,   12,  13,  3,   1,   258, 257, 283, 282, 262, 263, 264, 265, 266,
                                       287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kMixedStaples[] = {1542, 1799, 5638, 5895};
inline constexpr auto kMixedSizeRows = [] {
  std::array<Arg, (std::size(kMixedStaples) + 1) * std::size(kMixedSizes) * 5> rows{};
  size_t at = 0;
  for (size_t s = 0; s <= std::size(kMixedStaples); ++s)
    for (LONG size : kMixedSizes) {
      const bool punch = s == std::size(kMixedStaples);
      for (Arg a : {Arg(267), Arg(size), punch ? Arg(X) : Arg(kMixedStaples[s]), punch ? Arg(1542) : Arg(X), Arg(A)})
        rows[at++] = a;
    }
  return rows;
}();
inline constexpr RuleInput kMixedSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kStaplePosition}, {kPunchPosition}};
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixedSizeIn, {},
                                                        kMixedSizeRows, P, WithoutMixedSize};

// 23. The second mixed-size staples and the mixed-size punch, by size, against the duplex edge.
struct SizeDuplex {
  LONG size, duplex;
};
inline constexpr SizeDuplex kMixedDuplex[] = {{8, 2},   {12, 2},  {9, 3},   {13, 3}, {258, 3},
                                              {257, 2}, {283, 3}, {282, 2}, {1, 3},  {3, 2}};
inline constexpr auto kMixPositionDuplexRows = [] {
  std::array<Arg, 3 * std::size(kMixedDuplex) * 6> rows{};
  size_t at = 0;
  const Arg staples[] = {1799, 5895, X};
  for (size_t s = 0; s < 3; ++s)
    for (const SizeDuplex& d : kMixedDuplex)
      for (Arg a : {staples[s], s == 2 ? Arg(1542) : Arg(X), Arg(267), Arg(d.size), Arg(d.duplex), Arg(P)})
        rows[at++] = a;
  return rows;
}();
inline constexpr RuleInput kMixPositionDuplexIn[] = {
    {kStaplePosition}, {kPunchPosition}, {kOutputPaperSize}, {kPaperSize}, {kDuplex}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixPositionDuplexIn, {}, kMixPositionDuplexRows};

// 24. Two staples along the edge a duplex page turns on.
inline constexpr RuleInput kDuplexStapleIn[] = {{kDuplex}, {kStaplePosition}};
inline constexpr Arg kDuplexStapleRows[] = {
    2, 257,  P,
    2, 514,  P,
    3, 771,  P,
    3, 1028, P,
    2, 4353, P,
    2, 4610, P,
    3, 4867, P,
    3, 5124, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn, {},
                                                     kDuplexStapleRows};

// 25. The staple positions each binding side permits; it starts at 0.
inline constexpr RuleInput kMarginSideIn[] = {{kBindingSide}, {kStaplePosition}};
inline constexpr LONG kAnySideStaples[] = {0, 16, 774, 4870};
struct SideStaples {
  LONG side;
  LONG staples[6];
};
inline constexpr SideStaples kSideStaples[] = {
    {4, {515, 516, 514, 4611, 4612, 4610}}, {1, {259, 771, 515, 4355, 4867, 4611}},
    {5, {259, 260, 257, 4355, 4356, 4353}}, {2, {260, 1028, 516, 4356, 5124, 4612}},
    {6, {259, 257, 260, 4355, 4353, 4356}}, {3, {771, 515, 259, 4867, 4611, 4355}},
    {8, {515, 514, 516, 4611, 4610, 4612}}, {7, {260, 516, 1028, 4356, 4612, 5124}},
};
inline constexpr auto kMarginSideRows = [] {
  std::array<Arg, (1 + std::size(kAnySideStaples) + 6 * std::size(kSideStaples)) * 3> rows{};
  size_t at = 0;
  for (Arg a : {Arg(0), Arg(X), Arg(A)}) rows[at++] = a;
  for (LONG s : kAnySideStaples)
    for (Arg a : {Arg(X), Arg(s), Arg(A)}) rows[at++] = a;
  for (const SideStaples& side : kSideStaples)
    for (LONG s : side.staples)
      for (Arg a : {Arg(side.side), Arg(s), Arg(A)}) rows[at++] = a;
  return rows;
}();
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginSideIn, {},
                                                         kMarginSideRows, P};

// 26. Staple positions along the edges the staple mask of the effective output size opens (the mask of
// finisher type 11 has no staple-less corners); it starts at 0.
inline constexpr RuleInput kStaplePositionIn[] = {{kStaplePosition}};
inline constexpr Arg kStapleFreeRows[] = {
    0,    A,
    1542, A,
    1799, A,
    5638, A,
    5895, A,
};
inline constexpr Arg kStapleCornerRows[] = {
    16,  AnyFlag(0, 1),
    774, AnyFlag(0, 1),
    259, AnyFlag(0, 1),
    260, AnyFlag(0, 1),
    515, AnyFlag(0, 1),
    516, AnyFlag(0, 1),
};
// Only the mask of the finisher types other than 11 opens the staple-less corners (flag 2).
inline constexpr Arg kStapleLessCornerRows[] = {
    4870, Flag(2),
    4355, Flag(2),
    4356, Flag(2),
    4611, Flag(2),
    4612, Flag(2),
};
inline constexpr Arg kStapleEdgeRows[] = {
    771,  Flag(0),
    1028, Flag(0),
    4867, Flag(0),
    5124, Flag(0),
    257,  Flag(1),
    514,  Flag(1),
    4353, Flag(1),
    4610, Flag(1),
};
// The finisher type is read once, for the mask, when the rows reach the first masked position.
void StapleMaskByFinisherType(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr auto kStapleRows = words::Rows(
    words::Rows(words::Rows(kStapleFreeRows, kStapleCornerRows), kStapleLessCornerRows), kStapleEdgeRows);
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn,
                                                        {}, kStapleRows, P, nullptr, {}, StapleMaskByFinisherType,
                                                        FlagCall::AtFirstFlagRow};

// 27. Stapling needs output bin 12.
inline constexpr RuleInput kOutBinStapleIn[] = {{kStaplePosition}, {kOutputBin}};
inline constexpr LONG kBinStaples[] = {16,  774, 771,  259,  257,  260,  1028, 516,  514,  515,  1542, 1799,
                                       4870, 4867, 4355, 4353, 4356, 5124, 4612, 4610, 4611, 5638, 5895};
inline constexpr auto kOutBinStapleRows =
    EachCode<3>(kBinStaples, [](LONG s) { return std::array<Arg, 3>{s, 12, A}; });
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn, {},
                                                     kOutBinStapleRows, P, tembrol::AllowedWithoutStaple};

// 28. Staple positions that collide with three or four punched holes, by the page's place on the sheet. The
// number of holes is read once; the sheet's turn (flag 0 portrait, flag 1 landscape) is asked before the
// three-hole rows and after the four-hole rows common to either turn.
struct HoleRow {
  std::array<LONG, 9> sizes;  // up to kListEnd
  LONG punch;
  std::array<LONG, 3> staples;  // up to kListEnd
};
inline constexpr LONG E = kListEnd;  // ends a short list
inline constexpr HoleRow kHoles3a[] = {
    {{7, 258, 283, E}, 771, {515, E}},      {{7, 258, 283, E}, 1028, {260, E}}, {{12, E}, 257, {259, 260, 774}},
    {{12, E}, 514, {515, 516, 774}},        {{13, 259, E}, 771, {259, 515, 774}}, {{13, 259, E}, 1028, {260, 516, E}},
    {{257, 282, E}, 257, {259, E}},         {{257, 282, E}, 514, {516, E}},
};
inline constexpr HoleRow kHoles3b[] = {{{1, 7, 9, 13, 44, 258, 259, 281, 283}, 1028, {774, E}},
                                       {{3, 8, 257, 276, 282, E}, 257, {774, E}}};
inline constexpr HoleRow kHoles3c[] = {{{3, 8, 257, 276, 282, E}, 514, {774, E}}};
inline constexpr HoleRow kHoles4a[] = {
    {{1, 44, E}, 771, {515, E}},             {{1, 44, E}, 1028, {260, E}},           {{3, 276, E}, 257, {259, E}},
    {{3, 276, E}, 514, {516, E}},            {{7, 258, 283, E}, 771, {259, 515, 774}}, {{7, 258, 283, E}, 1028, {260, 516, E}},
    {{257, 282, E}, 257, {259, 260, 774}},   {{257, 282, E}, 514, {515, 516, 774}},
};
inline constexpr HoleRow kHoles4b[] = {{{1, 7, 9, 44, 258, 281, 283, E}, 1028, {774, E}}, {{3, 8, 276, E}, 257, {774, E}}};
inline constexpr HoleRow kHoles4c[] = {{{3, 8, 276, E}, 514, {774, E}}};
// The rows of one table over (paper size, output size, punch, staple), each answering `Result`: each staple with
// its staple-less twin, first at each output size with any paper size, then at each paper size printed at its
// own size.
template <size_t N>
constexpr size_t HoleRowCount(const HoleRow (&table)[N]) {
  size_t n = 0;
  for (const HoleRow& r : table) {
    size_t sizes = 0, staples = 0;
    while (sizes < r.sizes.size() && r.sizes[sizes] != E) ++sizes;
    while (staples < r.staples.size() && r.staples[staples] != E) ++staples;
    n += sizes * staples * 2 * 2;
  }
  return n;
}
template <const auto& Table, int Result>
constexpr auto HoleRows() {
  std::array<Arg, HoleRowCount(Table) * 5> rows{};
  size_t at = 0;
  for (int form = 0; form < 2; ++form)
    for (const HoleRow& r : Table)
      for (LONG size : r.sizes) {
        if (size == E) break;
        for (LONG staple : r.staples) {
          if (staple == E) break;
          for (LONG code : {staple, staple + 4096})
            for (Arg a : {form == 0 ? Arg(X) : Arg(size), form == 0 ? Arg(size) : Arg(267), Arg(r.punch), Arg(code),
                          Arg(Result)})
              rows[at++] = a;
        }
      }
  return rows;
}
// The number of holes (445) is read once. Three holes: the sheet's turn is asked, then the rows of table 3a,
// then those of table 3b in landscape or of 3c in portrait. Four holes: the rows of 4a, then the turn, then 4b in
// landscape or 4c in portrait.
inline constexpr auto kHoles3aRows = HoleRows<kHoles3a, P>();
inline constexpr auto kHoles3bRows = HoleRows<kHoles3b, P>();
inline constexpr auto kHoles3cRows = HoleRows<kHoles3c, P>();
inline constexpr auto kHoles4aRows = HoleRows<kHoles4a, P>();
inline constexpr auto kHoles4bRows = HoleRows<kHoles4b, P>();
inline constexpr auto kHoles4cRows = HoleRows<kHoles4c, P>();
using turn_blocks::TurnAsked;
inline constexpr turn_blocks::TurnBlock kHoleBlocks[] = {
    {2, TurnAsked::BeforeCommonRows, kHoles3aRows, kHoles3cRows, kHoles3bRows},
    {1, TurnAsked::AfterCommonRows, kHoles4aRows, kHoles4cRows, kHoles4bRows},
};
inline constexpr RuleInput kStaplePunchHolesIn[] = {{kPaperSize}, {kOutputPaperSize}, {kPunchPosition},
                                                    {kStaplePosition}};
inline constexpr turn_blocks::TurnBlockRule kHoleBlockRule{kStaplePunchHolesIn, ketrov::kPunchHoles, kHoleBlocks,
                                                           tolvar::kPortrait};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaplePunchHolesIn, {}, {}, A,
                                             turn_blocks::TurnBlocksHook<kHoleBlockRule>};


// 29. Staple positions beside the punched edge, with their staple-less twins.
struct PunchStaples {
  LONG punch;
  LONG staples[7];  // up to kListEnd
};
inline constexpr PunchStaples kPunchStaples[] = {
    {771, {260, 516, 257, 1028, 514, E, E}},
    {257, {516, 515, 771, 1028, 514, E, E}},
    {1028, {774, 16, 259, 515, 771, 257, 514}},
    {514, {260, 259, 771, 257, 1028, E, E}},
};
inline constexpr auto kStaplePunchRows = [] {
  std::array<Arg, (5 + 5 + 6 + 5) * 2 * 3 + 3> rows{};
  size_t at = 0;
  for (const PunchStaples& p : kPunchStaples)
    for (LONG s : p.staples) {
      if (s == E) break;
      for (Arg a : {Arg(p.punch), Arg(s), Arg(P)}) rows[at++] = a;
      if (s == 16) continue;
      for (Arg a : {Arg(p.punch), Arg(s + 4096), Arg(P)}) rows[at++] = a;
    }
  if (at != rows.size()) throw "the punch rows are miscounted";
  return rows;
}();
inline constexpr RuleInput kStaplePunchIn[] = {{kPunchPosition}, {kStaplePosition}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kStaplePunchIn, {}, kStaplePunchRows};

// 30. to 33. Paper from "Tray6", or from "Tray3" and "Tray4" of the tray module, not with two staples along the
// upper or bottom edge; covers and insert sheets while they are on.
inline constexpr auto kEdgeStapleFlag = FactFlag<&CQvDdmZimeko::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr Arg kInputBinStapleRows[] = {
    11,  Flag(0),
    261, Flag(0),
    262, Flag(0),
};
inline constexpr RuleInput kInputBinStapleIn[] = {{kPaperSource}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kInputBinStapleIn, {},
                                                       kInputBinStapleRows, A, nullptr, {}, kEdgeStapleFlag};
inline constexpr Arg kCoverTrayStapleRows[] = {
    1, 11,  Flag(0),
    1, 261, Flag(0),
    1, 262, Flag(0),
};
inline constexpr RuleInput kFrontCoverStapleIn[] = {{kFrontCoverOn}, {kFrontCoverTray}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontCoverStapleIn, {}, kCoverTrayStapleRows, A,
                                                             nullptr, {}, kEdgeStapleFlag};
inline constexpr RuleInput kBackCoverStapleIn[] = {{kBackCoverOn}, {kBackCoverTray}};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            kBackCoverStapleIn, {}, kCoverTrayStapleRows, A,
                                                            nullptr, {}, kEdgeStapleFlag};
inline constexpr RuleInput kInsertStapleIn[] = {{kInsertSheetOn}, {kInsertSheetTray}};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertStapleIn, {}, kCoverTrayStapleRows, A, nullptr,
                                                              {}, kEdgeStapleFlag};

// 34. to 36. Paper types that cannot be stapled (from the bypass tray, by the automatic selection, of the body
// with a cover or insert sheet from the bypass tray); paper without staples passes; more by finisher type.
// Rows over (the fixed inputs, staple, type): `staple` for each of `types`.
template <size_t Fixed, size_t N>
constexpr auto StapledTypeRows(std::array<LONG, Fixed> fixed, LONG staple, const LONG (&types)[N]) {
  std::array<Arg, N * (Fixed + 3)> rows{};
  size_t at = 0;
  for (LONG t : types) {
    for (LONG v : fixed) rows[at++] = v;
    for (Arg a : {Arg(staple), Arg(t), Arg(P)}) rows[at++] = a;
  }
  return rows;
}
// Each type with each staple-less position, refused.
template <size_t Fixed, size_t N>
constexpr auto StapleLessTypeRows(std::array<LONG, Fixed> fixed, const LONG (&types)[N]) {
  std::array<Arg, N * std::size(kStapleLessPositions) * (Fixed + 3)> rows{};
  size_t at = 0;
  for (LONG t : types)
    for (LONG s : kStapleLessPositions) {
      for (LONG v : fixed) rows[at++] = v;
      for (Arg a : {Arg(s), Arg(t), Arg(P)}) rows[at++] = a;
    }
  return rows;
}
template <size_t Fixed>
constexpr auto UnstapledRow(std::array<LONG, Fixed> fixed) {
  std::array<Arg, Fixed + 3> row{};
  size_t at = 0;
  for (LONG v : fixed) row[at++] = v;
  for (Arg a : {Arg(0), Arg(X), Arg(A)}) row[at++] = a;
  return row;
}
inline constexpr LONG kUnstapledTypes[] = {9, 3, 18, 26};
inline constexpr LONG kUnstapled7Types[] = {84, 85, 59, 60};
inline constexpr LONG kStapleLess17Types[] = {12, 1, 7, 2, 8, 84, 85, 24, 25, 29, 30, 59, 60};
inline constexpr LONG kUnstapledAps11Types[] = {115, 118, 127, 129};
inline constexpr LONG kUnstapledAps7Types[] = {84, 85, 59, 60, 114, 115, 116, 117, 118, 119, 126, 127, 128, 129};
inline constexpr LONG kStapleLessAps17Types[] = {12, 1,  7,  2,  8,  84, 85,  24,  25,  29,  30,  59,  60,
                                                 36, 37, 38, 39, 73, 74, 75,  76,  40,  44,  77,  81,  114,
                                                 116, 117, 119, 66, 67, 120, 121, 122, 123, 124, 125, 126, 128};

inline constexpr auto kTrayStapleBase = words::Rows(UnstapledRow<1>({4}), StapledTypeRows<1>({4}, X, kUnstapledTypes));
// Each finisher type's rows after the rows of every finisher, its condition asked as they are reached.
inline constexpr auto kTrayStaple7Rows =
    words::Rows(UnstapledRow<1>({4}), StapledTypeRows<1>({4}, X, kUnstapled7Types));
inline constexpr auto kTrayStaple17Rows = StapleLessTypeRows<1>({4}, kStapleLess17Types);
inline constexpr RuleGroup kTrayStapleGroups[] = {{kFinisher, 7, kTrayStaple7Rows}, {kFinisher, 17, kTrayStaple17Rows}};
inline constexpr RuleInput kTrayStapleIn[] = {{kPaperSource}, {kStaplePosition}, {kPaperType}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kTrayStapleIn, {}, kTrayStapleBase,
                                                A, nullptr, kTrayStapleGroups, nullptr, FlagCall::BeforeRows,
                                                nullptr, GroupCall::EachAfterOwnRows};

inline constexpr auto kApsStapleBase = words::Rows(UnstapledRow<1>({7}), StapledTypeRows<1>({7}, X, kUnstapledTypes));
inline constexpr auto kApsStaple11Rows =
    words::Rows(UnstapledRow<1>({7}), StapledTypeRows<1>({7}, X, kUnstapledAps11Types));
inline constexpr auto kApsStaple7Rows =
    words::Rows(UnstapledRow<1>({7}), StapledTypeRows<1>({7}, X, kUnstapledAps7Types));
inline constexpr auto kApsStaple17Rows =
    words::Rows(kApsStaple11Rows, StapleLessTypeRows<1>({7}, kStapleLessAps17Types));
inline constexpr RuleGroup kApsStapleGroups[] = {
    {kFinisher, 11, kApsStaple11Rows}, {kFinisher, 7, kApsStaple7Rows}, {kFinisher, 17, kApsStaple17Rows}};
inline constexpr RuleInput kApsStapleIn[] = {{kPaperSource}, {kStaplePosition}, {kApsPaperType}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kApsStapleIn, {},
                                                   kApsStapleBase, A, nullptr, kApsStapleGroups, nullptr,
                                                   FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

inline constexpr auto kCoverStapleBase = words::Rows(UnstapledRow<0>({}), StapledTypeRows<0>({}, X, kUnstapledTypes));
inline constexpr auto kCoverStaple7Rows =
    words::Rows(UnstapledRow<0>({}), StapledTypeRows<0>({}, X, kUnstapled7Types));
inline constexpr auto kCoverStaple17Rows = StapleLessTypeRows<0>({}, kStapleLess17Types);
inline constexpr RuleGroup kCoverStapleGroups[] = {{kFinisher, 7, kCoverStaple7Rows},
                                                   {kFinisher, 17, kCoverStaple17Rows}};
inline constexpr RuleInput kCoverStapleIn[] = {{kStaplePosition}, {kPaperType}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{
    "CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleIn, {}, kCoverStapleBase, A,
    FactHook<&CQvDdmZimeko::LO_CSR_COVERBINtoCOVERTYPE>, kCoverStapleGroups, nullptr, FlagCall::BeforeRows, nullptr,
    GroupCall::EachAfterOwnRows};

// 37. to 39. Paper types that cannot be Z-folded (from the bypass tray, by the automatic selection, of the body
// with a cover or insert sheet from the bypass tray).
inline constexpr LONG kZFoldTypes[] = {12, 1, 7, 2, 8, 84, 85, 3, 9, 18, 26, 24, 25, 29, 30, 59, 60};
inline constexpr LONG kZFoldApsTypes[] = {36, 37, 38, 39, 73, 74, 75, 76, 40, 44, 77, 81, 114, 115, 116,
                                          117, 118, 119, 66, 67, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129};
inline constexpr RuleInput kZFoldTrayIn[] = {{kPaperSource}, {kPaperType}, {kZFolding}};
inline constexpr auto kZFoldTrayRows = EachCode<4>(kZFoldTypes, [](LONG t) { return std::array<Arg, 4>{4, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner, kZFoldTrayIn, {},
                                                   kZFoldTrayRows};
inline constexpr RuleInput kZFoldApsIn[] = {{kPaperSource}, {kApsPaperType}, {kZFolding}};
inline constexpr auto kZFoldApsRows =
    words::Rows(EachCode<4>(kZFoldTypes, [](LONG t) { return std::array<Arg, 4>{7, t, 1, P}; }),
                EachCode<4>(kZFoldApsTypes, [](LONG t) { return std::array<Arg, 4>{7, t, 1, P}; }));
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, kZFoldApsIn, {},
                                                      kZFoldApsRows};
inline constexpr RuleInput kCoverZFoldIn[] = {{kPaperType}, {kZFolding}};
inline constexpr auto kCoverZFoldRows = EachCode<3>(kZFoldTypes, [](LONG t) { return std::array<Arg, 3>{t, 1, P}; });
inline constexpr RuleSpec CSR_COVERBINtoZ_FOLDING{"CSR_COVERBINtoZ_FOLDING", kOwner, kCoverZFoldIn, {},
                                                  kCoverZFoldRows, A,
                                                  FactHook<&CQvDdmZimeko::LO_CSR_COVERBINtoCOVERTYPE>};

// 40. The foldings each effective output size takes, more with finisher type 16; it starts at 0, and no
// folding passes.
int FoldingOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr Arg kFoldSizeCols[] = {4, 5, 7, 2, 3};
inline constexpr std::array<LONG, 5> kEveryFold{A, A, A, A, A};
inline constexpr std::array<LONG, 5> kBiFoldsOnly{A, A, A, P, P};
// Every size at its own output size first, then every size at "SameAsPaperSize", the user sizes last.
inline constexpr SizeAnswer<5> kFoldSizes[] = {
    {9, kEveryFold},     {8, kBiFoldsOnly},   {12, kBiFoldsOnly},  {1, kEveryFold},
    {280, kBiFoldsOnly}, {14, kBiFoldsOnly},  {5, kBiFoldsOnly},   {276, kBiFoldsOnly},
    {3, kBiFoldsOnly},   {285, kBiFoldsOnly}, {257, kBiFoldsOnly}, {282, kBiFoldsOnly},
};
inline constexpr LONG kBiFold16Sizes[] = {13, 7, 260, 261, 258, 283};
template <const auto& Sizes>
constexpr auto FoldSizeRows(std::array<LONG, 5> folds) {
  return EffectiveSizeRows<Sizes, 0, 5>(kOutputThenSameAs, {}, [=](LONG) { return folds; });
}
inline constexpr auto kUserSizeFoldRows =
    EachCode<7>(words::kUserSizes, [](LONG u) { return std::array<Arg, 7>{267, u, A, A, A, A, A}; });
inline constexpr auto kFoldSizeRows = words::Rows(EffectiveSizeRows(kOutputThenSameAs, kFoldSizes), kUserSizeFoldRows);
// The finisher type is read only when none of the rows matched.
inline constexpr auto kFoldSize16Rows = FoldSizeRows<kBiFold16Sizes>(kBiFoldsOnly);
inline constexpr RuleGroup kFoldSizeGroups[] = {{kFinisher, 16, kFoldSize16Rows}};
inline constexpr RuleInput kFoldSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kFoldingType}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{
    "CSR_FOLDINGtoPAPERSIZE", kOwner, kFoldSizeIn, kFoldSizeCols, kFoldSizeRows, P, FoldingOff, kFoldSizeGroups,
    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 41. to 43. With the saddle folds, covers and insert sheets that are on not from the tray module's trays or
// "Tray6".
inline constexpr Arg kSaddleTrayCols[] = {1, 3, 2, 257, 261, 262, 4, 11};
inline constexpr Arg kSaddleTrayRows[] = {
    5, 1, A, A, A, A, P, P, A, P,
    7, 1, A, A, A, A, P, P, A, P,
};
inline constexpr RuleInput kSaddleFrontIn[] = {{kFoldingType}, {kFrontCoverOn}, {kFrontCoverTray}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, kSaddleTrayCols, kSaddleTrayRows};
inline constexpr RuleInput kSaddleBackIn[] = {{kFoldingType}, {kBackCoverOn}, {kBackCoverTray}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kSaddleBackIn, kSaddleTrayCols, kSaddleTrayRows};
inline constexpr RuleInput kSaddleInsertIn[] = {{kFoldingType}, {kInsertSheetOn}, {kInsertSheetTray}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, kSaddleTrayCols, kSaddleTrayRows};

// 44. Page layouts ("None", "Poster", "Booklet") each folding takes.
inline constexpr Arg kPageComposeCols[] = {0, 1, 2};
inline constexpr Arg kPageComposeRows[] = {
    4, X, A, P, P,
    5, 1, A, P, A,
    7, 2, A, P, A,
    2, X, A, P, P,
    3, X, A, P, P,
};
inline constexpr RuleInput kPageComposeIn[] = {{kFoldingType}, {kFoldingMode}, {kPageCompose}};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kPageComposeIn,
                                                   kPageComposeCols, kPageComposeRows};

// ---- device-option rules

// Booklet and folded-paper trays need a finisher that serves them.
inline constexpr RuleInput kFinisherBookletIn[] = {{kFinisher}, {ketrov::kBookletTray}, {ketrov::kFoldedPaperTray}};
inline constexpr Arg kFinisherBookletRows[] = {
    0,  1, X, P,
    11, 1, X, P,
    0,  X, 1, P,
    11, X, 1, P,
    7,  X, 1, P,
    17, X, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn, {},
                                                       kFinisherBookletRows};
// The inner output tray stands only without a finisher.
inline constexpr RuleInput kExit2FinisherIn[] = {{ketrov::kInnerTray}, {kFinisher}};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 11, P,
    1, 7,  P,
    1, 17, P,
    1, 16, P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kExit2FinisherIn, {},
                                                 kExit2FinisherRows};

// ---- device-option converters: each brings the print settings into line with the options; none refuses.

#define ZIMEKO_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };
// Without long-paper support, long papers back to "A4" and "SameAsPaperSize"; long output only without a
// finisher or with the side tray.
ZIMEKO_DEVICE_OPTION(DEVAC_LongPaperSupport)
// Bins, output selection, staples, punches and folding by the finisher type.
ZIMEKO_DEVICE_OPTION(DEVAC_Finisher)
// Finisher type 11 cannot staple the small sizes, types 7 and 16 not "A5".
ZIMEKO_DEVICE_OPTION(DEVAC_PAPERSTAPLINGFINISHER)
#undef ZIMEKO_DEVICE_OPTION

}  // namespace zimeko
