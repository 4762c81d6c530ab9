// The constraint rules of CQvDdmPesquin, numbered in their list order.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/pesquin/pesquin.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace pesquin {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmPesquin";

constexpr bool Among(LONG v, std::span<const LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}

// User papers the bypass tray feeds, and those that print two-sided (0.1 mm, bounds included).
inline constexpr PaperWindow kBypassWindow{1000, 3050, 1400, 4826};
inline constexpr PaperWindow kDuplexWindow{1400, 2970, 1400, 4320};

// 1. OHP insert sheets only with one copy.
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES = common::OwnedBy(dumarel::CSR_OHPPRINTtoCOPIES, kOwner);

// 2. The trays each effective paper size is fed from (columns: auto, trays 1 to 4, large trays 3 and 4, tray
// 5); user papers only from tray 5, within the bypass window.
inline constexpr LONG kSourceSizesFixed[] = {270, 66, 8, 12, 9, 13, 11, 88, 70, 43, 73, 1, 5, 14, 277, 3, 260};
inline constexpr auto kSourceSizes = words::Rows(kSourceSizesFixed, words::kUserSizes);
inline constexpr LONG kEveryTraySizes[] = {9, 13, 1};
inline constexpr LONG kNoLargeTraySizes[] = {8, 12, 11, 5, 14, 3};
inline constexpr LONG kBypassOnlySizes[] = {88, 70, 43, 73, 260, 268};
constexpr std::array<LONG, 8> SourceResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {P, P, P, P, P, P, P, Flag(k)};
  if (Among(size, kEveryTraySizes)) return {A, A, A, A, A, A, A, A};
  if (Among(size, kNoLargeTraySizes)) return {A, A, A, A, A, P, P, A};
  if (Among(size, kBypassOnlySizes)) return {P, P, P, P, P, P, P, A};
  return {P, P, P, P, P, P, P, P};
}
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 261, 262, 4};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows<kSourceSizes, 0, 8>(kSameAsPaperFirst, {}, SourceResults);
static_assert(kSourceSizeRows.size() == 2 * 37 * 10);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmPesquin::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// 3. Two-sided printing by effective paper size; user papers within the duplex window.
inline constexpr LONG kDuplexSizesFixed[] = {8, 12, 9, 13, 11, 88, 70, 43, 73, 1, 5, 14, 3, 260};
inline constexpr auto kDuplexSizes = words::Rows(kDuplexSizesFixed, words::kUserSizes);
inline constexpr LONG kSimplexSizes[] = {88, 70, 43, 73, 260, 268};
constexpr std::array<LONG, 3> DuplexResults(LONG size) {
  if (const int k = UserSizeIndex(size); k >= 0) return {A, Flag(k), Flag(k)};
  if (Among(size, kSimplexSizes)) return {A, P, P};
  return {A, A, A};
}
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, P, nullptr, {},
    SlotFlags<&CQvDdmPesquin::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// 4. Postcards and envelopes only on thick paper, OHP only on the larger sizes. Read without inputs: the
// effective size and the paper type, -1 where absent or not integers.
struct ThickPaperSize {
  LONG size;
  std::span<const LONG> types;
};
// 1, or 0 when the effective size is one of `sizes` and the paper type not one of its types, or when the paper
// type is OHP and the size not one of the OHP sizes.
int PaperTypeForSize(CAttrSet& set, std::span<const ThickPaperSize> sizes);
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperSizeToPaperType};

// 5. Poster and booklet need one page per sheet; other page counts are prohibited.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kNupComposeRows[] = {
    1,  A, A, A,
    2,  A, P, P,
    4,  A, P, P,
    8,  A, P, P,
    16, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows, P};

// 6. Form creation and overlay printing need one page per sheet (32 pages are not listed).
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr Arg kNupFormRows[] = {
    1,  1, X, A,
    2,  1, X, P,
    4,  1, X, P,
    8,  1, X, P,
    16, 1, X, P,
    1,  X, 1, A,
    2,  X, 1, P,
    4,  X, 1, P,
    8,  X, 1, P,
    16, X, 1, P,
};
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};

// 7. A poster needs the print position 0.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoORIGIN, kOwner);
// 8. A poster is one-sided only; a booklet needs the long edge.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(dumarel::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);
// 9. Poster and booklet exclude form creation and overlay printing.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);
// 10. With a stamp text, no poster.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP = common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoSTAMP, kOwner);

// 11. From the bypass tray thin, thick, super-thick, OHP and label paper print one-sided.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    10, 4, A, A, A,
    0,  4, A, A, A,
    11, 4, A, A, A,
    13, 4, A, A, A,
    14, 4, A, A, A,
    15, 4, A, A, A,
    16, 4, A, A, A,
    17, 4, A, A, A,
    12, 4, A, P, P,
    1,  4, A, P, P,
    7,  4, A, P, P,
    2,  4, A, P, P,
    8,  4, A, P, P,
    3,  4, A, P, P,
    9,  4, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 12. Poster and booklet need an output paper size of their own.
