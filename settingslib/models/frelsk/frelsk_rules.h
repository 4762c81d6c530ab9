// The constraint rules and device-option members of CQvDdmFrelsk_a.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/value_kit.h"

namespace frelsk {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmFrelsk_a";

// ---- options and finisher

// Black and white only with the offered colour adjustment.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// Tray module 1 has the standard third and fourth trays, module 2 the large ones.
inline constexpr RuleInput kTrayModuleBinIn[] = {{805}, {265}};
inline constexpr Arg kTrayModuleBinRows[] = {
    1, 261, P,
    1, 262, P,
    2, 2,   P,
    2, 257, P,
};
inline constexpr RuleSpec CSR_TRAYMODULEtoINPUTBIN{"CSR_TRAYMODULEtoINPUTBIN", kOwner, kTrayModuleBinIn, {},
                                                   kTrayModuleBinRows};

// Every print type but 0 needs the hard disk.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(dumarel::CSR_HDD, kOwner);

// The stacker needs the finisher, the face-up tray the side tray.
inline constexpr RuleInput kExtDischargeIn[] = {{773}, {780}, {444}};
inline constexpr Arg kExtDischargeRows[] = {
    0, 0, 1, P,
    1, 0, 1, A,
    0, 1, 1, P,
    1, 1, 1, A,
    0, 0, 2, P,
    1, 0, 2, P,
    0, 1, 2, A,
    1, 1, 2, A,
    0, 0, 0, A,
    1, 0, 0, A,
    0, 1, 0, A,
    1, 1, 0, A,
};
inline constexpr RuleSpec CSR_FINISHERorSIDETRAYtoEXTDISCHARGE{"CSR_FINISHERorSIDETRAYtoEXTDISCHARGE", kOwner,
                                                               kExtDischargeIn, {}, kExtDischargeRows, P};

// Stapling needs the finisher.
inline constexpr RuleInput kFinisherStapleIn[] = {{773}, {320}};
inline constexpr Arg kFinisherStapleRows[] = {
    1, X, A,
    0, 0, A,
    0, X, P,
};
inline constexpr RuleSpec CSR_FINISHERtoSTAPLE{"CSR_FINISHERtoSTAPLE", kOwner, kFinisherStapleIn, {},
                                               kFinisherStapleRows, P};

// A blank cover without collation only for one copy.
inline constexpr RuleInput kCoverCopiesIn[] = {{332}, {18}, {12}};
inline constexpr Arg kCoverCopiesRows[] = {
    0, 1, X, A,
    0, 0, X, A,
    1, 1, X, A,
    1, 0, X, A,
    2, 1, X, A,
    2, 0, 1, A,
};
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES{"CSR_COVERTYPEtoCOPIES", kOwner, kCoverCopiesIn, {}, kCoverCopiesRows,
                                                P};

// A1, A2 and 10X11 need an output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// ---- paper sizes: by the effective size, against the paper source per paper-size group, the output bin and
// two-sided printing.

// The sizes of the rows, in row order: the named sizes, then User1 to User20.
inline constexpr LONG kNamedSizes[] = {8,   12,  9,   13, 11, 88, 70,  43,  73,  261, 258, 257, 1,  5,
                                       278, 279, 6,   7,  259, 280, 14, 44, 276, 3,   260, 281, 82};
inline constexpr auto kRowSizes = words::Rows(kNamedSizes, words::kUserSizes);

// Paper-source patterns over Auto, Tray1, Tray2, Tray3, Tray4, Tray3Large, Tray4Large, Tray5: every source;
// all but the large trays; all but the large trays and Tray5; Tray5 only; none; user papers by their fit to the
// trays, Tray5 always.
enum SourcePattern { kAllSources, kStandard, kStandardNoTray5, kTray5Only, kNoSource, kUserFit };
struct SourceSizes {
  LONG size;
  SourcePattern groups[5];
};
inline constexpr SourceSizes kSourceSizes[] = {
    {8,   {kStandard,  kStandard,  kStandard,  kStandard,  kStandard}},
    {12,  {kNoSource,  kStandard,  kTray5Only, kNoSource,  kNoSource}},
    {9,   {kAllSources, kAllSources, kAllSources, kAllSources, kAllSources}},
    {13,  {kAllSources, kAllSources, kAllSources, kAllSources, kAllSources}},
    {11,  {kStandard,  kStandard,  kStandard,  kStandard,  kTray5Only}},
    {88,  {kNoSource,  kTray5Only, kTray5Only, kNoSource,  kNoSource}},
    {70,  {kTray5Only, kTray5Only, kTray5Only, kTray5Only, kTray5Only}},
    {43,  {kNoSource,  kTray5Only, kNoSource,  kNoSource,  kNoSource}},
    {73,  {kNoSource,  kTray5Only, kNoSource,  kNoSource,  kNoSource}},
    {261, {kTray5Only, kTray5Only, kTray5Only, kTray5Only, kTray5Only}},
    {258, {kNoSource,  kNoSource,  kStandard,  kNoSource,  kNoSource}},
    {257, {kNoSource,  kNoSource,  kStandard,  kNoSource,  kNoSource}},
    {1,   {kAllSources, kAllSources, kAllSources, kAllSources, kAllSources}},
    {5,   {kStandard,  kStandard,  kStandard,  kStandard,  kStandard}},
    {278, {kTray5Only, kNoSource,  kTray5Only, kTray5Only, kTray5Only}},
    {279, {kTray5Only, kTray5Only, kTray5Only, kTray5Only, kTray5Only}},
    {6,   {kTray5Only, kNoSource,  kNoSource,  kTray5Only, kStandard}},
    {7,   {kTray5Only, kNoSource,  kNoSource,  kTray5Only, kTray5Only}},
    {259, {kTray5Only, kNoSource,  kNoSource,  kTray5Only, kStandard}},
    {280, {kTray5Only, kNoSource,  kNoSource,  kTray5Only, kTray5Only}},
    {14,  {kStandard,  kStandard,  kStandard,  kStandard,  kStandard}},
    {44,  {kTray5Only, kTray5Only, kTray5Only, kTray5Only, kTray5Only}},
    {276, {kTray5Only, kTray5Only, kTray5Only, kTray5Only, kTray5Only}},
    {3,   {kStandard,  kStandard,  kStandard,  kStandard,  kStandard}},
    {260, {kTray5Only, kTray5Only, kTray5Only, kTray5Only, kTray5Only}},
    {281, {kTray5Only, kTray5Only, kTray5Only, kTray5Only, kTray5Only}},
    {82,  {kNoSource,  kTray5Only, kNoSource,  kNoSource,  kNoSource}},
};
static_assert(std::size(kSourceSizes) == std::size(kNamedSizes));

constexpr SourcePattern SourcePatternOf(LONG size, LONG group) {
  if (words::IsUserSize(size)) return kUserFit;
  for (const SourceSizes& s : kSourceSizes)
    if (s.size == size) return s.groups[group];
  throw "a size without a paper-source row";
}
constexpr std::array<LONG, 8> SourceResults(SourcePattern p, LONG size) {
  switch (p) {
    case kAllSources: return {A, A, A, A, A, A, A, A};
    case kStandard: return {A, A, A, A, A, P, P, A};
    case kStandardNoTray5: return {A, A, A, A, A, P, P, P};
    case kTray5Only: return {P, P, P, P, P, P, P, A};
    case kNoSource: return {P, P, P, P, P, P, P, P};
    case kUserFit: {
      const LONG f = UserFlag(size);
      return {f, f, f, f, f, P, P, A};
    }
  }
  throw "no such pattern";
}

// Per paper-size group 0 to 4, each size printed at its own size, then each output size with any paper size;
// in group 1 16KAI and 8KAI as output sizes come from Tray5 only.
inline constexpr RuleInput kPaperSourceSizeIn[] = {{804}, {262}, {8}, {265}};
inline constexpr Arg kPaperSourceCols[] = {7, 1, 3, 2, 257, 261, 262, 4};
// `adjust(size, group, pattern)` gives a derived class's pattern of a size in a group.
constexpr SourcePattern SameSourcePattern(LONG, LONG, SourcePattern p) { return p; }
template <class Adjust>
constexpr auto PaperSourceSizeRows(Adjust adjust) {
  constexpr size_t kStride = 3 + std::size(kPaperSourceCols);
  std::array<Arg, 5 * 2 * std::size(kRowSizes) * kStride> rows{};
  size_t at = 0;
  for (LONG group = 0; group < 5; ++group)
    for (int run = 0; run < 2; ++run)
      for (LONG size : kRowSizes) {
        rows[at++] = group;
        rows[at++] = run == 0 ? Arg(words::kSameAsPaperSize) : Arg(size);
        rows[at++] = run == 0 ? Arg(size) : Arg(X);
        SourcePattern p = SourcePatternOf(size, group);
        if (group == 1 && run == 1 && (size == 258 || size == 257)) p = kTray5Only;
        for (LONG r : SourceResults(adjust(size, group, p), size)) rows[at++] = r;
      }
  if (at != rows.size()) throw "paper-source rows do not fill the table";
  return rows;
}
inline constexpr auto kPaperSourceSizeRows = PaperSourceSizeRows(SameSourcePattern);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kPaperSourceSizeIn, kPaperSourceCols, kPaperSourceSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// Output bins MainTray, SideJun, Finisher: every bin; not the finisher; the main tray only.
inline constexpr LONG kNotToFinisher[] = {11, 88, 70, 43, 73, 278, 279, 6, 7, 280, 44, 276, 260, 281, 82};
using value_tests::OneOf;
inline constexpr RuleInput kOutBinPaperIn[] = {{262}, {8}, {266}};
inline constexpr Arg kOutBinPaperCols[] = {1, 15, 12};
inline constexpr auto kOutBinPaperRows = EffectiveSizeRows<kRowSizes, 0, 3>(kSameAsPaperFirst, {}, [](LONG size) {
  if (size == 261) return std::array<LONG, 3>{A, P, P};
  if (words::IsUserSize(size) || OneOf(size, kNotToFinisher)) return std::array<LONG, 3>{A, A, P};
  return std::array<LONG, 3>{A, A, A};
});
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, kOutBinPaperIn, kOutBinPaperCols,
                                               kOutBinPaperRows, P};

