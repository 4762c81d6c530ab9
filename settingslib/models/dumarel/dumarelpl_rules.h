// The constraint rules of CQvDdmDumarelPL_a, the facts of its two staple-class operations, and its
// device-option members.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace dumarel::pl {

using namespace rule_values;
using dumarel::kOrientationCols;
using dumarel::kPagesPerSheet;
using dumarel::kSourceSizes;

inline constexpr const char* kOwner = "CQvDdmDumarelPL_a";

// ---- rule-helper facts: the staple class of the effective output size, each size tried in turn
// ("SameAsPaperSize" with that paper size, then that output size)


// Finishers other than the third kind: class 1 (bit 0) or 2 (bit 1).
inline constexpr SizeAnswer<1> kStapleClassesB[] = {
    {9, {1}}, {8, {2}}, {13, {1}}, {12, {2}}, {7, {1}}, {1, {1}}, {3, {2}}, {258, {1}}, {257, {2}}, {283, {1}},
    {282, {2}},
};
inline constexpr RuleInput kStapleClassIn[] = {{262}, {8}};
inline constexpr auto kStapleClassRowsB = EffectiveSizeRows(kEachSizeInTurn, kStapleClassesB);
inline constexpr FactSpec kStapleClassFactB{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B", kStapleClassIn, {},
                                            kStapleClassRowsB};
