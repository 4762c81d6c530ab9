// The constraint rules of CQvDdmQT5270LK, the family's finishing rules it switches off, and its device-option
// members.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace qt5270lk {

using namespace rule_values;
using dumarel::Among;

// Each RuleSpec below carries this owner name, written in directly or put on a rule of common by
// OwnedBy. A spec lists its name, owner, inputs, column values, rows, the result when no row
// matches, a hook that may decide before the rows, and groups of rows with a condition. In rows, X
// stands for any value, A allows and P prohibits.
inline constexpr const char* kOwner = "CQvDdmQT5270LK";

// ---- paper sizes

// The sizes the size tables name, in their row order.
inline constexpr LONG kTableSizes[] = {270, 66, 8,  12,  9,   13,  11,  88,  70,  43,  269, 258,
                                       257, 283, 282, 1, 5,   278, 279, 6,   7,   259, 280, 14,
                                       44,  45,  276, 3, 281, 82,  30,  28,  20,  27,  37};
// The duplex table's sizes: no unfed size.
inline constexpr LONG kDuplexSizes[] = {8, 12, 9,   13,  11, 88, 70,  43,  269, 30,  28, 258, 257, 283, 282, 1,
                                        5, 278, 279, 6,  7,  259, 280, 14, 44,  276, 3,  281, 82,  20,  27,  37};
// The envelope, special and unfed lists share no size, so the order of the tests in GroupOf does
// not matter. A size added to two lists would silently take the group tested first.
inline constexpr LONG kEnvelopeSizes[] = {70, 43, 269, 82, 30, 28, 20, 27, 37};
inline constexpr LONG kSpecialSizes[] = {88, 278, 279, 259, 280, 44, 276, 281};
// These sizes stand in kTableSizes but not in kDuplexSizes, so the duplex table has 32 sizes and
// the others 35.
inline constexpr LONG kUnfedSizes[] = {270, 66, 45};
// The group is what decides a size's results in the tables below; the result functions look at the
// group, not at the single size.
enum class SizeGroup { Standard, Envelope, Special, Unfed };
// Standard is the fallback, not a list of its own: a size named nowhere above, such as 9, lands
// there. A new size that the trays cannot feed must therefore be put in one of the three lists, or
// the source and sheet tables will allow it from the trays.
constexpr SizeGroup GroupOf(LONG size) {
  if (Among(size, kEnvelopeSizes)) return SizeGroup::Envelope;
  if (Among(size, kSpecialSizes)) return SizeGroup::Special;
  if (Among(size, kUnfedSizes)) return SizeGroup::Unfed;
  return SizeGroup::Standard;
}
// One result for every column.
template <size_t N>
constexpr std::array<LONG, N> Each(LONG r) {
  // N must equal the number of column values of the rule, because a row holds one result per
  // column and nothing else marks where a row ends.
  std::array<LONG, N> a{};
  for (LONG& v : a) v = r;
  return a;
}
// The standard sizes everywhere, the others nowhere.
template <size_t N>
constexpr std::array<LONG, N> StandardOnly(LONG size) {
  // With N = 4, size 9 gives A, A, A, A and the envelope size 70 gives P, P, P, P.
  return Each<N>(GroupOf(size) == SizeGroup::Standard ? A : P);
}
// Rows over (output size 262, paper size 8, columns) of the effective paper size.
template <const auto& Sizes, size_t Cols, class Results>
constexpr auto TableRows(Results results) {
  // The results function is called with a size and must return exactly Cols results. Sizes is a
  // template argument, so the length of the table is fixed at compile time and the static_asserts
  // below can check it.
  return EffectiveSizeRows<Sizes, 0, Cols>(kSameAsPaperFirst, {}, results);
}

// ---- constraint rules: paper, output and layout

// 50. A sample print of one copy is prohibited.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);

// 51. An unfed paper size prints on another output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, 267, P,
    66,  267, P,
    45,  267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 52. The standard sizes from every source, envelopes and special sizes from the bypass only, unfed sizes
