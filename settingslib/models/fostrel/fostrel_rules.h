// The constraint rules of CQvDdmFostrel_a, the windows and facts of its paper-size operations, and its
// device-option converters.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/dumarel/dumarelpl_rules.h"
#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace fostrel {

using namespace rule_values;
using dumarel::Among;
using dumarel::kOrientationCols;

inline constexpr const char* kOwner = "CQvDdmFostrel_a";

// ---- paper-size windows in 0.1 mm: the stored user papers and the custom paper size

inline constexpr PaperWindow kPaperWindow{889, 2970, 984, 4320};
inline constexpr PaperWindow kTrayWindow{1397, 2970, 1820, 4320};
inline constexpr PaperWindow kDuplexWindow{889, 2970, 1270, 4320};
inline constexpr PaperWindow kCustomFinisherWindow{1820, 2970, 2032, 4318,
                                                   [](LONG s, LONG l) { return s >= 2032 || l <= 2970; }};
inline constexpr PaperWindow kTopTrayWindow{1820, 2970, 1820, 4320};
inline constexpr PaperWindow kBookletTrayWindow{2100, 2970, 2794, 4320};
// Whether the custom paper size (555, 556; either order) lies inside the window; an absent side does not.
int CustomSizeFits(const CAttrSet* set, const PaperWindow& window);

// The staple orientations with the third finisher kind: bit 0 and bit 1; each size tried in turn.
inline constexpr SizeAnswer<1> kStapleClassesC[] = {
    {9, {3}},  {8, {2}},   {13, {1}},  {12, {2}},  {7, {1}},   {259, {3}},  {1, {3}},   {280, {2}},  {14, {2}},
    {5, {2}},  {276, {2}}, {3, {2}},   {281, {1}}, {44, {1}},  {258, {1}},  {257, {2}}, {283, {1}},  {282, {2}},
};
inline constexpr auto kStapleClassRowsC = EffectiveSizeRows(kEachSizeInTurn, kStapleClassesC);
inline constexpr FactSpec kStapleClassFactC{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C", dumarel::pl::kStapleClassIn, {},
                                            kStapleClassRowsC};

// Flags of the rules: user papers at 0 to 19 (three arrays at 0, 20 and 40), the custom size from 60 on.
inline constexpr int kCustomFlag = 60;
constexpr int CustomSize(int k = 0) { return Flag(kCustomFlag + k); }

// ---- constraint rules: paper, trays and finishing

// The custom paper's longer side must not be below its shorter side.
int LongerSideBelowShorter(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomSidesIn[] = {{555}, {556}};
inline constexpr Arg kCustomSidesRows[] = {
    X, X, P,
};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner,
                                                              kCustomSidesIn, {}, kCustomSidesRows, A,
                                                              LongerSideBelowShorter};

// The inherited rules on saddle stitching by output size and by the booklet tray, switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, {}, {}, {}};

// A user paper as effective output size only inside the printer's paper window.
inline constexpr RuleInput kSizeIn[] = {{262}, {8}};
constexpr std::array<LONG, 1> UserWindowResults(LONG size) { return {UserFlag(size)}; }
inline constexpr auto kUserWindowRows = dumarel::SizeRows<words::kUserSizes, 1>(UserWindowResults);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kSizeIn, {}, kUserWindowRows, A, nullptr, {},
    SlotFlags<&CQvDdmFostrel_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The trays each effective paper size is fed from; user papers by the tray window, the custom size by its
// own test; the bypass takes them all.
inline constexpr LONG kNoFeedSizes[] = {270, 66, 277};
inline constexpr LONG kEveryTraySizes[] = {9, 13, 1, 7};
inline constexpr LONG kNotTray6Sizes[] = {8, 12, 11, 258, 257, 283, 282, 5, 6, 14, 3};
inline constexpr size_t kTrayColumns = 7;
constexpr std::array<LONG, kTrayColumns> TrayResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {Flag(k), Flag(k), Flag(k), Flag(k), Flag(k), P, A};
  if (size == 256) return {CustomSize(), CustomSize(), CustomSize(), CustomSize(), CustomSize(), P, A};
  if (Among(size, kNoFeedSizes)) return {P, P, P, P, P, P, P};
  if (Among(size, kEveryTraySizes)) return {A, A, A, A, A, A, A};
  if (Among(size, kNotTray6Sizes)) return {A, A, A, A, A, P, A};
  return {P, P, P, P, P, P, A};
}
inline constexpr auto kSourceSizes = words::Rows(words::Rows(dumarel::kSourceSizesFixed, std::array<LONG, 1>{256}),
                                                 words::kUserSizes);