// Two-sided printing: every mode; one-sided only; user papers by their fit.
inline constexpr LONG kOneSidedOnly[] = {88, 70, 43, 73, 261, 278, 279, 260, 82};
inline constexpr RuleInput kDuplexPaperIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexPaperCols[] = {1, 2, 3};
inline constexpr auto kDuplexPaperRows = EffectiveSizeRows<kRowSizes, 0, 3>(kSameAsPaperFirst, {}, [](LONG size) {
  if (words::IsUserSize(size)) return std::array<LONG, 3>{A, UserFlag(size), UserFlag(size)};
  if (OneOf(size, kOneSidedOnly)) return std::array<LONG, 3>{A, P, P};
  return std::array<LONG, 3>{A, A, A};
});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexPaperIn, kDuplexPaperCols, kDuplexPaperRows, P, nullptr, {},
    SlotFlags<&CQvDdmFrelsk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// ---- paper types

// The paper types of the rows, in row order.
inline constexpr LONG kRowTypes[] = {0,  1,  2,  3,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 22, 24, 25, 28,
                                     29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 48};

// Small sizes, SRA3 and user sizes from Tray5 refuse the listed paper types.
inline constexpr LONG kSmallSizes[] = {43, 82, 278, 279, 73};
inline constexpr LONG kSmallSizeTypes[] = {10, 0, 22, 11, 12, 3, 9, 24, 25, 29, 30, 13, 14, 15, 16, 17};
inline constexpr LONG kSra3Size[] = {261};
inline constexpr LONG kSra3Types[] = {22, 12, 3, 9};
inline constexpr LONG kOhpType[] = {3};
struct SizeTypes {
  std::span<const LONG> sizes, types;
};
inline constexpr SizeTypes kTray5Types[] = {
    {kSmallSizes, kSmallSizeTypes}, {kSra3Size, kSra3Types}, {words::kUserSizes, kOhpType}};
