// The constraint rules of CQvDdmBrund3 and the facts its staple and punch rules read.
#pragma once

#include <array>

#include "settingslib/models/brund3/brund3.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/words.h"

namespace brund3 {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmBrund3";

using value_tests::OneOf;

// The sizes of the tray table, in row order: the restricted sizes are fed by Auto, Tray1 to Tray4 of a type-1
// module and Tray5; the bypass sizes by Tray5 alone.
inline constexpr LONG kTraySizes[] = {70, 11, 8,   88,  12,  6,   259, 280, 14, 5,  276, 3,  281, 44,
                                      258, 257, 283, 282, 43, 82, 278, 279, 269, 20, 37,  27, 30,  28};
constexpr bool IsRestrictedSize(LONG size) { return OneOf(size, {11, 8, 12, 6, 14, 5, 3, 258, 257, 283, 282}); }
inline constexpr std::array<LONG, 9> kRestrictedTrays = {A, A, A, A, A, P, P, A, P};
inline constexpr std::array<LONG, 9> kBypassTrays = {P, P, P, P, P, P, P, A, P};
constexpr std::array<LONG, 9> SourceTrays(LONG size) { return IsRestrictedSize(size) ? kRestrictedTrays : kBypassTrays; }
constexpr std::array<LONG, 8> CoverTrays(LONG size) {
  const std::array<LONG, 9> all = SourceTrays(size);
  std::array<LONG, 8> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = all[i + 1];
  return out;
}

// 53. "A1", "A2" and "10X11" need an output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 54. Trays by the effective paper size.
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 261, 262, 4, 11};
inline constexpr auto kSourceSizeRows =
    EffectiveSizeRows<kTraySizes, 0, 9>(kSameAsPaperFirst, {}, [](LONG size) { return SourceTrays(size); });
static_assert(kSourceSizeRows.size() == 56 * 11);
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 55. The same for the OHP interleaving sheets' tray, while the sheets are not off.
int OhpSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpSheetSizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpSheetSizeIn,
                                                           kSourceCols, kSourceSizeRows, 1, OhpSheetsOff};

// 56 to 58. The same for the cover and insert-sheet trays, while the covers or sheets are on.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 261, 262, 4, 11};
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kTraySizes, 1, 8>(kSameAsPaperFirst, {1}, [](LONG size) { return CoverTrays(size); });
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 59. These sizes print one-sided only.
inline constexpr LONG kOneSidedSizes[] = {70, 281, 44, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutPaperRows = EffectiveSizeRows<kOneSidedSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleInput kDuplexOutPaperIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutPaperIn, kDuplexCols,
                                               kDuplexOutPaperRows};