// from none.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
// These are the values of the last input, 265, and they run across the row instead of down. Their
// order is tied to SourceResults: the bypass, 4, must stay last because that function allows only
// the last column for envelopes and special sizes.
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4};
// Size 9 gives A in all six columns, size 270 gives P in all six, and size 70 gives P for 7, 1, 3,
// 2 and 257 and A for 4.
constexpr std::array<LONG, 6> SourceResults(LONG size) {
  switch (GroupOf(size)) {
    case SizeGroup::Standard: return Each<6>(A);
    case SizeGroup::Unfed: return Each<6>(P);
    // Envelope and Special both come here; a group added to SizeGroup without a case of its own
    // would also become bypass only.
    default: return {P, P, P, P, P, A};
  }
}
inline constexpr auto kSourceSizeRows = TableRows<kTableSizes, 6>(SourceResults);
// 35 sizes with two rows each make 70 rows, and a row has 8 cells: output size, paper size and six
// results. Adding a size or a source column means changing this product too.
static_assert(kSourceSizeRows.size() == 70 * 8);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn,
                                                     kSourceCols, kSourceSizeRows};

// 53. No output destination takes an unfed size.
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {444}};
// The results do not depend on the destination, so a further value here needs only the count 3
// raised in OutBinResults and in kOutBinSizeRows.
inline constexpr Arg kOutputCols[] = {0, 2, 13};
constexpr std::array<LONG, 3> OutBinResults(LONG size) { return Each<3>(GroupOf(size) == SizeGroup::Unfed ? P : A); }
inline constexpr auto kOutBinSizeRows = TableRows<kTableSizes, 3>(OutBinResults);
inline constexpr RuleSpec CSR_OUTBINtoPAPERSIZE{"CSR_OUTBINtoPAPERSIZE", kOwner, kOutBinSizeIn, kOutputCols,
                                                kOutBinSizeRows};

// 54 to 57. Covers, insert sheets and interleaves from the trays take the standard sizes only; a sheet that
// is off, or that comes from the bypass, is allowed at once.
template <DWORD On, DWORD Tray>
int SheetOffOrFromBypass(CMemberLists&, CAttrSet& set, int* result) {
  // Answering 0 leaves the decision to the rows, which happens only when the sheet is on and its
  // tray is not the bypass. With 404 = 1 and 407 = 1, size 70 reaches its row and is prohibited;
  // with 407 = 4 the same size is allowed here, before any row is looked at.
  if (GetAttrInt(&set, On) != 0 && GetAttrInt(&set, Tray) != 4) return 0;
  *result = A;
  // The answer 1 tells the caller that *result is final, so *result has to be set first.
  return 1;
}
// The bypass value 4 has no column because SheetOffOrFromBypass has already answered for it.
inline constexpr Arg kSheetTrayCols[] = {1, 3, 2, 257};
// One table serves both covers and the insert sheets: their inputs have the same order, output
// size, paper size, tray, and only the attribute number of the tray differs.
inline constexpr auto kSheetTraySizeRows = TableRows<kTableSizes, 4>(StandardOnly<4>);
inline constexpr RuleInput kFrontCoverSizeIn[] = {{262}, {8}, {407}};
// The second template argument must name the same attribute as the third input, here 407.
// Otherwise the hook would test one tray and the columns another.
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoFACECOVERBIN{
    "CSR_PAPERSIZE_OUTPAPERtoFACECOVERBIN", kOwner, kFrontCoverSizeIn, kSheetTrayCols, kSheetTraySizeRows, A,
    SheetOffOrFromBypass<404, 407>};
inline constexpr RuleInput kBackCoverSizeIn[] = {{262}, {8}, {408}};
// The back cover is switched by 405 and takes its tray from 408, independently of the front cover,
// so one of the two can be prohibited while the other is allowed.
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoBACKCOVER{
    "CSR_PAPERSIZE_OUTPAPERtoBACKCOVER", kOwner, kBackCoverSizeIn, kSheetTrayCols, kSheetTraySizeRows, A,
    SheetOffOrFromBypass<405, 408>};