// Rows over (262, 8, columns): "SameAsPaperSize" with each size of `all`, then each size of `explicitSizes`.
template <const auto& All, const auto& Explicit, size_t Cols, class Results>
constexpr auto TwoGroupRows(Results results) {
  std::array<Arg, (std::size(All) + std::size(Explicit)) * (2 + Cols)> rows{};
  size_t at = 0;
  for (LONG size : All) {
    rows[at++] = words::kSameAsPaperSize, rows[at++] = size;
    for (LONG v : results(size)) rows[at++] = v;
  }
  for (LONG size : Explicit) {
    rows[at++] = size, rows[at++] = X;
    for (LONG v : results(size)) rows[at++] = v;
  }
  return rows;
}
constexpr bool Fed(LONG size) { return !Among(size, kNoFeedSizes); }
inline constexpr auto kFedSizes = [] {
  std::array<LONG, std::size(kSourceSizes) - std::size(kNoFeedSizes)> sizes{};
  size_t at = 0;
  for (LONG s : kSourceSizes)
    if (Fed(s)) sizes[at++] = s;
  return sizes;
}();
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 11, 4};
inline constexpr auto kSourceSizeRows = TwoGroupRows<kSourceSizes, kFedSizes, kTrayColumns>(TrayResults);
void TrayFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols,
                                                     kSourceSizeRows, P, nullptr, {}, TrayFlags};

// The same for the tray of the OHP insert sheets, while they are on (tested after both operations are asked);
// the sizes no tray feeds have no row.
int NoOhpInsertSheets(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpSizeIn[] = {{262}, {8}, {389}};
inline constexpr auto kOhpSizeRows = TwoGroupRows<kFedSizes, kFedSizes, kTrayColumns>(TrayResults);
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner,          kOhpSizeIn,
                                                  kTrayCols,                 kOhpSizeRows,    P,
                                                  NoOhpInsertSheets,         {},              TrayFlags,
                                                  FlagCall::BeforeHook};

// Two-sided printing refused on these sizes; user papers by the duplex window, the custom size by its test.
inline constexpr LONG kSimplexSizes[] = {70, 43, 269, 30, 28, 82, 20, 27, 37};
inline constexpr auto kDuplexSizes =
    words::Rows(words::Rows(kSimplexSizes, std::array<LONG, 1>{256}), words::kUserSizes);
inline constexpr auto kDuplexExplicitSizes = words::Rows(kSimplexSizes, words::kUserSizes);
constexpr std::array<LONG, 3> DuplexResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {A, Flag(k), Flag(k)};
  if (size == 256) return {A, Flag(20), Flag(20)};
  return {A, P, P};
}
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = TwoGroupRows<kDuplexSizes, kDuplexExplicitSizes, 3>(DuplexResults);
void DuplexFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows, A, nullptr, {}, DuplexFlags};

// Staple positions by the staple orientations of the output size: the free positions first; then the finisher
// kind, read once, names the size-class operation (asked once) and the rows: with the third kind saddle
// stitching is free and corners need an orientation, with the others corners are free and saddle stitching is
// refused.
int StaplesByFinisherKind(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, dumarel::pl::kStapleClassRuleIn, kOrientationCols,
    dumarel::pl::kFreeStapleRows, P,
    StaplesByFinisherKind, {}, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRowsAndHook};

// The output bins each effective paper size goes to; with the third finisher kind user papers by the three
// finisher windows and the custom size by its three tests.
inline constexpr LONG kOutBinSizesFixed[] = {8,   12,  9,  13, 11,  88,  70,  43,  269, 258, 257, 283, 282,
                                             1,   5,   278, 279, 6, 7,   259, 280, 14,  44,  276, 3,   281,
                                             82,  30,  28, 20,  27,  37,  256};