inline constexpr RuleInput kOutPaperTypeIn[] = {{262}, {8}, {265}, {388}};
inline constexpr auto kOutPaperTypeRows = [] {
  constexpr size_t kLines = 2 * (std::size(kSmallSizes) * std::size(kSmallSizeTypes) +
                                 std::size(kSra3Size) * std::size(kSra3Types) + std::size(words::kUserSizes));
  std::array<Arg, kLines * 5> rows{};
  size_t at = 0;
  for (const SizeTypes& g : kTray5Types)
    for (LONG size : g.sizes)
      for (int run = 0; run < 2; ++run)
        for (LONG type : g.types) {
          rows[at++] = run == 0 ? Arg(words::kSameAsPaperSize) : Arg(size);
          rows[at++] = run == 0 ? Arg(size) : Arg(X);
          rows[at++] = words::kTray5;
          rows[at++] = type;
          rows[at++] = P;
        }
  if (at != rows.size()) throw "paper-type rows do not fill the table";
  return rows;
}();
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, kOutPaperTypeIn, {},
                                                  kOutPaperTypeRows};

// One row per paper type: the paper type with the paper source before or after it (or none), then the results
// per column.
enum class SourceAt { None, Before, After };
template <size_t Cols, SourceAt At, class Results>
constexpr auto TypeRows(LONG source, Results results) {
  constexpr size_t kStride = Cols + (At == SourceAt::None ? 1 : 2);
  std::array<Arg, std::size(kRowTypes) * kStride> rows{};
  size_t n = 0;
  for (LONG type : kRowTypes) {
    if (At == SourceAt::Before) rows[n++] = source;
    rows[n++] = type;
    if (At == SourceAt::After) rows[n++] = source;
    for (LONG r : results(type)) rows[n++] = r;
  }
  return rows;
}

