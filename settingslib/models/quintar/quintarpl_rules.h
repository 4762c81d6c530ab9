// The constraint rules of CQvDdmQuintarPL, numbered as the class checks them, and its perfect binder's
// standard sizes.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/quintar/quintar_rules.h"
#include "settingslib/models/quintar/quintarpl.h"
#include "settingslib/models/quintar/quintarpl_print.h"

namespace quintarpl {

using namespace rule_values;
using quintar::kFeedCols;
using quintar::TypeAnswer;
using quintar::TypeRows;
using vantoro::kFromAuto;
using vantoro::kFromBypass;

inline constexpr const char* kOwner = "CQvDdmQuintarPL";

// ---- paper sizes by tray and bin (1 to 6): the perfect binder's bin, Tray8 for covers, the large 8K sizes
// from Tray3 and Tray4

// Auto, Tray1, Tray2, Tray3, Tray4, Tray5, Tray6 (274), Tray7 (268), Tray6 (273), Tray6 (275), Tray7 (276).
inline constexpr LONG kTinySizes[] = {70, 88, 280, 276, 281, 44, 82, 279};
inline constexpr LONG kLargeSizes[] = {8, 12, 14, 5, 3, 314, 260, 261, 284, 285, 286, 258, 257, 283, 282};
inline constexpr std::array<LONG, 11> kFromBypassOnly{P, P, P, P, P, A, P, P, P, P, P};
inline constexpr std::array<LONG, 11> kFromNoTray{P, P, P, P, P, P, P, P, P, P, P};
inline constexpr std::array<LONG, 11> kSmallTrays{A, P, P, A, A, A, P, P, P, P, P};
inline constexpr std::array<LONG, 11> kLargeTrays{A, P, P, A, A, A, P, P, A, A, A};
inline constexpr std::array<LONG, 11> k8X10Trays{A, P, P, P, P, A, P, P, A, A, A};
inline constexpr std::array<LONG, 11> kTokuA4Trays{A, P, P, A, A, A, A, A, A, A, A};
inline constexpr std::array<LONG, 11> kPostcardTrays{P, P, P, P, P, A, P, P, P, A, A};
inline constexpr std::array<LONG, 11> kPostcardAutoTrays{A, P, P, P, P, A, P, P, P, A, A};
// The trays of each listed size (`tiny` for the eight smallest) but the postcard.
constexpr auto FeedTable(const std::array<LONG, 11>& tiny) {
  std::array<SizeAnswer<11>, std::size(kTinySizes) + 2 + std::size(kLargeSizes) + 3> t{};
  size_t at = 0;
  for (LONG s : kTinySizes) t[at++] = {s, tiny};
  for (LONG s : {11, 6}) t[at++] = {s, kSmallTrays};
  for (LONG s : kLargeSizes) t[at++] = {s, kLargeTrays};
  t[at++] = {259, k8X10Trays};
  t[at++] = {315, kTokuA4Trays};
  t[at++] = {278, kPostcardTrays};
  return t;
}
inline constexpr auto kFeedTable = FeedTable(kFromBypassOnly);
inline constexpr auto kOhpFeedTable = FeedTable(kFromNoTray);
inline constexpr auto kFeedSizes = [] {
  std::array<LONG, kFeedTable.size()> s{};
  for (size_t i = 0; i < s.size(); ++i) s[i] = kFeedTable[i].size;
  return s;
}();
template <const auto& Table>
constexpr std::array<LONG, 11> FeedAnswers(LONG size) {
  for (const SizeAnswer<11>& s : Table)
    if (s.size == size) return s.answers;
  throw "a size without its tray answers";
}
inline constexpr LONG kPostcard[] = {43};
inline constexpr auto kFeedRows =
    EffectiveSizeRows<kFeedSizes, 0, 11>(kSameAsPaperFirst, {}, FeedAnswers<kFeedTable>);
inline constexpr auto kOhpFeedRows =
    EffectiveSizeRows<kFeedSizes, 0, 11>(kSameAsPaperFirst, {}, FeedAnswers<kOhpFeedTable>);
inline constexpr auto kPostcardRows = EffectiveSizeRows<kPostcard, 0, 11>(
    kSameAsPaperFirst, {}, [](LONG) { return kPostcardTrays; });
inline constexpr auto kPostcardAutoRows = EffectiveSizeRows<kPostcard, 0, 11>(
    kSameAsPaperFirst, {}, [](LONG) { return kPostcardAutoTrays; });
// The postcard rows come last; the feeder type is read once they are reached.
inline constexpr RuleGroup kPostcardGroups[] = {{810, 4, kPostcardAutoRows}, {0, 0, kPostcardRows}};

// 1. The effective size by the paper source; postcards from Auto with the feeder of type 4.
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, quintar::kSourceSizeIn,
                                                     kFeedCols, kFeedRows, 1, nullptr, kPostcardGroups,
                                                     nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 2. The same for the OHP insert sheets' tray while they are on; the eight smallest sizes from no tray.
inline constexpr auto kOhpSourceRows = words::Rows(kOhpFeedRows, kPostcardRows);
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           quintar::kOhpTraySizeIn, kFeedCols, kOhpSourceRows, 1,
                                                           quintar::OhpSheetsOff};