inline constexpr RuleInput kInsertSheetSizeIn[] = {{262}, {8}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY{
    "CSR_PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY", kOwner, kInsertSheetSizeIn, kSheetTrayCols, kSheetTraySizeRows, A,
    SheetOffOrFromBypass<406, 409>};
inline constexpr RuleInput kInterleafSizeIn[] = {{262}, {8}, {389}};
// Interleaves have a column for source 7 that the covers and insert sheets lack, which is why they
// need a table of their own with five results per row.
inline constexpr Arg kInterleafTrayCols[] = {7, 1, 3, 2, 257};
inline constexpr auto kInterleafSizeRows = TableRows<kTableSizes, 5>(StandardOnly<5>);
// Attribute 481 turns interleaving on and 389 names its tray; the same 481 is tested against the
// separator sheet in rule 77.
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoOHPINSERTSHEETBIN{
    "CSR_PAPERSIZE_OUTPAPERtoOHPINSERTSHEETBIN", kOwner, kInterleafSizeIn, kInterleafTrayCols, kInterleafSizeRows, A,
    SheetOffOrFromBypass<481, 389>};

// 58. Envelopes print on one side only.
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
// 1 is duplex "None", 2 "LongEdge" and 3 "ShortEdge". The paper type rule 61 uses the same
// columns, so a change here alters the row length of both rules.
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
constexpr std::array<LONG, 3> DuplexResults(LONG size) {
  // Envelope size 70 gives A, P, P, so only duplex 1 is left; size 9 gives A for all three values.
  // Special sizes such as 88 may be printed on both sides, although they feed from the bypass
  // only.
  return GroupOf(size) == SizeGroup::Envelope ? std::array<LONG, 3>{A, P, P} : Each<3>(A);
}
inline constexpr auto kDuplexSizeRows = TableRows<kDuplexSizes, 3>(DuplexResults);
// 32 sizes with two rows each make 64 rows of two inputs and three results.
static_assert(kDuplexSizeRows.size() == 64 * 5);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows};

// 59. Postcards and envelopes need thick paper: the paper type from the bypass, else the one for automatic
// selection.
int ThickPaperForSmallSizes(CMemberLists& owner, CAttrSet& set, int* result);
// The spec has no inputs or rows because the hook decides every case and always answers 1. It
// reads the type from 388 when the source 265 is 4 and from 4102 otherwise, and accepts types 1
// and 2 for the listed sizes. Size 43 from the bypass with 388 = 3 is prohibited, with 388 = 1
// allowed.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  ThickPaperForSmallSizes};

// 60. Two to eight pages per sheet exclude posters; nine and more posters and booklets.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::NupComposeWithBooklets, kOwner);

// 61. Thick, transparent, reversed and label paper from the bypass (388) or "Auto" (4102) on one side only.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
// Adding a type here is enough: the array size and the loops of kDuplexTypeRows follow the length
// of this list.
inline constexpr LONG kOneSidedTypes[] = {1, 2, 3, 22, 9};
// Five types for two sources give ten rows of six cells: bypass type, automatic type, source and
// three duplex results. The type that does not belong to the source is left at X, so a leftover
// value in it has no effect.
inline constexpr auto kDuplexTypeRows = [] {
  std::array<Arg, 2 * std::size(kOneSidedTypes) * 6> rows{};
  size_t at = 0;
  for (int byAps = 0; byAps < 2; ++byAps)
    for (LONG t : kOneSidedTypes) {
      // Type 22 gives the rows 22, X, 4, A, P, P and X, 22, 7, A, P, P. The other sources, 1, 3, 2
      // and 257, match no row, so this rule does not restrict them.
      const Arg line[] = {byAps ? Arg(X) : Arg(t), byAps ? Arg(t) : Arg(X), byAps ? 7 : 4, A, P, P};
      for (Arg a : line) rows[at++] = a;
    }
  return rows;
}();
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 62. The normal print mode excludes 1200 dpi.
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
using common::kPrintModeResRows;
// The rows come from common, so the inputs must keep the order those rows were written for: print
// mode 271, then resolution 443.
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 63. The barcode mode only with the resolution "Auto"; other barcode values are prohibited.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
// The rows list what is allowed, and the spec's final P catches the rest. Barcode value 0 goes
// with any resolution and 1 only with resolution 0; 968 = 1 with 443 = 2 matches no row and is
// prohibited, as is 968 = 2 with any resolution.
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};