// From Tray5 the thick types of automatic selection are refused (any type from Auto is allowed); the rows
// apply only with that paper source.
inline constexpr LONG kThickAutoTypes[] = {31, 32, 33, 34, 35, 45};
inline constexpr RuleInput kSourceTypeIn[] = {{388}, {265}};
inline constexpr RuleInput kSourceTypeApsIn[] = {{4102}, {265}};
inline constexpr Arg kSourceTypeCols[] = {7, 1, 3, 2, 257, 261, 262, 4};
inline constexpr auto kSourceTypeRows = TypeRows<8, SourceAt::None>(0, [](LONG type) {
  return std::array<LONG, 8>{A, A, A, A, A, A, A, OneOf(type, kThickAutoTypes) ? P : A};
});
inline constexpr RuleGroup kFromTray5[] = {{265, words::kTray5, kSourceTypeRows}, {0, 0, {}}};
inline constexpr RuleGroup kFromAuto[] = {{265, words::kAutoTray, kSourceTypeRows}, {0, 0, {}}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPE{"CSR_PAPERSOURCEtoPAPERTYPE", kOwner, kSourceTypeIn,
                                                     kSourceTypeCols, {}, A, nullptr, kFromTray5};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, kSourceTypeApsIn,
                                                        kSourceTypeCols, {}, A, nullptr, kFromAuto};

// Heavy, coated and transparent types from Tray5 (or by automatic selection) not to the finisher.
inline constexpr LONG kNoFinisherTypes[] = {1,  2,  3,  7,  8,  9,  12, 24, 25, 29,
                                            30, 36, 37, 38, 39, 40, 41, 42, 43, 44};
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr RuleInput kOutBinTypeApsIn[] = {{265}, {4102}, {266}};
inline constexpr Arg kOutBinTypeCols[] = {1, 15, 12};
constexpr std::array<LONG, 3> OutBinTypeResults(LONG type) { return {A, A, OneOf(type, kNoFinisherTypes) ? P : A}; }
inline constexpr auto kOutBinTypeRows = TypeRows<3, SourceAt::Before>(words::kTray5, OutBinTypeResults);
inline constexpr auto kOutBinTypeApsRows = TypeRows<3, SourceAt::Before>(words::kAutoTray, OutBinTypeResults);
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, kOutBinTypeCols,
                                                kOutBinTypeRows};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinTypeApsIn,
                                                   kOutBinTypeCols, kOutBinTypeApsRows};

// Thin, reversed, superthick, transparent and label types from Tray5 (or by automatic selection) one-sided.
inline constexpr LONG kOneSidedTypes[] = {2, 3, 7, 8, 9, 12, 22, 25, 29, 30, 40, 41, 42, 43, 44};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr RuleInput kDuplexTypeApsIn[] = {{4102}, {265}, {16}};
inline constexpr Arg kDuplexTypeCols[] = {1, 2, 3};
constexpr std::array<LONG, 3> DuplexTypeResults(LONG type) {
  const LONG twoSided = OneOf(type, kOneSidedTypes) ? P : A;
  return {A, twoSided, twoSided};
}
inline constexpr auto kDuplexTypeRows = TypeRows<3, SourceAt::After>(words::kTray5, DuplexTypeResults);
inline constexpr auto kDuplexTypeApsRows = TypeRows<3, SourceAt::After>(words::kAutoTray, DuplexTypeResults);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexTypeCols,
                                                kDuplexTypeRows};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexTypeApsIn,
                                                   kDuplexTypeCols, kDuplexTypeApsRows};

// ---- layout and finishing

// Only 1-up with poster or booklet.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(dumarel::CSR_NUPtoPAGECOMPOSETYPE, kOwner);

// N-up above 1 excludes form creation and overlay printing.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kOwner);