// 3 to 5. A cover or interposer sheet that is on, by the size and its tray, Tray8 judged too.
inline constexpr Arg kSheetTrayCols[] = {1, 3, 2, 257, 4, 274, 268, 273, 275, 276, 264};
inline constexpr SizeAnswer<11> kSheetTrayTable[] = {
    {70,  {P, P, P, P, A, P, P, P, P, P, P}}, {88,  {P, P, P, P, A, P, P, P, P, P, P}},
    {82,  {P, P, P, P, A, P, P, P, P, P, P}}, {279, {P, P, P, P, A, P, P, P, P, P, P}},
    {11,  {P, P, A, A, A, P, P, P, P, P, P}}, {6,   {P, P, A, A, A, P, P, P, P, P, P}},
    {8,   {P, P, A, A, A, P, P, A, A, A, A}}, {12,  {P, P, A, A, A, P, P, A, A, A, A}},
    {14,  {P, P, A, A, A, P, P, A, A, A, A}}, {5,   {P, P, A, A, A, P, P, A, A, A, A}},
    {3,   {P, P, A, A, A, P, P, A, A, A, A}}, {314, {P, P, A, A, A, P, P, A, A, A, A}},
    {260, {P, P, A, A, A, P, P, A, A, A, A}}, {261, {P, P, A, A, A, P, P, A, A, A, A}},
    {284, {P, P, A, A, A, P, P, A, A, A, A}}, {285, {P, P, A, A, A, P, P, A, A, A, A}},
    {286, {P, P, A, A, A, P, P, A, A, A, A}}, {258, {P, P, A, A, A, P, P, A, A, A, A}},
    {257, {P, P, A, A, A, P, P, A, A, A, A}}, {283, {P, P, A, A, A, P, P, A, A, A, A}},
    {282, {P, P, A, A, A, P, P, A, A, A, A}}, {259, {P, P, P, P, A, P, P, A, A, A, A}},
    {280, {P, P, P, P, A, P, P, P, P, P, A}}, {276, {P, P, P, P, A, P, P, P, P, P, A}},
    {281, {P, P, P, P, A, P, P, P, P, P, A}}, {44,  {P, P, P, P, A, P, P, P, P, P, A}},
    {315, {P, P, A, A, A, A, A, A, A, A, P}}, {43,  {P, P, P, P, A, P, P, P, A, A, P}},
    {278, {P, P, P, P, A, P, P, P, A, A, P}},
};
inline constexpr auto kSheetTraySizes = [] {
  std::array<LONG, std::size(kSheetTrayTable)> s{};
  for (size_t i = 0; i < s.size(); ++i) s[i] = kSheetTrayTable[i].size;
  return s;
}();
constexpr std::array<LONG, 11> SheetTrayAnswers(LONG size) {
  for (const SizeAnswer<11>& s : kSheetTrayTable)
    if (s.size == size) return s.answers;
  throw "a sheet tray size without its answers";
}
inline constexpr auto kSheetTrayRows =
    EffectiveSizeRows<kSheetTraySizes, 1, 11>(kSameAsPaperFirst, {1}, SheetTrayAnswers);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        quintar::kFrontSheetSizeIn, kSheetTrayCols, kSheetTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       quintar::kBackSheetSizeIn, kSheetTrayCols, kSheetTrayRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         quintar::kInsertSheetSizeIn, kSheetTrayCols, kSheetTrayRows};