inline constexpr RuleInput kComposeOutPaperIn[] = {{262}, {321}};
inline constexpr Arg kComposeOutPaperRows[] = {
    267, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE{"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", kOwner,
                                                               kComposeOutPaperIn, kComposeCols,
                                                               kComposeOutPaperRows};

// 13. The binding margin side by pages per sheet (1, 2, 4, 8, 16), duplex and orientation; 32 pages per sheet
// are prohibited.
inline constexpr LONG kPagesPerSheet[] = {1, 2, 4, 8, 16};
inline constexpr RuleInput kDuplexBindingIn[] = {{267}, {295}, {16}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr auto kDuplexBindingRows = [] {
  std::array<Arg, 5 * std::size(dumarel::kBindingSides) * std::size(kPagesPerSheet) * 3> rows{};
  size_t at = 0;
  for (LONG side : dumarel::kBindingSides)
    for (LONG n : kPagesPerSheet)
      for (LONG d : {1, 2, 3}) {
        const auto r = dumarel::TurnResults(dumarel::BindingTurn(side, d), n);
        rows[at++] = side, rows[at++] = n, rows[at++] = d, rows[at++] = r[0], rows[at++] = r[1];
      }
  return rows;
}();
static_assert(kDuplexBindingRows.size() == 5 * 135);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kDuplexBindingIn, kOrientationCols, kDuplexBindingRows,
    P};

// 14. Poster and booklet exclude a binding margin side.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 15. The orientation a binding margin side needs over the pages per sheet; side 0 and 32 pages are free.
inline constexpr RuleInput kBindingNupIn[] = {{267}, {295}, {7}};
inline constexpr auto kBindingNupRows = [] {
  constexpr LONG kSides[] = {6, 8, 4, 5, 3, 7, 1, 2};
  constexpr LONG kAcross[] = {4, 5, 3, 7};
  std::array<Arg, 4 * std::size(kSides) * std::size(kPagesPerSheet)> rows{};
  size_t at = 0;
  for (LONG side : kSides)
    for (LONG n : kPagesPerSheet) {
      const auto r = dumarel::TurnResults(Among(side, kAcross) ? dumarel::Turn::Across : dumarel::Turn::Upright, n);
      rows[at++] = side, rows[at++] = n, rows[at++] = r[0], rows[at++] = r[1];
    }
  return rows;
}();
static_assert(kBindingNupRows.size() == 4 * 40);
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kBindingNupIn,
                                                          kOrientationCols, kBindingNupRows};

// 16. Print-position adjustment needs no binding margin side.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoPRINTPOSITION, kOwner);
// 17. Poster and booklet exclude print-position adjustment.
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);

// 18. The print type that keeps the job needs a confidential user name, unless the application value is 2;
// the rows are tried with a name too.
int ApplicationTwo(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNameGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033}};
inline constexpr Arg kPrintTypeNamedRows[] = {
    1, X, A,
};
inline constexpr Arg kPrintTypeUserRows[] = {
    1, X, P,
};
inline constexpr RuleGroup kPrintTypeUserGroups[] = {{0, 0, kPrintTypeNamedRows, UserNameGiven},
                                                     {0, 0, kPrintTypeUserRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kPrintTypeUserIn, {}, {}, A,
                                                  ApplicationTwo, kPrintTypeUserGroups};

// 19. That print type needs the hard disk.
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddCols[] = {1, 0};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, kHddCols, kHddRows, P};

// 20. Offset catching needs the offset tray.
inline constexpr RuleInput kOffsetTrayIn[] = {{770}, {331}};
inline constexpr Arg kOffsetCols[] = {0, 1, 2};
inline constexpr Arg kOffsetTrayRows[] = {
    0, A, P, P,
};
inline constexpr RuleSpec CSR_OFFSETTRAYtoOFFSETOUT{"CSR_OFFSETTRAYtoOFFSETOUT", kOwner, kOffsetTrayIn, kOffsetCols,
                                                    kOffsetTrayRows};

// 21. OHP insert sheets from the bypass tray only for OHP paper: the type is read first, then the row built
// from it is tested.
int OhpPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTypeIn[] = {{265}, {388}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpTypeIn, {}, {},
                                                        A, OhpPaperType};

// 22. OHP insert sheets only one-sided.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kOhpCols[] = {1, 0};
inline constexpr Arg kDuplexOhpRows[] = {
    1, A, A,
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexOhpIn, kOhpCols,
                                                     kDuplexOhpRows, P};

// 23. OHP insert sheets without offset catching.
inline constexpr RuleInput kOffsetOhpIn[] = {{481}, {331}};
inline constexpr Arg kOffsetOhpRows[] = {
    0, A, A, A,
    1, A, P, P,
};
inline constexpr RuleSpec CSR_OFFSETOUTtoOHPINSERTSHEET{"CSR_OFFSETOUTtoOHPINSERTSHEET", kOwner, kOffsetOhpIn,
                                                        kOffsetCols, kOffsetOhpRows, P};

// 24. A booklet with a cover takes no booklet partition.
inline constexpr RuleInput kCoverPartitionIn[] = {{404}, {321}, {446}};
inline constexpr Arg kCoverPartitionRows[] = {
    1, 2, 1, P,
    1, 2, 2, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows};

// 25. OHP insert sheets come from the bypass tray.
inline constexpr RuleInput kOhpSourceIn[] = {{481}, {265}};
inline constexpr Arg kOhpSourceRows[] = {
    1, 4, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoPAPERSOURCE{"CSR_OHPINSERTSHEETtoPAPERSOURCE", kOwner, kOhpSourceIn,
                                                          {}, kOhpSourceRows, P};

}  // namespace pesquin