// A booklet needs long-edge two-sided printing, a poster one-sided.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(dumarel::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// A booklet needs an output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// A poster needs the print position LeftUpper.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoORIGIN, kOwner);

// Every listed paper source takes every duplex mode.
inline constexpr RuleInput kDuplexSourceIn[] = {{265}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr Arg kDuplexSourceRows[] = {
    7,   A, A, A,
    1,   A, A, A,
    3,   A, A, A,
    2,   A, A, A,
    257, A, A, A,
    261, A, A, A,
    262, A, A, A,
    4,   A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoINPUTBIN{"CSR_DUPLEXtoINPUTBIN", kOwner, kDuplexSourceIn, kDuplexCols,
                                               kDuplexSourceRows, P};

// The binding margin by the edge it binds on the printed sheet, by orientation (portrait, landscape) and duplex.
inline constexpr LONG kMarginSides[] = {0, 6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr LONG kNups[] = {1, 2, 4, 8, 16, 32};
constexpr bool Turned(LONG nup) { return nup == 2 || nup == 8 || nup == 32; }
// Results (portrait, landscape) of one margin side, page turn and duplex mode.
constexpr std::array<LONG, 2> MarginSideResults(LONG side, bool turned, LONG duplex) {
  if (side == 0) return {A, A};
  const bool shortSide = side == 6 || side == 8 || side == 4 || side == 5;
  // Whether the side lies on that edge in portrait (without a turn).
  const bool uprightPortrait = side == 6 || side == 8 || side == 1 || side == 2;
  const bool portrait = uprightPortrait != turned;
  const std::array<LONG, 2> byOrientation = {portrait ? A : P, portrait ? P : A};
  const LONG flipOnSide = shortSide ? 3 : 2;  // the duplex mode that flips on that kind of edge
  if (duplex == 1 || duplex == flipOnSide) return byOrientation;
  return {P, P};
}
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr auto kMarginSideRows = [] {
  std::array<Arg, std::size(kMarginSides) * std::size(kNups) * 3 * 5> rows{};
  size_t at = 0;
  for (LONG side : kMarginSides)
    for (LONG nup : kNups)
      for (LONG duplex = 1; duplex <= 3; ++duplex) {
        rows[at++] = side;
        rows[at++] = nup;
        rows[at++] = duplex;
        for (LONG r : MarginSideResults(side, Turned(nup), duplex)) rows[at++] = r;
      }
  if (at != rows.size()) throw "margin-side rows do not fill the table";
  return rows;
}();
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE, kOwner);

// A binding margin excludes poster and booklet.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// Stapling excludes poster and booklet.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION, kOwner);

// Poster and booklet exclude form creation and overlay printing.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// A poster takes no cover.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, kOwner);

// Paper or covers from Tray5 do not go to the stacker.
inline constexpr RuleInput kManualOutputIn[] = {{265}, {333}, {444}};
inline constexpr Arg kOutputCols[] = {0, 1, 2};
inline constexpr Arg kManualOutputRows[] = {
    4, X, A, P, A,
    X, 4, A, P, A,
};
inline constexpr RuleSpec CSR_MANUAL_BINtoOUTPUT_SELECTION{"CSR_MANUAL_BINtoOUTPUT_SELECTION", kOwner, kManualOutputIn,
                                                           kOutputCols, kManualOutputRows};

// Rows of a staple position 1 to 10 against one more input.
template <size_t N>
constexpr auto StapleRows(std::array<LONG, N> tail) {
  std::array<Arg, 10 * (N + 1)> rows{};
  size_t at = 0;
  for (LONG s = 1; s <= 10; ++s) {
    rows[at++] = s;
    for (LONG t : tail) rows[at++] = t;
  }
  return rows;
}

// Paper from Tray5 is not stapled.
inline constexpr RuleInput kManualStapleIn[] = {{320}, {265}};
inline constexpr Arg kNoStapleAnySource[] = {
    0, X, A,
};
inline constexpr auto kManualStapleRows = words::Rows(kNoStapleAnySource, StapleRows<2>({words::kTray5, P}));
inline constexpr RuleSpec CSR_MANUAL_BINtoSTAPLEPOSITION{"CSR_MANUAL_BINtoSTAPLEPOSITION", kOwner, kManualStapleIn, {},
                                                         kManualStapleRows};

// A stapled document takes no cover from Tray5.
inline constexpr RuleInput kCoverBinStapleIn[] = {{320}, {332}, {333}};
inline constexpr Arg kNoStapleAnyCover[] = {
    0, X, X, A,
};
inline constexpr auto kCoverBinStapleRows = [] {
  std::array<Arg, 4 + 10 * 3 * 4> rows{};
  size_t at = 0;
  for (const Arg& a : kNoStapleAnyCover) rows[at++] = a;
  for (LONG s = 1; s <= 10; ++s)
    for (LONG cover = 0; cover <= 2; ++cover) {
      rows[at++] = s;
      rows[at++] = cover;
      rows[at++] = words::kTray5;
      rows[at++] = cover == 0 ? A : P;
    }
  return rows;
}();
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoSTAPLEPOSITION{"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", kOwner,
                                                              kCoverBinStapleIn, {}, kCoverBinStapleRows};

// Positions 1 to 8 need an output paper size, 9 and 10 "SameAsPaperSize".
inline constexpr RuleInput kStapleOutputIn[] = {{320}, {262}};
inline constexpr auto kStapleOutputRows = [] {
  std::array<Arg, 2 * 3 + 10 * 2 * 3> rows{};
  size_t at = 0;
  for (const Arg& a : {Arg(0), Arg(267), Arg(A), Arg(0), Arg(X), Arg(A)}) rows[at++] = a;
  for (LONG s = 1; s <= 10; ++s) {
    const bool sameSize = s >= 9;
    for (const Arg& a : {Arg(s), Arg(267), Arg(sameSize ? A : P), Arg(s), Arg(X), Arg(sameSize ? P : A)})
      rows[at++] = a;
  }
  return rows;
}();
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE =
    common::OwnedBy(dumarel::CSR_STAPLEPOSITIONtoDMPAPER_NONE, kOwner);

// Stapled output goes to the finisher only.
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 15, 12};
inline constexpr Arg kNoStapleAnyBin[] = {
    0, A, A, A,
};
inline constexpr auto kOutBinStapleRows = words::Rows(kNoStapleAnyBin, StapleRows<3>({P, P, A}));
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn,
                                                     kOutBinCols, kOutBinStapleRows};