// 60. Envelopes, postcards and the small photo sizes only on thick paper of the tray they come from.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 61. Output bins by the effective paper size.
inline constexpr LONG kOutBinSizes[] = {70, 11, 88, 6, 259, 276, 281, 44, 43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
inline constexpr Arg kOutBinCols[] = {23, 12, 21, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<LONG, 13> OutBins(LONG size) {
  std::array<LONG, 13> r{};
  const bool output = !OneOf(size, {70, 43, 278, 269, 20, 37, 27});
  const bool finisher = OneOf(size, {259, 281, 44, 276});
  const bool booklet = size == 276;
  const bool mailboxes = OneOf(size, {259, 281, 44});
  r[0] = output ? A : P;
  r[1] = finisher ? A : P;
  r[2] = booklet ? A : P;
  for (size_t i = 3; i < r.size(); ++i) r[i] = mailboxes ? A : P;
  return r;
}
inline constexpr auto kOutBinSizeRows =
    EffectiveSizeRows<kOutBinSizes, 0, 13>(kSameAsPaperFirst, {}, [](LONG size) { return OutBins(size); });
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kOutBinSizeIn, kOutBinCols,
                                                kOutBinSizeRows};

// The staple mask by the effective size: bit 0 the left and right edges, bit 1 the top and bottom edges.
inline constexpr RuleInput kSizeFactIn[] = {{8}, {262}};
struct SizeMask {
  LONG size, mask, sameAsPaperMask;
};
inline constexpr SizeMask kStapleMasks[] = {
    {9, 35, 35},   {8, 34, 34},   {13, 1, 1},    {12, 34, 34},  {7, 33, 1},    {259, 3, 3},
    {1, 35, 35},   {280, 34, 34}, {14, 34, 34},  {5, 34, 34},   {276, 34, 34}, {3, 34, 34},
    {281, 1, 1},   {44, 1, 1},    {258, 33, 33}, {257, 34, 34}, {283, 33, 33}, {282, 34, 34},
};
inline constexpr auto kStapleMaskRows = [] {
  std::array<Arg, 2 * std::size(kStapleMasks) * 3> rows{};
  size_t at = 0;
  for (const SizeMask& m : kStapleMasks) rows[at++] = X, rows[at++] = m.size, rows[at++] = m.mask;
  for (const SizeMask& m : kStapleMasks)
    rows[at++] = m.size, rows[at++] = kSameAsPaperSize, rows[at++] = m.sameAsPaperMask;
  return rows;
}();
inline constexpr Arg kUserSizeStapleRows[] = {
    X, X, 35,
};
inline constexpr FactGroup kStapleTails[] = {{8, words::kUserSizeList, kUserSizeStapleRows}};
inline constexpr FactSpec kStapleMaskFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, kStapleMaskRows,
                                          kStapleTails, 0, WithoutScratch::LocalRule};

// 62. Staple positions by the mask; no staple and the mixed-size modes always.
inline constexpr RuleInput kStapleIn[] = {{326}};
inline constexpr Arg kStapleRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(0, 1),
    774,  AnyFlag(0, 1),
    259,  AnyFlag(0, 1),
    260,  AnyFlag(0, 1),
    515,  AnyFlag(0, 1),
    516,  AnyFlag(0, 1),
    771,  Flag(0),
    1028, Flag(0),
    257,  Flag(1),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleIn, {}, kStapleRows, 0, nullptr, {},
    MaskFlags<&CQvDdmBrund3::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// The punch mask by the effective size, the hole count and whether the bin is a mailbox.
inline constexpr RuleInput kPunchFactIn[] = {{8}, {262}, {445}};
inline constexpr Arg kPunchHoleCols[] = {0, 2, 1};
struct PunchMask {
  LONG size;
  std::array<LONG, 3> masks;
};
template <size_t N>
constexpr auto PunchRows(const PunchMask (&table)[N]) {
  std::array<Arg, 2 * N * 5> rows{};
  size_t at = 0;
  for (int run = 0; run < 2; ++run)
    for (const PunchMask& m : table) {
      rows[at++] = run == 0 ? Arg(X) : Arg(m.size);
      rows[at++] = run == 0 ? Arg(m.size) : Arg(kSameAsPaperSize);
      for (LONG v : m.masks) rows[at++] = v;
    }
  return rows;
}
inline constexpr PunchMask kMailBoxPunch[] = {
    {9, {1, 1, 1}}, {13, {1, 1, 0}}, {7, {1, 1, 1}}, {259, {1, 1, 0}}, {1, {1, 1, 1}}, {258, {1, 1, 1}},
    {283, {1, 1, 1}},
};
inline constexpr PunchMask kGeneralPunch[] = {
    {9, {3, 1, 1}},   {8, {2, 2, 2}},   {13, {1, 1, 0}},  {12, {2, 2, 0}},  {7, {1, 1, 1}},   {259, {3, 1, 0}},
    {1, {3, 1, 1}},   {280, {2, 0, 0}}, {14, {2, 0, 0}},  {5, {2, 0, 0}},   {276, {2, 2, 2}}, {3, {2, 2, 2}},
    {281, {1, 1, 1}}, {44, {1, 1, 1}},  {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}},
};
inline constexpr auto kMailBoxPunchRows = PunchRows(kMailBoxPunch);
inline constexpr auto kGeneralPunchRows = PunchRows(kGeneralPunch);
inline constexpr Arg kUserSizePunchRows[] = {
    X, X, 3, 3, 3,
};
inline constexpr LONG kMailBoxBins[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kListEnd};
inline constexpr FactGroup kPunchTails[] = {
    {8, words::kUserSizeList, kUserSizePunchRows},
    {266, kMailBoxBins, kMailBoxPunchRows},
    {0, {}, kGeneralPunchRows, true},
};
inline constexpr FactSpec kPunchMaskFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kPunchHoleCols, {},
                                         kPunchTails, 0, WithoutScratch::LocalRule};