// The third finisher kind: staple bits 0 and 1, saddle-stitching bits 4 and 5.
inline constexpr SizeAnswer<1> kStapleClassesC[] = {
    {9, {35}},   {8, {34}},   {13, {1}},   {12, {34}}, {7, {1}},    {259, {3}},  {1, {35}},   {280, {34}}, {14, {34}},
    {5, {34}},   {276, {34}}, {3, {34}},   {281, {1}}, {44, {1}},   {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr auto kStapleClassRowsC = EffectiveSizeRows(kEachSizeInTurn, kStapleClassesC);
// No size row matched: a user paper decides (a size input missing gives 0).
inline constexpr LONG kNoStapleClassRowC = -1;
inline constexpr FactSpec kStapleClassFactC{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C", kStapleClassIn, {},
                                            kStapleClassRowsC, {}, kNoStapleClassRowC};
// A user paper that the saddle stitcher takes: bits 4 and 5.
inline constexpr PaperWindow kSaddleWindow{2100, 2970, 2794, 4320};
inline constexpr LONG kSaddleUserClass = 48;
// The booklet tray's user papers.
inline constexpr PaperWindow kBookletTrayWindow = kSaddleWindow;

// ---- constraint rules: staple positions, output trays, saddle stitching and covers

// A saddle-stapled booklet needs one of these output sizes or a user paper of the duplex window.
inline constexpr LONG kSaddleSizes[] = {9, 8, 12, 1, 280, 14, 5, 276, 3, 257, 282};
inline constexpr RuleInput kOutPaperSaddleIn[] = {{262}, {8}, {321}, {496}};
inline constexpr auto kOutPaperSaddleRows = [] {
  std::array<Arg, 5 * (3 + std::size(kSaddleSizes) + std::size(words::kUserSizes))> rows{};
  size_t at = 0;
  const Arg free[] = {X, X, X, 0, A, X, X, 0, 1, A, X, X, 1, 1, A};
  for (Arg v : free) rows[at++] = v;
  for (LONG s : kSaddleSizes) rows[at++] = s, rows[at++] = X, rows[at++] = 2, rows[at++] = 1, rows[at++] = A;
  for (LONG s : words::kUserSizes)
    rows[at++] = s, rows[at++] = X, rows[at++] = 2, rows[at++] = 1, rows[at++] = UserFlag(s);
  return rows;
}();
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{
    "CSR_OUTPAPERtoSADDLESTICH", kOwner, kOutPaperSaddleIn, {}, kOutPaperSaddleRows, P, nullptr, {},
    SlotFlags<&CQvDdmDumarel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// The double-staple rows over (position, pages per sheet, orientation columns) by the size class bits.
inline constexpr LONG kDoubleStaples[] = {1, 5, 3, 7};
template <size_t N>
constexpr void AddDoubleStapleRows(std::array<Arg, N>& rows, size_t& at) {
  for (LONG v : kDoubleStaples)
    for (LONG n : kPagesPerSheet) {
      const auto r = BitResults(v == 1 || v == 5, n);
      rows[at++] = v, rows[at++] = n, rows[at++] = r[0], rows[at++] = r[1];
    }
}

// Staple positions by the size class: corners and double staples by its staple bits with the third finisher
// kind (saddle stitching by its saddle bits), corners free and no saddle stitching with the others.
inline constexpr RuleInput kStapleClassRuleIn[] = {{320}, {295}, {7}};
// The free positions first; then the finisher kind, read once, names the size-class operation (asked once)
// and the kind's rows, the saddle-stitch row of the third kind where its rule has it (or, per step, the kind read
// for the other kinds' rows and again for the third kind's).
enum class SaddleRow { FirstAllowed, AfterCornersByBits, FirstAllowedKindPerStep };
int StaplesByFinisherKind(CMemberLists& owner, CAttrSet& set, int* result, SaddleRow saddle);
int StaplesByFinisherKind(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr Arg kFreeStapleRows[] = {
    0,  X, A, A,
    9,  X, A, A,
    10, X, A, A,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleClassRuleIn, kOrientationCols, kFreeStapleRows, P,
    StaplesByFinisherKind, {}, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRowsAndHook};

// With the second finisher kind a corner staple needs one of these output sizes.
int NotCornerOnKind2(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOutPaperStapleIn[] = {{262}, {8}};
inline constexpr LONG kCornerSizes[] = {9, 8, 13, 12, 7, 1, 14, 5, 3, 258, 257, 283, 282};
inline constexpr auto kOutPaperStapleRows = [] {
  std::array<Arg, 3 * (std::size(kCornerSizes) + 1)> rows{};
  size_t at = 0;
  for (LONG s : kCornerSizes) rows[at++] = s, rows[at++] = X, rows[at++] = A;
  rows[at++] = X, rows[at++] = X, rows[at++] = P;
  return rows;
}();
inline constexpr RuleSpec CSR_OUTPAPERtoSTAPLE{"CSR_OUTPAPERtoSTAPLE", kOwner, kOutPaperStapleIn, {},
                                               kOutPaperStapleRows, A, NotCornerOnKind2};

// The output bins each effective paper size goes to; with the third finisher kind the finisher, its output
// tray and the booklet tray (explicit sizes only) take user papers by their windows.
inline constexpr LONG kNoOutputSizes[] = {270, 66, 277};
inline constexpr LONG kKind3LargeSizes[] = {8, 12, 9, 257, 282, 1, 5, 280, 14, 276, 3};
inline constexpr LONG kKind3MiddleSizes[] = {13, 258, 283, 7, 259, 44, 281};
inline constexpr LONG kFinisherSizes[] = {8, 12, 9, 13, 258, 257, 283, 282, 1, 5, 7, 14, 3};
inline constexpr size_t kOutBinColumns = 8;
constexpr std::array<LONG, kOutBinColumns> Kind3OutBinResults(LONG size, bool explicitSize) {
  if (const int k = UserSizeIndex(size); k >= 0)
    return {A, A, A, Flag(k), Flag(20 + k), explicitSize ? Flag(40 + k) : P, A, A};
  if (Among(size, kNoOutputSizes)) return {P, P, P, P, P, P, P, P};
  if (Among(size, kKind3LargeSizes)) return {A, A, A, A, A, explicitSize ? A : P, A, A};
  if (Among(size, kKind3MiddleSizes)) return {A, A, A, A, A, P, A, A};
  return {A, A, A, P, P, P, A, A};
}
constexpr std::array<LONG, kOutBinColumns> OutBinResults(LONG size) {
  if (Among(size, kNoOutputSizes)) return {P, P, P, P, P, P, P, P};
  if (Among(size, kFinisherSizes)) return {A, A, A, A, P, P, A, A};
  return {A, A, A, P, P, P, A, A};
}
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 25, 26, 12, 23, 21, 15, 24};
inline constexpr auto kOutBinKind3Rows = [] {
  constexpr size_t kStride = 2 + kOutBinColumns;
  std::array<Arg, 2 * std::size(kSourceSizes) * kStride> rows{};
  size_t at = 0;
  for (bool explicitSize : {false, true})
    for (LONG size : kSourceSizes) {
      rows[at++] = explicitSize ? Arg(size) : Arg(words::kSameAsPaperSize);
      rows[at++] = explicitSize ? Arg(X) : Arg(size);
      for (LONG v : Kind3OutBinResults(size, explicitSize)) rows[at++] = v;
    }
  return rows;
}();
inline constexpr auto kOutBinSizeRows = SizeRows<kSourceSizes, kOutBinColumns>(OutBinResults);
inline constexpr RuleGroup kOutBinGroups[] = {{807, 3, kOutBinKind3Rows}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERSIZE{
    "CSR_OUTBINtoPAPERSIZE", kOwner, kOutBinSizeIn, kOutBinCols, kOutBinSizeRows, P, nullptr, kOutBinGroups,
    ThreeFlagArrays<CQvDdmDumarel_a, &CQvDdmDumarel_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>};

// Poster composition takes no staple; a booklet only "SaddleStich", the row added to the family base's.
using dumarel::kComposeCols;
inline constexpr Arg kSaddleComposeRows[] = {
    11, A, P, A,
};
inline constexpr auto kComposeStapleRows = words::Rows(dumarel::kComposeStapleRows, kSaddleComposeRows);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              dumarel::kComposeStapleIn, kComposeCols,
                                                              kComposeStapleRows, P};

// "SaddleStich" and the saddle stapler need the booklet tray.
inline constexpr RuleInput kBookletTraySaddleIn[] = {{794}, {320}, {496}};
inline constexpr Arg kBookletTraySaddleRows[] = {
    1, 11, X, A,
    0, 11, X, P,
    1, X,  1, A,
    0, X,  1, P,
};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, kBookletTraySaddleIn, {}, kBookletTraySaddleRows};

// With a cover or insert sheet from the bypass, no saddle-stapled booklet on these paper types.
inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {321}, {496}};
inline constexpr Arg kCoverSaddleRows[] = {
    22, 2, 1, P,
    12, 2, 1, P,
    3,  2, 1, P,
    9,  2, 1, P,
};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{
    "CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverSaddleIn, {}, kCoverSaddleRows, A,
    FactHook<&CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE>};

// With a cover or insert sheet from the bypass, staples and saddle stitching by paper type and finisher kind.
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {807}, {320}};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kCoverTypeStapleRows[] = {
    22, 3, A, A, A, A, A, A, A, A, A, A, A, P,
    12, 3, A, A, A, A, A, A, A, A, A, A, A, P,
    3,  3, A, P, P, P, P, P, P, P, P, P, P, P,
    9,  3, A, P, P, P, P, P, P, P, P, P, P, P,
    12, X, A, P, P, P, P, P, P, P, P, P, P, P,
    1,  X, A, P, P, P, P, P, P, P, P, P, P, P,
    2,  X, A, P, P, P, P, P, P, P, P, P, P, P,
    3,  X, A, P, P, P, P, P, P, P, P, P, P, P,
    9,  X, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeStapleIn, kStapleCols,
                                                  kCoverTypeStapleRows, A,
                                                  FactHook<&CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE>};

// The inherited staple rules by paper type, switched off.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPE{"CSR_STAPLEPOSITIONtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPES{"CSR_STAPLEPOSITIONtoPAPERTYPES", kOwner, {}, {}, {}};

// No saddle stitching of these paper types from the bypass (by 388) or "Auto" (by 4102).
inline constexpr RuleInput kInputSaddleIn[] = {{388}, {4102}, {265}, {320}, {321}, {496}};
inline constexpr Arg kInputSaddleRows[] = {
    22, X,  4, 11, X, X, P,
    12, X,  4, 11, X, X, P,
    3,  X,  4, 11, X, X, P,
    9,  X,  4, 11, X, X, P,
    22, X,  4, X,  2, 1, P,
    12, X,  4, X,  2, 1, P,
    3,  X,  4, X,  2, 1, P,
    9,  X,  4, X,  2, 1, P,
    X,  22, 7, 11, X, X, P,
    X,  12, 7, 11, X, X, P,
    X,  3,  7, 11, X, X, P,
    X,  9,  7, 11, X, X, P,
    X,  22, 7, X,  2, 1, P,
    X,  12, 7, X,  2, 1, P,
    X,  3,  7, X,  2, 1, P,
    X,  9,  7, X,  2, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kInputSaddleIn, {}, kInputSaddleRows};

// With the saddle stapler on, the booklet number at most the maximum sheets per booklet.
int BookletNumberWithinMaximum(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletNumberWithinMaximum};

// Double staples on two-sided sheets by the duplex edge; corners and saddle stitching free.
inline constexpr LONG kFreeStaples[] = {0, 9, 10, 2, 4, 8, 6, 11};
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr auto kDuplexStapleRows = DuplexStapleRows(kFreeStaples);
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};