inline constexpr auto kOutBinSizes = words::Rows(kOutBinSizesFixed, words::kUserSizes);
inline constexpr LONG kKind3LargeSizes[] = {8, 12, 9, 257, 282, 1, 5, 280, 14, 276, 3};
inline constexpr LONG kKind3MiddleSizes[] = {13, 258, 283, 7, 259, 44, 281};
inline constexpr LONG kFinisherSizes[] = {8, 12, 9, 13, 258, 257, 283, 282, 1, 5, 7, 14, 3};
constexpr std::array<LONG, 8> Kind3OutBinResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {A, A, A, Flag(k), Flag(20 + k), Flag(40 + k), A, A};
  if (size == 256) return {A, A, A, CustomSize(0), CustomSize(1), CustomSize(2), A, A};
  if (Among(size, kKind3LargeSizes)) return {A, A, A, A, A, A, A, A};
  if (Among(size, kKind3MiddleSizes)) return {A, A, A, A, A, P, A, A};
  return {A, A, A, P, P, P, A, A};
}
constexpr std::array<LONG, 8> OutBinResults(LONG size) {
  if (Among(size, kFinisherSizes)) return {A, A, A, A, P, P, A, A};
  return {A, A, A, P, P, P, A, A};
}
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr auto kOutBinKind3Rows = dumarel::SizeRows<kOutBinSizes, 8>(Kind3OutBinResults);
inline constexpr auto kOutBinSizeRows = dumarel::SizeRows<kOutBinSizes, 8>(OutBinResults);
inline constexpr RuleGroup kOutBinGroups[] = {{807, 3, kOutBinKind3Rows}};
void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleSpec CSR_OUTBINtoPAPERSIZE{"CSR_OUTBINtoPAPERSIZE", kOwner, kOutBinSizeIn,
                                                dumarel::pl::kOutBinCols, kOutBinSizeRows, P, nullptr, kOutBinGroups,
                                                OutBinFlags};

// No saddle-stapler fold and no second fold with automatic booklet partition and no staple.
inline constexpr RuleInput kPartitionFoldIn[] = {{320}, {446}, {4112}, {4097}};
inline constexpr Arg kPartitionFoldRows[] = {
    0, 1, 1, X, P,
    0, 1, X, 5, P,
};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kOwner, kPartitionFoldIn, {}, kPartitionFoldRows};

// No saddle stitching on these paper types from the bypass (by 388) or "Auto" (by 4102).
inline constexpr RuleInput kStaplerTypeIn[] = {{388}, {4102}, {265}, {4112}};
inline constexpr Arg kSaddleTypeRows[] = {
    22, X,  4, 2, P,
    12, X,  4, 2, P,
    3,  X,  4, 2, P,
    9,  X,  4, 2, P,
    X,  22, 7, 2, P,
    X,  12, 7, 2, P,
    X,  3,  7, 2, P,
    X,  9,  7, 2, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kStaplerTypeIn, {}, kSaddleTypeRows};
// No saddle-stapler fold on these paper types from the bypass or "Auto".
inline constexpr Arg kFoldTypeRows[] = {
    12, X,  4, 1, P,
    1,  X,  4, 1, P,
    2,  X,  4, 1, P,
    3,  X,  4, 1, P,
    9,  X,  4, 1, P,
    X,  12, 7, 1, P,
    X,  1,  7, 1, P,
    X,  2,  7, 1, P,
    X,  3,  7, 1, P,
    X,  9,  7, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoFINISHINGFOLD{"CSR_INPUTBINtoFINISHINGFOLD", kOwner, kStaplerTypeIn, {},
                                                      kFoldTypeRows};

// No saddle stitching from "Tray6", nor with a front cover from it.
inline constexpr RuleInput kSaddleInputIn[] = {{320}, {265}};
inline constexpr Arg kSaddleInputRows[] = {
    11, 11, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleInputIn, {}, kSaddleInputRows};
inline constexpr RuleInput kSaddleFrontCoverIn[] = {{320}, {404}, {407}};
inline constexpr Arg kSaddleFrontCoverRows[] = {
    11, 1, 11, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontCoverIn, {}, kSaddleFrontCoverRows};

// ---- constraint rules: folding, saddle stapler and covers

// The inherited rules on saddle stitching with back covers and insert sheets from "Tray6", on covers with
// booklet partition and on the saddle stapler with covers from the bypass, switched off.
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, {}, {}, {}};