// 64. 1200 dpi not on A1 and A2 paper.
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 65 to 67. Colour universal-design printing excludes light-ink printing, a stamp, headers and footers.
inline constexpr RuleInput kUdUsuzumiIn[] = {{8198}, {486}};
// The row for 0 must stand before the X row, since X matches 0 as well. With 486 = 1, value 0 of
// 8198 is allowed by the first row and any other value is prohibited by the second; other values
// of 486 match neither row.
inline constexpr Arg kUdUsuzumiRows[] = {
    0, 1, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI{"CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI", kOwner,
                                                              kUdUsuzumiIn, {}, kUdUsuzumiRows};
// Tests whether string 297 has a length above 0. It serves as the condition of a row group, so it
// only switches rows on and gives no result itself.
bool StampNamed(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kUdStampIn[] = {{8198}};
inline constexpr Arg kUdStampRows[] = {
    0, A,
    X, P,
};
// The stamp is a string, which the integer inputs of a row cannot test, so its presence is made
// the condition of the whole group.
inline constexpr RuleGroup kWithStamp[] = {{0, 0, kUdStampRows, StampNamed}};
// The spec's own rows are empty. Without a stamp name the group does not apply and the result is A
// whatever 8198 holds.
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoSTAMP{"CSR_UNIVERSALEMPHASISPRINTtoSTAMP", kOwner, kUdStampIn,
                                                            {}, {}, A, nullptr, kWithStamp};
inline constexpr RuleInput kUdHeaderFooterIn[] = {{8198}, {464}, {465}, {466}, {467}, {468}, {469}};
// Each of the six attributes has its own row with X for the others, so one that is 1 is enough to
// prohibit. With 8198 = 1 and 466 = 1 the fourth row matches. The first row has to stay on top,
// because the rows below do not look at 8198 and would also match when it is 0.
inline constexpr Arg kUdHeaderFooterRows[] = {
    0, X, X, X, X, X, X, A,
    X, 1, X, X, X, X, X, P,
    X, X, 1, X, X, X, X, P,
    X, X, X, 1, X, X, X, P,
    X, X, X, X, 1, X, X, P,
    X, X, X, X, X, 1, X, P,
    X, X, X, X, X, X, 1, P,
};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER{"CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER",
                                                                   kOwner, kUdHeaderFooterIn, {},
                                                                   kUdHeaderFooterRows};

// 68 to 70. Form creation and overlay printing exclude each other, several pages per sheet, posters and
// booklets.
inline constexpr RuleInput kFormIn[] = {{336}, {339}};
// Only the pair 1, 1 is prohibited; either function alone matches no row here and is left to the
// two rules that follow.
inline constexpr Arg kFormRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY{"CSR_CREATEFORM_FORMOVERLAY", kOwner, kFormIn, {}, kFormRows};
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
// One page per sheet is left out on purpose of the rule: 295 = 1 must match no row, so that forms
// still work with it.
inline constexpr LONG kSeveralPages[] = {2, 4, 8, 9, 16, 32};
// Six page counts for two form functions give twelve rows of four cells: pages, 336, 339 and the
// result P.
inline constexpr auto kNupFormRows = [] {
  std::array<Arg, 2 * std::size(kSeveralPages) * 4> rows{};
  size_t at = 0;
  for (int overlay = 0; overlay < 2; ++overlay)
    for (LONG n : kSeveralPages) {
      // Four pages give 4, 1, X, P in the first pass and 4, X, 1, P in the second. The function
      // not tested stays X, so each one is prohibited without regard to the other.
      const Arg line[] = {n, overlay ? Arg(X) : Arg(1), overlay ? Arg(1) : Arg(X), P};
      for (Arg a : line) rows[at++] = a;
    }
  return rows;
}();
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 71. Sample and mailbox prints need collation.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
// Print type 2 is the sample print and 3 the mailbox print. Both are prohibited only with collate
// 18 = 0; other print types match no row.
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 72. A mailbox print with the name type "Set" needs a document name; the row applies only without one.
bool NoDocumentName(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kDocumentNameIn[] = {{334}, {335}};
// The 3 is the mailbox print and the 0 the name type "Set". Another name type matches no row, even
// when the document name is empty.
inline constexpr Arg kDocumentNameRows[] = {
    3, 0, P,
};
// NoDocumentName holds when the length of string 347 is 0 or less. Once a name is there, the row
// no longer applies and the spec's A is the result.
inline constexpr RuleGroup kWithoutDocumentName[] = {{0, 0, kDocumentNameRows, NoDocumentName}};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, kDocumentNameIn, {}, {},
                                                      A, nullptr, kWithoutDocumentName};

// 73. Confidential and sample prints need a user name, unless the application value is 2 (no rows then); with
// a name given the same rows allow.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, dumarel::kPrintTypeUserIn, {},
                                                  {}, A, dumarel::ApplicationTwo, dumarel::kPrintTypeUserGroups};

// 74. No mailbox print in the barcode mode.
inline constexpr RuleInput kBarcodeBoxIn[] = {{968}, {334}};
// Barcode value 1 with a sample print, 334 = 2, is not prohibited here; only the mailbox print 3
// is.
inline constexpr Arg kBarcodeBoxRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, kBarcodeBoxIn, {},
                                                      kBarcodeBoxRows};