// 63. Punch positions by the mask; mixed sizes not into a mailbox.
bool OutputToMailBox(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kPunchToMailBoxRows[] = {
    0,    A,
    1542, P,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr Arg kPunchRows[] = {
    0,    A,
    1542, A,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr RuleGroup kPunchGroups[] = {{0, 0, kPunchToMailBoxRows, OutputToMailBox}, {0, 0, kPunchRows}};
inline constexpr RuleInput kPunchIn[] = {{344}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchIn, {}, {}, 0, nullptr, kPunchGroups,
    MaskFlags<&CQvDdmBrund3::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 64. Switched off.
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, {}, {}, {}};

// 65. "A1", "A2" and "10X11" need oversize paper shown.
inline constexpr RuleInput kDisplayOversizeIn[] = {{8}, {8194}};
inline constexpr Arg kDisplayOversizeRows[] = {
    270, 0, P,
    66,  0, P,
    45,  0, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kDisplayOversizeIn,
                                                         {}, kDisplayOversizeRows};

// 66. Special paper from the bypass tray, or asked for by automatic selection, prints one-sided only.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    22, X,  4, A, P, P,
    1,  X,  4, A, P, P,
    3,  X,  4, A, P, P,
    9,  X,  4, A, P, P,
    X,  22, 7, A, P, P,
    X,  1,  7, A, P, P,
    X,  3,  7, A, P, P,
    X,  9,  7, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 67, 68. No folding of special paper from the bypass tray or by automatic selection.
inline constexpr Arg kFoldingCols[] = {0, 4, 5};
inline constexpr RuleInput kFoldingTypeIn[] = {{265}, {388}, {4097}};
inline constexpr Arg kFoldingTypeRows[] = {
    4, 22, A, P, P,
    4, 1,  A, P, P,
    4, 2,  A, P, P,
    4, 9,  A, P, P,
    4, 3,  A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldingTypeIn, kFoldingCols,
                                                 kFoldingTypeRows};
inline constexpr RuleInput kFoldingApsTypeIn[] = {{265}, {4102}, {4097}};
inline constexpr Arg kFoldingApsTypeRows[] = {
    7, 22, A, P, P,
    7, 12, A, P, P,
    7, 1,  A, P, P,
    7, 2,  A, P, P,
    7, 9,  A, P, P,
    7, 3,  A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldingApsTypeIn,
                                                    kFoldingCols, kFoldingApsTypeRows};

// The cover rules go on to their rows only while a cover or the insert sheets come from the bypass tray.
inline constexpr RuleHook kNoCoverFromBypass = FactHook<&CQvDdmBrund3::LO_CSR_COVERBINtoCOVERTYPE, 0, A>;

// 69. A cover on special paper from the bypass tray excludes folding.
inline constexpr RuleInput kCoverFoldingIn[] = {{388}, {4097}};
inline constexpr Arg kCoverFoldingRows[] = {
    22, A, P, P,
    1,  A, P, P,
    2,  A, P, P,
    9,  A, P, P,
    3,  A, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, kCoverFoldingIn, kFoldingCols,
                                                kCoverFoldingRows, 1, kNoCoverFromBypass};

// 70. Collated sets stacked by set need a hard disk or a RAM disk.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {1429}, {771}, {331}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 0, 0, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoCOLLATE{"CSR_OFFSETCATCHtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};

// 71. Thin paper not from Tray1 to Tray4, thick and super-thick paper not from Tray1, by automatic selection.
inline constexpr RuleInput kSourceApsTypeIn[] = {{4102}, {265}};
inline constexpr Arg kSourceApsTypeRows[] = {
    12, 1,   P,
    12, 3,   P,
    12, 2,   P,
    12, 257, P,
    12, 261, P,
    12, 262, P,
    1,  1,   P,
    2,  1,   P,
};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, kSourceApsTypeIn, {},
                                                        kSourceApsTypeRows};

// 72 to 74. Labels and OHP film go only to the default or the centre tray: each row's conditions, then
// allowed for "NotSpecified" and "CenterTray" and refused for the other output selections.
inline constexpr Arg kSelectionCols[] = {0, 13, 14, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
template <size_t N, size_t K>
constexpr auto CentreOnlyRows(const LONG (&conditions)[N][K]) {
  std::array<Arg, N * (K + std::size(kSelectionCols))> rows{};
  size_t at = 0;
  for (const auto& line : conditions) {
    for (LONG c : line) rows[at++] = c;
    for (size_t col = 0; col < std::size(kSelectionCols); ++col) rows[at++] = col < 2 ? A : P;
  }
  return rows;
}
inline constexpr LONG kSelectionTypeLines[][2] = {
    {4, 9},
    {4, 3},
};
inline constexpr LONG kSelectionApsTypeLines[][2] = {
    {7, 9},
    {7, 3},
};
inline constexpr LONG kCoverSelectionLines[][1] = {
    {9},
    {3},
};
inline constexpr RuleInput kSelectionTypeIn[] = {{265}, {388}, {444}};
inline constexpr auto kSelectionTypeRows = CentreOnlyRows(kSelectionTypeLines);
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kSelectionTypeIn,
                                                      kSelectionCols, kSelectionTypeRows};
inline constexpr RuleInput kSelectionApsTypeIn[] = {{265}, {4102}, {444}};
inline constexpr auto kSelectionApsTypeRows = CentreOnlyRows(kSelectionApsTypeLines);
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kSelectionApsTypeIn,
                                                         kSelectionCols, kSelectionApsTypeRows};
inline constexpr RuleInput kCoverSelectionIn[] = {{388}, {444}};
inline constexpr auto kCoverSelectionRows = CentreOnlyRows(kCoverSelectionLines);
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverSelectionIn,
                                                       kSelectionCols, kCoverSelectionRows, 1, kNoCoverFromBypass};