// A binding margin side takes the staples of its edge; saddle stitching any side.
inline constexpr RuleInput kBindingStapleIn[] = {{267}, {320}};
inline constexpr Arg kBindingStapleSaddleRows[] = {
    X, 11, A,
};
inline constexpr auto kBindingStapleRows = words::Rows(words::Rows(dumarel::kBindingStapleFreeRows,
                                                                  kBindingStapleSaddleRows),
                                                      dumarel::kBindingStaplePairRows);
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kBindingStapleIn,
                                                         {}, kBindingStapleRows, P};

// The output bins by paper type, from "Auto" (by 4102) or the bypass (by 388), by the finisher kind.
template <LONG Source>
constexpr auto OutputTypeRows() {
  constexpr Arg kRows[] = {
      Source, 3,  3, A, A, A, A, P, P, A,
      Source, 9,  3, A, A, A, A, P, P, A,
      Source, 12, 3, A, A, A, A, A, A, A,
      Source, 1,  3, A, A, A, A, A, A, A,
      Source, 2,  3, A, A, A, A, A, A, A,
      Source, 3,  X, A, A, A, A, P, P, P,
      Source, 9,  X, A, A, A, A, P, P, P,
      Source, 12, X, A, A, A, A, P, P, P,
      Source, 1,  X, A, A, A, A, P, P, P,
      Source, 2,  X, A, A, A, A, P, P, P,
  };
  std::array<Arg, std::size(kRows)> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = kRows[i];
  return rows;
}
inline constexpr Arg kOutputTypeCols[] = {1, 25, 26, 15, 12, 23, 21};
inline constexpr RuleInput kOutputApsTypeIn[] = {{265}, {4102}, {807}, {266}};
inline constexpr auto kOutputApsTypeRows = OutputTypeRows<words::kAutoTray>();
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPE{"CSR_OUTPUTtoPAPERTYPE", kOwner, kOutputApsTypeIn, kOutputTypeCols,
                                                kOutputApsTypeRows};