// 75, 76. The binding side by orientation, pages per sheet and duplex: pages 1, 4, 9 and 16 keep the sheet's
// way, 2, 8 and 32 turn it; the short sides bind on duplex "None" and "ShortEdge", the long sides on "None" and
// "LongEdge".
inline constexpr Arg kOrientationCols[] = {1, 2};
// The first four, 6, 8, 4 and 5, are the short sides and the last four the long sides.
// kDuplexMarginSideRows names the short sides again in a test of its own, so a new side must be
// sorted in there and in SideResults as well.
inline constexpr LONG kBindingSides[] = {6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr LONG kNupCounts[] = {1, 2, 4, 8, 9, 16, 32};
// Returns the results for portrait and landscape, and exactly one of them is A. Sides 6, 8, 1 and
// 2 belong to portrait with one page per sheet, the other four to landscape; a page count that
// turns the sheet swaps the two.
constexpr std::array<Arg, 2> SideResults(LONG side, LONG pages) {
  const bool keeps = Among(pages, std::array<LONG, 4>{1, 4, 9, 16});
  const bool portraitFirst = side == 6 || side == 8 || side == 1 || side == 2;
  // Side 6 with 4 pages is true and true, so portrait; side 6 with 2 pages is false and true, so
  // landscape; side 4 with 2 pages is false and false, so portrait again.
  const bool portrait = keeps == portraitFirst;
  return portrait ? std::array<Arg, 2>{A, P} : std::array<Arg, 2>{P, A};
}
inline constexpr RuleInput kMarginSideNupIn[] = {{267}, {295}, {7}};
// Side 0 has no rows here, so without a binding side this rule leaves both orientations open.
inline constexpr auto kMarginSideNupRows = [] {
  std::array<Arg, std::size(kBindingSides) * std::size(kNupCounts) * 4> rows{};
  size_t at = 0;
  for (LONG side : kBindingSides)
    for (LONG n : kNupCounts) {
      const auto r = SideResults(side, n);
      // The comma operator fixes the order from left to right, so each at++ is finished before the
      // next cell is written. A row holds side, pages, portrait result and landscape result, in
      // the order of the inputs.
      rows[at++] = side, rows[at++] = n, rows[at++] = r[0], rows[at++] = r[1];
    }
  return rows;
}();
// Eight sides times seven page counts make 56 rows of four cells.
static_assert(kMarginSideNupRows.size() == 56 * 4);
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner,
                                                          kMarginSideNupIn, kOrientationCols, kMarginSideNupRows};
inline constexpr RuleInput kDuplexMarginSideIn[] = {{267}, {295}, {16}, {7}};
// The extra side in the size is the value 0. It needs explicit rows because this rule, unlike the
// one before, prohibits whatever matches no row.
inline constexpr auto kDuplexMarginSideRows = [] {
  std::array<Arg, (1 + std::size(kBindingSides)) * std::size(kNupCounts) * 3 * 5> rows{};
  size_t at = 0;
  for (size_t s = 0; s <= std::size(kBindingSides); ++s) {
    // Step 0 stands for side 0 and step s for entry s - 1, so the loop must run up to and
    // including the length of kBindingSides; the test for 0 keeps the index from going below the
    // array.
    const LONG side = s == 0 ? 0 : kBindingSides[s - 1];
    const bool shortSide = side == 6 || side == 8 || side == 4 || side == 5;
    for (LONG n : kNupCounts)
      for (LONG duplex : {1, 2, 3}) {
        std::array<Arg, 2> r{A, A};
        // Side 0 keeps A, A for every page count and duplex value. For side 6 with 2 pages, duplex
        // 2 gives P, P, while duplex 1 and 3 take P, A from SideResults. A long side such as 1 is
        // closed on duplex 3 instead.
        if (side != 0) r = duplex == (shortSide ? 2 : 3) ? std::array<Arg, 2>{P, P} : SideResults(side, n);
        rows[at++] = side, rows[at++] = n, rows[at++] = duplex, rows[at++] = r[0], rows[at++] = r[1];
      }
  }
  return rows;
}();
// Nine sides, seven page counts and three duplex values make 189 rows of five cells.
static_assert(kDuplexMarginSideRows.size() == 189 * 5);
// The final P also prohibits values outside the lists, so a page count added to 295 must be added
// to kNupCounts too, or it would be prohibited with every side, even 0.
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kDuplexMarginSideIn, kOrientationCols,
    kDuplexMarginSideRows, P};