// 6. The finisher's, the stacker's, the booklet, the folded-paper and the perfect binder's bins by size.
inline constexpr Arg kSizeBinCols[] = {12, 27, 21, 20, 29};
inline constexpr SizeAnswer<5> kSizeBinTable[] = {
    {70,  {P, P, P, P, P}}, {11,  {P, P, P, P, P}}, {88,  {P, P, P, P, P}}, {6,   {P, P, P, P, P}},
    {43,  {P, P, P, P, P}}, {82,  {P, P, P, P, P}}, {278, {P, P, P, P, P}}, {279, {P, P, P, P, P}},
    {8,   {A, A, A, P, A}}, {12,  {A, A, A, P, A}}, {276, {A, A, A, P, A}}, {3,   {A, A, A, P, A}},
    {315, {A, A, A, P, A}}, {314, {A, A, A, P, A}}, {260, {A, A, A, P, A}}, {261, {A, A, A, P, A}},
    {285, {A, A, A, P, A}}, {257, {A, A, A, P, A}}, {282, {A, A, A, P, A}},
    {13,  {A, A, P, P, A}}, {7,   {A, A, P, P, A}}, {284, {A, A, P, P, A}}, {286, {A, A, P, P, A}},
    {258, {A, A, P, P, A}}, {283, {A, A, P, P, A}},
    {259, {A, A, P, P, P}}, {281, {A, A, P, P, P}}, {44,  {A, A, P, P, P}},
    {280, {A, A, A, P, P}}, {14,  {A, A, A, P, P}}, {5,   {A, A, A, P, P}},
};
inline constexpr auto kSizeBinRows = EffectiveSizeRows(kSameAsPaperFirst, kSizeBinTable);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, quintar::kSizeBinIn, kSizeBinCols,
                                                kSizeBinRows};

// 7. Tab printing no longer limits the sizes.
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kOwner, {}, {}, {}};

// ---- perfect binding (8 to 27); "on" is 8246 read as an integer other than 0 (an absent one counts as on)

// Rows that apply only while perfect binding is on; otherwise the rule allows.
int PerfectBindingOff(CMemberLists& owner, CAttrSet& set, int* result);

// 8. A printed cover with perfect binding prints on the paper size itself, never on A1, A2 or code 277.
int CoverPrintOnPaperSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_COVERPAPERPRINTtoOUTPAPER{"CSR_COVERPAPERPRINTtoOUTPAPER", kOwner, {}, {}, {}, 1,
                                                        CoverPrintOnPaperSize};

// 9. Inserted sheets from the bypass tray not of these paper types.
inline constexpr LONG kBinderInsertTypes[] = {22, 56, 12, 106, 2, 110, 68, 58, 54, 55, 3};
inline constexpr RuleInput kInsertTypeIn[] = {{406}, {409}, {388}};
inline constexpr auto kInsertTypeRows =
    words::LinesOf<4>(kBinderInsertTypes, [](LONG t) { return std::array<Arg, 4>{1, words::kTray5, t, P}; });
inline constexpr RuleSpec CSR_KURUMItoPAPERTYPE{"CSR_KURUMItoPAPERTYPE", kOwner, kInsertTypeIn, {}, kInsertTypeRows,
                                                1, PerfectBindingOff};

// 10. Only from Auto.
inline constexpr RuleInput kBindingSourceIn[] = {{8246}, {265}};
inline constexpr Arg kBindingSourceRows[] = {
    0, X, A,
    1, 7, A,
};
inline constexpr RuleSpec CSR_KURUMItoPAPERSIZE{"CSR_KURUMItoPAPERSIZE", kOwner, kBindingSourceIn, {},
                                                kBindingSourceRows, 0};

// 11. No secure box and no form creation.
inline constexpr RuleInput kBindingPrintTypeIn[] = {{334}, {336}};
inline constexpr Arg kBindingPrintTypeRows[] = {
    3, X, P,
    X, 1, P,
};
inline constexpr RuleSpec CSR_KURUMItoPRINTTYPE{"CSR_KURUMItoPRINTTYPE", kOwner, kBindingPrintTypeIn, {},
                                                kBindingPrintTypeRows, 1, PerfectBindingOff};