// Stapling needs collation.
inline constexpr RuleInput kStapleCollateIn[] = {{320}, {18}};
inline constexpr Arg kCollateCols[] = {1, 0};
inline constexpr Arg kStapleCollateRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE = common::OwnedBy(dumarel::CSR_STAPLEPOSITIONtoCOLLATE, kOwner);

// ---- staple positions, N-up and print types

// Positions that pass without a size or source class: none, single corners and positions 9 and 10.
inline constexpr LONG kFreePositions[] = {0, 9, 10, 2, 4, 8, 6};
// Results (portrait, landscape) of the double staples on an upright and on a turned page: S where the page's
// short-class flag (flag 0) allows, L where its long-class flag (flag 1) allows.
inline constexpr LONG kS = Flag(0), kL = Flag(1);
constexpr std::array<LONG, 2> DoubleStapleResults(LONG position, bool turned) {
  const bool sideEdge = position == 1 || position == 5;
  return sideEdge != turned ? std::array<LONG, 2>{kS, kL} : std::array<LONG, 2>{kL, kS};
}
template <size_t N>
constexpr auto StapleClassRows(const LONG (&free)[N]) {
  std::array<Arg, (N + 4 * std::size(kNups)) * 4> rows{};
  size_t at = 0;
  for (LONG s : free)
    for (const Arg& a : {Arg(s), Arg(X), Arg(A), Arg(A)}) rows[at++] = a;
  for (LONG s : {1, 5, 3, 7})
    for (LONG nup : kNups) {
      rows[at++] = s;
      rows[at++] = nup;
      for (LONG r : DoubleStapleResults(s, Turned(nup))) rows[at++] = r;
    }
  if (at != rows.size()) throw "staple rows do not fill the table";
  return rows;
}
inline constexpr auto kStapleClassRows = StapleClassRows(kFreePositions);
inline constexpr RuleInput kStapleNupIn[] = {{320}, {295}, {7}};

// The size class of the effective size: 1 for B5, 8.5X11, A4 and 16KAI, 2 for B4, 11X17, A3 and 8KAI.
inline constexpr RuleInput kSizeClassIn[] = {{262}, {8}};
inline constexpr SizeAnswer<1> kSizeClasses[] = {
    {13, {1}}, {1, {1}}, {9, {1}}, {12, {2}}, {3, {2}}, {8, {2}}, {258, {1}}, {257, {2}},
};
// The rows alternate per size: printed at its own size, then as the output size.
inline constexpr auto kSizeClassRows = [] {
  std::array<Arg, std::size(kSizeClasses) * 2 * 3> rows{};
  size_t at = 0;
  for (const SizeAnswer<1>& s : kSizeClasses)
    for (const Arg& a : {Arg(267), Arg(s.size), Arg(s.answers[0]), Arg(s.size), Arg(X), Arg(s.answers[0])})
      rows[at++] = a;
  return rows;
}();
inline constexpr FactSpec kSizeClass{"LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kSizeClassIn, {},
                                     kSizeClassRows};