// 77. Interleaving needs the separator sheet off; other interleaving values are prohibited.
inline constexpr RuleInput kInterleafSeparatorIn[] = {{481}, {4116}};
// Interleaving 1 passes only with 4116 = 0, and interleaving 0 passes with any separator sheet.
// The pair 1, 1 matches no row and gets the spec's P.
inline constexpr Arg kInterleafSeparatorRows[] = {
    1, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kInterleafSeparatorIn, {}, kInterleafSeparatorRows, P};

// 78. Any booklet number.
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}};

// ---- 79 to 134. The finishing, folding, cover, interleaf and output rules switched off.

inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, {}, {}, {}};
// With no inputs, rows, hook or groups, a spec like this one has nothing that could prohibit, so
// the settings do not influence it. Giving one of these entries rows or a hook turns the check on
// for this printer.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPAPERtoSTAPLE{"CSR_OUTPAPERtoSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              {}, {}, {}};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPE{"CSR_STAPLEPOSITIONtoPAPERTYPE", kOwner, {}, {}, {}};
// Differs from the entry above only in the final S, in the identifier and in the name string
// alike. They are two separate rules, and both are switched off.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPES{"CSR_STAPLEPOSITIONtoPAPERTYPES", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                {}, {}, {}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, {}, {}, {}};
// The counterpart of the entry above with APS at its end; a change meant for punching and paper
// type has to consider both.
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTtoSTAPLEPOSITION{"CSR_OUTPUTtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTtoPUNCHPOSITION{"CSR_OUTPUTtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                  {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER{"CSR_PUNCHPOSITIONtoOUTPAPER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER{"CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER", kOwner,
                                                                    {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPE{"CSR_OUTPUTtoPAPERTYPE", kOwner, {}, {}, {}};
// Another pair told apart by the final S only, so a search for the shorter name finds both.
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPES{"CSR_OUTPUTtoPAPERTYPES", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHtoFOLDING{"CSR_PUNCHtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, {}, {}, {}};
// Empty as well, so punching is not checked against the paper size here, nor against page
// composition or interleaves in the two entries below.
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, {}, {}, {}};

// ---- device options

// The duplex unit is always there.
inline constexpr OffDeviceSpec DEVAC_DuplexUnit{"DEVAC_DuplexUnit"};
// The 8K/16K sizes of the kind not offered become "A4" and "SameAsPaperSize".
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  // Attribute 806 selects what is replaced: 0 takes away 282 and 283, 1 takes away 257 and 258,
  // and a missing or other value changes nothing. Paper size 8 and output size 262 are tested
  // separately: with 806 = 0, paper 282 and output 267, only the paper changes, to 9. Keyword and
  // value are ignored, and the answer is 1 in every case.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the inner output tray: the main tray for the centre upper tray.
class DEVAC_EXIT2 : public CAttrConverter {
 public:
  explicit DEVAC_EXIT2(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_EXIT2") {}
  // Acts only when 798 is 0 and 266 is 25; then it writes 266 = 1 and 444 = 0 together. Both
  // targets are gathered before the tests, so if one is missing, neither is changed. The answer is
  // 1 either way.
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A job owner given by name needs a name; the job-end mail needs an address.
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, dumarel::kJobOwnerIn, {}, {}, A,
                                              dumarel::JobOwnerNameGiven};
// Unlike the job owner rule above, which leaves its rows empty, this one has rows besides its
// hook. The inputs, rows and hook all come from dumarel, so a change there reaches this printer as
// well.
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, dumarel::kJobEndReportIn, {}, dumarel::kJobEndReportRows, A,
    dumarel::ReportAddressGiven};

}  // namespace qt5270lk