inline constexpr RuleInput kOutputTypeIn[] = {{265}, {388}, {807}, {266}};
inline constexpr auto kOutputTypeRows = OutputTypeRows<words::kTray5>();
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPES{"CSR_OUTPUTtoPAPERTYPES", kOwner, kOutputTypeIn, kOutputTypeCols,
                                                 kOutputTypeRows};

// Double staples by the inherited staple class of the effective paper size; saddle stitching free.
inline constexpr auto kStapleNupRows = ClassRows(kFreeStaples, {1, 5, 3, 7}, {1, 5});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStapleClassRuleIn, kOrientationCols, kStapleNupRows, P,
    nullptr, {}, MaskFlags<&CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// Staple positions and saddle stitching need an output size of their own, the mixed sizes "SameAsPaperSize".
inline constexpr RuleInput kStapleOutputIn[] = {{320}, {262}};
inline constexpr auto kStapleOutputRows = [] {
  std::array<Arg, 3 * 2 * 12> rows{};
  size_t at = 0;
  for (LONG staple : {0, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const bool mixed = staple == 9 || staple == 10;
    rows[at++] = staple, rows[at++] = words::kSameAsPaperSize, rows[at++] = staple == 0 || mixed ? A : P;
    rows[at++] = staple, rows[at++] = X, rows[at++] = mixed ? P : A;
  }
  return rows;
}();
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutputIn, {}, kStapleOutputRows};