// 75. No folding from Tray6 or the trays of a type-2 module.
int FoldingToInputBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, 1, FoldingToInputBin};

// 76. Folded sheets go to the booklet tray.
int FoldingToOutBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}, 1, FoldingToOutBin};

// 77. Folio folding excludes covers and insert sheets.
inline constexpr RuleInput kFoldingCoverIn[] = {{4097}, {404}, {405}, {406}};
inline constexpr const auto& kFoldingCoverRows = common::kFoldCoverRows;
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldingCoverIn, {}, kFoldingCoverRows};

// 78 to 80. No punching of super-thick paper, labels and OHP film.
inline constexpr Arg kPunchCols[] = {0, 771, 257, 1028, 514, 1542};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {344}};
inline constexpr Arg kPunchTypeRows[] = {
    4, 2, A, P, P, P, P, P,
    4, 9, A, P, P, P, P, P,
    4, 3, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};
inline constexpr RuleInput kPunchApsTypeIn[] = {{265}, {4102}, {344}};
inline constexpr Arg kPunchApsTypeRows[] = {
    7, 2, A, P, P, P, P, P,
    7, 9, A, P, P, P, P, P,
    7, 3, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {344}};
inline constexpr Arg kCoverPunchRows[] = {
    2, A, P, P, P, P, P,
    9, A, P, P, P, P, P,
    3, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1, kNoCoverFromBypass};