// 12, 14, 16, 20, 25. No mixed sizes, no short-edge duplex, no booklet, collated, mixed pages aligned.
inline constexpr Arg kBindingWithoutOneRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kBindingMixIn[] = {{8246}, {498}};
inline constexpr RuleSpec CSR_KURUMItoMIXPRINT{"CSR_KURUMItoMIXPRINT", kOwner, kBindingMixIn, {},
                                               kBindingWithoutOneRows};
inline constexpr RuleInput kBindingDuplexIn[] = {{8246}, {16}};
inline constexpr Arg kBindingDuplexRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_KURUMItoDUPLEX{"CSR_KURUMItoDUPLEX", kOwner, kBindingDuplexIn, {}, kBindingDuplexRows};
inline constexpr RuleInput kBindingBookletIn[] = {{8246}, {321}};
inline constexpr Arg kBindingBookletRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_KURUMItoBOOKLET{"CSR_KURUMItoBOOKLET", kOwner, kBindingBookletIn, {},
                                              kBindingBookletRows};
inline constexpr RuleInput kBindingCollateIn[] = {{8246}, {18}};
inline constexpr Arg kBindingCollateRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec CSR_KURUMItoCOLLATE{"CSR_KURUMItoCOLLATE", kOwner, kBindingCollateIn, {},
                                              kBindingCollateRows};
inline constexpr RuleInput kBindingAlignIn[] = {{8246}, {8232}};
inline constexpr RuleSpec CSR_KURUMItoALIGNMIXPAGEORIENTATION{"CSR_KURUMItoALIGNMIXPAGEORIENTATION", kOwner,
                                                              kBindingAlignIn, {}, kBindingWithoutOneRows};

// 13. No front or back cover and no inserted sheets from Tray8.
inline constexpr RuleInput kBindingCoverIn[] = {{404}, {405}, {406}, {409}};
inline constexpr Arg kBindingCoverRows[] = {
    1, X, X, X,   P,
    X, 1, X, X,   P,
    X, X, 1, 264, P,
};
inline constexpr RuleSpec CSR_KURUMItoCOVER{"CSR_KURUMItoCOVER", kOwner, kBindingCoverIn, {}, kBindingCoverRows, 1,
                                            PerfectBindingOff};

// 15. A printed cover only with one page per sheet.
inline constexpr RuleInput kBindingNupIn[] = {{295}, {8268}};
inline constexpr Arg kCoverPrintCols[] = {1, 2, 3};
inline constexpr Arg kBindingNupRows[] = {
    1, A, A, A,
    X, P, P, P,
};
inline constexpr RuleSpec CSR_KURUMItoNUP{"CSR_KURUMItoNUP", kOwner, kBindingNupIn, kCoverPrintCols, kBindingNupRows,
                                          1, PerfectBindingOff};

// 17, 18. Into the perfect binder with the selection "NotSpecified".
inline constexpr RuleInput kBindingBinIn[] = {{8246}, {266}};
inline constexpr Arg kBindingBinRows[] = {
    0, X,  A,
    1, 29, A,
};
inline constexpr RuleSpec CSR_KURUMItoOUTBIN{"CSR_KURUMItoOUTBIN", kOwner, kBindingBinIn, {}, kBindingBinRows, 0};
inline constexpr RuleInput kBindingSelectionIn[] = {{8246}, {444}};
inline constexpr Arg kBindingSelectionRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_KURUMItoOUTPUTSELECTION{"CSR_KURUMItoOUTPUTSELECTION", kOwner, kBindingSelectionIn, {},
                                                      kBindingSelectionRows, 0};

// 19. No offset by job, set, pages or units.
inline constexpr RuleInput kBindingOffsetIn[] = {{331}, {4121}};
inline constexpr Arg kBindingOffsetRows[] = {
    1, 0, P,
    2, 0, P,
    0, 1, P,
    0, 2, P,
};
inline constexpr RuleSpec CSR_KURUMItoOFFSET{"CSR_KURUMItoOFFSET", kOwner, kBindingOffsetIn, {}, kBindingOffsetRows,
                                             1, PerfectBindingOff};