// No saddle stitching from "Tray6".
inline constexpr RuleInput kSaddleInputIn[] = {{320}, {321}, {496}, {265}};
inline constexpr Arg kSaddleInputRows[] = {
    11, X, X, 11, P,
    0,  2, 1, 11, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleInputIn, {}, kSaddleInputRows};

// ---- constraint rules: saddle stitching, staple and punch

// No cover or insert sheets from "Tray6" with saddle stitching.
inline constexpr RuleInput kSaddleFrontCoverIn[] = {{320}, {321}, {496}, {404}, {407}};
inline constexpr Arg kSaddleFrontCoverRows[] = {
    11, X, X, 1, 11, P,
    0,  2, 1, 1, 11, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontCoverIn, {}, kSaddleFrontCoverRows};
inline constexpr Arg kSaddleSheetRows[] = {
    11, 1, 11, P,
};
inline constexpr RuleInput kSaddleBackCoverIn[] = {{320}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kSaddleBackCoverIn, {}, kSaddleSheetRows};
inline constexpr RuleInput kSaddleInsertIn[] = {{320}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, {}, kSaddleSheetRows};

// A saddle-stapled booklet goes to the booklet tray.
inline constexpr RuleInput kSaddleOutBinIn[] = {{321}, {496}, {266}};
inline constexpr Arg kSaddleOutBinRows[] = {
    2, 1, 1,  P,
    2, 1, 24, P,
    2, 1, 25, P,
    2, 1, 26, P,
    2, 1, 15, P,
    2, 1, 23, P,
    2, 1, 12, P,
    2, 1, 21, A,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, kSaddleOutBinIn, {},
                                                        kSaddleOutBinRows};

// Staples go to the stacker bin, saddle stitching to the booklet tray.
inline constexpr Arg kOutBinFinishCols[] = {1, 23, 12, 21, 15, 25, 26, 24};
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kOutBinStapleRows[] = {
    0,  A, A, A, A, A, A, A, A,
    1,  P, P, A, P, P, P, P, P,
    2,  P, P, A, P, P, P, P, P,
    3,  P, P, A, P, P, P, P, P,
    4,  P, P, A, P, P, P, P, P,
    5,  P, P, A, P, P, P, P, P,
    6,  P, P, A, P, P, P, P, P,
    7,  P, P, A, P, P, P, P, P,
    8,  P, P, A, P, P, P, P, P,
    9,  P, P, A, P, P, P, P, P,
    10, P, P, A, P, P, P, P, P,
    11, P, P, P, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn,
                                                     kOutBinFinishCols, kOutBinStapleRows};

