// The constraint rules and the user-paper and staple facts of CQvDdmDorvelVup.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/dorvel/dorvel_rules.h"
#include "settingslib/models/frelsk/frelsk_facts.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/value_kit.h"

namespace dorvel::vup {

using namespace rule_values;
using value_tests::OneOf;

inline constexpr const char* kOwner = "CQvDdmDorvelVup";
inline constexpr LONG kCustomSize = 256;

// Rows over (output size, paper size, then one answer per column): "SameAsPaperSize" with each size of
// `SamePaper`, then each size of `Explicit` as the output size with any paper size.
template <const auto& SamePaper, const auto& Explicit, size_t Cols, class Results>
constexpr auto SizeRunRows(Results results) {
  std::array<Arg, (std::size(SamePaper) + std::size(Explicit)) * (2 + Cols)> rows{};
  size_t at = 0;
  auto line = [&](Arg output, Arg paper, LONG size) {
    rows[at++] = output;
    rows[at++] = paper;
    const std::array<LONG, Cols> r = results(size);
    for (LONG v : r) rows[at++] = v;
  };
  for (LONG size : SamePaper) line(words::kSameAsPaperSize, size, size);
  for (LONG size : Explicit) line(size, X, size);
  return rows;
}

// ---- the custom size, trays, insert sheets, covers and duplex

// A custom size whose long edge is shorter than its short edge.
int CustomEdgesSwapped(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{
    "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner, kCustomEdgesIn, {}, {}, A, CustomEdgesSwapped};

// Trays Auto, Tray1 to Tray4, Tray3Large, Tray4Large and Tray5 by the effective size: the earlier
// generation's sizes, the custom size (flag 20) as a user paper; an output size of its own never names the
// sizes that no tray takes, nor the custom size.
inline constexpr LONG kCustomSizeList[] = {kCustomSize};
inline constexpr auto kSameAsPaperTraySizes =
    words::Rows(words::Rows(kNamedTraySizes, kCustomSizeList), words::kUserSizes);
inline constexpr LONG kNamedOutputTraySizes[] = {8,   12,  9,   13,  11, 88, 70,  43,  73, 261, 258, 257, 1, 5,
                                                 278, 279, 6,   7,   259, 280, 14, 44, 276, 3,  260, 281, 82};
inline constexpr auto kOutputTraySizes = words::Rows(kNamedOutputTraySizes, words::kUserSizes);
constexpr std::array<LONG, 8> TrayResults(LONG size) {
  if (size == kCustomSize) {
    const LONG v = Flag(20);
    return {v, v, v, v, v, P, P, A};
  }
  return TraySizeResults(size);
}
constexpr std::array<LONG, 7> CoverTrayResults(LONG size) {
  const auto r = TrayResults(size);
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
}
// User papers 1 to 20 at flags 0 to 19, the custom size at flag 20.
inline constexpr FlagProvider kTrayFlags =
    JoinFlags<SlotFlags<&CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&CQvDdmDorvelVup::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, 20>>;

inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr auto kSourceSizeRows = SizeRunRows<kSameAsPaperTraySizes, kOutputTraySizes, 8>(TrayResults);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kInsertTrayCols, kSourceSizeRows, P, nullptr, {},
    kTrayFlags};
inline constexpr auto kInsertSizeRows = kSourceSizeRows;
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSIZE{
    "CSR_OHPINSERTSHEETBINtoPAPERSIZE", kOwner, kInsertTraySizeIn, kInsertTrayCols, kInsertSizeRows, P,
    rule_hooks::AllowedWhenOff<481>, {}, kTrayFlags,
    FlagCall::BeforeHook};
// A cover's own output size names every size but the custom one.
inline constexpr auto kCoverSizeRows = SizeRunRows<kSameAsPaperTraySizes, kTraySizes, 7>(CoverTrayResults);
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{
    "CSR_PAPERSIZEtoCOVERBIN", kOwner, kCoverTraySizeIn, kCoverTrayCols, kCoverSizeRows, P,
    rule_hooks::AllowedWhenOff<332>, {}, kTrayFlags,
    FlagCall::BeforeHook};

// Two-sided printing (None, LongEdge, ShortEdge) refused for A6, postcards and envelopes, and for user papers
// (flags 0 to 19) and the custom size (flag 20) outside the two-sided window.
inline constexpr LONG kOneSidedSizes[] = {70, 43, 73, 82};
inline constexpr auto kDuplexSameAsPaperSizes =
    words::Rows(words::Rows(kOneSidedSizes, kCustomSizeList), words::kUserSizes);
inline constexpr auto kDuplexOutputSizes = words::Rows(kOneSidedSizes, words::kUserSizes);
constexpr std::array<LONG, 3> DuplexResults(LONG size) {
  if (size == kCustomSize) return {A, Flag(20), Flag(20)};
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  return {A, P, P};
}
inline constexpr RuleInput kDuplexIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexRows = SizeRunRows<kDuplexSameAsPaperSizes, kDuplexOutputSizes, 3>(DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexIn, kDuplexCols, kDuplexRows, A, nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmFrelsk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&CQvDdmDorvelVup::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, 20>>};

// ---- stapling, output trays and paper types

// The staple classes and masks by the effective size, each size in turn ("SameAsPaperSize" with that paper
// size, then that output size).
inline constexpr RuleInput kSizeIn[] = {{262}, {8}};
inline constexpr SizeAnswer<1> kStapleClasses[] = {{9, {1}},   {8, {2}},   {13, {1}},  {12, {2}},
                                                   {1, {1}},   {3, {2}},   {258, {1}}, {257, {2}}};
inline constexpr auto kStapleClassRows = EffectiveSizeRows(kEachSizeInTurn, kStapleClasses);
inline constexpr FactSpec kStapleClass{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B", kSizeIn, {}, kStapleClassRows};
inline constexpr SizeAnswer<1> kStapleMasks[] = {{9, {35}},  {8, {34}},   {13, {1}},  {12, {34}},
                                                 {259, {3}}, {1, {35}},   {14, {34}}, {5, {34}},
                                                 {3, {34}},  {258, {1}},  {257, {34}}, {260, {32}}};
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kEachSizeInTurn, kStapleMasks);
// No row: the mask then comes from the custom size or the user paper.
inline constexpr LONG kNoStapleMaskRow = -1;
inline constexpr FactSpec kStapleMask{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C", kSizeIn, {}, kStapleMaskRows, {},
                                      kNoStapleMaskRow};

// Custom and user papers that finisher 3 staples at its corner and double positions; the finisher's and the
// main tray's user papers.
inline constexpr PaperWindow kStapleWindow{1820, 2970, 2032, 4318,
                                           [](LONG s, LONG l) { return s >= 2032 || l <= 2970; }};
inline constexpr PaperWindow kFinisherWindow{1820, 2970, 2032, 4318,
                                             [](LONG s, LONG l) { return s >= 2032 || l <= 2972; }};

// Staple positions by pages per sheet (295) and orientation (portrait, landscape). No staple and the mixed sizes
// first; then, by the finisher type (807, read once), the rows of finisher 3 with the staple mask or those of any
// other finisher with the staple class, either asked once when the corner rows are reached (kStapleAsked, always
// set, makes the class's corner rows ask it). The flags: bit k of the mask or of the class.
void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr int kStapleAsked = 32;
inline constexpr LONG kCornerStaples[] = {2, 4, 8, 6};
inline constexpr Arg kStapleFreeRows[] = {
    0,  X, A, A,
    9,  X, A, A,
    10, X, A, A,
};
template <bool Finisher3>
constexpr auto StapleRows() {
  constexpr size_t kRows = 4 + (Finisher3 ? 1 : 0) + 4 * 6;
  return words::GeneratedRows<4, kRows>([](auto row) {
    const Arg corner = Finisher3 ? Arg(AnyFlag(0, 1)) : Arg(Flag(kStapleAsked));
    for (LONG position : kCornerStaples) row({position, X, corner, corner});
    if (Finisher3) row({11, X, AnyFlag(4, 5), AnyFlag(4, 5)});
    const Arg lo = Flag(0), hi = Flag(1);
    for (LONG position : {1, 5, 3, 7})
      for (LONG pages : {1, 2, 4, 8, 16, 32}) {
        const bool even = pages == 1 || pages == 4 || pages == 16;
        const bool leftRight = position == 1 || position == 5;
        row({position, pages, even == leftRight ? lo : hi, even == leftRight ? hi : lo});
      }
  });
}
inline constexpr auto kStapleFinisher3Rows = StapleRows<true>();
inline constexpr auto kStapleRows = StapleRows<false>();
inline constexpr RuleInput kStapleIn[] = {{320}, {295}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr RuleGroup kStapleGroups[] = {{807, 3, kStapleFinisher3Rows, nullptr, StapleMaskFlags},
                                              {0, 0, kStapleRows, nullptr, StapleClassFlags}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStapleIn, kOrientationCols, kStapleFreeRows, P, nullptr,
    kStapleGroups, nullptr, FlagCall::AtFirstFlagRow, nullptr, GroupCall::AfterOwnRows};

// Corner staples with finisher 1 need an output size of their own among these.
bool Finisher1CornerStaple(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOutStapleIn[] = {{262}, {8}};
inline constexpr Arg kOutStapleRows[] = {
    9,   X, A,
    8,   X, A,
    13,  X, A,
    12,  X, A,
    1,   X, A,
    14,  X, A,
    5,   X, A,
    3,   X, A,
    258, X, A,
    257, X, A,
    259, X, A,
    X,   X, P,
};
inline constexpr RuleGroup kOutStapleGroups[] = {{0, 0, kOutStapleRows, Finisher1CornerStaple}, {0, 0, {}}};
inline constexpr RuleSpec CSR_OUTPAPERtoSTAPLE{"CSR_OUTPAPERtoSTAPLE", kOwner, kOutStapleIn, {}, {}, A, nullptr,
                                               kOutStapleGroups};

// Output trays MainTray (1), Finisher (12), the main tray of finisher 3 (23), BookletTray (21) and SideJun (15)
// by the effective size; with finisher 3 user papers by the finisher's (flags 0 to 19) and the main tray's
// (20 to 39) windows and the custom size by the finisher's (flag 41).
inline constexpr LONG kOutBinNamedSizes[] = {8,   12, 9, 13, 11, 88,  70,  43, 82, 278, 73,  261, 279, 6,
                                             7,   259, 280, 1, 5,  14, 276, 3,  260, 258, 257, 281, 44};
inline constexpr auto kOutBinSizes =
    words::Rows(words::Rows(kOutBinNamedSizes, kCustomSizeList), words::kUserSizes);
inline constexpr auto kOutBinOutputSizes = words::Rows(kOutBinNamedSizes, words::kUserSizes);
inline constexpr LONG kEveryTraySizes[] = {8, 12, 9, 1, 5, 14, 3, 257};
inline constexpr LONG kNoBookletSizes[] = {13, 259, 258};
template <bool Finisher3>
constexpr std::array<LONG, 5> OutBinResults(LONG size) {
  if (OneOf(size, kEveryTraySizes) || (Finisher3 && size == 260))
    return Finisher3 ? std::array<LONG, 5>{A, A, A, A, A} : std::array<LONG, 5>{A, A, P, P, A};
  if (OneOf(size, kNoBookletSizes))
    return Finisher3 ? std::array<LONG, 5>{A, A, A, P, A} : std::array<LONG, 5>{A, A, P, P, A};
  if (size == 261) return {A, P, P, P, P};
  if (Finisher3 && size == kCustomSize) return {A, Flag(41), A, P, A};
  if (Finisher3 && words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size, 20), P, A};
  return Finisher3 ? std::array<LONG, 5>{A, P, A, P, A} : std::array<LONG, 5>{A, P, P, P, A};
}
void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleInput kOutBinIn[] = {{262}, {8}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 12, 23, 21, 15};
inline constexpr auto kOutBinFinisher3Rows = SizeRunRows<kOutBinSizes, kOutBinOutputSizes, 5>(OutBinResults<true>);
inline constexpr auto kOutBinRows = SizeRunRows<kOutBinSizes, kOutBinSizes, 5>(OutBinResults<false>);
inline constexpr RuleGroup kOutBinGroups[] = {{807, 3, kOutBinFinisher3Rows}, {0, 0, kOutBinRows}};
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, kOutBinIn, kOutBinCols, {}, P,
                                               nullptr, kOutBinGroups, OutBinFlags};

// Postcards, envelopes, 4X6 and 5X7 on thick paper only; SRA3 not on thin, transparent, label or reversed
// plain paper; the custom size and user papers 1 to 19 not on transparencies.
int PaperTypeByOutputPaper(CMemberLists& owner, CAttrSet& set, int* result);
// The same with the size read as the effective paper size: the output size, the paper size only behind
// "SameAsPaperSize".
int PaperTypeByEffectiveSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, {}, {}, {}, A,
                                                  PaperTypeByOutputPaper};

// The fax drivers' paper-type rule, switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_FAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmDorvelVup_FAX", {}, {}, {}};

}  // namespace dorvel::vup