// 21. Face-up output "Auto" only.
inline constexpr RuleInput kBindingFaceIn[] = {{8246}, {8234}};
inline constexpr Arg kBindingFaceRows[] = {
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_KURUMItoFACEUPDOWNOUTPUT{"CSR_KURUMItoFACEUPDOWNOUTPUT", kOwner, kBindingFaceIn, {},
                                                       kBindingFaceRows};

// 22. "3Side" and "Small" with the trimmed size they set themselves.
inline constexpr RuleInput kCutSizeIn[] = {{8249}, {8250}};
inline constexpr Arg kCutSizeRows[] = {
    2, kCutSize, A,
    2, X,        P,
    1, kCutSize, A,
    1, X,        P,
};
inline constexpr RuleSpec CSR_CUTMMTHODtoRESULTSIZE{"CSR_CUTMMTHODtoRESULTSIZE", kOwner, kCutSizeIn, {}, kCutSizeRows,
                                                    1, PerfectBindingOff};

// 23. A printed cover not from the binder's cover tray.
inline constexpr RuleInput kCoverPrintBinIn[] = {{8268}, {8272}};
inline constexpr Arg kCoverPrintBinRows[] = {
    0, 284, A,
    X, 284, P,
};
inline constexpr RuleSpec CSR_COVERPRINTtoCOVERBIN{"CSR_COVERPRINTtoCOVERBIN", kOwner, kCoverPrintBinIn, {},
                                                   kCoverPrintBinRows, 1, PerfectBindingOff};

// 24. A printed cover not on the heaviest papers; the coated papers too without the paper-type limit (824).
inline constexpr RuleInput kCoverPrintTypeIn[] = {{8268}, {8270}};
inline constexpr Arg kCoverUnprintedRow[] = {
    0, X, A,
};
inline constexpr LONG kUnprintedCoverTypes[] = {2, 110, 29, 65, 109};
inline constexpr auto kCoverPrintTypeRows = words::Rows(
    kCoverUnprintedRow, words::LinesOf<3>(kUnprintedCoverTypes, [](LONG t) { return std::array<Arg, 3>{X, t, P}; }));
// The paper-type limit (824) is read once the other rows did not match.
inline constexpr auto kCoverPrintCoatedRows =
    words::LinesOf<3>(quintar::kCoatedTypes, [](LONG t) { return std::array<Arg, 3>{X, t, P}; });
inline constexpr RuleGroup kCoverPrintTypeGroups[] = {{824, 0, kCoverPrintCoatedRows}};
inline constexpr RuleSpec CSR_COVERPRINTtoCOVERTYPE{"CSR_COVERPRINTtoCOVERTYPE", kOwner, kCoverPrintTypeIn, {},
                                                    kCoverPrintTypeRows, 1, PerfectBindingOff, kCoverPrintTypeGroups,
                                                    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 26. A printed 11X15 cover not from Auto.
inline constexpr RuleInput kCoverBinSizeIn[] = {{8268}, {8272}, {8269}};
inline constexpr Arg kCoverBinSizeRows[] = {
    0, X, X,   A,
    X, 7, 276, P,
};
inline constexpr RuleSpec CSR_KURUMICOVERBINtoCOVERSIZE{"CSR_KURUMICOVERBINtoCOVERSIZE", kOwner, kCoverBinSizeIn, {},
                                                        kCoverBinSizeRows, 1, PerfectBindingOff};

// 27. The book block, trimmed and cover sizes the binder takes together, by the cut method; a size outside the
// binder's standard sizes counts as any size.
struct SizePair {
  LONG trimmed, cover;
};
// Rows {trimmed 8250, cover 8269} -> allowed: the pairs, any trimmed size with each cover, each trimmed size with
// any cover.
template <const auto& Pairs>
constexpr auto PairRows() {
  std::array<Arg, 3 * std::size(Pairs)> rows{};
  size_t at = 0;
  for (const SizePair& p : Pairs) {
    rows[at++] = p.trimmed;
    rows[at++] = p.cover;
    rows[at++] = A;
  }
  return rows;
}
template <const auto& Covers>
constexpr auto CoverRows() {
  return words::LinesOf<3>(Covers, [](LONG c) { return std::array<Arg, 3>{X, c, A}; });
}
template <const auto& Trimmed>
constexpr auto TrimmedRows() {
  return words::LinesOf<3>(Trimmed, [](LONG t) { return std::array<Arg, 3>{t, X, A}; });
}
// A block of one book-block size (kAnyBody: tried only when the book block is not standard): its pairs, the
// covers it takes with any trimmed size and the trimmed sizes it takes with any cover. Under "Auto" the pairs
// always, the covers only with a trimmed size that is not standard and the trimmed sizes only with a cover that
// is not standard; under "3Side" and "Small" the covers always.
inline constexpr LONG kAnyBody = -1;
struct CutBlock {
  LONG body;
  std::span<const Arg> pairs;
  std::span<const Arg> covers;
  std::span<const Arg> trimmed = {};
};
inline constexpr SizePair kAutoA4Pairs[] = {{9, 8},   {13, 8},   {13, 314}, {7, 8},    {7, 261},
                                            {258, 8}, {258, 261}, {283, 8}, {283, 261}};
inline constexpr LONG kAutoA4Covers[] = {8, 314, 261};
inline constexpr LONG kAutoA4Trimmed[] = {9, 13, 7, 258, 283};
inline constexpr SizePair kAutoB5Pairs[] = {{13, 12}, {11, 12}};
inline constexpr LONG kAutoB5Covers[] = {12, 276};
inline constexpr LONG kAutoB5Trimmed[] = {13, 11};
inline constexpr SizePair kAutoLetterPairs[] = {{1, 3}, {13, 3}, {13, 260}, {13, 314}, {259, 3}, {259, 260}};
inline constexpr LONG kAutoLetterCovers[] = {3, 260, 314};
inline constexpr LONG kAutoLetterTrimmed[] = {1, 13, 259};
inline constexpr SizePair kAutoTokuA4Pairs[] = {{1, 285}};
inline constexpr LONG kAutoTokuA4Covers[] = {285};
inline constexpr LONG kAutoTokuA4Trimmed[] = {1};
inline constexpr SizePair kAuto16KaiPairs[] = {{258, 257}};
inline constexpr LONG kAuto16KaiCovers[] = {257};
inline constexpr LONG kAuto16KaiTrimmed[] = {258};
inline constexpr SizePair kAuto16KaiWPairs[] = {{283, 282}};
inline constexpr LONG kAuto16KaiWCovers[] = {282};
inline constexpr LONG kAuto16KaiWTrimmed[] = {283};
inline constexpr LONG kAutoExecutiveCovers[] = {276};
inline constexpr LONG kAutoExecutiveTrimmed[] = {7};
inline constexpr SizePair kAutoOtherPairs[] = {{9, 284}, {1, 284}, {283, 284}, {9, 286}, {1, 286}};
inline constexpr LONG kAutoOtherCovers[] = {284, 286};
inline constexpr auto kAutoA4PairRows = PairRows<kAutoA4Pairs>();
inline constexpr auto kAutoA4CoverRows = CoverRows<kAutoA4Covers>();
inline constexpr auto kAutoA4TrimmedRows = TrimmedRows<kAutoA4Trimmed>();
inline constexpr auto kAutoB5PairRows = PairRows<kAutoB5Pairs>();
inline constexpr auto kAutoB5CoverRows = CoverRows<kAutoB5Covers>();
inline constexpr auto kAutoB5TrimmedRows = TrimmedRows<kAutoB5Trimmed>();
inline constexpr auto kAutoLetterPairRows = PairRows<kAutoLetterPairs>();
inline constexpr auto kAutoLetterCoverRows = CoverRows<kAutoLetterCovers>();
inline constexpr auto kAutoLetterTrimmedRows = TrimmedRows<kAutoLetterTrimmed>();
inline constexpr auto kAutoTokuA4PairRows = PairRows<kAutoTokuA4Pairs>();
inline constexpr auto kAutoTokuA4CoverRows = CoverRows<kAutoTokuA4Covers>();
inline constexpr auto kAutoTokuA4TrimmedRows = TrimmedRows<kAutoTokuA4Trimmed>();
inline constexpr auto kAuto16KaiPairRows = PairRows<kAuto16KaiPairs>();
inline constexpr auto kAuto16KaiCoverRows = CoverRows<kAuto16KaiCovers>();
inline constexpr auto kAuto16KaiTrimmedRows = TrimmedRows<kAuto16KaiTrimmed>();
inline constexpr auto kAuto16KaiWPairRows = PairRows<kAuto16KaiWPairs>();
inline constexpr auto kAuto16KaiWCoverRows = CoverRows<kAuto16KaiWCovers>();
inline constexpr auto kAuto16KaiWTrimmedRows = TrimmedRows<kAuto16KaiWTrimmed>();
inline constexpr auto kAutoExecutiveCoverRows = CoverRows<kAutoExecutiveCovers>();
inline constexpr auto kAutoExecutiveTrimmedRows = TrimmedRows<kAutoExecutiveTrimmed>();
inline constexpr auto kAutoOtherPairRows = PairRows<kAutoOtherPairs>();
inline constexpr auto kAutoOtherCoverRows = CoverRows<kAutoOtherCovers>();
inline constexpr CutBlock kAutoBlocks[] = {
    {9, kAutoA4PairRows, kAutoA4CoverRows, kAutoA4TrimmedRows},
    {13, kAutoB5PairRows, kAutoB5CoverRows, kAutoB5TrimmedRows},
    {1, kAutoLetterPairRows, kAutoLetterCoverRows, kAutoLetterTrimmedRows},
    {315, kAutoTokuA4PairRows, kAutoTokuA4CoverRows, kAutoTokuA4TrimmedRows},
    {258, kAuto16KaiPairRows, kAuto16KaiCoverRows, kAuto16KaiTrimmedRows},
    {283, kAuto16KaiWPairRows, kAuto16KaiWCoverRows, kAuto16KaiWTrimmedRows},
    {7, {}, kAutoExecutiveCoverRows, kAutoExecutiveTrimmedRows},
    {kAnyBody, kAutoOtherPairRows, kAutoOtherCoverRows},
};
inline constexpr LONG k3SideA4Covers[] = {8, 261, 314};
inline constexpr LONG k3SideB5Covers[] = {12, 276, 257, 282};
inline constexpr LONG k3SideLetterCovers[] = {3, 260, 314};
inline constexpr LONG k3Side16KaiCovers[] = {257, 282};
inline constexpr LONG k3Side16KaiWCovers[] = {282, 8};
inline constexpr LONG k3SideExecutiveCovers[] = {276};
inline constexpr auto k3SideA4Rows = CoverRows<k3SideA4Covers>();
inline constexpr auto k3SideB5Rows = CoverRows<k3SideB5Covers>();
inline constexpr auto k3SideLetterRows = CoverRows<k3SideLetterCovers>();
inline constexpr auto k3Side16KaiRows = CoverRows<k3Side16KaiCovers>();
inline constexpr auto k3Side16KaiWRows = CoverRows<k3Side16KaiWCovers>();
inline constexpr auto k3SideExecutiveRows = CoverRows<k3SideExecutiveCovers>();
inline constexpr CutBlock k3SideBlocks[] = {
    {9, {}, k3SideA4Rows},       {13, {}, k3SideB5Rows},     {1, {}, k3SideLetterRows},
    {258, {}, k3Side16KaiRows},  {283, {}, k3Side16KaiWRows}, {7, {}, k3SideExecutiveRows},
};
inline constexpr LONG kSmallA4Covers[] = {8};
inline constexpr LONG kSmallB5Covers[] = {12};
inline constexpr LONG kSmallLetterCovers[] = {3};
inline constexpr LONG kSmall16KaiCovers[] = {257};
inline constexpr LONG kSmall16KaiWCovers[] = {282};
inline constexpr auto kSmallA4Rows = CoverRows<kSmallA4Covers>();
inline constexpr auto kSmallB5Rows = CoverRows<kSmallB5Covers>();
inline constexpr auto kSmallLetterRows = CoverRows<kSmallLetterCovers>();
inline constexpr auto kSmall16KaiRows = CoverRows<kSmall16KaiCovers>();
inline constexpr auto kSmall16KaiWRows = CoverRows<kSmall16KaiWCovers>();
inline constexpr CutBlock kSmallBlocks[] = {
    {9, {}, kSmallA4Rows},      {13, {}, kSmallB5Rows},       {1, {}, kSmallLetterRows},
    {258, {}, kSmall16KaiRows}, {283, {}, kSmall16KaiWRows},
};
int BinderSizesFit(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kBinderSizesIn[] = {{8250}, {8269}};
inline constexpr RuleSpec CSR_KURUMIBODYSIZEtoRESULTSIZEtoCOVERSIZE{"CSR_KURUMIBODYSIZEtoRESULTSIZEtoCOVERSIZE", kOwner,
                                                                    kBinderSizesIn, {}, {}, 1, BinderSizesFit};

// The standard sizes of the book block (8247), the trimmed book (8250) and the cover (8269).
inline constexpr LONG kStandardBodySizes[] = {1, 7, 9, 13, 258, 283, 315};
inline constexpr LONG kStandardTrimmedSizes[] = {1, 7, 9, 11, 13, 258, 259, 283};
inline constexpr LONG kStandardCoverSizes[] = {3, 8, 12, 257, 260, 261, 276, 282, 284, 285, 286, 314};

// ---- paper types by output bin (28, 29), the perfect binder's column added

inline constexpr Arg kBinderBinCols[] = {12, 21, 20, 29};
inline constexpr TypeAnswer<4> kBinderBinTypes[] = {
    {22,  {A, A, A, P}}, {56,  {A, P, A, P}}, {12, {A, A, A, P}}, {106, {A, A, A, P}}, {1,  {A, A, P, A}},
    {108, {A, A, P, A}}, {2,   {P, A, P, A}}, {110, {P, A, P, A}}, {68, {P, P, P, P}}, {58, {P, P, P, P}},
    {54,  {A, P, P, P}}, {55,  {P, P, P, P}}, {3,  {P, P, P, P}},
};
inline constexpr TypeAnswer<4> kBinderBinApsTypes[] = {
    {22,  {A, A, A, P}}, {56,  {A, P, A, P}}, {12,  {A, A, A, P}}, {106, {A, A, A, P}}, {1,  {A, A, P, A}},
    {108, {A, A, P, A}}, {2,   {P, A, P, A}}, {110, {P, A, P, A}}, {29,  {P, P, P, A}}, {68, {P, P, P, P}},
    {58,  {P, P, P, P}}, {54,  {A, P, P, P}}, {55,  {P, P, P, P}}, {3,   {P, P, P, P}}, {63, {A, A, A, P}},
    {64,  {A, A, P, A}}, {107, {A, A, P, A}}, {65,  {P, A, P, A}}, {109, {P, A, P, A}},
};
inline constexpr TypeAnswer<4> kBinderBinCoated[] = {{24, {A, A, A, A}}, {66, {A, A, P, A}}, {67, {A, A, P, A}}};
inline constexpr TypeAnswer<4> kBinderBinCoatedLimited[] = {
    {24, {A, P, P, A}}, {66, {A, P, P, A}}, {67, {A, P, P, A}}};
inline constexpr auto kBinderBinTypeRows = TypeRows<kBinderBinTypes>(kFromBypass);
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, quintar::kBinTypeIn,
                                                      kBinderBinCols, kBinderBinTypeRows};
inline constexpr auto kBinderBinApsHead = TypeRows<kBinderBinApsTypes>(kFromAuto);
inline constexpr auto kBinderBinApsCoatedRows = TypeRows<kBinderBinCoated>(kFromAuto);
inline constexpr auto kBinderBinApsCoatedLimitedRows = TypeRows<kBinderBinCoatedLimited>(kFromAuto);
// The coated papers' rows come last; the paper-type limit (824) is read once they are reached.
inline constexpr RuleGroup kBinderBinApsGroups[] = {{824, 0, kBinderBinApsCoatedLimitedRows},
                                                    {0, 0, kBinderBinApsCoatedRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{
    "CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, quintar::kBinApsTypeIn, kBinderBinCols, kBinderBinApsHead, 1, nullptr,
    kBinderBinApsGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

}  // namespace quintarpl