// Mixed-size staples only with no punch or the mixed-size punch, and the other way round.
inline constexpr RuleInput kMixStaplePunchIn[] = {{320}, {341}};
inline constexpr Arg kMixStaplePunchRows[] = {
    9,  1, P,
    9,  2, P,
    9,  3, P,
    9,  4, P,
    10, 1, P,
    10, 2, P,
    10, 3, P,
    10, 4, P,
    1,  5, P,
    2,  5, P,
    3,  5, P,
    4,  5, P,
    5,  5, P,
    6,  5, P,
    7,  5, P,
    8,  5, P,
    11, 5, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", kOwner, kMixStaplePunchIn, {}, kMixStaplePunchRows};

// Staples only on the punched edge; no saddle stitching with a punch.
inline constexpr RuleInput kPunchStapleIn[] = {{341}, {320}};
inline constexpr Arg kPunchStapleRows[] = {
    1, 3,  P,
    1, 4,  P,
    1, 5,  P,
    1, 6,  P,
    1, 7,  P,
    1, 11, P,
    2, 1,  P,
    2, 5,  P,
    2, 6,  P,
    2, 7,  P,
    2, 8,  P,
    2, 11, P,
    3, 1,  P,
    3, 2,  P,
    3, 3,  P,
    3, 7,  P,
    3, 8,  P,
    3, 11, P,
    4, 1,  P,
    4, 2,  P,
    4, 3,  P,
    4, 4,  P,
    4, 5,  P,
    4, 11, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kPunchStapleIn, {}, kPunchStapleRows};

// ---- constraint rules: folding

// No folding of paper from "Tray6".
inline constexpr RuleInput kFoldingInputIn[] = {{265}, {4097}};
inline constexpr Arg kFoldingInputRows[] = {
    11, 4, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldingInputIn, {},
                                                kFoldingInputRows};

// Folded sheets go to the booklet tray.
inline constexpr RuleInput kFoldingOutBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldingOutBinRows[] = {
    0, A, A, A, A, A, A, A, A,
    4, P, P, P, A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldingOutBinIn, kOutBinFinishCols,
                                              kFoldingOutBinRows};

// No staple, saddle stitching included, with folding.
inline constexpr RuleInput kFoldingStapleIn[] = {{320}, {4097}};
inline constexpr Arg kFoldingStapleRows[] = {
    1,  4, P,
    2,  4, P,
    3,  4, P,
    4,  4, P,
    5,  4, P,
    6,  4, P,
    7,  4, P,
    8,  4, P,
    9,  4, P,
    10, 4, P,
    11, 4, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldingStapleIn, {},
                                              kFoldingStapleRows};

// No punch with folding.
inline constexpr RuleInput kPunchFoldingIn[] = {{341}, {4097}};
inline constexpr Arg kPunchFoldingRows[] = {
    1, 4, P,
    2, 4, P,
    3, 4, P,
    4, 4, P,
    5, 4, P,
};
inline constexpr RuleSpec CSR_PUNCHtoFOLDING{"CSR_PUNCHtoFOLDING", kOwner, kPunchFoldingIn, {}, kPunchFoldingRows};

// No cover or insert sheets with folding.
inline constexpr RuleInput kFoldingCoverIn[] = {{4097}, {404}, {405}, {406}};
inline constexpr const auto& kFoldingCoverRows = common::kFoldCoverRows;
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldingCoverIn, {}, kFoldingCoverRows};

// No folding of these paper types from the bypass (by 388) or "Auto" (by 4102).
inline constexpr RuleInput kTypeFoldingIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr Arg kTypeFoldingRows[] = {
    12, X,  4, 4, P,
    1,  X,  4, 4, P,
    2,  X,  4, 4, P,
    3,  X,  4, 4, P,
    9,  X,  4, 4, P,
    X,  12, 7, 4, P,
    X,  1,  7, 4, P,
    X,  2,  7, 4, P,
    X,  3,  7, 4, P,
    X,  9,  7, 4, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldingIn, {},
                                                 kTypeFoldingRows};

// Folding only without page composition.
inline constexpr RuleInput kComposeFoldingIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldingRows[] = {
    4, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldingIn,
                                                   kComposeCols, kComposeFoldingRows};

// ---- constraint rules: output bins, insert sheets, covers and forms

