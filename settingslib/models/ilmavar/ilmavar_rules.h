// The constraint rules and device-option converters of CQvDdmIlmavar: the paper-size rules without the feeder's
// third kind (273), booklet covers by tray, and the line weight with image enhancement.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/ilmavar/ilmavar.h"
#include "settingslib/models/quintar/quintarpl_rules.h"
#include "settingslib/rules/switch_first_rule_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace ilmavar {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmIlmavar";

// The QuintarPL tray answers without the column of the third kind's Tray6 (273).
inline constexpr size_t kThirdKindColumn = 8;
template <size_t N>
constexpr std::array<SizeAnswer<N - 1>, 1> WithoutThirdKind(const SizeAnswer<N>& s) {
  SizeAnswer<N - 1> out{s.size, {}};
  for (size_t i = 0, at = 0; i < N; ++i)
    if (i != kThirdKindColumn) out.answers[at++] = s.answers[i];
  return {out};
}
template <const auto& Table>
constexpr auto WithoutThirdKind() {
  using Answer = std::remove_cvref_t<decltype(Table[0])>;
  constexpr size_t kCols = std::tuple_size_v<decltype(Answer::answers)>;
  std::array<SizeAnswer<kCols - 1>, std::size(Table)> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = WithoutThirdKind(Table[i])[0];
  return out;
}
template <const auto& Table>
constexpr auto SizesOf() {
  std::array<LONG, std::size(Table)> s{};
  for (size_t i = 0; i < s.size(); ++i) s[i] = Table[i].size;
  return s;
}
template <const auto& Table, size_t Cols>
constexpr std::array<LONG, Cols> AnswersOf(LONG size) {
  for (const auto& s : Table)
    if (s.size == size) return s.answers;
  throw "a size without its answers";
}

// Auto, Tray1, Tray2, Tray3, Tray4, Tray5, the first kind's Tray6 (274) and Tray7 (268), the second kind's
// Tray6 (275) and Tray7 (276).
inline constexpr Arg kFeedCols[] = {7, 1, 3, 2, 257, 4, 274, 268, 275, 276};
inline constexpr auto kFeedTable = WithoutThirdKind<quintarpl::kFeedTable>();
inline constexpr auto kOhpFeedTable = WithoutThirdKind<quintarpl::kOhpFeedTable>();
// The sizes of the two tray rules in the order of their table; A4, B5, 7.25X10.5 and 8.5X11 allow every tray
// and have rows only as the output size, the postcard has rows of its own in the paper-source rule.
inline constexpr LONG kEveryTraySizes[] = {9, 13, 7, 1};
inline constexpr LONG kSourceSizes[] = {70,  11,  9,   8,   88,  13,  12,  6,   7,   259, 1,   280, 14,  5,   276, 3,
                                        281, 44,  315, 314, 260, 261, 284, 285, 286, 258, 257, 283, 282, 82,  278, 279};
inline constexpr LONG kOhpSizes[] = {70,  11,  9,   8,   88,  13,  12,  6,   7,   259, 1,   280, 14,  5,   276, 3,  281,
                                     44,  315, 314, 260, 261, 284, 285, 286, 258, 257, 283, 282, 43,  82,  278, 279};
template <const auto& Sizes>
constexpr auto WithoutEveryTraySizes() {
  constexpr size_t kCount = [] {
    size_t n = 0;
    for (LONG s : Sizes)
      if (std::find(std::begin(kEveryTraySizes), std::end(kEveryTraySizes), s) == std::end(kEveryTraySizes)) ++n;
    return n;
  }();
  std::array<LONG, kCount> out{};
  size_t at = 0;
  for (LONG s : Sizes)
    if (std::find(std::begin(kEveryTraySizes), std::end(kEveryTraySizes), s) == std::end(kEveryTraySizes))
      out[at++] = s;
  return out;
}
inline constexpr auto kSourceSameSizes = WithoutEveryTraySizes<kSourceSizes>();
inline constexpr auto kOhpSameSizes = WithoutEveryTraySizes<kOhpSizes>();
inline constexpr std::array<LONG, 10> kEveryTray{A, A, A, A, A, A, A, A, A, A};
// Postcards from Tray5 and the second kind's trays, from Auto only with that kind (flag 0, the kind asked once
// the postcard rows are reached, after every other row); OHP insert sheets from Auto too.
inline constexpr std::array<LONG, 10> kPostcardTrays{Flag(0), P, P, P, P, A, P, P, A, A};
inline constexpr std::array<LONG, 10> kPostcardAutoTrays{A, P, P, P, P, A, P, P, A, A};
constexpr std::array<LONG, 10> SourceAnswers(LONG size) {
  if (std::find(std::begin(kEveryTraySizes), std::end(kEveryTraySizes), size) != std::end(kEveryTraySizes))
    return kEveryTray;
  return AnswersOf<kFeedTable, 10>(size);
}
constexpr std::array<LONG, 10> OhpAnswers(LONG size) {
  if (size == 43) return kPostcardAutoTrays;
  if (std::find(std::begin(kEveryTraySizes), std::end(kEveryTraySizes), size) != std::end(kEveryTraySizes))
    return kEveryTray;
  return AnswersOf<kOhpFeedTable, 10>(size);
}
// "SameAsPaperSize" with each size of `Same`, then each output size of `Output`, in their orders.
template <const auto& Same, const auto& Output, class Results>
constexpr auto SameThenOutputRows(Results results) {
  constexpr size_t kStride = 2 + std::size(kFeedCols);
  std::array<Arg, (std::size(Same) + std::size(Output)) * kStride> rows{};
  size_t at = 0;
  const auto row = [&](Arg output, Arg paper, LONG size) {
    rows[at++] = output;
    rows[at++] = paper;
    for (LONG v : results(size)) rows[at++] = v;
  };
  for (LONG size : Same) row(words::kSameAsPaperSize, size, size);
  for (LONG size : Output) row(size, X, size);
  return rows;
}
inline void SecondKindFlag(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  flags[0] = GetAttrInt(&set, 810) == 4 ? 1 : 0;
}
inline constexpr auto kPostcardRows = EffectiveSizeRows<quintarpl::kPostcard, 0, 10>(
    kSameAsPaperFirst, {}, [](LONG) { return kPostcardTrays; });