// The source class of the paper source: 3 for Auto and Tray1 to Tray5, 1 for the large trays.
inline constexpr RuleInput kSourceClassIn[] = {{265}};
inline constexpr Arg kSourceClassRows[] = {
    7,   3,
    1,   3,
    3,   3,
    2,   3,
    257, 3,
    261, 1,
    262, 1,
    4,   3,
};
inline constexpr FactSpec kSourceClass{"LO_CSR_INPUTBIN_NUP_ORIENTATION", kSourceClassIn, {}, kSourceClassRows};

inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStapleNupIn, kOrientationCols, kStapleClassRows, P,
    nullptr, {}, MaskFlags<&CQvDdmFrelsk_a::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};
inline constexpr RuleSpec CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION{
    "CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION", kOwner, kStapleNupIn, kOrientationCols, kStapleClassRows, P,
    nullptr, {}, MaskFlags<&CQvDdmFrelsk_a::LO_CSR_INPUTBIN_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};

// Double staples with two-sided printing: on the edge that the duplex mode flips on.
constexpr std::array<LONG, 2> DuplexStapleResults(LONG duplex, LONG position, bool turned) {
  const bool sideEdge = position == 1 || position == 5;
  const bool portraitAllowed = (duplex == 2) == (sideEdge != turned);
  return {portraitAllowed ? A : P, portraitAllowed ? P : A};
}
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
template <size_t N>
constexpr auto DuplexStapleRows(const LONG (&free)[N]) {
  std::array<Arg, (1 + N + 2 * 4 * std::size(kNups)) * 5> rows{};
  size_t at = 0;
  for (const Arg& a : {Arg(1), Arg(X), Arg(X), Arg(A), Arg(A)}) rows[at++] = a;
  for (LONG s : free)
    for (const Arg& a : {Arg(X), Arg(s), Arg(X), Arg(A), Arg(A)}) rows[at++] = a;
  for (LONG duplex : {2, 3})
    for (LONG s : {1, 5, 3, 7})
      for (LONG nup : kNups) {
        rows[at++] = duplex;
        rows[at++] = s;
        rows[at++] = nup;
        for (LONG r : DuplexStapleResults(duplex, s, Turned(nup))) rows[at++] = r;
      }
  if (at != rows.size()) throw "duplex staple rows do not fill the table";
  return rows;
}
inline constexpr auto kDuplexStapleRows = DuplexStapleRows(kFreePositions);
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION = common::OwnedBy(dumarel::CSR_DUPLEXtoSTAPLEPOSITION, kOwner);

// A binding margin takes the staples on its own edge.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
inline constexpr Arg kMarginStapleFreeRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr Arg kMarginStapleEdgeRows[] = {
    4, 2, A,
    4, 1, A,
    4, 8, A,
    1, 2, A,
    1, 1, A,
    1, 8, A,
    5, 4, A,
    5, 5, A,
    5, 6, A,
    2, 4, A,
    2, 5, A,
    2, 6, A,
    6, 2, A,
    6, 3, A,
    6, 4, A,
    3, 2, A,
    3, 3, A,
    3, 4, A,
    8, 8, A,
    8, 7, A,
    8, 6, A,
    7, 8, A,
    7, 7, A,
    7, 6, A,
};
inline constexpr auto kMarginStapleRows = words::Rows(kMarginStapleFreeRows, kMarginStapleEdgeRows);
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// The binding margin on the edge the orientation and page turn give it.
inline constexpr auto kMarginNupRows = [] {
  std::array<Arg, 8 * std::size(kNups) * 4> rows{};
  size_t at = 0;
  for (LONG side : {6, 8, 4, 5, 3, 7, 1, 2})
    for (LONG nup : kNups) {
      const bool uprightPortrait = side == 6 || side == 8 || side == 1 || side == 2;
      const bool portrait = uprightPortrait != Turned(nup);
      for (const Arg& a : {Arg(side), Arg(nup), Arg(portrait ? A : P), Arg(portrait ? P : A)}) rows[at++] = a;
    }
  return rows;
}();
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoNUP_ORIENTATION, kOwner);