// Punched sheets go to the output tray or the stacker bin.
inline constexpr RuleInput kOutBinPunchIn[] = {{341}, {266}};
inline constexpr Arg kOutBinPunchRows[] = {
    0, A, A, A, A, A, A, A, A,
    1, P, A, A, P, P, P, P, P,
    2, P, A, A, P, P, P, P, P,
    3, P, A, A, P, P, P, P, P,
    4, P, A, A, P, P, P, P, P,
    5, P, A, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kOutBinPunchIn,
                                                    kOutBinFinishCols, kOutBinPunchRows};

// No OHP insert sheets to the finisher's bins.
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr RuleInput kOutBinOhpIn[] = {{266}, {481}};
inline constexpr Arg kOutBinOhpRows[] = {
    23, P, A,
    12, P, A,
    21, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kOutBinOhpIn, kOnOffCols, kOutBinOhpRows};

// No OHP insert sheets with a staple position; other staple codes are prohibited.
inline constexpr RuleInput kStapleOhpIn[] = {{320}, {481}};
inline constexpr Arg kStapleOhpRows[] = {
    0,  A, A,
    1,  P, A,
    2,  P, A,
    3,  P, A,
    4,  P, A,
    5,  P, A,
    6,  P, A,
    7,  P, A,
    8,  P, A,
    10, P, A,
    9,  P, A,
    11, P, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, kOnOffCols, kStapleOhpRows, P};

// No OHP insert sheets with folding; other folding codes are prohibited.
inline constexpr RuleInput kFoldingOhpIn[] = {{4097}, {481}};
inline constexpr Arg kFoldingOhpRows[] = {
    0, A, A,
    4, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldingOhpIn,
                                                      kOnOffCols, kFoldingOhpRows, P};

// A booklet with a front cover only without booklet partition.
inline constexpr RuleInput kBookletCoverIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletCoverRows[] = {
    2, 0, 1, A,
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletCoverIn, {},
                                                       kBookletCoverRows};

// Insert sheets need a first insert position; the rows apply only while it is 0.
int FirstInsertPositionGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn,
                                                          {}, kInsertPosRows, A, FirstInsertPositionGiven};

// A poster takes no cover and no insert sheets.
inline constexpr RuleInput kPosterCoverIn[] = {{321}, {404}, {405}, {406}};
inline constexpr Arg kPosterCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET{"CSR_PAGECOMPOSEtoCOVERSHEET", kOwner, kPosterCoverIn, {},
                                                      kPosterCoverRows};

// Form creation needs a form directory and a form name; the rows apply only while one is empty.
int FormPathAndNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFormIn[] = {{336}, {337, kAttrString}, {338, kAttrString}};
inline constexpr Arg kFormRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormIn, {},
                                                        kFormRows, A, FormPathAndNameGiven};

// ---- device options

// Without the booklet tray: no saddle stitching, saddle stapler or folding, and at most 15 sheets a booklet.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without a finisher: the main tray and no finisher destination; with the second kind: no output tray, no
// double staple across the sheet's long edge, no punch.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rules

// Neither finisher kind with the centre tray.
inline constexpr RuleInput kFinisherExit2In[] = {{807}, {798}};
inline constexpr Arg kFinisherExit2Rows[] = {
    3, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoEXIT2TRAY{"DEVCSR_FINISHERtoEXIT2TRAY", kOwner, kFinisherExit2In, {},
                                                     kFinisherExit2Rows};
// The inherited rule on the hard disk and the finisher, switched off.
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, {}, {}, {}};
// The booklet tray needs the hard disk.
inline constexpr RuleInput kHddBookletIn[] = {{771}, {794}};
inline constexpr Arg kHddBookletRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoBOOKLETTRAY{"DEVCSR_HDDtoBOOKLETTRAY", kOwner, kHddBookletIn, {},
                                                  kHddBookletRows};
// The booklet tray needs the third finisher kind.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               kFinisherBookletIn, {}, kFinisherBookletRows};

}  // namespace dumarel::pl