inline constexpr auto kSourceRows =
    words::Rows(SameThenOutputRows<kSourceSameSizes, kSourceSizes>(SourceAnswers), kPostcardRows);
static_assert(kSourceRows.size() == (28 + 32 + 2) * 12);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, quintar::kSourceSizeIn,
                                                     kFeedCols, kSourceRows, 1, nullptr, {}, SecondKindFlag,
                                                     FlagCall::AtFirstFlagRow};
inline constexpr auto kOhpSourceRows = SameThenOutputRows<kOhpSameSizes, kOhpSizes>(OhpAnswers);
static_assert(kOhpSourceRows.size() == (29 + 33) * 12);
// Only with OHP insert sheets on: 481, read first, off allows at once.
inline constexpr RuleSpec kOhpTrayRule{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, quintar::kOhpTraySizeIn, kFeedCols,
                                       kOhpSourceRows};
using CSR_PAPERSIZEtoOHPINSERTSHEETBIN = CSwitchFirstRule<kOhpTrayRule, 481, 0>;

// Covers and interposer sheets that are on, by the size and their tray (Tray8 judged too).
inline constexpr Arg kSheetTrayCols[] = {1, 3, 2, 257, 4, 274, 268, 275, 276, 264};
template <size_t N>
constexpr SizeAnswer<N - 1> WithoutSheetThirdKind(const SizeAnswer<N>& s) {
  SizeAnswer<N - 1> out{s.size, {}};
  for (size_t i = 0, at = 0; i < N; ++i)
    if (i != kThirdKindColumn - 1) out.answers[at++] = s.answers[i];
  return out;
}
inline constexpr auto kSheetTrayTable = [] {
  std::array<SizeAnswer<10>, std::size(quintarpl::kSheetTrayTable)> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = WithoutSheetThirdKind(quintarpl::kSheetTrayTable[i]);
  return out;
}();
inline constexpr auto kSheetTraySizes = SizesOf<kSheetTrayTable>();
inline constexpr auto kSheetTrayRows =
    EffectiveSizeRows<kSheetTraySizes, 1, 10>(kSameAsPaperFirst, {1}, AnswersOf<kSheetTrayTable, 10>);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        quintar::kFrontSheetSizeIn, kSheetTrayCols, kSheetTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       quintar::kBackSheetSizeIn, kSheetTrayCols, kSheetTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         quintar::kInsertSheetSizeIn, kSheetTrayCols, kSheetTrayRows};

// Booklet covers and interposer sheets not from Tray1, Tray2 and the first kind's trays.
inline constexpr Arg kSaddleSheetRows[] = {
    5, 1, 1,   P,
    5, 1, 3,   P,
    5, 1, 274, P,
    5, 1, 268, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, vantoro::kSaddleFrontIn, {}, kSaddleSheetRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, vantoro::kSaddleBackIn, {}, kSaddleSheetRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, vantoro::kSaddleInsertIn, {}, kSaddleSheetRows};

// A line weight other than 0 not with image enhancement.
inline constexpr RuleInput kLineWeightIn[] = {{8278}, {487}};
inline constexpr Arg kLineWeightRows[] = {
    0, X, A,
    X, 0, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_ADJUST_LINEWEIGHTtoIMAGEENHANCE{"CSR_ADJUST_LINEWEIGHTtoIMAGEENHANCE", kOwner,
                                                              kLineWeightIn, {}, kLineWeightRows};

// The feeder's tray codes each fitted kind (810) lacks: all without a feeder, the second kind's with the first,
// the first kind's with the second.
inline constexpr LONG kNoFeederTrays[] = {274, 268, 275, 276};
inline constexpr LONG kFirstKindLacks[] = {275, 276};
inline constexpr LONG kSecondKindLacks[] = {274, 268};
inline constexpr LackingTrays kFeederLacks[] = {{0, kNoFeederTrays}, {2, kFirstKindLacks}, {4, kSecondKindLacks}};
// The trays with the paper type for automatic selection gathered in its place; that type leaves first.
inline constexpr FallbackTray kFeederSettings[] = {{265, 7}, {389, 7, 481, 0}, {407, 1}, {408, 1},
                                                   {409, 1}, {4102, 0, 0, 0, true}, {4116, 0}};
void DropSecondKindApsTypes(CAttrSet* set, CAttrSet& gathered);
// Each tray is tested, also when the kind lacks none.
inline constexpr TrayFallbackSpec kFeederFallback{"DEVAC_OptionHCFSelect", 810, kFeederLacks, kFeederSettings,
                                                  DropSecondKindApsTypes, TrayOptionReads::kOnce, {},
                                                  TrayWrites::kEveryTarget, true};
// The feeder's trays and paper types the fitted kind (810) lacks leave the settings.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the second kind the perfect binder's cover leaves its paper types and trays.
class DEVAC_OptionHCFSelect_Kurumi : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect_Kurumi(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect_Kurumi") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace ilmavar