// 81. Punching needs the output tray, the finisher or a mailbox.
inline constexpr RuleInput kOutBinPunchIn[] = {{344}, {266}};
inline constexpr Arg kOutBinPunchRows[] = {
    0, X,  A,
    X, 23, A,
    X, 12, A,
    X, 2,  A,
    X, 3,  A,
    X, 4,  A,
    X, 5,  A,
    X, 6,  A,
    X, 7,  A,
    X, 8,  A,
    X, 9,  A,
    X, 10, A,
    X, 11, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kOutBinPunchIn, {},
                                                    kOutBinPunchRows, 0};

// 82, 83. No stapling of labels and OHP film (an absent staple position counts as stapling).
int NotStapled(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}};
inline constexpr Arg kOutBinTypeRows[] = {
    4, 9, P,
    4, 3, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, {}, kOutBinTypeRows,
                                                1, NotStapled};
inline constexpr RuleInput kOutBinApsTypeIn[] = {{265}, {4102}};
inline constexpr Arg kOutBinApsTypeRows[] = {
    7, 9, P,
    7, 3, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinApsTypeIn, {},
                                                   kOutBinApsTypeRows, 1, NotStapled};

// 84. No stapling with a label or OHP cover from the bypass tray.
int NoCoverFromBypassOrNotStapled(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCoverTypeIn[] = {{388}};
inline constexpr Arg kCoverTypeRows[] = {
    9, P,
    3, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeIn, {}, kCoverTypeRows,
                                                  1, NoCoverFromBypassOrNotStapled};

// 85. OHP interleaving sheets not from the tray that feeds the document, unless that is "Auto".
// Both trays are read first, then the row built from them is tested.
int OhpTrayNotTheSource(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kSourceOhpTrayIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner, kSourceOhpTrayIn,
                                                          {}, {}, 1, OhpTrayNotTheSource};

// 86. OHP interleaving sheets only with the default or the centre tray.
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kOhpCols[] = {1, 0};
inline constexpr Arg kSelectionOhpRows[] = {
    1,  P, A,
    14, P, A,
    3,  P, A,
    4,  P, A,
    5,  P, A,
    6,  P, A,
    7,  P, A,
    8,  P, A,
    9,  P, A,
    10, P, A,
    11, P, A,
    12, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOhpCols, kSelectionOhpRows};

// 87. No offset stacking of any kind with OHP interleaving sheets.
inline constexpr RuleInput kOffsetOhpIn[] = {{331}, {4121}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 0, 1, P,
    2, 0, 1, P,
    0, 1, 1, P,
    0, 2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                          kOffsetOhpRows};

// 88. Folio folding with no page composition; the other folding not with a poster.
inline constexpr RuleInput kComposeFoldingIn[] = {{4097}, {4112}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kComposeFoldingRows[] = {
    4, X, A, P, P,
    5, 1, A, P, A,
    5, 2, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldingIn, kComposeCols,
                                                   kComposeFoldingRows};

// 89. No offset unit with OHP interleaving sheets.
inline constexpr RuleInput kOffsetUnitOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetUnitOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetUnitOhpIn,
                                                         {}, kOffsetUnitOhpRows};

// 90. The normal print mode does not print at 1200 dpi.
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 91. A sample print is collated.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 92 to 107. Switched off: this model has no Z-folding, and its colour, barcode and mixed-staple settings are
// free.
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DUALCOLORtoBARCODE{"CSR_DUALCOLORtoBARCODE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PRINTTYPEtoBOXNUMBER{"CSR_PRINTTYPEtoBOXNUMBER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoZ_FOLDING{"CSR_COVERBINtoZ_FOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner, {},
                                                                {}, {}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoZ_FOLDING{"CSR_FINISHING_FOLDtoZ_FOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner, {}, {},
                                                               {}};
inline constexpr RuleSpec CSR_Z_FOLDtoOHPINSERTSHEET{"CSR_Z_FOLDtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoZ_FOLDING{"CSR_FOLDINGtoZ_FOLDING", kOwner, {}, {}, {}};

}  // namespace brund3