// No fold of paper from "Tray6".
inline constexpr RuleInput kFoldingInputIn[] = {{265}, {4097}};
inline constexpr Arg kFoldingInputRows[] = {
    11, 4, P,
    11, 5, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldingInputIn, {},
                                                kFoldingInputRows};

// The saddle stapler needs the booklet tray.
inline constexpr RuleInput kStaplerOutBinIn[] = {{266}, {4112}};
inline constexpr Arg kStaplerCols[] = {0, 1, 2};
inline constexpr Arg kStaplerOutBinRows[] = {
    1,  A, P, P,
    24, A, P, P,
    25, A, P, P,
    26, A, P, P,
    15, A, P, P,
    23, A, P, P,
    12, A, P, P,
    21, A, A, A,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, kStaplerOutBinIn,
                                                        kStaplerCols, kStaplerOutBinRows};

// Folded sheets go to the booklet tray.
inline constexpr RuleInput kFoldingOutBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldingOutBinRows[] = {
    0, A, A, A, A, A, A, A, A,
    4, P, P, P, A, P, P, P, P,
    5, P, P, P, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldingOutBinIn,
                                              dumarel::pl::kOutBinFinishCols, kFoldingOutBinRows};

// No staple with a fold, but saddle stitching with the second fold.
inline constexpr RuleInput kFoldingStapleIn[] = {{320}, {4097}};
inline constexpr Arg kFoldCols[] = {0, 4, 5};
inline constexpr Arg kFoldingStapleRows[] = {
    1,  A, P, P,
    2,  A, P, P,
    3,  A, P, P,
    4,  A, P, P,
    5,  A, P, P,
    6,  A, P, P,
    7,  A, P, P,
    8,  A, P, P,
    9,  A, P, P,
    10, A, P, P,
    11, A, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldingStapleIn, kFoldCols,
                                              kFoldingStapleRows};

// No punch with a fold.
inline constexpr RuleInput kPunchFoldingIn[] = {{341}, {4097}};
inline constexpr Arg kPunchFoldingRows[] = {
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, P,
};
inline constexpr RuleSpec CSR_PUNCHtoFOLDING{"CSR_PUNCHtoFOLDING", kOwner, kPunchFoldingIn, kFoldCols,
                                             kPunchFoldingRows};

// No fold of these paper types from the bypass (by 388) or "Auto" (by 4102).
inline constexpr RuleInput kTypeFoldingIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr Arg kTypeFoldingRows[] = {
    12, X,  4, A, P, P,
    1,  X,  4, A, P, P,
    2,  X,  4, A, P, P,
    3,  X,  4, A, P, P,
    9,  X,  4, A, P, P,
    X,  12, 7, A, P, P,
    X,  1,  7, A, P, P,
    X,  2,  7, A, P, P,
    X,  3,  7, A, P, P,
    X,  9,  7, A, P, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldingIn, kFoldCols,
                                                 kTypeFoldingRows};

// The first fold only without page composition, the second also with a booklet.
inline constexpr RuleInput kComposeFoldingIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldingRows[] = {
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldingIn,
                                                   dumarel::pl::kComposeCols, kComposeFoldingRows};

// No OHP insert sheets with a fold; other folding codes are prohibited.
inline constexpr RuleInput kFoldingOhpIn[] = {{4097}, {481}};
inline constexpr Arg kFoldingOhpRows[] = {
    0, A, A,
    4, P, A,
    5, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldingOhpIn,
                                                      dumarel::pl::kOnOffCols, kFoldingOhpRows, P};

// A fold needs an output size of its own.
inline constexpr RuleInput kOutPaperFoldingIn[] = {{262}, {4097}};
inline constexpr Arg kOutPaperFoldingRows[] = {
    267, 0, A,
    267, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutPaperFoldingIn, {},
                                                kOutPaperFoldingRows};

// ---- device options

// Without the booklet unit: no saddle stitching and no fold.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without a finisher: the main tray, no finisher destination, no staple and no punch; with the second kind:
// no output tray and no punch.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace fostrel
