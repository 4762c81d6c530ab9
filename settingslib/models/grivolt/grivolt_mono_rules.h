// The constraint rules of CQvDdmGrivoltMono_a, numbered by their place in the class's rule list, and the
// user-paper windows of its rule helpers.
#pragma once

#include <array>
#include <initializer_list>

#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace grivolt {

using rule_values::A;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kMonoOwner = "CQvDdmGrivoltMono_a";

// User papers (edges in 0.1 mm) that may be printed, fed from the trays, and printed on both sides.
inline constexpr PaperWindow kPrintableUserPaper{1000, 3300, 1480, 4880};
inline constexpr PaperWindow kTrayUserPaper{1397, 2972, 1820, 4320};
inline constexpr PaperWindow kDuplexUserPaper{1397, 3300, 1820, 4880};

// The effective output size: rows (SameAsPaperSize, s) for each size, then (s, any) for the same sizes,
// with the results `results(s)` over the columns; `skipSecond` has no row of the second kind. The row count
// is checked.
template <size_t Cols, size_t Count, size_t N, class Results>
constexpr auto SizeRows(const LONG (&sizes)[N], Results results, LONG skipSecond = -1) {
  std::array<Arg, (2 + Cols) * Count> rows{};
  size_t at = 0;
  for (int block = 0; block < 2; ++block)
    for (LONG s : sizes) {
      if (block == 1 && s == skipSecond) continue;
      if (at + 2 + Cols > rows.size()) throw "more size rows than counted";
      rows[at++] = block == 0 ? Arg(kSameAsPaperSize) : Arg(s);
      rows[at++] = block == 0 ? Arg(s) : Arg(X);
      for (const Arg& r : results(s)) rows[at++] = r;
    }
  if (at != rows.size()) throw "fewer size rows than counted";
  return rows;
}

constexpr bool OneOf(LONG v, std::initializer_list<LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}

// ---- paper rules

// 1. A sample print needs more than one copy.
inline constexpr RuleInput kPrintTypeCopiesIn[] = {{334}, {12}};
inline constexpr Arg kPrintTypeCopiesRows[] = {
    2, 1, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES{"CSR_PRINTTYPEtoCOPIES", kMonoOwner, kPrintTypeCopiesIn, {},
                                                kPrintTypeCopiesRows, A};

// 2. OHP insert sheets only with one copy.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kMonoOwner, kOhpCopiesIn, {}, kOhpCopiesRows,
                                               P};

// 3. A user paper printed (as the output size, or as the paper size at its own size) must be one the helper
// marks.
inline constexpr auto kUserPaperRows = GeneratedRows<3, 40>([](auto line) {
  for (LONG code : kUserSizes) line({kSameAsPaperSize, code, UserFlag(code)});
  for (LONG code : kUserSizes) line({code, X, UserFlag(code)});
});
inline constexpr RuleInput kUserPaperIn[] = {{262}, {8}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kMonoOwner, kUserPaperIn, {}, kUserPaperRows, A, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, 0>};

// 4. The trays each effective output size may be fed from (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray6,
// Tray5); a size not listed from none.
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 11, 4};
inline constexpr LONG kTraySizes[] = {270, 66,  8,   12,  9,   13,  11,  88,  70,  43,  73,  261, 258, 257, 283,
                                      282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,  277, 276, 3,   260,
                                      284, 285, 286, 281, 82,  30,  28,  262, 263, 264, 265, 266, 287, 288, 289,
                                      290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
constexpr std::array<Arg, 7> TrayResults(LONG s) {
  if (words::IsUserSize(s)) {
    const int fit = UserFlag(s);
    return {fit, fit, fit, P, P, P, A};
  }
  if (OneOf(s, {270, 66, 277})) return {P, P, P, P, P, P, P};
  if (OneOf(s, {9, 13, 1, 7})) return {A, A, A, A, A, A, A};
  if (OneOf(s, {8, 12, 11, 258, 257, 283, 282, 5, 6, 259, 14, 3})) return {A, A, A, P, P, P, A};
  return {P, P, P, P, P, P, A};
}
inline constexpr auto kTraySizeRows = SizeRows<7, 113>(kTraySizes, TrayResults, 277);
inline constexpr RuleInput kTrayIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kMonoOwner, kTrayIn, kTrayCols, kTraySizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 0>};

// 5. The same for the OHP insert-sheet tray, only while OHP insert sheets are on.
int OhpInsertSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTrayIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSIZE{
    "CSR_OHPINSERTSHEETBINtoPAPERSIZE", kMonoOwner, kOhpTrayIn, kTrayCols, kTraySizeRows, P, OhpInsertSheetsOff, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 0>};

// 6. The effective output sizes that may be printed without duplex and on both sides (columns None,
// LongEdge, ShortEdge); any other size is refused.
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr LONG kDuplexSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  30,  28,  261, 258, 257, 283,
                                        282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,  276, 3,   260, 284,
                                        274, 285, 286, 281, 82,  262, 263, 264, 265, 266, 287, 288, 289, 290, 291,
                                        292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
constexpr std::array<Arg, 3> DuplexResults(LONG s) {
  if (words::IsUserSize(s)) return {A, UserFlag(s), UserFlag(s)};
  if (OneOf(s, {88, 70, 43, 73, 30, 28, 278, 279, 82})) return {A, P, P};
  return {A, A, A};
}
inline constexpr auto kDuplexOutRows = SizeRows<3, 110>(kDuplexSizes, DuplexResults);
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kMonoOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, P, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>};

// 12. The device's 8K/16K setting (806) names which of the two kinds of these sizes is missing.
inline constexpr RuleInput k8K16KIn[] = {{262}, {8}, {806}};
inline constexpr Arg k8K16KRows[] = {
    X,   257, 1, P,
    X,   258, 1, P,
    X,   282, 0, P,
    X,   283, 0, P,
    257, X,   1, P,
    258, X,   1, P,
    282, X,   0, P,
    283, X,   0, P,
};
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE{"CSR_8K16K_PAPERSIZE", kMonoOwner, k8K16KIn, {}, k8K16KRows, A};

// 13. Envelopes, postcards and small cards need thick paper, index paper needs A4 or 8.5X11, and OHP film
// no user paper; the paper type is the tray's for the manual feed, else the one for automatic selection.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kMonoOwner, {}, {}, {}, A,
                                                  PaperTypeBySize};

// 22. Paper types that cannot be printed on both sides (columns None, LongEdge, ShortEdge): by the paper
// type from the manual feed (Tray5), by the type for automatic selection from "Auto".
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = GeneratedRows<6, 29>([](auto line) {
  for (LONG t : {0, 11, 13, 14, 15, 16, 17, 12, 1}) line({t, X, 4, A, A, A});
  for (LONG t : {2, 3, 22}) line({t, X, 4, A, P, P});
  line({56, X, 4, A, A, A});
  for (LONG t : {9, 58, 54, 55}) line({t, X, 4, A, P, P});
  for (LONG t : {0, 11, 13, 14, 15, 16, 17, 12, 1}) line({X, t, 7, A, A, A});
  for (LONG t : {3, 22}) line({X, t, 7, A, P, P});
  line({X, 56, 7, A, A, A});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kMonoOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows, A};

}  // namespace grivolt