// Print type 3 needs a box number.
bool BoxNumberEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kBoxNumberIn[] = {{435}, {334}};
inline constexpr Arg kBoxNumberRows[] = {
    X, 3, P,
};
inline constexpr RuleGroup kBoxNumberGroups[] = {{0, 0, kBoxNumberRows, BoxNumberEmpty}, {0, 0, {}}};
inline constexpr RuleSpec CSR_KNOWLEDGE_BOXtoBOX_NO{"CSR_KNOWLEDGE_BOXtoBOX_NO", kOwner, kBoxNumberIn, {}, {}, A,
                                                    nullptr, kBoxNumberGroups};

// Stored and sample printing need a user name, unless the application value is 2 (no rows then); with a name
// given the same rows allow.
inline constexpr RuleInput kUserNameIn[] = {{334}, {1033}};
inline constexpr Arg kUserNamedRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kUserNameRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kUserNameGroups[] = {{0, 0, kUserNamedRows, dumarel::UserNameGiven}, {0, 0, kUserNameRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {}, {}, A,
                                                  dumarel::ApplicationTwo, kUserNameGroups};

// A sample print of one copy is refused.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kOwner);

// Sample printing and print type 3 need collation.
inline constexpr RuleInput kPrintCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintCollateRows[] = {
    2, 0, P,
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE{"CSR_PRINTTYPEtoPRIVATECOLLATE", kOwner, kPrintCollateIn, {},
                                                        kPrintCollateRows};

// Print type 3 takes no cover.
inline constexpr RuleInput kPrintCoverIn[] = {{334}, {332}};
inline constexpr Arg kPrintCoverRows[] = {
    3, 1, P,
    3, 2, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOVERTYPE{"CSR_PRINTTYPEtoCOVERTYPE", kOwner, kPrintCoverIn, {},
                                                   kPrintCoverRows};

// Print type 3 with a set document name type needs the document name.
bool DocumentNameEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kDocumentNameIn[] = {{334}, {335}, {347}};
inline constexpr Arg kDocumentNameRows[] = {
    3, 0, X, P,
};
inline constexpr RuleGroup kDocumentNameGroups[] = {{0, 0, kDocumentNameRows, DocumentNameEmpty}, {0, 0, {}}};
inline constexpr RuleSpec CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME{
    "CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME", kOwner, kDocumentNameIn, {}, {}, A, nullptr, kDocumentNameGroups};

// ---- device rules

// A finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {773}};
inline constexpr Arg kHddFinisherRows[] = {
    1, 1, A,
    1, 0, A,
    0, 1, P,
    0, 0, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFinisher{"DEVCSR_HDDtoFinisher", kOwner, kHddFinisherIn, {}, kHddFinisherRows,
                                               P};

// Only the tray modules 1 and 2.
inline constexpr RuleInput kTrayModuleIn[] = {{805}};
inline constexpr Arg kTrayModuleRows[] = {
    0, P,
    1, A,
    2, A,
    3, P,
};
inline constexpr RuleSpec DEVCSR_TrayModule{"DEVCSR_TrayModule", kOwner, kTrayModuleIn, {}, kTrayModuleRows, P};

// Job owner setting 6 is refused on the Windows 9x family only.
bool On9xFamily(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleGroup kOsJobOwnerGroups[] = {{0, 0, kOsJobOwnerRows, On9xFamily}, {0, 0, {}}};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOsJobOwnerIn, {}, {}, A, nullptr,
                                              kOsJobOwnerGroups};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

// Without the duplex unit: one-sided, and no booklet.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the hard disk: normal printing.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the finisher: its bin and stacker back to the main tray, no stapling or punching.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the side tray: its bin back to the main tray.
class DEVAC_SideTray : public CAttrConverter {
 public:
  explicit DEVAC_SideTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SideTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Trays 3 and 4 that the installed tray module lacks: the source and insert sheet to "Auto", the cover off.
// Like the other device converters it tests its condition (module 1 or 2) before it looks its targets up.
inline constexpr LONG kTrayModuleFitted[] = {1, 2};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kLargeOrTrays3To4,
                                                         kSourceOhpCoverSheetTrays, nullptr, TrayOptionReads::kOnce,
                                                         kTrayModuleFitted, TrayWrites::kEveryTarget};

// The kit's value tests, under the names the family's members have used.
using value_tests::Correct;
using value_tests::Is;

}  // namespace frelsk
